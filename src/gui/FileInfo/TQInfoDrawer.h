#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

class QPropertyAnimation;
class QScrollArea;

/// A panel that slides out of the right edge of a host widget and lies above the
/// host's other children. Its content is at most 360 by 560 and scrolls when the
/// host is lower; it follows the host's resizes.
class TQInfoDrawer : public QWidget
{
    Q_OBJECT

public:
    enum State { Closed, Opening, Open, Closing };
    Q_ENUM(State)

    static constexpr int kContentWidth = 360;
    static constexpr int kContentHeight = 560;
    /// Width of the shadow cast on the host, left of the content.
    static constexpr int kShadowWidth = 6;
    static constexpr int kSlideMs = 150;

    explicit TQInfoDrawer(QWidget *host);

    /// The drawer takes the view as a child; a view it replaces is deleted.
    void setContentView(QWidget *view);
    QWidget *contentView() const;

    State state() const { return m_state; }
    bool isClosed() const { return m_state == Closed; }

public slots:
    /// Slides in, or shows at once when the desktop asks for no animations.
    void open();
    /// Slides out; hides QWidget::close(), which would skip the states.
    void close();
    /// Opens when closed or closing, closes otherwise.
    void toggle();

signals:
    void stateChanged(TQInfoDrawer::State state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect openGeometry() const;
    QRect closedGeometry() const;
    void slideTo(State moving, State done, const QRect &target);
    void setState(State state);
    void finishSlide();

    QPointer<QWidget> m_host;
    /// Where the keyboard goes back to when the drawer closes with it inside.
    QPointer<QWidget> m_returnFocus;
    QScrollArea *m_scroll = nullptr;
    QPropertyAnimation *m_slide = nullptr;
    State m_state = Closed;
};
