/*
 * Turns pictures into JPEGs within a pixel limit by decoding, rescaling and re-encoding them in
 * memory with FFmpeg. The path runs from the image's first bytes, which choose the decoder,
 * through one decoded frame to the scaler and the MJPEG encoder. A failure at any stage travels up
 * as an empty frame or an empty array, which the tag-level function takes as a sign to keep the
 * original picture. No state is shared between calls: each builds its own contexts and frees them
 * through the owning pointers.
 */
#include "core/Conversion/TQCoverScale.h"

#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Engine/Tags/VLMPicture.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

// FFmpeg's free functions take the address of a pointer and null it; here that is the deleter's
// own copy. ScaleFree differs because sws_freeContext takes the pointer itself.
struct CodecFree {
    void operator()(AVCodecContext *c) const { avcodec_free_context(&c); }
};
struct FrameFree {
    void operator()(AVFrame *f) const { av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket *p) const { av_packet_free(&p); }
};
struct ScaleFree {
    void operator()(SwsContext *s) const { sws_freeContext(s); }
};
using Codec = std::unique_ptr<AVCodecContext, CodecFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;

bool isJpeg(const QByteArray &image)
{
    return image.startsWith("\xff\xd8\xff");
}

/// The decoder an image's first bytes name.
AVCodecID codecOf(const QByteArray &image)
{
    if (isJpeg(image))
        return AV_CODEC_ID_MJPEG;
    if (image.startsWith("\x89PNG"))
        return AV_CODEC_ID_PNG;
    if (image.startsWith("GIF8"))
        return AV_CODEC_ID_GIF;
    if (image.startsWith("BM"))
        return AV_CODEC_ID_BMP;
    // RIFF also wraps other kinds of data, so the form type in bytes 8 to 11 has to say WEBP.
    if (image.startsWith("RIFF") && image.mid(8, 4) == "WEBP")
        return AV_CODEC_ID_WEBP;
    // No decoder is found for this value, so decode returns an empty frame.
    return AV_CODEC_ID_NONE;
}

Frame decode(const QByteArray &image)
{
    const AVCodec *decoder = avcodec_find_decoder(codecOf(image));
    // avcodec_alloc_context3 accepts null and would return a context without a codec, so an
    // unknown image must be kept from reaching it.
    Codec context(decoder ? avcodec_alloc_context3(decoder) : nullptr);
    Packet packet(av_packet_alloc());
    Frame frame(av_frame_alloc());
    if (!context || !packet || !frame || avcodec_open2(context.get(), decoder, nullptr) < 0)
        return {};
    // The decoders read past the end in whole words: the buffer carries their padding.
    QByteArray padded = image;
    padded.append(AV_INPUT_BUFFER_PADDING_SIZE, '\0');
    packet->data = reinterpret_cast<uint8_t *>(padded.data());
    // The size leaves the padding out, as it is not image data. The packet only borrows the
    // buffer, so padded has to live until the packet is sent.
    packet->size = int(image.size());
    if (avcodec_send_packet(context.get(), packet.get()) < 0)
        return {};
    // A null packet starts draining, so a decoder that holds its frame back gives it up now.
    avcodec_send_packet(context.get(), nullptr);
    if (avcodec_receive_frame(context.get(), frame.get()) < 0 || frame->width <= 0 || frame->height <= 0)
        return {};
    return frame;
}

/// The full-range ("J") formats are the plain ones with a range flag to the scaler.
AVPixelFormat plainFormat(AVPixelFormat format, bool *fullRange)
{
    *fullRange = true;
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P:
        return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P:
        return AV_PIX_FMT_YUV411P;
    default:
        *fullRange = false;
        return format;
    }
}

