/*
 * Tests a picture by decoding one frame of it with FFmpeg. The leading bytes pick the decoder, the
 * whole data goes in as a single packet, and the answer depends on whether a frame with positive
 * dimensions comes out.
 */
#include "core/Engine/Probe/KSPictureCheck.h"

#include "core/Engine/Probe/KSAVHandles.h"
#include "core/Engine/Probe/KSMediaInfo.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <memory>

namespace
{

AVCodecID codecOf(const QByteArray &d)
{
    if (d.startsWith("\xFF\xD8\xFF"))
        return AV_CODEC_ID_MJPEG;
    if (d.startsWith("\x89PNG\r\n\x1A\n"))
        return AV_CODEC_ID_PNG;
    if (d.startsWith("GIF87a") || d.startsWith("GIF89a"))
        return AV_CODEC_ID_GIF;
    if (d.startsWith("BM"))
        return AV_CODEC_ID_BMP;
    if (d.startsWith("RIFF") && d.mid(8, 4) == "WEBP")
        return AV_CODEC_ID_WEBP;
    // The explicit length keeps the zero byte, which would otherwise end the string.
    if (d.startsWith(QByteArray("II*\0", 4)) || d.startsWith(QByteArray("MM\0*", 4)))
        return AV_CODEC_ID_TIFF;
    return AV_CODEC_ID_NONE;
}

} // namespace

bool KSPictureCheck::decodes(const QByteArray &data)
{
    FFMpegInit();
    const AVCodec *codec = avcodec_find_decoder(codecOf(data));
    if (!codec || data.size() > INT_MAX - AV_INPUT_BUFFER_PADDING_SIZE)
        return false;
    KSAVHandles::CodecContext ctx(avcodec_alloc_context3(codec));
    KSAVHandles::Packet pkt(av_packet_alloc());
    KSAVHandles::Frame frame(av_frame_alloc());
    if (!ctx || !pkt || !frame)
        return false;
    ctx->thread_count = 1;
    ctx->max_pixels = kMaxPixels;
    // Each lowres step halves both sides: 3 turns 4000 pixels into 500, while a decoder with
    // max_lowres 0 works at full size.
    ctx->lowres = std::min(3, int(codec->max_lowres));
    if (avcodec_open2(ctx.get(), codec, nullptr) < 0 || av_new_packet(pkt.get(), int(data.size())) < 0)
        return false;
    memcpy(pkt->data, data.constData(), size_t(data.size()));
    pkt->flags |= AV_PKT_FLAG_KEY;
    int ret = avcodec_send_packet(ctx.get(), pkt.get());
    if (ret >= 0) {
        // The null packet ends the input, so a decoder that delays output gives up its frame.
        avcodec_send_packet(ctx.get(), nullptr);
        ret = avcodec_receive_frame(ctx.get(), frame.get());
    }
    return ret >= 0 && frame->width > 0 && frame->height > 0;
}
