/*
 * Gives the conversion tests their entries and scripts, and ways to observe operations, processes
 * and files. A test can load real files through loadInto, or build a single entry with makeEntry
 * and skip the intake. The callbacks of DelegateRecorder all end in add, which appends under a
 * mutex, so operations may report from other threads while the test reads copies.
 */
#include "ConversionFixtures.h"

#include "core/Conversion/ConvertOperation.h"
#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Engine/Tags/VLMAudioFileMgr.h"
#include "core/Import/TQFileIntake.h"
#include "core/Model/LSMedia.h"
#include "core/Model/TQWorkspace.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QThread>

#include <algorithm>

namespace ConversionFixtures
{

bool runIntake(TQFileIntake &intake, const QStringList &paths)
{
    // wait() returns true only for a signal that arrives while it is waiting, so the intake has to
    // finish after loadAndParseFiles has returned. After 30 seconds without one the result is
    // false.
    QSignalSpy finished(&intake, &TQFileIntake::intakeFinished);
    intake.loadAndParseFiles(paths);
    return finished.wait(30000);
}

bool loadInto(TQWorkspace &workspace, const QString &format, const QStringList &paths)
{
    // Has to come before the intake, which is handed the workspace but not the format.
    workspace.setSelectedMusicFormat(format);
    TQFileIntake intake(workspace, nullptr);
    return runIntake(intake, paths);
}

TQMusicInfoPtr makeEntry(const QString &source, const EntryOptions &options)
{
    auto entry = std::make_shared<TQMusicInfo>();
    entry->strFilePath = source;
    entry->strMusicName = QFileInfo(source).fileName();
    entry->strMusicType = options.format;
    auto media = std::make_shared<LSMedia>();
    media->setFilePath(source);
    media->setDuration(options.duration);
    // completeBaseName drops only the last suffix, so a.b.wav gives a.b; the output extension is
    // set separately.
    media->setStrOutFileName(QFileInfo(source).completeBaseName());
    media->setVOACodecName(options.codec);
    media->setStrOutFileExt(options.ext);
    media->setDAOBitrate(options.bitrate);
    media->setDAOSamplerate(options.sampleRate);
    media->setIAOChanels(options.channels);
    entry->mediaInfo = media;
    if (options.withTagHandle)
        entry->metHandler = VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(source, true);
    return entry;
}

QString writeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write("#!/bin/sh\n" + body + '\n');
    // Closing writes out the buffered text, so the script is complete before a test runs it.
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QByteArray sha1(const QString &path)
{
    QFile file(path);
    // An empty result can only mean an unreadable file, since a SHA-1 has 20 bytes even for an
    // empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

bool processGone(qint64 pid)
{
    // A pid of 0 or less gives false, so a process that never started is not taken for one that
    // has ended.
    return pid > 0 && !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

char processState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The process name stands in parentheses and may contain some itself, so the last one counts:
    // in "42 (a) b) S 1" the state S is two characters after it.
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() ? line.at(close + 2) : 0;
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void DelegateRecorder::didConvertOperationStart(ConvertOperation *operation)
{
    add(QStringLiteral("start"), operation);
}

void DelegateRecorder::convertOperationHandleProgress(ConvertOperation *operation, double percent)
{
    add(QStringLiteral("progress"), operation, percent);
}

void DelegateRecorder::convertStartSync(ConvertOperation *operation)
{
    add(QStringLiteral("sync"), operation);
}

void DelegateRecorder::didConvertOperationFinish(ConvertOperation *operation)
{
    add(QStringLiteral("finish"), operation);
}

QList<DelegateRecorder::Call> DelegateRecorder::calls() const
{
    // Returns a copy made under the lock; count and progress loop over such a copy and so never
    // hold up a reporting thread.
    std::lock_guard guard(mutex);
    return recorded;
}

int DelegateRecorder::count(const QString &name, ConvertOperation *operation) const
{
    int n = 0;
    for (const Call &call : calls())
        n += call.name == name && (!operation || call.operation == operation);
    return n;
}

QList<double> DelegateRecorder::progress() const
{
    QList<double> values;
    for (const Call &call : calls())
        if (call.name == QLatin1String("progress"))
            values.append(call.percent);
    return values;
}

TQConvertState stateOf(const std::shared_ptr<ConvertOperation> &operation)
{
    return operation->musicToConvert()->mediaInfo->eumCvtState();
}

Overlap overlapIn(const QByteArray &log)
{
    Overlap overlap;
    int running = 0;
    for (const QByteArray &line : log.split('\n')) {
        // The log is read in order: start, start, end, start, end, end gives 3 starts and a peak
        // of 2. Other lines are ignored.
        if (line == "start") {
            ++overlap.starts;
            overlap.peak = std::max(overlap.peak, ++running);
        } else if (line == "end") {
            --running;
        }
    }
    return overlap;
}

void DelegateRecorder::add(const QString &name, ConvertOperation *operation, double percent)
{
    Call call{name, operation, percent};
    const TQMusicInfoPtr entry = operation->musicToConvert();
    // The state is taken at the moment of the call, because it may change before the test looks;
    // without an entry or media it stays NotStarted.
    if (entry && entry->mediaInfo)
        call.state = entry->mediaInfo->eumCvtState();
    call.thread = QThread::currentThreadId();
    std::lock_guard guard(mutex);
    recorded.append(call);
}

} // namespace ConversionFixtures
