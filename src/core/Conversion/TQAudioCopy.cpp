/*
 * Decides whether a source's audio can be kept by comparing its stream with the chosen encoder and
 * output settings. The media object holds a codec name for the source but an encoder name for the
 * output, so both tests go through encoderCodecName() first.
 */
#include "core/Conversion/TQAudioCopy.h"

#include "core/Conversion/TQTranscoderCommand.h"
#include "core/Model/LSMedia.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cmath>

QString TQAudioCopy::encoderCodecName(const QString &encoder)
{
    const QByteArray name = encoder.toUtf8();
    const AVCodec *codec = avcodec_find_encoder_by_name(name.constData());
    // As the transcoder does, a codec's own name ("mp3") stands for its encoder.
    if (!codec) {
        const AVCodecDescriptor *descriptor = avcodec_descriptor_get_by_name(name.constData());
        codec = descriptor ? avcodec_find_encoder(descriptor->id) : nullptr;
    }
    return codec ? QString::fromUtf8(avcodec_get_name(codec->id)) : QString();
}

bool TQAudioCopy::fits(const LSMedia &media)
{
    const QString codec = encoderCodecName(media.vOACodecName());
    if (codec.isEmpty() || codec != media.strAudioCodecName())
        return false;
    if (std::lround(media.dAOSamplerate()) != std::lround(media.audioSamplerate()))
        return false;
    if (TQTranscoderCommand::outputChannels(media) != media.audioChannels())
        return false;
    // A lossless stream's bit rate follows from its content, so it is not compared.
    if (TQTranscoderCommand::isLosslessEncoder(media.vOACodecName()))
        return true;
    // Measured rates are not whole kbps (VBR, container overhead): the nearest kbps counts.
    return std::lround(media.dAOBitrate()) == std::lround(media.audioBitrate() / 1000.0);
}

bool TQAudioCopy::fitsLossy(const LSMedia &media)
{
    const QString codec = encoderCodecName(media.vOACodecName());
    if (codec.isEmpty() || codec != media.strAudioCodecName() ||
        TQTranscoderCommand::isLosslessEncoder(media.vOACodecName()))
        return false;
    const double kbps = media.audioBitrate() / 1000.0;
    // A rate of 0 must not pass as a low one. For a 128 kbps format, 128400 bit/s rounds to 128
    // and passes, 129000 does not.
    return kbps > 0 && std::lround(kbps) <= std::lround(media.dAOBitrate());
}
