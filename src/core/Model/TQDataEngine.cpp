/*
 * Loads the output format catalogue from a property list built into the program and answers
 * lookups on it, and also keeps the list of open main window controllers. The data goes from
 * resource bytes through readPlist into Qt variants, and from there into format settings. The
 * constructor does all the loading, in a fixed order, and shareInstance runs it on first use. A
 * missing or unreadable catalogue leaves the format list empty rather than stopping the program.
 */
#include "core/Model/TQDataEngine.h"

#include "core/Shared/TQFileLocalManager.h"
#include "core/Model/ITQMainWndCtlr.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQLog.h"
#include "core/Shared/TQSettings.h"

#include <QFile>
#include <QVariantList>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include <plist/plist.h>

// Outside any namespace, as the resource initialiser must be.
static void initCatalogueResource()
{
    // Qt needs this call when the resources are linked in from a static library, where they may
    // not register themselves.
    Q_INIT_RESOURCE(resources);
}

namespace
{

// The root is depth 0; a node deeper than 32 becomes an invalid variant, which bounds the
// recursion.
constexpr int maxPlistDepth = 32;

// Copies a node and its children into Qt values, so the result does not depend on the plist tree.
// Node types without a case, such as dates and raw data, become invalid variants.
QVariant toVariant(plist_t node, int depth)
{
    if (!node || depth > maxPlistDepth)
        return {};
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return bool(value);
    }
    case PLIST_UINT: {
        // Negative integers are stored in two's complement.
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return static_cast<qint64>(value);
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_STRING:
    case PLIST_KEY: {
        uint64_t length = 0;
        const char *text = plist_get_string_ptr(node, &length);
        return text ? QString::fromUtf8(text, qsizetype(length)) : QString();
    }
    case PLIST_ARRAY: {
        QVariantList list;
        const uint32_t size = plist_array_get_size(node);
        for (uint32_t i = 0; i < size; ++i)
            list.append(toVariant(plist_array_get_item(node, i), depth + 1));
        return list;
    }
    case PLIST_DICT: {
        QVariantMap map;
        plist_dict_iter iter = nullptr;
        plist_dict_new_iter(node, &iter);
        for (;;) {
            char *key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, iter, &key, &value);
            // A null value marks the end of the dictionary. The key is a copy the caller must
            // free, while the value still belongs to the tree and must not be freed.
            if (!value) {
                std::free(key);
                break;
            }
            map.insert(QString::fromUtf8(key), toVariant(value, depth + 1));
            std::free(key);
        }
        std::free(iter);
        return map;
    }
    default:
        return {};
    }
}

QVariantMap readPlist(const QByteArray &data)
{
    // The parser takes a 32-bit length, so larger data is refused instead of being cut short by
    // the cast.
    if (data.isEmpty() || data.size() > std::numeric_limits<uint32_t>::max())
        return {};
    plist_t root = nullptr;
    plist_from_memory(data.constData(), uint32_t(data.size()), &root);
    if (!root)
        return {};
    // Frees the whole tree on return, after the conversion has copied what it needs. A root that
    // is not a dictionary gives an empty map.
    std::unique_ptr<void, void (*)(plist_t)> guard(root, plist_free);
    return toVariant(root, 0).toMap();
}

QString stringValue(const QVariant &value)
{
    return value.isValid() ? value.toString() : QString();
}

/// Every piece kept exactly, empty ones too; no "values" gives no choices.
QStringList splitValues(const QVariant &choice)
{
    const QVariant values = choice.toMap().value(QStringLiteral("values"));
    if (!values.isValid())
        return {};
    return values.toString().split(QLatin1Char(','), Qt::KeepEmptyParts);
}

// Accepts the number as text or as a plist number or boolean: "2" gives 2, "1.7" gives 1, true
// gives 1, and text that is no number gives 0.
qint32 addToiTunesValue(const QVariant &value)
{
    double number = 0;
    bool ok = false;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        number = text.toInt(&ok);
        if (!ok)
            number = text.toDouble(&ok);
    } else if (value.isValid()) {
        number = value.toDouble(&ok);
    }
    // The range is tested before the cast because converting an out-of-range double to an integer
    // is undefined.
    if (!ok || !std::isfinite(number) || std::abs(number) > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<qint32>(number);
}

QByteArray catalogueResource()
{
    // Must come before the file is opened, or the path may not be found.
    initCatalogueResource();
    QFile file(QStringLiteral(":/Resources/Formats.plist"));
    if (!file.open(QIODevice::ReadOnly)) {
        TQLog("format catalogue resource missing");
        return {};
    }
    return file.readAll();
}

} // namespace

TQDataEngine &TQDataEngine::shareInstance()
{
    // Built once, on the first call; C++ makes this initialisation happen once even if several
    // threads arrive together.
    static TQDataEngine instance(catalogueResource());
    return instance;
}

TQDataEngine::TQDataEngine(const QByteArray &plistData)
{
    const QVariantMap root = readPlist(plistData);
    aryCanEditTagFmts = root.value(QStringLiteral("canEditTagFmtNames")).toStringList();

    QMap<QString, QString> codecMap;
    const QVariantMap codecs = root.value(QStringLiteral("codecMap")).toMap();
    for (auto it = codecs.cbegin(); it != codecs.cend(); ++it)
        codecMap.insert(it.key(), it.value().toString());
    // The codec map has to be in place before the formats are read, since each format looks up its
    // decodec name in it.
    loadFormatDecodeMap(codecMap);

    QList<QVariantMap> audios;
    for (const QVariant &audio : root.value(QStringLiteral("Audios")).toList())
        audios.append(audio.toMap());
    loadFormatSettingInfo(audios);

    // Comes last because it rewrites an entry of the finished format list.
    applyITunesFormatChoice(
        TQSettings::open()->value(SettingsKeys::ITunesFmt, QStringLiteral("AAC")).toString());
    aryMainWndCltrs.reserve(5);
}

