// The section drawer: solid and hollow rectangles, circles, octagons and tracks, and the T-beam with a cut flange.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "zyrdrawbase/frame/shapes.h"

using namespace zyr;

namespace {

// Both maxima come before their minima in the parameter list. All four are plain doubles, so the
// compiler would not notice swapped arguments.
void GetVertexRange(const CArray<ZYRDRAW_GSEC_VERTEX>& vertices, double& xMax, double& xMin, double& yMax, double& yMin)
{
    const ZYR_GSEC_BOX box = BoxOf(vertices);
    xMax = box.maxX;
    xMin = box.minX;
    yMax = box.maxY;
    yMin = box.minY;
}

/// Clockwise from the flange's upper-left corner, about the centre of the box.
CArray<ZYRDRAW_GSEC_VERTEX> TeeOutline(double height, double flangeWidth, double web, double flange)
{
    // A height of 1000, a flange of 600 by 150 and a web of 200 give top 500, soffit 350, tip 300
    // and face 100. Draw_Shape_tSect picks the cut ends by index, so the order of the corners must
    // stay.
    const double top = height / 2, soffit = top - flange, tip = flangeWidth / 2, face = web / 2;
    return {{-tip, top},  {tip, top},    {tip, soffit},   {face, soffit},
            {face, -top}, {-face, -top}, {-face, soffit}, {-tip, soffit}};
}

/// A zigzag through the cut end of a flange, which stands out above and below it and by `reach` to either side.
void AppendBreakMark(T_ZYR_LINE_R_GROUP& lines, const T_ZYR_POINT& middle, double flange, double reach)
{
    // For a flange of 150 the mark reaches 150 above and below the middle, which is 75 beyond each
    // face, and its kinks sit 30 from the middle.
    const T_ZYR_POINT overrun{0, flange}, kink{0, flange / 5}, sideways{reach, 0};
    // The five pieces form one connected path: down to the upper kink, out to the left, across to
    // the right, back to the lower kink and down. Some are stored end to start, which leaves the
    // shape unchanged.
    lines.items.Append({{middle + overrun, middle + kink},
                        {middle - sideways, middle + kink},
                        {middle - sideways, middle + sideways},
                        {middle - kink, middle + sideways},
                        {middle - kink, middle - overrun}});
}

} // namespace

void CZyrDrawBase_SectDraw::Draw_Shape_sRect(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                             bool bFarWidth, bool bAxisXY, bool bFlange)
{
    const double width = sect.dDim[1];
    // Here dDim[0] is the height and dDim[1] the width. This drawer also passes m_dAxisAngle on,
    // which the others here leave at its default.
    const ZYR_GSEC_BOX box = FitAndOutline(sect, {bDim, bFill, bFit, bAxis, bAxisXY},
                                           Span::Centred(width, sect.dDim[0]), {3.5, 2, 1, 1}, m_dAxisAngle);
    if (!bDim)
        return;
    AddSizes({WidthOf(box, bFarWidth ? m_nDimKey2 : m_nDimKey4), HeightOf(box, m_nDimKey1)});
    // The flange sizes are reached only with bDim set; bFlange alone adds nothing.
    if (!bFlange)
        return;

    // The left outstand is not stored but derived as the remainder: a width of 600 with a web of
    // 200 and a right outstand of 150 leaves 250 for B1.
    const double web = sect.dDim[2], flange = sect.dDim[3], rightOutstand = sect.dDim[4];
    // Both outstands are dimensioned at about two thirds of the height. For a box from -500 to 500
    // that is 160, and a right edge at 300 puts the flange thickness at x = 240.
    const double level = box.minY + 0.66 * box.Height(), flangeX = 0.8 * box.maxX;
    AddSizes({Level(L"B1", {box.minX, level}, width - (web + rightOutstand), m_nDimKey1),
              Level(L"B2", {box.maxX - rightOutstand, level}, rightOutstand, m_nDimKey1),
              {L"Tf", {flangeX, box.minY + flange}, {flangeX, box.minY}, flange, m_nDimKey1}});
}

