// How the drawing view tells its host what the user did.

#pragma once

#include "framework/types.h"

class CDialog;

namespace zyr {

/// The kinds of notice. Their x and y are model units, and 0 unless said otherwise.
enum ViewNotice : UINT {
    NoticeSelected = 1,    ///< a rubber band or a Shift-click ended
    NoticeDeselecting = 2, ///< Escape is about to empty the selection
    NoticeDeleting = 3,    ///< Delete is about to delete the selection, which the host may still change
    NoticeMoved = 4,       ///< the selection was moved by x, y; a plain click on a unit moves it by 0, 0
    NoticeLastOfSelection = 5,

    // A unit was completed at x, y
    NoticePoint = 6,
    NoticeLine = 7,
    NoticeArc = 8,
    NoticeArcByEnds = 9,
    NoticeCircle = 10,
    NoticePolyline = 11, ///< 0, 0 when it was left open

    // Events that the view leaves to the host in its present mode
    NoticeLeftDown = 12,
    NoticeLeftUp = 13,
    NoticeLeftDoubleClick = 14,
    NoticeMiddleDown = 15,
    NoticeMiddleUp = 16,
    NoticeMiddleDoubleClick = 17,
    NoticeRightDown = 18,
    NoticeRightUp = 19,
    NoticeRightDoubleClick = 20,
    NoticeMouseMove = 21,
    NoticeKeyDown = 22,
    NoticeKeyUp = 23,
};

} // namespace zyr

/// The host derives from it and hands one object to `Set_WndConnector`. It may call the view from within a notice.
class CZyrDrawBase_DrawView_Connector {
public:
    virtual ~CZyrDrawBase_DrawView_Connector() = default;

    /// Gets the notices about the selection, after `UpdateCompleteObjectData` has had them.
    virtual void UpdateSelectObjectData(UINT /*nKind*/, double /*x*/, double /*y*/) {}
    /// Gets every zyr::ViewNotice.
    virtual void UpdateCompleteObjectData(UINT /*nKind*/, double /*x*/, double /*y*/, CDialog* /*pView*/) {}
};
