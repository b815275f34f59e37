// Boring logs and pile groups: the entry points, the formats and the primitives.

#include "zyrdrawbase/members/foundation/zyrdrawbase_soilcolumndraw.h"

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/frame/pens.h"
#include "zyrdrawbase/members/foundation/boring_layout.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::boring;

namespace {

constexpr COLORREF kInk = 0x1E1E1E;
constexpr const wchar_t* kFont = FontOfNation(kJapan);
constexpr Margins kMargins = Margins::All(0.01);

// The callers count y downward as depth, the model counts it upward: (3, 2) becomes (3, -2). Each
// primitive below converts once, just before it adds its unit, so points must be handed to them
// unconverted.
T_ZYR_POINT ToModel(const T_ZYR_POINT& point)
{
    return {point.x, -point.y};
}

/// Of layers or pile segments; at least 0.
template <class Parts>
double DeepestBottom(const Parts& parts)
{
    // Compares all parts, so their order does not matter, and an empty list gives 0.
    double depth = 0;
    for (const auto& part : parts)
        depth = std::max(depth, part.bottom);
    return depth;
}

} // namespace

void CZyrDrawBase_SoilColumnDraw::Set_StrRes(const ZYRDRAW_GRND_STR_MSG* texts)
{
    // A null pointer keeps the texts that are already set.
    if (texts)
        m_texts = *texts;
}

void CZyrDrawBase_SoilColumnDraw::Draw_SoilColumn(CDC* dc, const ZYRDRAW_GRND_SECT& boring,
                                                  const ZYRDRAW_FOUN_SECT& footing, bool)
{
    BeginDrawing(dc);
    // Adds the units of the boring and footing, so it has to come between BeginDrawing, which
    // prepares for a new drawing, and the conversion.
    Draw_SoilColumn_Sect(boring, footing);
    ConvertAndDraw();
}

void CZyrDrawBase_SoilColumnDraw::Draw_SoilColumn_Pile(CDC* dc, const ZYRDRAW_GRND_SECT& boring,
                                                       const ZYRDRAW_PILE_SECT& pile, const ZYRDRAW_FOUN_SECT& footing)
{
    BeginDrawing(dc);
    Draw_SoilColumn_Sect(boring, pile, footing);
    ConvertAndDraw();
}

void CZyrDrawBase_SoilColumnDraw::Draw_PileArrange(CDC* dc, const ZYRDRAW_PILE_ARRANGE& group)
{
    BeginDrawing(dc);
    Draw_PileArrange_Sect(group);
    // The pile group is built around the origin in its own size, so it has to be fitted to the
    // canvas.
    FitAndDraw(kMargins);
}

void CZyrDrawBase_SoilColumnDraw::Draw_SoilColumn_Emf(CDC* dc, const ZYRDRAW_GRND_SECT& boring,
                                                      const ZYRDRAW_FOUN_SECT& footing, bool, const CString* path)
{
    // Before WriteMetafile, which takes the metafile's frame from the canvas. This changes the
    // object's canvas, not a copy.
    SizeCanvasForDepth(DeepestBottom(boring.layers));
    WriteMetafile(dc, path, [&] { Draw_SoilColumn_Sect(boring, footing); });
}

void CZyrDrawBase_SoilColumnDraw::Draw_SoilColumn_Pile_Emf(CDC* dc, const ZYRDRAW_GRND_SECT& boring,
                                                           const ZYRDRAW_PILE_SECT& pile,
                                                           const ZYRDRAW_FOUN_SECT& footing, const CString* path)
{
    // Segment bottoms count from the footing's underside, and this moves them to the boring's
    // depths. With the boring's top at 0, the footing's bottom at 2 and segments down to 20, the
    // tip is at 20 - (0 - 2) = 22.
    const double pileTip = DeepestBottom(pile.segments) - (boring.topDepth - footing.bottomDepth);
    SizeCanvasForDepth(std::max(DeepestBottom(boring.layers), pileTip));
    WriteMetafile(dc, path, [&] { Draw_SoilColumn_Sect(boring, pile, footing); });
}

