/*
 * General helpers: time texts, a recursive folder listing, free output names, version strings and
 * a stored identifier. The listing keeps names as the bytes readdir() returned and opens folders
 * with those, decoding to QString for comparison and for the result. The version functions build
 * on the two parsing helpers, padVersionToThreeParts() and parseReleaseNumbers(). getGUID() is the
 * one function here that takes a lock, since it reads the settings and may then write them.
 */
#include "core/Shared/GlobalFun.h"

#include "BuildInfo.h"
#include "core/Shared/TQFileNameLimit.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQLog.h"
#include "core/Shared/TQSettings.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/utsname.h>

namespace
{

/// The part after the last dot of a file name; a leading dot alone does not start one.
qsizetype extensionDot(const QString &name)
{
    // "archive.tar.gz" gives 11, the last dot; ".hidden" has its only dot at 0 and gives -1, so it
    // counts as a name without extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? dot : -1;
}

QString extensionOf(const QString &name)
{
    const qsizetype dot = extensionDot(name);
    return dot < 0 ? QString() : name.mid(dot + 1);
}

bool matchesFilter(const QByteArray &name, const QStringList &filter)
{
    const QString ext = extensionOf(QFile::decodeName(name));
    // A name without extension, or one ending in a dot, never matches, even if the filter holds an
    // empty string.
    if (ext.isEmpty())
        return false;
    for (const QString &item : filter) {
        if (ext.compare(item, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

using FolderId = std::pair<dev_t, ino_t>;

/// The order a file manager shows: numbers by value, letter case ignored; names equal
/// to the collator keep their byte order, so the order never depends on the file system.
void sortAsFileManager(std::vector<QByteArray> &names)
{
    // Qt's collator for the C locale compares code points and ignores the numeric mode.
    const QLocale locale =
        QLocale().language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale();
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Each name is decoded once here instead of at every comparison. In emplace_back() below,
    // std::move only passes a reference, so decodeName() has read the name before the pair takes
    // its bytes.
    std::vector<std::pair<QString, QByteArray>> keyed;
    keyed.reserve(names.size());
    for (QByteArray &name : names)
        keyed.emplace_back(QFile::decodeName(name), std::move(name));
    std::sort(keyed.begin(), keyed.end(), [&collator](const auto &a, const auto &b) {
        const int order = collator.compare(a.first, b.first);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        names[i] = std::move(keyed[i].second);
}

void listFolder(const QByteArray &folder, const QStringList &filter, std::set<FolderId> &visited,
                QStringList &result)
{
    // A folder that cannot be opened adds nothing and the listing goes on; folderListingError()
    // can tell the reason for a given folder.
    DIR *dir = opendir(folder.constData());
    if (!dir)
        return;
    // Names are read first so that deep trees do not hold one descriptor per level.
    std::vector<QByteArray> names;
    while (const dirent *entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Without this test the walk would go back to the folder itself and up into its parent.
        if (name != ".." && name != ".")
            names.push_back(name);
    }
    closedir(dir);
    sortAsFileManager(names);

    const QByteArray prefix = folder.endsWith('/') ? folder : folder + '/';
    for (const QByteArray &name : names) {
        const QByteArray path = prefix + name;
        struct stat st;
        // stat() follows links, so a linked folder or file is treated as its target. A dangling
        // link fails here and is skipped.
        if (stat(path.constData(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            // insert() reports false for a folder already seen. Comparing device and inode instead
            // of paths is what ends a loop of symbolic links.
            if (visited.insert({st.st_dev, st.st_ino}).second)
                listFolder(path, filter, visited, result);
        } else if (matchesFilter(name, filter)) {
            const QString decoded = QFile::decodeName(path);
            // Decoding replaces invalid bytes, so encoding the result again gives a different
            // name. The log line shows the original bytes.
            if (QFile::encodeName(decoded) != path)
                TQLog("file name is not valid UTF-8: %s", path.constData());
            result.append(decoded);
        }
    }
}

/// Any directory entry counts, also a dangling link, so that no output is written through it.
bool pathTaken(const QString &path)
{
    struct stat st;
    return lstat(QFile::encodeName(path).constData(), &st) == 0;
}

double timeField(const QString &field)
{
    bool ok = false;
    const double value = field.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

} // namespace

QString GlobalFun::getTimeStringBySecond(double seconds)
{
    qint64 s = 0;
    // The upper limit keeps the cast within qint64; NaN, infinity and negative values leave s at
    // 0. The cast cuts the fraction.
    if (std::isfinite(seconds) && seconds > 0)
        s = static_cast<qint64>(std::min(seconds, 1e15));
    // 3725.9 seconds become s = 3725, then h = 1, m = 125 / 60 = 2 and r = 3725 - 3720 = 5:
    // "01:02:05". 360000 seconds give "100:00:00".
    const qint64 h = s / 3600;
    const qint64 m = (s - 3600 * h) / 60;
    const qint64 r = s - 60 * (s / 60);
    return QString::asprintf("%02lld:%02lld:%02lld", static_cast<long long>(h), static_cast<long long>(m),
                             static_cast<long long>(r));
}

QStringList GlobalFun::fileListAtDirenctoryFilter(const QString &folder, const QStringList &filter)
{
    QStringList result;
    if (folder.isEmpty())
        return result;
    const QByteArray root = QFile::encodeName(folder);
    struct stat st;
    if (stat(root.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return result;
    // The root counts as visited from the start, so a link inside the tree that leads back to it
    // is not listed again.
    std::set<FolderId> visited{{st.st_dev, st.st_ino}};
    listFolder(root, filter, visited, result);
    return result;
}

QString GlobalFun::folderListingError(const QString &folder)
{
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return QString::fromLocal8Bit(std::strerror(errno));
    closedir(dir);
    return {};
}

bool GlobalFun::MakeSureFolderExsist(const QString &path)
{
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).isDir())
        return true;
    return QDir().mkpath(path);
}

QString GlobalFun::getGUID()
{
    static std::mutex mutex;
    // Held over both the read and the write: two threads making the first call would otherwise
    // each create and return their own identifier.
    std::lock_guard lock(mutex);
    auto settings = TQSettings::open();
    const QVariant stored = settings->value(SettingsKeys::Guid);
    // A stored value that is empty or not a string is treated as absent and overwritten.
    if (stored.typeId() == QMetaType::QString && !stored.toString().isEmpty())
        return stored.toString();
    const QString guid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    settings->setValue(SettingsKeys::Guid, guid);
    // Writes the new value out at once, so that it does not depend on a later, orderly exit.
    settings->sync();
    return guid;
}

QString GlobalFun::padVersionToThreeParts(const QString &version)
{
    QStringList parts;
    if (!version.isEmpty())
        parts = version.split(QLatin1Char('.'));
    while (parts.size() < 3)
        parts.append(QStringLiteral("0"));
    while (parts.size() > 3)
        parts.removeLast();
    return parts.join(QLatin1Char('.'));
}

QString GlobalFun::getAppVersion()
{
    return padVersionToThreeParts(QStringLiteral(TONQUIL_VERSION_STRING));
}

QString GlobalFun::getAppBuildNumber()
{
    return QStringLiteral(TONQUIL_BUILD_NUMBER);
}

QString GlobalFun::getAppBuildVersion()
{
    return getAppVersion() + QLatin1Char('.') + getAppBuildNumber();
}

QString GlobalFun::bundleID()
{
    return QStringLiteral(TONQUIL_BUNDLE_ID);
}

// Reads the digits at the start of each dotted part: in "6.1.0-18-amd64" the third part is
// "0-18-amd64" and gives 0. "6.x" returns 1 and leaves *minor and *bugFix untouched. A null target
// is skipped but its number still counts as read.
int GlobalFun::parseReleaseNumbers(const QByteArray &release, unsigned *major, unsigned *minor,
                                   unsigned *bugFix)
{
    unsigned *targets[] = {major, minor, bugFix};
    const QList<QByteArray> parts = release.split('.');
    int read = 0;
    for (; read < 3 && read < parts.size(); ++read) {
        const QByteArray &part = parts.at(read);
        qsizetype digits = 0;
        while (digits < part.size() && part.at(digits) >= '0' && part.at(digits) <= '9')
            ++digits;
        bool ok = false;
        // ok stays false without a digit, and toUInt() clears it for a number too large for
        // unsigned; both end the loop.
        const unsigned value = digits > 0 ? part.left(digits).toUInt(&ok) : 0;
        if (!ok)
            break;
        if (targets[read])
            *targets[read] = value;
    }
    return read;
}

void GlobalFun::getMajorMinorBugFix(unsigned *major, unsigned *minor, unsigned *bugFix)
{
    struct utsname name;
    if (uname(&name) != 0)
        return;
    parseReleaseNumbers(QByteArray(name.release), major, minor, bugFix);
}

QString GlobalFun::getSystemVersionString()
{
    // These zeros are what remains for numbers that cannot be read, also when uname() fails.
    unsigned major = 0, minor = 0, bugFix = 0;
    getMajorMinorBugFix(&major, &minor, &bugFix);
    return QString::asprintf("%u.%u.%u", major, minor, bugFix);
}

QString GlobalFun::computerModel()
{
    return QStringLiteral("Mac");
}

double GlobalFun::getSecondsByTimeString(const QString &text)
{
    const QStringList fields = text.split(QLatin1Char(':'));
    // Fields count from the left: "1:02:05" is 3600 + 120 + 5 = 3725, while "90" alone means 90
    // hours, 324000 seconds. Fields after the third are ignored.
    double seconds = 0.0;
    if (fields.size() > 0)
        seconds += timeField(fields.at(0)) * 3600.0;
    if (fields.size() > 1)
        seconds += timeField(fields.at(1)) * 60.0;
    if (fields.size() > 2)
        seconds += timeField(fields.at(2));
    return seconds;
}

QString GlobalFun::makeSureFullPathIdenticalAndHaveExtention(const QString &path, const QString &ext,
                                                             const std::function<bool(const QString &)> &taken)
{
    const auto isTaken = [&taken](const QString &candidate) {
        return pathTaken(candidate) || (taken && taken(candidate));
    };
    // Without a slash lastIndexOf() gives -1, so folder becomes empty and the whole path is the
    // name.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash + 1);
    QString name = path.mid(slash + 1);
    // The extension is appended, not exchanged: "song.wav" with "mp3" becomes "song.wav.mp3".
    if (!ext.isEmpty() && extensionOf(name) != ext)
        name += QLatin1Char('.') + ext;
    {
        const qsizetype dot = extensionDot(name);
        if (dot > 0)
            name = TQFileNameLimit::fitBase(name.left(dot), name.mid(dot)) + name.mid(dot);
    }
    if (!isTaken(folder + name))
        return folder + name;

    // n is the number the name carries. A taken "song.mp3" has no "(1)" and becomes "song(1).mp3";
    // if that is taken too, the tag is found, n becomes 2 and the tag is replaced, giving
    // "song(2).mp3". A name that already came with "(1)" therefore counts on from there instead of
    // getting a second tag.
    int n = 1;
    do {
        const qsizetype dot = extensionDot(name);
        QString base = dot < 0 ? name : name.left(dot);
        const QString suffix = dot < 0 ? QString() : name.mid(dot);
        const QString tag = QStringLiteral("(%1)").arg(n);
        if (!base.contains(tag)) {
            // The tag and suffix are passed along so that the base is shortened to leave room for
            // both.
            base = TQFileNameLimit::fitBase(base, tag + suffix) + tag;
        } else {
            ++n;
            const QString next = QStringLiteral("(%1)").arg(n);
            // Every occurrence is replaced, wherever it stands: "a(1)b" becomes "a(2)b".
            base.replace(tag, next);
            // A longer number may need room: the name is shortened before its last tag.
            if (base.endsWith(next))
                base = TQFileNameLimit::fitBase(base.chopped(next.size()), next + suffix) + next;
            else
                base = TQFileNameLimit::fitBase(base, suffix);
        }
        name = base + suffix;
    } while (isTaken(folder + name));
    return folder + name;
}
