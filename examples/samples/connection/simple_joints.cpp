// Beams on fin plates and end plates, and splices between columns of different sizes. Lengths are millimetres.

#include "samples/connection/stock.h"
#include "zyrdrawbase/members/connection/zyrdrawbase_sbc_ec.h"

namespace zyr::samples {
namespace {

using namespace stock;
using Joint = ZYRDRAW_SBC_EC;
using enum ShearConnectionType;

// Pairs each x with each y, keeping bolts of the same x together. Braced lists can be passed
// directly, and an empty one gives no bolts.
CArray<ZYRDRAW_BOLT_COORD> Grid(std::initializer_list<double> xs, std::initializer_list<double> ys)
{
    CArray<ZYRDRAW_BOLT_COORD> bolts;
    for (const double x : xs) {
        for (const double y : ys)
            bolts.Add({x, y});
    }
    return bolts;
}

/// An H-400x200 on an H-600x200 girder, which calls for a cope, or on an H-300x300 column.
Joint Beam(ShearConnectionType type, SupportSide side = SupportSide::Flange)
{
    // Types that are neither on a girder nor on a fin fall through to an end plate on a column, so
    // a column splice must not be built here.
    const bool onGirder = type == FinPlateOnGirder || type == EndPlateOnGirder;
    const bool onFin = type == FinPlateOnGirder || type == FinPlateOnColumn;
    // The bolt pattern follows the plate: a fin gets two lines of four, an end plate one line of
    // three at 46 from the web face.
    Joint joint{.connType = type,
                .supportSide = side,
                .section1 = HSection(400, 200, 8, 13, 16),
                .section2 = onGirder ? HSection(600, 200, 11, 17, 22) : HSection(300, 300, 10, 15, 18),
                .bolt = kM20,
                .plateThick = 10,
                .webBolts = onFin ? Grid({50, 120}, {-105, -35, 35, 105}) : Grid({46}, {-80, 0, 80}),
                .topCope = onGirder};
    if (!onFin) {
        // The width counts from the face of the 8 thick web: 2 × 86 + 8 = 180, and for the bolts 2
        // × 46 + 8 = 100.
        joint.webPlate[Joint::WebPlateWidth] = 86; // 180 across the web, for a gauge of 100
        // The bolts span 160, and an edge of 40 at each end makes 240.
        joint.webPlate[Joint::WebPlateLength] = 240;
    }
    // Goes together with the topCope flag. The 50 is more than the girder's flange and fillet, 17
    // + 22 = 39, so the beam's corner clears them.
    joint.detail[Joint::TopCopeDepth] = onGirder ? 50 : 0;
    joint.detail[Joint::Setback] = 10;
    joint.detail[Joint::WebEdge] = joint.detail[Joint::ChainOffset] = 40;
    return joint;
}

// Lowers the beam until it passes under the girder's flange, which makes the cope needless.
Joint DroppedBeam()
{
    Joint joint = Beam(FinPlateOnGirder);
    // The drop of 80 exceeds the 39 taken up by the girder's flange and fillet.
    joint.beamDrop = 80;
    // The flag and the depth are cleared together so that the record doesn't contradict itself.
    joint.topCope = false;
    joint.detail[Joint::TopCopeDepth] = 0;
    return joint;
}

// Reuses the end plate joint but swaps both sections, so the plate and bolt positions worked out
// for an 8 thick web have to be set again.
Joint BoxBeamOnBoxColumn()
{
    Joint joint = Beam(EndPlateOnColumn);
    joint.section1 = {.shape = L"B", .H = 300, .B = 150, .tw = 9, .tf = 9};
    joint.section2 = {.shape = L"B", .H = 350, .B = 350, .tw = 12, .tf = 12};
    // With a wall of 9, 2 × 110.5 + 9 = 230 and 2 × 150.5 + 9 = 310. The bolts sit 115 from the
    // centre, 40 outside the 150 wide box.
    joint.webBolts = Grid({110.5}, {-80, 0, 80}); // a gauge of 230 on a plate 310 wide
    joint.webPlate[Joint::WebPlateWidth] = 150.5;
    joint.webPlate[Joint::WebPlateLength] = 330;
    joint.endPlateInFront = true;
    return joint;
}

// Only the support changes; the fin, bolts and setback remain those of the column joint. For the
// pipe, H is the outside diameter and B the wall.
Joint BeamOnPipe()
{
    Joint joint = Beam(FinPlateOnColumn);
    joint.section2 = {.shape = L"P", .H = 318.5, .B = 9};
    return joint;
}

/// An H-350x350 on an H-400x400, with fillers to make up the difference.
Joint Splice(FlangePlateLayout layout, ConnectionView view = ConnectionView::All)
{
    // The depths differ by 50, so the fillers have 25 to make up on each flange. The internal
    // positions repeat the x values of the flange bolts and have to move with them.
    Joint joint{.connType = ColumnSplice,
                .section1 = HSection(350, 350, 12, 19, 20),
                .section2 = HSection(400, 400, 13, 21, 22),
                .bolt = kM20,
                .webPlateThick = 9,
                .flangePlateThick = 16,
                .flangePlateLayout = layout,
                .viewMode = view,
                .flangeIntPositions = {-110, 110},
                .webBolts = Grid({-40, 40}, {40, 120}),
                .flangeBolts = Grid({-110, 110}, {45, 125, 205})};
    joint.flangePlate[Joint::InternalWidth] = 90;
    // The last bolt at 205 plus the edge of 45 gives 250. The internal sizes are filled in for
    // every layout, including the external one.
    joint.flangePlate[Joint::InternalLength] = 250;
    joint.detail[Joint::WebEdge] = joint.detail[Joint::ChainOffset] = 40;
    joint.detail[Joint::FlangeEdge1] = joint.detail[Joint::FlangeEdge2] = 45;
    return joint;
}

// Takes the external splice and moves the web bolts 20 further from the joint, with web plate
// sizes to suit.
Joint SpliceOnDivisionPlate()
{
    Joint joint = Splice(FlangePlateLayout::External);
    joint.hasDivisionPlate = true;
    joint.divisionPlateThick = 25;
    joint.webPlate[Joint::AngleToeToBolts] = 40;
    joint.webBolts = Grid({-40, 40}, {60, 140});
    // The bolts are 80 apart, which with two edges of 40 gives 160; in length, the far bolt at 140
    // plus 40 gives 180.
    joint.webPlate[Joint::WebPlateWidth] = 160;
    joint.webPlate[Joint::WebPlateLength] = 180;
    return joint;
}

const Family kSimpleJoints("connection", [](const Family& connection) {
    constexpr CSize kWide{1000, 600};
    constexpr CSize kSquare{1000, 1000};
    // Both methods take the same joint record, so any sample can switch between preview and
    // report; the report is given the wider border.
    const auto preview = WithBorder(&CZyrDrawBase_SBC_EC::DRAW_PREVIEW, 20);
    const auto report = WithBorder(&CZyrDrawBase_SBC_EC::DRAW_REPORT, 50);

    connection.Add("fin_plate_on_girder", Beam(FinPlateOnGirder), preview, kWide);
    connection.Add("fin_plate_dropped_report", DroppedBeam(), report, kWide);
    connection.Add("fin_plate_on_column_flange", Beam(FinPlateOnColumn), preview, kWide);
    connection.Add("fin_plate_on_pipe", BeamOnPipe(), preview, kWide);
    connection.Add("end_plate_on_girder", Beam(EndPlateOnGirder), preview, kWide);
    // The only beam that meets the column's web; the others rely on the default, the flange.
    connection.Add("end_plate_on_column_web", Beam(EndPlateOnColumn, SupportSide::Web), preview, kWide);
    connection.Add("end_plate_box_beam", BoxBeamOnBoxColumn(), preview, kWide);

    using enum FlangePlateLayout;
    connection.Add("stepped_splice_external", Splice(External), preview, kSquare);
    connection.Add("stepped_splice_internal_report", Splice(Internal), report, kSquare);
    connection.Add("stepped_splice_division_plate", SpliceOnDivisionPlate(), preview, kSquare);
    // The single views have no canvas size of their own and use the default of Add.
    connection.Add("stepped_splice_plan", Splice(External, ConnectionView::Plan), preview);
    connection.Add("stepped_splice_elevation", Splice(Internal, ConnectionView::Elevation), preview);
    connection.Add("stepped_splice_section", Splice(External, ConnectionView::Side), preview);
});

} // namespace
} // namespace zyr::samples
