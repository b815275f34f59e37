// The batch-wall and curved-wall drawers.

#include "zyrdrawbase/members/wall/zyrdrawbase_batchwalldraw.h"
#include "zyrdrawbase/members/wall/zyrdrawbase_curvewalldraw.h"

#include "graphics/recording.h"
#include "support/units.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/records/section.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(BatchWall, SetsAreStackedInOrderAndEmptyOnesSkipped)
{
    CZyrDrawBase_BatchWallDraw drawer;
    RecordingDC dc;
    drawer.Set_Canvas({.canvas = {0, 0, 1000, 1000}});
    drawer.Draw_Section_BatchWall(&dc, {});
    EXPECT_THAT(Units(drawer), IsEmpty());

    // The format belongs to the set's place: 2, 1, then 3. The first set is 1800 wide and fills
    // 900 of the canvas's 1000, hence the scale of 2.
    drawer.Draw_Section_BatchWall(&dc, {{{0, 0, 1800, 0}, {0, 0, 0, 900}}, {{1, 2, 3, 4}}, {{5, 6, 7, 8}}});
    EXPECT_THAT(Units(drawer), ElementsAre("line 2: (0, 0) (1800, 0); (0, 0) (0, 900)", "line 1: (1, 2) (3, 4)",
                                           "line 3: (5, 6) (7, 8)"));
    EXPECT_DOUBLE_EQ(drawer.m_paperFormat.scaleX, 2);
}

/// The middle of the bottom side of a text's box.
T_ZYR_POINT AnchorOf(const page::Text& text)
{
    // The offset from the box's corner has to turn with the text, or the anchors of slanted
    // figures would be off.
    return T_ZYR_POINT{text.position.x, text.position.y} + Rotated({text.width / 2, text.height}, -text.angle);
}

TEST(CurvedWall, FiguresFollowThePictureOnScreenAndInAMetafile)
{
    // The picture keeps the proportions of 694 by 354 and is centred. A canvas of 1388 by 354
    // leaves (1388 - 694) / 2 = 347 on each side; one of 694 by 554 leaves 100 above and below.
    // The figure moves along, from (70, 309) to (417, 309) or (70, 409).
    const struct {
        CRect canvas;
        bool metafile;
        page::Box picture;
        T_ZYR_POINT firstFigure;
    } cases[] = {
        {{0, 0, 347, 177}, false, {0, 0, 347, 177}, {35, 154}},
        {{10, 20, 1398, 374}, false, {347, 0, 1041, 354}, {417, 309}},
        {{0, 0, 694, 554}, true, {0, 100, 694, 454}, {70, 409}},
    };
    for (const auto& [canvas, metafile, picture, firstFigure] : cases) {
        RecordingDC dc;
        // The mode comes first, because GDI ignores a new viewport extent in modes of fixed scale.
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetViewportExt(1, metafile ? -1 : 1);
        CZyrDrawBase_CurveWallDraw drawer;
        drawer.Set_Canvas({.canvas = canvas, .metafile = metafile});
        drawer.Draw_CurveWall(&dc, {300.4, 50, 250, 0});

        const page::Image image = dc.All<page::Image>().at(0);
        EXPECT_EQ(image.box, picture);
        EXPECT_NE(image.bitmap.GetPixel(446, 60), kWhite) << "the wall's crown is at the top";
        const auto texts = dc.All<page::Text>();
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[0].text + texts[1].text + texts[2].text + texts[3].text, L"30050250250");
        // The remainder lies between -180 and 180, so 327.2 and -32.8 count as the same direction.
        EXPECT_NEAR(std::remainder(texts[0].angle, 360), -32.8, 1e-6);
        EXPECT_NEAR(std::remainder(texts[2].angle, 360), 47.0, 1e-6);
        EXPECT_LT(CZyrMathFunc::mathLength(AnchorOf(texts[0]), firstFigure), 2);
    }
}

TEST(CurvedWall, LayoutChoosesThePicture)
{
    CZyrDrawBase_CurveWallDraw drawer;
    RecordingDC dc;
    drawer.Draw_CurveWall(&dc, {.nLayout = 2});
    EXPECT_THAT(dc.Primitives(), IsEmpty());
    EXPECT_EQ(drawer.m_textFormats[1].height, 12) << "before the first Set_Canvas";

    drawer.Set_Canvas({.canvas = {0, 0, 694, 354}});
    // Layout 2 added no image, so layouts 0 and 1 are found at indices 0 and 1.
    drawer.Draw_CurveWall(&dc, {.nLayout = 0});
    drawer.Draw_CurveWall(&dc, {.nLayout = 1});
    const auto isBarAtCrown = [&](int picture, int y) {
        return GetRValue(dc.All<page::Image>().at(picture).bitmap.GetPixel(446, y)) < 100;
    };
    // Each layout is also checked where the other has its bars, so a swapped picture or one
    // showing both sets would fail.
    EXPECT_TRUE(isBarAtCrown(0, 44) && isBarAtCrown(0, 110) && !isBarAtCrown(0, 69));
    EXPECT_TRUE(!isBarAtCrown(1, 44) && !isBarAtCrown(1, 110) && isBarAtCrown(1, 69));
}

} // namespace
