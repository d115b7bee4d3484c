#pragma once

#include <QSet>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>

/// Claims free output names on disk, so that conversions running at the same time
/// (in this process or another) never write to one file, and no existing file is
/// overwritten.
class OutputNameReserver
{
public:
    /// The free name for path with extension ext (GlobalFun's rule), created empty
    /// as a placeholder. *reserved tells whether the placeholder was made; it is
    /// not when the folder cannot take it (the transcoder then fails on its own).
    /// An empty result when no free name could be claimed. *failure (when given) gets
    /// the system's reason when the placeholder could not be made ("File name too long").
    static QString reserve(const QString &path, const QString &ext, bool *reserved,
                           QString *failure = nullptr);
    /// Moves from onto a placeholder made by reserve(), replacing it.
    static bool moveOntoReserved(const QString &from, const QString &reservedTo);
    /// Claims an existing output for replacement by one conversion of this process;
    /// false when another conversion holds it.
    static bool claimReplacement(const QString &path);
    static void releaseReplacement(const QString &path);
};

/// The claims of one run in the run's order: turn n waits until every turn before it has
/// passed, so that free-name suffixes follow the list (track order), not the order in
/// which the workers happen to reach their claim.
class OutputNameTurns
{
public:
    /// False when stop() turned true before the turn came.
    bool waitFor(int turn, const std::function<bool()> &stop);
    /// The turn is done (claimed, or no claim will come); passing it again does nothing.
    void pass(int turn);

private:
    std::mutex mutex;
    std::condition_variable changed;
    int next = 0;
    QSet<int> passedAhead; ///< passed turns after next
};
