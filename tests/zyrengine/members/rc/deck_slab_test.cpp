// The section of a slab on a steel deck.

#include "zyrdrawbase/members/rc/zyrdrawbase_deckslabdraw.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

/// The deck's underside lies at y = 80, and its faces are shifted by 2 at the corners.
class DeckSlab : public testing::Test {
protected:
    CZyrDrawBase_DeckSlabDraw drawer;
    RecordingDC dc;
    // The values are positional and must keep the order of the struct's fields. The picture shows
    // 320 as the pitch, 100 as the lower flat and 160 as the upper opening, so each web runs (160
    // − 100) / 2 = 30 sideways.
    ZYRDRAW_SECT_DECKSLAB deck{80, 10, 12, 0, 20, 80, 320, 100, 160, 2.5};
};

TEST_F(DeckSlab, PlateHasTwoFacesAndDimensions)
{
    drawer.Draw_Section_DeckSlab(&dc, deck, false);
    EXPECT_EQ(UnitOrder(drawer), "line 1 x3, line 2 x2, dimension 1, line 2 x2, dimension 2, dimension 3, line 2 x2, "
                                 "dimension 2, line 2 x12, dimension 2 x2");
    // The second face lies twice the plate's 2.5 from the first: 80 + 5 = 85 at the lower flat and
    // 160 − 5 = 155 at the upper one.
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 1: (704, 280) (704, 280)", "line 2: (82, 160) (112, 85)",
                                             "line 2: (108, 80) (212, 80)", "line 2: (562, 155) (640, 155)"}));
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 1: '160' (80, 240) (240, 240)", "dimension 2: '100' (110, 80) (210, 80)",
                            "dimension 3: '320' (160, 80) (480, 80)", "dimension 2: '220' (210, 80) (430, 80)",
                            "dimension 2: '80' (652.8, 80) (652.8, 160)",
                            "dimension 2: '80' (652.8, 160) (652.8, 240)"));
    EXPECT_EQ(drawer.m_dimensionFormats[1].textHeight, 14); // from the text height of 12 that a new drawer has

    // Setting a canvas drops the units of the last picture, so nothing is left to list.
    drawer.Set_Canvas({});
    EXPECT_EQ(UnitOrder(drawer), "");
}

TEST_F(DeckSlab, BarsAreTiedAndOnlyThoseWithADiameterAreNamed)
{
    drawer.Draw_Section_DeckSlab(&dc, deck, true);
    // A tie starts 1 outside the bar's edge at 45°: (5 + 1) · cos 45° = 4.243 from (200, 220), and
    // (6 + 1) · cos 45° = 4.95 from (200, 102). The bar of diameter 0 still yields circles of
    // radius 0, but no leader names it.
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"line 3: (40, 215) (680, 215)", "line 3: (680, 195) (40, 195)",
                              "line 4: (195.757, 215.757) (204.95, 106.95)",
                              "circle 3: (200, 220) r 5; (200, 102) r 6; (193, 220) r 0; "
                              "(520, 220) r 5; (520, 102) r 6; (513, 220) r 0",
                              "leader 4: 'Y1' (120, 205) (120, 179) (0, 179) flipped; "
                              "'X1' (200, 220) (200, 233) (0, 233) flipped; 'X2' (200, 102) (0, 102) flipped"}));
}

TEST_F(DeckSlab, PlateAsThickAsTheDeckStaysFinite)
{
    // Doubled, 40 equals the deck's depth of 80, so the lower flat's second face reaches y = 160,
    // level with the upper flats. With no rise left between them, a slope divided by that rise
    // would not be finite.
    deck.plateThickness = 40;
    drawer.Draw_Section_DeckSlab(&dc, deck, false);
    EXPECT_THAT(Units(drawer), Contains("line 2: (0, 160) (120, 160)"));
}

} // namespace
