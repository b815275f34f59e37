// Cross-section of a steel-reinforced concrete column.

#include "zyrdrawbase/members/steel/zyrdrawbase_srccolumndraw.h"

#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/frame/shapes.h"
#include "zyrdrawbase/members/steel/steel_formats.h"
#include "zyrdrawbase/members/steel/steel_shapes.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::steel_member;

namespace {

// Draws the cross-section of a concrete column with a steel H, box or pipe inside it, along with
// its studs, bars, tie and dimensions. Draw_Section_SRCColumn first has SetVariables turn the raw
// section arrays into m_steel and m_concrete; the drawing methods take their sizes from these two,
// so that step must come before them. Concrete, steel and studs are then added in that order, the
// bars and the tie follow, and FitAndDraw ends the sequence. Both outlines are centred on the
// coordinate origin. The DrawKey values index the format table and are also handed to the drawing
// calls.
enum DrawKey {
    AxisLine = 1,
    Blank = 11,
    EmptyCore = 12,
    ConcreteBody = 13,
    SteelBody = 14,
    CentroidCircle = 15,
    MainBar = 16,
    SecondBar = 17,
    ThirdBar = 18,
    FourthBar = 19,
    Stud = 20,
    Tie = 21,
};

enum TextKey { HorizontalAxisName = 11, VerticalAxisName = 12, CentreLabel = 13 };

constexpr int kStudLeader = 9;

// Caps a row at kMostInRow, so a huge count in the input cannot flood the drawing. A count of zero
// or less passes through unchanged, and the loops that use it then draw nothing.
int CountOf(const ZYRDRAW_SECT_STUDBOLT& stud)
{
    return std::min(stud.count, kMostInRow);
}

/// The middle of one of `count` equal parts of a length, from the middle of the whole.
double MiddleOfPart(double length, int part, int count)
{
    // A length of 200 in 4 parts gives -75, -25, 25 and 75. The count must not be zero; callers
    // ensure this by calling from inside a loop that runs up to that count.
    return length * ((part + 0.5) / count - 0.5);
}

CArray<T_ZYR_POINT> GetBarPos(const ZYRDRAW_SECT_COLUMN& sect)
{
    return PointsOf(sect.arGenBar);
}

} // namespace

void CZyrDrawBase_SRCColumnDraw::Draw_Section_SRCColumn(CDC* dc, const ZYRDRAW_SECT_SRCCOLUMN& column, bool drawSection,
                                                        bool drawRebar, bool drawDims)
{
    BeginDrawing(dc);
    SetVariables(column);
    if (drawSection) {
        DrawSectRCC(drawDims);
        DrawSectSTL(drawDims, column.bFillSteel);
        DrawStudSec(column, drawDims);
    }

    // Bars are drawn for a round or a rectangular column; with another concrete shape the rebar
    // flag has no effect.
    const bool isRound = m_concrete.shape == ZYR_SECT_SHAPE::SR;
    if (drawRebar && isRound)
        DrawRbarCirc(column.sectConc);
    else if (drawRebar && m_concrete.shape == ZYR_SECT_SHAPE::SB)
        DrawRbarRect(column.sectConc, drawDims);
    // A rectangle needs the wider left margin for its overall depth dimension, which DrawSectRCC
    // leaves out for a circle.
    FitAndDraw({.top = 0.05, .bottom = 0.2, .left = isRound ? 0.05 : 0.2, .right = 0.05});
}

void CZyrDrawBase_SRCColumnDraw::Set_EntityFormat()
{
    SetEntityFormatDraw();
    SetEntityFormatText();
    SetEntityFormatDims();
}

