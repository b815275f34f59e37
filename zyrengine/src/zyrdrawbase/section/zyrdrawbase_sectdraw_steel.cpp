// The section drawer: rolled, built-up and stiffened steel shapes with their dimensions.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "box_stiffeners.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace zyr;

namespace {

const wchar_t* FigureFormat(const ZYRDRAW_SECT& sect)
{
    // The same option also moves the height dimension, see OpenShapeHeightKey. A size of 300 reads
    // 300.000 with it and 300 without.
    return sect.nOption5 != 0 ? L"%6.3f" : L"%g";
}

/// A line square across the right web of a U-rib, from its inner to its outer face, a third of its straight length
/// below the top. The origin is the middle of the rib's underside.
T_ZYR_LINE_R AcrossRibWeb(double depth, double topWidth, double bottomWidth, double plate, double radius)
{
    // The lean of the web from the vertical. Widths of 320 and 200 over a depth of 240 give
    // atan(120 / 480), about 14 degrees. A depth near zero would divide by zero, so the web is
    // then taken as upright.
    const double lean = std::abs(depth) >= 1e-10 ? std::atan((topWidth - bottomWidth) / (2 * depth)) : 0;
    const double bend = std::numbers::pi / 2 - lean;
    const double outerRadius = radius + plate;
    // bottomWidth is measured to the corner where the outer faces would meet without the bend, and
    // the arc starts outerRadius * tan(bend / 2) before it. With the 14 degree lean, a radius of
    // 40 and a plate of 8, that is about 37.5, so the centre lies at about (62.5, 48).
    const T_ZYR_POINT bendCentre{bottomWidth / 2 - outerRadius * std::tan(bend / 2), outerRadius};
    // A unit vector square to the web, pointing out of the rib and slightly down when the rib is
    // wider at the top.
    const T_ZYR_POINT outward{std::sin(bend), -std::cos(bend)};

    const T_ZYR_POINT bendEnd = bendCentre + outward * radius;
    // A level cut through a leaning plate is longer than the plate is thick, hence the division: 8
    // at 14 degrees takes up about 8.25 of the top width.
    const T_ZYR_POINT top{topWidth / 2 - plate / std::cos(lean), depth};
    // Both ends lie on the inner face, and the upper one counts twice, which puts the point a
    // third of the way down.
    const T_ZYR_POINT inner = (bendEnd + top * 2) / 3;
    return {inner, inner + outward * plate};
}

} // namespace

int CZyrDrawBase_SectDraw::OpenShapeHeightKey(const ZYRDRAW_SECT& sect) const
{
    return sect.nOption5 != 0 ? m_nDimKey3 : m_nDimKey1;
}

void CZyrDrawBase_SectDraw::Draw_Shape_HBeam(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                             bool bAxisXY)
{
    DrawFlangedShape(sect, {bDim, bFill, bFit, bAxis, bAxisXY}, true);
}

void CZyrDrawBase_SectDraw::Draw_Shape_Channel(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                               bool bAxisXY)
{
    DrawFlangedShape(sect, {bDim, bFill, bFit, bAxis, bAxisXY}, false);
}

// Beams and channels differ here only in where their flanges and web begin, which centredWeb
// decides.
void CZyrDrawBase_SectDraw::DrawFlangedShape(const ZYRDRAW_SECT& sect, const Switches& draw, bool centredWeb)
{
    const double topWidth = sect.dDim[1], web = sect.dDim[2], topFlange = sect.dDim[3];
    // The bottom flange falls back to the sizes of the top one, so a section given with a single
    // flange counts as symmetric.
    const double bottomWidth = SizeOr(sect.dDim[4], topWidth);
    const double bottomFlange = SizeOr(sect.dDim[5], topFlange);
    const bool detail = HasDetailDimensions();
    const bool twoWidths = detail && topWidth != bottomWidth;
    // The outline is drawn even without dimensions; the box it returns is what every size below
    // hangs on. The last margin is larger when B1 has to fit above the section.
    const ZYR_GSEC_BOX box = FitAndOutline(sect, draw, AboutCentroid(sect, std::max(topWidth, bottomWidth)),
                                           {3.5, 3.5, DetailRoom(), twoWidths ? 2.0 : 1.0});
    if (!draw.dim)
        return;

    // A centred part is laid out about x = 0, so a width of 200 starts at -100. The flanges and
    // web of a channel all start at its left edge.
    const auto leftOf = [&](double width) { return centredWeb ? -width / 2 : box.minX; };
    // The conditions leave one width at the bottom: B2 if the flanges differ, B if they are equal,
    // or the overall width when details are off.
    AddSizes({Level(L"B1", {leftOf(topWidth), box.maxY}, topWidth, m_nDimKey3, twoWidths),
              Level(twoWidths ? L"B2" : L"B", {leftOf(bottomWidth), box.minY}, bottomWidth, m_nDimKey2, detail),
              WidthOf(box, m_nDimKey2, !detail), //
              HeightOf(box, OpenShapeHeightKey(sect)),
              Upright(L"tf1", {box.maxX, box.maxY - topFlange}, topFlange, m_nDimKey4, detail),
              Upright(L"tf2", {box.maxX, box.minY}, bottomFlange, m_nDimKey4, detail),
              Level(L"tw", {leftOf(web), box.minY}, web, m_nDimKey4, detail)},
             FigureFormat(sect));
}

