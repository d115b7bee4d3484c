#pragma once

#include "Model/TQMusicInfo.h"

class TQMetadataEditWndCtlr;

/// What the metadata editor asks its owner about the entries beside the one it
/// shows. function 0 is the previous entry, 1 the next. Never owned by the editor.
class ITQMetadataEditWndCtlrDelegate
{
public:
    virtual ~ITQMetadataEditWndCtlrDelegate() = default;

    /// Whether that neighbour exists.
    virtual bool isMetadataEditWndCltrCanPerformFunction(TQMetadataEditWndCtlr *editor, int function) = 0;
    /// The neighbour, which becomes the owner's selected row; nullptr when there is none.
    virtual TQMusicInfoPtr metadataEditWndCltrAskMusicInfo(TQMetadataEditWndCtlr *editor, int function) = 0;
};