void CZyrDrawBase_SRCColumnDraw::SetEntityFormatDraw()
{
    const COLORREF background = CanvasColor(CanvasRole::Background);
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const Pens pens = Pens::ForText(m_nTextHeight);
    const auto solid = [&](CanvasRole role) { return pens.Filled(CanvasColor(role), CanvasColor(role)); };

    m_drawFormats[AxisLine] = Pens::ForText(m_nTextHeight, EndMark::Open).Unfilled(line, kWhite);
    m_drawFormats[Blank] = pens.Filled(line, kWhite);
    m_drawFormats[EmptyCore] = pens.Filled(line, kWhite);
    m_drawFormats[ConcreteBody] = pens.Filled(line, CanvasColor(CanvasRole::Concrete));
    m_drawFormats[SteelBody] = pens.Filled(line, CanvasColor(CanvasRole::Steel));
    m_drawFormats[CentroidCircle] = pens.Unfilled(CanvasColor(CanvasRole::Fixed), background);
    m_drawFormats[MainBar] = solid(CanvasRole::Bar);
    m_drawFormats[SecondBar] = solid(CanvasRole::SecondBar);
    m_drawFormats[ThirdBar] = pens.Unfilled(CanvasColor(CanvasRole::ThirdBar), CanvasColor(CanvasRole::ThirdBar));
    m_drawFormats[FourthBar] = solid(CanvasRole::FourthBar);
    m_drawFormats[Stud] = pens.Unfilled(kStudPurple, background);
    m_drawFormats[Tie] = pens.Unfilled(line, background, DotLine);
}

void CZyrDrawBase_SRCColumnDraw::SetEntityFormatText()
{
    for (const TextKey key : {HorizontalAxisName, VerticalAxisName})
        m_textFormats[key] = TextFormat(CanvasColor(CanvasRole::Line), m_nTextHeight, TextAnchor::CentreMiddle);
    m_textFormats[CentreLabel] = TextFormat(kCaptionGrey, m_nTextHeight, m_nTextAnchor);
}

void CZyrDrawBase_SRCColumnDraw::SetEntityFormatDims()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    SetDimensionTiers(*this, line, m_nTextHeight, kMiddleDimension);
    m_dimensionFormats[kStudLeader] =
        LeaderFormat(line, m_nTextHeight, DimensionStyle(m_nDrawKind).IsNarrow(m_painter.Is_EMF()));
}

void CZyrDrawBase_SRCColumnDraw::SetVariables(const ZYRDRAW_SECT_SRCCOLUMN& column)
{
    const int steelShape = CZyrBase_SectTool::Get_SectShapeIndex(column.sectSteel.strShape);
    const auto& size = column.sectSteel.dDim;
    // The initialisers follow the field order depth, width, web, flange, radius, which DrawSectSTL
    // unpacks again by position. A pipe stores its diameter as both depth and width and its wall
    // as both web and flange, so the dimension code needs no case of its own for it.
    if (steelShape == ZYR_SECT_SHAPE::H)
        m_steel = {steelShape, size[0], size[1], size[2], size[3], size[6]};
    else if (steelShape == ZYR_SECT_SHAPE::B)
        m_steel = {steelShape, size[0], size[1], size[2], size[3]};
    else if (steelShape == ZYR_SECT_SHAPE::P)
        m_steel = {steelShape, size[0], size[0], size[1], size[1]};
    else
        m_steel = {steelShape};

    const ZYRDRAW_SECT_COLUMN& sect = column.sectConc;
    // The bar diameter comes from dValue1, and from dDim[6] when dValue1 is zero. The width is set
    // below because its source depends on the shape: a circle reuses its depth, so both hold the
    // diameter.
    m_concrete = {.shape = CZyrBase_SectTool::Get_SectShapeIndex(sect.strShape),
                  .depth = sect.dDim[0],
                  .barDiameter = IsZero(sect.dValue1) ? sect.dDim[6] : sect.dValue1,
                  .tieDiameter = sect.dValue2};
    if (m_concrete.shape == ZYR_SECT_SHAPE::SB)
        m_concrete.width = sect.dDim[1];
    else if (m_concrete.shape == ZYR_SECT_SHAPE::SR)
        m_concrete.width = m_concrete.depth;
}

void CZyrDrawBase_SRCColumnDraw::DrawSectRCC(bool drawDims)
{
    const double right = m_concrete.width / 2, top = m_concrete.depth / 2;
    const bool isRectangle = m_concrete.shape == ZYR_SECT_SHAPE::SB;
    if (isRectangle)
        AddRect(ConcreteBody, {-right, -top}, {right, top});
    else if (m_concrete.shape == ZYR_SECT_SHAPE::SR)
        DrawCircle(top, {}, ConcreteBody);

    // The horizontal dimension serves both shapes, as it reads the diameter of a circle. A
    // vertical one would merely repeat that number, hence the rectangle test on the next
    // dimension.
    if (drawDims)
        DrawDimension({-right, -top}, {right, -top}, false, OverallBelow);
    if (drawDims && isRectangle)
        DrawDimension({-right, -top}, {-right, top}, true, OverallAbove);
}

