/*
 * A check box that sets its own font and text colours, through its palette, whenever it is given a
 * title.
 */
#include "Views/HUDCheckBox.h"

#include <QApplication>

HUDCheckBox::HUDCheckBox(QWidget *parent) : HUDCheckBox(QString(), parent) {}

HUDCheckBox::HUDCheckBox(const QString &title, QWidget *parent) : QCheckBox(title, parent)
{
    // Returns at once for an empty title, so an untitled box keeps its inherited look until a
    // later call brings a title.
    setTitleWithColor(text(), Qt::white);
}

void HUDCheckBox::setTitleWithColor(const QString &title, const QColor &color)
{
    if (title.isEmpty())
        return;
    setText(title);
    QFont titleFont = QApplication::font();
    titleFont.setPointSizeF(11);
    setFont(titleFont);
    QPalette pal = palette();
    // Both text roles are set, so the colour holds whichever one the style draws with.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText})
            pal.setColor(group, role, color);
    QColor dimmed = color;
    dimmed.setAlphaF(0.5f);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, dimmed);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, dimmed);
    setPalette(pal);
}
