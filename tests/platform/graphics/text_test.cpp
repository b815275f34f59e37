// Measuring and placing of text.

#include "graphics/metafile.h"
#include "graphics/printer.h"
#include "graphics/recording.h"
#include "support/pictures.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <string>

using namespace zyr;

namespace {

CSize Extent(const LOGFONT& font, const CString& text)
{
    CDC screen;
    screen.SelectObject(CFont(font));
    return screen.GetTextExtentPoint32W(text);
}

CBitmap Rendered(const LOGFONT& font, const CString& text)
{
    BitmapDC dc(200, 200);
    dc.SelectObject(CFont(font));
    dc.TextOutW(100, 100, text);
    return dc.Bitmap();
}

// In Arial the em is 2048 units, the cell 2288, a digit 1139 and a blank 569; a digit of Arial Narrow is 934.
TEST(Text, ExtentFollowsTheMetricsOfTheFace)
{
    EXPECT_EQ(Extent({.lfHeight = 2288, .lfFaceName = L"Arial"}, L"11 "), CSize(2847, 2288));
    EXPECT_EQ(Extent({.lfHeight = -2048, .lfFaceName = L"Arial"}, L"11 "), CSize(2847, 2288));
    EXPECT_EQ(Extent({.lfHeight = 2288, .lfEscapement = 900, .lfFaceName = L"A"}, L"11 "), CSize(2847, 2288));
    EXPECT_EQ(Extent({.lfHeight = -2048, .lfFaceName = L"Arial Narrow"}, L"1").cx, 934);
    EXPECT_EQ(Extent({}, L""), CSize(0, 16));
    EXPECT_EQ(Extent({.lfHeight = 50, .lfWidth = 10}, L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ").cx, 520);
    EXPECT_GT(Extent({.lfHeight = 50, .lfWeight = FW_BOLD}, L"bolt").cx, Extent({.lfHeight = 50}, L"bolt").cx);
}

TEST(Text, ExtentIsTheSameOnEveryDeviceUnlessTheAttributeContextDiffers)
{
    BitmapDC bitmap(1, 1);
    PrinterDC printer;
    CMetaFileDC metafile;
    metafile.CreateEnhanced(nullptr, {0, 0, 100, 100});
    for (CDC* dc : std::initializer_list<CDC*>{&bitmap, &printer, &metafile}) {
        dc->SetMapMode(MM_HIMETRIC);
        dc->SelectObject(CFont({.lfHeight = 2288}));
        EXPECT_EQ(dc->GetTextExtentPoint32W(L"1"), CSize(1139, 2288));
    }

    const RecordingDC fixed;
    metafile.SetAttribDC(&fixed);
    EXPECT_EQ(metafile.GetTextExtentPoint32W(L"1").cx, 1144);
    EXPECT_EQ(metafile.GetOutputTextExtent(L"1").cx, 1139);
}

TEST(Text, AlignmentAndEscapementPlaceTheBox)
{
    const struct {
        UINT alignment;
        int escapement, yDirection;
        page::Point corner;
        double angle;
    } cases[] = {
        {TA_LEFT | TA_TOP, 0, 1, {0, 0}, 0},
        {TA_CENTER | TA_BASELINE, 0, 1, {-10, -8}, 0},
        {TA_RIGHT | TA_BOTTOM, 0, -1, {-20, -10}, 0},
        {TA_RIGHT | TA_BOTTOM, 900, 1, {-10, 20}, 90},
        {TA_RIGHT | TA_BOTTOM, -900, -1, {-10, 20}, 90},
        {TA_RIGHT | TA_TOP, 900, -1, {0, -20}, -90},
    };
    for (const auto& [alignment, escapement, yDirection, corner, angle] : cases) {
        RecordingDC dc;
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetViewportExt(1, yDirection);
        dc.SelectObject(CFont({.lfHeight = 10, .lfEscapement = escapement}));
        dc.SetTextAlign(alignment);
        dc.TextOutW(0, 0, L"four");
        EXPECT_EQ(dc.All<page::Text>().at(0).position, corner);
        EXPECT_EQ(dc.All<page::Text>().at(0).angle, angle);
    }
}

TEST(Text, DrawTextCentresInARectangleOfEitherOrientation)
{
    RecordingDC dc;
    dc.SelectObject(CFont({.lfHeight = 10}));
    dc.DrawText(L"four", {0, 0, 100, 50}, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(L"four", {0, 50, 100, 0}, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    const auto texts = dc.All<page::Text>();
    EXPECT_EQ(texts.at(0).position, (page::Point{40, 20}));
    EXPECT_EQ(texts.at(1).position, (page::Point{40, 20}));
    EXPECT_EQ(texts[0].background, RGB(255, 255, 255));
    EXPECT_EQ(texts[1].background, std::nullopt);
}

TEST(Text, GlyphsStayInTheirTurnedBox)
{
    const int width = Extent({.lfHeight = 40}, L"HEH").cx;
    const CRect ink = test::InkBox(Rendered({.lfHeight = 40, .lfEscapement = 900}, L"HEH"));
    EXPECT_NEAR(ink.bottom, 100, 4);
    EXPECT_NEAR(ink.top, 100 - width, 4);
    EXPECT_NEAR(ink.right, 132, 1); // the baseline is 0.81 down the cell
}

TEST(Text, EveryFaceShowsGreekHangulJapaneseAndSigns)
{
    for (const CString face : {L"Arial", L"MS UI Gothic", L"Book Antiqua"}) {
        const LOGFONT font{.lfHeight = 40, .lfFaceName = face};
        const CBitmap missing = Rendered(font, L"\U0010FFF0");
        for (const wchar_t character : CString(L"φ철鉄コ˚√■ㆍ㎡")) {
            const CBitmap shown = Rendered(font, CString(character));
            EXPECT_FALSE(test::InkBox(shown).IsRectEmpty() || std::ranges::equal(shown.Pixels(), missing.Pixels()))
                << face << ' ' << CString(character);
        }
    }
}

TEST(Text, BrokenTextIsMeasuredLikeAnyOther)
{
    const std::wstring broken{L'a', wchar_t(0xD800), L'\0', L'\n', wchar_t(-1), wchar_t(0x7FFFFFFF), L'\u05D0', L'b'};
    EXPECT_GT(Extent({.lfHeight = 20}, broken).cx, Extent({.lfHeight = 20}, L"a  b").cx);
}

/// A text far longer than a line that a layout orders at once, and its short form, laid out at once: a head, a middle
/// said that many times over, and a tail.
struct LongText {
    CString head, middle, tail;
    int shortTimes, longTimes;
    /// The boxes that stand for separators are not whole units of the font wide, so that an extent is rounded.
    bool hasWholeAdvances = true;

    CString Text(int times) const
    {
        std::wstring text(head.View());
        for (int i = 0; i < times; ++i)
            text += middle.View();
        return text += tail.View();
    }
};

// Read from the right; a word of joined letters where the text grows long; a word that turns the direction there;
// separators of lines and paragraphs, which a layout of one paragraph shows as glyphs.
const LongText kLongTexts[] = {
    {L"שלום", L" ", L"עולם", 3'000, 5'000},
    {L"", L"a", L"مرحبا", 100, 4'095},
    {L"", L"ab ", L"אב cd cd cd cd cd cd cd cd cd cd cd cd cd cd cd cd cd cd cd cd", 100, 1'365},
    {L"", L"שלום ab ", L"", 100, 1'000},
    {L"", L"אב \u2028 ab \u2029 12 \u0085 ", L"", 100, 300, false},
};

TEST(Text, ALongTextMeasuresAsItsShortForm)
{
    const LOGFONT font{.lfHeight = -2048}; // a unit of the font's own, so that every advance is whole
    for (const LongText& text : kLongTexts) {
        const auto width = [&](int times) { return Extent(font, text.Text(times)).cx; };
        const int longer = text.longTimes - text.shortTimes;
        if (text.hasWholeAdvances) {
            const int middleWidth = width(text.shortTimes + 1) - width(text.shortTimes);
            EXPECT_EQ(width(text.longTimes), width(text.shortTimes) + longer * middleWidth) << text.middle;
        } else {
            // The middle's width from a short form twice as long, so that its rounding is shared out.
            const double middleWidth = double(width(2 * text.shortTimes) - width(text.shortTimes)) / text.shortTimes;
            EXPECT_NEAR(width(text.longTimes), width(text.shortTimes) + longer * middleWidth, 2) << text.middle;
        }
    }
}

TEST(Text, ALongTextIsDrawnAsItsShortFormAtEitherEnd)
{
    const LOGFONT font{.lfHeight = -20};
    for (const LongText& text : kLongTexts) {
        for (const UINT end : {TA_LEFT, TA_RIGHT}) {
            // Each end in a window of its own, since the whole is far wider than a bitmap may be.
            BitmapDC drawn(600, 30);
            BitmapDC expected(600, 30);
            for (BitmapDC* dc : {&drawn, &expected}) {
                dc->SelectObject(CFont(font));
                dc->SetTextAlign(end);
            }
            drawn.TextOutW(end == TA_LEFT ? 10 : 590, 4, text.Text(text.longTimes));
            expected.TextOutW(end == TA_LEFT ? 10 : 590, 4, text.Text(text.shortTimes));
            EXPECT_EQ(test::CountStrayPixels(drawn.Bitmap(), expected.Bitmap()), 0) << text.middle << ' ' << end;
        }
    }
}

TEST(Text, TheMeasuredTextsThatAThreadKeepsStayWithinTheirBudget)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's heap is not the one that mallinfo2 reports";
#endif
    const auto heapBytes = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    CDC screen;
    const double before = heapBytes();
    // Each note holds about 2.8 MB once shaped, 135 MB in all; the thread keeps at most 32 MB of measured texts, in
    // all its faces, and the notes take two in turn. The heap is read after every note, so that a bound that counts
    // too little shows wherever its peak falls.
    double mostGrowth = 0;
    for (int round = 0; round < 48; ++round) {
        std::wstring note = std::to_wstring(round);
        while (note.size() < 20'000)
            note += L" ab אב 철근";
        screen.SelectObject(CFont({.lfHeight = 20, .lfWeight = round % 2 ? FW_BOLD : FW_NORMAL}));
        screen.GetTextExtentPoint32W(note);
        mostGrowth = std::max(mostGrowth, heapBytes() - before);
    }
    EXPECT_LT(mostGrowth, 36 << 20);
}

} // namespace
