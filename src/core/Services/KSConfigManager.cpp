/*
 * Fetches two feature flags from the web service and writes them to the settings.
 * getOnlineConfig() sends the query and hands the reply to one of two handlers: a finished reply
 * is read as JSON and both flags are stored, a failed one is logged and leaves the stored values
 * alone. boolValue() and textIsTrue() turn the loosely typed reply values into booleans. The list
 * of accepted extensions is built afresh on each call and depends on experimental(), not on the
 * reply.
 */
#include "core/Services/KSConfigManager.h"

#include "BuildInfo.h"
#include "core/Services/TQBoundedReply.h"
#include "core/Services/TQServiceEndpoint.h"
#include "core/Shared/GlobalFun.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQLog.h"
#include "core/Shared/TQSettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace
{

// Opens the settings for this one write and syncs at once, so the flag does not wait in memory for
// a later flush.
void storeFlag(QLatin1StringView key, bool on)
{
    auto settings = TQSettings::open();
    settings->setValue(key, on);
    settings->sync();
}

// Only the first character after the skipped prefix decides. " +01" stops at 1 and is true, "no"
// stops at n and is false, and "-0.5" stops at the point and is false although the number is not
// zero.
bool textIsTrue(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    while (i < text.size()
           && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('0')))
        ++i;
    // Nothing but blanks, signs and zeros, as in "000" or an empty text, is false.
    if (i == text.size())
        return false;
    const QChar c = text.at(i);
    return QStringLiteral("YyTt123456789").contains(c);
}

} // namespace

KSConfigManager &KSConfigManager::sharedInstance()
{
    static KSConfigManager instance;
    return instance;
}

TQBoundedReply *KSConfigManager::getOnlineConfig()
{
    const QUrl url = TQServiceEndpoint::serviceUrl(
        QStringLiteral("/common_task/getconfig.php"),
        {{QStringLiteral("appver"), QStringLiteral(TONQUIL_VERSION_STRING)},
         {QStringLiteral("appid"), GlobalFun::bundleID()},
         {QStringLiteral("sysver"), GlobalFun::getSystemVersionString()},
         {QStringLiteral("appstore"), QStringLiteral("0")}});
    // An empty address means that no usable endpoint is stored; the caller must be ready for the
    // null result.
    if (url.isEmpty())
        return nullptr;
    TQBoundedReply *request = TQBoundedReply::get(url);
    // Connecting after get() misses no signal, because even an immediate refusal is reported from
    // the event loop. The request is also the context object, so both connections end with it.
    QObject::connect(request, &TQBoundedReply::didFinishLoad, request,
                     [this](TQBoundedReply *finished) { requestDidFinishLoad(finished); });
    QObject::connect(request, &TQBoundedReply::didFailLoad, request,
                     [this](TQBoundedReply *failed, const QString &error) { requestDidFailLoadWithError(failed, error); });
    return request;
}

void KSConfigManager::requestDidFinishLoad(TQBoundedReply *request)
{
    // Anything but an object (empty, unparsable, an array) has no keys.
    const QJsonObject reply = QJsonDocument::fromJson(request->responseData()).object();
    // A key missing from the reply counts as true, so an answer that is not JSON at all still
    // overwrites both stored flags with true.
    setSupportVOB(boolValue(reply.value(SettingsKeys::SupportVob), true));
    setExperimental(boolValue(reply.value(SettingsKeys::Experimental), true));
}

void KSConfigManager::requestDidFailLoadWithError(TQBoundedReply *, const QString &error)
{
    TQLog("get configure error : %s", qUtf8Printable(error));
}

bool KSConfigManager::boolValue(const QJsonValue &value, bool whenAbsent)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return value.toDouble() != 0.0;
    case QJsonValue::String:
        return textIsTrue(value.toString());
    // Also taken for Undefined, which is what QJsonObject::value() returns for a missing key.
    default:
        return whenAbsent;
    }
}

QStringList KSConfigManager::getSupportedFmts()
{
    QStringList fmts{
        QStringLiteral("wmv"), QStringLiteral("rm"),   QStringLiteral("mpg"), QStringLiteral("ts"),
        QStringLiteral("avi"), QStringLiteral("mkv"),  QStringLiteral("mov"), QStringLiteral("flv"),
        QStringLiteral("mp4"), QStringLiteral("rmvb"), QStringLiteral("vob"), QStringLiteral("m4v"),
        QStringLiteral("3gp"), QStringLiteral("nsv"),  QStringLiteral("ogm"), QStringLiteral("asf"),
        QStringLiteral("f4v"), QStringLiteral("swf"),  QStringLiteral("mp3"), QStringLiteral("wav"),
        QStringLiteral("m4a"), QStringLiteral("ape"),  QStringLiteral("ogg"), QStringLiteral("flac"),
        QStringLiteral("aac"), QStringLiteral("wma"),  QStringLiteral("ac3"), QStringLiteral("amr"),
        QStringLiteral("m4r"), QStringLiteral("mp2"),  QStringLiteral("dsd"), QStringLiteral("cue")};
    // removeOne() takes out the first match only, which is enough while each extension is listed
    // once.
    if (!sharedInstance().experimental()) {
        fmts.removeOne(QStringLiteral("vob"));
        fmts.removeOne(QStringLiteral("m4v"));
        fmts.removeOne(QStringLiteral("m4r"));
    }
    return fmts;
}

// The stored flags do not change the answers: the formats they gate are always accepted.
bool KSConfigManager::supportVOB() const
{
    return true;
}

void KSConfigManager::setSupportVOB(bool on)
{
    storeFlag(SettingsKeys::SupportVob, on);
}

bool KSConfigManager::experimental() const
{
    return true;
}

void KSConfigManager::setExperimental(bool on)
{
    storeFlag(SettingsKeys::Experimental, on);
}
