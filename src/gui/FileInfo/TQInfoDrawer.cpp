/*
 * Slides a scrolling panel in and out over the right edge of a host widget by animating its own
 * geometry. open() and close() both go through slideTo(), which either jumps to the target or
 * starts the animation and leaves finishSlide() to settle the state. That state decides whether a
 * request is ignored, which rectangle a host resize aims at and whether Escape is taken. An event
 * filter on the host keeps the panel at the edge and on top.
 */
#include "gui/FileInfo/TQInfoDrawer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>

namespace
{

// Returning null for other classes lets Qt go on to the other accessibility factories.
QAccessibleInterface *drawerAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TQInfoDrawer") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Pane);
    return nullptr;
}

// The desktop's setting for combo box animation stands in for the slide as well.
bool animationsWanted()
{
    return QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
}

} // namespace

TQInfoDrawer::TQInfoDrawer(QWidget *host) : QWidget(host), m_host(host)
{
    // A static local is initialised once, so further drawers do not install the factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(drawerAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setObjectName(QStringLiteral("TQInfoDrawer"));
    setAccessibleName(tr("File Info"));
    setFocusPolicy(Qt::NoFocus);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    auto *layout = new QHBoxLayout(this);
    // Room for the shadow and the edge line on the left, the bottom line below.
    layout->setContentsMargins(kShadowWidth + 1, 0, 0, 1);
    layout->addWidget(m_scroll);

    m_slide = new QPropertyAnimation(this, "geometry", this);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    // Stopping a slide midway does not emit finished, so slideTo() can interrupt one without
    // settling its old state.
    connect(m_slide, &QPropertyAnimation::finished, this, &TQInfoDrawer::finishSlide);

    if (m_host)
        m_host->installEventFilter(this);
    setGeometry(closedGeometry());
    hide();
}

void TQInfoDrawer::setContentView(QWidget *view)
{
    if (view == m_scroll->widget())
        return;
    m_scroll->setWidget(view); // deletes the view it replaces
}

QWidget *TQInfoDrawer::contentView() const
{
    return m_scroll->widget();
}

// In a host of 1000 by 400 the result is x 634, width 366, height 400. A host narrower than 366
// gives a negative x, so the right edges still meet.
QRect TQInfoDrawer::openGeometry() const
{
    const int hostWidth = m_host ? m_host->width() : 0;
    const int height = m_host ? qMin(kContentHeight, m_host->height()) : kContentHeight;
    return {hostWidth - kContentWidth - kShadowWidth, 0, kContentWidth + kShadowWidth, height};
}

// Same size and height as the open rectangle, moved just past the host's right edge, so a slide is
// a change of x alone.
QRect TQInfoDrawer::closedGeometry() const
{
    QRect closed = openGeometry();
    closed.moveLeft(m_host ? m_host->width() : 0);
    return closed;
}

void TQInfoDrawer::open()
{
    if (m_state == Open || m_state == Opening)
        return;
    QWidget *focus = QApplication::focusWidget();
    // Recorded only when starting from Closed: reopening during a slide out keeps the widget
    // remembered earlier.
    if (m_state == Closed)
        m_returnFocus = focus && !isAncestorOf(focus) ? focus : nullptr;
    // Children added to the host while the drawer was closed may lie above it.
    raise();
    show();
    slideTo(Opening, Open, openGeometry());
}

void TQInfoDrawer::close()
{
    if (m_state == Closed || m_state == Closing)
        return;
    QWidget *focus = QApplication::focusWidget();
    // The keyboard must leave before the drawer is hidden. m_returnFocus turns null if its widget
    // was deleted meanwhile, and then the focus is just cleared. Focus outside the drawer stays
    // where it is.
    if (focus && isAncestorOf(focus)) {
        if (m_returnFocus)
            m_returnFocus->setFocus(Qt::OtherFocusReason);
        else
            focus->clearFocus();
    }
    slideTo(Closing, Closed, closedGeometry());
}

void TQInfoDrawer::toggle()
{
    if (m_state == Closed || m_state == Closing)
        open();
    else
        close();
}

void TQInfoDrawer::slideTo(State moving, State done, const QRect &target)
{
    // Stopping first makes geometry() the place where an interrupted slide stands, which is where
    // the next one starts.
    m_slide->stop();
    const int distance = qAbs(geometry().x() - target.x());
    if (!animationsWanted() || distance == 0) {
        setGeometry(target);
        setState(done);
        if (done == Closed)
            hide();
        return;
    }
    // A reversed slide takes only the time of the way back.
    const int fullWay = kContentWidth + kShadowWidth;
    // Half of the way, 183 of 366, takes 150 * 183 / 366 = 75 ms. A distance of 2 would round down
    // to 0, hence the minimum of 1.
    m_slide->setDuration(qMax(1, kSlideMs * qMin(distance, fullWay) / fullWay));
    m_slide->setStartValue(geometry());
    m_slide->setEndValue(target);
    setState(moving);
    m_slide->start();
}

void TQInfoDrawer::finishSlide()
{
    if (m_state == Closing) {
        hide();
        setState(Closed);
    } else if (m_state == Opening) {
        setState(Open);
    }
}

void TQInfoDrawer::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

bool TQInfoDrawer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host) {
        if (event->type() == QEvent::Resize) {
            const bool opening = m_state == Open || m_state == Opening;
            const QRect target = opening ? openGeometry() : closedGeometry();
            // A running slide would overwrite a geometry set here at its next step, so its end is
            // moved instead.
            if (m_slide->state() == QAbstractAnimation::Running)
                m_slide->setEndValue(target);
            else
                setGeometry(target);
        } else if (event->type() == QEvent::ChildAdded && !isClosed()) {
            // A view added to the host later must not cover the drawer.
            QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TQInfoDrawer::event(QEvent *event)
{
    // Escape inside the drawer is the drawer's, before any window shortcut takes it.
    if (event->type() == QEvent::ShortcutOverride && !isClosed()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            // An accepted override makes Qt deliver the key as an ordinary press, which
            // keyPressEvent() then handles.
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

// Keys the content leaves unaccepted travel up to here, so Escape works with the focus inside the
// content.
void TQInfoDrawer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !isClosed()) {
        close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TQInfoDrawer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect().adjusted(kShadowWidth, 0, 0, 0), palette().window());
    QLinearGradient shadow(0, 0, kShadowWidth, 0);
    shadow.setColorAt(0, QColor(0, 0, 0, 0));
    shadow.setColorAt(1, QColor(0, 0, 0, 60));
    painter.fillRect(QRect(0, 0, kShadowWidth, height()), shadow);
    painter.setPen(palette().color(QPalette::Dark));
    // The edge line takes column 6, right of the shadow's columns 0 to 5; the layout's left margin
    // of 7 keeps the content off it.
    painter.drawLine(kShadowWidth, 0, kShadowWidth, height() - 1);
    painter.drawLine(kShadowWidth, height() - 1, width() - 1, height() - 1);
}
