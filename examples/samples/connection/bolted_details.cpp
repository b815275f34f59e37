// Bolted splices, shear connections and bolt holes. Lengths are millimetres.

#include "samples/connection/stock.h"
#include "zyrdrawbase/members/connection/zyrdrawbase_boltconnectiondraw.h"

namespace zyr::samples {
namespace {

using namespace stock;

// Works for any record that has these six members, here the connection and the single bolt hole.
// The record is passed by value and returned, so the caller's own is untouched, and bolt sizes set
// beforehand are overwritten.
template <class Record>
Record WithM20(Record record)
{
    record.headHeight = kM20.headHeight;
    record.diameter = kM20.diameter;
    record.headWidth = kM20.headWidth;
    record.nutHeight = kM20.nutHeight;
    record.washerDiameter = kM20.washerDiameter;
    record.washerThickness = kM20.washerThickness;
    return record;
}

// Forms every pairing of the two lists, so four positions across and two along give eight bolts.
// An empty list on either side gives no bolts.
CArray<ZYRDRAW_POINT> Grid(const CArray<double>& across, const CArray<double>& along)
{
    CArray<ZYRDRAW_POINT> bolts;
    // The outer loop runs across, so bolts that share an x follow one another in the result.
    for (const double x : across) {
        for (const double y : along)
            bolts.Add({x, y});
    }
    return bolts;
}

// Turns the row and column lists into bolt points and adds the M20 sizes. The lists must be filled
// in first; points set by hand are replaced, and empty flange lists leave the flanges without
// bolts.
ZYRDRAW_BOLTCON Bolted(ZYRDRAW_BOLTCON detail)
{
    detail.webBolts = Grid(detail.webBoltRows, detail.webBoltColumns);
    detail.flangeBolts = Grid(detail.flangeBoltGauges, detail.flangeBoltPitches);
    return WithM20(detail);
}

/// An H-500x200 girder, or an H-400x400 column.
ZYRDRAW_BOLTCON Splice(BoltConnectionType type, ConnectionView view)
{
    // One flag selects all the paired sizes below, so that section, plates and bolts stay matched.
    // Every type other than ColumnSplice gets the girder's sizes.
    const bool isColumn = type == BoltConnectionType::ColumnSplice;
    // Plates, edges and bolts have to add up. For the girder's web the rows span 240 and two edges
    // of 40 make the 320 plate; for its flange 120 + 2 × 40 = 200. Along the flange the last
    // pitch, 255, plus an edge of 45 gives 300. The column works the same way: 160 + 80 = 240 and
    // 240 + 160 = 400.
    return Bolted({.shape = L"H",
                   .viewMode = view,
                   .extraLength = 50,
                   .viewSpacing = isColumn ? 250.0 : 110.0,
                   .flangeEdgeAcross = isColumn ? 80.0 : 40.0,
                   .flangeEdgeAlong = 45,
                   .gap = 10,
                   .flangePlateWidth = isColumn ? 400.0 : 200.0,
                   .innerPlateWidth = isColumn ? 160.0 : 75.0,
                   .flangePlateLength = 300,
                   .webEdgeAcross = 40,
                   .webEdgeAlong = 45,
                   .webGap = 10,
                   .webPlateHeight = isColumn ? 240.0 : 320.0,
                   .webPlateLength = 160,
                   .webPlateThick = 9,
                   .flangePlateThick = 12,
                   .innerPlateThick = 12,
                   .connType = type,
                   .H = isColumn ? 400.0 : 500.0,
                   .B = isColumn ? 400.0 : 200.0,
                   .tw = isColumn ? 13.0 : 10.0,
                   .tf = isColumn ? 21.0 : 16.0,
                   .r = 20,
                   .webBoltRows = isColumn ? CArray<double>{-80, 0, 80} : CArray<double>{-120, -40, 40, 120},
                   .webBoltColumns = {45, 115},
                   .flangeBoltGauges = isColumn ? CArray<double>{-120, 120} : CArray<double>{-60, 60},
                   .flangeBoltPitches = {45, 115, 185, 255}});
}

/// The girder with outer flange plates only, and round-headed bolts.
ZYRDRAW_BOLTCON OuterPlateSplice()
{
    // Starts from the finished girder, whose bolt points are already built. Changing the row or
    // pitch lists here would therefore not move any bolts.
    ZYRDRAW_BOLTCON splice = Splice(BoltConnectionType::GirderSplice, ConnectionView::All);
    splice.noInnerPlates = true;
    // One plate of 19 replaces an outer and an inner plate of 12 each.
    splice.flangePlateThick = 19;
    splice.headType = BoltHead::Round;
    return splice;
}

/// An H-400x200 beam on one plate, with slots along the beam.
ZYRDRAW_BOLTCON BeamEnd(ConnectionView view)
{
    // The rows span 210, which with two edges of 40 gives the plate height of 290, and the last
    // column at 120 plus an edge of 45 gives the length of 165. The plate also fits between the
    // root fillets: 400 - 2 × (13 + 16) = 342. No flange bolts are listed, since only the web is
    // connected.
    return Bolted({.shape = L"H",
                   .viewMode = view,
                   .extraLength = 100,
                   .webEdgeAcross = 40,
                   .webEdgeAlong = 45,
                   .webGap = 15,
                   .webPlateHeight = 290,
                   .webPlateLength = 165,
                   .webPlateThick = 12,
                   .connType = BoltConnectionType::Shear,
                   .singleWebPlate = true,
                   .H = 400,
                   .B = 200,
                   .tw = 8,
                   .tf = 13,
                   .r = 16,
                   .webBoltRows = {-105, -35, 35, 105},
                   .webBoltColumns = {45, 120},
                   .holeType = BoltHoleType::ShortSlot,
                   .slotLengthMode = SlotLengthMode::Overall,
                   .holeWidth = 22,
                   .slotLength = 28,
                   .webBoltFlag = true});
}

/// A P-267.4x12 brace between two plates.
ZYRDRAW_BOLTCON PipeEnd()
{
    // For shape P, H carries the outside diameter and B the wall thickness. The plate again
    // follows the bolts: 90 + 2 × 45 = 180 high and 185 + 45 = 230 long.
    return Bolted({.shape = L"P",
                   .extraLength = 150,
                   .webEdgeAcross = 45,
                   .webEdgeAlong = 45,
                   .webGap = 50,
                   .webPlateHeight = 180,
                   .webPlateLength = 230,
                   .webPlateThick = 9,
                   .connType = BoltConnectionType::Shear,
                   .H = 267.4,
                   .B = 12,
                   .webBoltRows = {-45, 45},
                   .webBoltColumns = {45, 115, 185}});
}

const Family kBoltedDetails("connection", [](const Family& connection) {
    using enum BoltConnectionType;
    using enum ConnectionView;
    using Drawer = CZyrDrawBase_BoltConnectionDraw;
    constexpr CSize kLarge{1200, 1000};
    constexpr CSize kWide{1100, 600};
    // Each drawer wraps a different method of the same class, so one record can go to either
    // preview or report. The report asks for a border of 60, the other two take the default.
    const auto preview = WithBorder(&Drawer::Draw_BoltConnection);
    const auto report = WithBorder(&Drawer::Draw_BoltConnectionForReport, 60);
    const auto hole = WithBorder(&Drawer::DrawBoltHole);

    // The same data as the report sample below, so the two pictures differ only through the
    // drawing method and its border.
    connection.Add("bolted_girder_splice", Splice(GirderSplice, All), preview, kLarge);
    connection.Add("bolted_girder_splice_report", Splice(GirderSplice, All), report, kLarge);
    connection.Add("bolted_girder_splice_plan", Splice(GirderSplice, Plan), preview, kWide);
    connection.Add("bolted_girder_splice_elevation", Splice(GirderSplice, Elevation), preview);
    connection.Add("bolted_girder_splice_section", Splice(GirderSplice, Side), preview);
    connection.Add("bolted_girder_splice_outer_plates", OuterPlateSplice(), preview, kLarge);
    // Taller than wide, the reverse of the girder's canvas, because a column splice runs
    // vertically.
    connection.Add("bolted_column_splice", Splice(ColumnSplice, All), preview, {1000, 1200});
    connection.Add("bolted_column_splice_plan", Splice(ColumnSplice, Plan), preview);
    connection.Add("bolted_column_splice_elevation", Splice(ColumnSplice, Elevation), preview, {600, 800});
    connection.Add("bolted_column_splice_right_report", Splice(ColumnSplice, Side), report, {700, 900});
    connection.Add("bolted_beam_end", BeamEnd(All), preview, kWide);
    connection.Add("bolted_beam_end_report", BeamEnd(Elevation), report);
    connection.Add("bolted_pipe_end", PipeEnd(), preview, kWide);
    // A hole needs no connection around it, only the bolt sizes and the hole itself. The 24 wide
    // hole gives an M20 bolt 4 of clearance, and no slot length is set.
    connection.Add("bolted_hole_oversized",
                   WithM20(ZYRDRAW_BOLT_HOLE{.holeType = BoltHoleType::Oversized, .holeWidth = 24}), hole);
    // Unlike the oversized hole, a slot needs a length and the mode that says how it is measured:
    // here 22 wide and 50 long.
    connection.Add("bolted_hole_slotted",
                   WithM20(ZYRDRAW_BOLT_HOLE{.holeType = BoltHoleType::LongSlot,
                                             .slotLengthMode = SlotLengthMode::Overall,
                                             .holeWidth = 22,
                                             .slotLength = 50}),
                   hole);
});

} // namespace
} // namespace zyr::samples
