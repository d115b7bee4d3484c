/*
 * Turns a transcoder's ReplayGain report into values, combines the values of several tracks into
 * one for the album, and puts them on outputs as tags. The track and album setters share
 * setTags(), which looks up the output type's own keys and formats the numbers with gainText() and
 * peakText(). The setters change only the handle they are given, and its owner has to save it;
 * writeAlbumTags() opens a file, sets the tags and saves in one go.
 */
#include "core/Conversion/TQReplayGain.h"

#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Engine/Tags/VLMAudioFileMgr.h"
#include "core/Shared/TQLog.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace
{

/// The filter's last number for name ("track_gain = -6.52 dB", "track_peak = 0.988553").
std::optional<double> lastNumber(const QString &text, const QString &name)
{
    // An infinite value is matched as well but dropped by the check below, so an earlier finite
    // number stands; when there is none, the result is empty.
    static const QString number = QStringLiteral("\\s*=\\s*([-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?|[-+]?inf)");
    const QRegularExpression pattern(QRegularExpression::escape(name) + number);
    std::optional<double> found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text)) {
        bool ok = false;
        const double value = match.captured(1).toDouble(&ok);
        if (ok && std::isfinite(value))
            found = value;
    }
    return found;
}

void setTags(VLMAudioFile &output, const QString &gainName, const QString &peakName,
             const TQReplayGain::Value &value)
{
    const QMap<QString, QString> keys = output.dicMap();
    const QString gainKey = keys.value(gainName);
    const QString peakKey = keys.value(peakName);
    // A type whose map lacks one of the names gives an empty key, and only that tag is left out.
    if (!gainKey.isEmpty())
        output.setReadInfoValue(gainKey, TQReplayGain::gainText(value.gain));
    if (!peakKey.isEmpty())
        output.setReadInfoValue(peakKey, TQReplayGain::peakText(value.peak));
}

} // namespace

std::optional<TQReplayGain::Value> TQReplayGain::parseTrack(const QString &text)
{
    const std::optional<double> gain = lastNumber(text, QStringLiteral("track_gain"));
    const std::optional<double> peak = lastNumber(text, QStringLiteral("track_peak"));
    if (!gain || !peak)
        return std::nullopt;
    return Value{*gain, *peak};
}

std::optional<TQReplayGain::Value> TQReplayGain::album(const QList<Track> &tracks)
{
    if (tracks.isEmpty())
        return std::nullopt;
    // Gains are averaged as energy, not as decibels. Two tracks of equal length at -10 dB and 0 dB
    // weigh 10 and 1, the mean is 5.5, and the album gain is about -7.40 dB rather than -5 dB.
    double weighted = 0;
    double total = 0;
    double peak = 0;
    for (const Track &track : tracks) {
        const double length = track.length > 0 && std::isfinite(track.length) ? track.length : 1.0;
        weighted += length * std::pow(10.0, -track.value.gain / 10.0);
        total += length;
        peak = std::max(peak, track.value.peak);
    }
    return Value{-10.0 * std::log10(weighted / total), peak};
}

QString TQReplayGain::gainText(double gain)
{
    // No "-0.00": a gain that rounds to zero is written without a sign of its own.
    const double rounded = std::round(gain * 100.0) / 100.0;
    // For example, -0.004 rounds to -0.0, which compares equal to 0.0 and is written as "+0.00
    // dB".
    return QString::asprintf("%+.2f dB", rounded == 0.0 ? 0.0 : rounded);
}

QString TQReplayGain::peakText(double peak)
{
    return QString::asprintf("%.6f", peak);
}

void TQReplayGain::setTrackTags(VLMAudioFile &output, const Value &value)
{
    setTags(output, VLMTag::ReplayGainTrackGain, VLMTag::ReplayGainTrackPeak, value);
}

void TQReplayGain::setAlbumTags(VLMAudioFile &output, const Value &value)
{
    setTags(output, VLMTag::ReplayGainAlbumGain, VLMTag::ReplayGainAlbumPeak, value);
}

bool TQReplayGain::writeAlbumTags(const QString &path, const Value &value)
{
    const std::shared_ptr<VLMAudioFile> output = VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(path, false);
    // A file that cannot be opened or whose type takes no tags is reported as false, so the caller
    // can tell that no album gain was written.
    if (!output || output->eumFileType() == VLMFileTypeNoTag) {
        TQLog("no album gain for %s", qUtf8Printable(path));
        return false;
    }
    output->setStatus(1);
    setAlbumTags(*output, value);
    return output->saveNew(path);
}