void CZyrDrawBase_SectDraw::Draw_Shape_vRect(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                             bool bAxisXY)
{
    const double width = sect.dDim[1], web = sect.dDim[2], topFlange = sect.dDim[3];
    // Without a distance of its own between the web centres, the webs stand flush with the sides.
    // A width of 600 and webs of 100 give 500, so the left web is dimensioned from -300 and the
    // right one from 200.
    const double webCentres = SizeOr(sect.dDim[4], width - web);
    const double bottomFlange = SizeOr(sect.dDim[5], topFlange);
    // The room on one side comes from DetailRoom, as the flange and web thicknesses below are
    // optional details.
    const ZYR_GSEC_BOX box = FitAndOutline(sect, {bDim, bFill, bFit, bAxis, bAxisXY}, AboutCentroid(sect, width),
                                           {3.5, 3.5, DetailRoom(), 1});
    if (!bDim)
        return;

    const bool detail = HasDetailDimensions();
    // The last argument ties the four thicknesses to the detail switch, while overall width and
    // height are added regardless. The web positions count from x = 0, midway between the webs,
    // and not from the box's edges.
    AddSizes({WidthOf(box, m_nDimKey2), HeightOf(box, m_nDimKey1),
              Level(L"tw", {(-webCentres - web) / 2, box.minY}, web, m_nDimKey4, detail),
              Level(L"tw", {(webCentres - web) / 2, box.minY}, web, m_nDimKey4, detail),
              Upright(L"tf1", {box.maxX, box.maxY - topFlange}, topFlange, m_nDimKey4, detail),
              Upright(L"tf2", {box.maxX, box.minY}, bottomFlange, m_nDimKey4, detail)});
}

/// The outline with its diameter.
ZYR_GSEC_BOX CZyrDrawBase_SectDraw::DrawRoundShape(const ZYRDRAW_SECT& sect, const Switches& draw)
{
    // One diameter serves as both width and height, and half of it lies on each side of the
    // origin.
    const double diameter = sect.dDim[0];
    const ZYR_GSEC_BOX box = FitAndOutline(sect, draw, Span::Centred(diameter, diameter), {2, 2, 1, 1});
    if (draw.dim)
        AddSizes({{L"D", {box.minX, box.minY}, {box.maxX, box.minY}, diameter, m_nDimKey4}});
    return box;
}

void CZyrDrawBase_SectDraw::Draw_Shape_sCirc(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                             bool bAxisXY)
{
    DrawRoundShape(sect, {bDim, bFill, bFit, bAxis, bAxisXY});
}

void CZyrDrawBase_SectDraw::Draw_Shape_vCirc(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                             bool bAxisXY)
{
    // The outline and its diameter are finished first; the returned box then places the wall
    // thickness.
    const ZYR_GSEC_BOX box = DrawRoundShape(sect, {bDim, bFill, bFit, bAxis, bAxisXY});
    const double wall = sect.dDim[1];
    // Measured downwards from the top of the box, at its left edge: with the top at 500 and a wall
    // of 50, it runs from 450 to 500.
    if (bDim && HasDetailDimensions())
        AddSizes({Upright(L"tw", {box.minX, box.maxY - wall}, wall, m_nDimKey3)});
}

void CZyrDrawBase_SectDraw::Draw_Shape_sOcta(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                             bool bAxisXY)
{
    const ZYR_GSEC_BOX box = FitAndOutline(sect, {bDim, bFill, bFit, bAxis, bAxisXY},
                                           Span::Centred(sect.dDim[1], sect.dDim[0]), {3.5, 3.5, 1, 1});
    if (!bDim)
        return;

    const bool detail = HasDetailDimensions();
    // Both cut sizes start at the lower-left corner of the box, a corner the outline itself does
    // not reach when they are above zero.
    AddSizes({WidthOf(box, m_nDimKey2), HeightOf(box, m_nDimKey1),
              Level(L"a", {box.minX, box.minY}, sect.dDim[2], m_nDimKey4, detail),
              Upright(L"b", {box.minX, box.minY}, sect.dDim[3], m_nDimKey3, detail)});
}

void CZyrDrawBase_SectDraw::Draw_Shape_vOcta(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                             bool bAxisXY)
{
    // Adds the same dimensions as the solid octagon, so a change to Draw_Shape_sOcta shows here
    // too.
    Draw_Shape_sOcta(sect, bDim, bFill, bFit, bAxis, bAxisXY);
}

/// The outline with its overall width and height.
ZYR_GSEC_BOX CZyrDrawBase_SectDraw::DrawTrack(const ZYRDRAW_SECT& sect, const Switches& draw, double fromLeft)
{
    const double height = sect.dDim[0], width = sect.dDim[1];
    // The caller gives only the horizontal place of the axes; vertically they are at half the
    // height.
    const ZYR_GSEC_BOX box = FitAndOutline(sect, draw, {width, height, fromLeft, height / 2}, {3.5, 2, 1, 1});
    if (draw.dim)
        AddSizes({{L"B", {box.minX, box.minY}, {box.maxX, box.minY}, width, m_nDimKey4}, HeightOf(box, m_nDimKey1)});
    return box;
}

void CZyrDrawBase_SectDraw::Draw_Shape_sTrck(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                             bool bAxisXY)
{
    DrawTrack(sect, {bDim, bFill, bFit, bAxis, bAxisXY}, sect.dDim[1] / 2);
}

