/*
 * Keeps recent sync requests as one JSON array, stored as text under a single settings key.
 * remember rewrites the whole array with the new request in front, while recall and destinations
 * read it afresh, so nothing is cached between calls. An entry is found by the exact text of its
 * destination: "/music" and "/music/" are two entries. toJson and recall have to use the same
 * keys, so a new request field needs a line in both.
 */
#include "gui/Sync/TQSyncMemory.h"

#include "core/Model/TQDataEngine.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{
QJsonArray stored()
{
    const QString text = TQSettings::open()->value(SettingsKeys::RecentSyncs).toString();
    // A missing setting, or text that is not a JSON array, gives an empty array and so reads as no
    // remembered syncs.
    return QJsonDocument::fromJson(text.toUtf8()).array();
}

QJsonObject toJson(const TQSyncRequest &request)
{
    // Of the format, only its name and the three chosen values are stored; the lists of choices
    // come from the catalogue again on recall.
    const TQFormatSetting &setting = request.setting;
    return {
        {QStringLiteral("destination"), request.destination},
        {QStringLiteral("sources"), QJsonArray::fromStringList(request.sources)},
        {QStringLiteral("format"), setting.fmtName},
        {QStringLiteral("sampleRate"), setting.sampleRate},
        {QStringLiteral("bitRate"), setting.biteRate},
        {QStringLiteral("channels"), setting.channels},
        {QStringLiteral("nameTemplate"), request.nameTemplate},
        {QStringLiteral("anyCharacters"), request.anyCharacters},
        {QStringLiteral("replayGain"), request.replayGain},
        {QStringLiteral("copyAudio"), request.copyAudio},
        {QStringLiteral("copyLossy"), request.copyLossy},
        {QStringLiteral("maxCover"), request.maxCover},
        {QStringLiteral("verify"), request.verify},
        {QStringLiteral("keepOrphans"), request.keepOrphans},
        {QStringLiteral("replaceChanged"), request.replaceChanged},
        {QStringLiteral("allowManyOrphans"), request.allowManyOrphans},
    };
}

// Takes the stored value only if it is among the choices, and otherwise leaves target as it was.
// With choices 44100 and 48000, a stored 96000 changes nothing.
void choose(QString &target, const QStringList &choices, const QJsonValue &value)
{
    if (choices.contains(value.toString()))
        target = value.toString();
}
} // namespace

namespace TQSyncMemory
{

void remember(const TQSyncRequest &request)
{
    // The new request goes first and the others follow in their stored order. With eight stored, a
    // ninth destination leaves room for seven, so the oldest drops out; a repeated destination
    // replaces its own entry and the other seven stay.
    QJsonArray kept{toJson(request)};
    for (const QJsonValue &value : stored()) {
        if (kept.size() >= kLimit)
            break;
        if (value.toObject().value(QStringLiteral("destination")).toString() != request.destination)
            kept.append(value);
    }
    TQSettings::write(SettingsKeys::RecentSyncs,
                      QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact)));
}

std::optional<TQSyncRequest> recall(const QString &destination)
{
    for (const QJsonValue &value : stored()) {
        const QJsonObject object = value.toObject();
        if (object.value(QStringLiteral("destination")).toString() != destination)
            continue;
        const std::optional<TQFormatSetting> format =
            TQDataEngine::shareInstance().getFormatWithName(object.value(QStringLiteral("format")).toString());
        // A format the catalogue no longer has gives the same empty result as an unknown
        // destination.
        if (!format)
            return std::nullopt;
        TQSyncRequest request;
        request.destination = destination;
        for (const QJsonValue &source : object.value(QStringLiteral("sources")).toArray())
            request.sources << source.toString();
        // The catalogue's entry has to be copied first, as its values are the fallback when choose
        // rejects a stored one.
        request.setting = *format;
        choose(request.setting.sampleRate, format->arySampleRate, object.value(QStringLiteral("sampleRate")));
        choose(request.setting.biteRate, format->aryBiteRate, object.value(QStringLiteral("bitRate")));
        choose(request.setting.channels, format->aryChannels, object.value(QStringLiteral("channels")));
        request.nameTemplate = object.value(QStringLiteral("nameTemplate")).toString();
        // A flag missing from the entry reads as false.
        request.anyCharacters = object.value(QStringLiteral("anyCharacters")).toBool();
        request.replayGain = object.value(QStringLiteral("replayGain")).toBool();
        request.copyAudio = object.value(QStringLiteral("copyAudio")).toBool();
        request.copyLossy = object.value(QStringLiteral("copyLossy")).toBool();
        // A negative stored number becomes 0, as does a missing one.
        request.maxCover = std::max(0, object.value(QStringLiteral("maxCover")).toInt());
        request.verify = object.value(QStringLiteral("verify")).toBool();
        request.keepOrphans = object.value(QStringLiteral("keepOrphans")).toBool();
        request.replaceChanged = object.value(QStringLiteral("replaceChanged")).toBool();
        request.allowManyOrphans = object.value(QStringLiteral("allowManyOrphans")).toBool();
        return request;
    }
    return std::nullopt;
}

QStringList destinations()
{
    QStringList list;
    for (const QJsonValue &value : stored())
        list << value.toObject().value(QStringLiteral("destination")).toString();
    // Entries without a destination read as empty strings and are not offered.
    list.removeAll(QString());
    return list;
}

} // namespace TQSyncMemory
