#include "Conversion/OutputNameReserver.h"

#include "Shared/GlobalFun.h"
#include "Shared/TQLog.h"

#include <QFile>
#include <QSet>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace
{

/// Names taken by others between the free-name check and the claim; a guard against
/// a name the check sees as free but that cannot be created (a dangling link).
constexpr int kMaxAttempts = 64;

/// How often a waiting turn looks at its stop condition (a cancel).
constexpr auto kTurnPoll = std::chrono::milliseconds(50);

/// Outputs being replaced by a conversion of this process.
struct Replacements {
    std::mutex mutex;
    QSet<QString> paths;
};

Replacements &replacements()
{
    static Replacements claimed;
    return claimed;
}

} // namespace

QString OutputNameReserver::reserve(const QString &path, const QString &ext, bool *reserved, QString *failure)
{
    *reserved = false;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const QString candidate = GlobalFun::makeSureFullPathIdenticalAndHaveExtention(path, ext);
        const QByteArray native = QFile::encodeName(candidate);
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            *reserved = true;
            return candidate;
        }
        if (errno != EEXIST) {
            if (failure)
                *failure = QString::fromLocal8Bit(std::strerror(errno));
            return candidate;
        }
    }
    TQLog("no free output name for %s", qUtf8Printable(path));
    if (failure)
        *failure = QStringLiteral("No free output name");
    return {};
}

bool OutputNameReserver::moveOntoReserved(const QString &from, const QString &reservedTo)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(reservedTo).constData()) == 0;
}

bool OutputNameReserver::claimReplacement(const QString &path)
{
    Replacements &claimed = replacements();
    std::lock_guard guard(claimed.mutex);
    if (claimed.paths.contains(path))
        return false;
    claimed.paths.insert(path);
    return true;
}

void OutputNameReserver::releaseReplacement(const QString &path)
{
    Replacements &claimed = replacements();
    std::lock_guard guard(claimed.mutex);
    claimed.paths.remove(path);
}

bool OutputNameTurns::waitFor(int turn, const std::function<bool()> &stop)
{
    std::unique_lock guard(mutex);
    while (next < turn) {
        if (stop())
            return false;
        changed.wait_for(guard, kTurnPoll);
    }
    return true;
}

void OutputNameTurns::pass(int turn)
{
    {
        std::lock_guard guard(mutex);
        if (turn < next)
            return;
        passedAhead.insert(turn);
        while (passedAhead.remove(next))
            ++next;
    }
    changed.notify_all();
}