void CZyrDrawBase_SRCColumnDraw::DrawSectSTL(bool drawDims, bool filled)
{
    const auto [shape, depth, width, web, flange, radius] = m_steel;
    // The inside of a box or pipe is painted as concrete when it is filled and as an empty core
    // otherwise. An H has no core, so the flag does not affect it.
    const DrawKey core = filled ? ConcreteBody : EmptyCore;
    if (shape == ZYR_SECT_SHAPE::H)
        DrawPlan_Stl_H({}, depth, width, web, flange, radius, SteelBody);
    else if (shape == ZYR_SECT_SHAPE::B)
        DrawPlan_Stl_B({}, depth, width, web, flange, SteelBody, core);
    else if (shape == ZYR_SECT_SHAPE::P)
        DrawPlan_Stl_P({}, depth, flange, SteelBody, core);
    if (!drawDims)
        return;

    const T_ZYR_POINT corner{-width / 2, -depth / 2};
    DrawDimension(corner, {width / 2, corner.y}, false, FineBelow);
    DrawDimension(corner, {corner.x, depth / 2}, true, FineAbove);
}

void CZyrDrawBase_SRCColumnDraw::DrawStudSec(const ZYRDRAW_SECT_SRCCOLUMN& column, bool drawDims)
{
    if (m_steel.shape == ZYR_SECT_SHAPE::P) {
        DrawStudCir(column.studWeb, drawDims);
    } else if (m_steel.shape == ZYR_SECT_SHAPE::H || m_steel.shape == ZYR_SECT_SHAPE::B) {
        DrawStudWeb(column.studWeb);
        DrawStudFlg(column.studFlange, drawDims);
    }
}

void CZyrDrawBase_SRCColumnDraw::DrawStudCir(const ZYRDRAW_SECT_STUDBOLT& stud, bool drawDims)
{
    // A single stud on a pipe is drawn as an opposite pair, at 0 and 180 degrees. Other counts are
    // spread evenly from the top, so 4 studs stand at 0, 90, 180 and 270. With a count of zero the
    // loop is skipped, and the division by count is never reached.
    const int count = stud.count == 1 ? 2 : CountOf(stud);
    for (int i = 0; i < count; ++i) {
        const double angle = i * 360.0 / count;
        DrawStudBolt(stud, Rotated({0, m_steel.depth / 2}, angle), angle, drawDims && i == 0);
    }
}

void CZyrDrawBase_SRCColumnDraw::DrawStudFlg(const ZYRDRAW_SECT_STUDBOLT& stud, bool drawDims)
{
    const double top = m_steel.depth / 2;
    const int count = CountOf(stud);
    // The last stud of the upper row, the rightmost, carries the label. The lower row is turned by
    // 180 degrees and passes false, because the label's position is worked out for an upright
    // stud.
    for (int i = 0; i < count; ++i)
        DrawStudBolt(stud, {MiddleOfPart(m_steel.width, i, count), top}, 0, drawDims && i == count - 1);
    for (int i = 0; i < count; ++i)
        DrawStudBolt(stud, {MiddleOfPart(m_steel.width, i, count), -top}, 180, false);
}

void CZyrDrawBase_SRCColumnDraw::DrawStudWeb(const ZYRDRAW_SECT_STUDBOLT& stud)
{
    // Web studs stand on the outer side walls of a box, but on the faces of the single central web
    // of an H.
    const double face = (m_steel.shape == ZYR_SECT_SHAPE::B ? m_steel.width : m_steel.web) / 2;
    // Studs keep to the straight part of the web, clear of flanges and fillets. A depth of 400
    // with flange 20 and radius 10 leaves 340, so two studs sit at 85 above and 85 below the
    // middle.
    const double clearHeight = m_steel.depth - 2 * (m_steel.flange + m_steel.radius);
    const int count = CountOf(stud);
    // Angles turn anticlockwise from upright, so 90 points the left-hand studs outwards and 270
    // the right-hand ones.
    for (const auto& [x, angle] : {std::pair(-face, 90.0), std::pair(face, 270.0)}) {
        for (int i = 0; i < count; ++i)
            Draw_Stud(stud, {x, -MiddleOfPart(clearHeight, i, count)}, angle, Stud);
    }
}

