#include "core/Conversion/TQMp3Frame.h"

#include <QList>

#include <algorithm>

namespace
{
/// Reads bits MSB first.
class BitReader
{
public:
    BitReader(const quint8 *data, qsizetype size) : data(data), size(size) {}
    bool read(int count, int *value)
    {
        int out = 0;
        for (int i = 0; i < count; ++i, ++position) {
            if (position / 8 >= size)
                return false;
            out = (out << 1) | ((data[position / 8] >> (7 - position % 8)) & 1);
        }
        *value = out;
        return true;
    }
    void skip(int count) { position += count; }

private:
    const quint8 *data;
    qsizetype size;
    qint64 position = 0;
};

// Bit rates in kbit/s by index, for MPEG-1 and for MPEG-2 and 2.5 layer III.
constexpr int kRates1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr int kRates2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr int kSampleRates1[3] = {44100, 48000, 32000};
} // namespace

TQMp3Frame TQMp3Frame::parse(const quint8 *data, qsizetype size)
{
    TQMp3Frame frame;
    if (size < 4 || data[0] != 0xFF || (data[1] & 0xE0) != 0xE0)
        return frame;
    const int version = (data[1] >> 3) & 3; // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const int layer = (data[1] >> 1) & 3;   // 1: layer III
    const bool crc = !(data[1] & 1);
    const int rateIndex = data[2] >> 4;
    const int sampleIndex = (data[2] >> 2) & 3;
    const int padding = (data[2] >> 1) & 1;
    const bool mono = (data[3] >> 6) == 3;
    if (version == 1 || layer != 1 || sampleIndex == 3)
        return frame;
    const bool mpeg1 = version == 3;
    const int bitRate = (mpeg1 ? kRates1 : kRates2)[rateIndex] * 1000;
    const int sampleRate = kSampleRates1[sampleIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    if (bitRate == 0)
        return frame; // free format: no size to read
    frame.size = (mpeg1 ? 144 : 72) * bitRate / sampleRate + padding;
    const int channels = mono ? 1 : 2;
    const int sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    frame.areaOffset = 4 + (crc ? 2 : 0) + sideInfo;
    if (frame.size < frame.areaOffset || size < frame.areaOffset)
        return frame;

    BitReader bits(data + 4 + (crc ? 2 : 0), sideInfo);
    if (!bits.read(mpeg1 ? 9 : 8, &frame.mainDataBegin))
        return frame;
    // Private bits, then (MPEG-1) the scale factor selection of each channel.
    bits.skip(mpeg1 ? (mono ? 5 : 3) + 4 * channels : (mono ? 1 : 2));
    const int granules = mpeg1 ? 2 : 1;
    const int granuleBits = mpeg1 ? 59 : 63;
    int dataBits = 0;
    for (int g = 0; g < granules * channels; ++g) {
        int length = 0;
        if (!bits.read(12, &length))
            return frame;
        dataBits += length;
        bits.skip(granuleBits - 12);
    }
    frame.dataLength = (dataBits + 7) / 8;
    frame.valid = true;
    return frame;
}

int TQMp3Reservoir::unusedAfter(const Span &last)
{
    const TQMp3Frame frame = TQMp3Frame::parse(last.data, last.size);
    if (!frame.valid)
        return -1;
    // The data runs on from mainDataBegin bytes before this area; what follows it is free.
    return std::max(0, frame.areaSize() + frame.mainDataBegin - frame.dataLength);
}

int TQMp3Reservoir::reachOf(const Span &frame)
{
    const TQMp3Frame parsed = TQMp3Frame::parse(frame.data, frame.size);
    return parsed.valid ? parsed.mainDataBegin : -1;
}

namespace
{
/// The main data areas of frames, newest first, read or written backwards from their end.
class AreasBackwards
{
public:
    explicit AreasBackwards(const QList<TQMp3Reservoir::Span> &frames)
    {
        for (qsizetype i = frames.size() - 1; i >= 0; --i) {
            const TQMp3Frame frame = TQMp3Frame::parse(frames.at(i).data, frames.at(i).size);
            if (!frame.valid || frame.size > frames.at(i).size)
                return;
            areas.append({frames.at(i).data + frame.areaOffset, frame.areaSize()});
        }
    }
    qsizetype total() const
    {
        qsizetype bytes = 0;
        for (const TQMp3Reservoir::Span &area : areas)
            bytes += area.size;
        return bytes;
    }
    /// The byte back from the end of the last area; nullptr past the first.
    quint8 *at(int back) const
    {
        for (const TQMp3Reservoir::Span &area : areas) {
            if (back < area.size)
                return area.data + area.size - 1 - back;
            back -= int(area.size);
        }
        return nullptr;
    }

private:
    QList<TQMp3Reservoir::Span> areas;
};
} // namespace

bool TQMp3Reservoir::carry(const QList<Span> &from, const QList<Span> &into, int count)
{
    const AreasBackwards source(from);
    const AreasBackwards target(into);
    // Checked before the first byte moves: a carry never stops halfway.
    if (source.total() < count || target.total() < count)
        return false;
    for (int back = 0; back < count; ++back) {
        const quint8 *byte = source.at(back);
        quint8 *place = target.at(back);
        if (!byte || !place)
            return false;
        *place = *byte;
    }
    return true;
}
