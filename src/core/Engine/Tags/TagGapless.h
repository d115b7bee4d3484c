#pragma once

#include <QString>

/// The gapless playback note some players read from an MPEG-4 file in place of its edit
/// list: the encoder's priming, the padding after the stream and the stream's length.
namespace TagGapless
{
/// The note's text: twelve hexadecimal words, as those players write it.
QString itunSmpbText(qint64 priming, qint64 padding, qint64 samples);
/// Writes the note into the MPEG-4 file at path; false with the reason in *failure.
bool writeItunSmpb(const QString &path, qint64 priming, qint64 padding, qint64 samples, QString *failure);
} // namespace TagGapless
