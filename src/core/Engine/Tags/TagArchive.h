#pragma once

#include <QCborMap>
#include <optional>

struct TagState;

/// A tag handle's keyed archive. Archives can come from outside the program
/// (drag data), so decoding checks every type and bounds every size.
class TagArchive
{
public:
    static void encode(const TagState &tags, QCborMap &coder);
    /// std::nullopt when the archive is malformed or out of bounds.
    static std::optional<TagState> decode(const QCborMap &coder);
};
