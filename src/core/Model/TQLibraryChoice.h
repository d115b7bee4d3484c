#pragma once

#include <QtGlobal>

/// Whether a format's outputs are added to the library playlist. Stored (format
/// catalogue, CLI records) as -1, 0 and 1.
enum class TQLibraryChoice : qint32 {
    Unavailable = -1, ///< the format cannot go to the library
    Skip = 0,
    Add = 1,
};

/// The choice a stored number stands for; a number other than -1 and 1 is Skip.
constexpr TQLibraryChoice libraryChoiceFromStored(qint32 stored)
{
    switch (stored) {
    case -1:
        return TQLibraryChoice::Unavailable;
    case 1:
        return TQLibraryChoice::Add;
    default:
        return TQLibraryChoice::Skip;
    }
}

/// The number stored for a choice.
constexpr qint32 storedNumber(TQLibraryChoice choice)
{
    return static_cast<qint32>(choice);
}
