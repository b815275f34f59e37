// Cross-section of a reinforced-concrete column, with or without a strengthening layer.

#include "zyrdrawbase/members/rc/zyrdrawbaseufco.h"

#include "zyrdrawbase/members/rc/section_formats.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::rc;

namespace {

// Draws a column section centred on the origin. DRAW_KUFCO adds the strengthening layer, the
// concrete with its dimensions and then the bars, and fits the result only when all of that has
// succeeded. The keys listed here index m_drawFormats, which SetDrawFormat fills, and each drawing
// helper is handed one of them to pick its colours and pen. The flag m_strengthened is shared by
// both halves: it decides whether a layer is drawn and which colours the bars get.
enum DrawKey {
    Body = 0,
    Outline = 1,
    MainBar = 2,
    CornerBar = 3,
    Hoop = 4,
    Tie = 5,
    DottedTie = 6,
    Sheets = 7,
    SecondSheets = 8,
    Jacket = 9,
    SecondJacket = 10,
    Axes = 11,
};

constexpr int kFewestBars = 4;
constexpr UINT kCornerSegments = 15;

bool IsRound(const ZYRDRAW_UFCO_RCS& section)
{
    return section.shape == ColumnShape::Circle || section.shape == ColumnShape::Pipe;
}

// Round sections carry their outer diameter in width, so height is read for a rectangle alone.
double OverallHeight(const ZYRDRAW_UFCO_RCS& section)
{
    return section.shape == ColumnShape::Rectangle ? section.height : section.width;
}

// A jacket is drawn at its true thickness, and a column without a layer gets 0.
double GetThickRFM(const ZYRDRAW_KUFCO& column)
{
    if (column.layerKind != ColumnLayer::FrpSheets)
        return column.layerKind == ColumnLayer::Jacket ? column.jacketThickness : 0;

    // Sheets are too thin to see, so they are drawn thicker than they are.
    const double size = std::min(column.section.width, OverallHeight(column.section));
    // Three times the real thickness, held between 1/100 and 1/30 of the smaller overall size. On
    // a 400 x 600 column the limits are 4 and 13.3, so two plies of 0.5 (3 after tripling) are
    // raised to 4, and ten plies (15) are cut to 13.3.
    return std::min(std::max(column.plyCount * column.plyThickness * 3, size / 100), size / 30);
}

DrawKey GetFormatID(ColumnLayer layer)
{
    return layer == ColumnLayer::Jacket ? Jacket : Sheets;
}

// Distance from the concrete face to the hoop. A given cover counts only if it is positive and
// less than half the width; otherwise the cover is worked out from where the outermost main bars
// lie.
double GetCover(const ZYRDRAW_UFCO_RCS& section)
{
    if (section.cover > 0 && section.cover < section.width / 2)
        return section.cover;

    T_ZYR_POINT reach;
    // Only the largest x and y are sought, which speaks for all four faces as long as the bars lie
    // symmetrically about the origin.
    for (const ZYRDRAW_BAR_2D& bar : section.bars.mainBars)
        reach = {std::max(reach.x, bar.x + bar.diameter / 2), std::max(reach.y, bar.y + bar.diameter / 2)};
    const double clearance = std::min(section.width / 2 - reach.x, OverallHeight(section) / 2 - reach.y);
    // With a width and height of 400, bars at 150 of diameter 20 and a hoop of 10, the reach is
    // 160, the clearance 40 and the cover 30. Bars too close to the face give 0, because a
    // negative cover would put the hoop outside the concrete.
    return std::max(0.0, clearance - section.bars.hoopDiameter);
}

/// Room for the dimensions below and on the right.
Margins MarginsOf(const ZYRDRAW_UFCO_RCS& section)
{
    Margins margins = Margins::All(0.05);
    if (section.shape == ColumnShape::Rectangle || IsRound(section))
        margins.bottom = 0.2;
    if (section.shape == ColumnShape::Rectangle)
        margins.right = 0.15;
    return margins;
}

} // namespace

// Returns false when DrawBAR rejects the bars. The layer and the concrete have been added by then,
// but FitAndDraw is not reached.
bool CZyrDrawBaseUFCO::DRAW_KUFCO(CDC* dc, const ZYRDRAW_KUFCO& column)
{
    SetData(dc);
    if (m_strengthened)
        DrawRFM(column); // first, so that the section covers all but its rim
    DrawSEC(column.section);
    if (!DrawBAR(column.section))
        return false;
    FitAndDraw(MarginsOf(column.section));
    return true;
}

void CZyrDrawBaseUFCO::Set_EntityFormat()
{
    SetDrawFormat();
    SetTextFormat();
    SetDimFormat();
}

