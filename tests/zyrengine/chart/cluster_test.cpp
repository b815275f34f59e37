// The bar-cluster chart.

#include "zyrdrawbase/chart/zyrdrawbase_barcluster.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;

namespace {

// Draws one cluster of four bars and compares the units that it leaves in the model with places
// worked out by hand. The fixture sets the canvas before a test draws, and a test may change the
// cluster first. A repeated drawing replaces the former units, so one test can go through several
// label widths.
class Cluster : public testing::Test {
protected:
    Cluster() { drawer.Set_Canvas({0, 0, 1550, 400}); }

    CZyrDrawBase_BarCluster drawer;
    RecordingDC dc;
    /// The bars start at 650, and a ratio of 1.0 is 600 long.
    ZYRDRAW_CLUSTER cluster{.dLabelWidth = 600,
                            .items = {{true, L"f_ck", L"second", 0.5},
                                      {true, L"", L"shear", 2.37},
                                      {false, L"torsion", L"", 9},
                                      {true, L"hoops", L"", 1.25, ZYRDRAW_CLUSTER_ITEM::kSecondaryKind}}};
};

TEST_F(Cluster, BarsShowWhatIsUsedAndWhatIsExceeded)
{
    drawer.Draw_Cluster(&dc, cluster, 1, false);
    EXPECT_THAT(Units(drawer, "text 0"),
                ElementsAre("text 0: 'f`ck' (10, -10); 'shear' (10, -60); 'torsion' (10, -110); 'hoops' (10, -160)"));
    // Format 5 backs the range up to the limit. A ratio of 0.5 ends at 650 + 300 = 950; 2.37 would
    // end at 2072 and stops at the canvas edge, 1550; 1.25 ends at 1400. The third item, marked
    // false, keeps its row and label but has no bar or value.
    EXPECT_THAT(Units(drawer, "polygon"),
                ElementsAre("polygon 3: (650, -15) (650, -35) (950, -35) (950, -15)",
                            "polygon 5: (950, -15) (950, -35) (1250, -35) (1250, -15)",
                            "polygon 5: (650, -65) (650, -85) (1250, -85) (1250, -65)",
                            "polygon 4: (1250, -65) (1250, -85) (1550, -85) (1550, -65)",
                            "polygon 5: (650, -165) (650, -185) (1250, -185) (1250, -165)",
                            "polygon 6: (1250, -165) (1250, -185) (1400, -185) (1400, -165)"));
    EXPECT_THAT(Units(drawer, "text 2"),
                ElementsAre("text 2: '0.50' (950, -35)", "text 2: '2.37' (1550, -85)", "text 2: '1.25' (1400, -185)"));
    EXPECT_THAT(UnitOrder(drawer), testing::HasSubstr("text 2, line 0 x2, line 1 x4, text 1, line 1, text 1"));
    EXPECT_EQ(Units(drawer, "text 1").at(1), "text 1: '0.10' (710, -220)");
    EXPECT_EQ(Units(drawer).back(), "text 1: '1.50' (1550, -220)");
}

TEST_F(Cluster, TheLabelColumnHasFourWidthsAndTheLimitIsWithin)
{
    cluster.bFirstLabel = false;
    // At exactly 1 the bar must still use format 3, or at(0) below would throw.
    cluster.items[0].dRatio = 1;
    // Widths go up in steps of 75 from 575 to 800: 651 is just past 650 and gets 725, and 900 is
    // held at 800.
    for (const auto& [wanted, width] : {std::pair{0, 575}, {575, 575}, {651, 725}, {900, 800}}) {
        cluster.dLabelWidth = wanted;
        drawer.Draw_Cluster(&dc, cluster, 1, false);
        EXPECT_EQ(Records<UnitKind::Polygon>(drawer, 3).at(0).points[0].x, width);
    }
    // Torsion has no second label, so its first one shows in spite of the flag.
    EXPECT_THAT(Units(drawer).front(), testing::StartsWith("text 0: 'second' (10, -10); 'shear' (10, -60); 'torsion'"));
}

TEST_F(Cluster, WithoutItemsOnlyTheFormatsAreSet)
{
    drawer.Draw_Cluster(&dc, {}, 2, true);
    EXPECT_TRUE(dc.Primitives().empty());
    EXPECT_EQ(drawer.m_textFormats[0].height, 700);
    EXPECT_EQ(drawer.m_textFormats[2].height, 500);
    EXPECT_EQ(drawer.m_textFormats[2].position, TextAnchor::RightBottom);
}

} // namespace
