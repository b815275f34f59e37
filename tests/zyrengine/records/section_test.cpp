// The operations of the section records.
#include "zyrdrawbase/records/section.h"

#include <gtest/gtest.h>

namespace {

using Vertices = CArray<ZYRDRAW_GSEC_VERTEX>;

TEST(SectionRecords, AGeneralColumnMovesToTheOriginAsAWhole)
{
    ZYRDRAW_SECT_GENCOLUMN column = {.arBar = {{4, 4}}, .dHoopOffset = 1, .dCentroidX = 5, .dCentroidY = 6};
    column.MoveToZero();
    EXPECT_EQ(column.arBar, (Vertices{{4, 4}})) << "without an outline nothing moves";

    // The smallest x, 2, and the smallest y, 3, come from different vertices, yet together they
    // make the shift: the bar goes from (4, 4) to (2, 1) and the centroid from (5, 6) to (3, 3).
    column.arOutline = {{9, 3}, {2, 8}, {9, 9}};
    column.MoveToZero();
    EXPECT_EQ(column.arOutline, (Vertices{{7, 0}, {0, 5}, {7, 6}}));
    EXPECT_EQ(column.arBar, (Vertices{{2, 1}}));
    EXPECT_EQ(column.dCentroidX, 3);
    EXPECT_EQ(column.dCentroidY, 3);
    EXPECT_EQ(column.dHoopOffset, 1);
}

TEST(SectionRecords, ACorbelRisesAtTheEndOfEachStep)
{
    // The first step ends at 100 and the second at 100 + 200 = 300, where the level is 600 + 50 -
    // 20 = 630.
    ZYRDRAW_SECT_CORBEL corbel = {.dH1 = 600, .bStep = true, .nStep = 2, .arStep = {{100, 50}, {200, -20}}};
    EXPECT_EQ(corbel.LevelAt(99), 600);
    EXPECT_EQ(corbel.LevelAt(299), 650);
    EXPECT_EQ(corbel.LevelAt(300), 630);

    corbel.nStep = 3;
    // At 300 both steps are passed, and the count of 3 asks for a third that arStep lacks.
    EXPECT_THROW(corbel.LevelAt(300), CInvalidArgException);
    corbel.bStep = false;
    EXPECT_EQ(corbel.LevelAt(300), 600);
}

} // namespace
