#pragma once

#include <QString>
#include <functional>

/// Hand-over of outputs to the music library: playlists (.m3u8 files in the
/// library's playlist folder) and the library hand-over script.
class ScriptBridgeHelper
{
public:
    /// Appends originFile to the playlist named playlistName, creating the playlist
    /// when it is missing. error is neither read nor written. Safe to call from
    /// several threads and processes at once.
    static void syncItunesLibraryOriginFileError(const QString &playlistName, const QString &originFile,
                                                 QString *error);

    /// The library's playlist folder: the setting LibraryPlaylistFolder, else
    /// Playlists in the music folder; empty when there is none.
    static QString libraryPlaylistFolder();
    /// The playlist's file name: the name, with "/", NUL and a leading "." replaced
    /// by "_" so that it stays inside the folder, and ".m3u8".
    static QString playlistFileName(const QString &playlistName);

    /// Runs the hand-over script as "/bin/sh SCRIPT PATH NAME" and waits for it;
    /// stopped early when shouldStop answers true. The outcome is not reported.
    static void runSyncScript(const QString &outputPath, const std::function<bool()> &shouldStop = {});
    /// The script to run; empty (the default) runs the built-in resource script.
    static void setSyncScriptPath(const QString &path);
    static QString syncScriptPath();
};
