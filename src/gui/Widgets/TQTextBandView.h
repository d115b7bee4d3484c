#pragma once

#include <QWidget>

/// A band that paints one line of text in a bold system font. Its accessible name
/// follows the text, so screen readers read what is shown.
class TQTextBandView : public QWidget
{
    Q_OBJECT

public:
    QString tipsStr() const { return m_tipsStr; }
    void setTipsStr(const QString &text);

    QSize sizeHint() const override;

protected:
    TQTextBandView(qreal pointSize, const QSize &padding, QWidget *parent);

    QFont textFont() const;

private:
    QString m_tipsStr;
    qreal m_pointSize;
    QSize m_padding;
};
