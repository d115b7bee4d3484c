#pragma once

#include <QList>
#include <QtGlobal>

/// Where an MPEG audio layer III frame keeps its main data: the frame's own area after the
/// header and side information, and the bit reservoir, which lets the data start up to
/// main_data_begin bytes back in the areas of the frames before it.
struct TQMp3Frame {
    bool valid = false;
    int size = 0;          ///< the whole frame, header included
    int areaOffset = 0;    ///< where the main data area starts within the frame
    int mainDataBegin = 0; ///< bytes of the data that lie in earlier frames' areas
    int dataLength = 0;    ///< the bytes of Huffman and scale factor data (all granules, all channels)

    int areaSize() const { return size - areaOffset; }

    /// Reads a frame's header and side information; valid is false for anything else.
    static TQMp3Frame parse(const quint8 *data, qsizetype size);
};

/// The bit reservoir across a join of two encodes: the first frame taken from the second
/// encode may start its data in the frames before it, which the first encode wrote. That
/// data moves into the unused end of the first encode's areas, where it fits.
namespace TQMp3Reservoir
{
struct Span {
    quint8 *data = nullptr;
    qsizetype size = 0;
};

/// The bytes at the end of the areas before the frame that follows last that no data uses;
/// -1 when last is no layer III frame.
int unusedAfter(const Span &last);
/// How far back into the frames before it a frame's data starts; -1 when it is no frame.
int reachOf(const Span &frame);
/// Copies the count bytes that end the areas of from into the end of the areas of into,
/// both frames in stream order; false when either's areas hold fewer bytes.
bool carry(const QList<Span> &from, const QList<Span> &into, int count);
} // namespace TQMp3Reservoir
