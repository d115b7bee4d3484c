#pragma once

#include <QLatin1StringView>

/// User-defaults keys, spelled exactly as stored.
namespace SettingsKeys {
/// Conversions at once; 0 or absent means one per core.
inline constexpr QLatin1StringView MaxTask{"com.tq.MaxTastKey"};
inline constexpr QLatin1StringView ITunesFmt{"com.tq.iTunesFmtKey"};
inline constexpr QLatin1StringView ITunesPlaylistName{"com.tq.iTunesPlaylistNameKey"};
inline constexpr QLatin1StringView DefaultOutputPath{"DEFAULT_OUTPUT_PATH_KEY"};
inline constexpr QLatin1StringView DefaultSetOrganized{"DEFAUTL_SET_ORIGANIZED_KEY"};
inline constexpr QLatin1StringView DefaultSetOpen{"DEFAULT_SET_OPEN_KEY"};
inline constexpr QLatin1StringView AppSyncToiTunes{"AppBSyncToiTunesKey"};
inline constexpr QLatin1StringView MetadataWndPosition{"com.tqw.metadataWndPosition"};
inline constexpr QLatin1StringView SupportVob{"SupportVOBKey"};
inline constexpr QLatin1StringView Experimental{"ExperimentalKey"};
inline constexpr QLatin1StringView AppSupportVob{"bAppSupportVob"};
inline constexpr QLatin1StringView Guid{"guid"};
/// Folder that receives the library playlists (.m3u8); default Playlists in the XDG music folder.
inline constexpr QLatin1StringView LibraryPlaylistFolder{"com.tq.LibraryPlaylistFolderKey"};
/// Web address that Help opens; empty by default, which disables Help.
inline constexpr QLatin1StringView HelpAddress{"com.tq.HelpAddressKey"};
/// The run options: the folder chooser's two further boxes and two preferences; all off by default.
inline constexpr QLatin1StringView KeepFolders{"com.tq.KeepFoldersKey"};
inline constexpr QLatin1StringView SkipExisting{"com.tq.SkipExistingKey"};
inline constexpr QLatin1StringView ReplayGain{"com.tq.ReplayGainKey"};
inline constexpr QLatin1StringView CopyAudio{"com.tq.CopyAudioKey"};
/// Where Add Files and Add Folder open: the folder of the sources chosen last.
inline constexpr QLatin1StringView LastSourceFolder{"com.tq.LastSourceFolderKey"};
/// The folder chooser's "File names:" template; empty keeps the source's names.
inline constexpr QLatin1StringView NameTemplate{"com.tq.NameTemplateKey"};
/// Template values in characters every device accepts (default true).
inline constexpr QLatin1StringView SafeCharacters{"com.tq.SafeCharactersKey"};
/// Decode every output before it counts as converted (default false).
inline constexpr QLatin1StringView VerifyOutputs{"com.tq.VerifyOutputsKey"};
/// A long source is cut into segments encoded at once when cores are idle (default true).
inline constexpr QLatin1StringView SplitLongSources{"com.tq.SplitLongSourcesKey"};
/// The folder chooser's box: converted sources go to the trash (default false).
inline constexpr QLatin1StringView TrashSources{"com.tq.TrashSourcesKey"};
/// Base address (http or https) of the maker's web service; empty by default, which sends nothing.
inline constexpr QLatin1StringView ServiceEndpoint{"com.tq.ServiceEndpointKey"};
/// Address that Send Feedback mails to; empty disables it.
inline constexpr QLatin1StringView SupportMailAddress{"com.tq.SupportMailKey"};
/// The program's store page that Rate opens; empty disables it.
inline constexpr QLatin1StringView StoreLink{"com.tq.StoreLinkKey"};
/// The maker's web site; empty disables the menu item.
inline constexpr QLatin1StringView WebsiteAddress{"com.tq.WebsiteKey"};
/// Whether the start-up report is sent (default true).
inline constexpr QLatin1StringView StartupReportEnabled{"com.tq.SendStartupReportKey"};
/// The syncs run from the window, newest first: a JSON array of their settings.
inline constexpr QLatin1StringView RecentSyncs{"com.tq.RecentSyncsKey"};
} // namespace SettingsKeys