void CZyrDrawBase_SectDraw::Draw_Shape_Angle(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                             bool bAxisXY)
{
    const ZYR_GSEC_BOX box = FitAndOutline(sect, {bDim, bFill, bFit, bAxis, bAxisXY}, AboutCentroid(sect, sect.dDim[1]),
                                           {3.5, 3.5, DetailRoom(), 1});
    if (!bDim)
        return;

    const double web = sect.dDim[2], flange = sect.dDim[3];
    // The program decides at which end the horizontal leg lies, and with it which of the two tf
    // entries is shown; without details neither is.
    const bool detail = HasDetailDimensions(), legOnTop = m_nProgramID == AngleLegOnTopProgram;
    // The first tf is spelled out by its points because it runs downward, from the inner face of
    // the leg to the underside, while Upright measures upward.
    AddSizes({WidthOf(box, m_nDimKey2),
              HeightOf(box, OpenShapeHeightKey(sect)),
              {L"tf", {box.maxX, box.minY + flange}, {box.maxX, box.minY}, flange, m_nDimKey4, detail && !legOnTop},
              Upright(L"tf", {box.maxX, box.maxY - flange}, flange, m_nDimKey4, detail && legOnTop),
              Level(L"tw", {box.minX, box.minY}, web, m_nDimKey4, detail)},
             FigureFormat(sect));
}

/// The outline with its overall width and height.
ZYR_GSEC_BOX CZyrDrawBase_SectDraw::DrawOpenShape(const ZYRDRAW_SECT& sect, const Switches& draw)
{
    const ZYR_GSEC_BOX box = FitAndOutline(sect, draw, AboutCentroid(sect, sect.dDim[1]), {3.5, 2, DetailRoom(), 1});
    if (draw.dim)
        AddSizes({WidthOf(box, m_nDimKey2), HeightOf(box, OpenShapeHeightKey(sect))}, FigureFormat(sect));
    // Draw_Shape_Tee hangs its detail sizes on this box.
    return box;
}

void CZyrDrawBase_SectDraw::Draw_Shape_Tee(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                           bool bAxisXY)
{
    const ZYR_GSEC_BOX box = DrawOpenShape(sect, {bDim, bFill, bFit, bAxis, bAxisXY});
    if (!bDim || !HasDetailDimensions())
        return;

    const double web = sect.dDim[2], flange = sect.dDim[3];
    // The flange is at the top and the web is centred on x = 0, so the web is measured from minus
    // half its thickness.
    AddSizes({Upright(L"tf", {box.maxX, box.maxY - flange}, flange, m_nDimKey4),
              Level(L"tw", {-web / 2, box.minY}, web, m_nDimKey4)},
             FigureFormat(sect));
}

void CZyrDrawBase_SectDraw::Draw_Shape_UP(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                          bool bAxisXY)
{
    // These shapes show only the overall width and height, whether or not details are on.
    DrawOpenShape(sect, {bDim, bFill, bFit, bAxis, bAxisXY});
}

void CZyrDrawBase_SectDraw::Draw_Shape_Z(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                         bool bAxisXY)
{
    DrawOpenShape(sect, {bDim, bFill, bFit, bAxis, bAxisXY});
}

/// The width of the leftmost piece, or of the whole row when there are no details, and the height.
void CZyrDrawBase_SectDraw::AddRowSizes(const ZYR_GSEC_BOX& box, double pieceWidth)
{
    const bool detail = HasDetailDimensions();
    AddSizes({Level(L"B", {box.minX, box.minY}, pieceWidth, m_nDimKey2, detail), WidthOf(box, m_nDimKey2, !detail),
              HeightOf(box, m_nDimKey1)});
}

void CZyrDrawBase_SectDraw::Draw_Shape_2Angle(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                              bool bAxisXY)
{
    DrawPair(sect, {bDim, bFill, bFit, bAxis, bAxisXY}, false);
}

void CZyrDrawBase_SectDraw::Draw_Shape_2Channel(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                                bool bAxisXY)
{
    DrawPair(sect, {bDim, bFill, bFit, bAxis, bAxisXY}, true);
}

