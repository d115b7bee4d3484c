/*
 * Draws a tab bar whose tabs carry a label and a count badge, and lets rows, files or text be
 * dropped on a tab. Each tab's model lives in its tab data and supplies the count; tabSizeHint
 * widens the tab for the badge, and labelLayout places both parts for painting and for the elision
 * test alike. The delegate supplies tool tips, decides whether a tab takes a drop and carries the
 * drop out. Drag events pass through acceptingTab, and dropTarget remembers the tab to highlight.
 * A changed count needs a call to relayout, since it can alter a tab's width.
 */
#include "gui/MainWindow/TQTabBar.h"

#include "gui/MainWindow/FakeModel.h"
#include "gui/MainWindow/ITQTabBarDelegate.h"
#include "gui/Widgets/TQCountBadge.h"

#include <QDropEvent>
#include <QHelpEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>

#include "gui/MainWindow/TQRowDragData.h"

#include <algorithm>

namespace {
// Used both when a tab's width is measured and when its label is placed; the two must agree, or
// labels would be cut in tabs that were sized to fit them.
constexpr int BadgeGap = 4;

/// Tool tips are shown as plain text even when they look like markup.
QString plainToolTip(const QString &text)
{
    // Text that Qt would take for markup is escaped and wrapped in a paragraph, so its signs
    // appear literally. The pre setting keeps the line break that showToolTip may put in.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
} // namespace

TQTabBar::TQTabBar(QWidget *parent) : QTabBar(parent)
{
    setAccessibleName(tr("Formats"));
    setMovable(false);
    setTabsClosable(false); // the view gives each tab its own close button
    setExpanding(false);
    // Crowded tabs keep their whole labels and scroll; the bar never squeezes them.
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    setAutoHide(false);
    setChangeCurrentOnDrag(false);
    // The keyboard can reach the bar, but a click on a tab does not take the focus.
    setFocusPolicy(Qt::TabFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(true);
}

// The raw pointer is owned by the shared pointer in the tab data, so use it only while the tab
// keeps that model. Null for an index out of range or a tab without a model.
FakeModel *TQTabBar::model(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return tabData(index).value<std::shared_ptr<FakeModel>>().get();
}

void TQTabBar::setModel(int index, std::shared_ptr<FakeModel> model)
{
    setTabData(index, QVariant::fromValue(std::move(model)));
    relayout();
}

void TQTabBar::relayout()
{
    setElideMode(elideMode()); // the public way to make the bar measure its tabs again
    update();
    emit tabsChanged();
}

QStringList TQTabBar::acceptedDropTypes()
{
    return {QString(TQRowDragData::MimeType), QStringLiteral("text/uri-list"), QStringLiteral("text/plain")};
}

qint32 TQTabBar::countOf(int index) const
{
    const FakeModel *tabModel = model(index);
    return tabModel ? tabModel->objectCount : 0;
}

int TQTabBar::badgeExtent(int index) const
{
    return TQCountBadge::size(font(), countOf(index)).width() + BadgeGap;
}

QSize TQTabBar::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    // At the upper limit the tab may be narrower than its label needs; labelLayout then shortens
    // the label and leaves the badge whole.
    size.setWidth(std::clamp(size.width() + badgeExtent(index), MinimumTabWidth, MaximumTabWidth));
    size.setHeight(qMax(size.height(), closableTabHeight(index)));
    return size;
}

int TQTabBar::closableTabHeight(int index) const
{
    // The height QTabBar gives a tab with a close button, so that every tab is that tall.
    QStyleOptionTab option;
    // The option is given a close button's size whether or not the tab has one yet, and the style
    // works out the height from it. With a button of 16, a font height of 18, no icon and a
    // vertical space of 10, the content height is 18 + 10 = 28.
    initStyleOption(&option, index);
    const QSize button(style()->pixelMetric(QStyle::PM_TabCloseIndicatorWidth, nullptr, this),
                       style()->pixelMetric(QStyle::PM_TabCloseIndicatorHeight, nullptr, this));
    option.rightButtonSize = button;
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const int iconHeight = option.icon.isNull() ? 0 : option.iconSize.height();
    const int content = qMax(button.height(), qMax(fontMetrics().height(), iconHeight)) + vframe;
    return style()
        ->sizeFromContents(QStyle::CT_TabBarTab, &option, QSize(option.rect.width(), content), this)
        .height();
}

void TQTabBar::tabInserted(int index)
{
    QTabBar::tabInserted(index);
    emit tabsChanged();
}

void TQTabBar::tabRemoved(int index)
{
    QTabBar::tabRemoved(index);
    // Indexes shift when a tab goes, so the old value could highlight a different tab.
    dropTarget = -1;
    emit tabsChanged();
}

// Centres label and badge as one group. In an area 100 wide from 0, with a badge of 20 and the gap
// of 4, the label has room for 76; a text of 40 starts at (100 - 40 - 4 - 20) / 2 = 18 and the
// badge at 62. With no text the gap falls away, and an area too narrow for the badge starts it at
// the left edge.
TQTabBar::LabelLayout TQTabBar::labelLayout(const QStyleOptionTab &option, int index) const
{
    const QRect area = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
    const QSize badge = TQCountBadge::size(font(), countOf(index));
    const int room = qMax(0, area.width() - badge.width() - BadgeGap);
    const QFontMetrics metrics(font());
    LabelLayout layout;
    layout.text = metrics.elidedText(tabText(index), Qt::ElideRight, room);
    const int textWidth = qMin(room, metrics.horizontalAdvance(layout.text));
    const int gap = textWidth > 0 ? BadgeGap : 0;
    const int left = area.left() + qMax(0, (area.width() - textWidth - gap - badge.width()) / 2);
    layout.textRect = QRect(left, area.top(), textWidth, area.height());
    layout.badgeRect = QRect(QPoint(left + textWidth + gap, area.center().y() - badge.height() / 2 + 1), badge);
    return layout;
}

// Asks the same layout that paintTab uses, so the tool tip adds the full name exactly when the
// painted label is shortened.
bool TQTabBar::isLabelElided(int index) const
{
    if (index < 0 || index >= count())
        return false;
    QStyleOptionTab option;
    initStyleOption(&option, index);
    return labelLayout(option, index).text != tabText(index);
}

void TQTabBar::paintEvent(QPaintEvent *event)
{
    QStylePainter painter(this);
    if (drawBase()) {
        QStyleOptionTabBarBase base;
        base.initFrom(this);
        base.shape = shape();
        base.documentMode = documentMode();
        const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
        base.rect = QRect(0, height() - overlap, width(), overlap);
        base.selectedTabRect = tabRect(currentIndex());
        painter.drawPrimitive(QStyle::PE_FrameTabBarBase, base);
    }
    // Tabs scrolled under the scroll arrows stay hidden behind them.
    QRegion visible(rect());
    for (const QToolButton *arrow : findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        if (arrow->isVisible())
            visible -= arrow->geometry();
    }
    painter.setClipRegion(visible);
    for (int i = 0; i < count(); ++i) {
        // Tabs outside the area to repaint are skipped; the selected one is left for last.
        if (i != currentIndex() && tabRect(i).intersects(event->rect()))
            paintTab(&painter, i);
    }
    if (currentIndex() >= 0) // the selected tab overlaps its neighbours
        paintTab(&painter, currentIndex());
}

void TQTabBar::paintTab(QPainter *painter, int index)
{
    QStyleOptionTab option;
    initStyleOption(&option, index);
    // Laid out before the option's text is cleared, so the style still sees the text when it
    // reports the label area. Left in place, the text would be drawn a second time by the style.
    const LabelLayout label = labelLayout(option, index);
    option.text.clear(); // shape, icon and focus frame from the style; label and badge below
    if (index == dropTarget)
        option.state |= QStyle::State_MouseOver;
    style()->drawControl(QStyle::CE_TabBarTab, &option, painter, this);

    const bool enabled = option.state.testFlag(QStyle::State_Enabled);
    style()->drawItemText(painter, label.textRect, Qt::AlignCenter, option.palette, enabled, label.text,
                          QPalette::WindowText);
    TQCountBadge::paint(painter, label.badgeRect, countOf(index), font(), option.palette,
                        index == currentIndex(), enabled);

    if (index == dropTarget) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QColor fill = option.palette.color(QPalette::Highlight);
        // The pen takes the colour before its alpha is lowered, giving a solid outline around a
        // faint fill. The inset of 1.5 keeps the 2 wide stroke inside the tab, from 0.5 to 2.5 off
        // its edge.
        painter->setPen(QPen(fill, 2));
        fill.setAlpha(48);
        painter->setBrush(fill);
        painter->drawRoundedRect(QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
        painter->restore();
    }
}

bool TQTabBar::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (showToolTip(help->pos(), help->globalPos()))
            return true;
    }
    return QTabBar::event(event);
}

