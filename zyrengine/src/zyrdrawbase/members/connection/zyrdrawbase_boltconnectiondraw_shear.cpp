// The shear connection of an H beam or a pipe: the elevation, and the section on its right.
// A pipe ends in a cap and a tongue, both as thick as its wall, B.

#include "zyrdrawbase/members/connection/zyrdrawbase_boltconnectiondraw.h"

using namespace zyr;

namespace {

// Both elevations hand this angle to the member's outline and to its steel, so the two stay
// aligned and a change here turns them together.
constexpr double kToTheRight = -90;

} // namespace

// The origin is the joint of the elevation. A view that ShowsView turns down counts as done and
// can't make the result false, while a failing elevation ends the call before the section is
// tried. A shape other than P takes the second branch, whose elevation returns false for anything
// but H.
bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect(const Point& origin)
{
    // The section stands past the member's far end, with 0.75 H from that end to the section's
    // axis: a member length of 600 and an H of 400 put it 600 + 300 = 900 to the right of the
    // origin.
    const Point section = origin + Point{GetMemberLength() + 0.75 * m_data.H, 0};
    if (m_data.shape == L"P") {
        return (!ShowsView(ConnectionView::Elevation) || DrawDetail_ShearConnect_Pipe_Elevation(origin)) &&
               (!ShowsView(ConnectionView::Side) || DrawDetail_ShearConnect_Pipe_SectView(section));
    }
    return (!ShowsView(ConnectionView::Elevation) || DrawDetail_ShearConnect_Elevation(origin)) &&
           (!ShowsView(ConnectionView::Side) || DrawDetail_ShearConnect_SectView(section));
}

