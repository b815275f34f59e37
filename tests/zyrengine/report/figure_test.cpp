// Charts and the host's previews on report pages.

#include "page_fixture.h"
#include "samples/chart/column_curves.h"
#include "support/scratch_folder.h"
#include "zyrdrawbase/chart/zyrdrawbase_barcluster.h"
#include "zyrdrawbase/chart/zyrdrawbase_pmcurvedraw.h"

#include <fstream>

namespace zyr::test {
namespace {

using testing::ElementsAre;

class ReportFigure : public PageTest {
protected:
    /// Where the texts of a chapter lie when it is written from that height.
    std::vector<std::string> PlacedFrom(double y, const ZYRDRAW_TEXT_PAGE& chapter)
    {
        // Without this, texts from the drawer's own run would still be in the list and the
        // comparison would prove nothing.
        dc.Clear();
        engine.SetPosY(y);
        engine.WriteText(chapter);
        return Placed();
    }
};

TEST_F(ReportFigure, ThePMCurveFillsItsFrame)
{
    ZYRDRAW_TEXT_PAGE chapter = ChapterOf({{.nKind = TextUnitKind::PMCurve}});
    chapter.pmCurves = {{samples::ColumnInteraction(), 0, 1600, 900}};
    engine.SetReportDevice(ReportToPrinter);
    // From -300 a height of 900 ends at -1200. From -1800 it would end at -2700, below the page,
    // so the curve moves to a new page, whose top is at 20, and ends at 20 - 900 = -880.
    for (const auto& [y, frame, yAfter] :
         {std::tuple{-300, CRect(20, 300, 1620, 1200), -1200}, {-1800, CRect(20, 20, 1620, 880), -880}}) {
        dc.Clear();
        CZyrDrawBase_PMCurveDraw drawer;
        drawer.Set_Canvas({.canvas = frame, .metafile = true});
        drawer.Draw_PMCurve_QReport(&dc, frame, chapter.pmCurves[0].curve, true);
        const std::vector<std::string> expected = Placed();
        // An empty list would be a subset of anything.
        ASSERT_FALSE(expected.empty());
        // A superset, because a page break can add texts of the page frame to those of the curve.
        EXPECT_THAT(PlacedFrom(y, chapter), testing::IsSupersetOf(expected));
        EXPECT_EQ(engine.GetPosY(), yAfter);
    }
}

TEST_F(ReportFigure, TheClusterIsAsWideAsTheText)
{
    ZYRDRAW_TEXT_PAGE chapter = ChapterOf({{.nKind = TextUnitKind::Cluster}});
    chapter.clusters = {samples::ColumnCheckRatios()};
    chapter.clusters[0].dHeight = 400;
    CZyrDrawBase_BarCluster drawer;
    // The frame expected at scale 2: the left edge 20 becomes 40 and the height 400 becomes 800,
    // from 300 to 1100. The starting height itself is not scaled.
    drawer.Set_Canvas({40, 300, 3140, 1100});
    drawer.Draw_Cluster(&dc, chapter.clusters[0], 2, false);
    const std::vector<std::string> expected = Placed();

    engine.SetScale(2);
    EXPECT_EQ(PlacedFrom(-300, chapter), expected);
    EXPECT_EQ(engine.GetPosY(), -1100);
}

// Overrides the drawing hooks to record their arguments, already scaled by the engine, and opens
// two inherited members to the tests.
class LoggingHost : public CZyrDrawBase_TextPageDraw {
public:
    using CZyrDrawBase_TextPageDraw::IsTableExistInView;
    using CZyrDrawBase_TextPageDraw::ReadMeta;

    void DrawPreviewUnit(double x, double width, double height, int previewNo, bool flag) override
    {
        calls.push_back(Format(L"unit %g %g %g %d %d", x, width, height, previewNo, flag));
    }
    void InsertPreview(long top, long left, long width, long height) override
    {
        calls.push_back(Format(L"chapter %d %d %d %d", top, left, width, height));
    }
    bool InsertPreviewNoOne(const CString& name, long y, long x, long width, long height, int pageNo) override
    {
        calls.push_back(Format(L"%s %d %d %d %d %d", name, y, x, width, height, pageNo));
        // Refuses page 2, so a test can see what the engine does with the place of a page that was
        // not inserted.
        return pageNo != 2;
    }

