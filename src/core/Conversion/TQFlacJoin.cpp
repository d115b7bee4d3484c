/*
 * Opens every part and compares their stream values before the output is created, then writes a
 * provisional head, padding and the frames, and finally seeks back to fill in the head. Each
 * packet has its checksums verified, gets a new header around its unchanged subframe bytes, and is
 * written at once. Decoding serves only the MD5 and the sample count, and is skipped when a digest
 * for the sample size is supplied. The frame and sample counters run on across parts, so the list
 * must be in stream order. A failure after the output is opened leaves a partial file for the
 * caller to deal with.
 */
#include "core/Conversion/TQFlacJoin.h"

#include "core/Engine/Probe/KSAVHandles.h"

#include <QCryptographicHash>
#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/bswap.h>
#include <libavutil/crc.h>
}

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace
{
constexpr int kStreamInfoSize = 34;
constexpr int kPaddingSize = 8192;

using KSAVHandles::Input;

/// The stream values of a STREAMINFO block that every part must share.
struct Format {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    bool operator==(const Format &) const = default;
};

// The fields straddle byte borders: 20 bits of rate, 3 of channels minus one, 5 of sample size
// minus one. Bytes 0A C4 42 F0 give 40960 + 3136 + 4 = 44100 Hz, 2 channels and 16 bits.
Format formatOf(const quint8 *info)
{
    Format format;
    format.rate = (info[10] << 12) | (info[11] << 4) | (info[12] >> 4);
    format.channels = ((info[12] >> 1) & 0x07) + 1;
    format.bits = (((info[12] & 0x01) << 4) | (info[13] >> 4)) + 1;
    return format;
}

/// The length of a frame header up to its CRC-8, the start and length of its coded number;
/// 0 when data does not start with a frame header.
struct HeaderShape {
    int numberLength = 0;
    int length = 0; ///< without the CRC-8
};

HeaderShape shapeOf(const quint8 *data, qsizetype size)
{
    // The mask ignores the lowest bit of the second byte, which tells fixed from variable block
    // size, so both 0xF8 and 0xF9 pass.
    if (size < 6 || data[0] != 0xFF || (data[1] & 0xFE) != 0xF8)
        return {};
    const quint8 lead = data[4];
    int numberLength = 1;
    // The leading one bits of the first byte count the bytes of the number: 0xC4 is 11000100, so
    // two. A single leading one marks a continuation byte, which cannot start a number, and 0xFF
    // counts eight; both are refused.
    if (lead & 0x80) {
        numberLength = 0;
        for (quint8 bit = 0x80; lead & bit; bit >>= 1)
            ++numberLength;
        if (numberLength < 2 || numberLength > 7)
            return {};
    }
    const int blockCode = data[2] >> 4;
    const int rateCode = data[2] & 0x0F;
    // Some codes move the real value into bytes after the number: block codes 6 and 7 take one or
    // two, rate codes 12 to 14 likewise. Block code 7 after a two-byte number gives a length of 4
    // + 2 + 2 = 8, with the CRC-8 at index 8.
    const int extra = (blockCode == 6 ? 1 : blockCode == 7 ? 2 : 0) +
                      (rateCode == 12 ? 1 : (rateCode == 13 || rateCode == 14) ? 2 : 0);
    const int length = 4 + numberLength + extra;
    // The three bytes are the CRC-8 and the closing CRC-16. Requiring them here lets join() index
    // both and subtract their sizes without leaving the packet.
    if (size < length + 3)
        return {};
    return {numberLength, length};
}

/// The samples of a frame as its header codes them; 0 for a reserved code.
int blockSizeOf(const quint8 *data, const HeaderShape &shape)
{
    const int code = data[2] >> 4;
    // The block size bytes come directly after the coded number, ahead of any rate bytes.
    const quint8 *extra = data + 4 + shape.numberLength;
    if (code == 1)
        return 192;
    if (code >= 2 && code <= 5)
        return 576 << (code - 2);
    if (code == 6)
        return extra[0] + 1;
    // The size is stored minus one, so 0F FF means 4096.
    if (code == 7)
        return ((extra[0] << 8) | extra[1]) + 1;
    // Powers of two from 256 up: code 12 gives 256 << 4 = 4096.
    if (code >= 8)
        return 256 << (code - 8);
    return 0;
}

/// A number as FLAC codes it in a frame header (UTF-8 extended to 36 bits).
QByteArray codedNumber(quint64 value)
{
    QByteArray out;
    if (value < 0x80) {
        out.append(char(value));
        return out;
    }
    int length = 2;
    // A form of n bytes holds 5n + 1 bits: 11 for two bytes, 36 for seven. So 2047 still fits two
    // bytes and 2048 takes three.
    while (length < 7 && value >= (quint64(1) << (5 * length + 1)))
        ++length;
    // Groups of six bits are prepended from the lowest up, which leaves the highest first. For 300
    // the low group is 0x2C, stored as AC, and the lead becomes C0 | 4, giving C4 AC.
    for (int i = length - 1; i > 0; --i)
        out.prepend(char(0x80 | ((value >> (6 * (length - 1 - i))) & 0x3F)));
    const quint8 lead = quint8(0xFF00 >> length);
    out.prepend(char(lead | (value >> (6 * (length - 1)))));
    return out;
}

// Fills from the last byte backwards and drops whatever exceeds the given width; 300 in three
// bytes is 00 01 2C.
void putBigEndian(quint8 *at, quint64 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i, value >>= 8)
        at[i] = quint8(value & 0xFF);
}

