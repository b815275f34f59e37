// A section drawer whose protected members a test can reach, on a recording context.

#pragma once

#include "graphics/recording.h"
#include "support/units.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include <gmock/gmock.h>

namespace zyr::test {

class SectionCoreFixture : public testing::Test, protected CZyrDrawBase_SectDraw {
protected:
    /// The canvas has no margins, and the paper one real unit to the device unit until something is fitted.
    SectionCoreFixture()
    {
        Set_Canvas({.canvas = {0, 0, 1000, 1000}, .textHeight = 10, .markSize = 6, .areaRatio = 1});
        Set_EntityFormat();
    }

    const CZyrDrawBase_DrawCtrl& Model() const { return *this; }
    /// A whole picture, filled, dimensioned and fitted.
    void DrawPicture(const ZYRDRAW_SECT& sect) { Draw_Section(&dc, sect, true, true, true, false, true); }

    RecordingDC dc;
};

} // namespace zyr::test
