#pragma once

#include <QLabel>

/// A read-only, selectable one-line value that never widens its layout: text that
/// does not fit is elided, the whole value goes to the tooltip, and copying an
/// elided value copies all of it. Always plain text, so tags that look like markup
/// are shown as they are.
class TQElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TQElidedLabel(QWidget *parent = nullptr, Qt::TextElideMode mode = Qt::ElideRight);

    /// The whole value; QLabel::text() is what fits.
    QString fullText() const { return m_fullText; }
    void setFullText(const QString &text);
    bool isElided() const { return m_elided; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    /// The value on one line: line breaks and tabs of a tag become blanks.
    QString oneLine() const;
    void elide();
    void copyFullText() const;

    QString m_fullText;
    Qt::TextElideMode m_mode;
    bool m_elided = false;
};
