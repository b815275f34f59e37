// Linear dimensions, angular dimensions and leaders with each placement of their text.

#include "sheet.h"

using zyr::EndMark;
using zyr::TextPlacement;

namespace {

// The text measures 40 x 10, so a level one has its corner 20 left of and 5 above its centre.
class Dimensions : public Sheet {
protected:
    // Take() hands over what was drawn and leaves dc empty, so each picture holds one dimension;
    // anything read through dc.All has to come before it.
    Picture Linear(int length)
    {
        painter.Draw_Dimension(&dc, format, T_ZYR_DIMENSION{L"12345678", At(100, 200), At(100 + length, 200)});
        return Take();
    }

    Picture Angular(float start, float sweep)
    {
        painter.Draw_DimAngle(&dc, format, T_ZYR_ANGLE{L"12345678", At(100, 100), start, sweep});
        return Take();
    }

    Picture Leader(bool leaderKind, CArray<CPoint> points)
    {
        painter.Draw_DimLeaderLine(&dc, format, T_ZYR_LEADERLINE{L"12345678", leaderKind, std::move(points)});
        return Take();
    }

    T_ZYR_DIMENSION_FORMAT format{.isExtLine1 = false, .isExtLine2 = false, .arrowType = EndMark::None};
};
ZYR_ON_BOTH_TARGETS(Dimensions);

// Bringing the overloads into a struct makes them public, so that a test can reach those that take
// each value as an argument of its own.
struct DerivedPainter : CZyrDrawBase_DrawFunc {
    using CZyrDrawBase_DrawFunc::Draw_DimAngle;
    using CZyrDrawBase_DrawFunc::Draw_Dimension;
};

// Placements that must all give one and the same picture, whose first entry is the text.
struct PlacementCase {
    std::vector<int> placements;
    Picture picture;
};

TEST_P(Dimensions, DefaultLinear)
{
    format = {};
    // Distances are multiples of the text height of 10: the extension lines run from 5 to 25 above
    // the points and the dimension line lies at 20. The marks are 4 long, and the line stops 2
    // inside each, at 102 and 298.
    EXPECT_EQ(Linear(200),
              (Picture{"12345678 at 180,168", "line 100,195 100,175", "line 300,195 300,175", "line 102,180 298,180",
                       "polygon 100,180 104,178 104,182", "polygon 296,178 296,182 300,180"}));
    EXPECT_EQ(dc.GetCurrentFont(), CFont());
    EXPECT_EQ(Linear(0), Picture{});

    // Without isArrow the dimension line goes as well as its marks.
    format = {.isArrow = false, .isExtLine1 = false};
    EXPECT_EQ(Linear(200), (Picture{"12345678 at 180,168", "line 300,195 300,175"}));

    // With byTextHeight off the ratios are plain distances. The extension line starts ratio2 above
    // the point, at 198, the dimension line lies ratio3 further, at 195, and the extension ends
    // ratio4 past it, at 191. The text's bottom at 194 leaves ratio1 as its gap.
    format = {.byTextHeight = false,
              .isExtLine2 = false,
              .arrowType = EndMark::None,
              .ratio1 = 1,
              .ratio2 = 2,
              .ratio3 = 3,
              .ratio4 = 4};
    EXPECT_EQ(Linear(200), (Picture{"12345678 at 180,184", "line 100,198 100,191", "line 100,195 300,195"}));
}

TEST_P(Dimensions, LinearTextThatFits)
{
    // The odd length puts the middle at 200.5. In line, each piece is (201 - 40) / 2 less a gap of
    // 2, cut to 78. The placements -1 and 13 centre the text between the measured points, at y
    // 200, and leave the line whole.
    const std::string whole = "line 100,180 301,180";
    const PlacementCase cases[] = {
        {{0, 7, 8}, {"12345678 at 181,168", whole}},
        {{1, 5, 6, 9, 10}, {"12345678 at 181,175", "line 100,180 178,180", "line 301,180 223,180"}},
        {{2, 11, 12}, {"12345678 at 181,182", whole}},
        {{-1, 13}, {"12345678 at 181,195", whole}},
    };
    // dimOption lets a text that does not fit go by dimType2; here it fits, so dimType1 must still
    // decide.
    format.dimOption = true;
    for (const auto& [placements, picture] : cases) {
        for (const int placement : placements) {
            format.dimType1 = TextPlacement{placement};
            EXPECT_EQ(Linear(201), picture) << placement;
        }
    }
}

TEST_P(Dimensions, LinearTextThatDoesNotFit)
{
    const std::string whole = "line 100,180 130,180";
    const std::string left = "line 100,180 92,180";
    const std::string right = "line 130,180 142,180";
    const PlacementCase cases[] = {
        {{0}, {"12345678 at 95,168", whole}},
        {{1, 5, 6}, {"12345678 at 95,175", left, right}},
        {{3}, {"12345678 at 64,161", whole, "line 115,180 108,173 60,173"}},
        {{4}, {"12345678 at 126,161", whole, "line 115,180 122,173 170,173"}},
        {{7}, {"12345678 at 52,168", "line 100,180 52,180", right}},
        {{8}, {"12345678 at 142,168", left, "line 130,180 182,180"}},
        {{9}, {"12345678 at 50,175", left, right}},
        {{10}, {"12345678 at 144,175", left, right}},
        {{11}, {"12345678 at 52,182", "line 100,180 52,180", right}},
        {{12}, {"12345678 at 142,182", left, "line 130,180 182,180"}},
    };
    EXPECT_EQ(Linear(30), cases[0].picture);
    format.dimOption = true;
    // The outer pieces are multiples of the mark length of 4: the second becomes 3 * 4 = 12 long
    // and ends at 142, while the first keeps its 8 and ends at 92.
    format.extLength2 = 3.0;
    for (const auto& [placements, picture] : cases) {
        for (const int placement : placements) {
            format.dimType2 = TextPlacement{placement};
            EXPECT_EQ(Linear(30), picture) << placement;
        }
    }
}

TEST_P(Dimensions, LeaderBelowLeavesRoomForItsText)
{
    format.ratio2 = format.ratio4 = -0.5;
    format.ratio3 = -1.5;
    format.dimType1 = TextPlacement::LeaderToSecond;
    // Below the dimension line the leader has to descend 19 rather than 7, for the text's height
    // of 10 and its gap of 2 now lie between the two lines.
    EXPECT_EQ(Linear(30), (Picture{"12345678 at 138,227", "line 100,220 130,220", "line 115,220 134,239 182,239"}));
}

TEST_P(Dimensions, ShortDimensionIsTurnedLikeALongOne)
{
    format.isExtLine1 = true;
    const T_ZYR_PAPER_FORMAT paper{100, 200};
    painter.Draw_Dimension(&dc, format, painter.ToPaper(paper, T_ZYR_DIMENSION_R{L"12", {0, 0}, {0, 100}}));
    EXPECT_EQ(Take(), (Picture{"12 at 68,155 turned 90", "line 95,200 75,200", "line 80,200 80,100"}));
    // A length of 0.1 rounds to one device point without a direction, so the turn by 90 can only
    // come from what ToPaper kept of the real record.
    painter.Draw_Dimension(&dc, format, painter.ToPaper(paper, T_ZYR_DIMENSION_R{L"12", {0, 0}, {0, 0.1}}));
    EXPECT_EQ(Take(), (Picture{"12 at 68,205 turned 90", "line 95,200 75,200"}));
}

TEST_P(Dimensions, NoFigureStandsOnItsHead)
{
    // Running from right to left puts the dimension below its points; the text follows it there
    // but stays upright.
    EXPECT_EQ(Linear(-200), (Picture{"12345678 at -20,222", "line 100,220 -100,220"}));
    EXPECT_EQ(Angular(90, 180).at(0), "12345678 at 35,95");
    // Listed from top to bottom, the figure is turned about its centre (127, 200) to read from the right.
    painter.Draw_Dimension(&dc, format, T_ZYR_DIMENSION{L"12345678", At(100, 100), At(100, 300)});
    EXPECT_EQ(Take().at(0), "12345678 at 122,220 turned 90");

    // A figure reads from the bottom or from the right, the same whichever end of the dimension comes first.
    const std::pair<T_ZYR_POINT, std::string> cases[] = {
        {{-100, 100}, "315"}, {{-100, -100}, "45"},  {{-0.1, -0.1}, "45"}, {{0, -100}, "90"},
        {{0, 100}, "90"},     {{-2, 100}, "91.1"},   {{2, -100}, "91.1"},  {{5, -100}, "92.9"},
        {{-5, 100}, "92.9"},  {{20, -100}, "281.3"}, {{-20, 100}, "281.3"}};
    // A direction well past the vertical is turned by 180, so 101.3 becomes 281.3, whereas 91.1
    // and 92.9 stay, which keeps nearly vertical figures reading from the right.
    for (const auto& [end, degrees] : cases) {
        painter.Draw_Dimension(&dc, format, painter.ToPaper({}, T_ZYR_DIMENSION_R{L"60", {0, 0}, end}));
        const std::string figure = Take().at(0);
        EXPECT_TRUE(figure.ends_with(" turned " + degrees)) << figure;
    }
}

TEST_P(Dimensions, LinearAndAngularFromExplicitValues)
{
    DerivedPainter derived;
    derived.SetIsEMF(GetParam());

    // The text measures 20 x 20 and does not fit; a mark is 10 long and 6 wide.
    const T_ZYR_DIMENSION dimension{L"AB", At(100, 200), At(120, 200)};
    // The option is on and the text does not fit, so FarBeyondSecond places it above the line: 3
    // marks of 10 beyond the second end at 120, which gives 150.
    derived.Draw_Dimension(&dc, kRed, kGreen, 20, L"Arial", 2, 5.0, 3.0, EndMark::Diamond, 1.0, 2.0, 30.0, 4.0,
                           TextPlacement::Near, true, TextPlacement::FarBeyondSecond, dimension, false, true, true,
                           false, false, 1.0, 3.0);
    EXPECT_EQ(dc.All<zyr::page::Text>().at(0).color, kRed);
    EXPECT_EQ(Take(), (Picture{"AB at 150,147", "line 100,198 100,164", "line 100,168 90,168", "line 120,168 170,168",
                               "polygon 95,168 100,165 100,171 105,168", "polygon 115,168 120,165 120,171 125,168"}));

    const T_ZYR_ANGLE angle{L"AB", At(100, 100), -90, 180};
    // With 180 degrees the text fits and Near applies, inside the radius of 2 + 30 = 32. The
    // switches suppress the arc itself and its marks.
    derived.Draw_DimAngle(&dc, kRed, kGreen, 20, L"Arial", 2, 5.0, 3.0, EndMark::Diamond, 1.0, 2.0, 30.0, 4.0,
                          TextPlacement::Near, true, TextPlacement::Far, angle, false, false, false, true, false);
    EXPECT_EQ(Take(), (Picture{"AB at 106,90", "line 100,98 100,64"}));
}

TEST_P(Dimensions, HugeLengthDoesNotOverflow)
{
    // 100000 squared exceeds a 32-bit int, so the squared length must not be computed in one.
    EXPECT_EQ(Linear(100000).at(1), "line 100,180 100100,180");
}

TEST_P(Dimensions, DefaultAngle)
{
    format = {};
    EXPECT_EQ(Angular(0, 90), (Picture{"12345678 at 113,80 turned 45", "line 105,100 125,100", "line 100,95 100,75",
                                       "arc 100,100 r20 from 0 by 90", "polygon 118,96 120,100 122,96",
                                       "polygon 100,80 104,78 104,82"}));
    EXPECT_EQ(Angular(30, 0), Picture{});
}

TEST_P(Dimensions, AnglePlacements)
{
    // On a radius of 20 the text's height takes 29 degrees.
    const std::string whole = "arc 100,100 r20 from 270 by 180";
    // In line, the text's 29 degrees leave (180 - 29) / 2, about 76, on either side. The
    // placements -1 and 13 put the text in the same spot but do not interrupt the arc.
    const PlacementCase cases[] = {
        {{0, 7, 8}, {"12345678 at 125,95", whole}},
        {{1, 9, 10}, {"12345678 at 100,95", "arc 100,100 r20 from 270 by 76", "arc 100,100 r20 from 90 by -76"}},
        {{2, 11, 12}, {"12345678 at 75,95", whole}},
        {{3}, {"12345678 at 86,88", whole, "line 120,100 133,100 80,100"}},
        {{4}, {"12345678 at 139,88", whole, "line 120,100 133,100 186,100"}},
        {{5}, {"12345678 at 102,165 turned 90", whole}}, // read from the right, about its centre (107, 145)
        {{6}, {"12345678 at 88,75 turned 90", whole}},
        {{-1, 13}, {"12345678 at 100,95", whole}},
    };
    for (const auto& [placements, picture] : cases) {
        for (const int placement : placements) {
            format.dimType1 = TextPlacement{placement};
            EXPECT_EQ(Angular(-90, 180), picture) << placement;
        }
    }
}

TEST_P(Dimensions, NarrowAngleFallsBackWithItsMarksOutside)
{
    // A mark takes 11.5 degrees, and each outer piece three times that.
    format.dimOption = true;
    format.dimType2 = TextPlacement::InLine;
    // The text's 29 degrees exceed the 20 available, so the pieces turn outwards, 3 * 11.5 or
    // about 34 degrees from each end.
    EXPECT_EQ(Angular(10, -20),
              (Picture{"12345678 at 100,95", "arc 100,100 r20 from 10 by 34", "arc 100,100 r20 from 350 by -34"}));

    // Along an extension line the text needs no room within the angle, so dimType1 holds although
    // dimType2 is still InLine.
    format.dimType1 = TextPlacement::AlongFirstExtension;
    EXPECT_EQ(Angular(0, -20), (Picture{"12345678 at 125,88", "arc 100,100 r20 from 0 by -20"}));
}

TEST_P(Dimensions, LeaderPlacements)
{
    const CArray<CPoint> points{At(0, 100), At(50, 50), At(100, 50)};
    const std::string withShoulder = "line 0,100 50,50 100,50 149,50";
    const PlacementCase cases[] = {
        {{0, 7, 8, 13}, {"12345678 at 104,38", withShoulder}},
        {{1, 3, 4, 5, 6, 9, 10}, {"12345678 at 104,45", "line 0,100 50,50 100,50"}},
        {{2, 11, 12}, {"12345678 at 104,52", withShoulder}},
    };
    for (const auto& [placements, picture] : cases) {
        for (const int placement : placements) {
            format.dimType1 = TextPlacement{placement};
            EXPECT_EQ(Leader(true, points), picture) << placement;
        }
    }
}

TEST_P(Dimensions, LeaderDirections)
{
    // leaderKind true puts the text on the left of the direction of travel and false on the right:
    // false is above when running left and below when running right. Coinciding points count as
    // running right.
    EXPECT_EQ(Leader(false, {At(150, 50), At(100, 50)}), (Picture{"12345678 at 55,38", "line 150,50 100,50 51,50"}));
    EXPECT_EQ(Leader(true, {At(50, 150), At(50, 100)}),
              (Picture{"12345678 at 38,95 turned 90", "line 50,150 50,100 50,51"}));
    EXPECT_EQ(Leader(false, {At(100, 50), At(100, 50)}).at(0), "12345678 at 104,52");
    EXPECT_EQ(Leader(true, {At(100, 50)}), Picture{});
}

TEST_P(Dimensions, LeaderFromExplicitValues)
{
    const T_ZYR_LEADERLINE leader{L"AB", true, {At(0, 50), At(100, 50)}};
    // The option is off, so Near applies: the text's top is 4.0 below the line, and the diamond,
    // 10 long and 6 wide, is centred on the first point.
    painter.Draw_DimLeaderLine(&dc, kRed, kGreen, 20, L"Arial", 2, 5.0, 3.0, EndMark::Diamond, 4.0, 0.0, 0.0, 0.0,
                               TextPlacement::Near, false, TextPlacement::Far, leader, false, true, true, false);
    EXPECT_EQ(dc.All<zyr::page::Text>().at(0).color, kRed);
    EXPECT_EQ(dc.All<zyr::page::Polygon>().at(0).fill, kGreen);
    EXPECT_EQ(Take(),
              (Picture{"AB at 109,54", "line 0,50 100,50 138,50", "line 0,50 100,50", "polygon -5,50 0,47 0,53 5,50"}));
}

} // namespace
