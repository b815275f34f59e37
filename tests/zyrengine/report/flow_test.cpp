// The flow of sections and lines down the pages, and the frame of a page.

#include "language/zyrmsginfo.h"
#include "page_fixture.h"

namespace zyr::test {
namespace {

using enum TextUnitKind;
using testing::ElementsAre;
using testing::IsSupersetOf;
using ReportFlow = PageTest;

TEST_F(ReportFlow, NumbersSectionsAndLines)
{
    const ZYRDRAW_TEXT_UNIT item{L" ", NumberedLine};
    // The untitled section takes number 2 without showing it, so B is 3, and its line continues
    // the count of A with (3). The zone's own unit is not drawn, and sections after a zone start
    // again at 1. The unit without text takes no height here.
    engine.DrawTextPage({.paras = {{L"A", false, {item, {}, item}},
                                   {{}, false, {item}},
                                   {L"B"},
                                   {L"Zone", true, {item}},
                                   {L"C", false, {item}}}});

    // A title takes 51.3, a line 48.6, the end of a titled section 17.01 and a zone heading 55.35.
    EXPECT_THAT(Placed(), ElementsAre("1. A@10,-20", "(1)@20,-71", "(2)@20,-120", "(3)@20,-186", "3. B@10,-234",
                                      "Zone@46,-297", "1. C@10,-357", "(1)@20,-409"));
    EXPECT_EQ(Find(L"1. A").font.lfWeight, FW_BOLD);
    EXPECT_EQ(dc.All<page::Rectangle>().at(0).box, (page::Box{2, -338, 38, -302}));
    EXPECT_EQ(dc.log, "");
}

TEST_F(ReportFlow, AFirstSectionWithoutUnitsEndsWithoutSpace)
{
    engine.DrawTextPage({.paras = {{L"A"}}});
    // Just the title's 51.3 is used. The 17.01 that ends a titled section is left out, unlike for
    // B above, which has no units either but is not the first.
    EXPECT_NEAR(engine.GetPosY(), -20 - 1.35 * 38, 1e-9);
}

TEST_F(ReportFlow, DrawsBulletsInTheLineColour)
{
    // Fourteen different values, so the fill of 8 found below shows which of them was used.
    engine.Set_CanvasColor(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14);
    engine.DrawTextPage(ChapterOf({{.strText = L"a", .nKind = BulletLine, .nBullet = BulletShape::LargeSquare},
                                   {.strText = L"b", .nKind = BulletLine, .nBullet = BulletShape::SmallCircle},
                                   {.strText = L"c", .nKind = BulletLine, .nBullet = BulletShape(7)},
                                   {.nKind = TextUnitKind(12)},
                                   {.strText = L"d", .nKind = TextUnitKind(12)}}));
    EXPECT_THAT(Placed(), ElementsAre("a@123,-20", "b@102,-69", "c@80,-117", "d@74,-214"));
    EXPECT_EQ(dc.All<page::Rectangle>().at(0).box, (page::Box{69, -48, 90, -27}));
    ASSERT_EQ(dc.All<page::Ellipse>().size(), 1u);
    EXPECT_EQ(dc.All<page::Ellipse>()[0].fill, 8u);
}

TEST_F(ReportFlow, IndentsReferenceCodesPastTheNumbers)
{
    ZYRDRAW_TEXT_PAGE chapter;
    // The tenth section has a number of two digits, so its codes start further right, at 72, than
    // the 63 of the ninth.
    chapter.paras.SetSize(10);
    chapter.paras[8].units = {{L"a", ReferenceCode}, {L" ", NumberedLine}, {L"b", ReferenceCode}};
    chapter.paras[9].units = {{.strText = L"c", .nKind = ReferenceCode, .bBracket = true}};
    engine.DrawTextPage(chapter);
    // Within the ninth section, a code before the first numbered line starts at 45, and one after
    // it at 63. Brackets are drawn as separate texts, 36 units to either side of the code.
    EXPECT_THAT(Placed(), ElementsAre("a@45,-20", "(1)@20,-69", "b@63,-117", "[@72,-166", "c@108,-166", "]@144,-166"));
}

TEST_F(ReportFlow, BreaksThePageAtTheFooterAndKeepsTheLinesFont)
{
    const ZYRDRAW_TEXT_PAGE chapter = ChapterOf({{.strText = L"a", .clrText = 0xFF, .bBold = true}});
    engine.SetReportDevice(ReportToPrinter);
    engine.SetMarginYBot(300); // of no effect yet
    engine.SetPosY(-2374);
    engine.WriteText(chapter);
    EXPECT_THAT(Placed(), ElementsAre("a@74,-2374"));

    dc.Clear();
    // Setting the scale brings the new margin into force. The line at -2335 now moves to a new
    // page, though one at the lower -2374 still fitted before.
    engine.SetScale(1);
    engine.SetPosY(-2335);
    engine.WriteText(chapter);
    EXPECT_EQ(Placed().back(), "a@74,20");
    // A page break may reset the context, so the line's colour and weight must still hold on the
    // new page. Afterwards the text colour goes back to black.
    EXPECT_EQ(Find(L"a").color, 0xFFu);
    EXPECT_EQ(Find(L"a").font.lfWeight, FW_BOLD);
    EXPECT_EQ(dc.GetTextColor(), 0u);
}

TEST_F(ReportFlow, ABadIndexThrowsAndRestoresTheFont)
{
    for (const TextUnitKind kind : {Table, TableWithoutGap, PMCurve, Cluster}) {
        // Cut to 32 bits this index would be 0, which is the chapter's one table, and the error
        // would go unnoticed.
        constexpr std::int64_t kZeroIn32Bits = std::int64_t{1} << 32;
        ZYRDRAW_TEXT_PAGE chapter = ChapterOf({{{}, kind, 0, kZeroIn32Bits, 1, -1}});
        chapter.tables = {{}};
        EXPECT_THROW(engine.DrawTextPage(chapter), CInvalidArgException);
        EXPECT_EQ(dc.GetCurrentFont(), CFont());
    }
}

TEST_F(ReportFlow, EstimatesTheHeightOfAChapter)
{
    // The estimate counts a title's height even though this section has none: 51.3 for it, 48.6
    // for the line and 34.02 for the end, 133.92 in all.
    EXPECT_NEAR(engine.CalcTextPageHeight(&dc, ChapterOf({{L"a"}})), 1.35 * 38 + (1.35 + 0.945) * 36, 1e-9);

    ZYRDRAW_TEXT_PAGE chapter = ChapterOf({{L"a over$ b"},
                                           {.nKind = Table},
                                           {.nKind = TableWithoutGap},
                                           {.nKind = PMCurve},
                                           {.nKind = Cluster},
                                           {.nKind = Preview, .dPreviewHeight = 7}});
    // Row heights count only as far as there are rows, so 999 is ignored and each of the two table
    // units adds 110.
    chapter.tables = {{.rowHeights = {50, 60, 999}, .rows = {{}, {}}}};
    chapter.pmCurves = {{.dHeight = 900}};
    chapter.clusters = {{.dHeight = 300}};
    engine.SetScale(2);
    // The scale doubles the text sizes to 76 and 72, while the tables' 220 and the figures' 900 +
    // 300 + 7 enter unscaled.
    EXPECT_NEAR(engine.CalcTextPageHeight(&dc, chapter), 1.35 * 76 + (3 * 1.35 + 0.945) * 72 + 220 + 1207, 1e-9);
}

TEST_F(ReportFlow, TakesItsFaceFromTheLanguageAndItsSizesFromTheModel)
{
    // The face is fixed when the engine is constructed. The language is shared by the whole
    // process, so it is set back at once, before anything else can depend on it.
    CZyrMSGInfo::Instance().SetLanguageCode(0);
    CZyrDrawBase_TextPageDraw korean;
    CZyrMSGInfo::Instance().SetLanguageCode(CZyrMSGInfo::kDefaultLanguage);
    korean.SetCDC(&dc);
    // An empty face keeps the one from the language, and the sizes are those of titles and lines.
    korean.SetFontInfo({}, 50, 40);
    korean.DrawTextPage({.paras = {{L"A", false, {{L"b"}}}}});
    EXPECT_EQ(Find(L"1. A").font.lfHeight, 50);
    EXPECT_EQ(Find(L"b").font, (LOGFONT{.lfHeight = 40, .lfFaceName = L"맑은 고딕"}));
}

TEST_F(ReportFlow, FramesEveryPage)
{
    engine.SetReportDevice(ReportToPrinter);
    engine.SetUserInfor(true, L"Firm", L"Street", L"T", L"F");
    engine.SetTitle(L"Head");
    engine.DrawTextPage({});

    const std::vector<page::Polyline> rules = dc.All<page::Polyline>();
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_THAT(rules[0].points, ElementsAre(page::Point{0, 120}, page::Point{1740, 120}));
    EXPECT_EQ(rules[0].stroke.width, 3);
    EXPECT_EQ(rules[1].points[0].y, 50);
    EXPECT_EQ(rules[2].points[0].y, -2410);
    const std::string date = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}";
    // Each character here is 14 wide, so texts on the right start at 1740 minus their width:
    // Street at 1740 - 84 = 1656. The title, 72 wide, is centred at (1740 - 72) / 2 = 834.
    EXPECT_THAT(Placed(), ElementsAre("Firm@0,179", "Street@1656,178", "T  F@1684,150",
                                      testing::MatchesRegex(date + "@0,-2417"), "1@1726,-2417", "Head@834,67"));

    dc.Clear();
    // The product version takes the date's place in the footer, and the date moves one line down.
    // The page number goes on to 2, since the engine counts pages across chapters.
    engine.SetProductVer(L"Check 2");
    engine.DrawTextPage({});
    EXPECT_THAT(Placed(),
                IsSupersetOf({testing::MatchesRegex("Check 2 \\(.+\\)@0,-2417"), testing::MatchesRegex("2@1726,-2417"),
                              testing::MatchesRegex(date + "@0,-2452")}));
}

} // namespace
} // namespace zyr::test
