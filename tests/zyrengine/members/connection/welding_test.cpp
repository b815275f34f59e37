// The drawer of welded joints.

#include "zyrdrawbase/members/connection/zyrdrawbase_weldingdraw.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using namespace testing;
using enum zyr::WeldedJointType;

namespace {

// One joint serves all three drawing types; a test changes only the fields it is about. For H,
// dDim holds depth, width, web and flange. Weld points are relative to the member's centre.
class WeldedJoint : public Test {
protected:
    WeldedJoint() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 1000}}); }

    // Type and shape are set on every call, so leaving out the shape goes back to H even after a
    // call with another one. Other changes to joint persist.
    void Draw(WeldedJointType type, const CString& shape = L"H")
    {
        joint.type = type;
        joint.member.strShape = shape;
        drawer.DRAW_KUSWE(&dc, joint);
    }

    CZyrDrawBase_WeldingDraw drawer;
    RecordingDC dc;
    // Each weld group runs from end to end: its outer points bound band 13 and its inner points
    // the shorter band 12.
    ZYRDRAW_KUSWE joint{
        .member = {.dDim = {400, 200, 8, 12}},
        .angle = {.dDim = {90, 75, 7, 9}},
        .column = {.strShape = L"H", .dDim = {300, 240, 10, 15}, .dCentroidX = 120, .dCentroidY = 150},
        .firstWeldSize = 6,
        .secondWeldSize = 10,
        .angleCount = 2,
        .angleLength = 260,
        .plateThickness = 16,
        .gap = 15,
        .stiffeners = true,
        .stiffenerThickness = 14,
        .stiffenerWidth = 100,
        .welds = {{{-100, 200}, {-90, 200}, {90, 200}, {100, 200}}, {{4, -150}, {4, -140}, {4, 140}, {4, 150}}},
        .angleWelds = {{{79, -130}, {79, -120}, {79, 120}, {79, 130}}},
        .viewLength = 500};
};

// A band reaches one weld size to each side of its line, but no further than the plate is thick.
// The flange weld keeps its 6, giving 194 to 206; the web weld of 10 is held to 8, giving -4 to 12
// around x = 4.
TEST_F(WeldedJoint, BandsLieUnderTheSectionAndAreNoWiderThanItsPlates)
{
    Draw(MemberSection);
    // The bands come before polygon 3 in the sequence, so the section's outline is not covered by
    // them.
    EXPECT_EQ(UnitOrder(drawer), "rect 13, rect 12, rect 13, rect 12, polygon 3, dimension 4, dimension 6");
    EXPECT_THAT(Units(drawer, "rect"), ElementsAre("rect 13: (-100, 194) (100, 206)", "rect 12: (-90, 194) (90, 206)",
                                                   "rect 13: (-4, -150) (12, 150)", "rect 12: (-4, -140) (12, 140)"));
    EXPECT_TRUE(drawer.m_drawFormats[12].isHatch);

    // A channel's web stands at the left edge, -100 to -92, so the web weld moves with its middle
    // to -96 and spans -104 to -88.
    Draw(MemberSection, L"C");
    EXPECT_THAT(Units(drawer), Contains("rect 13: (-104, -150) (-88, 150)"));
}

TEST_F(WeldedJoint, EachShapeHasItsDimensionsInTheDisplayUnit)
{
    // This length unit shows model values at a tenth, so 400 reads '40' and a flange of 12 reads
    // '1.2'. The coordinates themselves don't change.
    drawer.Set_Canvas({.canvas = {0, 0, 1000, 1000}, .dimLenUnit = 1});
    const std::string box = "dimension 4: '40' (-100, 200) (-100, -200); '20' (-100, -200) (100, -200)";
    // H, B and C share the outer dimensions and differ in where thickness is measured. L is drawn
    // from its corner at the origin, not about its centre. T stands for a shape without
    // dimensions: it gets an empty list.
    const std::pair<const wchar_t*, std::vector<std::string>> cases[] = {
        {L"H", {box, "dimension 6: '1.2' (100, -200) (100, -188); '0.8' (-4, 0) (4, 0)"}},
        {L"B", {box, "dimension 6: '1.2' (0, 188) (0, 200); '0.8' (92, 0) (100, 0)"}},
        {L"C", {box, "dimension 6: '1.2' (100, -200) (100, -188); '0.8' (-100, 0) (-92, 0)"}},
        {L"L", {"dimension 4: '40' (0, 400) (0, 0); '20' (0, 0) (200, 0)", "dimension 6: '0.8' (200, 0) (200, 8)"}},
        {L"T", {}},
    };
    for (const auto& [shape, dimensions] : cases) {
        Draw(MemberSection, shape);
        EXPECT_EQ(Units(drawer, "dimension"), dimensions);
    }
}

TEST_F(WeldedJoint, PipeGetsARing)
{
    // For a pipe the second dimension is the wall's thickness, so the fixture's flange width of
    // 200 has to be replaced. The ring reaches the weld size beyond the pipe: 200 + 6 = 206.
    joint.member.dDim[1] = 10;
    Draw(MemberSection, L"P");
    EXPECT_EQ(UnitOrder(drawer), "circle 14, polygon 3, polygon 2, dimension 4, dimension 6");
    EXPECT_THAT(Units(drawer), IsSupersetOf({"circle 14: (195, 0) r 206", "dimension 4: '400' (0, 200) (0, -200)",
                                             "dimension 6: '10' (200, -200) (200, -190)"}));

    Draw(Angles, L"P");
    EXPECT_THAT(UnitOrder(drawer), EndsWith("circle 14, polygon 3, polygon 2, dimension 4, dimension 6"));
}

