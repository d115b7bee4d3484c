#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>

/// FFmpeg's decoder, packet and frame as owning pointers, freed with FFmpeg's own calls.
namespace KSAVHandles
{

struct CodecContextFree {
    void operator()(AVCodecContext *ctx) const { avcodec_free_context(&ctx); }
};
struct PacketFree {
    void operator()(AVPacket *pkt) const { av_packet_free(&pkt); }
};
struct FrameFree {
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};
struct InputClose {
    void operator()(AVFormatContext *ctx) const { avformat_close_input(&ctx); }
};

using CodecContext = std::unique_ptr<AVCodecContext, CodecContextFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;
/// An opened input, closed with its streams.
using Input = std::unique_ptr<AVFormatContext, InputClose>;

} // namespace KSAVHandles
