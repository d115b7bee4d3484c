#pragma once

#include <QColor>
#include <QWidget>

/// The hint over an empty file list: a dashed box with a down arrow and a prompt
/// below it, recoloured while a drag hovers. Mouse events pass through to the list.
class JKDropInTipsView : public QWidget
{
    Q_OBJECT

public:
    explicit JKDropInTipsView(QWidget *parent = nullptr);

    QString strPromot() const { return m_strPromot; }
    void setStrPromot(const QString &prompt);
    QColor clrNorBg() const { return m_clrNorBg; }
    void setClrNorBg(const QColor &color);
    QColor clrHlBg() const { return m_clrHlBg; }
    void setClrHlBg(const QColor &color);
    /// Side of the dashed box.
    double fArrowRectWidth() const { return m_fArrowRectWidth; }
    void setFArrowRectWidth(double width);
    /// Width of the arrow head.
    double fArrowWidth() const { return m_fArrowWidth; }
    void setFArrowWidth(double width);
    QColor clrNorArrowFill() const { return m_clrNorArrowFill; }
    void setClrNorArrowFill(const QColor &color);
    QColor clrHlArrowFill() const { return m_clrHlArrowFill; }
    void setClrHlArrowFill(const QColor &color);
    /// On while a drag hovers over the list.
    bool bHighlighted() const { return m_bHighlighted; }
    void setBHighlighted(bool highlighted);

    /// The dashed box, in widget coordinates.
    QRectF arrowRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    template <typename T> void assign(T &field, const T &value);

    QString m_strPromot;
    QColor m_clrNorBg{236, 237, 235};
    QColor m_clrHlBg{117, 187, 231};
    double m_fArrowRectWidth = 100;
    double m_fArrowWidth = 50;
    QColor m_clrNorArrowFill{162, 164, 166};
    QColor m_clrHlArrowFill{247, 249, 251};
    bool m_bHighlighted = false;
};
