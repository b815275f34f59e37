// The splice of a girder: the elevation, the plan above it and the section on its right.

#include "zyrdrawbase/members/connection/splice_axis.h"

using namespace zyr;

namespace {

/// How far the plan lies above the elevation.
double PlanHeight(const ZYRDRAW_BOLTCON& splice)
{
    // Leaves room for the dimensions between the views. With H = 400, B = 200, a plate of 12 and a
    // spacing of 50 this is 200 + 200 + 12 + 150 = 562.
    const double least = splice.H / 2 + splice.B + splice.flangePlateThick + 3 * splice.viewSpacing;
    // A squat section gets a share of its depth instead of the steps below: H = B = 300 has a
    // ratio of 1 and adds 200, whatever the number of pitches.
    if (splice.H / splice.B < 1.25)
        return least + splice.H / 1.5;

    // A longer or deeper splice is drawn smaller, so that its dimensions take up more room.
    const auto pitches = splice.flangeBoltPitches.GetSize();
    // The limits are tested from the highest down, so the first match wins: 8 pitches give 3 and 4
    // pitches give 0.
    const int forLength = pitches >= 10 ? 4 : pitches >= 7 ? 3 : pitches >= 5 ? 2 : 0;
    // A depth of exactly 500 adds nothing.
    const int forDepth = splice.H > 500.0 ? 1 : 0;
    // A depth of 600 with 8 pitches adds 3 + 1 = 4 spacings, if B is small enough to get past the
    // ratio test.
    return least + (forLength + forDepth) * splice.viewSpacing;
}

} // namespace

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_GirderSplice(const Point& origin)
{
    const Point plan = origin + Point{0, PlanHeight(m_data)};
    // A member length of 710, B = 300 and a spacing of 50 give 1060. The section's left flange
    // edge is then at 910, while with a gap of 10 the girder is cut at 715.
    const Point section = origin + Point{GetMemberLength() + m_data.B + m_data.viewSpacing, 0};
    // A view that is switched off passes as done. A failed one ends the chain, so the views after
    // it are left out and the caller gets false.
    return (!ShowsView(ConnectionView::Elevation) || DrawDetail_GirderSplice_Elevation(origin)) &&
           (!ShowsView(ConnectionView::Plan) || DrawDetail_GirderSplice_Plan(plan)) &&
           (!ShowsView(ConnectionView::Side) || DrawDetail_GirderSplice_SectView(section));
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_GirderSplice_Elevation(const Point& joint)
{
    // Plates and bolts make sense just on steel that was drawn, so a failure here leaves the rest
    // of the view out.
    if (!DrawDetail_GirderSplice_Elevation_Steel(joint))
        return false;
    DrawDetail_GirderSplice_Elevation_Plate_Web(joint);
    DrawDetail_GirderSplice_Elevation_Plate_Flange(joint);
    DrawDetail_GirderSplice_Elevation_HTBolt(joint);
    DrawDetail_GirderSplice_Elevation_SteelHidden(joint);
    return DrawDetail_GirderSplice_Elevation_HTBolt_Dim(joint);
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_GirderSplice_Elevation_Steel(const Point& joint)
{
    return DrawWebFaceMembers(SpliceAxis::Girder(joint));
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_GirderSplice_Elevation_Plate_Web(const Point& joint)
{
    DrawWebFaceWebPlate(SpliceAxis::Girder(joint));
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_GirderSplice_Elevation_Plate_Flange(const Point& joint)
{
    DrawWebFaceFlangePlates(SpliceAxis::Girder(joint));
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_GirderSplice_Elevation_HTBolt(const Point& joint)
{
    DrawWebFaceBolts(SpliceAxis::Girder(joint));
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_GirderSplice_Elevation_SteelHidden(const Point& joint)
{
    const SpliceAxis axis = SpliceAxis::Girder(joint);
    const double end = m_data.gap / 2;
    const double half = m_data.webPlateHeight / 2;
    // The member ends are hidden just where the web plate covers them, so the lines span the
    // plate's height and not the full depth.
    AddUnit(FmtSteelHidden, T_ZYR_LINE_R_GROUP{axis.LineAcross(-end, half, -half), axis.LineAcross(end, half, -half)});
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_GirderSplice_Elevation_HTBolt_Dim(const Point& joint)
{
    // Without web bolts the view keeps its shapes but goes without dimensions, and the false
    // result stops the plan and the section too.
    if (m_data.webBolts.IsEmpty())
        return false;
    const double gap = m_data.webGap;
    const double length = m_data.webPlateLength;
    // Zero lies at the right half's edge beside the gap, because the bolt columns count from
    // there; the line itself runs along the top of the girder.
    const ChainLine top = ChainLine::Level(joint.x + gap / 2, joint.y + m_data.H / 2);
    DrawBoltChain(top, 0, length, m_data.webEdgeAlong, m_data.webBoltColumns, DimFmtNear, DimFmtMid);
    // Measured from that same zero, the left half ends a gap further out: a gap of 10 and a length
    // of 290 run from -300 to 290, 590 in total and centred on the joint.
    DrawSpan(top, -gap - length, length, DimFmtFar);
    // The rows are dimensioned at the outer end of the right plate half, where the line is clear
    // of the bolts.
    DimensionWebRows(ChainLine::Upright(joint.x + gap / 2 + length, joint.y), DimFmtNearNeg, DimFmtMidNeg);
    DrawSpan(ChainLine::Level(joint.x, joint.y - m_data.H / 2), -gap / 2, gap / 2, DimFmtNearNegA);
    return true;
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_GirderSplice_Plan(const Point& joint)
{
    if (!DrawDetail_GirderSplice_Plan_Steel(joint))
        return false;
    DrawDetail_GirderSplice_Plan_Plate_Flange(joint);
    DrawDetail_GirderSplice_Plan_Plate_Web(joint);
    DrawDetail_GirderSplice_Plan_SteelHidden(joint);
    DrawDetail_GirderSplice_Plan_HTBolt(joint);
    return DrawDetail_GirderSplice_Plan_HTBolt_Dim(joint);
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_GirderSplice_Plan_Steel(const Point& joint)
{
    const SpliceAxis axis = SpliceAxis::Girder(joint);
    if (!DrawFlangeFaceMembers(axis))
        return false;
    // The sign turns the member as well as moving its start: the left one begins at minus half the
    // gap and gets a negative length, so it is drawn away from the joint.
    for (const double side : {-1, 1})
        DrawSteelPlan_H(0, axis.At(side * m_data.gap / 2, 0), side * GetMemberLength());
    return true;
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_GirderSplice_Plan_Plate_Flange(const Point& joint)
{
    DrawFlangeFaceFlangePlates(SpliceAxis::Girder(joint));
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_GirderSplice_Plan_Plate_Web(const Point& joint)
{
    DrawFlangeFaceWebPlates(SpliceAxis::Girder(joint));
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_GirderSplice_Plan_SteelHidden(const Point& joint)
{
    const SpliceAxis axis = SpliceAxis::Girder(joint);
    const double end = m_data.gap / 2;
    // The hidden web lines end with the flange plate, 205 from the joint for a plate of 200 and a
    // gap of 10. The column's flange view runs them on to the cut instead.
    const double reach = end + m_data.flangePlateLength;
    const double half = m_data.flangePlateWidth / 2;
    const double web = m_data.tw / 2;
    // Four of these lines are the two web faces on either side of the joint; the other two are the
    // member ends, drawn across the plate's width alone.
    AddUnit(FmtSteelHidden, T_ZYR_LINE_R_GROUP{axis.LineAcross(-end, half, -half), axis.LineAcross(end, half, -half),
                                               axis.LineAlong(-reach, -end, -web), axis.LineAlong(-reach, -end, web),
                                               axis.LineAlong(end, reach, -web), axis.LineAlong(end, reach, web)});
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_GirderSplice_Plan_HTBolt(const Point& joint)
{
    DrawFlangeFaceBolts(SpliceAxis::Girder(joint));
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_GirderSplice_Plan_HTBolt_Dim(const Point& joint)
{
    if (m_data.flangeBolts.IsEmpty())
        return false;
    const double length = m_data.flangePlateLength;
    // As in the elevation, zero is the right half's edge at the gap, here on the lower edge of the
    // flange.
    const ChainLine edge = ChainLine::Level(joint.x + m_data.gap / 2, joint.y - m_data.B / 2);
    DrawBoltChain(edge, 0, length, m_data.flangeEdgeAlong, m_data.flangeBoltPitches, DimFmtNearNeg, DimFmtMidNeg);
    // Reaches back over the gap and the left half, so the overall length comes out right though
    // the line starts off the joint.
    DrawSpan(edge, -m_data.gap - length, length, DimFmtFarNeg);
    DimensionGauges(ChainLine::Upright(joint.x + length, joint.y), DimFmtNearNeg, DimFmtMidNeg);
    // The two strips are measured from the plate's outer edges inward: a plate width of 300 and
    // strips of 110 give 150 to 40 and -150 to -40, which leaves 80 free around the web.
    if (!m_data.noInnerPlates) {
        const double half = m_data.flangePlateWidth / 2;
        const ChainLine left = ChainLine::Upright(joint.x - length, joint.y);
        DrawSpan(left, half, half - m_data.innerPlateWidth, DimFmtMid);
        DrawSpan(left, -half, -half + m_data.innerPlateWidth, DimFmtMid);
    }
    return true;
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_GirderSplice_SectView(const Point& joint)
{
    if (!DrawDetail_GirderSplice_SectView_Steel(joint))
        return false;
    DrawDetail_GirderSplice_SectView_Plate_Web(joint);
    DrawDetail_GirderSplice_SectView_Plate_Flange(joint);
    DrawDetail_GirderSplice_SectView_HTBolt(joint);
    return DrawDetail_GirderSplice_SectView_HTBolt_Dim(joint);
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_GirderSplice_SectView_HTBolt_Dim(const Point& joint)
{
    // Both bolt sets are dimensioned in this view, so one empty set is enough to leave the
    // dimensions out.
    if (m_data.flangeBolts.IsEmpty() || m_data.webBolts.IsEmpty())
        return false;
    // Lies on the outer face of the top plate, so the gauges are not drawn across the plate.
    const ChainLine top = ChainLine::Level(joint.x, joint.y + m_data.H / 2 + m_data.flangePlateThick);
    const ChainLine webPlate = ChainLine::Upright(joint.x + m_data.tw / 2 + m_data.webPlateThick, joint.y);
    DimensionGauges(top, DimFmtNear, DimFmtMid);
    DimensionWebRows(webPlate, DimFmtNearNeg, DimFmtMidNeg);
    DimensionPlateThicknesses(joint);
    // The gauges above have taken the near and middle keys on this line, so the flange width gets
    // the far one.
    DrawSpan(top, -m_data.B / 2, m_data.B / 2, DimFmtFar);
    DimensionDepth(joint, m_data.B / 2, DimFmtMidNeg);
    // The web thickness uses another key here than in the column's section; the helper leaves that
    // choice to its caller.
    DimensionFlangeAndWeb(joint, DimFmtNearNegA);
    return true;
}
