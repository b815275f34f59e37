// The section drawer's settings and formats.

#include "section_fixture.h"

using namespace zyr;
using namespace zyr::test;

namespace {

using SectionFormats = SectionCoreFixture;

// Checks the settings a section drawer works out for itself: unit factors, and the line, fill,
// text and dimension formats it looks up by integer key. The tests change a canvas value, colour,
// text height or drawing kind first and call Set_EntityFormat next, since that call turns the
// settings into formats; only then do they read the entries. One test uses a bare drawer that was
// given no canvas.
TEST(SectionDrawerWithoutCanvas, HasThinOutlinesAndNoKeysUntilTheFormatsAreSet)
{
    CZyrDrawBase_SectDraw drawer;
    // Drawn before Set_EntityFormat has run, so both units carry key 0.
    drawer.Draw_Shape({.strShape = L"SR", .dDim = {500}}, true, true, true, true, false, false);
    EXPECT_EQ(UnitOrder(drawer), "circle 0, dimension 0");
    drawer.Set_EntityFormat();
    EXPECT_EQ(drawer.m_drawFormats[5].lineWidth, 1);
    EXPECT_EQ(drawer.m_drawFormats[5].fillColor, 0x000080u);
}

TEST_F(SectionFormats, UnitFactorsAreOneForUnknownCodes)
{
    Set_Canvas({}, 0, 0, 0, 0, 0, 12, 1, 4, 1, 4, 4, 0, 0, 1, L"", 5, 1, 3);
    EXPECT_DOUBLE_EQ(Cng_UnitLen(3), 12);
    EXPECT_DOUBLE_EQ(Cng_UnitFor(m_nCanvasInt16), 9.80665);
    // An unknown code falls back to exactly 1, which leaves a value unscaled.
    EXPECT_EQ(Cng_UnitLen(5), 1);
    EXPECT_EQ(Cng_UnitFor(6), 1);
}

TEST_F(SectionFormats, EachCanvasColourReachesItsFormats)
{
    // The fourteen colours are all different, so an expected number names the argument it came
    // from: line colour 12 at key 2 is the twelfth. Values such as 255 come from none of them.
    Set_CanvasColor(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14);
    Set_EntityFormat();
    const std::tuple<int, COLORREF, COLORREF> lineAndFill[] = {
        {2, 12, 255}, {3, 8, 1},    {4, 8, 2},   {5, 8, 3},  {6, 3, 3},  {7, 4, 4},  {8, 5, 5},        {9, 6, 6},
        {10, 9, 9},   {11, 10, 10}, {14, 8, 13}, {16, 7, 7}, {17, 1, 1}, {22, 1, 0}, {24, 8, 0xBED7D7}};
    for (const auto& [key, line, fill] : lineAndFill)
        EXPECT_EQ(std::pair(m_drawFormats[key].lineColor, m_drawFormats[key].fillColor), std::pair(line, fill)) << key;

    const std::tuple<int, COLORREF, COLORREF> textAndLine[] = {
        {1, 8, 8}, {5, 11, 255}, {6, 14, 255}, {19, 0x646464, 255}, {20, 0x333333, 0xC0C0C0}};
    for (const auto& [key, text, line] : textAndLine) {
        const T_ZYR_DIMENSION_FORMAT& format = m_dimensionFormats[key];
        EXPECT_EQ(std::pair(format.textColor, format.lineColor), std::pair(text, line)) << key;
    }
    // One total covers three collections, so a format added to any of them changes it.
    EXPECT_EQ(m_drawFormats.GetCount() + m_textFormats.GetCount() + m_dimensionFormats.GetCount(), 59);
    EXPECT_EQ(std::pair(m_nKeySpare1, m_nKeySpare2), std::pair(24, 0));
}

TEST_F(SectionFormats, LoadArrowOfASmallTextHasNoWidthButAHead)
{
    // At height 14 the line is 3 wide; at height 3 it falls to 0, but the head keeps a length of
    // 1.
    for (const auto& [textHeight, width, head] : {std::tuple(14, 3, 2), {3, 0, 1}}) {
        m_nTextHeight = textHeight;
        Set_EntityFormat();
        EXPECT_EQ(m_drawFormats[18].lineWidth, width);
        EXPECT_EQ(m_drawFormats[18].arrowLength, head);
    }
}

TEST_F(SectionFormats, DrawingKindChoosesTheStyleOfDimensions)
{
    using enum TextPlacement;
    using Style = std::tuple<EndMark, TextPlacement, bool, TextPlacement, double, bool, bool>;
    const std::pair<int, Style> styles[] = {
        {0, {EndMark::Filled, InLine, false, LeaderToSecond, -1.0, false, false}},
        {1, {EndMark::Dot, Far, false, LeaderToSecond, -1.5, true, false}},
        {4, {EndMark::Filled, InLine, false, LeaderToSecond, -1.0, false, true}},
        {12, {EndMark::Filled, InLine, true, InLineBeyondSecond, -1.0, true, false}},
        {13, {EndMark::Dot, Far, true, FarBeyondSecond, -1.5, false, true}},
    };
    for (const auto& [kind, style] : styles) {
        m_nDrawKind = kind;
        Set_EntityFormat();
        const T_ZYR_DIMENSION_FORMAT& below = m_dimensionFormats[2];
        EXPECT_EQ(Style(below.arrowType, below.dimType1, below.dimOption, below.dimType2, below.ratio2, below.isNarrow,
                        IsDimMark()),
                  style)
            << kind;
    }

    // Kind 12 was narrow with a ratio of -1.0 above; a metafile canvas with this axis style
    // overrides both.
    Set_Canvas({.metafile = true, .axisStyle = AxisLines, .drawKind = 12});
    Set_EntityFormat();
    EXPECT_FALSE(m_dimensionFormats[2].isNarrow);
    EXPECT_EQ(m_dimensionFormats[2].ratio2, -1.5);
}

} // namespace
