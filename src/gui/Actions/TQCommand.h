#pragma once

/// The commands of the main menu, one QAction each.
enum class TQCommand {
    ShowNewWindow,
    Open,
    OpenFolder,
    SyncLibrary,
    AddNewFormat,
    CloseTab,
    Quit,
    Delete,
    Clear,
    MetadataEdit,
    FileInfo,
    Preference,
    Start,
    Stop,
    MoveNext,
    MovePre,
    NextTab,
    PreTab,
    Help,
    About,
    SendFeedback,
    RateApp,
    Website,
    MoreProducts,
};