/// Hashes decoded samples as FLAC's MD5 takes them: interleaved, little-endian, in the
/// fewest whole bytes that hold the sample size.
void hashFrame(QCryptographicHash &hash, const AVFrame &frame, int bits, QByteArray &buffer)
{
    const auto format = AVSampleFormat(frame.format);
    const bool planar = av_sample_fmt_is_planar(format);
    const int width = av_get_bytes_per_sample(format);
    // The decoder places samples at the top of a wider integer, so 24 bits in 32 need a shift of 8
    // and 16 bits in 16 need none. Without it the digest would cover the scaled values.
    const int shift = width * 8 - bits;
    const int bytes = (bits + 7) / 8;
    const int channels = frame.ch_layout.nb_channels;
    buffer.resize(qsizetype(frame.nb_samples) * channels * bytes);
    auto *out = reinterpret_cast<quint8 *>(buffer.data());
    for (int i = 0; i < frame.nb_samples; ++i) {
        for (int c = 0; c < channels; ++c) {
            // Planar formats keep one plane per channel, indexed by sample alone; packed ones hold
            // all channels interleaved in the first plane.
            const int index = planar ? i : i * channels + c;
            const quint8 *plane = frame.extended_data[planar ? c : 0];
            const qint32 value = width == 2 ? reinterpret_cast<const qint16 *>(plane)[index]
                                            : reinterpret_cast<const qint32 *>(plane)[index];
            const qint32 sample = value >> shift;
            for (int b = 0; b < bytes; ++b)
                *out++ = quint8((sample >> (8 * b)) & 0xFF);
        }
    }
    hash.addData(buffer);
}

/// One part opened for reading its frames and decoding them.
struct Part {
    Input input;
    int stream = -1;
    KSAVHandles::CodecContext decoder;
    std::array<quint8, kStreamInfoSize> info{};

    bool open(const QString &path, QString *failure)
    {
        AVFormatContext *raw = nullptr;
        if (avformat_open_input(&raw, QFile::encodeName(path).constData(), nullptr, nullptr) < 0) {
            *failure = QStringLiteral("A segment could not be read: %1").arg(path);
            return false;
        }
        // Ownership passes to the handle at once, so each later return releases the context.
        input.reset(raw);
        // The raw FLAC demuxer names its stream's codec in the header, not yet its type.
        for (unsigned i = 0; i < input->nb_streams && stream < 0; ++i)
            if (input->streams[i]->codecpar->codec_id == AV_CODEC_ID_FLAC)
                stream = int(i);
        const AVCodecParameters *codec = stream >= 0 ? input->streams[stream]->codecpar : nullptr;
        if (!codec || codec->codec_id != AV_CODEC_ID_FLAC || codec->extradata_size < kStreamInfoSize) {
            *failure = QStringLiteral("A segment holds no FLAC stream: %1").arg(path);
            return false;
        }
        // FFmpeg keeps the bare STREAMINFO body in the extradata, without the block header, so the
        // offsets used here count from its first byte.
        std::copy_n(codec->extradata, kStreamInfoSize, info.begin());
        decoder.reset(avcodec_alloc_context3(avcodec_find_decoder(AV_CODEC_ID_FLAC)));
        if (!decoder || avcodec_parameters_to_context(decoder.get(), codec) < 0 ||
            avcodec_open2(decoder.get(), nullptr, nullptr) < 0) {
            *failure = QStringLiteral("A segment could not be decoded: %1").arg(path);
            return false;
        }
        return true;
    }

