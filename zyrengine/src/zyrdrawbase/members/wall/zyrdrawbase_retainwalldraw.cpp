// Cross-section of a cantilever retaining wall.

#include "zyrdrawbase/members/wall/zyrdrawbase_retainwalldraw.h"

#include "zyrdrawbase/members/wall/detailing.h"
#include "zyrdrawbase/members/wall/wall_colors.h"
#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

using namespace zyr;
using namespace zyr::detailing;
using namespace zyr::wall_colors;

namespace {

/// The pictures use only the concrete, the soil and the arrow.
enum DrawKey {
    // Each key selects an entry of m_drawFormats, so the values must stay distinct or one format
    // would overwrite another.
    GreyLine = 1,
    CentreLine = 2,
    BlueHatch = 3,
    BlueLine = 4,
    BoldCentreLine = 5,
    DashDotBar = 8,
    DashedBar = 9,
    Concrete = 11,
    Soil = 12,
    RedBody = 13,
    WeightArrow = 21,
};
// These values may repeat those of DrawKey and TextKey, because dimension, draw and text formats
// are kept in separate members.
enum DimensionKey { Above = 1, Below = 2, Left = 3, Right = 4 };
enum TextKey { WeightLabel = 1 };

// The order is that of the first eight points in GetConcPolygon. The dimension methods pick
// corners by these indices, so the enum and the point list must change together.
enum ConcreteVertex { ToeBottom, ToeTop, FrontFoot, FrontTop, BackTop, BackFoot, HeelTop, HeelBottom };
// Positions in the list that GetSoilPolygon builds. Only the corners of the ground surface are
// named; 0, 1 and 5 are the stem's foot and the heel.
enum SoilVertex { SurfaceEnd = 2, Crest = 3, SurfaceStart = 4 };

// A COLORREF holds blue in its high byte and red in its low one, so this is red 250, green 210,
// blue 180.
constexpr COLORREF kSand = 0xB4D2FA;

/// The corners that the concrete and the soil share.
struct BackOfWall {
    T_ZYR_POINT top;
    T_ZYR_POINT foot;
    T_ZYR_POINT heel;
};

double ToeLength(const ZYRDRAW_SECT_URRW& wall)
{
    // A wall without a toe ignores any length left in dToeLength, which puts the front of its stem
    // at x = 0.
    return wall.nWallType == RetainingWallBase::WithoutToe ? 0 : wall.dToeLength;
}

BackOfWall BackOf(const ZYRDRAW_SECT_URRW& wall)
{
    // Distances run from the bottom front corner of the base. With a toe of 500, a stem base of
    // 400, a batter of 100, a height of 4000, a base 500 thick, no haunch and a heel of 1500, x is
    // 900, the top (800, 4000), the foot (900, 500) and the heel (2400, 500).
    const double x = ToeLength(wall) + wall.dStemBaseWidth;
    return {.top = {x - wall.dBackBatter, wall.dWallHeight},
            .foot = {x, wall.dBaseThick + wall.dHaunch},
            .heel = {x + wall.dHeelLength, wall.dBaseThick}};
}

/// The run and the rise of the backfill's slope over a surface of the given width.
T_ZYR_POINT BackfillSlope(const ZYRDRAW_SECT_URRW& wall, double width)
{
    if (!wall.bSlope)
        return {};
    // A ratio of zero means a vertical step to the full height. It has to be caught here because
    // the ratio is the divisor below.
    if (wall.dSlopeRatio == 0)
        return {0, wall.dSlopeMaxHeight};
    // The ratio is run per unit of rise. A width of 1600 at ratio 2 could rise 800; a limit of 500
    // stops it after a run of 1000, and the rest stays level. With a limit of 900 the slope takes
    // the whole width and ends at 800.
    const double fullRise = width / wall.dSlopeRatio;
    if (fullRise - wall.dSlopeMaxHeight > kTolerance)
        return {wall.dSlopeMaxHeight * wall.dSlopeRatio, wall.dSlopeMaxHeight};
    return {width, fullRise};
}

/// Adds the dimension of two points that lie level or one above the other, unless they coincide.
void Measure(T_ZYR_DIMENSION_R_GROUP& chain, const T_ZYR_POINT& from, const T_ZYR_POINT& to)
{
    const double length = CZyrMathFunc::mathLength(from, to);
    if (length > kTolerance)
        chain.Add({CZyrDrawBase_Tool::FormatNum(length), from, to});
}

} // namespace

