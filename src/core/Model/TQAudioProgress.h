#pragma once

#include "core/Model/TQMusicInfo.h"

/// A run's progress weighted by seconds of audio, so that a long file counts for what it
/// takes and a short one that finishes first does not read as half the run.
namespace TQAudioProgress
{

/// From 0 to 1. Each entry adds its share done (as the total progress counts it) times its
/// length; an entry of unknown length weighs as much as the average one that has a length.
double fraction(const TQMusicList &entries);
/// What is left at the pace so far: NaN while nothing or everything is done.
double secondsLeft(double fraction, double elapsedSeconds);

} // namespace TQAudioProgress
