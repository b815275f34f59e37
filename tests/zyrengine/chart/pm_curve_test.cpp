// The layouts of the P-M diagram, its export, and the M-M diagram.

#include "zyrdrawbase/chart/zyrdrawbase_pmcurvedraw.h"

#include "graphics/recording.h"
#include "metafile_frame.h"
#include "support/file_faults.h"
#include "support/units.h"

#include <gmock/gmock.h>

#include <numbers>

using namespace zyr;
using namespace zyr::test;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

/// The curve spans 0 to 500 and -250 to 750. So the standard frame maps (M, P) to (2000 + 20 M, -8500 + 10 P), and the
/// Hlx frame to (2000 + 16 M, -7000 + 8 P).
class PMCurve : public testing::Test {
protected:
    PMCurve() { drawer.Set_Canvas({.canvas = canvas}); }

    // Skips the leading units that a test does not compare; `first` counts units and must not
    // exceed their number.
    std::vector<std::string> UnitsFrom(int first) const
    {
        const std::vector<std::string> units = Units(drawer);
        return {units.begin() + first, units.end()};
    }

    // Format 1 is that of the axis numbers and format 3 that of the axis titles, which are about a
    // tenth larger.
    std::pair<int, int> TextHeights() { return {drawer.m_textFormats[1].height, drawer.m_textFormats[3].height}; }

    /// Keyed from 1, from 400 on the positive side to `negativeSide` on the other.
    void MakeSigned(double negativeSide)
    {
        curve.dNAAngle = 0;
        // The last point lies on the negative side and joins the third; the curve is not closed
        // back to the first.
        curve.curvePoints = {
            {1, {0.5, 750}}, {2, {0.5, 250, 0, 400}}, {3, {0.5, -250}}, {4, {0.5, 250, 0, negativeSide}}};
    }

    const CRect canvas{0, 0, 1200, 1000};
    CZyrDrawBase_PMCurveDraw drawer;
    RecordingDC dc;
    ZYRDRAW_PMCURVE_D curve{.dPu = 50,
                            .dMu = 100,
                            .dPhiPn = 100,
                            .dPhiMn = 200,
                            .dPhiMny = 100,
                            .dPhiMnz = -100,
                            .dPhiPnMax = 300,
                            .dPemin = 300,
                            .dMemin = 30,
                            .dEmin = 0.1,
                            .dPb = 250,
                            .dMb = 500,
                            .dEb = 2,
                            .dNAAngle = std::numbers::pi / 6,
                            .dLenFactor = 10,
                            .dForceFactor = 2,
                            .dMomentFactor = 3,
                            .strLenUnit = L"mm",
                            .strForceUnit = L"kN",
                            .strMomentUnit = L"kNm",
                            .curvePoints = {{0, {0.5, 750}}, {1, {0.5, 250, 500, 300, 400}}, {2, {0.5, -250}}},
                            .dRho = 0.0125};
};

TEST_F(PMCurve, StandardLayoutHasGridCurvesMarksAndAxesInThatOrder)
{
    drawer.Draw_PMCurve(&dc, curve, true, false, false);
    EXPECT_THAT(
        Units(drawer),
        ElementsAre(
            StartsWith("text 1: '     1500' (1900, -1000); '     1300' (1900, -2000);"),
            StartsWith("text 2: '150' (2900, -11200); '300' (3900, -11200);"),
            EndsWith("; (2000, -11000) (12000, -11000)"), EndsWith("; (12000, -1000) (12000, -11000)"),
            "line 104: (12000, -6000) (2000, -1000); (2000, -1000) (12000, -6000); (12000, -6000) (2000, -11000); "
            "(2000, -11000) (2000, -11000)",
            StartsWith(
                "line 105: (7000, -7250) (2000, -4750); (2000, -4750) (7000, -7250); (7000, -7250) (2000, -9750)"),
            "line 106: (2000, -8500) (6210, -7448)", "circle 108: (6000, -7500) r 50",
            "text 9: '(200,600)' (6000, -7500)", "line 109: (3800, -8000) (4020, -8000); (4000, -7800) (4000, -8200)",
            "circle 109: (4000, -8000) r 50", "text 10: '(100,300)' (4000, -8000)",
            "line 109: (2400, -5500) (2620, -5500)", "circle 109: (2600, -5500) r 50",
            "text 4: '(600,90)' (2700, -5200); 'emin=1.000mm' (2700, -5600)", "line 110: (1900, -5500) (7000, -5500)",
            "text 8: '   600' (1900, -5500)", "line 111: (2000, -8500) (12000, -6000); (12000, -6000) (12500, -6000)",
            "text 5: 'eb=20.00mm' (12500, -6000)",
            "line 101: (2000, -800) (2000, -11200); (1800, -8500) (12200, -8500)",
            "text 6: '0' (1400, -8310); '0' (2000, -11000)", "text 3: 'P (kN)' (2000, -1000); 'M (kNm)' (11000, -8500)",
            "text 7: 'θ=45.00˚' (12000, -1000); 'N.A=30.00˚' (12000, -1500)"));
    // The 10400 of the axial axis fill what the margins of 0.05 and 0.07 leave.
    EXPECT_DOUBLE_EQ(drawer.m_paperFormat.scaleY, 10400 / 880.0);
}