void CZyrDrawBase_SoilColumnDraw::Draw_PileArrange_Emf(CDC* dc, const ZYRDRAW_PILE_ARRANGE& group, const CString* path)
{
    WriteMetafile(dc, path, [&] { Draw_PileArrange_Sect(group); });
}

void CZyrDrawBase_SoilColumnDraw::SizeCanvasForDepth(double depth)
{
    constexpr double kUnitsPerMetre = 50;
    // A depth of 20 makes the canvas 1000 units high, counted from its present top.
    const int bottom = Truncate(m_rcCanvas.top + kUnitsPerMetre * depth);
    // A canvas no higher than the heading would leave no room for the columns, so the old bottom
    // is kept, as for a boring without layers.
    if (SaturatingSubtract(bottom, m_rcCanvas.top) > kHeaderHeight)
        m_rcCanvas.bottom = bottom;
}

// Runs build with the metafile as the drawing target. The units that build adds are then fitted
// and drawn into it before it is closed.
void CZyrDrawBase_SoilColumnDraw::WriteMetafile(CDC* dc, const CString* path, const std::function<void()>& build)
{
    BeginDrawing(dc);
    int scale = 0;
    getMetaFileScale(&scale);
    // CreateEnhanced takes its frame in hundredths of a millimetre, hence the scale on each canvas
    // edge. The products saturate so that a huge canvas cannot wrap round.
    const CRect frame(SaturatingMultiply(m_rcCanvas.left, scale), SaturatingMultiply(m_rcCanvas.top, scale),
                      SaturatingMultiply(m_rcCanvas.right, scale), SaturatingMultiply(m_rcCanvas.bottom, scale));
    // The null test comes first because the path is dereferenced in the same condition. Without a
    // path or a metafile, build is not run.
    if (!path || !m_metafile.CreateEnhanced(nullptr, *path, frame, L"MFC Enhanced Metafile Application"))
        return;

    SetCDC(&m_metafile);
    // A metafile context cannot answer questions about a device itself, so attributes are read
    // from the caller's context.
    m_metafile.SetAttribDC(dc);
    if (m_painter.Is_EMF()) { // the painter then counts y upward
        m_metafile.SetMapMode(MM_ANISOTROPIC);
        // Equal extents with opposite signs keep the size and only turn the y axis over.
        m_metafile.SetWindowExt(1, 1);
        m_metafile.SetViewportExt(1, -1);
    }
    try {
        build();
        FitAndDraw(kMargins);
    } catch (...) {
        // The metafile is closed on this way out as well, or it would stay open and stand in the
        // way of the next CreateEnhanced.
        ReleaseMetaFile();
        throw;
    }
    ReleaseMetaFile();
}

bool CZyrDrawBase_SoilColumnDraw::getMetaFileScale(int* scale)
{
    *scale = Round(CMetaFileDC::kDefaultPixelSize * 100);
    return true;
}

void CZyrDrawBase_SoilColumnDraw::ReleaseMetaFile()
{
    m_metafile.CloseEnhanced();
}

void CZyrDrawBase_SoilColumnDraw::Draw_PileArrange_Sect(const ZYRDRAW_PILE_ARRANGE& group)
{
    DrawRect({-group.capWidth / 2, -group.capDepth / 2}, group.capWidth, group.capDepth, Frame);
    for (int i = 0; i < group.centres.GetSize(); ++i) {
        // highlightedPile counts from 0, but the printed numbers from 1, so the value 2 fills the
        // pile marked 3. An index outside the list highlights none.
        DrawCirc(group.centres[i], group.pileDiameter / 2, i == group.highlightedPile ? HighlightedPile : Frame);
        DrawTextW(group.centres[i], Format(L"%d", i + 1), Centred);
    }
}

void CZyrDrawBase_SoilColumnDraw::GetSymbolName(BoringSoil soil, CString* name) const
{
    const int index = static_cast<int>(soil);
    *name = index < m_texts.soilNames.GetSize() ? m_texts.soilNames[index] : CString();
}

void CZyrDrawBase_SoilColumnDraw::GetMaxDepth(const ZYRDRAW_GRND_SECT& boring, double* depth)
{
    // Keeps the scale usable for a shallow boring or one without layers.
    constexpr double kLeastDepth = 5;
    *depth = std::max(kLeastDepth, DeepestBottom(boring.layers));
}

