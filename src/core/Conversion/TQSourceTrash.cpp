// Before any Qt header: GIO's headers use "signals" as a name, which Qt defines as a keyword.
#include <gio/gio.h>

#include "core/Conversion/TQSourceTrash.h"

#include "core/Shared/TQLog.h"

#include <QFile>

QString TQSourceTrash::moveToTrash(const QString &path)
{
    // The local file system only: no GIO modules, no session bus.
    GFile *file = g_vfs_get_file_for_path(g_vfs_get_local(), QFile::encodeName(path).constData());
    GError *error = nullptr;
    const bool moved = g_file_trash(file, nullptr, &error);
    g_object_unref(file);
    if (moved)
        return {};
    const QString reason = error ? QString::fromUtf8(error->message) : QStringLiteral("the trash refused it");
    g_clear_error(&error);
    TQLog("could not move %s to the trash: %s", qUtf8Printable(path), qUtf8Printable(reason));
    return reason;
}