void TQDataEngine::loadFormatDecodeMap(const QMap<QString, QString> &map)
{
    dicDecodeMaps = map;
}

// Appends one setting per catalogue entry, keeping the catalogue's order, which
// applyITunesFormatChoice relies on. The list is not cleared first, so a second call would add the
// formats again.
void TQDataEngine::loadFormatSettingInfo(const QList<QVariantMap> &audios)
{
    for (const QVariantMap &audio : audios) {
        const QVariantMap sampleRate = audio.value(QStringLiteral("samplerate")).toMap();
        const QVariantMap bitRate = audio.value(QStringLiteral("abitrate")).toMap();
        const QVariantMap channel = audio.value(QStringLiteral("channel")).toMap();
        const QVariant codec = audio.value(QStringLiteral("acodec")).toMap().value(QStringLiteral("default"));

        TQFormatSetting setting;
        setting.fmtName = stringValue(audio.value(QStringLiteral("title")));
        setting.fmtDescribe = stringValue(audio.value(QStringLiteral("description")));
        setting.sampleRate = stringValue(sampleRate.value(QStringLiteral("default")));
        setting.biteRate = stringValue(bitRate.value(QStringLiteral("default")));
        setting.channels = stringValue(channel.value(QStringLiteral("default")));
        setting.outputExtName = stringValue(audio.value(QStringLiteral("ext")));
        setting.strImgFileName = stringValue(audio.value(QStringLiteral("image")));
        setting.outputPath = TQFileLocalManager::getDefaultOutputDir(setting.fmtName);
        // A codec name that is absent from the map gives an empty string, the same as having no
        // codec at all.
        setting.decodecName = codec.isValid() ? getDecodecWithCodecName(codec.toString()) : QString();
        setting.enumAddToiTunes =
            libraryChoiceFromStored(addToiTunesValue(audio.value(QStringLiteral("isAddToiTunes"))));
        setting.isSaveAsOriginal = false;
        setting.aryChannels = splitValues(channel);
        setting.arySampleRate = splitValues(sampleRate);
        setting.aryBiteRate = splitValues(bitRate);
        aryAFormats.append(setting);
    }
}

// The third format is the slot that follows the stored iTunes choice. The entry whose extension
// equals the choice is copied into it, named after the choice but keeping the slot's own
// description. The comparison is case-sensitive, and a choice that matches no extension leaves the
// list as it is.
void TQDataEngine::applyITunesFormatChoice(const QString &storedFormat)
{
    if (aryAFormats.size() < 3 || aryAFormats.at(2).outputExtName == storedFormat)
        return;
    for (const TQFormatSetting &setting : std::as_const(aryAFormats)) {
        if (setting.outputExtName == storedFormat) {
            // Work on a copy: setting refers into the list being changed, and the source entry
            // must keep its own name. Returning right after the write also ends the loop before
            // its iterators could be used again.
            TQFormatSetting replacement = setting;
            replacement.fmtName = storedFormat;
            replacement.fmtDescribe = aryAFormats.at(2).fmtDescribe;
            aryAFormats[2] = replacement;
            return;
        }
    }
}

QStringList TQDataEngine::getAllOutputFormats() const
{
    QStringList names;
    names.reserve(aryAFormats.size());
    for (const TQFormatSetting &setting : aryAFormats)
        names.append(setting.fmtName);
    return names;
}

std::optional<TQFormatSetting> TQDataEngine::getFormatWithName(const QString &name) const
{
    // The first match wins if two formats share a name. The caller gets a copy, so changing it
    // does not alter the catalogue.
    for (const TQFormatSetting &setting : aryAFormats) {
        if (setting.fmtName == name)
            return setting;
    }
    return std::nullopt;
}

QString TQDataEngine::getDecodecWithCodecName(const QString &codecName) const
{
    return dicDecodeMaps.value(codecName);
}

QStringList TQDataEngine::getCanNotRemoveFormatContainer()
{
    return {QStringLiteral("MP3"), QStringLiteral("AAC"), QStringLiteral("Ringtone")};
}

QStringList TQDataEngine::getCanUseImageType()
{
    return {QStringLiteral("PNG"), QStringLiteral("JPEG"), QStringLiteral("JPG")};
}

QStringList TQDataEngine::getCanEditMetadataMusicType() const
{
    return aryCanEditTagFmts;
}

// Null and already registered controllers are ignored. The list does not own them, so a controller
// must be removed before it is destroyed, or getKeyWindowCtlr would call through a dangling
// pointer.
void TQDataEngine::addNewMainWndCtlr(ITQMainWndCtlr *ctlr)
{
    if (ctlr && !aryMainWndCltrs.contains(ctlr))
        aryMainWndCltrs.append(ctlr);
}

void TQDataEngine::removeMainWndCtlr(ITQMainWndCtlr *ctlr)
{
    if (ctlr)
        aryMainWndCltrs.removeAll(ctlr);
}

const QList<ITQMainWndCtlr *> &TQDataEngine::getAllMainWndCtlr() const
{
    // This is the live list, not a copy: adding or removing controllers while looping over it
    // would disturb the loop.
    return aryMainWndCltrs;
}

ITQMainWndCtlr *TQDataEngine::getKeyWindowCtlr() const
{
    // Asks the controllers in the order they were added; the result is null when none of them has
    // the key window.
    for (ITQMainWndCtlr *ctlr : aryMainWndCltrs) {
        if (ctlr->isKeyWindow())
            return ctlr;
    }
    return nullptr;
}
