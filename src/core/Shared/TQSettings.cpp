#include "core/Shared/TQSettings.h"

#include "core/Shared/TQConfigFile.h"
#include "core/Shared/TQLog.h"
#include "core/Shared/TQSettingsRepair.h"

#include <QHash>
#include <QStandardPaths>

#include <mutex>

namespace
{

struct Store {
    std::mutex mutex;
    /// Per settings path that cannot be used: the settings that stand in for it, kept
    /// alive so that every QSettings on their path shares them (QSettings shares the
    /// data of one path within a process).
    QHash<QString, QSettings *> memory;
    /// The size and time of each file at its last damage check.
    QHash<QString, TQConfigFile::Stamp> checked;
};

Store &store()
{
    static Store s;
    return s;
}

/// A path beneath /dev/null never exists and can never be created, so settings on it
/// are read from nothing and never written.
QString memoryPath(const QString &path)
{
    return QStringLiteral("/dev/null") + path;
}

std::unique_ptr<QSettings> inMemoryLocked(Store &s, const QString &path, const QSettings::SettingsMap &seed)
{
    if (!s.memory.contains(path)) {
        auto *anchor = new QSettings(memoryPath(path), QSettings::IniFormat); // lives for the run
        for (auto it = seed.cbegin(); it != seed.cend(); ++it)
            anchor->setValue(it.key(), it.value());
        s.memory.insert(path, anchor);
    }
    return std::make_unique<QSettings>(memoryPath(path), QSettings::IniFormat);
}

/// Records stamp as the one last checked; true when it was already.
bool unchangedSinceCheck(Store &s, const QString &path, const TQConfigFile::Stamp &stamp)
{
    const auto it = s.checked.constFind(path);
    if (it != s.checked.cend() && *it == stamp)
        return true;
    s.checked.insert(path, stamp);
    return false;
}

} // namespace

QString TQSettings::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tonquil/Tonquil.ini");
}

bool TQSettings::inMemory()
{
    Store &s = store();
    std::lock_guard lock(s.mutex);
    return s.memory.contains(filePath());
}

std::unique_ptr<QSettings> TQSettings::open()
{
    const QString path = filePath();
    Store &s = store();
    std::lock_guard lock(s.mutex);
    if (s.memory.contains(path))
        return inMemoryLocked(s, path, {});

    using TQConfigFile::Kind;
    TQConfigFile::Stamp stamp;
    const Kind kind = TQConfigFile::kind(path, &stamp);
    if (kind == Kind::NotRegular || TQConfigFile::kind(path + QStringLiteral(".lock")) == Kind::NotRegular) {
        TQLog("settings file %s is not a regular file; settings are kept in memory for this run",
              qUtf8Printable(path));
        return inMemoryLocked(s, path, {});
    }
    if (kind == Kind::Oversized) {
        const QString aside = TQSettingsRepair::moveAside(path);
        if (aside.isEmpty()) {
            TQLog("settings file %s is larger than 1 MB and cannot be moved aside; settings are kept in "
                  "memory for this run",
                  qUtf8Printable(path));
            return inMemoryLocked(s, path, {});
        }
        TQLog("settings file %s is larger than 1 MB; it was moved to %s and defaults are used",
              qUtf8Printable(path), qUtf8Printable(aside));
    } else if (kind == Kind::Regular && !unchangedSinceCheck(s, path, stamp)) {
        QSettings::SettingsMap parsed;
        switch (TQSettingsRepair::repairIfDamaged(path, &parsed)) {
        case TQSettingsRepair::Outcome::Intact:
        case TQSettingsRepair::Outcome::Repaired:
            TQConfigFile::kind(path, &stamp); // the repaired file is the one checked
            unchangedSinceCheck(s, path, stamp);
            break;
        case TQSettingsRepair::Outcome::Unrepairable:
            return inMemoryLocked(s, path, parsed);
        }
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

void TQSettings::write(QAnyStringView key, const QVariant &value)
{
    auto settings = open();
    settings->setValue(key, value);
    settings->sync();
}
