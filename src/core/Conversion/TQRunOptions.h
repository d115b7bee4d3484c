#pragma once

#include <QString>

/// The optional behaviours of one conversion run; all off gives the plain run.
struct TQRunOptions {
    /// A file found in a given folder keeps its folders below that folder's parent.
    bool keepFolders = false;
    /// Leave out sources whose output exists, holds audio and is newer; a newer source
    /// replaces its old output once the new one is complete.
    bool skipExisting = false;
    /// An output already at the planned name is replaced once the new one is complete,
    /// however new it is (a sync remakes outputs it owns).
    bool replaceExisting = false;
    /// Track gain from the transcoder's own pass, album gain per source folder at the end.
    bool replayGain = false;
    /// Copy the audio stream when it already is the format's codec with the source's values.
    bool copyAudio = false;
    /// Copy a lossy source already in the format's codec at or below the format's bit rate.
    bool copyLossy = false;
    /// Embedded covers fit this many pixels square, as JPEG; 0 keeps them as they are.
    int maxCover = 0;
    /// The output's path below the output folder from the source's tags (TQNameTemplate);
    /// empty keeps the source's name. Keeping folders has no effect with a template.
    QString nameTemplate;
    /// Template values keep every character but "/" and NUL.
    bool anyCharacters = false;
    /// Decode every output to its end before it counts as converted.
    bool verify = false;
    /// Move each source to the trash once its output is verified; implies verify.
    bool trashSources = false;
    /// Encode every source in one transcoder process, never cut into segments.
    bool keepWhole = false;
    /// How many segments a long source may be cut into, encoded at once: the cores the run
    /// leaves idle per conversion (set by the scheduler); below 2 keeps every source whole.
    int segmentWays = 0;

    bool verifies() const { return verify || trashSources; }
};