// The pen width and the bar colours depend on m_strengthened, so that flag must have its final
// value before the formats are built.
void CZyrDrawBaseUFCO::SetDrawFormat()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF concrete = CanvasColor(CanvasRole::Concrete);
    const COLORREF cornerBar = CanvasColor(m_strengthened ? CanvasRole::Bar : CanvasRole::SecondBar);
    const int penWidth = m_strengthened ? 1 : 2;

    m_drawFormats[Body] = FilledFormat(line, concrete);
    m_drawFormats[Body].lineWidth = penWidth;
    m_drawFormats[Outline] = UnfilledFormat(line, concrete);
    m_drawFormats[MainBar] = FilledFormat(CanvasColor(m_strengthened ? CanvasRole::ThirdBar : CanvasRole::Bar));
    m_drawFormats[CornerBar] = FilledFormat(cornerBar);
    m_drawFormats[Hoop] = UnfilledFormat(CanvasColor(CanvasRole::Bar), cornerBar);
    // Both tie formats start out equal; the next line then changes only the line style of the
    // dotted one.
    m_drawFormats[Tie] = m_drawFormats[DottedTie] = UnfilledFormat(CanvasColor(CanvasRole::Faint), cornerBar);
    m_drawFormats[DottedTie].lineStyle = DotLine;
    m_drawFormats[Sheets] = FilledFormat(CanvasColor(CanvasRole::Guide));
    m_drawFormats[SecondSheets] = FilledFormat(CanvasColor(CanvasRole::Mark));
    m_drawFormats[Jacket] = m_drawFormats[SecondJacket] = FilledFormat(CanvasColor(CanvasRole::Steel));
    m_drawFormats[Axes] = {.lineColor = CanvasColor(CanvasRole::SecondFaint),
                           .fillColor = CanvasColor(CanvasRole::SecondFaint),
                           .isFill = true,
                           .lineStyle = DashDotLine,
                           .lineWidth = penWidth,
                           .arrowLength = 40,
                           .arrowWidth = 60,
                           .arrowEnd = EndMark::None};
}

void CZyrDrawBaseUFCO::SetTextFormat()
{
    SetSectionTextFormats(*this, CanvasColor(CanvasRole::Line), m_nTextHeight);
}

void CZyrDrawBaseUFCO::SetDimFormat()
{
    SetSectionDimensionFormats(*this, CanvasColor(CanvasRole::Line), m_nTextHeight, kMiddleDimension);
}

void CZyrDrawBaseUFCO::DrawRFM(const ZYRDRAW_KUFCO& column)
{
    if (column.section.shape == ColumnShape::Rectangle)
        DrawReinREC(column.section, GetThickRFM(column), GetFormatID(column.layerKind));
    else if (IsRound(column.section))
        DrawReinCIR(column.section, GetThickRFM(column), GetFormatID(column.layerKind));
}

void CZyrDrawBaseUFCO::DrawReinREC(const ZYRDRAW_UFCO_RCS& section, double thickness, int key)
{
    // The corner radius grows with the layer so that the rim keeps an even width around the bend:
    // radius 20 under a layer of 10 becomes 30. A sharp corner stays sharp.
    const double radius = IsZero(section.cornerRadius) ? 0 : section.cornerRadius + thickness;
    DrawRectWithRadius(section.width + 2 * thickness, section.height + 2 * thickness, radius, key);
}

void CZyrDrawBaseUFCO::DrawReinCIR(const ZYRDRAW_UFCO_RCS& section, double thickness, int key)
{
    const double radius = section.width / 2;
    if (section.shape == ColumnShape::Pipe) // a disc would show through the bore
        DrawDonut(radius + thickness, radius, {}, key);
    else
        DrawCircle(radius + thickness, {}, key);
}

void CZyrDrawBaseUFCO::DrawSEC(const ZYRDRAW_UFCO_RCS& section)
{
    switch (section.shape) {
    case ColumnShape::Rectangle:
        return DrawSectREC(section);
    case ColumnShape::Circle:
        return DrawSectCIR(section);
    case ColumnShape::Pipe:
        return DrawSectPIPE(section);
    }
}

void CZyrDrawBaseUFCO::DrawSectREC(const ZYRDRAW_UFCO_RCS& section)
{
    const double right = section.width / 2;
    const double top = section.height / 2;
    DrawRectWithRadius(section.width, section.height, section.cornerRadius, Body);
    DrawDimension({-right, -top}, {right, -top}, Below);
    // Without a depth, the height is marked on the right. With one, the height moves to the left
    // and the right side shows the depth, measured upward from the bottom face.
    if (IsZero(section.depth))
        return DrawDimension({right, -top}, {right, top}, Right);

    DrawAxes(section.width, section.height);
    DrawDimension({-right, -top}, {-right, top}, Left);
    DrawDimension({right, -top}, {right, -top + section.depth}, Right);
}

void CZyrDrawBaseUFCO::DrawSectCIR(const ZYRDRAW_UFCO_RCS& section)
{
    const double radius = section.width / 2;
    DrawCircle(radius, {}, Body);
    DrawDimension({-radius, -radius}, {radius, -radius}, Below);
    DrawRoundDepth(section);
}

void CZyrDrawBaseUFCO::DrawSectPIPE(const ZYRDRAW_UFCO_RCS& section)
{
    const double radius = section.width / 2;
    // Radius of the opening: a width of 1000 with a wall of 150 gives 350, and the dimension of
    // the opening then spans 700.
    const double bore = radius - section.wallThickness;
    DrawDonut(radius, bore, {}, Body);
    DrawDimension({-radius, -radius}, {radius, -radius}, Below);
    DrawDimension({-radius, bore}, {-radius, -bore}, Right); // it runs downward, and so lies on the left
    DrawRoundDepth(section);
}