void CZyrDrawBase_SectDraw::Draw_Shape_vTrck(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                             bool bAxisXY)
{
    const ZYR_GSEC_BOX box = DrawTrack(sect, {bDim, bFill, bFit, bAxis, bAxisXY}, sect.dDim[1] / 2);
    // The thickness is measured upwards from the bottom of the box at its left edge.
    if (bDim && HasDetailDimensions())
        AddSizes({Upright(L"t", {box.minX, box.minY}, sect.dDim[2], m_nDimKey3)});
}

void CZyrDrawBase_SectDraw::Draw_Shape_sHTrk(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                             bool bAxisXY)
{
    // The two full tracks pass half their width; this one passes its centroid, which must
    // therefore be measured from the left edge.
    DrawTrack(sect, {bDim, bFill, bFit, bAxis, bAxisXY}, sect.dCentroidX);
}

void CZyrDrawBase_SectDraw::Draw_Shape_rOcta(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                             bool bAxisXY)
{
    const ZYR_GSEC_BOX box = FitAndOutline(sect, {bDim, bFill, bFit, bAxis, bAxisXY}, AboutCentroid(sect, sect.dDim[1]),
                                           {3.5, 3.5, DetailRoom(), 1});
    if (!bDim)
        return;

    const double chamferX = sect.dDim[2], chamferY = sect.dDim[3], sideWall = sect.dDim[4], levelWall = sect.dDim[5];
    const bool detail = HasDetailDimensions();
    // The chamfers belong to the opening, so they are measured from the inner faces of the walls.
    // With the right edge at 500, a side wall of 100 and a chamfer of 150, a runs from 250 to 400,
    // and b starts above the level wall.
    AddSizes({WidthOf(box, m_nDimKey2), HeightOf(box, m_nDimKey1),
              Level(L"t1", {box.minX, box.minY}, sideWall, m_nDimKey4, detail),
              Level(L"a", {box.maxX - sideWall - chamferX, box.minY}, chamferX, m_nDimKey4, detail),
              Upright(L"t2", {box.minX, box.minY}, levelWall, m_nDimKey3, detail),
              Upright(L"b", {box.maxX, box.minY + levelWall}, chamferY, m_nDimKey4, detail)});
}

// Builds its outline itself instead of using FitAndOutline, because the cut ends of the flange
// need edges erased and break marks added. There is no separate switch for the axes: they appear
// only along with the dimensions.
void CZyrDrawBase_SectDraw::Draw_Shape_tSect(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxisXY)
{
    const double height = sect.dDim[0], web = sect.dDim[2], flange = sect.dDim[3];
    // From here on the narrowed width stands in for dDim[1] in the fit, the outline, the marks and
    // the axes, which keeps them consistent.
    const double flangeWidth = NarrowedFlangeWidth(sect.dDim[1], web);
    if (bFit)
        FitSpan(AboutCentroid(sect, flangeWidth), bDim, {3.5, 2, DetailRoom(), 1});

    const CArray<ZYRDRAW_GSEC_VERTEX> outline = TeeOutline(height, flangeWidth, web, flange);
    const CArray<T_ZYR_POINT> corners = PointsOf(outline);
    AddPolygon(MaterialKey(sect.nType, bFill), corners);
    // Corners 0 and 7 bound the left end of the flange, 1 and 2 the right. Their edges are
    // overdrawn after the polygon, so that the flange looks cut and not finished there.
    AddUnit(m_nKeyErase, T_ZYR_LINE_R_GROUP{{corners[0], corners[7]}, {corners[1], corners[2]}});
    T_ZYR_LINE_R_GROUP breakMarks;
    // A mark sits at half the flange's depth: a height of 1000 and a flange of 150 give 425. With
    // a flange width of 600 and a web of 200 the reach is 100, half of the outstand.
    for (const double end : {-flangeWidth / 2, flangeWidth / 2})
        AppendBreakMark(breakMarks, {end, (height - flange) / 2}, flange, (flangeWidth - web) / 4);
    AddUnit(m_nKeyConcreteThin, std::move(breakMarks));
    if (!bDim)
        return;

    ZYR_GSEC_BOX box;
    // The box comes from the corners alone, so the break marks, which stand out beyond the flange,
    // do not enlarge the dimensions.
    GetVertexRange(outline, box.maxX, box.minX, box.maxY, box.minY);
    Draw_AxisYZ(box.Width(), box.Height(), flangeWidth / 2, height / 2, bAxisXY);
    const bool detail = HasDetailDimensions();
    AddSizes({HeightOf(box, m_nDimKey1), Upright(L"tf", {box.maxX, box.maxY - flange}, flange, m_nDimKey4, detail),
              Level(L"tw", {-web / 2, box.minY}, web, m_nDimKey4, detail)});
}
