// The view's window and painting, its axis symbol, and its metafile.

#include "scripted_view.h"

#include "graphics/metafile.h"
#include "support/scratch_folder.h"
#include "zyrdrawbase/frame/zyrdrawbase_memdc.h"

namespace zyr::test {
namespace {

using Points = std::vector<page::Point>;

// Drops the polylines of two points, which are the strokes of letters and of the origin's cross,
// and so keeps the outlines of the arrows.
std::vector<page::Polyline> Outlines(std::vector<page::Polyline> lines)
{
    std::erase_if(lines, [](const page::Polyline& line) { return line.points.size() == 2; });
    return lines;
}

class Picture : public ViewTest {
protected:
    // The counterpart of AxisArrows: only two-point polylines, in drawing order. The tests index
    // into this order, so drawing the strokes in another sequence breaks them.
    std::vector<Points> AxisStrokes()
    {
        std::vector<Points> strokes;
        for (const page::Polyline& stroke : Drawn<page::Polyline>([this] { Axis_Draw(); }))
            if (stroke.points.size() == 2)
                strokes.push_back(stroke.points);
        return strokes;
    }

    std::vector<page::Polyline> AxisArrows()
    {
        return Outlines(Drawn<page::Polyline>([this] { Axis_Draw(); }));
    }
};

TEST_F(Picture, TheViewLiesOverItsPlaceholderOnceItCanBeCreated)
{
    CZyrDrawBase_DrawView view(0, &m_frame);
    // No dialog name has been given yet, so the view cannot be created. The repeated call guards
    // against the first failure being mistaken for an existing view.
    EXPECT_FALSE(view.On_InitDialog(&m_frame, kPlaceholderId));
    EXPECT_FALSE(view.On_InitDialog(&m_frame, kPlaceholderId)) << "a failure is not forgotten";
    EXPECT_FALSE(view.On_InitDialog(&m_frame, kPlaceholderId + 1, L"PLAN"));
    EXPECT_FALSE(view.On_InitDialog(nullptr, kPlaceholderId, L"PLAN"));
    EXPECT_TRUE(view.On_InitDialog(&m_frame, kPlaceholderId, L"PLAN"));
    // The placeholder's corner (10, 20) is added to the frame's (500, 500).
    EXPECT_EQ(view.GetWindowRect(), CRect(510, 520, 910, 820));

    m_placeholder.SetWindowPos({0, 0, 50, 60});
    // The view exists by now, so no name is needed and the call only moves it to where the
    // placeholder is.
    EXPECT_TRUE(view.On_InitDialog(&m_frame, kPlaceholderId));
    EXPECT_EQ(view.GetWindowRect(), CRect(500, 500, 550, 560));
}

TEST_F(Picture, APaintFillsTheBackgroundPutsTheGridOnTopAndTakesItsContextBack)
{
    m_crBack = RGB(1, 2, 3);
    // The rectangle covers the pixels 80 to 120 by 180 to 220. It holds both pixels checked below,
    // one between grid points and one on the grid point (10, 10), whose dot must lie above the
    // fill.
    m_DrawCtrl.AddDrawUnit(1, T_ZYR_RECT_R_GROUP{{{-20, -20}, {20, 20}}}, kEditable);
    Set_GridMode(GridShown, 10, 10);
    EXPECT_EQ(Pixel(399, 299), RGB(1, 2, 3));
    EXPECT_EQ(Pixel(105, 195), COLORREF{0x00C800});
    EXPECT_EQ(Pixel(110, 190), COLORREF{0x6464FA});
    // The context of a paint ends with it, so the model must not go on holding it.
    EXPECT_EQ(m_DrawCtrl.GetDC(), nullptr);
}

TEST(MemoryContext, CopiesItsRectangleToTheTargetAtItsEnd)
{
    BitmapDC target(20, 20);
    const COLORREF blue = RGB(0, 0, 255);
    {
        GZyrDrawBase_MemDC buffer(&target, {5, 5, 15, 15}, &blue);
        buffer->SetPixel(6, 7, kBlack);
        EXPECT_EQ(target.Bitmap().GetPixel(6, 7), kWhite);
    }
    EXPECT_EQ(target.Bitmap().GetPixel(6, 7), kBlack);
    // The right and bottom edges, 15, are exclusive, so (14, 14) is the last pixel filled.
    EXPECT_EQ(target.Bitmap().GetPixel(14, 14), blue);
    EXPECT_EQ(target.Bitmap().GetPixel(4, 4), kWhite);
}

TEST_F(Picture, GlobalAxesStandAtTheOriginWithUprightLetters)
{
    Paper() = {50, 400};
    Set_AxisMode(GlobalXY, 100, 20, true);
    // The first two strokes are the cross at the origin, the next two the X and the last three the
    // Y. Each letter is centred 15 pixels inside its arrow's tip, at (135, 400) and (50, 315).
    EXPECT_EQ(AxisStrokes(), (std::vector<Points>{{{50, 405}, {50, 395}},
                                                  {{45, 400}, {55, 400}},
                                                  {{140, 395}, {130, 405}},
                                                  {{130, 395}, {140, 405}},
                                                  {{45, 310}, {50, 315}},
                                                  {{55, 310}, {50, 315}},
                                                  {{50, 315}, {50, 320}}}));
    // The tip is 100 pixels from the origin, and the outline is as wide as the size, 10 to either
    // side. The outline ends on the point where it began.
    EXPECT_EQ(AxisArrows().at(0).points,
              (Points{{40, 410}, {60, 410}, {140, 410}, {150, 400}, {140, 390}, {60, 390}, {40, 390}, {40, 410}}));

    // Setting the field directly leaves the origin at x = 50, which Set_MirrorMode would have
    // moved. The first axis then points left, to 50 - 100 = -50, but its letter is not mirrored.
    m_DrawCtrl.m_mirrorMode = MirrorLeftRight;
    Set_AxisMode(GlobalYZ, 100, 20, false);
    EXPECT_EQ(AxisArrows().at(0).points.at(3), (page::Point{-50, 400}));
    EXPECT_EQ(AxisStrokes().at(3), (Points{{-33, 398}, {-37, 406}})) << "the long stroke of a small y";
    EXPECT_EQ(AxisStrokes().at(4), (Points{{48, 313}, {52, 313}})) << "the top of a small z";

    Set_AxisMode(7, 100, 20, true);
    EXPECT_THAT(AxisStrokes(), IsEmpty());
}

TEST_F(Picture, LocalAxesTurnWithTheirLetters)
{
    // The point (30, 40) is the pixel (130, 160). The directions have lengths 2 and 3, but both
    // arrows are 100 pixels long: only the direction counts. The first axis points up and the
    // second to the left.
    Set_AxisLocal({30, 40}, {0, 2}, {-3, 0});
    Set_AxisMode(LocalXZ, 100, 20, true);
    EXPECT_EQ(AxisArrows().at(0).points.at(3), (page::Point{130, 60}));
    EXPECT_EQ(AxisArrows().at(1).points.at(3), (page::Point{30, 160}));
    EXPECT_EQ(AxisStrokes().at(2), (Points{{125, 70}, {135, 80}}));
    EXPECT_EQ(AxisStrokes().at(4), (Points{{40, 165}, {40, 155}})) << "the top of the Z faces left and reads upwards";
}

/// The axis symbol is drawn last, so its hook sees the model that was written.
class Export : public ViewTest {
protected:
    // Takes a copy of the model before the symbol is drawn, then sends the symbol to a recording
    // context, so that its arrows can be checked as points and widths.
    void Draw_AxisUnit(CZyrDrawBase_DrawCtrl* model, int mode, int length, int size, bool capital,
                       const T_ZYR_DRAW_FORMAT& format, bool originKnown, CPoint offset, T_ZYR_POINT origin,
                       const T_ZYR_POINT& dirX, const T_ZYR_POINT& dirY) override
    {
        m_written.Copy(model);
        RecordingDC dc;
        model->SetCDC(&dc);
        ViewTest::Draw_AxisUnit(model, mode, length, size, capital, format, originKnown, offset, origin, dirX, dirY);
        m_arrows = Outlines(dc.All<page::Polyline>());
    }

