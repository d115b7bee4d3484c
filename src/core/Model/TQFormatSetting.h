#pragma once

#include "core/Model/TQLibraryChoice.h"

#include <QString>
#include <QStringList>

/// One output format's choices and current settings. Copies share the choice
/// lists (QStringList is shared until written, and nothing writes them after loading).
struct TQFormatSetting
{
    QStringList arySampleRate;
    QStringList aryBiteRate;
    QStringList aryChannels;
    QString fmtName;
    QString fmtDescribe;
    QString sampleRate;
    QString biteRate;
    QString channels;
    QString decodecName;
    QString outputExtName;
    QString strImgFileName;
    QString outputPath;
    /// outputPath was chosen for this format: its outputs go there, not to the run's folder.
    bool hasOwnOutputPath = false;
    TQLibraryChoice enumAddToiTunes = TQLibraryChoice::Skip;
    /// The outputs go beside their sources.
    bool isSaveAsOriginal = false;
};