TEST_F(PMCurve, RangesTakeInTheLoadAndAreRoundedOutwards)
{
    // With factors of 1 the axis numbers are the model values themselves.
    curve.dForceFactor = curve.dMomentFactor = 1;
    curve.curvePoints[2].dPn = -80;
    curve.dPu = 1234.4;
    curve.dMu = 1010;
    // Without a minimum eccentricity its label, text 4, is left out below.
    curve.dEmin = 0;
    drawer.Draw_PMCurve(&dc, curve, true, false, false);
    // 1234.4 goes up to 1250 and -80 down to -250, past the curve and the load; the moment 1010
    // goes to 1500.
    const auto forces = Records<UnitKind::Text>(drawer, 1);
    EXPECT_EQ(forces.front().text, L"     1250");
    EXPECT_EQ(forces.back().text, L"     -250");
    EXPECT_EQ(Records<UnitKind::Text>(drawer, 2).back().text, L"1500");
    EXPECT_EQ(Units(drawer, "line 107").size(), 1u) << "the load is beyond the capacity";
    EXPECT_THAT(Units(drawer, "text 4"), IsEmpty());
}

TEST_F(PMCurve, EachEntryPointChoosesItsTextSizes)
{
    drawer.Draw_PMCurve(&dc, curve, true, false, false);
    EXPECT_EQ(TextHeights(), std::pair(20, 22));
    // The report figure has its own canvas, 520 high, which the 10400 of the axis fill: 10400 /
    // 520 = 20.
    drawer.Draw_PMCurve_QReport(&dc, {0, 0, 2000, 520}, curve, true);
    EXPECT_EQ(TextHeights(), std::pair(33, 36));
    EXPECT_DOUBLE_EQ(drawer.m_paperFormat.scaleY, 20) << "a report figure has no margins";
    curve.bNTitle = true;
    drawer.Draw_PMCurve(&dc, curve, true, false, true);
    EXPECT_EQ(TextHeights(), std::pair(36, 39));
    // Cleared so that the N in the title can come from Draw_PMCurve_Vomu alone.
    curve.bNTitle = false;
    drawer.Draw_PMCurve_Vomu(&dc, curve, true, false);
    EXPECT_EQ(TextHeights(), std::pair(16, 17));
    EXPECT_THAT(Units(drawer, "text 3"), ElementsAre(HasSubstr("'N (kN)'")));

    drawer.Set_Canvas({.canvas = {0, 0, 600, 800}, .metafile = true});
    drawer.Draw_MMCurve(&dc, curve, false, RadialPath);
    EXPECT_EQ(TextHeights(), std::pair(28, 31));
    EXPECT_EQ(drawer.m_drawFormats[104].lineWidth, 0);
}

TEST_F(PMCurve, ADrawerWithoutACanvasHasTheSizesOfAnEmptyOne)
{
    CZyrDrawBase_PMCurveDraw bare;
    // The canvas handed over here does not set the text sizes: 10 is what a drawer without
    // Set_Canvas has, where the fixture has 20.
    bare.Draw_PMCurve(&dc, canvas, curve, true, true);
    EXPECT_EQ(bare.m_textFormats[1].height, 10);
    EXPECT_EQ(bare.m_textFormats[11].height, 11);
    EXPECT_EQ(bare.m_drawFormats[113].lineWidth, 3);
    EXPECT_EQ(bare.m_drawFormats[106].lineColor, RGB(128, 0, 0));
}