// Both outlines are built for either view, and later steps take corners from them by index. The
// section view needs the soil only for its dimensions. The two unnamed flags have no effect, and a
// draw type other than the two tested adds neither a body nor a dimension.
void CZyrDrawBase_RetainWallDraw::Draw_RetainWall(CDC* dc, const ZYRDRAW_SECT_URRW& wall, bool, bool)
{
    BeginDrawing(dc);
    Outline concrete;
    Outline soil;
    GetConcPolygon(wall, concrete);
    GetSoilPolygon(wall, soil);
    if (wall.nDrawType == RetainingWallView::Section)
        Draw_Section(concrete, soil, {});
    else if (wall.nDrawType == RetainingWallView::SelfWeight)
        Draw_SelfWeight(concrete, soil, {});
    FitAndDraw(Margins::All(0.1));
}

void CZyrDrawBase_RetainWallDraw::Set_EntityFormat()
{
    SetDrawFormats();

    const COLORREF line = CanvasColor(CanvasRole::Line);
    const auto dimension = [&](TextPlacement placement, const DimensionOffsets& offsets) {
        return NarrowDimensionFormat(line, m_nTextHeight, EndMark::Dot, 0.1, placement, offsets);
    };
    constexpr DimensionOffsets kOffsets{0.5, 1.5, 0.5};
    m_dimensionFormats[Above] = dimension(TextPlacement::Far, kOffsets);
    // Below and Right use the offsets with reversed sign, mirroring the chains drawn with Above
    // and Left.
    m_dimensionFormats[Below] = dimension(TextPlacement::Near, -kOffsets);
    m_dimensionFormats[Left] = dimension(TextPlacement::LeaderToFirst, kOffsets);
    m_dimensionFormats[Right] = dimension(TextPlacement::LeaderToSecond, -kOffsets);
    // Multiplying before the integer division matters: a height of 12 gives 48 / 5 = 9, while 4 /
    // 5 on its own would be 0.
    m_textFormats[WeightLabel] = TextFormat(line, SaturatingMultiply(4, m_nTextHeight) / 5, TextAnchor::LeftBottom);
}

void CZyrDrawBase_RetainWallDraw::SetDrawFormats()
{
    const Pens pens{m_nTextHeight / 3.0, EndMark::None, EndMark::Open};
    const auto pen = [&pens](COLORREF line, COLORREF fill, LineStyle style) {
        // White stands for no fill here: the fill flag is set only for another colour.
        return pens.Make(line, fill, fill != kWhite, style);
    };
    m_drawFormats[GreyLine] = pen(kGrey, kWhite, SolidLine);
    m_drawFormats[CentreLine] = m_drawFormats[BoldCentreLine] = pen(kRed, kWhite, DashDotLine);
    m_drawFormats[BlueHatch] = m_drawFormats[BlueLine] = pen(kBlue, kWhite, SolidLine);
    m_drawFormats[DashDotBar] = pen(kSlate, kSlate, DashDotLine);
    m_drawFormats[DashedBar] = pen(kSlate, kSlate, DashLine);
    m_drawFormats[WeightArrow] = pen(kRed, kSlate, SolidLine);
    // The hatch settings come after the pens, since assigning a pen replaces the whole format. All
    // six keys get the settings, but this method switches hatching on for BlueHatch alone.
    for (const DrawKey key : {BlueHatch, BlueLine, BoldCentreLine, DashDotBar, DashedBar, WeightArrow}) {
        m_drawFormats[key].hatchColor = kBlue;
        m_drawFormats[key].hatchSize = 5;
        m_drawFormats[key].hatchType = Hatch::DoubleRising;
    }
    m_drawFormats[BlueHatch].isHatch = true;
    m_drawFormats[BoldCentreLine].lineWidth = 2;

    const auto body = [this](COLORREF fill) {
        return T_ZYR_DRAW_FORMAT{.lineColor = CanvasColor(CanvasRole::Line),
                                 .fillColor = fill,
                                 .hatchColor = kGrey,
                                 .isFill = true,
                                 .hatchSize = 10,
                                 .arrowLength = static_cast<double>(m_nTextHeight),
                                 .arrowWidth = static_cast<double>(m_nTextHeight),
                                 .arrowStart = EndMark::Open,
                                 .arrowEnd = EndMark::None,
                                 .hatchType = Hatch::Gravel};
    };
    m_drawFormats[Concrete] = body(CanvasColor(CanvasRole::Concrete));
    m_drawFormats[Soil] = body(kSand);
    m_drawFormats[RedBody] = body(kRed);
}

