#include "gui/Products/AppGotoCell.h"

AppGotoCell::AppGotoCell(QWidget *parent) : QPushButton(QStringLiteral("View in Appstore"), parent)
{
    setAutoDefault(false);
}