void CZyrDrawBase_SoilColumnDraw::GetMaxDepth(const ZYRDRAW_GRND_SECT& boring, const ZYRDRAW_FOUN_SECT& footing,
                                              double* depth)
{
    // Turns the depth into one counted from the footing's underside. The least depth is applied
    // before that, so the result can be smaller: 5 with the boring's top at 0 and the footing's
    // bottom at 2 gives 3.
    GetMaxDepth(boring, depth);
    *depth += boring.topDepth - footing.bottomDepth;
}

void CZyrDrawBase_SoilColumnDraw::GetMaxThick(const CArray<ZYRDRAW_PILE_DETAIL>& segments, double* diameter)
{
    *diameter = 0;
    // The end diameter counts only if the segment is marked as enlarged, so a leftover value in
    // the field has no effect. No segments give 0.
    for (const ZYRDRAW_PILE_DETAIL& segment : segments)
        *diameter = std::max({*diameter, segment.diameter, segment.enlargedEnd ? segment.endDiameter : 0});
}

void CZyrDrawBase_SoilColumnDraw::Set_EntityFormat()
{
    SetDrawFormats();
    SetDimensionFormats();
    SetTextFormats();
}

void CZyrDrawBase_SoilColumnDraw::SetDrawFormats()
{
    constexpr COLORREF kPaleGrey = 0xB4B4B4;
    m_drawFormats[Frame] = {.lineColor = kInk};
    m_drawFormats[HighlightedPile] = {.lineColor = kInk, .fillColor = 0x808078, .isFill = true};
    m_drawFormats[Concrete] = {.lineColor = kInk, .fillColor = kPaleGrey, .isFill = true};
    m_drawFormats[Grid] = {.lineColor = 0x646464, .fillColor = kPaleGrey, .lineStyle = DotLine};
    m_drawFormats[RedLine] = {.lineColor = kRed, .fillColor = kPaleGrey};
    m_drawFormats[TestPoint] = {.lineColor = kRed, .fillColor = kPaleGrey, .isFill = true};
    m_drawFormats[Water] = {.lineColor = kBlue, .fillColor = kPaleGrey};
    for (const DrawKey key : {Topsoil, Backfill, Loam, Silt})
        m_drawFormats[key] = {.lineColor = kInk, .fillColor = kPaleGrey};
    m_drawFormats[Clay] = {
        .lineColor = kInk, .fillColor = kPaleGrey, .isHatch = true, .hatchSize = 3, .hatchType = Hatch::Horizontal};
    for (const DrawKey key : {SandySoil, Sand, SandyGravel, Gravel, PlainSoil})
        m_drawFormats[key] = {.lineColor = kInk, .fillColor = kInk};
    // The same ink as the sand formats above, but filled, so that dots come out solid.
    for (const DrawKey key : {SandySoilDot, SandDot})
        m_drawFormats[key] = {.lineColor = kInk, .fillColor = kInk, .isFill = true};
    // No outline, only red hatching on the canvas's own background colour.
    m_drawFormats[PileEdge] = {.lineColor = kRed,
                               .fillColor = CanvasColor(CanvasRole::Background),
                               .hatchColor = kRed,
                               .isLine = false,
                               .isHatch = true,
                               .hatchWidth = 1,
                               .hatchSize = 3,
                               .hatchType = Hatch::Rising};
}

void CZyrDrawBase_SoilColumnDraw::SetDimensionFormats()
{
    constexpr int kTextHeight = 10;
    // The divisors are written as doubles because kTextHeight is an int, and 10 / 3 would give 3
    // instead of 3.33.
    T_ZYR_DIMENSION_FORMAT format{.textColor = kInk,
                                  .lineColor = kInk,
                                  .arrowLength = kTextHeight / 1.5,
                                  .arrowWidth = kTextHeight / 3.0,
                                  .ratio1 = 0.1,
                                  .textHeight = kTextHeight,
                                  .fontName = kFont};
    m_dimensionFormats[SegmentLength] = WithOffsets(format, {.gap = 0.5, .distance = 0.3, .overshoot = 0.3});

    // The first format is already stored, so these changes reach only SegmentLabel, which carries
    // a text without arrows or extension lines.
    format.isArrow = format.isExtLine1 = format.isExtLine2 = false;
    format.textHeight = Truncate(kTextHeight * 1.1);
    m_dimensionFormats[SegmentLabel] = WithOffsets(format, {.gap = 0.5, .distance = 0.3, .overshoot = 0.5});
}

