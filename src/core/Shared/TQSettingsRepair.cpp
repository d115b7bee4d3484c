/*
 * Detects damage in a settings file and mends it without losing the original bytes.
 * repairIfDamaged() runs the text through repairedLines() and takes any difference as damage; when
 * there is none, it asks QSettings whether the format is sound. A copy must exist before the file
 * is rewritten, and without one the file is left untouched and the parsed keys go to the caller.
 * moveAside() handles a file as a whole, without looking at its lines.
 */
#include "core/Shared/TQSettingsRepair.h"

#include "core/Shared/TQConfigFile.h"
#include "core/Shared/TQLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace
{

// Tells whether a double quote is still open at the end of the line. A backslash hides the
// character after it, so a="x\" counts as open and a="x\"" as closed.
bool opensQuote(QByteArrayView line)
{
    bool open = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            open = !open;
    }
    return open;
}

bool endsInBackslash(QByteArrayView text)
{
    qsizetype n = 0;
    while (n < text.size() && text[text.size() - 1 - n] == '\\')
        ++n;
    return n % 2 == 1;
}

/// An earlier copy with the same bytes: a damaged file that nothing rewrote since.
bool copyExists(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    const QDir folder = info.dir();
    const QStringList copies =
        folder.entryList({info.fileName() + QStringLiteral(".damaged-*")}, QDir::Files | QDir::Hidden);
    for (const QString &name : copies) {
        QFile copy(folder.filePath(name));
        if (copy.size() == bytes.size() && copy.open(QIODevice::ReadOnly) && copy.readAll() == bytes)
            return true;
    }
    return false;
}

// NewOnly refuses a name that already exists, so no earlier copy is overwritten. A partly written
// file is removed again, since it would pass for a full copy.
bool writeNew(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.remove();
        return false;
    }
    return true;
}

/// Writes through a link, as QSettings does.
bool replaceContents(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

QByteArray TQSettingsRepair::repairedLines(const QByteArray &bytes)
{
    QByteArray kept;
    kept.reserve(bytes.size());
    bool continued = false; // the kept line before ended in a backslash: this one goes on its value
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        const QByteArrayView line(bytes.constData() + start, end - start);
        start = end;
        const QByteArrayView text = line.trimmed();
        // The line rules apply only where a new entry may start. A continuation line belongs to
        // the value above it and may lack "=" or begin with "[", so it is kept as it is.
        if (!continued) {
            if (opensQuote(line))
                continue;
            if (!text.isEmpty() && !text.startsWith('[') && !text.startsWith(';') && !text.contains('='))
                continue;
            // "[Main" becomes "[Main]" here, so the keys below stay in their section.
            if (text.startsWith('[') && !text.contains(']')) {
                // QSettings takes the rest of the line as the section's name.
                kept.append(text).append(']').append(line.endsWith("\r\n") ? "\r\n" : "\n");
                continue;
            }
        }
        kept.append(line);
        continued = endsInBackslash(text);
    }
    return kept;
}

QString TQSettingsRepair::damagedName(const QString &path)
{
    const QString base = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    // exists() follows links and reports false for a dangling one, so links are tested separately
    // to count such a name as taken.
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + QStringLiteral("-%1").arg(n);
    return name;
}

TQSettingsRepair::Outcome TQSettingsRepair::repairIfDamaged(const QString &path,
                                                            QSettings::SettingsMap *parsed)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::Intact; // QSettings reports the access error itself
    const QByteArray bytes = file.read(TQConfigFile::kMaxBytes + 1);
    file.close();
    const QByteArray cleaned = repairedLines(bytes);
    bool damaged = cleaned != bytes;
    // This check catches what the line rules do not know, and is needed only when they changed
    // nothing.
    if (!damaged) {
        const QSettings check(path, QSettings::IniFormat);
        damaged = check.status() == QSettings::FormatError;
    }
    if (!damaged)
        return Outcome::Intact;

    QString aside;
    // Damage that stays in the file is found again at later checks; reusing an identical copy
    // avoids adding another each time.
    if (!copyExists(path, bytes)) {
        aside = damagedName(path);
        if (!writeNew(aside, bytes)) {
            TQLog("settings file %s is damaged and no copy of it can be kept; settings are kept in memory "
                  "for this run",
                  qUtf8Printable(path));
            // Only reads, so the file keeps its sole set of original bytes.
            const QSettings settings(path, QSettings::IniFormat);
            for (const QString &key : settings.allKeys())
                parsed->insert(key, settings.value(key));
            return Outcome::Unrepairable;
        }
    }
    const QString kept = aside.isEmpty() ? QStringLiteral("its copy was kept before")
                                         : QStringLiteral("the original is kept at %1").arg(aside);
    if (cleaned == bytes) {
        // QSettings reads around what it rejects, as it would without the check.
        TQLog("settings file %s is damaged in a way that cannot be repaired; %s", qUtf8Printable(path),
              qUtf8Printable(kept));
        return Outcome::Repaired;
    }
    if (!replaceContents(path, cleaned)) {
        TQLog("settings file %s is damaged and cannot be rewritten; %s", qUtf8Printable(path),
              qUtf8Printable(kept));
        return Outcome::Repaired;
    }
    TQLog("settings file %s was damaged and is repaired; %s", qUtf8Printable(path), qUtf8Printable(kept));
    return Outcome::Repaired;
}

QString TQSettingsRepair::moveAside(const QString &path)
{
    const QString aside = damagedName(path);
    // Renaming needs no second copy of the data, but on a link it would move the link and not its
    // target.
    if (!TQConfigFile::isSymLink(path))
        return std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0
                   ? aside
                   : QString();
    // The link stays, and its target is written through it from now on.
    if (!QFile::copy(path, aside))
        return {};
    // If the target cannot be emptied, the new copy is removed, so a failed call leaves no second
    // file behind.
    if (!replaceContents(path, QByteArray())) {
        QFile::remove(aside);
        return {};
    }
    return aside;
}