void CZyrDrawBase_RetainWallDraw::GetConcPolygon(const ZYRDRAW_SECT_URRW& wall, Outline& out)
{
    const BackOfWall back = BackOf(wall);
    T_ZYR_POINT toeTop;
    T_ZYR_POINT frontFoot;
    // Without a toe, toeTop keeps its default and the front foot lands at x = 0, directly above
    // the corner. The points stay in the list even when they coincide, so that the ConcreteVertex
    // indices hold for each wall type.
    if (wall.nWallType == RetainingWallBase::WithToe)
        toeTop = {0, wall.dBaseThick};
    if (wall.nWallType == RetainingWallBase::WithToe || wall.nWallType == RetainingWallBase::WithoutToe)
        frontFoot = {ToeLength(wall), back.foot.y};
    const T_ZYR_POINT frontTop{back.top.x - wall.dStemTopWidth, back.top.y};
    out.points = {{0, 0}, toeTop, frontFoot, frontTop, back.top, back.foot, back.heel, {back.heel.x, 0}};

    // The key is appended after the eight indexed corners. Position 600, width 300 and depth 400
    // give (900, 0), (900, -400), (600, -400), (600, 0) and back to the start; without a key the
    // added points all fall on the origin and change nothing in the shape.
    const double keyFront = wall.bShearKey ? wall.dKeyPos : 0;
    const double keyBack = wall.bShearKey ? wall.dKeyPos + wall.dKeyWidth : 0;
    const double keyBottom = wall.bShearKey ? -wall.dKeyDepth : 0;
    out.points.Append({{keyBack, 0}, {keyBack, keyBottom}, {keyFront, keyBottom}, {keyFront, 0}, {0, 0}});
}

void CZyrDrawBase_RetainWallDraw::GetSoilPolygon(const ZYRDRAW_SECT_URRW& wall, Outline& out)
{
    const BackOfWall back = BackOf(wall);
    // The slope starts at the top of the stem, so the width available to it runs from there to the
    // heel's end, including the batter: 2400 - 800 = 1600. A run of 1000 and a rise of 500 put the
    // crest at (1800, 4500).
    const T_ZYR_POINT crest = back.top + BackfillSlope(wall, back.heel.x - back.top.x);
    out.points = {back.foot, back.heel, {back.heel.x, crest.y}, crest, back.top, back.foot};
}

double CZyrDrawBase_RetainWallDraw::GetLength(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2)
{
    return CZyrMathFunc::mathLength(p1, p2);
}

void CZyrDrawBase_RetainWallDraw::Draw_Section(const Outline& concrete, const Outline& soil, const T_ZYR_POINT& origin)
{
    Draw_Polygon(concrete, origin, Concrete);
    // The dimensions take no origin, so they line up with the bodies only for the zero origin that
    // Draw_RetainWall passes.
    Draw_Dimension(concrete, soil, false);
}

void CZyrDrawBase_RetainWallDraw::Draw_SelfWeight(const Outline& concrete, const Outline& soil,
                                                  const T_ZYR_POINT& origin)
{
    Draw_Polygon(concrete, origin, Concrete);
    Draw_Polygon(soil, origin, Soil);
    Draw_PolygonSelfWeight(concrete, origin, L"Conc.", WeightArrow, WeightLabel);
    Draw_PolygonSelfWeight(soil, origin, L"Soil", WeightArrow, WeightLabel);
    Draw_Dimension(concrete, soil, true);
}

void CZyrDrawBase_RetainWallDraw::Draw_Polygon(const Outline& outline, const T_ZYR_POINT& origin, int key)
{
    if (outline.points.IsEmpty())
        return;
    CArray<T_ZYR_POINT> shifted;
    // The shift goes into a copy, because the dimensions still read the unshifted outline.
    for (const T_ZYR_POINT& vertex : outline.points)
        shifted.Add(Flat(vertex + origin));
    AddPolygon(key, std::move(shifted));
}

