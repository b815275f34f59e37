// Concrete and steel stairs and their analysis model. Lengths are millimetres, forces kN and kNm.

#include "samples/catalogue.h"
#include "zyrdrawbase/members/wall/zyrdrawbase_stairdraw.h"

namespace zyr::samples {
namespace {

// Builds concrete and steel stair records and registers them with closures made by StairDrawing.
// ConcreteStair and SteelStair give the base records; the variants take a copy and overwrite a few
// fields, so a change to a base reaches them too. AnalysedStair adds nodes, elements and sampled
// forces to the concrete stair, using closed beam formulas instead of solving the model.
constexpr CSize kSheet{1000, 1100};

ZYRDRAW_STAIR ConcreteStair(StairSupport support)
{
    const ZYRDRAW_EACHREBAR_STAIR landing{L"D13@200", L"D16@200", L"D10@250", 250, L"D13@200", 200};
    const ZYRDRAW_EACHREBAR_STAIR flight{L"D13@200", L"D16@150", L"D10@250", 250, L"D10@250", 250};
    return {.nSupportType = support,
            .nLeftEndType = StairEnd::Fixed,
            .nRightEndType = StairEnd::Roller,
            .nBarRadius = 12,
            .dLandingThick = 200,
            .dWaistThick = 180,
            .dCover = 30,
            .dWallThick = 100,
            .dLanding1 = 1500,
            .dLanding2 = 1500,
            .dRun = 2700,
            .dHeight = 1650,
            .dWidth = 2800,
            .dLeaderUnit = 150,
            .arRebar = {landing, landing, flight},
            .EndRebar = {.bUse = true, .nCount = 6, .dGap = 40, .strBar = L"D16"}};
}

/// Spans between its ends, or else each landing and the flight span on their own, under 12 kN per metre of plan.
ZYRDRAW_STAIR AnalysedStair(StairView view, StairSupport support, StairEnd lowerEnd = StairEnd::Pinned)
{
    constexpr double kLoad = 12;
    constexpr double kLength = 5.7;
    constexpr int kIntervals = 12;
    ZYRDRAW_STAIR stair = ConcreteStair(support);
    stair.nDrawType = view;
    stair.nLeftEndType = lowerEnd;
    // The nodes and kLength repeat the measures of ConcreteStair, 1500 + 2700 + 1500 = 5700 and a
    // height of 1650, and have to change with them.
    stair.arNode = {{.x = 0}, {.x = 1500}, {.x = 4200, .z = 1650}, {.x = 5700, .z = 1650}};
    // Node numbers count from 1, while the loop below indexes arNode from 0. It relies on element
    // i lying between positions i and i + 1.
    stair.arBeam = {{1, 2}, {2, 3}, {3, 4}};

    const bool isOneSpan = support == StairSupport::Ends;
    for (int element = 0; element < stair.arBeam.GetSize(); ++element) {
        const double length = (stair.arNode[element + 1].x - stair.arNode[element].x) / 1000;
        // In one span, x runs on from the lower end, so the flight covers 1.5 to 4.2 m of 5.7.
        // Otherwise each element starts again at 0 with its own length as span, and the flight's
        // moment peaks at 12 * 2.7 * 2.7 / 8 = 10.9.
        const double from = isOneSpan ? stair.arNode[element].x / 1000 : 0;
        const double span = isOneSpan ? kLength : length;
        // A fixed lower end takes the moment of a propped cantilever.
        const double endMoment = lowerEnd == StairEnd::Fixed ? -kLoad * span * span / 8 : 0;
        // Fixed over 5.7 m, the end moment is -48.7 and the reaction 34.2 + 8.55 = 42.75, five
        // eighths of the load, which brings the moment back to zero at the upper end. Without an
        // end moment it is half the load.
        const double reaction = kLoad * span / 2 - endMoment / span;
        ZYRDRAW_STAIR_FORCE force;
        // Both ends are sampled, which makes thirteen values. In one span an element's last value
        // therefore equals the next one's first.
        for (int i = 0; i <= kIntervals; ++i) {
            const double x = from + length * i / kIntervals;
            force.arShear.Add(reaction - kLoad * x);
            force.arMoment.Add(endMoment + reaction * x - kLoad * x * x / 2);
        }
        stair.arForce.Add(force);
    }
    return stair;
}

ZYRDRAW_STAIR_STL_MEMBER Beam(double depth, double breadth, double web, double flange, double spacing = 0)
{
    // The label shows depth and breadth only, and %g leaves out needless decimals: H-300x150.
    return {L"H", {depth, breadth, web, flange}, depth, breadth, Format(L"H-%gx%g", depth, breadth), spacing};
}

ZYRDRAW_STAIR SteelStair(StairSupport support)
{
    return {.nSupportType = support,
            .nLeftEndType = StairEnd::Pinned,
            .nRightEndType = StairEnd::Fixed,
            .dWallThick = 100,
            .dLanding1 = 1500,
            .dLanding2 = 2500,
            .dRun = 2700,
            .dHeight = 3400,
            .dWidth = 2600,
            .dLeaderUnit = 220,
            .bSteel = true,
            .ST1 = Beam(300, 150, 6.5, 9),
            .ST2 = Beam(250, 125, 6, 9),
            .ST3 = Beam(200, 100, 5.5, 8),
            .ST4 = Beam(100, 50, 5, 7, 450),
            .dPlateT = 6,
            .dPlateH1 = 40,
            .dPlateH2 = 25,
            .dPlateW = 270,
            .bColumn = true,
            .COL = Beam(250, 250, 9, 14)};
}

ZYRDRAW_STAIR StairBetweenCrossBeams()
{
    ZYRDRAW_STAIR stair = SteelStair(StairSupport::CrossBeams);
    stair.COL.dSpacing = 90;
    stair.dPlateH1 = 0;
    return stair;
}

ZYRDRAW_STAIR StairWithoutLandings()
{
    ZYRDRAW_STAIR stair = SteelStair(StairSupport::FullStringers);
    stair.dLanding1 = stair.dLanding2 = 0;
    // The run remains a whole multiple of dPlateW: 3600 / 240 = 15 here, 2700 / 270 = 10 in
    // SteelStair.
    stair.dRun = 3600;
    stair.dPlateH1 = stair.dPlateH2 = 0;
    stair.dPlateW = 240;
    return stair;
}

/// The canvas is inset on the left, where the drawer's own margin is too small for the dimensions.
auto StairDrawing(int textHeight, bool compact = false)
{
    // Captures by value, since the closure is used after StairDrawing has returned.
    return [=](const Canvas& canvas, ZYRDRAW_STAIR& stair) {
        // A local copy, so the inset and text height stay with this drawing. The inset grows with
        // the text: 42 for a height of 14, 54 for 18.
        CanvasSettings settings = canvas.Settings();
        settings.canvas.left += 3 * textHeight;
        settings.textHeight = textHeight;
        CZyrDrawBase_StairDraw drawer;
        drawer.Set_Canvas(settings);
        drawer.Draw_Stair(canvas.dc, stair, compact);
        canvas.Keep(drawer);
    };
}

const Family kStairs("wall", [](const Family& wall) {
    using enum StairSupport;
    const auto drawing = StairDrawing(14);
    wall.Add("stair_rc_side_walls", ConcreteStair(SideWalls), drawing, kSheet);
    wall.Add("stair_rc_end_supports", ConcreteStair(Ends), drawing, kSheet);
    wall.Add("stair_rc_compact", ConcreteStair(SideWalls), StairDrawing(14, true));
    wall.Add("stair_steel_full_stringers", SteelStair(FullStringers), drawing, kSheet);
    wall.Add("stair_steel_cross_beams", StairBetweenCrossBeams(), drawing, kSheet);
    wall.Add("stair_steel_without_landings", StairWithoutLandings(), drawing, kSheet);

    const auto diagram = StairDrawing(18);
    // The one sample with a fixed lower end, so its diagram starts from a hogging moment; the
    // other two start from zero.
    wall.Add("stair_moment", AnalysedStair(StairView::Moment, Ends, StairEnd::Fixed), diagram, {1100, 600});
    wall.Add("stair_moment_side_walls", AnalysedStair(StairView::Moment, SideWalls), diagram, {1100, 600});
    wall.Add("stair_shear", AnalysedStair(StairView::Shear, Ends), diagram, {1100, 600});
});

} // namespace
} // namespace zyr::samples