// The order matters because FmtPlate2 is filled: the plate covers the steel below it, so the bolts
// and the dotted member end have to follow the plate to stay visible. A wrong shape gives false
// before anything is drawn, but an empty bolt list gives false from the last step, with the rest
// already on the drawing.
bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect_Elevation(const Point& joint)
{
    if (!DrawDetail_ShearConnect_Elevation_Steel(joint))
        return false;
    DrawDetail_ShearConnect_Elevation_Plate_Web(joint);
    DrawDetail_ShearConnect_Elevation_HTBolt(joint);
    DrawDetail_ShearConnect_Elevation_SteelHidden(joint);
    return DrawDetail_ShearConnect_Elevation_HTBolt_Dim(joint);
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect_Elevation_Steel(const Point& joint)
{
    if (m_data.shape != L"H")
        return false;
    // The third argument is the break depth, a tenth of H: 40 for an H of 400.
    DrawMember(joint, m_data.H, 0.1 * m_data.H, kToTheRight);
    return DrawSteelElevation_H(kToTheRight, joint, GetMemberLength());
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect_Elevation_Plate_Web(const Point& joint)
{
    // Just the height is halved; the x part is the full plate length, which is laid off on both
    // sides of the joint, with the web gap added on the left. A length of 80, a gap of 10 and a
    // height of 300 give a plate from -90 to 80 along the member and from -150 to 150 across it.
    const Point half{m_data.webPlateLength, m_data.webPlateHeight / 2};
    DrawRect(joint - half - Point{m_data.webGap, 0}, joint + half, FmtPlate2);
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect_Elevation_HTBolt(const Point& joint)
{
    // A bolt's y counts along the member and its x across it, hence the swap. With a gap of 10,
    // the bolt (60, 40) lands 45 to the right of the joint and 60 above it.
    for (const ZYRDRAW_POINT& bolt : m_data.webBolts)
        Draw_HTBolt_Plan(joint + Point{m_data.gap / 2 + bolt.y, bolt.x}, m_data, FmtBolt, m_data.webBoltFlag);
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect_Elevation_SteelHidden(const Point& joint)
{
    // The line marks the member's end at the joint, over the height where the plate has covered
    // it.
    const Point half{0, m_data.webPlateHeight / 2};
    DrawLine(joint + half, joint - half, FmtSteelHidden);
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect_Elevation_HTBolt_Dim(const Point& joint)
{
    if (m_data.webBolts.IsEmpty())
        return false;
    DimensionWebRows(ChainLine::Upright(joint.x + m_data.webPlateLength, joint.y), DimFmtMidNeg, DimFmtFarNeg);
    // Zero of this chain is the joint, so the columns run to the right of it and the web gap has
    // negative positions.
    const ChainLine top = ChainLine::Level(joint.x, joint.y + m_data.webPlateHeight / 2);
    const double end = DimensionShearColumns(top);
    DrawSpan(top, 0, end, DimFmtFar);
    // The gap is narrow, so this format sets its text past the first point, away from the column
    // chain that starts at 0.
    DrawSpan(top, -m_data.webGap, 0, DimFmtMidB);
    return true;
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect_SectView(const Point& joint)
{
    if (!DrawDetail_ShearConnect_SectView_Steel(joint))
        return false;
    DrawDetail_ShearConnect_SectView_Plate_Web(joint);
    DrawDetail_ShearConnect_SectView_HTBolt(joint);
    return DrawDetail_ShearConnect_SectView_HTBolt_Dim(joint);
}

// The rows are dimensioned on the right and the plate thickness on the left, at the plate that
// DrawShearPlates keeps when there is just one. With tw 10 and a plate of 12, plateFace is 17 and
// the thickness spans -17 to -5.
bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect_SectView_HTBolt_Dim(const Point& joint)
{
    if (m_data.webBolts.IsEmpty())
        return false;
    const double plateFace = m_data.tw / 2 + m_data.webPlateThick;
    const double top = joint.y + m_data.H / 2;
    DimensionWebRows(ChainLine::Upright(joint.x + plateFace, joint.y), DimFmtMidNeg, DimFmtFarNeg);
    DrawSpan(ChainLine::Level(joint.x, top), -plateFace, -m_data.tw / 2, DimFmtNearA);
    DrawSpan(ChainLine::Level(joint.x, top + m_data.flangePlateThick), -m_data.B / 2, m_data.B / 2, DimFmtMid);
    DimensionDepth(joint, -m_data.B / 2, DimFmtMid);
    DimensionFlangeAndWeb(joint, DimFmtNearNegA);
    return true;
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect_Pipe_Elevation(const Point& joint)
{
    if (!DrawDetail_ShearConnect_Pipe_Elevation_Steel(joint))
        return false;
    DrawDetail_ShearConnect_Pipe_Elevation_Plate_Web(joint);
    DrawDetail_ShearConnect_Pipe_Elevation_HTBolt(joint);
    return DrawDetail_ShearConnect_Pipe_Elevation_HTBolt_Dim(joint);
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect_Pipe_Elevation_Steel(const Point& joint)
{
    if (m_data.shape != L"P")
        return false;
    DrawMember(joint, m_data.H, 0.1 * m_data.H, kToTheRight);
    return DrawSteelElevation_P(kToTheRight, joint, GetMemberLength());
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect_Pipe_Elevation_Plate_Web(const Point& joint)
{
    // The cursor x is captured by reference and moves left by the length of each part, so the
    // order of the three calls sets their places. From a joint at 0, with B 10, a web gap of 20
    // and a plate length of 150, the parts cover 0 to -10, -10 to -30 and -30 to -180.
    double x = joint.x;
    const auto drawLeftward = [&](double length, double height) {
        DrawRect(x, joint.y - height / 2, x - length, joint.y + height / 2, FmtPlate2);
        x -= length;
    };
    drawLeftward(m_data.B, m_data.H);
    drawLeftward(m_data.webGap, m_data.webPlateHeight);
    drawLeftward(m_data.webPlateLength, m_data.webPlateHeight);
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect_Pipe_Elevation_HTBolt(const Point& joint)
{
    // Bolt distances start where the third part of the plate drawing starts, and grow leftward.
    // With B 10 and a web gap of 20, a bolt with y 40 lies 70 left of the joint.
    const double boltedPart = joint.x - m_data.B - m_data.webGap;
    for (const ZYRDRAW_POINT& bolt : m_data.webBolts)
        Draw_HTBolt_Plan({boltedPart - bolt.y, joint.y + bolt.x}, m_data, FmtBolt, m_data.webBoltFlag);
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect_Pipe_Elevation_HTBolt_Dim(const Point& joint)
{
    if (m_data.webBolts.IsEmpty())
        return false;
    DimensionWebRows(ChainLine::Upright(joint.x, joint.y), DimFmtMidNeg, DimFmtFarNeg);
    const double length = m_data.webPlateLength;
    // The chain is measured from the free end of the tongue towards the joint, so positions are
    // positive and the web gap follows directly after the plate length.
    const double tip = joint.x - m_data.B - m_data.webGap - length;
    const ChainLine top = ChainLine::Level(tip, joint.y + m_data.webPlateHeight / 2);
    DimensionShearColumns(top);
    DrawSpan(top, 0, length, DimFmtFar);
    DrawSpan(top, length, length + m_data.webGap, DimFmtMid);
    return true;
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect_Pipe_SectView(const Point& joint)
{
    if (!DrawDetail_ShearConnect_Pipe_SectView_Steel(joint))
        return false;
    DrawDetail_ShearConnect_Pipe_SectView_Plate_Web(joint);
    DrawDetail_ShearConnect_Pipe_SectView_HTBolt(joint);
    return DrawDetail_ShearConnect_Pipe_SectView_HTBolt_Dim(joint);
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect_Pipe_SectView_Steel(const Point& joint)
{
    if (m_data.shape != L"P")
        return false;
    DrawSteelShape_P(joint);
    return true;
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect_Pipe_SectView_Plate_Web(const Point& joint)
{
    // The tongue is the core between the shear plates, so its thickness B has to be the same value
    // that DrawShearPlates gets.
    DrawRect(joint, m_data.B, m_data.webPlateHeight, FmtPlate2);
    DrawShearPlates(joint, m_data.B);
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ShearConnect_Pipe_SectView_HTBolt_Dim(const Point& joint)
{
    if (m_data.webBolts.IsEmpty())
        return false;
    const double plateFace = m_data.B / 2 + m_data.webPlateThick;
    DimensionWebRows(ChainLine::Upright(joint.x + plateFace, joint.y), DimFmtMidNeg, DimFmtFarNeg);
    DrawSpan(ChainLine::Level(joint.x, joint.y + m_data.H / 2), -plateFace, -m_data.B / 2, DimFmtNearB);
    DimensionDepth(joint, -m_data.webPlateThick - m_data.B / 4, DimFmtMid);
    return true;
}

// The offset runs from the centre to the middle of a plate, which makes the plate touch the core.
// A core of 10 and a thickness of 12 give an offset of 11, so the left plate covers -17 to -5. A
// single plate is the left one.
void CZyrDrawBase_BoltConnectionDraw::DrawShearPlates(const Point& centre, double core)
{
    const double thickness = m_data.webPlateThick;
    const Point offset{(core + thickness) / 2, 0};
    DrawRect(centre - offset, thickness, m_data.webPlateHeight, FmtPlate2);
    if (!m_data.singleWebPlate)
        DrawRect(centre + offset, thickness, m_data.webPlateHeight, FmtPlate2);
}

// With a single plate the grip loses one thickness and its middle moves left by half of that. For
// a core of 10 and plates of 12, two plates give a grip of 34 about the centre; one gives 22 about
// -6, from -17 to 5. Bolts of one row but different columns fall on the same spot.
void CZyrDrawBase_BoltConnectionDraw::DrawShearBolts(const Point& centre, double core)
{
    const double missing = m_data.singleWebPlate ? m_data.webPlateThick : 0;
    const double grip = 2 * m_data.webPlateThick + core - missing;
    for (const ZYRDRAW_POINT& bolt : m_data.webBolts)
        DrawSection_HTBolt(centre + Point{-missing / 2, bolt.x}, m_data, grip, 90, true, FmtBolt);
}

double CZyrDrawBase_BoltConnectionDraw::DimensionShearColumns(const ChainLine& line)
{
    const CArray<double>& columns = m_data.webBoltColumns;
    const double edge = m_data.webEdgeAlong;
    // Columns are positions from the start of the chain, so the last one plus the edge is the end:
    // {40, 110} with an edge of 40 ends at 150. With fewer than two columns the end is twice the
    // edge, which also keeps GetLast away from an empty array.
    const double end = (columns.GetSize() >= 2 ? columns.GetLast() : edge) + edge;
    DrawBoltChain(line, 0, end, edge, columns, DimFmtMid);
    return end;
}