    std::vector<CString> calls;
};

ZYRDRAW_TEXT_PAGE PreviewChapter(TextUnitKind kind, double height)
{
    return ChapterOf({{.strText = L"p",
                       .nKind = kind,
                       .dPreviewX = 5,
                       .dPreviewWidth = 7,
                       .dPreviewHeight = height,
                       .nPreviewNo = 9}});
}

TEST_F(ReportFigure, PreviewsGoToTheHooks)
{
    LoggingHost host;
    host.SetCDC(&dc);
    host.SetScale(2);
    host.SetPreview(true, 1, 2, 3, 4);
    host.WriteText(PreviewChapter(TextUnitKind::Preview, 100));
    EXPECT_THAT(host.calls, ElementsAre(L"chapter 2 4 6 8", L"unit 10 14 200 9 1"));
    // The position stays put although the preview is 200 high: moving it is left to the hook.
    EXPECT_EQ(host.GetPosY(), -20);

    host.calls.clear();
    host.SetPreview(false, 0, 0, 0, 0);
    host.SetMetaFileEA(2);
    host.AddMetaFileNum();
    host.WriteText(PreviewChapter(TextUnitKind::MultiPagePreview, 100));
    // The first page moves the position from -20 to -420, passed on doubled as -840. The second is
    // refused and uses no space, so the third gets the same place.
    EXPECT_THAT(host.calls, ElementsAre(L"p -40 90 28 400 1", L"p -840 90 28 400 2", L"p -840 90 28 400 3"));

    host.calls.clear();
    host.SetReportDevice(ReportToPrinter);
    host.SetPosY(-4400);
    host.WriteText(PreviewChapter(TextUnitKind::MultiPagePreview, 100));
    // The first page ends at -4600, and another 200 would not fit, so the second goes to the top
    // of a new page. The third takes its place after the refusal.
    EXPECT_THAT(host.calls, ElementsAre(L"p -8800 85 14 200 1", L"p 80 85 14 200 2", L"p 80 85 14 200 3"));
}

TEST(ReportWindow, SkipsWhatIsScrolledOutOfView)
{
    // It shows y from -1000 to -1200, so the band runs from -1010 to -1210.
    BitmapDC window(100, 200);
    // The mapping mode has to come first, since the window extent is ignored in the default mode.
    // The negative extent makes y grow upwards, as in the engine.
    window.SetMapMode(MM_ANISOTROPIC);
    window.SetWindowExt(1, -1);
    window.SetWindowOrg(0, -1000);
    // The preview is 100 high. From -909 it ends at -1009, one short of the band, and from -910 it
    // touches the edge. At the lower end, -1210 is still inside.
    for (const auto& [y, isShown] : {std::pair{-909, false}, {-910, true}, {-1210, true}, {-1211, false}}) {
        LoggingHost host;
        host.SetCDC(&window);
        host.SetPosY(y);
        host.WriteText(PreviewChapter(TextUnitKind::Preview, 100));
        EXPECT_EQ(host.calls.size(), isShown ? 1u : 0u) << y;
        // A skipped preview never reaches the hook, so the engine itself moves past it. Otherwise
        // everything below would shift with scrolling.
        EXPECT_EQ(host.GetPosY(), isShown ? y : y - 100);

        host.SetPosY(y);
        EXPECT_EQ(host.IsTableExistInView({.rowHeights = {100}, .rows = {{}}}), isShown);
    }
}

TEST(ReportMetafiles, EachKindIsReadInTurn)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, where a plain literal would end at the first one.
    const std::string windows = "\1\0\x09\0\0\3\x0C\0\0\0\0\0\3\0\0\0\0\0\3\0\0\0\0\0"s;
    const std::string placeable = "\xD7\xCD\xC6\x9A\0\0\0\0\0\0\x40\0\x20\0\x20\0\0\0\0\0\0\0"s + windows;
    CMetaFileDC dc;
    dc.CreateEnhanced(nullptr, CRect(0, 0, 30, 40));
    const std::vector<std::uint8_t> enhanced = dc.CloseEnhanced().Bytes();

    const ScratchFolder folder;
    const auto frameOf = [&](const std::string& bytes) {
        // Every kind is written under the same name without an extension, so it has to be
        // recognised by its bytes. Binary mode keeps them unchanged.
        std::ofstream(folder / "picture", std::ios::binary) << bytes;
        return LoggingHost::ReadMeta(FromUtf8((folder / "picture").string())).Header().frame;
    };
    EXPECT_EQ(frameOf({enhanced.begin(), enhanced.end()}), CRect(0, 0, 30, 40));
    // A plain Windows metafile carries no frame, so a default square is used.
    EXPECT_EQ(frameOf(windows), CRect(0, 0, 1000, 1000));
    EXPECT_EQ(frameOf(placeable), CRect(0, 0, 5080, 2540));
    // One byte short of the 22-byte placeable header: the result is an empty frame, not a read
    // past the end.
    EXPECT_EQ(frameOf(placeable.substr(0, 21)), CRect());
}

} // namespace
} // namespace zyr::test