    T_ZYR_STR_D File(const char* name) const { return {FromUtf8((m_folder / name).string())}; }

    ScratchFolder m_folder;
    CZyrDrawBase_DrawCtrl m_written;
    std::vector<page::Polyline> m_arrows;
};

TEST_F(Export, WritesAFittedAndEnlargedCopy)
{
    m_dFitMargin = 0.25;
    AddLine({0, 0}, {1250, 0});
    m_DrawCtrl.AddDrawUnit(1, T_ZYR_TEXT_R_GROUP{{L"A", {}, true, {.height = 8}}});
    m_DrawCtrl.m_chartFormats[1] = {};
    Set_AxisMode(GlobalXY, 100, 20, true);
    // A picture slightly smaller than the view makes the line width 0: the factor is a whole
    // number, and 399 / 400 gives 0.
    ASSERT_TRUE(Make_EmfFile(File("small.emf"), 399, 299));
    EXPECT_EQ(m_written.m_drawFormats[1].lineWidth, 0);
    ASSERT_TRUE(Make_EmfFile(File("plan.emf"), 10000, 6000)); // 25 and 20 times the view

    const Metafile file = LoadEnhancedMetafile(File("plan.emf").text);
    EXPECT_EQ(file.Header().frame, CRect(0, 0, 10000, 6000));
    EXPECT_EQ(file.Header().description, L"Kwd Enhanced MetaFile Application");
    // The margin of 0.25 leaves 2500 on each side, so 1250 units span 5000, and y = -3000 is the
    // middle of the height.
    EXPECT_THAT(EntityCast<UnitKind::Line>(m_written.Get_DrawClass(1))->m_paper.items,
                ElementsAre(T_ZYR_LINE{2500, -3000, 7500, -3000}));
    // Sizes grow by 25, the larger of the two factors: the text from 8 to 200, the line width from
    // 2 to 50. The axis grows alike, so its tip lies 100 * 25 = 2500 from the origin.
    EXPECT_EQ(Records<UnitKind::Text>(m_written).at(0).format.height, 200);
    EXPECT_EQ(m_written.m_drawFormats[1].lineWidth, 50);
    EXPECT_EQ(m_written.m_textFormats[1].height, 250);
    EXPECT_EQ(m_written.m_dimensionFormats[1].textHeight, 250);
    EXPECT_EQ(m_written.m_chartFormats[1].axisY.minorGridWidth, 25);
    EXPECT_EQ(m_arrows.at(1).points.at(3), (page::Point{2500, -500}));
    EXPECT_EQ(m_arrows.at(1).stroke.width, 25);

    // The export works on a copy, so the view keeps its own widths and origin.
    EXPECT_EQ(m_DrawCtrl.m_drawFormats[1].lineWidth, 2);
    EXPECT_EQ(Paper().originX, 100);
}

TEST_F(Export, FailsWithoutAFrameOrAWritableFile)
{
    EXPECT_FALSE(Make_EmfFile({}, 100, 100));
    EXPECT_FALSE(Make_EmfFile(File("plan.emf"), 0, 100));
    EXPECT_FALSE(Make_EmfFile(File("missing/plan.emf"), 100, 100));
    // This Linux device can be opened, but every write to it fails as on a full disk. Success must
    // therefore depend on the writing as well as on the opening.
    EXPECT_FALSE(Make_EmfFile({L"/dev/full"}, 100, 100));
    // An empty view leaves no size to compare the picture with.
    m_rcView = {};
    EXPECT_FALSE(Make_EmfFile(File("plan.emf"), 100, 100));
    // A failed export must not leave a partial file behind either.
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.Path()));
}

} // namespace
} // namespace zyr::test
