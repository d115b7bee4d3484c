#include "Conversion/ConvertOperation.h"

#include "Conversion/ConvertOperationDelegate.h"
#include "Model/LSMedia.h"
#include "Shared/GlobalFun.h"
#include "Shared/TQLog.h"

#include <QEventLoop>

#include <algorithm>
#include <cmath>

namespace
{

const QString kTimeMarker = QStringLiteral("time=");
/// HH:MM:SS; the hundredths after it are dropped.
constexpr qsizetype kTimeLength = 8;
constexpr double kMaxLeftTime = 100000.0;
constexpr qsizetype kTailLength = 8192;

/// The end of text that may be the start of a progress text cut by the chunking:
/// a marker with fewer than kTimeLength characters after it, or a marker prefix.
QString cutProgressTail(const QString &text, qsizetype from)
{
    const qsizetype last = text.lastIndexOf(kTimeMarker);
    if (last >= from && text.size() - (last + kTimeMarker.size()) < kTimeLength)
        return text.mid(last);
    for (qsizetype length = kTimeMarker.size() - 1; length > 0; --length) {
        if (text.size() - length >= from && text.endsWith(QStringView(kTimeMarker).left(length)))
            return text.right(length);
    }
    return {};
}

} // namespace

void ConvertOperation::appendOutput(const QString &output)
{
    TQLog("Append output:%s", qUtf8Printable(output));
    const std::shared_ptr<LSMedia> media = m_musicToConvert ? m_musicToConvert->mediaInfo : nullptr;
    if (output.isNull()) {
        pendingOutput.clear(); // undecodable: what was cut cannot be continued
        return;
    }
    if (output.isEmpty() || !media)
        return;
    transcoderErrors.feed(output);
    if (runOptions.replayGain || runOptions.verifies()) {
        // The filter and the written length are reported at the very end; the tail is all that is needed.
        outputTail += output;
        if (outputTail.size() > kTailLength)
            outputTail.remove(0, outputTail.size() - kTailLength);
    }

    const QString text = pendingOutput + output;
    const qsizetype at = text.indexOf(kTimeMarker);
    if (at < 0) {
        pendingOutput = cutProgressTail(text, 0);
        return;
    }
    const qsizetype timeAt = at + kTimeMarker.size();
    if (text.size() - timeAt < kTimeLength) {
        pendingOutput = text.mid(at);
        return;
    }
    pendingOutput = cutProgressTail(text, timeAt + kTimeLength);

    const double seconds = GlobalFun::getSecondsByTimeString(text.mid(timeAt, kTimeLength));
    const double duration = media->duration();
    // Without a known duration there is no share to show until the end.
    const double progress = duration > 0 && std::isfinite(duration) ? seconds / duration * 100.0 : 0.0;
    media->setDProgress(progress);

    const double dt = seconds - dLastTime;
    const double dp = progress - dLastPrg;
    if (dt >= 1.0 && dp >= 0.1) {
        const double left = std::min((100.0 - progress) / (dp / dt), kMaxLeftTime);
        media->setDLeftTime(left);
        dLastPrg = progress;
        dLastTime = seconds;
        dLastLeftTime = left;
        if (m_delegate)
            m_delegate->convertOperationHandleProgress(this, media->dProgress());
    } else {
        media->setDLeftTime(dLastLeftTime);
    }
}

void ConvertOperation::processStarted()
{
    bIsConverting = true;
    if (m_delegate)
        m_delegate->didConvertOperationStart(this);
}

void ConvertOperation::processFinished()
{
    TQLog("process finised...");
}

void ConvertOperation::launcherDidTerminatedWithCode(int code)
{
    TQLog("exit code:%d", code);
    if (m_musicToConvert && m_musicToConvert->mediaInfo)
        m_musicToConvert->mediaInfo->setDProgress(100.0);
    iExitCode = code;
    bIsConverting = false;
    std::lock_guard guard(lock);
    if (waitLoop)
        waitLoop->quit();
}
