#pragma once

#include "core/Conversion/ConvertOperationDelegate.h"
#include "core/Model/TQConvertState.h"
#include "core/Model/TQMusicInfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>

class ConvertOperation;
class TQFileIntake;
class TQWorkspace;

/// Entries, delegates and small scripts for the conversion tests.
namespace ConversionFixtures
{

struct EntryOptions {
    QString format = QStringLiteral("MP3");
    QString codec = QStringLiteral("libmp3lame");
    QString ext = QStringLiteral("mp3");
    double duration = 1.0;
    double bitrate = 128.0; ///< kbps
    double sampleRate = 44100.0;
    int channels = 2;
    bool withTagHandle = true;
};

/// An entry for source as the scheduler prepares it (output parameters set).
TQMusicInfoPtr makeEntry(const QString &source, const EntryOptions &options = {});

/// Writes an executable /bin/sh script; body follows the "#!/bin/sh" line.
QString writeScript(const QString &path, const QByteArray &body);

QByteArray sha1(const QString &path);
/// No such process, not even a zombie.
bool processGone(qint64 pid);
/// The process's state letter from /proc (R, S, T, Z ...), 0 when it is gone.
char processState(qint64 pid);
/// Runs one intake over paths to its end; false when it did not end in time.
bool runIntake(TQFileIntake &intake, const QStringList &paths);
/// Puts the files into the workspace's format container through the real intake.
bool loadInto(TQWorkspace &workspace, const QString &format, const QStringList &paths);
/// The names in folder, hidden ones included, sorted.
QStringList folderEntries(const QString &folder);
/// The conversion state of the operation's entry.
TQConvertState stateOf(const std::shared_ptr<ConvertOperation> &operation);

/// What a log of "start" and "end" lines, one per transcoder run, says about the runs.
struct Overlap {
    int starts = 0;
    int peak = 0; ///< the most runs at once
};
Overlap overlapIn(const QByteArray &log);

/// Records the delegate calls of one or more operations.
class DelegateRecorder : public ConvertOperationDelegate
{
public:
    struct Call {
        QString name;
        ConvertOperation *operation = nullptr;
        double percent = 0;
        TQConvertState state = TQConvertState::NotStarted; ///< the item's conversion state at the call
        Qt::HANDLE thread = nullptr;
    };

    void didConvertOperationStart(ConvertOperation *operation) override;
    void convertOperationHandleProgress(ConvertOperation *operation, double percent) override;
    void convertStartSync(ConvertOperation *operation) override;
    void didConvertOperationFinish(ConvertOperation *operation) override;

    QList<Call> calls() const;
    int count(const QString &name, ConvertOperation *operation = nullptr) const;
    QList<double> progress() const;

private:
    void add(const QString &name, ConvertOperation *operation, double percent = 0);
    mutable std::mutex mutex;
    QList<Call> recorded;
};

} // namespace ConversionFixtures
