#pragma once

#include "core/Model/TQFormatSetting.h"

#include <QString>
#include <QStringList>

/// One sync: the sources, the destination, the format and how outputs are placed.
struct TQSyncRequest {
    QStringList sources; ///< absolute folders
    QString destination; ///< absolute
    TQFormatSetting setting;
    /// Empty keeps each source's folders below its source folder's parent.
    QString nameTemplate;
    bool anyCharacters = false;
    bool replayGain = false;
    bool copyAudio = false;
    /// Copy lossy sources already in the format's codec at or below its bit rate.
    bool copyLossy = false;
    /// Embedded covers and folder images fit this many pixels square, as JPEG; 0 keeps them.
    int maxCover = 0;
    bool verify = false;
    int jobs = 0;
    bool keepOrphans = false;
    bool replaceChanged = false;
    bool allowManyOrphans = false;
    bool dryRun = false;
};

/// How a source folder stands to a sync's destination, both absolute and clean.
enum class TQSyncSourcePlace {
    Usable,
    NotAFolder,
    /// One holds the other: outputs written into a source would come back as sources.
    Overlaps,
};
TQSyncSourcePlace syncSourcePlace(const QString &source, const QString &destination);