    int maxBlock() const { return (info[2] << 8) | info[3]; }
    // The total takes 36 bits: the low half of byte 13, then four whole bytes. Byte 14 is widened
    // before its shift because its top bit would not fit a signed 32-bit int.
    qint64 samples() const
    {
        return (qint64(info[13] & 0x0F) << 32) | (qint64(info[14]) << 24) | (info[15] << 16) | (info[16] << 8) |
               info[17];
    }
};

} // namespace

quint8 TQFlacJoin::crc8(const quint8 *data, qsizetype size)
{
    return quint8(av_crc(av_crc_get_table(AV_CRC_8_ATM), 0, data, size_t(size)));
}

// In a frame this covers everything before its own two bytes, the header and CRC-8 included.
quint16 TQFlacJoin::crc16(const quint8 *data, qsizetype size)
{
    // FFmpeg's table is bit-reversed: its result comes byte-swapped.
    return av_bswap16(quint16(av_crc(av_crc_get_table(AV_CRC_16_ANSI), 0, data, size_t(size))));
}

// failure is written without a check and must point to a string; result may be null and is filled
// only on success.
bool TQFlacJoin::join(const QStringList &parts, const QString &output, Result *result, QString *failure,
                      const QMap<int, QByteArray> &knownMd5)
{
    std::vector<Part> opened(parts.size());
    // The parts all stay open until the join returns, so the number of open files grows with the
    // list.
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (!opened[i].open(parts.at(i), failure))
            return false;
    if (opened.empty()) {
        *failure = QStringLiteral("There is nothing to join");
        return false;
    }
    const Format format = formatOf(opened.front().info.data());
    // Numbered frames need one block size throughout, only the very last frame shorter;
    // otherwise each frame is numbered by its first sample.
    bool fixed = true;
    for (size_t i = 0; i < opened.size(); ++i) {
        if (!(formatOf(opened[i].info.data()) == format)) {
            *failure = QStringLiteral("The segments differ in their audio format");
            return false;
        }
        // With blocks of 4096, an inner part of 409600 samples is exactly 100 blocks and keeps
        // fixed numbering. One of 410000 leaves 400 over, a short block in mid-stream, so the
        // whole output turns to sample numbering. The last part may end short, but its maximum
        // block must still match.
        if (opened[i].maxBlock() != opened.front().maxBlock() ||
            (i + 1 < opened.size() && opened[i].samples() % opened[i].maxBlock() != 0))
            fixed = false;
    }

    QFile out(output);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *failure = QStringLiteral("The output could not be written: %1").arg(out.errorString());
        return false;
    }
    // The marker is followed by a block header of type 0 with the length 34. Its last-block flag
    // stays clear because the padding block follows.
    std::array<quint8, 8 + kStreamInfoSize> head{'f', 'L', 'a', 'C', 0x00, 0, 0, kStreamInfoSize};
    out.write(reinterpret_cast<const char *>(head.data()), head.size()); // filled in at the end
    // Room for the tags, so that writing them does not move every frame.
    QByteArray padding(4 + kPaddingSize, '\0');
    // 0x80 flags the last metadata block and 1 is the padding type. The next three bytes are the
    // length, 8192 as 00 20 00.
    padding[0] = char(0x81);
    padding[1] = char(kPaddingSize >> 16);
    padding[2] = char((kPaddingSize >> 8) & 0xFF);
    padding[3] = char(kPaddingSize & 0xFF);
    out.write(padding);

    QCryptographicHash md5(QCryptographicHash::Md5);
    // Only a digest for exactly this sample size counts, because the hashed bytes depend on it.
    const bool hashed = knownMd5.contains(format.bits);
    KSAVHandles::Packet packet(av_packet_alloc());
    KSAVHandles::Frame frame(av_frame_alloc());
    QByteArray pcm;
    QByteArray rewritten;
    quint64 frames = 0;
    quint64 samples = 0;
    int minBlock = std::numeric_limits<int>::max(), maxBlock = 0, lastBlock = 0;
    int minFrame = std::numeric_limits<int>::max(), maxFrame = 0;
    for (Part &part : opened) {
        while (av_read_frame(part.input.get(), packet.get()) >= 0) {
            // Releases the packet's data at the end of each pass, also on continue and on the
            // early returns. data points into that buffer and is valid only within the pass.
            std::unique_ptr<AVPacket, void (*)(AVPacket *)> unref(packet.get(), av_packet_unref);
            if (packet->stream_index != part.stream)
                continue;
            const quint8 *data = packet->data;
            const HeaderShape shape = shapeOf(data, packet->size);
            // The order matters: a length of 0 must stop the test before the checksums index the
            // packet.
            if (shape.length == 0 || crc8(data, shape.length) != data[shape.length] ||
                crc16(data, packet->size - 2) != ((data[packet->size - 2] << 8) | data[packet->size - 1])) {
                *failure = QStringLiteral("A segment holds a damaged frame");
                return false;
            }
            int block = blockSizeOf(data, shape);
            if (!hashed) {
                // One packet must yield its frame right away; a decoder that held frames back
                // would end in this failure.
                if (avcodec_send_packet(part.decoder.get(), packet.get()) < 0 ||
                    avcodec_receive_frame(part.decoder.get(), frame.get()) < 0) {
                    *failure = QStringLiteral("A segment's frame did not decode");
                    return false;
                }
                block = frame->nb_samples;
                hashFrame(md5, *frame, format.bits, pcm);
                av_frame_unref(frame.get());
            }
            // A reserved block size code arrives here as 0 when the frame was not decoded.
            if (block <= 0) {
                *failure = QStringLiteral("A segment holds a damaged frame");
                return false;
            }

            rewritten.clear();
            rewritten.append(char(0xFF));
            rewritten.append(char(fixed ? 0xF8 : 0xF9));
            rewritten.append(reinterpret_cast<const char *>(data) + 2, 2);
            // The second frame of a stream with 4096-sample blocks gets 01 when fixed, or the
            // sample number 4096, coded E1 80 80, otherwise. The number's length can thus differ
            // from the source's, so offsets into data keep using shape.
            rewritten.append(codedNumber(fixed ? frames : samples));
            const int rest = 4 + shape.numberLength;
            rewritten.append(reinterpret_cast<const char *>(data) + rest, shape.length - rest);
            rewritten.append(char(crc8(reinterpret_cast<const quint8 *>(rewritten.constData()), rewritten.size())));
            // The old CRC-8 is skipped and the old CRC-16 left off. Subframes start on a byte
            // border after the header, so they can be copied whole even when the header changed
            // length.
            rewritten.append(reinterpret_cast<const char *>(data) + shape.length + 1,
                             packet->size - shape.length - 1 - 2);
            // Taken after the new CRC-8 is in place, since it covers that byte too.
            const quint16 crc = crc16(reinterpret_cast<const quint8 *>(rewritten.constData()), rewritten.size());
            rewritten.append(char(crc >> 8));
            rewritten.append(char(crc & 0xFF));
            if (out.write(rewritten) != rewritten.size()) {
                *failure = QStringLiteral("The output could not be written: %1").arg(out.errorString());
                return false;
            }
            // Each block enters the minimum one frame late, once another has followed it. Blocks
            // of 4096, 4096 and 1000 give a minimum of 4096.
            if (frames > 0)
                minBlock = std::min(minBlock, lastBlock); // the last block does not count
            maxBlock = std::max(maxBlock, block);
            lastBlock = block;
            minFrame = std::min(minFrame, int(rewritten.size()));
            maxFrame = std::max(maxFrame, int(rewritten.size()));
            ++frames;
            samples += quint64(block);
        }
    }
    if (frames == 0) {
        *failure = QStringLiteral("The segments hold no audio");
        return false;
    }
    // A lone frame never reached the minimum above, which would still hold its starting value.
    if (frames == 1)
        minBlock = lastBlock;
    const QByteArray digest = hashed ? knownMd5.value(format.bits) : md5.result();
    quint8 *info = head.data() + 8;
    putBigEndian(info, quint64(minBlock), 2);
    putBigEndian(info + 2, quint64(maxBlock), 2);
    putBigEndian(info + 4, quint64(minFrame), 3);
    putBigEndian(info + 7, quint64(maxFrame), 3);
    // Rate, channels, sample size and the total's 36 bits share bytes 10 to 17.
    const quint64 packed = (quint64(format.rate) << 44) | (quint64(format.channels - 1) << 41) |
                           (quint64(format.bits - 1) << 36) | (samples & 0xFFFFFFFFFULL);
    // From the top down these are 20, 3, 5 and 36 bits, 64 in all, the layout that formatOf() and
    // samples() read.
    putBigEndian(info + 10, packed, 8);
    // Exactly 16 bytes are read, so a supplied digest must be a full binary MD5, not its hex text.
    std::copy_n(reinterpret_cast<const quint8 *>(digest.constData()), 16, info + 18);
    // The head has the same size as its placeholder, so no frame is overwritten. Flushing here
    // brings out a late write error while it can still be reported.
    if (!out.seek(0) || out.write(reinterpret_cast<const char *>(head.data()), head.size()) != qint64(head.size()) ||
        !out.flush()) {
        *failure = QStringLiteral("The output could not be written: %1").arg(out.errorString());
        return false;
    }
    if (result) {
        result->samples = qint64(samples);
        result->md5 = digest;
    }
    return true;
}
