// Report pages on the printer and in files.

#include "page_fixture.h"
#include "support/file_faults.h"
#include "support/pictures.h"
#include "support/scratch_folder.h"

#include <fstream>
#include <set>

namespace zyr::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// A page holds 50 plain lines.
ZYRDRAW_TEXT_PAGE Lines(int count)
{
    const std::vector<ZYRDRAW_TEXT_UNIT> lines(count, {L"a"});
    return ChapterOf({lines.begin(), lines.end()});
}

/// The devices that write a file for each page, with its extension.
constexpr std::pair<int, const char*> kPageFiles[] = {
    {ReportToEmf, ".emf"}, {ReportToBmp, ".bmp"}, {ReportToJpeg, ".jpg"}};

// Tests run against a real scratch folder, so they can check which files a report leaves, what is
// in them, and what became of files that were there before.
class ReportDevices : public PageTest {
protected:
    // The name has no extension. The engine adds one for the device, and a page number such as _01
    // once there are several pages.
    ReportDevices() { engine.SetFileName(FromUtf8((folder / "out").string())); }

    /// The engine of another report, under the same file name.
    std::unique_ptr<CZyrDrawBase_TextPageDraw> NewReport(int device)
    {
        // A new engine counts its pages from one again, so files already in the folder are those
        // of an earlier report to it.
        auto pages = std::make_unique<CZyrDrawBase_TextPageDraw>();
        pages->SetCDC(&dc);
        pages->SetReportDevice(device);
        pages->SetFileName(engine.GetFileName());
        return pages;
    }

