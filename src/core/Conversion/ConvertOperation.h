#pragma once

#include "Conversion/QueueOperation.h"
#include "Conversion/TaskWrapperController.h"
#include "Model/TQMusicInfo.h"
#include "Shared/Locked.h"

#include <QString>
#include <atomic>
#include <memory>

class TaskWrapper;
class ConvertOperationDelegate;

/// Converts one entry into one output file with the ffmpeg program.
class ConvertOperation : public QueueOperation, public TaskWrapperController
{
public:
    /// Sets the entry's state to 0.
    explicit ConvertOperation(TQMusicInfoPtr musicToConvert);
    ~ConvertOperation() override;

    void main() override;
    /// The user's cancel; called on the main thread.
    void cancel() override;
    void pause();
    void resume();

    TQMusicInfoPtr musicToConvert() const { return m_musicToConvert; }
    ConvertOperationDelegate *delegate() const { return m_delegate; }
    void setDelegate(ConvertOperationDelegate *delegate) { m_delegate = delegate; }
    /// Before main(): the output folder; afterwards the output file.
    QString strOutFilePath() const { return m_strOutFilePath.get(); }
    void setStrOutFilePath(const QString &path) { m_strOutFilePath.set(path); }

    /// The transcoder: "ffmpeg" beside the executable unless overridden (tests, benchmarks).
    static QString transcoderPath();
    static void setTranscoderPath(const QString &path);

    // (private members are the helper's to define)
private:
    TQMusicInfoPtr m_musicToConvert;
    ConvertOperationDelegate *m_delegate = nullptr;
    Locked<QString> m_strOutFilePath;
};