TEST_F(PMCurve, NothingIsPaintedWithoutPointsOrWithoutBuilding)
{
    drawer.Draw_PMCurve(&dc, curve, false, false, false);
    drawer.Draw_PMCurve(&dc, canvas, curve, false, true);
    // The calls above have points but are told not to build; those below have no points. The
    // context gathers what they paint, so one check at the end covers the seven.
    curve.curvePoints.RemoveAll();
    drawer.Draw_PMCurve(&dc, curve, true, false, false);
    drawer.Draw_PMCurve_Vomu(&dc, curve, true, false);
    drawer.Draw_PMCurve_forPrint(&dc, 2, curve, enPMTable::None);
    drawer.Draw_PMCurve_Pqn(&dc, curve, true, RadialPath);
    drawer.Draw_MMCurve(&dc, curve, true, RadialPath);
    EXPECT_TRUE(dc.Primitives().empty());
}

TEST(PMCurveRules, AnglesAndTheBottomMargin)
{
    const struct {
        double x, y, full, folded;
    } cases[] = {{0, 0, 0, 0}, {0, 1, 90, 90}, {0, -1, 180, 90}, {1, -1, 315, 45}, {-1, -1, 45, 45}, {-1, 0, 0, 0}};
    // False folds the angle into 0 to 90 degrees: (1, -1) has 315 in full and 45 folded.
    for (const auto& [x, y, full, folded] : cases) {
        EXPECT_DOUBLE_EQ(CZyrDrawBase_PMCurveDraw::GetRotationAngle(x, y, true), full) << x << ", " << y;
        EXPECT_DOUBLE_EQ(CZyrDrawBase_PMCurveDraw::GetRotationAngle(x, y, false), folded) << x << ", " << y;
    }
    EXPECT_DOUBLE_EQ(GraphDrawer::GetZoomRatio_Bottom(5), 0.07);
    // The margin grows from 0.07 to at most 0.2 in steps of 0.13 / 7: -123456 takes four of them,
    // and 1e12 is held at the end.
    EXPECT_DOUBLE_EQ(GraphDrawer::GetZoomRatio_Bottom(-123456), 0.07 + 4 * 0.13 / 7);
    EXPECT_DOUBLE_EQ(GraphDrawer::GetZoomRatio_Bottom(1e12), 0.2);
}

TEST_F(PMCurve, HlxLayoutRunsOnToAnOverloadAndHasItsResultsBelow)
{
    curve.dPu = 150;
    curve.dMu = 300;
    drawer.Draw_PMCurve(&dc, canvas, curve, true, true);
    EXPECT_THAT(
        UnitsFrom(6),
        ElementsAre("line 107: (2000, -7000) (5200, -6200)",
                    "line 116: (2000, -7000) (5200, -6200); (5200, -6200) (6800, -5800)",
                    "circle 108: (5200, -6200) r 50", "text 11: '(200,600)' (5200, -6200)",
                    "circle 114: (6800, -5800) r 75; (6800, -5800) r 50; (6800, -5800) r 25",
                    "line 109: (6600, -5800) (7000, -5800); (6800, -5600) (6800, -6000)",
                    "text 11: '(300,900)' (6900, -5900)", "line 109: (2000, -7000) (2480, -4600)",
                    "circle 109: (2480, -4600) r 50", "text 11: '(600,90)' (2580, -4300); 'emin=1.000mm' (2580, -4700)",
                    "line 110: (1500, -4600) (2480, -4600)", "text 12: '   600' (600, -4500)",
                    "line 111: (2000, -7000) (10000, -5000); (10000, -5000) (10500, -5000)",
                    "text 11: 'eb=20.000mm' (10100, -4700)",
                    "line 101: (2000, -800) (2000, -9200); (1800, -7000) (10200, -7000)",
                    "text 11: '0' (1400, -6810); '0' (1800, -9300)", "text 12: 'P (kN)' (800, -700)",
                    "text 11: 'M (kNm)' (9200, -7100)", "text 11: 'θ=45.00˚' (8500, -1200); 'N.A=30.00˚' (8500, -1600)",
                    "line 113: (2000, -10250) (10000, -10250); (2000, -12500) (10000, -12500)",
                    "line 101: (2000, -11000) (10000, -11000); (2000, -11750) (10000, -11750); "
                    "(3000, -10250) (3000, -12500); (6000, -11000) (6000, -12500); (7000, -11000) (7000, -12500)",
                    "text 13: 'ρ' (2500, -10625); 'ΦPn' (2500, -11375); 'Pu' (6500, -11375); 'ΦMn' (2500, -12125); "
                    "'Mu' (6500, -12125)",
                    "text 14: '0.0125' (6200, -10625); '200kN' (3200, -11375); '300kN' (7200, -11375); "
                    "'600kNm' (3200, -12125); '900kNm' (7200, -12125)"));
}

