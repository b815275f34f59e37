// What the drawing view's editing by mouse and by typing share.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_drawview.h"

/// Replaces the preview by what one of the Make_CurrUnit_ operations builds.
template <class... Parameters, class... Arguments>
void CZyrDrawBase_DrawView::ShowPreview(void (CZyrDrawBase_DrawView::*make)(Parameters...),
                                        const Arguments&... arguments)
{
    Curr_RemoveDrawData();
    (this->*make)(arguments...);
    Curr_ConvertDrawData(true);
    RedrawWindow();
}
