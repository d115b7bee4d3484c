/*
 * Computes one ReplayGain value per album and writes it into each output that contributed to it.
 * Tracks measured in this run bring their values along, others are read back from their tags, and
 * a track with neither is left out of both the calculation and the writing. Cancelling takes
 * effect between two files, so album tags already written stay.
 */
#include "core/Conversion/TQAlbumGainOperation.h"

#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Engine/Tags/VLMAudioFileMgr.h"
#include "core/Shared/TQLog.h"

#include <QRegularExpression>

namespace
{

std::optional<double> leadingNumber(const QVariant &value)
{
    // Drops a unit behind the number: "-6.48 dB" gives -6.48 and ".5" gives 0.5, while text that
    // does not start with a number gives none instead of a misleading 0.
    static const QRegularExpression number(QStringLiteral("^\\s*([-+]?\\d*\\.?\\d+)"));
    const QRegularExpressionMatch match = number.match(value.toString());
    bool ok = false;
    const double parsed = match.hasMatch() ? match.captured(1).toDouble(&ok) : 0.0;
    return ok ? std::optional<double>(parsed) : std::nullopt;
}

} // namespace

TQAlbumGainOperation::TQAlbumGainOperation(QList<Album> albums) : albums(std::move(albums)) {}

std::optional<TQReplayGain::Value> TQAlbumGainOperation::readTrackTags(const QString &path)
{
    const std::shared_ptr<VLMAudioFile> file = VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(path, true);
    if (!file)
        return std::nullopt;
    const QMap<QString, QString> keys = file->dicMap();
    const QMap<QString, QVariant> tags = file->dicReadInfo();
    // The lookup takes two steps: dicMap() names the key under which dicReadInfo() holds the tag.
    const std::optional<double> gain = leadingNumber(tags.value(keys.value(VLMTag::ReplayGainTrackGain)));
    const std::optional<double> peak = leadingNumber(tags.value(keys.value(VLMTag::ReplayGainTrackPeak)));
    if (!gain || !peak)
        return std::nullopt;
    return TQReplayGain::Value{*gain, *peak};
}

void TQAlbumGainOperation::main()
{
    for (const Album &album : std::as_const(albums)) {
        QList<TQReplayGain::Track> tracks;
        QStringList outputs;
        for (const Member &member : album) {
            const std::optional<TQReplayGain::Value> value =
                member.value ? member.value : readTrackTags(member.outputPath);
            if (!value)
                continue; // an old output without track tags has no say in the album's value
            // Both lists grow together, so the album value goes only to files that counted in it.
            tracks.append({*value, member.length});
            outputs.append(member.outputPath);
        }
        const std::optional<TQReplayGain::Value> gain = TQReplayGain::album(tracks);
        if (!gain)
            continue;
        for (const QString &output : std::as_const(outputs)) {
            if (isCancelled())
                return;
            if (!TQReplayGain::writeAlbumTags(output, *gain))
                TQLog("album gain not written to %s", qUtf8Printable(output));
        }
    }
}