TEST_F(PMCurve, NamedLoadsReplaceTheCapacityAndTheTable)
{
    curve.loadPoints = {{0, 1000, L"LC1"}};
    // PMNamedLoads keeps the range of the curve, so moment 1000 falls at 2000 + 16 x 1000 = 18000,
    // past the frame. PMNamedLoadsInRange widens the range to 1000, at 8 to the unit, which gives
    // 10000. The label stands 100 to the right.
    for (const auto& [kind, label] : {std::pair{PMNamedLoads, "text 11: 'LC1' (18100, -7100)"},
                                      {PMNamedLoadsInRange, "text 11: 'LC1' (10100, -7100)"}}) {
        curve.nKind = kind;
        drawer.Draw_PMCurve(&dc, canvas, curve, true, true);
        EXPECT_THAT(Units(drawer), Contains(label));
        EXPECT_THAT(UnitOrder(drawer), HasSubstr("line 105, circle 114, line 109, text 11, line 109"));
        EXPECT_THAT(Units(drawer, "text 14"), IsEmpty());
    }
}

TEST_F(PMCurve, OnlyTheMetafileExportChoosesTheTable)
{
    const ScratchFolder folder;
    const CString path = FromUtf8((folder / "pm.emf").string());
    // Draw_PMCurve_Convert_BmpImage also writes an enhanced metafile, as the frame shows, but does
    // not heed the wanted table: the last units are those of the results table.
    ASSERT_TRUE(drawer.Draw_PMCurve_Convert_BmpImage(path, 2, curve, enPMTable::PointsBeside));
    EXPECT_EQ(MetafileFrame(folder / "pm.emf"), CRect(0, 0, 21000, 11880));
    EXPECT_THAT(UnitOrder(drawer), EndsWith("line 113, line 101, text 13, text 14"));
    EXPECT_EQ(TextHeights(), std::pair(237, 260));

    ASSERT_TRUE(drawer.Draw_PMCurve_Convert_EmfImage(path, 2, curve, enPMTable::PointsBeside));
    EXPECT_EQ(TextHeights(), std::pair(355, 391));
    // The table is the last four units. The subtraction holds as long as no key is without a unit,
    // since UnitsFrom counts units. 750.00 is the reduced force in display units, 750 x 0.5 x 2.
    EXPECT_THAT(UnitsFrom(static_cast<int>(drawer.Get_FinalEntityNum()) - 4),
                ElementsAre(EndsWith("(18350, -1750); (12250, -3250) (15250, -3250); (15350, -3250) (18350, -3250)"),
                            "line 102: (12250, -2500) (15250, -2500); (15350, -2500) (18350, -2500)",
                            "text 13: 'øPn (kN)' (13750, -1375); 'øMn (kNm)' (16850, -1375)",
                            "text 14: '            750.00' (12550, -2125); '              0.00' (15650, -2125); "
                            "'           -250.00' (12550, -2875); '              0.00' (15650, -2875)"));

    // Without a table the sheet is half as wide, 105 mm.
    ASSERT_TRUE(drawer.Draw_PMCurve_Convert_EmfImage(path, 2, curve, enPMTable::None));
    EXPECT_EQ(MetafileFrame(folder / "pm.emf"), CRect(0, 0, 10500, 7425));
    EXPECT_THAT(Units(drawer, "text 14"), IsEmpty());
}