    std::set<std::string> Files() const
    {
        // A directory is listed in no fixed order. The set sorts the names, which lets tests
        // compare them with ElementsAre.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    CBitmap Load(const std::string& name) const
    {
        CBitmap bitmap;
        // A fatal assertion is not possible in a function that returns a value, so a failed load
        // is recorded and the test goes on with the bitmap as it is.
        EXPECT_TRUE(bitmap.LoadBmp(FromUtf8((folder / name).string()))) << name;
        return bitmap;
    }

    ScratchFolder folder;
};

TEST_F(ReportDevices, ThePrinterEndsEachPageOnce)
{
    const ZYR_REPORT_CTRL_D control{ReportToPrinter};
    engine.SetReportCtrlData(&control);
    // 51 lines need two pages and 50 exactly one, so three pairs are logged. A chapter that just
    // fills its page must not open another.
    EXPECT_TRUE(engine.DrawTextPage(Lines(51)));
    EXPECT_TRUE(engine.DrawTextPage(Lines(50)));
    EXPECT_EQ(dc.log, "[][][]");

    dc.log.clear();
    EXPECT_TRUE(engine.Draw_NewPage());
    // From here on the context reports failure. The second call returns false, yet it still moves
    // the position from -500 to the top of a new page.
    dc.result = -1;
    engine.SetPosY(-500);
    EXPECT_FALSE(engine.Draw_NewPage());
    EXPECT_EQ(dc.log, "[]");
    EXPECT_EQ(engine.GetPosY(), 20);
    EXPECT_FALSE(engine.DrawTextPage(Lines(1))) << "a printer page that cannot be ended fails the chapter";
}

TEST_F(ReportDevices, WindowsAndConvertersHaveNoPages)
{
    // None of these devices has pages, but 11 and 17 alone count as converted reports. Their
    // neighbours 10 and 18 guard against a test for a range that is too wide.
    for (const int device : {0, 5, 10, 11, 17, 18}) {
        engine.SetReportDevice(device);
        EXPECT_FALSE(engine.Draw_NewPage());
        EXPECT_EQ(engine.IsTypeForConvertedReport(device), device == 11 || device == 17);
    }
    EXPECT_TRUE(dc.Primitives().empty());
}

TEST_F(ReportDevices, MetafilesAreNumberedOnceThereAreTwo)
{
    // A leftover with the name that the first page will need later. It has to be replaced, not
    // kept.
    std::ofstream(folder / "out_01.emf") << "of an earlier report";
    engine.SetReportDevice(ReportToEmf);
    EXPECT_TRUE(engine.DrawTextPage(Lines(1)));
    const std::string firstPage = ReadFile(folder / "out.emf");

    // These two pages are the second and third of the report. When the second begins, out.emf is
    // renamed to out_01.emf.
    EXPECT_TRUE(engine.DrawTextPage(Lines(51)));
    EXPECT_THAT(Files(), ElementsAre("out_01.emf", "out_02.emf", "out_03.emf"));
    // The renaming happens once. If it were repeated for the fourth page, this foreign file would
    // overwrite out_01.emf.
    std::ofstream(folder / "out.emf") << "of another report";
    engine.DrawTextPage(Lines(1));
    EXPECT_EQ(ReadFile(folder / "out_01.emf"), firstPage);

    const Metafile page = LoadEnhancedMetafile(engine.GetFileName() + L"_04.emf");
    // Metafile frames are in hundredths of a millimetre, so this is A4, 210 by 297 mm.
    EXPECT_EQ(page.Header().frame, CRect(0, 0, 21000, 29700));
    EXPECT_EQ(page.Header().description, L"MFC Enhanced Metafile Application");
}

TEST_F(ReportDevices, LaterMetafilePagesMeasureAsTheHostDoes)
{
    engine.SetReportDevice(ReportToEmf);
    engine.DrawTextPage(Lines(101));
    // On the third page the engine draws on a metafile context of its own. The check is fatal
    // because the font below must not go into the host's context.
    ASSERT_NE(engine.GetDC(), &dc);
    engine.GetDC()->SelectObject(CFont({.lfHeight = 100, .lfFaceName = L"Arial"}));
    // Four letters at height 100 give 200, half the height for each, even for a narrow i. With
    // another measure, text on later pages would be placed by other widths than on the first.
    EXPECT_EQ(engine.GetDC()->GetTextExtentPoint32W(L"iiii").cx, 200);
}

TEST_F(ReportDevices, AMetafileThatCannotBeCreatedIsReported)
{
    engine.SetReportDevice(ReportToEmf);
    // The folder in this name does not exist, and the engine must not create it. The failure has
    // to reach the caller both for a single page and for a chapter of two.
    engine.SetFileName(engine.GetFileName() + L"/no/folder");
    EXPECT_FALSE(engine.Draw_NewPage());
    EXPECT_FALSE(engine.DrawTextPage(Lines(60)));
    EXPECT_TRUE(Files().empty());
}

TEST_F(ReportDevices, ANameWithANulWritesNoPage)
{
    const CString base = engine.GetFileName();
    for (const int device : {ReportToEmf, ReportToBmp, ReportToJpeg}) {
        engine.SetReportDevice(device);
        // A function that takes a C string would stop at the NUL and write to the name before it.
        // The name must be refused instead, whether the part behind the NUL is plain text or looks
        // like a path.
        for (const CString& name : {WithNul(base, L"2"), WithNul(base, L"/page")}) {
            engine.SetFileName(name);
            EXPECT_FALSE(engine.DrawTextPage(Lines(51))) << device;
        }
    }
    EXPECT_THAT(Files(), testing::IsEmpty());
}

TEST_F(ReportDevices, APageThatCannotBeWrittenLeavesTheEarlierFileWhole)
{
    // Each call uses a new engine, so both attempts begin at page one.
    const auto draw = [this](int device, int lines) { return NewReport(device)->DrawTextPage(Lines(lines)); };
    for (const auto& [device, extension] : kPageFiles) {
        const std::string onlyPage = "out"s + extension;
        const std::string firstPage = "out_01"s + extension;
        std::ofstream(folder / onlyPage) << "earlier";
        std::ofstream(folder / firstPage) << "read-only";
        std::filesystem::permissions(folder / firstPage, kReadOnly);
        {
            // Writes fail while this object lives. The block ends its life before the files are
            // read and the next chapter is drawn.
            const FullDisk disk;
            EXPECT_FALSE(draw(device, 1)) << extension;
        }
        EXPECT_EQ(ReadFile(folder / onlyPage), "earlier") << extension;

        // The first page stays under the single-page name, since its number is taken.
        EXPECT_FALSE(draw(device, 51)) << extension;
        EXPECT_EQ(ReadFile(folder / firstPage), "read-only") << extension;
        EXPECT_GT(ReadFile(folder / onlyPage).size(), 100u) << extension;
        EXPECT_TRUE(std::filesystem::exists(folder / ("out_02"s + extension))) << extension;
    }
    // Three files for each of three formats: a failed write leaves no temporary file behind.
    EXPECT_EQ(Files().size(), 9u);
}

TEST_F(ReportDevices, PagesThatCannotBeWrittenFailTheChapterAndMoveNoEarlierFile)
{
    for (const auto& [device, extension] : kPageFiles) {
        // All three names that the two pages could use are taken. As the engine's own first page
        // was never written, the file called out is not its page and must not be renamed when the
        // second page begins.
        const std::vector<std::string> earlier = {"out"s + extension, "out_01"s + extension, "out_02"s + extension};
        for (const std::string& name : earlier)
            std::ofstream(folder / name) << "earlier " << name;
        {
            const FullDisk disk;
            EXPECT_FALSE(NewReport(device)->DrawTextPage(Lines(51))) << extension;
        }
        for (const std::string& name : earlier)
            EXPECT_EQ(ReadFile(folder / name), "earlier " + name);
    }
    EXPECT_EQ(Files().size(), 9u);
}

TEST_F(ReportDevices, AnUnwrittenFirstPageIsNotNumberedByALaterChapter)
{
    for (const auto& [device, extension] : kPageFiles) {
        const std::string onlyPage = "out"s + extension;
        std::ofstream(folder / onlyPage) << "earlier";
        const auto pages = NewReport(device);
        {
            const FullDisk disk;
            EXPECT_FALSE(pages->DrawTextPage(Lines(1))) << extension;
        }
        // The failed page has used up number one, so this page is the second and goes to out_02.
        // The file called out is still the earlier one and keeps its name.
        EXPECT_TRUE(pages->DrawTextPage(Lines(1))) << extension;
        EXPECT_EQ(ReadFile(folder / onlyPage), "earlier") << extension;
        EXPECT_FALSE(std::filesystem::exists(folder / ("out_01"s + extension))) << extension;
        EXPECT_GT(ReadFile(folder / ("out_02"s + extension)).size(), 100u) << extension;
    }
}

TEST_F(ReportDevices, ABitmapPageShowsA4FromItsCorner)
{
    engine.SetReportDevice(ReportToBmp);
    engine.SetUserInfor(true, {}, {}, {}, {});
    engine.DrawTextPage({});
    // The file headers take 54 bytes, and each pixel takes four. The width is 210 mm at 11.34
    // pixels, 2381.4, rounded up.
    EXPECT_EQ(std::filesystem::file_size(folder / "out.bmp"), 54u + 4 * 2382 * 3402);

    // The thick rule starts 15 mm from the left and 18 mm from the top, at 11.34 pixels to the millimetre.
    const CRect ink = InkBox(Load("out.bmp").Copy({0, 0, 2382, 400}));
    EXPECT_NEAR(ink.left, 170, 3);
    EXPECT_NEAR(ink.top, 204, 3);
    // The rule is 174 mm long, so it ends at 189 mm, which is 2143.3 pixels.
    EXPECT_NEAR(ink.right, 2144, 3);
}

TEST_F(ReportDevices, ABitmapPageDrawsRulesAsThickAsAPrintedPage)
{
    engine.SetReportDevice(ReportToBmp);
    engine.SetUserInfor(true, {}, {}, {}, {});
    engine.DrawTextPage({});

    // At 11.34 pixels to the millimetre, the thick rule of 0.3 mm is 3 pixels high, and the thin one of 0.1 mm is
    // drawn as thick as the thinnest printed line, 0.18 mm: 2 pixels. They lie 18 and 24.2 mm from the top.
    const CBitmap page = Load("out.bmp");
    std::vector<int> inkedRows;
    // The column at 1000 crosses both rules, and this range of rows leaves out the foot of the
    // page.
    for (int y = 150; y < 350; ++y) {
        if (page.GetPixel(1000, y) != kWhite)
            inkedRows.push_back(y);
    }
    // Fatal, because the checks below index the list. Five rows are three of the thick rule
    // followed by two of the thin one.
    ASSERT_EQ(inkedRows.size(), 5u);
    EXPECT_EQ(inkedRows[2] - inkedRows[0], 2);
    EXPECT_NEAR(inkedRows[0], 204, 2);
    EXPECT_EQ(inkedRows[4] - inkedRows[3], 1);
    EXPECT_NEAR(inkedRows[3], 283, 2);
}

TEST_F(ReportDevices, JpegPagesLeaveBitmapsAlone)
{
    // A bitmap with the report's name may belong to someone else. Writing JPEG pages must neither
    // use that name on the way nor delete the file.
    std::ofstream(folder / "out.bmp") << "the user's";
    engine.SetReportDevice(ReportToJpeg);
    EXPECT_TRUE(engine.DrawTextPage(Lines(51)));
    EXPECT_THAT(Files(), ElementsAre("out.bmp", "out_01.jpg", "out_02.jpg"));
    EXPECT_EQ(ReadFile(folder / "out.bmp"), "the user's");
    // These two bytes open every JPEG stream.
    EXPECT_THAT(ReadFile(folder / "out_01.jpg"), testing::StartsWith("\xFF\xD8"));
}

TEST_F(ReportDevices, AHeadingTakesItsFontAndBulletToTheNewPage)
{
    // Cuts out the strip just below the page head, where a heading at the top of a page lies.
    const auto bodyOf = [this](int page) {
        return Load("out_0" + std::to_string(page) + ".bmp").Copy({0, 300, 800, 400});
    };
    engine.SetReportDevice(ReportToBmp);
    int page = 0;
    for (const bool isZone : {false, true}) {
        ZYRDRAW_TEXT_PAGE afterFullPage = Lines(50);
        afterFullPage.paras.InsertAt(1, {.strTitle = L"Heading", .bZone = isZone});
        engine.DrawTextPage(afterFullPage);
        // The reference: the same heading at the top of a page without a break before it. The
        // section in front keeps its number equal. Had the break lost the font or bullet, the
        // strips of the two pages would differ.
        engine.DrawTextPage({.paras = {{}, afterFullPage.paras[1]}});
        // The two chapters take three pages, so pages 2 and 3 are compared first, then 5 and 6.
        page += 3;
        // Two blank strips would also be equal, so the reference must show ink.
        EXPECT_FALSE(InkBox(bodyOf(page)).IsRectEmpty());
        EXPECT_EQ(CountStrayPixels(bodyOf(page - 1), bodyOf(page)), 0);
    }
}

TEST_F(ReportDevices, ErasesTheCanvasOfAWindow)
{
    RecordingDC window;
    engine.Set_Canvas({5, 6, 70, 80}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, {}, 5);
    engine.Set_CanvasColor(0x123456, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    engine.EraseBkgnd(&window);
    // The engine keeps the window as its context after erasing, in place of the one set before.
    EXPECT_EQ(engine.GetDC(), &window);
    EXPECT_EQ(window.All<page::Rectangle>().at(0).box, (page::Box{5, 6, 70, 80}));
    EXPECT_EQ(window.All<page::Rectangle>().at(0).fill, 0x123456u);
}

} // namespace
} // namespace zyr::test
