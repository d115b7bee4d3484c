#pragma once

#include <QPushButton>

/// The button of a product row: "View in Appstore", as a plain rounded push button.
class AppGotoCell : public QPushButton
{
    Q_OBJECT
public:
    explicit AppGotoCell(QWidget *parent = nullptr);
};
