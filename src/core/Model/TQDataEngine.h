#pragma once

#include "core/Model/TQFormatSetting.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ITQMainWndCtlr;

/// The format catalogue, loaded once from Resources/Formats.plist.
class TQDataEngine
{
public:
    static TQDataEngine &shareInstance();
    /// A catalogue read from plist data (XML or binary); for tests.
    explicit TQDataEngine(const QByteArray &plistData);
    TQDataEngine(const TQDataEngine &) = delete;
    TQDataEngine &operator=(const TQDataEngine &) = delete;

    QStringList getAllOutputFormats() const;
    std::optional<TQFormatSetting> getFormatWithName(const QString &name) const;
    QString getDecodecWithCodecName(const QString &codecName) const;
    static QStringList getCanNotRemoveFormatContainer();
    static QStringList getCanUseImageType();
    QStringList getCanEditMetadataMusicType() const;

    void addNewMainWndCtlr(ITQMainWndCtlr *ctlr);
    void removeMainWndCtlr(ITQMainWndCtlr *ctlr);
    const QList<ITQMainWndCtlr *> &getAllMainWndCtlr() const;
    ITQMainWndCtlr *getKeyWindowCtlr() const;

private:
    void loadFormatDecodeMap(const QMap<QString, QString> &map);
    void loadFormatSettingInfo(const QList<QVariantMap> &audios);
    /// The third entry becomes the format whose extension is the stored iTunes choice.
    void applyITunesFormatChoice(const QString &storedFormat);

    QList<TQFormatSetting> aryAFormats;
    QMap<QString, QString> dicDecodeMaps;
    QList<ITQMainWndCtlr *> aryMainWndCltrs;
    QStringList aryCanEditTagFmts;
};
