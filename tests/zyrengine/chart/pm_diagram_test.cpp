// The interaction diagrams that are written straight into metafiles.

#include "zyrdrawbase/chart/zyrdrawbase_pmdiagram.h"

#include "graphics/recording.h"
#include "metafile_frame.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

using Diagram = CZyrDrawBase_PMDiagram;

/// The recording context keeps the logical coordinates.
class MetafileDiagram : public testing::Test {
protected:
    /// Lines as "width: from to", with the style after a width that is not solid; circles; texts at their corner.
    std::vector<std::string> Drawn() const
    {
        // The strings come grouped by kind, lines first, then circles, then texts, so their order
        // says nothing about the order of painting. The tests therefore look for members of the
        // list and not for positions in it.
        std::vector<std::string> drawn;
        // Only the first two points of a polyline are printed, so a longer one would show just its
        // first segment. A pen style other than solid or dash is reported as dot.
        for (const auto& [points, pen] : dc.All<page::Polyline>()) {
            const wchar_t* style = pen.style == PS_SOLID ? L"" : pen.style == PS_DASH ? L" dash" : L" dot";
            drawn.push_back(ToUtf8(Format(L"%g%s: (%g, %g) (%g, %g)", pen.width, style, points[0].x, points[0].y,
                                          points[1].x, points[1].y)));
        }
        for (const page::Ellipse& circle : dc.All<page::Ellipse>()) {
            const auto [x, y] = circle.box.Center();
            drawn.push_back(ToUtf8(Format(L"(%g, %g) r %g", x, y, circle.box.Width() / 2)));
        }
        for (const page::Text& text : dc.All<page::Text>())
            drawn.push_back(ToUtf8(Format(L"'%s' (%g, %g)", text.text, text.position.x, text.position.y)));
        return drawn;
    }

    std::string Texts() const
    {
        std::string texts;
        // Each text is followed by a space, which is why the expected string ends in one.
        for (const page::Text& text : dc.All<page::Text>())
            texts += ToUtf8(text.text) + " ";
        return texts;
    }

    RecordingDC dc;
    ZYRDRAW_MN_CURVE_D lists{101, 0.2, {{0, -0.4}, {200, 0.4}}, {{200, -0.4}, {0, 0.4}}};
    /// At 8 to the unit.
    ZYRDRAW_PMCURVE_D biaxial{.dDirY = 100,
                              .dDirZ = -50,
                              .dMomentFactor = 2,
                              .strMomentUnit = L"kNm",
                              .curvePoints = {{0, {0.5, 0, 0, 500, 0}}, {1, {0.5, 0, 0, 0, -400}}}};
    /// (M, P) lies at (2000 + 16 M, -7000 + 8 P).
    ZYRDRAW_RC_COL_PM_DATA column{.dPu = 50,
                                  .dMu = 100,
                                  .dPhiPn = 100,
                                  .dPhiMn = 200,
                                  .dPhiMnz = -1,
                                  .dPhiPnMax = 300,
                                  .dPemin = 300,
                                  .dMemin = 30,
                                  .dEmin = 0.1,
                                  .dPb = 250,
                                  .dMb = 400,
                                  .dEb = 1.6,
                                  .dMPu = 150,
                                  .dForceFactor = 2,
                                  .strLenUnit = L"m",
                                  .curvePoints = {{1, {0.5, 740}}, {2, {0.5, 250, 300, 400}}, {3, {0.5, -230}}}};
};

TEST_F(MetafileDiagram, PointListsGetEightToSixteenIntervals)
{
    Diagram::PaintMMDiagram(dc, {{}, L"Mz", L"My"}, lists);
    // Both ranges fall into eight intervals here, 200 / 25 and 0.8 / 0.1.
    EXPECT_EQ(Texts(), "0 25 50 75 100 125 150 175 200 -0.4 -0.3 -0.2 -0.1 0 0.1 0.2 0.3 0.4 Mz My ");
    // The data range spans 136 to 2863 both ways, so the point (101, 0.2) lands at 136 + 101 / 200
    // * 2727 = 1513 and 136 + 0.6 / 0.8 * 2727 = 2181. It is marked by a stroke one unit long with
    // a pen 50 wide. The dotted line at 477 belongs to the value 25.
    EXPECT_THAT(Drawn(), IsSupersetOf({"2: (0, 3000) (3000, 3000)", "1 dot: (477, 0) (477, 3000)",
                                       "1 dash: (136, 136) (2863, 2863)", "1: (2863, 136) (136, 2863)",
                                       "50: (1513, 2181) (1513, 2182)"}));
    // Painting has to hand the context back with the pen it had before, here a default one.
    EXPECT_EQ(dc.GetCurrentPen(), CPen());

    dc.Clear();
    // Near 1e20 neighbouring doubles are 16384 apart, so the second range is a single
    // representable step. Adding an eighth of it changes nothing, and a loop that counts by adding
    // would never reach the end.
    Diagram::PaintMMDiagram(dc, {}, {10, 1e20, {{14, 1e20 + 16384}}});
    EXPECT_THAT(Texts(), testing::StartsWith("10 10.5 11 11.5 12 12.5 13 13.5 14 ")) << "and the other axis ends";
}

