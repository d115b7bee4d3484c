/*
 * Draws a tab's close indicator through the current style, turning the button's hover, press and
 * selected-tab state into style flags on each paint. Its size comes from the style too, and clicks
 * are left to QAbstractButton.
 */
#include "gui/MainWindow/TQTabCloseButton.h"

#include <QPainter>
#include <QStyleOption>
#include <QTabBar>

TQTabCloseButton::TQTabCloseButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setToolTip(tr("Close"));
    resize(sizeHint());
}

QSize TQTabCloseButton::sizeHint() const
{
    // The style's metrics may depend on polishing, which a widget not yet shown hasn't had.
    ensurePolished();
    const int width = style()->pixelMetric(QStyle::PM_TabCloseIndicatorWidth, nullptr, this);
    const int height = style()->pixelMetric(QStyle::PM_TabCloseIndicatorHeight, nullptr, this);
    return {width, height};
}

void TQTabCloseButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // Raised stands for hovering here and gives way to Sunken while the button is pressed.
    if (isEnabled() && underMouse() && !isDown())
        option.state |= QStyle::State_Raised;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    if (const auto *bar = qobject_cast<const QTabBar *>(parentWidget())) {
        const auto side = static_cast<QTabBar::ButtonPosition>(
            style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar));
        // With no current tab the index is -1 and tabButton returns null, so nothing matches.
        if (bar->tabButton(bar->currentIndex(), side) == this)
            option.state |= QStyle::State_Selected;
    }
    style()->drawPrimitive(QStyle::PE_IndicatorTabClose, &option, &painter, this);
}

void TQTabCloseButton::enterEvent(QEnterEvent *event)
{
    // paintEvent reads the hover state, so entering has to trigger a repaint.
    update();
    QAbstractButton::enterEvent(event);
}

void TQTabCloseButton::leaveEvent(QEvent *event)
{
    update();
    QAbstractButton::leaveEvent(event);
}
