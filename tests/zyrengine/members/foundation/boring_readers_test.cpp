// The metafiles of boring logs and pile groups, as LibreOffice shows them.

#include "zyrdrawbase/members/foundation/zyrdrawbase_soilcolumndraw.h"

#include "support/pictures.h"
#include "support/readers.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

using namespace zyr;
using namespace zyr::test;

namespace {

// Three drawings go in turn to one metafile path, and after each the file is rendered by
// LibreOffice at 500 by 500 and searched for ink. A picture passes when its ink comes within 10
// units of all four sides of that frame.
TEST(BoringReaders, EveryPictureFillsItsFrame)
{
    constexpr CSize kSize{500, 500};
    const ZYRDRAW_GRND_SECT boring{.nValues = {{2, 5}, {5, 20}, {9, 45}},
                                   .layers = {{3, BoringSoil::Silt}, {10, BoringSoil::Gravel}}};
    const ZYRDRAW_PILE_SECT pile{.segments = {{3, 1}, {7, 1}, {10, 1}}};
    const ScratchFolder folder;
    const CString path = FromUtf8((folder / "picture.emf").string());
    // The lambda reads whatever the shared path holds at that moment, so it has to run straight
    // after the drawing it checks; the next drawing is written to the same path.
    const auto expectFilled = [&](const char* picture) {
        const CRect ink = InkBox(RenderWithLibreOffice(folder / "picture.emf", kSize));
        EXPECT_FALSE(ink.IsRectEmpty()) << picture;
        for (const int margin : {ink.left, ink.top, kSize.cx - ink.right, kSize.cy - ink.bottom})
            EXPECT_LT(margin, 10) << picture;
    };

    CZyrDrawBase_SoilColumnDraw drawer;
    drawer.Set_Canvas({0, 0, 500, 200}, 0);
    drawer.Draw_SoilColumn_Emf(nullptr, boring, {}, false, &path);
    expectFilled("log");

    drawer.Set_Canvas({100, 200, 600, 300}, 1);
    drawer.Draw_SoilColumn_Pile_Emf(nullptr, boring, pile, {}, &path);
    expectFilled("log with pile, y up");

    drawer.Draw_PileArrange_Emf(nullptr, {3, 3, 0.5, 0, {{-1, -1}, {1, 1}}}, &path);
    expectFilled("pile group");
}

} // namespace
