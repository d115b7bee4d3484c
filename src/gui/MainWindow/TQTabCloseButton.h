#pragma once

#include <QAbstractButton>

/// A tab's close button, drawn with the style's own tab-close indicator. The bar
/// makes its own so it can give a tab its button back after a rename.
class TQTabCloseButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TQTabCloseButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
