/*
 * Labels a push button and stops a dialog from making it the Enter-key default.
 */
#include "gui/Products/AppGotoCell.h"

AppGotoCell::AppGotoCell(QWidget *parent) : QPushButton(tr("View in Appstore"), parent)
{
    setAutoDefault(false);
}
