#pragma once

#include <QWidget>

/// A translucent black band with one white message centred on it. It takes keyboard
/// focus so that a screen reader reaches the message; its accessible name is the text.
class TQTipsView : public QWidget
{
    Q_OBJECT

public:
    explicit TQTipsView(QWidget *parent = nullptr);

    QString tipsStr() const { return m_tipsStr; }
    void setTipsStr(const QString &text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont textFont() const;

    QString m_tipsStr;
};
