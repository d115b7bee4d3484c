#pragma once

#include <QString>

struct TagState;

/// Writes a handle's tags into a file, translated through the generic names
/// from the handle's file type to the file's own.
class TagWriter
{
public:
    static bool write(const TagState &tags, const QString &path, QString *error);
};
