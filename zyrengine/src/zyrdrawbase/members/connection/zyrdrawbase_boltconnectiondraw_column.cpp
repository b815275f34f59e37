// The splice of a column: the flange's face, the section above it and the web's face on its right.

#include "zyrdrawbase/members/connection/splice_axis.h"

using namespace zyr;

// Draws a column splice as up to three views placed around one origin: the flange face at the
// origin, the section above it and the web face on the right. A view starts with its steel and
// gives up with false if that fails; plates, bolts and, in the face views, hidden lines follow,
// with the dimensions last. Steel, plates and bolts of the face views come from shared methods
// that receive an upright SpliceAxis, while hidden lines and dimensions are worked out here from
// m_data. A view that returns false keeps the later ones from being drawn.
bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ColumnSplice(const Point& origin)
{
    // With a member length of 560, H = 400 and a flange plate of 12, the section's centre lies 560
    // + 600 + 12 = 1172 up. Its lowest plate face is then at 960, nearly a full H above the cut
    // end of the upper member.
    const Point plan = origin + Point{0, GetMemberLength() + 1.5 * m_data.H + m_data.flangePlateThick};
    // B = 300, a plate of 12, a spacing of 100 and H = 400 give 612. The left plate face of the
    // web view is then at 400, well clear of the flange edge at 150.
    const Point right = origin + Point{m_data.B + m_data.flangePlateThick + m_data.viewSpacing + m_data.H / 2, 0};
    // A view that is not asked for counts as done, so the chain goes on past it; the first real
    // failure ends it.
    return (!ShowsView(ConnectionView::Elevation) || DrawDetail_ColumnSplice_Elevation(origin)) &&
           (!ShowsView(ConnectionView::Plan) || DrawDetail_ColumnSplice_Plan(plan)) &&
           (!ShowsView(ConnectionView::Side) || DrawDetail_ColumnSplice_RightView(right));
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ColumnSplice_Elevation(const Point& joint)
{
    if (!DrawDetail_ColumnSplice_Elevation_Steel(joint))
        return false;
    DrawDetail_ColumnSplice_Elevation_Plate_Flange(joint);
    DrawDetail_ColumnSplice_Elevation_Plate_Web(joint);
    DrawDetail_ColumnSplice_Elevation_HTBolt(joint);
    DrawDetail_ColumnSplice_Elevation_SteelHidden(joint);
    return DrawDetail_ColumnSplice_Elevation_HTBolt_Dim(joint);
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ColumnSplice_Elevation_Steel(const Point& joint)
{
    return DrawFlangeFaceMembers(SpliceAxis::Column(joint));
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_ColumnSplice_Elevation_Plate_Flange(const Point& joint)
{
    DrawFlangeFaceFlangePlates(SpliceAxis::Column(joint));
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_ColumnSplice_Elevation_Plate_Web(const Point& joint)
{
    DrawFlangeFaceWebPlates(SpliceAxis::Column(joint));
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_ColumnSplice_Elevation_HTBolt(const Point& joint)
{
    DrawFlangeFaceBolts(SpliceAxis::Column(joint));
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_ColumnSplice_Elevation_SteelHidden(const Point& joint)
{
    const SpliceAxis axis = SpliceAxis::Column(joint);
    const double end = m_data.gap / 2;
    // With a gap of 10 and a member length of 560 the web lines run from 5 to 565 on both sides of
    // the joint.
    const double cut = end + GetMemberLength();
    const double half = m_data.B / 2;
    const double web = m_data.tw / 2;
    // Seen on the flange, the web lies behind it, so both its faces are dashed over the full
    // member. The lines across mark the member ends behind the flange plate.
    AddUnit(FmtSteelHidden, T_ZYR_LINE_R_GROUP{axis.LineAcross(-end, -half, half), axis.LineAcross(end, -half, half),
                                               axis.LineAlong(end, cut, -web), axis.LineAlong(end, cut, web),
                                               axis.LineAlong(-end, -cut, -web), axis.LineAlong(-end, -cut, web)});
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ColumnSplice_Elevation_HTBolt_Dim(const Point& joint)
{
    // Tested before the first span is added, so a splice without flange bolts gets no partial set
    // of dimensions.
    if (m_data.flangeBolts.IsEmpty())
        return false;
    const double length = m_data.flangePlateLength;
    const double half = m_data.flangePlateWidth / 2;
    const double end = m_data.gap / 2;
    DimensionGauges(ChainLine::Level(joint.x, joint.y - length), DimFmtNearNeg, DimFmtMidNeg);
    // Inner plates come in two strips, one on either side of the web. With a plate width of 300
    // and strips of 110 the spans are -150 to -40 and 40 to 150.
    if (!m_data.noInnerPlates) {
        const ChainLine top = ChainLine::Level(joint.x, joint.y + length);
        DrawSpan(top, -half, -half + m_data.innerPlateWidth, DimFmtNear);
        DrawSpan(top, half - m_data.innerPlateWidth, half, DimFmtNear);
    }
    // The chain starts at the end of the upper member, not at the joint, because edge distance and
    // pitches count from there.
    DrawBoltChain(ChainLine::Upright(joint.x - half, joint.y + end), 0, length, m_data.flangeEdgeAlong,
                  m_data.flangeBoltPitches, DimFmtNear);
    // Covers both halves and the gap: a length of 200 per side and a gap of 10 run from -205 to
    // 205.
    DrawSpan(ChainLine::Upright(joint.x + half, joint.y), -length - end, length + end, DimFmtNearNeg);
    DrawSpan(ChainLine::Upright(joint.x - m_data.B / 2, joint.y), -end, end, DimFmtNearB);
    return true;
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ColumnSplice_Plan(const Point& joint)
{
    if (!DrawDetail_ColumnSplice_Plan_Steel(joint))
        return false;
    DrawDetail_ColumnSplice_Plan_Plate_Web(joint);
    DrawDetail_ColumnSplice_Plan_Plate_Flange(joint);
    DrawDetail_ColumnSplice_Plan_HTBolt(joint);
    return DrawDetail_ColumnSplice_Plan_HTBolt_Dim(joint);
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ColumnSplice_Plan_HTBolt_Dim(const Point& joint)
{
    // The section shows flange and web bolts together, so it needs both sets before it adds a
    // dimension.
    if (m_data.flangeBolts.IsEmpty() || m_data.webBolts.IsEmpty())
        return false;
    // Half the depth plus the plate: H = 400 and a plate of 12 put the outer face at 212.
    const double plateFace = m_data.H / 2 + m_data.flangePlateThick;
    const double half = m_data.flangePlateWidth / 2;
    // The line stands on the outer face of the right web plate: a web of 10 and a plate of 9 put
    // it 14 from the centre.
    const ChainLine webPlate = ChainLine::Upright(joint.x + m_data.tw / 2 + m_data.webPlateThick, joint.y);
    DrawBoltChain(ChainLine::Level(joint.x, joint.y + plateFace), -half, half, m_data.flangeEdgeAcross,
                  m_data.flangeBoltGauges, DimFmtNear);
    DrawSpan(ChainLine::Level(joint.x, joint.y - plateFace), -half, half, DimFmtMidNeg);
    DimensionWebRows(webPlate, DimFmtMidNeg, DimFmtFarNeg);
    DimensionPlateThicknesses(joint);
    DimensionDepth(joint, m_data.B / 2, DimFmtMidNeg);
    DimensionFlangeAndWeb(joint, DimFmtNearNegB);
    return true;
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ColumnSplice_RightView(const Point& joint)
{
    if (!DrawDetail_ColumnSplice_RightView_Steel(joint))
        return false;
    DrawDetail_ColumnSplice_RightView_Plate_Web(joint);
    DrawDetail_ColumnSplice_RightView_Plate_Flange(joint);
    DrawDetail_ColumnSplice_RightView_HTBolt(joint);
    DrawDetail_ColumnSplice_RightView_SteelHidden(joint);
    return DrawDetail_ColumnSplice_RightView_HTBolt_Dim(joint);
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ColumnSplice_RightView_Steel(const Point& joint)
{
    return DrawWebFaceMembers(SpliceAxis::Column(joint));
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_ColumnSplice_RightView_Plate_Web(const Point& joint)
{
    DrawWebFaceWebPlate(SpliceAxis::Column(joint));
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_ColumnSplice_RightView_Plate_Flange(const Point& joint)
{
    DrawWebFaceFlangePlates(SpliceAxis::Column(joint));
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_ColumnSplice_RightView_HTBolt(const Point& joint)
{
    DrawWebFaceBolts(SpliceAxis::Column(joint));
}

void CZyrDrawBase_BoltConnectionDraw::DrawDetail_ColumnSplice_RightView_SteelHidden(const Point& joint)
{
    const SpliceAxis axis = SpliceAxis::Column(joint);
    const double end = m_data.gap / 2;
    const double half = m_data.webPlateHeight / 2;
    // H = 400 and a flange of 19 leave the inner face at 181. With an inner plate of 10, the short
    // lines below run from 181 to 171, at both member ends and at both flanges.
    const double innerFace = m_data.H / 2 - m_data.tf;
    // These two lines are the web ends behind the web plate, so they stop at the plate's height.
    T_ZYR_LINE_R_GROUP lines{axis.LineAcross(end, -half, half), axis.LineAcross(-end, -half, half)};
    for (const double along : {end, -end}) {
        for (const double side : {-1, 1})
            lines.Add(axis.LineAcross(along, side * innerFace, side * (innerFace - m_data.innerPlateThick)));
    }
    AddUnit(FmtSteelHidden, std::move(lines));
}

bool CZyrDrawBase_BoltConnectionDraw::DrawDetail_ColumnSplice_RightView_HTBolt_Dim(const Point& joint)
{
    if (m_data.webBolts.IsEmpty())
        return false;
    const double length = m_data.webPlateLength;
    // Distance from the joint to the far end of a web plate half: 290 with a gap of 10 gives 295.
    const double reach = length + m_data.webGap / 2;
    const double plateFace = m_data.H / 2 + m_data.flangePlateThick;
    DimensionWebRows(ChainLine::Level(joint.x, joint.y - reach), DimFmtNearNeg, DimFmtMidNeg);

    // The columns of the lower member count downward, while each dimension points up to stay on the left.
    const ChainLine left = ChainLine::Upright(joint.x - plateFace, joint.y - m_data.webGap / 2);
    const CArray<double>& columns = m_data.webBoltColumns;
    // Walks up from the plate's lower end to its upper one. With a length of 140, an edge distance
    // of 40 and columns at 40 and 100, the spans are -140 to -100, -100 to -40 and -40 to 0, which
    // add up to 140. The columns must therefore be stored as rising distances from the gap.
    DrawSpan(left, -length, -length + m_data.webEdgeAlong, DimFmtNear);
    // Starts at 1 because a pitch needs two columns; a single column leaves just the two edge
    // distances.
    for (int i = 1; i < columns.GetSize(); ++i)
        DrawSpan(left, -columns[i], -columns[i - 1], DimFmtNear);
    DrawSpan(left, -m_data.webEdgeAlong, 0, DimFmtNear);

    DrawSpan(ChainLine::Upright(joint.x + plateFace, joint.y), -reach, reach, DimFmtNearNeg);
    return true;
}
