#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

/// One generic tag name and how one file type stores it.
struct TagKey {
    QString generic;
    QString key;
    /// Other spellings of the same tag: read when key is absent, removed on write.
    QStringList aliases;
    /// Keys in a second tag of the file that get the same value on write.
    QStringList mirrors;
};

/// The key map of every file type, and which file names go with which type.
class TagKeyTable
{
public:
    /// Empty for a type without tags.
    static const QList<TagKey> &keys(int type);
    static QMap<QString, QString> dicMap(int type);
    /// This type's key for a generic name, empty when it has none.
    static QString key(int type, const QString &generic);
    /// True when key is one of the type's keys, aliases or mirrors (case ignored).
    static bool isKnownKey(int type, const QString &key);
    /// The type for a lower-case file suffix; VLMFileTypeNoTag for media that
    /// TagLib cannot tag, -1 when the suffix is not a media file's.
    static int typeForSuffix(const QString &suffix);
};