TEST_F(PMCurve, AnExportGivesTheContextBackAndReportsAFileThatItCannotWrite)
{
    const ScratchFolder folder;
    // The export draws to a context of its own for a while, so the one set here must come back,
    // after failures too.
    drawer.SetCDC(&dc);
    // The two exports have one signature, so a pointer to member runs the same checks on both.
    for (const auto exportImage : {&CZyrDrawBase_PMCurveDraw::Draw_PMCurve_Convert_EmfImage,
                                   &CZyrDrawBase_PMCurveDraw::Draw_PMCurve_Convert_BmpImage}) {
        const auto write = [&](const char* name, const CString& afterNul = {}) {
            CString path = FromUtf8((folder / name).string());
            // A path with a NUL inside must be refused as a whole; cut at the NUL it would create
            // a file named "pa" or "out".
            if (!afterNul.IsEmpty())
                path = WithNul(path, afterNul);
            return (drawer.*exportImage)(path, 2, {}, enPMTable::ResultsBelow);
        };
        // An empty curve is no failure: the sheet is written at its full size.
        EXPECT_TRUE(write("empty.emf"));
        EXPECT_EQ(MetafileFrame(folder / "empty.emf"), CRect(0, 0, 21000, 29700));
        EXPECT_FALSE(write("missing/pm.emf"));
        EXPECT_FALSE(write("pa", L"ge.emf"));
        EXPECT_FALSE(write("out", L"/pm.emf"));
        EXPECT_EQ(drawer.GetDC(), &dc);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "only empty.emf";
}

TEST_F(PMCurve, PqnLayoutHasSignedMoments)
{
    MakeSigned(-70); // the range becomes -100 to 400, at 20 to the unit
    curve.dDirZ = -1;
    // LevelPath keeps the force and compares moments: 100 / 200 = 0.500. Its line is level at the
    // capacity force, -8500 + 1000 = -7500, and runs to 4000 / 0.95 = 4210 from the axis.
    drawer.Draw_PMCurve_Pqn(&dc, curve, true, LevelPath);
    EXPECT_THAT(Units(drawer, "text 2"),
                ElementsAre(StartsWith("text 2: '-300' (-100, -11200); '-150' (900, -11200)")));
    // The negative end is at 2000 - 20 x 70 = 600, and at 1300 on the reduced curve.
    EXPECT_THAT(
        UnitsFrom(4),
        ElementsAre(
            "line 105: (2000, -1000) (10000, -6000); (10000, -6000) (2000, -11000); (2000, -11000) (600, -6000)",
            "line 105: (2000, -4750) (6000, -7250); (6000, -7250) (2000, -9750); (2000, -9750) (1300, -7250)",
            "line 110: (2000, -5500) (10000, -5500)", "text 11: 'Max. Design Axial Force :    600' (2200, -5000)",
            "line 106: (2000, -7500) (6210, -7500)", "line 115: (6000, -8500) (6000, -7500)",
            "circle 108: (6000, -7500) r 50", StartsWith("text 9"), StartsWith("line 109"), StartsWith("circle 109"),
            StartsWith("text 10"), "line 101: (-200, -8500) (10200, -8500); (2000, -800) (2000, -11200)",
            "text 6: '0' (-600, -8310); '0' (2100, -11000)", "text 3: 'P (kN)' (2000, -1000); 'M (kNm)' (10200, -8500)",
            "text 7: 'θ=180.00°' (10200, -1000); 'N.A=0.00°' (10200, -1500); 'Rat=0.500' (10200, -2000)"));

    // UprightPath compares forces at a constant moment: 120 / 100 = 1.200. Past 1 the path changes
    // from format 106 to 107.
    curve.dPu = 120;
    drawer.Draw_PMCurve_Pqn(&dc, curve, true, UprightPath);
    EXPECT_THAT(Units(drawer), testing::IsSupersetOf(
                                   {"line 107: (6000, -8500) (6000, -7448)", "line 116: (2000, -7500) (6000, -7500)"}));
    EXPECT_THAT(Units(drawer, "text 7"), ElementsAre(HasSubstr("Rat=1.200")));
}

TEST_F(PMCurve, PqnLayoutTurnsALongerNegativeSideToTheRight)
{
    MakeSigned(-600); // -600 to 400, at 10 to the unit
    // 375 is 750 x 0.5, the very top of the reduced curve, so the limit cuts nothing off.
    curve.dPhiPnMax = 375;
    drawer.Draw_PMCurve_Pqn(&dc, curve, false, RadialPath);
    // The negative side is mirrored and its numbers lose their sign: -600 lies at 2000 + 10 x 600
    // = 8000 and is labelled 1800.
    EXPECT_THAT(Units(drawer, "text 2").at(0), StartsWith("text 2: '1800' (7900, -11200); '1500' (6900, -11200)"));
    EXPECT_THAT(Units(drawer, "text 2").at(0), HasSubstr(" '0' (1900, -11200)"));
    EXPECT_EQ(Units(drawer, "line 105").at(0),
              "line 105: (2000, -1000) (-2000, -6000); (-2000, -6000) (2000, -11000); (2000, -11000) (8000, -6000)");
    EXPECT_THAT(UnitOrder(drawer), EndsWith("line 105 x2, line 101, text 6, text 3, text 7"))
        << "no load, and no cut-off at the top of the curve";
    EXPECT_THAT(Units(drawer, "text 7"), ElementsAre("text 7: 'N.A=0.00°' (8200, -1500)"));
}

TEST_F(PMCurve, PqnLayoutGivesNoiseOnTheNegativeSideNoStep)
{
    // Rounded to a whole step as -70 was, -0.25 would take a fifth of the width, 100 of 500.
    MakeSigned(-0.25);
    drawer.Draw_PMCurve_Pqn(&dc, curve, false, RadialPath);
    EXPECT_EQ(Records<UnitKind::Line>(drawer, 100).at(0).p1.x, 2000 - 6); // 0.25 x 10000 / 400.25
}

TEST_F(PMCurve, MMDiagramIsCentredAndFollowsTheChosenPath)
{
    // The factor 0.5 and 10 to the unit put My 500 at 2500 up and Mz -400 at 2000 to the left.
    curve.curvePoints = {{0, {0.5, 0, 0, 500, 0}}, {1, {0.5, 0, 0, 0, -400}}};
    // This diagram takes dPu as My and dMu as Mz, so the load lies at (-1200, 300).
    curve.dPu = 30;
    curve.dMu = -120;
    // LevelPath compares Mz, 120 / 100; UprightPath compares My, 30 / 100; RadialPath compares the
    // lengths, 123.7 / 141.4 = 0.875. The path ends at 1000 / 0.95 = 1052 in the direction of the
    // capacity.
    const struct {
        CapacityPath mode;
        const char* path;
        const char* ratio;
    } cases[] = {{LevelPath, "line 107: (0, 1000) (-1052, 1000)", "text 7: 'Rat=1.200' (5000, 5000)"},
                 {UprightPath, "line 107: (-1000, 0) (-1000, 1052)", "text 7: 'Rat=0.300' (5000, 5000)"},
                 {RadialPath, "line 107: (0, 0) (-1052, 1052)", "text 7: 'Rat=0.875' (5000, 5000)"}};
    for (const auto& [mode, path, ratio] : cases) {
        drawer.Draw_MMCurve(&dc, curve, true, mode);
        EXPECT_THAT(
            Units(drawer),
            ElementsAre(StartsWith("text 1: '     1500' (-5100, 5000); '     1200' (-5100, 4000)"),
                        StartsWith("text 2: '-1500' (-5100, -5200)"), StartsWith("line 100"), StartsWith("line 100"),
                        "line 105: (-2000, 0) (0, 2500); (0, 2500) (-2000, 0); (-2000, 0) (-2000, 0)", path,
                        "circle 108: (-1000, 1000) r 50", "text 9: '(300,-300)' (-1000, 1000)",
                        StartsWith("line 109: (-1400, 300) (-1180, 300)"), "circle 109: (-1200, 300) r 50",
                        "text 10: '(90,-360)' (-1200, 300)", "line 101: (0, 5200) (0, -5200); (-5200, 0) (5200, 0)",
                        "text 3: 'My (kNm)' (0, 5000); 'Mz (kNm)' (4000, 0)", ratio));
    }
    // Without the load its path, marks and ratio go; the grid, the curve and the axes stay.
    drawer.Draw_MMCurve(&dc, curve, false, RadialPath);
    EXPECT_EQ(UnitOrder(drawer), "text 1, text 2, line 100 x2, line 105, line 101, text 3");
}

} // namespace