void CZyrDrawBase_SoilColumnDraw::SetTextFormats()
{
    // isNarrow defaults to false, so only the three rows that name it get narrow figures.
    const struct {
        TextKey key;
        TextAnchor anchor;
        bool isNarrow = false;
    } rows[] = {
        {Centred, TextAnchor::CentreMiddle},          {RightBottom, TextAnchor::RightBottom},
        {GroundLevel, TextAnchor::RightTop},          {WaterDepth, TextAnchor::CentreBottom},
        {RightMiddle, TextAnchor::RightMiddle},       {RulerFigure, TextAnchor::CentreMiddle, true},
        {LayerFigure, TextAnchor::RightBottom, true}, {ScaleFigure, TextAnchor::CentreBottom, true},
        {NValueFigure, TextAnchor::RightMiddle},
    };
    for (const auto& [key, anchor, isNarrow] : rows)
        m_textFormats[key] = {.color = kInk, .height = 9, .isNarrow = isNarrow, .fontName = kFont, .position = anchor};
}

void CZyrDrawBase_SoilColumnDraw::DrawLine(const T_ZYR_POINT& from, double dx, double dy, int key)
{
    // dx and dy are distances from the start, with dy downward like the depths, so the end is
    // worked out before the conversion.
    AddLine(key, ToModel(from), ToModel({from.x + dx, from.y + dy}));
}

void CZyrDrawBase_SoilColumnDraw::DrawRect(const T_ZYR_POINT& corner, double width, double height, int key)
{
    AddRect(key, ToModel(corner), ToModel({corner.x + width, corner.y + height}));
    // Gets the corner unconverted, along with the key by which the soil's pattern can be chosen.
    DrawSoilSymbol(corner, width, height, key);
}

void CZyrDrawBase_SoilColumnDraw::DrawCirc(const T_ZYR_POINT& centre, double radius, int key)
{
    AddCircle(key, ToModel(centre), radius);
}

void CZyrDrawBase_SoilColumnDraw::DrawRhom(const T_ZYR_POINT& centre, double halfDiagonal, int key)
{
    const T_ZYR_POINT across{halfDiagonal, 0};
    const T_ZYR_POINT down{0, halfDiagonal};
    // The first corner is repeated to close the outline. Both diagonals are equal, so the shape is
    // a square standing on a corner.
    DrawShape({centre - down, centre - across, centre + down, centre + across, centre - down}, key);
}

// Takes the points by value, so the conversion in place does not touch the caller's array.
void CZyrDrawBase_SoilColumnDraw::DrawShape(CArray<T_ZYR_POINT> points, int key)
{
    std::ranges::transform(points, points.begin(), ToModel);
    AddPolygon(key, std::move(points));
}

void CZyrDrawBase_SoilColumnDraw::DrawTextW(const T_ZYR_POINT& position, const CString& text, int key)
{
    AddText(key, text, ToModel(position));
}

void CZyrDrawBase_SoilColumnDraw::DrawDim(const T_ZYR_POINT& from, const T_ZYR_POINT& to, const CString& text, int key)
{
    AddDimension(key, text, ToModel(from), ToModel(to));
}

void CZyrDrawBase_SoilColumnDraw::DrawHatchingLine(const T_ZYR_POINT& start, double height, int key, double width)
{
    constexpr double kLeastWidth = 1e-5;
    // start.x is the middle of the strip, not its left edge: x 10 and width 4 cover 8 to 12. A
    // strip of practically no width is left out.
    if (width >= kLeastWidth)
        DrawRect({start.x - width / 2, start.y}, width, height, key);
}

void CZyrDrawBase_SoilColumnDraw::DrawColumn_form(double x, double width, double height, const CString& heading)
{
    // Headings start at depth 0 and reach down by height, with the text in the middle of the box.
    DrawRect({x, 0}, width, height, Frame);
    DrawTextW({x + width / 2, height / 2}, heading, Centred);
}
