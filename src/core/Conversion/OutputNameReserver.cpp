/*
 * Gives each output a name of its own by creating and locking a part file derived from that name.
 * A claim puts the part file's descriptor in a table for the whole process, keyed by the final
 * name, and the lock lasts as long as the descriptor is open. A claim ends by a commit, which
 * moves the part file to a final name, or by release(), which removes it; both then drop the table
 * entry. The turns at the end are separate and only put the claims of one run in order.
 */
#include "core/Conversion/OutputNameReserver.h"

#include "core/Conversion/TQOutputPart.h"
#include "core/Shared/GlobalFun.h"
#include "core/Shared/TQLog.h"

#include <QFile>
#include <QHash>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

/// Names taken by others between the free-name check and the claim; a guard against
/// a name the check sees as free but that cannot be claimed.
constexpr int kMaxAttempts = 64;

/// How often a waiting turn looks at its stop condition (a cancel).
constexpr auto kTurnPoll = std::chrono::milliseconds(50);

/// The claims of this process: final name to the locked descriptor of its part file.
struct Claims {
    std::mutex mutex;
    QHash<QString, int> parts;
};

Claims &claims()
{
    static Claims held;
    return held;
}

// Gives -1 for a name this process has not claimed, which no open descriptor can be.
int claimOf(const QString &finalPath)
{
    Claims &c = claims();
    std::lock_guard guard(c.mutex);
    return c.parts.value(finalPath, -1);
}

void remember(const QString &finalPath, int fd)
{
    Claims &c = claims();
    std::lock_guard guard(c.mutex);
    c.parts.insert(finalPath, fd);
}

/// Forgets the claim and closes its descriptor, which releases the lock.
void forget(const QString &finalPath)
{
    Claims &c = claims();
    std::lock_guard guard(c.mutex);
    const auto claim = c.parts.constFind(finalPath);
    // Closing only what is in the table makes a second call harmless; the system may have given
    // the same descriptor number to another file by then.
    if (claim == c.parts.cend())
        return;
    ::close(*claim);
    c.parts.erase(claim);
}

bool exists(const QString &path)
{
    struct stat st {
    };
    // lstat() does not follow links, so a symbolic link whose target is gone still counts as a
    // taken name.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

/// Another output is being written under this name.
bool inFlight(const QString &path)
{
    return TQOutputPart::isHeld(TQOutputPart::pathFor(path));
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString OutputNameReserver::reserve(const QString &path, const QString &ext, bool *reserved, QString *failure)
{
    *reserved = false;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const QString candidate = GlobalFun::makeSureFullPathIdenticalAndHaveExtention(path, ext, inFlight);
        const QString part = TQOutputPart::pathFor(candidate);
        const int fd = TQOutputPart::create(part);
        if (fd < 0) {
            // Another writer made this part file first, so the search runs again. Any other error
            // returns the name unclaimed, with *reserved still false.
            if (errno == EEXIST)
                continue;
            if (failure)
                *failure = systemReason(errno);
            return candidate;
        }
        if (exists(candidate)) { // a file came to the name meanwhile
            TQOutputPart::remove(part, fd);
            ::close(fd);
            continue;
        }
        remember(candidate, fd);
        *reserved = true;
        return candidate;
    }
    TQLog("no free output name for %s", qUtf8Printable(path));
    if (failure)
        *failure = QStringLiteral("No free output name");
    return {};
}

bool OutputNameReserver::claimReplacement(const QString &path)
{
    // remember() would overwrite the entry of an earlier claim and lose its descriptor, so a name
    // this process holds is refused first.
    if (claimOf(path) >= 0)
        return false;
    const int fd = TQOutputPart::create(TQOutputPart::pathFor(path));
    if (fd < 0)
        return false;
    remember(path, fd);
    return true;
}

QString OutputNameReserver::partPath(const QString &finalPath)
{
    return TQOutputPart::pathFor(finalPath);
}

QString OutputNameReserver::commit(const QString &finalPath, QString *failure)
{
    const QString part = TQOutputPart::pathFor(finalPath);
    const qsizetype dot = finalPath.lastIndexOf(QLatin1Char('.'));
    // The dot counts only after the last slash: "/a.b/song" has no extension, "/a.b/song.flac" has
    // "flac".
    const QString ext = dot > finalPath.lastIndexOf(QLatin1Char('/')) ? finalPath.mid(dot + 1) : QString();
    QString target = finalPath;
    // Starts as EEXIST to let the loop begin; after that only a taken name leads to another
    // attempt.
    int error = EEXIST;
    for (int attempt = 0; attempt < kMaxAttempts && error == EEXIST; ++attempt) {
        if (TQOutputPart::moveNoReplace(part, target)) {
            // The claim is filed under the name it was made with, even when target has become
            // another one.
            forget(finalPath);
            return target;
        }
        error = errno;
        if (error == EEXIST) {
            TQLog("%s was taken while the output was written", qUtf8Printable(target));
            target = GlobalFun::makeSureFullPathIdenticalAndHaveExtention(finalPath, ext, inFlight);
        }
    }
    if (failure)
        *failure = error == EEXIST ? QStringLiteral("No free output name") : systemReason(error);
    return {};
}

bool OutputNameReserver::commitReplacement(const QString &finalPath, QString *failure)
{
    const QByteArray part = QFile::encodeName(TQOutputPart::pathFor(finalPath));
    // rename() replaces the old output in one step, so the name holds either the old file or the
    // complete new one.
    if (std::rename(part.constData(), QFile::encodeName(finalPath).constData()) != 0) {
        if (failure)
            *failure = systemReason(errno);
        return false;
    }
    forget(finalPath);
    return true;
}

void OutputNameReserver::release(const QString &finalPath)
{
    const int fd = claimOf(finalPath);
    if (fd < 0)
        return;
    // remove() is given the open descriptor, so it comes before forget(), which closes it.
    TQOutputPart::remove(TQOutputPart::pathFor(finalPath), fd);
    forget(finalPath);
}

bool OutputNameTurns::waitFor(int turn, const std::function<bool()> &stop)
{
    std::unique_lock guard(mutex);
    while (next < turn) {
        if (stop())
            return false;
        // stop() can turn true without a notify on this condition, so the wait is cut into short
        // spans to ask it again.
        changed.wait_for(guard, kTurnPoll);
    }
    return true;
}

void OutputNameTurns::pass(int turn)
{
    {
        std::lock_guard guard(mutex);
        // A turn below next is already counted; stored again, it would stay in the set for good.
        if (turn < next)
            return;
        passedAhead.insert(turn);
        // next moves only over an unbroken run: from 0, passing 2 and then 1 just stores them, and
        // passing 0 takes next to 3.
        while (passedAhead.remove(next))
            ++next;
    }
    changed.notify_all();
}