TEST_F(MetafileDiagram, ARecordsMomentsAreOneLoadOrTwoComponents)
{
    Diagram::PaintMMDiagram(dc, biaxial, Diagram::kLoadPointMode);
    // Positions use the plain moments and labels the moments times the factor 2. The load (-50,
    // 100) is drawn at 8 * -50 = -400 and 8 * 100 = 800 but labelled (200,-100), with the vertical
    // component first.
    EXPECT_THAT(Drawn(), IsSupersetOf({"'      800' (-4800, 3200)", "'-800' (-3300, -4200)", "20: (0, 4000) (-3200, 0)",
                                       "(-400, 800) r 80", "'(200,-100)' (-400, 800)", "5: (-4200, 0) (4200, 0)",
                                       "'Mz (kNm)' (3900, -4500)"}));
    // The ray from the origin runs a little past the load: -400 / 0.95 = -421 and 800 / 0.95 =
    // 842. Its pen is left open by matching only the end of the string.
    EXPECT_THAT(Drawn(), Contains(testing::EndsWith(": (0, 0) (-421, 842)")));

    dc.Clear();
    Diagram::PaintMMDiagram(dc, biaxial, 1);
    // In this mode each component gets its own smaller circle on its own axis, so the other
    // coordinate is 0.
    EXPECT_THAT(Drawn(),
                IsSupersetOf({"(-400, 0) r 60", "'Mnz(-100)' (-400, 0)", "(0, 800) r 60", "'Mny(200)' (0, 800)"}));
}

TEST_F(MetafileDiagram, AColumnHasItsCurvesAndCharacteristicPoints)
{
    Diagram::PaintPMDiagram(dc, column);
    // The middle curve point has moments 300 and 400, which combine to 500, so it lies at x = 2000
    // + 16 * 500 = 10000. The second curve is the first times its leading 0.5: (250, 125) gives
    // (6000, -6000), and -230 becomes -115 at y = -7920.
    EXPECT_THAT(Drawn(), IsSupersetOf({"'     1500' (1200, -900)", "'     -500' (1200, -8900)", "'500' (9900, -9200)",
                                       "4: (2000, -1080) (10000, -5000)", "4: (6000, -6000) (2000, -7920)",
                                       "1: (2000, -7000) (5368, -6157)", "'(200,200)' (5300, -6300)",
                                       "4: (3400, -6600) (3620, -6600)", "'emin=0.100m' (2580, -4700)",
                                       "1 dash: (1500, -4600) (2480, -4600)", "4: (8400, -5000) (8900, -5000)",
                                       "'eb=1.600m' (8500, -4700)", "3: (1800, -7000) (10200, -7000)",
                                       "'θ  =90.00˚' (8500, -1200)"}));
}

TEST_F(MetafileDiagram, AColumnsSwitchesReplaceTheLoadTheCutOffAndTheBalancePoint)
{
    column.nKind = PMNamedLoads;
    column.loadPoints = {{0, 1000, L"LC1"}}; // which halves the moment scale
    column.nMode = ZYRDRAW_RC_COL_PM_DATA::kMomentAtLoadMode;
    column.dPhiPnMaxSwitch = 1;
    Diagram::PaintPMDiagram(dc, column);
    // At 8 instead of 16 to the unit of moment, the named load 1000 lies at x = 10000 and the
    // moment 150 at the load 50 lies at x = 3200. The vertical scale stays at 8, so that load is
    // still at y = -6600.
    EXPECT_THAT(Drawn(), IsSupersetOf({"4: (9800, -7000) (10200, -7000)", "'LC1' (10100, -7100)", "(3200, -6600) r 50",
                                       "'(100,150)' (3300, -6300)"}));
    // The pattern is searched in every recorded string, so one dashed line of whatever width is
    // enough to fail.
    EXPECT_THAT(Drawn(), Not(Contains(testing::ContainsRegex("dash|eb=|200,200"))));
}

TEST_F(MetafileDiagram, EachWriterHasItsFrameAndFlatListsGiveNoFile)
{
    const ScratchFolder folder;
    const auto path = [&](const char* name) { return FromUtf8((folder / name).string()); };
    Diagram::DrawMMDiagram({path("lists.emf")}, lists);
    Diagram::DrawMMDiagram(path("mm.emf"), biaxial, 0);
    Diagram::DrawPMDiagram(path("pm.emf"), column);
    EXPECT_EQ(MetafileFrame(folder / "lists.emf"), CRect(-420, -3000, 3000, 250));
    EXPECT_EQ(MetafileFrame(folder / "mm.emf"), CRect(-5500, -5500, 5500, 5500));
    EXPECT_EQ(MetafileFrame(folder / "pm.emf"), CRect(0, 0, 11910, 10580));

    // The point and the only curve point share the second coordinate 2, so that range has no
    // height to scale by.
    Diagram::DrawMMDiagram({path("flat.emf")}, {1, 2, {{5, 2}}});
    EXPECT_FALSE(std::filesystem::exists(folder / "flat.emf"));
}

TEST(MetafileDiagramNation, OnlyCodeOneIsTheUnitedStates)
{
    // A default constructed diagram has to answer no as well.
    EXPECT_FALSE(Diagram().IsNationCodeUS());
    EXPECT_TRUE(Diagram(1).IsNationCodeUS());
}

} // namespace