void CZyrDrawBase_SectDraw::DrawPair(const ZYRDRAW_SECT& sect, const Switches& draw, bool hasBottomFlange)
{
    const double depth = sect.dDim[0], width = sect.dDim[1], web = sect.dDim[2], flange = sect.dDim[3];
    const double gap = sect.dDim[4];
    // The pair is fitted as one section: two pieces and the gap between them.
    const ZYR_GSEC_BOX box = FitAndOutline(sect, draw, AboutCentroid(sect, 2 * width + gap), {3.5, 2, 1, DetailRoom()});
    if (!draw.dim)
        return;
    // This comes before the test for details, because without them it still adds the overall width
    // and the height.
    AddRowSizes(box, width);
    if (!HasDetailDimensions())
        return;

    const double bottomFlange = hasBottomFlange ? flange : 0;
    // The web is measured a quarter of its clear height above the bottom. With a depth of 200 and
    // flanges of 10, channels give 10 + 180 / 4 = 55; angles have no bottom flange, so they give
    // 190 / 4 = 47.5.
    const double webLevel = box.minY + bottomFlange + (depth - flange - bottomFlange) / 4;
    // The pieces stand back to back, so the web of the right one begins straight after the gap.
    AddSizes({Upright(L"tf", {box.maxX, box.minY}, flange, m_nDimKey4, hasBottomFlange),
              Upright(L"tf", {box.maxX, box.maxY - flange}, flange, m_nDimKey4),
              Level(L"C", {box.minX + width, box.minY}, gap, m_nDimKey4),
              Level(L"tw", {box.minX + width + gap, webLevel}, web, m_nDimKey13)});
}

void CZyrDrawBase_SectDraw::Draw_Shape_CChannel(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                                bool bAxisXY)
{
    constexpr int kMostChannels = 4;
    const int count = sect.nCount;
    // A count outside 1 to 4 draws nothing at all, not even an outline.
    if (count < 1 || count > kMostChannels)
        return;

    const double width = sect.dDim[1], wall = sect.dDim[2], lip = sect.dDim[4];
    Span span = AboutCentroid(sect, count * width);
    // An even row is symmetric about its middle, and that is where the origin goes. An odd row
    // keeps the position that AboutCentroid found.
    if (count % 2 == 0)
        span.fromLeft = span.width / 2;
    if (bFit)
        FitSpan(span, bDim, {3.5, 2, 1, DetailRoom()});

    // The third and the fourth channel stand to the left of the first.
    const double firstChannel = std::max(count - 2, 0) * width - span.fromLeft;
    ZYR_GSEC_BOX box;
    Draw_Shape_Sect(sect, box, firstChannel, -span.fromBottom, bDim, bFill, bAxis, bAxisXY);
    if (!bDim)
        return;
    AddRowSizes(box, width);
    if (HasDetailDimensions()) {
        // The lip hangs down from the top at the right end of the row, so its size starts one lip
        // below the top edge.
        AddSizes({Upright(L"d", {box.maxX, box.maxY - lip}, lip, m_nDimKey4),
                  Level(L"tw", {box.minX, box.minY}, wall, m_nDimKey4)});
    }
}

void CZyrDrawBase_SectDraw::Draw_Shape_UDTee(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                             bool bAxisXY)
{
    const double depth = sect.dDim[0], left = sect.dDim[1], right = sect.dDim[2];
    const double web = sect.dDim[3], flange = sect.dDim[4];
    // The overall width isn't stored; it is the two outstanding parts of the flange plus the web
    // between them.
    const ZYR_GSEC_BOX box = FitAndOutline(sect, {bDim, bFill, bFit, bAxis, bAxisXY},
                                           AboutCentroid(sect, left + right + web), {3.5, 2, 1, DetailRoom()});
    if (!bDim)
        return;

    const bool detail = HasDetailDimensions();
    // The flange lies at the bottom, and the web is measured two thirds of the way up its free
    // height: a depth of 210 and a flange of 30 give 30 + 120 = 150.
    const double webLevel = box.minY + flange + 2 * (depth - flange) / 3;
    AddSizes({WidthOf(box, m_nDimKey2), HeightOf(box, m_nDimKey1),
              Upright(L"tf", {box.maxX, box.minY}, flange, m_nDimKey4, detail),
              Level(L"tw", {box.minX + left, webLevel}, web, m_nDimKey13, detail),
              Level(L"B1", {box.minX, box.minY}, left, m_nDimKey4, detail),
              Level(L"B2", {box.maxX - right, box.minY}, right, m_nDimKey4, detail)});
}

