// The corbel drawer.

#include "zyrdrawbase/members/wall/zyrdrawbase_corbeldraw.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;

namespace {

// Checks the corbel drawer on one corbel: first the bare outline with plate, load arrow and
// dimensions, then the same corbel with its bars. The tests compare recorded units and, since bars
// are added after the outline, also the tail of the unit order. DrawWithBars sets the canvas
// before it draws, while the outline test draws on a new drawer with its defaults.
class Corbel : public testing::Test {
protected:
    void DrawWithBars()
    {
        drawer.Set_Canvas({0, 0, 1000, 1000}, 0, 0, 0, 0, 0, 18, 0, 0, 0, 0, 0, 0, 0, 1.0, L"", 5, true);
        drawer.Draw_Corbel(&dc, corbel, true);
    }

    CZyrDrawBase_CorbelDraw drawer;
    RecordingDC dc;
    ZYRDRAW_CORBEL corbel{500, 450, 300, 100, 150, 40, 3, 20, L"D20", 2, L"D10"};
};

TEST_F(Corbel, NewDrawerShowsOutlinePlateAndDimensionsOnly)
{
    drawer.Draw_Corbel(&dc, corbel, false);
    // The column spans x 300 to 600 and has a break mark at its middle, 450, at both ends. The
    // corbel is 500 deep at the column and 350 at its tip; the load acts 150 from the column face,
    // over the centre of the plate.
    EXPECT_THAT(
        Units(drawer),
        ElementsAre("polygon 6: (600, 0) (460, 0) (450, 20) (450, -20) (440, 0) (300, 0) (300, -200) (0, -200) "
                    "(0, -550) (300, -700) (300, -850) (440, -850) (450, -830) (450, -870) (460, -850) (600, -850)",
                    "line 6: (300, 0) (250, 0); (600, 0) (650, 0); (300, -850) (250, -850); (600, -850) (650, -850)",
                    "dimension 1: '500' (0, -700) (0, -200)", "dimension 2: '450' (0, -700) (0, -250)",
                    "dimension 3: '300' (600, -550) (600, -250); '300' (0, -700) (300, -700)",
                    "rect 3: (100, -200) (200, -250)", "arrow 4: (150, -133.333) (150, -200)",
                    "dimension 1: '150' (150, -133.333) (300, -133.333)"));
    EXPECT_EQ(drawer.m_dimensionFormats[1].textHeight, 12);
}

TEST_F(Corbel, BarsAreBentGroupedAndLabelled)
{
    DrawWithBars();
    EXPECT_THAT(UnitOrder(drawer), EndsWith("polyline 1, leader 5, polyline 2, line 5, polygon 7, leader 4"));
    // The underside falls 1 in 2 and is shifted by (40, 40 tan 20 = 14.559).
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"polyline 1: (20, -250) (520, -250, -11.72) (560, -290) (560, -775)",
                              "leader 5: '3-D20' (480, -250) (480, -130) (640, -130)",
                              "polyline 2: (40, -250) (40, -535.441) (369.118, -700) (560, -700)",
                              "line 5: (20, -510) (580, -510); (20, -380) (580, -380)",
                              "polygon 7: (450, -380, 5.96) (430, -360, 5.96) (410, -380) (410, -510, 5.96) "
                              "(430, -530, 5.96) (450, -510)",
                              "leader 4: '2-D10' (430, -530) (430, -610) (640, -610)"}));
    // The break marks widen the height to 20 + 870 = 890, which fills the 1000 of the canvas.
    EXPECT_NEAR(drawer.m_paperFormat.scaleY, 0.89, 1e-9);
}

TEST_F(Corbel, LevelUndersideAndNoStirrupsLeaveTheirPartsOut)
{
    // Without an effective depth the underside is level and the bent bar along it, polyline 2,
    // goes; without stirrups polygon 7 and its leader go.
    corbel.dEffDepth = 0;
    corbel.nStirrupNum = 0;
    // Exceeds 32 bits, so the label proves that the count is not narrowed.
    corbel.nTensionNum = 5'000'000'000;
    DrawWithBars();
    EXPECT_THAT(UnitOrder(drawer), EndsWith("polyline 1, leader 5, line 5"));
    EXPECT_THAT(Units(drawer), Contains(HasSubstr("'5000000000-D20'")));
}

} // namespace
