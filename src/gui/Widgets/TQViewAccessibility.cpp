/*
 * Gives Qt a factory that looks up a widget's accessible role by its class name in a table.
 */
#include "gui/Widgets/TQViewAccessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace
{

struct RoleForClass {
    const char *className;
    QAccessible::Role role;
};

constexpr RoleForClass kRoles[] = {
    {"TQHelpView", QAccessible::StatusBar},        {"TQTipsView", QAccessible::StaticText},
    {"JKDropInTipsView", QAccessible::StaticText}, {"TQItemStateView", QAccessible::Grouping},
    {"TQOperationPanel", QAccessible::Pane},       {"TQDraggingImageView", QAccessible::Graphic},
};

// Called by Qt with a class name of the object. nullptr leaves the object to other factories and
// Qt's defaults; a returned interface passes to Qt.
QAccessibleInterface *viewAccessible(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    for (const RoleForClass &entry : kRoles) {
        if (className == QLatin1String(entry.className))
            return new QAccessibleWidget(static_cast<QWidget *>(object), entry.role);
    }
    return nullptr;
}

} // namespace

void installViewAccessibility()
{
    // The initialiser of the static runs once, so a view's constructor can call this for each
    // instance.
    static const bool installed = [] {
        QAccessible::installFactory(viewAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