bool TQTabBar::showToolTip(const QPoint &pos, const QPoint &globalPos)
{
    const int index = tabAt(pos);
    if (index < 0)
        return false;
    // The delegate's tip comes before the tab's own. A shortened label puts the full name on the
    // first line, above any tip.
    QString tip = delegate ? delegate->toolTipForTab(tabText(index)) : tabToolTip(index);
    if (isLabelElided(index))
        tip = tip.isEmpty() ? tabText(index) : tabText(index) + QLatin1Char('\n') + tip;
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos, plainToolTip(tip), this, tabRect(index));
    // An empty tip still counts as handled: the old tip is hidden and QTabBar does not show one of
    // its own.
    return true;
}

// Gives the tab under the pointer that would take the drop, or -1. The data types are tested
// first, so the delegate is asked only about data of a known kind over a real tab; without a
// delegate nothing is accepted.
int TQTabBar::acceptingTab(const QDropEvent *event) const
{
    const QMimeData *data = event->mimeData();
    if (!delegate || !data)
        return -1;
    const QStringList types = acceptedDropTypes();
    if (std::none_of(types.cbegin(), types.cend(), [data](const QString &type) { return data->hasFormat(type); }))
        return -1;
    const int index = tabAt(event->position().toPoint());
    return index >= 0 && delegate->acceptsDropOnTab(index, data) ? index : -1;
}