/// Only an upright stud can take the label.
void CZyrDrawBase_SRCColumnDraw::DrawStudBolt(const ZYRDRAW_SECT_STUDBOLT& stud, const T_ZYR_POINT& foot, double angle,
                                              bool label)
{
    Draw_Stud(stud, foot, angle, Stud);
    if (!label)
        return;
    const T_ZYR_POINT tip{foot.x, foot.y + stud.length};
    // Distance from the stud tip to the concrete face. With a concrete depth of 800, a steel depth
    // of 400 and a stud of 100, the tip is at 300, the cover is 100 and the leader gets 200, twice
    // the cover.
    const double cover = std::abs(m_concrete.depth / 2 - std::abs(tip.y));
    Draw_Stud_LeaderLine(tip, GetText(L"%s@%g", stud.sizeName, stud.spacing), stud.headDiameter, 2 * cover, true, 0,
                         kStudLeader);
}

void CZyrDrawBase_SRCColumnDraw::DrawMainBars(const ZYRDRAW_SECT_COLUMN& sect)
{
    // Bar centres come from arGenBar, whereas the tie is placed from arMainBar, so one can be
    // present without the other. The bars go in as one group with a common diameter, and an empty
    // group is not added.
    T_ZYR_CIRCLE_R_GROUP bars;
    for (const T_ZYR_POINT& centre : GetBarPos(sect))
        bars.Add({centre, m_concrete.barDiameter / 2});
    if (!bars.items.IsEmpty())
        AddUnit(MainBar, std::move(bars));
}

/// From the concrete's face to the outside of the tie.
double CZyrDrawBase_SRCColumnDraw::TieCover(const ZYRDRAW_MBAR_COLUMN& outerRing) const
{
    // The ring's dDepth runs from the concrete face to the bar centres. With 60, a bar of 25 and a
    // tie of 10, the cover is 60 - 12.5 - 10 = 37.5.
    return outerRing.dDepth - m_concrete.barDiameter / 2 - m_concrete.tieDiameter;
}

void CZyrDrawBase_SRCColumnDraw::DrawRbarCirc(const ZYRDRAW_SECT_COLUMN& sect)
{
    DrawMainBars(sect);
    if (!sect.arMainBar.IsEmpty())
        DrawCircle(m_concrete.depth / 2 - TieCover(sect.arMainBar[0]), {}, Tie);
}

void CZyrDrawBase_SRCColumnDraw::DrawRbarRect(const ZYRDRAW_SECT_COLUMN& sect, bool drawDims)
{
    // Bars are added before the test for an empty ring list, so a missing ring costs just the tie
    // and its dimension.
    DrawMainBars(sect);
    if (sect.arMainBar.IsEmpty())
        return;

    const ZYRDRAW_MBAR_COLUMN& ring = sect.arMainBar[0];
    // The same cover is taken off both half sizes, which keeps the tie parallel to the faces at an
    // equal distance all round.
    const double x = m_concrete.width / 2 - TieCover(ring), y = m_concrete.depth / 2 - TieCover(ring);
    AddUnit(Tie, T_ZYR_LINE_R_GROUP{{{-x, y}, {x, y}}, {{x, y}, {x, -y}}, {{x, -y}, {-x, -y}}, {{-x, -y}, {-x, y}}});
    // Dimensions the depth to the bar centres, not the cover to the tie, measured upwards from the
    // lower left corner. A zero depth would give a dimension of no length, so it is skipped.
    if (drawDims && ring.dDepth > 0) {
        const T_ZYR_POINT corner{-m_concrete.width / 2, -m_concrete.depth / 2};
        AddDimension(FineAbove, LengthText(ring.dDepth), corner, {corner.x, corner.y + ring.dDepth});
    }
}
