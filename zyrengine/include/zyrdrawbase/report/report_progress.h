// How a conversion tells the host of its progress.

#pragma once

#include "window/wnd.h"

/// The host owns the record and the window. Before each chapter the converter fills in the other fields and has the
/// window redrawn; without a window it leaves the record alone.
struct D_XL_PROGRESS_INTERFACE {
    CWnd* window = nullptr;
    CString caption;
    CString message; ///< names the design module of the chapter
    int percent = 0; ///< 100 at the last chapter
};
