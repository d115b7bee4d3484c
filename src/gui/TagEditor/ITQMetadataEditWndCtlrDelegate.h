#pragma once

#include "core/Model/TQEditorNeighbours.h"

class TQMetadataEditWndCtlr;

/// What the metadata editor asks its owner about the entries beside the one it
/// shows. Never owned by the editor.
class ITQMetadataEditWndCtlrDelegate
{
public:
    virtual ~ITQMetadataEditWndCtlrDelegate() = default;

    /// Whether that neighbour exists.
    virtual bool isMetadataEditWndCltrCanPerformFunction(TQMetadataEditWndCtlr *editor,
                                                         TQNeighbour function) = 0;
    /// The neighbour, which becomes the owner's selected row; nullptr when there is none.
    virtual TQMusicInfoPtr metadataEditWndCltrAskMusicInfo(TQMetadataEditWndCtlr *editor,
                                                           TQNeighbour function) = 0;
};