QByteArray encodeJpeg(const AVFrame &source, int width, int height)
{
    const AVCodec *encoder = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    Codec context(encoder ? avcodec_alloc_context3(encoder) : nullptr);
    Frame scaled(av_frame_alloc());
    Packet packet(av_packet_alloc());
    if (!context || !scaled || !packet)
        return {};
    context->width = width;
    context->height = height;
    // JPEG's own full range, in the plain format the encoder takes with that range.
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    context->color_range = AVCOL_RANGE_JPEG;
    // The encoder does not open without a time base; for a single picture the value itself has no
    // effect.
    context->time_base = {1, 25};
    // Selects a fixed quantiser taken from global_quality instead of a bit rate. FF_QP2LAMBDA
    // converts the 3 to the encoder's units; lower numbers mean finer quality and larger files.
    context->flags |= AV_CODEC_FLAG_QSCALE;
    context->global_quality = FF_QP2LAMBDA * 3;
    if (avcodec_open2(context.get(), encoder, nullptr) < 0)
        return {};
    scaled->format = context->pix_fmt;
    scaled->width = width;
    scaled->height = height;
    scaled->color_range = AVCOL_RANGE_JPEG;
    // Allocates the planes from the format and size, which therefore have to be set first.
    if (av_frame_get_buffer(scaled.get(), 0) < 0)
        return {};
    bool sourceFull = false;
    const AVPixelFormat sourceFormat = plainFormat(AVPixelFormat(source.format), &sourceFull);
    // A plain format can still be full range; then only the frame's own flag tells.
    sourceFull = sourceFull || source.color_range == AVCOL_RANGE_JPEG;
    const std::unique_ptr<SwsContext, ScaleFree> scaler(
        sws_getContext(source.width, source.height, sourceFormat, width, height, context->pix_fmt,
                       SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler)
        return {};
    int *inverse = nullptr, *table = nullptr;
    int sourceRange = 0, range = 0, brightness = 0, contrast = 0, saturation = 0;
    // The current matrices and adjustments are read first so that they can be passed back
    // unchanged and only the ranges differ. Without the full output range, the colours would not
    // match the range declared to the encoder.
    if (sws_getColorspaceDetails(scaler.get(), &inverse, &sourceRange, &table, &range, &brightness,
                                 &contrast, &saturation) >= 0)
        sws_setColorspaceDetails(scaler.get(), inverse, sourceFull ? 1 : sourceRange, table, 1, brightness,
                                 contrast, saturation);
    if (sws_scale(scaler.get(), source.data, source.linesize, 0, source.height, scaled->data,
                             scaled->linesize) <= 0)
        return {};
    scaled->quality = context->global_quality;
    scaled->pts = 0;
    if (avcodec_send_frame(context.get(), scaled.get()) < 0)
        return {};
    // Ends the stream, so that the single packet comes out at once.
    avcodec_send_frame(context.get(), nullptr);
    if (avcodec_receive_packet(context.get(), packet.get()) < 0)
        return {};
    // Copies the bytes, since the packet frees its own on return.
    return QByteArray(reinterpret_cast<const char *>(packet->data), packet->size);
}

} // namespace

namespace TQCoverScale
{

QByteArray fitted(const QByteArray &image, int px)
{
    if (px <= 0)
        return image;
    // Even a JPEG that may already fit is decoded, because its size is read from the frame; a
    // broken one therefore gives an empty result.
    const Frame frame = decode(image);
    if (!frame)
        return {};
    const int width = frame->width, height = frame->height;
    // A small image in another format does not stop here: it is re-encoded at its own size to
    // become a JPEG.
    if (width <= px && height <= px && isJpeg(image))
        return image;
    // The 1.0 prevents enlarging. For 1200 × 900 and a px of 500 the smallest factor is 500 /
    // 1200, which gives 500 × 375. The floor of 1 below matters for thin strips: 3000 × 2 would
    // otherwise round to a height of 0.
    const double scale = std::min({1.0, double(px) / width, double(px) / height});
    return encodeJpeg(*frame, std::max(1, int(std::lround(width * scale))),
                      std::max(1, int(std::lround(height * scale))));
}

void fitPictures(VLMAudioFile &tags, int px)
{
    if (px <= 0)
        return;
    // A copy of the map, so that setting values on the handle inside the loop does not disturb the
    // iteration.
    const QMap<QString, QVariant> values = tags.dicReadInfo();
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        // Picture lists are recognised by the value's type, whatever their key.
        if (value.value().userType() != qMetaTypeId<VLMPictureList>())
            continue;
        VLMPictureList pictures = value.value().value<VLMPictureList>();
        bool changed = false;
        for (VLMPicture &picture : pictures) {
            const QByteArray jpeg = fitted(picture.data, px);
            // Empty means the picture did not convert, equal means it already fits; both keep the
            // data and its MIME type.
            if (jpeg.isEmpty() || jpeg == picture.data)
                continue;
            picture.data = jpeg;
            picture.mime = QStringLiteral("image/jpeg");
            changed = true;
        }
        // The list is a copy, so changes reach the handle only through this call; untouched lists
        // are not written back.
        if (changed)
            tags.setReadInfoValue(value.key(), QVariant::fromValue(pictures));
    }
}

} // namespace TQCoverScale
