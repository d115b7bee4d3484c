#include "core/Sync/TQAudioHash.h"

#include "core/Engine/Probe/KSAVHandles.h"

#include <QCryptographicHash>
#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>

namespace
{
constexpr int kStreamInfoSize = 34;
constexpr int kStreamInfoMd5 = 18;

/// The MD5 of the decoded samples that a FLAC encoder stores; empty when it left it zero.
QByteArray flacStreamMd5(const AVCodecParameters &codec)
{
    if (codec.codec_id != AV_CODEC_ID_FLAC || codec.extradata_size < kStreamInfoSize)
        return {};
    // Bytes 18 to 33, the last 16 of the 34 checked above, so a shorter block is never read past
    // its end.
    const QByteArray md5(reinterpret_cast<const char *>(codec.extradata) + kStreamInfoMd5, 16);
    return md5.count('\0') == md5.size() ? QByteArray() : md5;
}
} // namespace

QString TQAudioHash::of(const QString &path)
{
    AVFormatContext *raw = nullptr;
    if (avformat_open_input(&raw, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return {};
    KSAVHandles::Input input(raw);
    // Most containers name their streams in the header; finding them otherwise decodes.
    int stream = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (stream < 0 && avformat_find_stream_info(input.get(), nullptr) >= 0)
        stream = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (stream < 0)
        return {};
    const AVCodecParameters &codec = *input->streams[stream]->codecpar;
    if (const QByteArray md5 = flacStreamMd5(codec); !md5.isEmpty())
        return QStringLiteral("flac:") + QString::fromLatin1(md5.toHex());
    // Only the audio's packets are read; the other streams (a cover picture) are skipped.
    for (unsigned i = 0; i < input->nb_streams; ++i)
        input->streams[i]->discard = int(i) == stream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(&codec.codec_id), sizeof codec.codec_id));
    KSAVHandles::Packet packet(av_packet_alloc());
    qint64 packets = 0;
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == stream) {
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(packet->data), packet->size));
            ++packets;
        }
        av_packet_unref(packet.get());
    }
    if (packets == 0)
        return {};
    return QStringLiteral("packets:") + QString::fromLatin1(hash.result().toHex());
}
