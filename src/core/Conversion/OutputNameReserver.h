#pragma once

#include <QSet>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>

/// Claims free output names, so that conversions running at the same time (in this
/// process or another) never write to one file, and no existing file is overwritten.
/// A claimed output is written to its part file (TQOutputPart) and reaches its name
/// only through commit(): until then nothing is at the name.
class OutputNameReserver
{
public:
    /// The free name for path with extension ext (GlobalFun's rule; a name whose part
    /// file a live writer holds is taken too), with its part file created and locked.
    /// *reserved tells whether it was; it is not when the folder cannot take it.
    /// An empty result when no free name could be claimed. *failure (when given) gets
    /// the system's reason when the part file could not be made ("File name too long").
    static QString reserve(const QString &path, const QString &ext, bool *reserved,
                           QString *failure = nullptr);
    /// Claims the part file of the existing output at path, which a finished conversion
    /// is to replace; false when another conversion, of any process, writes it.
    static bool claimReplacement(const QString &path);
    /// The file a claimed output is written to.
    static QString partPath(const QString &finalPath);
    /// Moves the claimed output's part file to its name, never over a file: when one came
    /// to the name meanwhile, to the next free name. The name it got; empty on failure,
    /// with the system's reason in *failure, and the claim kept for release().
    static QString commit(const QString &finalPath, QString *failure);
    /// Moves a claimReplacement() part file over the output it replaces.
    static bool commitReplacement(const QString &finalPath, QString *failure);
    /// Ends a claim that was not committed: its part file goes, its lock is released.
    static void release(const QString &finalPath);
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
