// Bases of steel columns, and the results of their plates. Lengths are millimetres.

#include "samples/catalogue.h"
#include "samples/plate/analysis.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/plate/zyrdrawbase_baseplatedraw.h"

namespace zyr::samples {
namespace {

using Beam = ZYRDRAW_RESULT_MODEL_BEAM;

/// H 300 x 300 x 10 x 15 on a plate of 600 x 600 x 36 with eight ribs, wing plates and M24 anchors.
ZYRDRAW_BASEPLATE HColumn(PlateView view)
{
    // The other bases in this group start as copies of this record and override parts of it, so a
    // change here reaches them too. Analysed also needs the plate, column, ribs and anchors to
    // stay on the 50 mm mesh lines.
    ZYRDRAW_BASEPLATE base{.view = view,
                           .anchorDiameter = 24,
                           .embedmentFactor = 20,
                           .anchorEdgeX = 50,
                           .anchorEdgeY = 50,
                           .nutWidth = 41.6,
                           .nutHeight = 19,
                           .washerWidth = 56,
                           .washerThickness = 6,
                           .columnDepth = 300,
                           .columnWidth = 300,
                           .webThickness = 10,
                           .flangeThickness = 15,
                           .rootRadius = 18,
                           .wingThickness = 12,
                           .wingHeight = 250,
                           .ribThickness = 12,
                           .ribLength = 150,
                           .ribFlatLength = 30,
                           .ribHeightAtColumn = 250,
                           .ribHeightAtEnd = 120,
                           .pedestalWidth = 800,
                           .pedestalDepth = 800,
                           .plateWidth = 600,
                           .plateDepth = 600,
                           .plateThickness = 36,
                           .groutThickness = 30,
                           .columnHeight = 400,
                           .pedestalHeight = 600,
                           .sectionOffset = 1000,
                           .columnShape = L"H",
                           .hasPedestal = true,
                           .hasWingPlates = true,
                           .hasRibs = true};
    // Each pass of the inner loop adds one rib along x and one along y, eight in total. They start
    // at 150, half the column's depth and width, and end at 300, the plate's edge, which agrees
    // with the rib length of 150.
    for (const double side : {1, -1}) {
        for (const double along : {100, -100}) {
            base.ribs.Add({{150 * side, along}, {300 * side, along}});
            base.ribs.Add({{along, 150 * side}, {along, 300 * side}});
        }
        // A row of three anchors at y = 250, then one at y = -250: half the plate's 600 less the
        // edge distance of 50.
        base.anchors.Append({{-250, 250 * side}, {0, 250 * side}, {250, 250 * side}});
    }
    return base;
}

ZYRDRAW_BASEPLATE BoxColumn()
{
    // The ribs, anchors and plate size are kept from the H column; only the column's shape and
    // walls, the wings, the anchor kind and the pedestal differ.
    ZYRDRAW_BASEPLATE base = HColumn(PlateView::PlanAndSection);
    base.columnShape = L"B";
    base.webThickness = base.flangeThickness = 16;
    base.wingAlongX = base.wingAlongY = true;
    base.anchorKind = AnchorKind::PostInstalled;
    base.embedmentFactor = 12;
    base.hasPedestal = false;
    return base;
}

/// A pipe of 318.5 x 9 on a round plate and pedestal.
ZYRDRAW_BASEPLATE PipeColumn()
{
    ZYRDRAW_BASEPLATE base = HColumn(PlateView::PlanAndSection);
    base.columnShape = L"P";
    base.pipeDiameter = 318.5;
    base.pipeThickness = 9;
    base.wingAlongX = base.wingAlongY = true;
    base.plateShape = base.pedestalShape = BasePlateShape::Circle;
    // The pipe's 318.5 plus a rib of 150 on either side.
    base.plateDiameter = 618.5;
    base.pedestalDiameter = 850;
    base.sectionOffset = 1050;
    // Both lists arrive filled with the H column's entries and must be emptied first, or the loop
    // below would add to them.
    base.ribs = {};
    base.anchors = {};
    // Turns a radius and an angle in degrees into the point type that the record holds.
    const auto polar = [](double radius, double angle) {
        const T_ZYR_POINT point = Rotated({radius, 0}, angle);
        return ZYRDRAW_POINT{point.x, point.y};
    };
    for (const double angle : {0, 90, 180, 270}) {
        base.ribs.Add({polar(base.pipeDiameter / 2, angle), polar(base.plateDiameter / 2, angle)});
        // The extra 45 degrees puts each anchor midway between two ribs, at about 177 mm from both
        // axes.
        base.anchors.Add(polar(250, angle + 45));
    }
    return base;
}

/// A light post on a plain plate.
ZYRDRAW_BASEPLATE Post(const CString& shape, double width)
{
    ZYRDRAW_BASEPLATE base = HColumn(PlateView::PlanAndSection);
    base.columnShape = shape;
    base.columnDepth = 200;
    base.columnWidth = width;
    base.plateWidth = base.plateDepth = 400;
    base.sectionOffset = 900;
    // The ribs copied from HColumn stay in the list, and this flag alone marks them as absent.
    base.hasPedestal = base.hasWingPlates = base.hasRibs = false;
    // Half the plate's 400 less the edge distance of 50 gives 150. Assigning the list replaces the
    // H column's anchors instead of adding to them.
    base.anchors = {{-150, -150}, {150, -150}, {-150, 150}, {150, 150}};
    return base;
}

ZYRDRAW_BASEPLATE Analysed(PlateView view)
{
    ZYRDRAW_BASEPLATE base = HColumn(view);
    // The mesh must have the size of the drawn plate: 600 x 600 gives 13 nodes in a row.
    PlateAnalysis analysis(base.plateWidth, base.plateDepth);
    analysis.AddHSection(base.columnDepth, base.columnWidth);
    for (const ZYRDRAW_BASEPLATE_RIB& rib : base.ribs)
        analysis.AddMember(rib.columnEnd, rib.outerEnd, Beam::RibPlate);
    for (const ZYRDRAW_POINT& anchor : base.anchors)
        analysis.AddAnchor(anchor);
    // The analysis is given the column and the ribs but no wing plates, so the drawing leaves them
    // out as well.
    base.hasWingPlates = false;
    // Copied only after the members and anchors are in, since each of them adds to the result or
    // changes it.
    base.result = analysis.Result();
    base.showContours = base.showLegend = base.showMesh = true;
    return base;
}

const Family kBasePlates("plate", [](const Family& plate) {
    constexpr auto kDraw = &CZyrDrawBase_BasePlateDraw::Draw_BasePlate;
    constexpr auto kReport = &CZyrDrawBase_BasePlateDraw::DrawBasePlateForReport;
    // Taller than wide, for the pictures that show a plan and a section together.
    constexpr CSize kUpright{700, 1100};
    plate.Add("base_h", HColumn(PlateView::PlanAndSection), kDraw, kUpright);
    plate.Add("base_h_plan", HColumn(PlateView::Plan), kDraw);
    plate.Add("base_h_section", HColumn(PlateView::Section), kDraw);
    plate.Add("base_h_report", HColumn(PlateView::PlanAndSection), kReport, {1100, 700});
    plate.Add("base_box", BoxColumn(), kDraw, kUpright);
    plate.Add("base_pipe", PipeColumn(), kDraw, kUpright);
    plate.Add("base_angle", Post(L"L", 200), kDraw, kUpright);
    plate.Add("base_channel", Post(L"C", 90), kDraw, kUpright);
    // One picture for each result view, named for instance base_result_moment_1. Each call builds
    // its own base and analysis, so the pictures share no state.
    for (const auto& [name, view] : kPlateResultViews)
        plate.Add(std::string("base_result_") + name, Analysed(view), kDraw, {700, 700});
    plate.Add("base_result_report", Analysed(PlateView::PlateShear2), kReport, {700, 700});
});

} // namespace
} // namespace zyr::samples