void CZyrDrawBase_SectDraw::Draw_Shape_BStf(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                            bool bAxisXY)
{
    const bool detail = HasDetailDimensions();
    const ZYR_GSEC_BOX box = FitAndOutline(sect, {bDim, bFill, bFit, bAxis, bAxisXY}, AboutCentroid(sect, sect.dDim[1]),
                                           {3.5, detail ? 3.5 : 2.0, 1, DetailRoom()});
    if (!bDim)
        return;
    AddSizes({WidthOf(box, m_nDimKey2), HeightOf(box, m_nDimKey1)});
    if (!detail)
        return;

    const double flange = sect.dDim[2], web = sect.dDim[3];
    const Stiffeners onFlange{sect.nOption1, sect.dDim[4], sect.dDim[5], sect.dDim[6]};
    const Stiffeners onWeb{sect.nOption2, sect.dDim[7], sect.dDim[8], sect.dDim[9]};
    // The tip is the left edge of one stiffener on the bottom flange. Half the thickness is taken
    // off because DimensionedOffset leads to its middle and Level measures to the right.
    const T_ZYR_POINT flangeTip{box.CenterX() - onFlange.DimensionedOffset() - onFlange.thickness / 2,
                                box.minY + flange + onFlange.height};
    // The same for the right web: its stiffeners point to the left, and the point is the lower
    // edge, as Upright measures upward.
    const T_ZYR_POINT webTip{box.maxX - web - onWeb.height,
                             box.CenterY() + onWeb.DimensionedOffset() - onWeb.thickness / 2};
    // Sizes of stiffeners that don't exist are dropped one by one, so a box stiffened only on its
    // webs still shows Hr2, S2 and tr2.
    AddSizes({Level(L"tw", {box.minX, box.minY}, web, m_nDimKey4),
              Level(L"Hr2", {webTip.x, box.minY}, onWeb.height, m_nDimKey4, onWeb.Exist()),
              Level(L"S1", {box.CenterX() - onFlange.FirstOffset(), box.minY}, onFlange.spacing, m_nDimKey4,
                    onFlange.HaveSpacing()),
              Upright(L"tf", {box.maxX, box.minY}, flange, m_nDimKey4),
              Upright(L"Hr1", {box.maxX, box.maxY - flange - onFlange.height}, onFlange.height, m_nDimKey4,
                      onFlange.Exist()),
              Upright(L"S2", {box.maxX, box.CenterY() - onWeb.FirstOffset()}, onWeb.spacing, m_nDimKey4,
                      onWeb.HaveSpacing()),
              Level(L"tr1", flangeTip, onFlange.thickness, m_nDimKey15, onFlange.Exist()),
              Upright(L"tr2", webTip, onWeb.thickness, m_nDimKey15, onWeb.Exist())});
}

void CZyrDrawBase_SectDraw::Draw_Shape_PStf(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                            bool bAxisXY)
{
    // DrawRoundShape treats the section as a plain round one; only the wall and the ribs are left
    // to add here.
    const ZYR_GSEC_BOX box = DrawRoundShape(sect, {bDim, bFill, bFit, bAxis, bAxisXY});
    if (!bDim || !HasDetailDimensions())
        return;

    const double wall = sect.dDim[1], rib = sect.dDim[2];
    // The wall is measured at the bottom and the rib at the top, so the two sizes on the left side
    // don't run into each other.
    AddSizes({Upright(L"tw", {box.minX, box.minY}, wall, m_nDimKey3),
              Upright(L"Hr", {box.minX, box.maxY - wall - rib}, rib, m_nDimKey3, sect.nOption1 > 0 && rib > 0)});
}

void CZyrDrawBase_SectDraw::Draw_Shape_URIB(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                            bool bAxisXY)
{
    const double depth = sect.dDim[0], topWidth = sect.dDim[1], bottomWidth = sect.dDim[2], plate = sect.dDim[3];
    // Either end of the rib may be the wider one, and the fit has to hold both.
    const double width = std::max(topWidth, bottomWidth);
    const ZYR_GSEC_BOX box =
        FitAndOutline(sect, {bDim, bFill, bFit, bAxis, bAxisXY}, AboutCentroid(sect, width), {3.5, 2, 1, DetailRoom()});
    if (!bDim)
        return;

    const bool detail = HasDetailDimensions();
    const T_ZYR_POINT underside{box.CenterX(), box.minY};
    const T_ZYR_LINE_R acrossWeb = AcrossRibWeb(depth, topWidth, bottomWidth, plate, sect.dDim[4]);
    // The plate thickness is measured square to the leaning web, so t is given by two points.
    // AcrossRibWeb counts from the middle of the underside, hence the shift of both.
    AddSizes({Level(L"B2", {underside.x - bottomWidth / 2, box.minY}, bottomWidth, m_nDimKey2, detail),
              {L"B", {box.minX, box.minY}, {box.maxX, box.minY}, width, m_nDimKey2, !detail},
              Upright(L"H", {box.minX, box.minY}, depth, m_nDimKey1),
              Level(L"B1", {underside.x - topWidth / 2, box.maxY}, topWidth, m_nDimKey3, detail),
              {L"t", underside + acrossWeb.p1, underside + acrossWeb.p2, plate, m_nDimKey13, detail}});
}