void CZyrDrawBaseUFCO::DrawAxes(double width, double height)
{
    SetFormatID_AxisLine(Axes);
    Draw_AxisYZ_Tavik(width, height, width / 2, height / 2);
}

// Adds the axes and the depth, measured upward from the lowest point of the circle. A zero depth
// leaves both out.
void CZyrDrawBaseUFCO::DrawRoundDepth(const ZYRDRAW_UFCO_RCS& section)
{
    if (IsZero(section.depth))
        return;
    const double radius = section.width / 2;
    DrawAxes(section.width, section.width);
    DrawDimension({radius, -radius}, {radius, -radius + section.depth}, Right);
}

// Fewer than four main bars are refused before any bar, tie or hoop is added, and DRAW_KUFCO
// passes that failure on to its caller.
bool CZyrDrawBaseUFCO::DrawBAR(const ZYRDRAW_UFCO_RCS& section)
{
    if (section.bars.mainBars.GetSize() < kFewestBars)
        return false;
    DrawMBar(section.bars);
    DrawTBar(section.bars);
    DrawHBar(section);
    return true;
}

void CZyrDrawBaseUFCO::DrawMBar(const ZYRDRAW_UFCO_BARS& bars)
{
    for (const ZYRDRAW_BAR_2D& bar : bars.mainBars) {
        // A corner bar is recognised by its diameter and not by its place, so every main bar as
        // thick as the corner bars gets their colour. A corner diameter of zero turns the
        // distinction off.
        const bool isCorner = !IsZero(bars.cornerBarDiameter) && IsZero(bar.diameter - bars.cornerBarDiameter);
        DrawRebar(bar.x, bar.y, bar.diameter, isCorner ? CornerBar : MainBar);
    }
}

void CZyrDrawBaseUFCO::DrawTBar(const ZYRDRAW_UFCO_BARS& bars)
{
    for (const ZYRDRAW_UFCO_TBAR& tie : bars.tieBars)
        DrawLine(tie.start.x, tie.start.y, tie.end.x, tie.end.y, bars.dottedTies ? DottedTie : Tie);
}

void CZyrDrawBaseUFCO::DrawHBar(const ZYRDRAW_UFCO_RCS& section)
{
    if (section.shape == ColumnShape::Rectangle)
        DrawHoopREC(section);
    else if (IsRound(section))
        DrawHoopCIR(section);
}

void CZyrDrawBaseUFCO::DrawHoopREC(const ZYRDRAW_UFCO_RCS& section)
{
    const ZYRDRAW_UFCO_BARS& bars = section.bars;
    const double cover = GetCover(section);
    // The hoop bends with the diameter of the corner bars, or of the main bars if no corner
    // diameter is given; DrawRectWithRadius limits a value that is too large.
    const double bendRadius = IsZero(bars.cornerBarDiameter) ? bars.mainBarDiameter : bars.cornerBarDiameter;
    DrawRectWithRadius(section.width - 2 * cover, section.height - 2 * cover, bendRadius, Hoop);
}

void CZyrDrawBaseUFCO::DrawHoopCIR(const ZYRDRAW_UFCO_RCS& section)
{
    DrawCircle(section.width / 2 - GetCover(section), {}, Hoop);
}

// Draws a rectangle centred on the origin with rounded corners, as one polyline of straight sides
// and arcs.
void CZyrDrawBaseUFCO::DrawRectWithRadius(double width, double height, double radius, int key)
{
    // Half the smaller side is the largest radius that fits: a 300 x 500 rectangle with radius 200
    // is drawn with 150. Negative radii become 0.
    radius = std::min(std::max(radius, 0.0), std::min(width, height) / 2);
    if (radius < kTolerance)
        return DrawRect({}, width, height, key);

    const double x = width / 2 - radius;
    const double y = height / 2 - radius;
    // The sides run anticlockwise from the right one, and each arc begins at the angle where its
    // side ends. Changing the order of the rows would make the outline cross itself.
    const struct {
        T_ZYR_POINT sideStart, sideEnd, cornerCentre;
        double startAngle;
    } sides[] = {
        {{width / 2, -y}, {width / 2, y}, {x, y}, 0},
        {{x, height / 2}, {-x, height / 2}, {-x, y}, 90},
        {{-width / 2, y}, {-width / 2, -y}, {-x, -y}, 180},
        {{-x, -height / 2}, {x, -height / 2}, {x, -y}, 270},
    };
    CArray<T_ZYR_POINT> outline;
    for (const auto& side : sides) {
        CArray<T_ZYR_POINT> corner;
        GetCurvePoint(corner, side.cornerCentre, side.startAngle, side.startAngle + 90, radius, kCornerSegments);
        outline.Append({side.sideStart, side.sideEnd});
        outline.Append(corner);
    }
    // No closing point is needed, because the last arc ends at 360 degrees, which is the start of
    // the right side.
    DrawPolyline(outline, key);
}
