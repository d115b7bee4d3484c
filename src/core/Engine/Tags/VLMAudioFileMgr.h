#pragma once

#include <QString>
#include <memory>

class VLMAudioFile;

class VLMAudioFileMgr
{
public:
    /// A handle for the file, or nullptr when the file cannot be handled (missing,
    /// unreadable, not an audio file). With dumpImmediately the tags are read now
    /// (artwork waits until asked for); without it the handle starts empty, for a
    /// new output file. Where TagLib reads no tag, the tags libavformat reads are shown
    /// read-only (VLMAudioFile::readOnlyTags).
    static std::shared_ptr<VLMAudioFile> createAudioFileWithPathDumpImmediately(const QString &path,
                                                                                 bool dumpImmediately);
};