void CZyrDrawBase_RetainWallDraw::Draw_PolygonSelfWeight(const Outline& outline, const T_ZYR_POINT& origin,
                                                         const CString& label, int arrowKey, int textKey)
{
    T_ZYR_POINT centroid;
    double area = 0;
    // When no centroid can be found, the body gets neither arrow nor label.
    if (!CZyrMathFunc::mathPolyCentroid(outline.points, centroid, area))
        return;
    centroid += origin;
    // The range must not be empty; both outline builders supply a fixed set of points.
    const auto [lowest, highest] = std::ranges::minmax(outline.points, {}, &T_ZYR_POINT::y);
    const double height = highest.y - lowest.y;
    // Arrow and label scale with the body: a height of 4000 gives an arrow 400 long pointing down
    // from the centroid and a label 80 above it. A shear key adds its depth to the height.
    AddArrow(arrowKey, centroid, {centroid.x, centroid.y - height / 10});
    AddText(textKey, label, {centroid.x, centroid.y + height / 50});
}

void CZyrDrawBase_RetainWallDraw::Draw_Dimension(const Outline& concrete, const Outline& soil, bool withSoil)
{
    Draw_Dimension_Top(concrete, soil);
    Draw_Dimension_Bot(concrete);
    Draw_Dimension_Left(concrete);
    Draw_Dimension_Right(concrete, soil, withSoil);
}

void CZyrDrawBase_RetainWallDraw::Draw_Dimension_Top(const Outline& concrete, const Outline& soil)
{
    const T_ZYR_POINT& front = concrete.points[FrontTop];
    const T_ZYR_POINT& back = concrete.points[BackTop];
    T_ZYR_DIMENSION_R_GROUP chain;
    // The stem's top width is added directly rather than through Measure, so it appears whatever
    // its length.
    chain.Add({CZyrDrawBase_Tool::FormatNum(GetLength(back, front)), {front.x, back.y}, back});
    // The level stretch behind the slope, from crest to heel end: 1800 to 2400 measures 600. If
    // the slope fills the whole width, both ends meet and Measure leaves it out. It is drawn at
    // the stem's top, not at the crest, to stay in line with the first dimension.
    const auto [levelStart, levelEnd] = std::minmax(soil.points[Crest].x, soil.points[SurfaceEnd].x);
    Measure(chain, {levelStart, back.y}, {levelEnd, back.y});
    AddUnit(Above, std::move(chain));
}

void CZyrDrawBase_RetainWallDraw::Draw_Dimension_Bot(const Outline& concrete)
{
    // Each corner is projected onto the underside of the base, so that toe, stem and heel form one
    // straight chain such as 500, 400, 1500. Without a toe the first two corners share x = 0 and
    // that link drops out.
    const auto below = [&](ConcreteVertex vertex) {
        return T_ZYR_POINT{concrete.points[vertex].x, concrete.points[ToeBottom].y};
    };
    T_ZYR_DIMENSION_R_GROUP chain;
    Measure(chain, below(ToeTop), below(FrontFoot));
    Measure(chain, below(FrontFoot), below(BackFoot));
    Measure(chain, below(BackFoot), below(HeelTop));
    AddUnit(Below, std::move(chain));
}

void CZyrDrawBase_RetainWallDraw::Draw_Dimension_Left(const Outline& concrete)
{
    const T_ZYR_POINT& corner = concrete.points[ToeBottom];
    T_ZYR_DIMENSION_R_GROUP chain;
    // The height counts from the underside of the base, so the depth of a shear key is not
    // included.
    Measure(chain, corner, {corner.x, concrete.points[FrontTop].y});
    AddUnit(Left, std::move(chain));
}

void CZyrDrawBase_RetainWallDraw::Draw_Dimension_Right(const Outline& concrete, const Outline& soil, bool withSoil)
{
    // Corners are projected onto the heel's outer edge to make one vertical chain: base thickness,
    // haunch and, on request, the rise of the backfill. Level backfill or a missing haunch has
    // zero length and is skipped.
    const auto beside = [&](const T_ZYR_POINT& vertex) { return T_ZYR_POINT{concrete.points[HeelBottom].x, vertex.y}; };
    T_ZYR_DIMENSION_R_GROUP chain;
    Measure(chain, concrete.points[HeelBottom], beside(concrete.points[HeelTop]));
    Measure(chain, beside(concrete.points[HeelTop]), beside(concrete.points[BackFoot]));
    if (withSoil)
        Measure(chain, beside(soil.points[SurfaceStart]), beside(soil.points[SurfaceEnd]));
    AddUnit(Right, std::move(chain));
}