TEST_F(WeldedJoint, AnglesInElevationAndSection)
{
    // The gap of 15 separates the member's end at x = 0 from the plate, which spans -31 to -15.
    // Angles start at the plate's face and reach 90 along the member. The member's weld uses the
    // second size here, 200 plus and minus 10, and the angle's weld the first, 879 plus and minus
    // 6.
    Draw(Angles); // the section stands at x = 800
    EXPECT_THAT(
        Units(drawer),
        IsSupersetOf({"polygon 5: (-31, 280) (-31, -280) (-15, -280) (-15, 280)",
                      "polygon 3: (0, 200) (500, 200) (500, 8) (460, 0) (540, 0) (500, -8) (500, -200) (0, -200)",
                      "line 3: (500, 270) (500, 200); (500, -270) (500, -200)",
                      "line 3: (0, 188) (500, 188); (0, -188) (500, -188)", "rect 13: (-115, 190) (85, 210)",
                      "line 8: (0, -130) (0, 130)", "rect 13: (873, -130) (885, 130)"}));
    // The first two polygons are the elevation's. The other four are a pair of angles in section,
    // back to back against the web's faces at 804 and 796, with legs of 75 that are 7 thick.
    EXPECT_THAT(Units(drawer, "polygon 4"), ElementsAre("polygon 4: (-15, -130) (-15, 130) (75, 130) (75, -130)",
                                                        "polygon 4: (-15, -130) (-15, 130) (-6, 130) (-6, -130)",
                                                        "polygon 4: (804, -130) (804, 130) (879, 130) (879, -130)",
                                                        "polygon 4: (804, -130) (804, 130) (811, 130) (811, -130)",
                                                        "polygon 4: (796, -130) (796, 130) (721, 130) (721, -130)",
                                                        "polygon 4: (796, -130) (796, 130) (789, 130) (789, -130)"));

    joint.angleCount = 1;
    joint.gap = 0;
    Draw(Angles, L"C");
    EXPECT_THAT(Units(drawer, "polygon 4"),
                ElementsAre(_, _, "polygon 4: (708, -130) (708, 130) (783, 130) (783, -130)", _));
    EXPECT_THAT(Units(drawer), Contains("rect 13: (777, -130) (789, 130)"));
    EXPECT_THAT(Units(drawer, "line 8"), IsEmpty());
}

TEST_F(WeldedJoint, SectionOfAnotherShapeShowsNoAngles)
{
    // The elevation doesn't depend on a known shape, but the section does, so its angles are
    // missing.
    Draw(Angles, L"T");
    EXPECT_THAT(Units(drawer, "polygon 4"), SizeIs(2)); // those of the elevation
}

TEST_F(WeldedJoint, BeamOnAColumn)
{
    Draw(BeamToColumn); // the lower views stand at y = -560, the side view at x = 1100
    // Stiffeners fill the column between its flanges, 150 - 15 = 135 to each side. In elevation
    // they're centred on the beam's flanges: the upper one's middle is -560 + 200 - 6 = -366, and
    // half of 14 on either side gives -373 and -359.
    EXPECT_THAT(Units(drawer, "polygon 7"),
                ElementsAre("polygon 7: (135, 0) (-135, 0) (-135, 100) (135, 100)",
                            "polygon 7: (135, 0) (-135, 0) (-135, -100) (135, -100)",
                            "polygon 7: (-135, -373) (-135, -359) (135, -359) (135, -373)",
                            "polygon 7: (-135, -761) (-135, -747) (135, -747) (135, -761)"));
    EXPECT_THAT(Units(drawer, "polygon 5"),
                ElementsAre(HasSubstr("(150, 120)"), StartsWith("polygon 5: (-150, -560) (-150, -260) (-10, -260)"),
                            "polygon 5: (980, -560) (980, -260) (1090, -260) (1100, -284) (1100, -236) (1110, -260) "
                            "(1220, -260) (1220, -560) (1220, -860) (1110, -860) (1100, -884) (1100, -836) "
                            "(1090, -860) (980, -860)"));
    EXPECT_THAT(Units(drawer, "line 10"), ElementsAre("line 10: (150, 4) (650, 4); (150, -4) (650, -4)",
                                                      "line 10: (1095, -560) (1095, -260); (1105, -560) (1105, -260)",
                                                      "line 10: (1105, -560) (1105, -860); (1095, -560) (1095, -860)"));
    EXPECT_THAT(Units(drawer), Contains("rect 13: (1000, -366) (1200, -354)"));
}

TEST_F(WeldedJoint, RoundColumnIsAsWideAsItsDiameter)
{
    // A round column has no width of its own in dDim, whose second value is then the wall. The
    // side view has to use the diameter: 1100 - 150 = 950.
    joint.column = {.strShape = L"P", .dDim = {300, 10}};
    Draw(BeamToColumn);
    EXPECT_THAT(Units(drawer, "polygon 5").back(), StartsWith("polygon 5: (950, -560)"));
}

TEST_F(WeldedJoint, PreviewLeavesMoreRoomBelow)
{
    // Without welds the section alone sets the extent. Both drawings then differ only in the
    // preview flag, which accounts for the shift of 40 in the origin.
    joint.welds.RemoveAll();
    Draw(MemberSection);
    EXPECT_NEAR(drawer.m_paperFormat.originY, 425, 1);
    drawer.SetPreviewType(true);
    Draw(MemberSection);
    EXPECT_NEAR(drawer.m_paperFormat.originY, 385, 1);
}

TEST_F(WeldedJoint, UnknownTypeLeavesTheModelEmpty)
{
    // A valid drawing comes first so that the empty list proves the old units were cleared.
    Draw(MemberSection);
    Draw(WeldedJointType{3});
    EXPECT_THAT(Units(drawer), IsEmpty());
}

} // namespace
