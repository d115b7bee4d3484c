#pragma once

#include <QWidget>

/// The status bar under the operation panel: one line of summary text, centred, on a
/// fixed light grey band. Its accessible name is the text.
class TQHelpView : public QWidget
{
    Q_OBJECT

public:
    explicit TQHelpView(QWidget *parent = nullptr);

    QString tipsStr() const { return m_tipsStr; }
    void setTipsStr(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont textFont() const;

    QString m_tipsStr;
};
