#pragma once

#include <QTabBar>

#include <memory>

struct FakeModel;
class ITQTabBarDelegate;

/// The tab strip of the format tab bar: tabs of 60 to 100 pixels with a count badge
/// right of the label, tool tips asked of the delegate, and drops onto a tab.
/// Each tab's data is its std::shared_ptr<FakeModel>.
class TQTabBar : public QTabBar {
    Q_OBJECT
public:
    static constexpr int MinimumTabWidth = 60;
    /// 100 for the label, plus room for the count badge drawn inside the tab.
    static constexpr int MaximumTabWidth = 124;

    explicit TQTabBar(QWidget *parent = nullptr);

    /// Not owned; cleared by the owner before it goes away.
    void setDelegate(ITQTabBarDelegate *delegate) { this->delegate = delegate; }
    /// nullptr for an index out of range or a tab without a model.
    FakeModel *model(int index) const;
    void setModel(int index, std::shared_ptr<FakeModel> model);
    /// Lays the tabs out again after a badge count changed their width.
    void relayout();
    /// The tab a hovering drag would drop on, or -1.
    int dropIndex() const { return dropTarget; }
    /// Whether the painted label of the tab is cut short.
    bool isLabelElided(int index) const;
    /// The drag types a tab takes: rows of the program's own lists, file names, plain text.
    static QStringList acceptedDropTypes();

signals:
    /// A tab was inserted, removed or resized: the overflow state may have changed.
    void tabsChanged();

protected:
    /// Every tab is as tall as one with a close button, so the bar keeps its height
    /// whether or not a closable tab is open.
    QSize tabSizeHint(int index) const override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct LabelLayout {
        QString text;
        QRect textRect;
        QRect badgeRect;
    };
    LabelLayout labelLayout(const QStyleOptionTab &option, int index) const;
    qint32 countOf(int index) const;
    int badgeExtent(int index) const;
    int closableTabHeight(int index) const;
    int acceptingTab(const QDropEvent *event) const;
    void setDropTarget(int index);
    void paintTab(QPainter *painter, int index);
    bool showToolTip(const QPoint &pos, const QPoint &globalPos);

    ITQTabBarDelegate *delegate = nullptr;
    int dropTarget = -1;
};