// Drag moves come in quick succession, so the bar repaints only when the target changes.
void TQTabBar::setDropTarget(int index)
{
    if (dropTarget == index)
        return;
    dropTarget = index;
    update();
}

void TQTabBar::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void TQTabBar::dragMoveEvent(QDragMoveEvent *event)
{
    const int index = acceptingTab(event);
    setDropTarget(index);
    if (index < 0) {
        // The rectangle says that the answer holds for the whole tab; outside the tabs it is
        // empty.
        event->ignore(tabRect(tabAt(event->position().toPoint())));
        return;
    }
    event->setDropAction(event->proposedAction());
    event->accept(tabRect(index));
}

void TQTabBar::dragLeaveEvent(QDragLeaveEvent *event)
{
    setDropTarget(-1);
    QTabBar::dragLeaveEvent(event);
}

void TQTabBar::dropEvent(QDropEvent *event)
{
    // Asked anew rather than taken from dropTarget. An index of 0 or more also proves that the
    // delegate is set, which the last line relies on. The highlight goes before the delegate runs,
    // since its work may change the tabs.
    const int index = acceptingTab(event);
    setDropTarget(-1);
    if (index < 0) {
        event->ignore();
        return;
    }
    event->setDropAction(event->proposedAction());
    event->accept();
    delegate->dropOnTab(index, event->mimeData());
}
