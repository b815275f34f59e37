// Anchors, line breaking and scripts.

#include "sheet.h"

namespace page = zyr::page;
using zyr::TextAnchor;

namespace {

// Paint places a text of height 20 at page point 100,100 and returns the words, so the expected
// positions can be read as offsets from 100,100.
class Texts : public Sheet {
protected:
    // Characters are 10 x 20, and 6 x 12 in scripts.
    Picture Paint(const CString& text, TextAnchor anchor = TextAnchor::LeftTop, int escapement = 0)
    {
        painter.Draw_Text(&dc, {.height = 20, .position = anchor, .escapement = escapement},
                          T_ZYR_TEXT{text, At(100, 100)});
        return Take();
    }
};
ZYR_ON_BOTH_TARGETS(Texts);

// The text is 40 x 20, so the columns start at 100, 80 and 60 and the rows at 100, 90 and 80. The
// values 0 and 10 lie outside the nine anchors, and the text then goes to 0,0 instead of being
// dropped.
TEST_P(Texts, Anchors)
{
    const char* corners[] = {"0,0",   "100,100", "100,90", "100,80", "80,100", "80,90",
                             "80,80", "60,100",  "60,90",  "60,80",  "0,0"};
    for (int anchor = 0; anchor <= 10; ++anchor)
        EXPECT_EQ(Paint(L"ABCD", TextAnchor{anchor}), Picture{std::string("ABCD at ") + corners[anchor]});

    // The escapement is in tenths of a degree, and the anchor offset turns with the text. The
    // offset -20,-10 of the centred text becomes -10,20 after a quarter turn, which gives 90,120.
    EXPECT_EQ(Paint(L"ABCD", TextAnchor::CentreMiddle, 900), Picture{"ABCD at 90,120 turned 90"});
    EXPECT_EQ(Paint(L"ABCD", TextAnchor::RightBottom, 300), Picture{"ABCD at 55,103 turned 30"});
}

// The anchor applies to the whole block and then to each line in its width. For A over BB the
// block is 20 x 40, so it begins at y 80, with A at 95 and BB at 90. An empty line records nothing
// but keeps its height of 20, and the step to the next line turns with the text.
TEST_P(Texts, BlockOfLinesIsAnchoredLikeOneText)
{
    EXPECT_EQ(Paint(L"A\nB"), (Picture{"A at 100,100", "B at 100,120"}));
    EXPECT_EQ(Paint(L"A\nBB", TextAnchor::CentreMiddle), (Picture{"A at 95,80", "BB at 90,100"}));
    EXPECT_EQ(Paint(L"A\n\nB", TextAnchor::LeftBottom), (Picture{"A at 100,40", "B at 100,80"}));
    EXPECT_EQ(Paint(L"A\nB", TextAnchor::LeftTop, 900), (Picture{"A at 100,100 turned 90", "B at 120,100 turned 90"}));
    EXPECT_EQ(Paint(L"A\nB", TextAnchor::LeftTop, 1800),
              (Picture{"A at 100,100 turned 180", "B at 100,80 turned 180"}));
}

// The old content of the output list is replaced. A text that is split loses its own format, and a
// break at its end still yields an empty last line.
TEST_P(Texts, OnlyASingleLineKeepsItsOwnFormat)
{
    CArray<T_ZYR_TEXT> lines{{L"stale"}};
    painter.ConvertNextLineText(10, TextAnchor::LeftTop, 0, CArray<T_ZYR_TEXT>{{L"A", {}, true}, {L"B\n", {}, true}},
                                lines);
    ASSERT_EQ(lines.GetSize(), 3);
    EXPECT_TRUE(lines[0].ownFormat);
    EXPECT_FALSE(lines[1].ownFormat);
    EXPECT_EQ(lines[2].text, L"");
}

// A caret opens a raised script, a backquote a lowered one, and a dollar sign closes it. Inside a
// script another opener is plain text, as is a dollar sign with nothing to close. Main text is
// recorded before the scripts, and a lowered script sits 20 - 12 = 8 further down.
TEST_P(Texts, Markup)
{
    EXPECT_EQ(Paint(L"f^c$'"), (Picture{"f at 100,100", "' at 116,100", "c at 110,100"}));
    EXPECT_EQ(Paint(L"x`i"), (Picture{"x at 100,100", "i at 110,108"}));
    EXPECT_EQ(Paint(L"a`b^c$$d"), (Picture{"a at 100,100", "$d at 128,100", "b^c at 110,108"}));
    EXPECT_EQ(Paint(L"5$"), Picture{"5$ at 100,100"});
    EXPECT_EQ(Paint(L"^$`"), Picture{});
}

// Both main texts come before both scripts. The lowered u starts 10 further along its line, which
// is upwards, and its drop of 8 points to the right: 60,116 leads to 68,106.
TEST_P(Texts, TurnedLinesWithScripts)
{
    // The block is 40 wide and ends at the position; its lines are 16 and 26 long and run upwards.
    EXPECT_EQ(
        Paint(L"M`u\nkN^2", TextAnchor::RightBottom, 900),
        (Picture{"M at 60,116 turned 90", "kN at 80,126 turned 90", "u at 68,106 turned 90", "2 at 80,106 turned 90"}));
}

// The level main text grows from 11 to 13. The script is derived from 11 and not from 13: 0.6 x 11
// is cut to 6, where 13 would give 7. The text turned by 45 degrees keeps its 11.
TEST_P(Texts, AddedSizeAppliesToLevelMainTextOnly)
{
    painter.SetFontAddSize_RZero(2);
    painter.Draw_Text(&dc, {.height = 11, .isNarrow = true, .fontName = L"Calibri"}, T_ZYR_TEXT{L"m^2"});
    painter.Draw_Text(&dc, {.height = 11, .escapement = 450}, T_ZYR_TEXT{L"m"});
    const auto texts = dc.All<page::Text>();
    EXPECT_EQ(texts.at(0).font, (LOGFONT{.lfHeight = 13, .lfWidth = 6, .lfFaceName = L"Calibri"}));
    EXPECT_EQ(texts.at(1).font, (LOGFONT{.lfHeight = 6, .lfWidth = 3, .lfFaceName = L"Calibri"}));
    EXPECT_EQ(texts.at(2).font.lfHeight, 11);
    dc.Clear();

    // Height 0 draws nothing even with the added 2, and at height 1 the script shrinks to nothing.
    painter.Draw_Text(&dc, {.isOpaque = true, .height = 0}, T_ZYR_TEXT{L"m"});
    painter.Draw_Text(&dc, {.height = 1}, T_ZYR_TEXT{L"^2"});
    EXPECT_TRUE(dc.Primitives().empty());
}

// Text colour, background colour and font are put back after each call, but the background mode
// stays as the last call set it. A caller that mixes in its own text output has to set the mode
// itself.
TEST_P(Texts, ColoursAndFontComeBackButNotTheBackgroundMode)
{
    painter.Draw_Text(&dc, {.color = kRed, .bkColor = kGreen, .isOpaque = true}, T_ZYR_TEXT{L"A"});
    painter.Draw_Text(&dc, {.color = kRed, .bkColor = kGreen}, T_ZYR_TEXT{L"A^2"});
    const auto texts = dc.All<page::Text>();
    EXPECT_EQ(texts.at(0).color, kRed);
    EXPECT_EQ(texts.at(0).background, kGreen);
    EXPECT_FALSE(texts.at(1).background);
    EXPECT_EQ(dc.GetTextColor(), zyr::kBlack);
    EXPECT_EQ(dc.GetBkColor(), zyr::kWhite);
    EXPECT_EQ(dc.GetCurrentFont(), CFont());
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
}

} // namespace
