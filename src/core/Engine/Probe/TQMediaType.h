#pragma once

#include <QtGlobal>

/// What a probe found in a file. Stored (archives, CLI records) as 0, 1 and 2.
enum class TQMediaType : qint32 {
    Unknown = 0, ///< not probed
    Audio = 1,
    Video = 2,
};

/// The type a stored number stands for; a number other than 0 and 1 is Video.
constexpr TQMediaType mediaTypeFromStored(qint32 stored)
{
    switch (stored) {
    case 0:
        return TQMediaType::Unknown;
    case 1:
        return TQMediaType::Audio;
    default:
        return TQMediaType::Video;
    }
}

/// The number stored for a type.
constexpr qint32 storedNumber(TQMediaType type)
{
    return static_cast<qint32>(type);
}
