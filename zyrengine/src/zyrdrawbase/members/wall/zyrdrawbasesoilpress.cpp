// The soil-pressure map: its formats, the wall's section, the soil layers and the texts.

#include "zyrdrawbase/members/wall/zyrdrawbasesoilpress.h"

#include "framework/convert.h"
#include "zyrdrawbase/members/wall/earth_wall_parts.h"
#include "zyrdrawbase/members/wall/soil_map_keys.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::earth_wall;
using namespace zyr::soil_map;

namespace {

// Draws a basement wall in section with its floors and footing and, where results exist, the
// soil-pressure diagrams, soil layers, water level and units beside it. DRAW_SOILMAP first derives
// m_layout from the storeys and the soil, because the later steps take their positions from it.
// The wall's outer face is x = 0, with floors at negative x and soil at positive x. Levels count
// upwards and depths downwards, so one is the negative of the other. SetData has to come before
// SetFormat, whose text and hatch sizes follow from the text height.
constexpr int kMostLayersOnOneSide = 10;

/// The share of the wall's height that is left for a diagram's width.
double DiagramShare(int storyCount)
{
    // Indexed by the number of storeys: one storey gives 0.45, four give 0.25, and five or more
    // fall back to 0.2.
    constexpr double kShares[] = {0.2, 0.45, 0.35, 0.3, 0.25};
    return storyCount < std::ssize(kShares) ? kShares[storyCount] : 0.2;
}

// Returns the first segment that contains the depth. At a shared boundary the tolerance lets both
// neighbours match, so the one listed first wins. If none matches, the caller gets a default
// segment instead of an error.
ZYRDRAW_SOILMAP_STAT_PRES SegmentAt(const CArray<ZYRDRAW_SOILMAP_STAT_PRES>& segments, double depth)
{
    const auto found = std::ranges::find_if(segments, [depth](const ZYRDRAW_SOILMAP_STAT_PRES& segment) {
        return depth > segment.dDepthTop - kTolerance && depth < segment.dDepthBottom + kTolerance;
    });
    return found != segments.end() ? *found : ZYRDRAW_SOILMAP_STAT_PRES{};
}

/// A line of a layer's text. It is mirrored on the left, so that the name always stands next to the layer.
CString PropertyLine(const wchar_t* name, double value, bool onLeft)
{
    // The blank stands on the side facing the layer and keeps the text off its edge. An N of 15
    // reads "N = 15" on the right and "15 = N" on the left.
    return onLeft ? Format(L"%s = %s ", FormatNum(value), name) : Format(L" %s = %s", name, FormatNum(value));
}

} // namespace

void CZyrDrawBaseSoilPress::SetData(CDC* dc, const CRect& canvas, int textHeight)
{
    SetCDC(dc);
    m_rcCanvas = canvas;
    m_nTextHeight = textHeight;
}

bool CZyrDrawBaseSoilPress::DRAW_SOILMAP(int kind)
{
    BeginDrawing(GetDC());
    m_layout = LayoutOf(kind);
    DrawWall();
    // Without results the wall is still drawn, just with no diagrams, layers or units.
    if (HasResults(kind))
        DrawMap(kind);
    FitAndDraw({.top = 0.05, .bottom = 0.05, .left = 0.15, .right = 0.1});
    return true;
}

void CZyrDrawBaseSoilPress::SetFormat()
{
    SetDrawFormat();
    SetDimsFormat();
    SetTextFormat();
}

void CZyrDrawBaseSoilPress::SetDrawFormat()
{
    // A COLORREF holds blue in the high byte and red in the low one, so this is red 0x32, green
    // 0x78 and blue 0xCD.
    constexpr COLORREF kSteelBlue = 0xCD7832;
    m_drawFormats[Edge] = {.lineColor = kGrey};
    m_drawFormats[SignStroke] = {.lineColor = kSteelBlue, .fillColor = kSteelBlue, .isFill = true};
    m_drawFormats[Surface] = {.fillColor = kSteelBlue, .lineWidth = 5};
    m_drawFormats[FloorPressure] = {.lineColor = 0xC80000, .fillColor = kSteelBlue};
    m_drawFormats[OpenFloor] = {.lineColor = kGrey, .lineStyle = DashLine};
    m_drawFormats[GroundLevel] = {.fillColor = kSteelBlue, .lineWidth = 2};
    m_drawFormats[Water] = {.lineColor = kBlue, .fillColor = kSteelBlue};
    m_drawFormats[Concrete] = {.lineColor = kLightGrey, .fillColor = kLightGrey, .isFill = true};

    // One format is the base for both arrow kinds and then for the layer hatches. The arrows are
    // stored as copies first, so the hatch settings made further down do not reach them.
    T_ZYR_DRAW_FORMAT format{.fillColor = kLightGrey, .arrowStart = EndMark::None, .arrowEnd = EndMark::Open};
    m_drawFormats[Surcharge] = m_drawFormats[Displacement] = format;
    m_drawFormats[Surcharge].lineColor = kRed;
    m_drawFormats[Displacement].lineColor = kLightGrey;
    m_drawFormats[Displacement].lineStyle = DotLine;

    using enum ZYR_HATCHING_TYPE;
    constexpr Hatch kHatches[kLayerHatches] = {
        Rising,    DoubleFalling, DoubleRising, DoubleGrid,       DoubleDiagonalGrid,
        RingPairs, Crosses,       Checkerboard, RisingWithBlocks, Gravel};
    format.hatchColor = kGrey;
    format.isHatch = true;
    format.hatchSize = Truncate(2.0 * m_nTextHeight / 3);
    // The layer keys have to follow FirstLayer without a gap, in the order of the hatches above.
    for (int i = 0; i < kLayerHatches; ++i) {
        format.hatchType = kHatches[i];
        m_drawFormats[FirstLayer + i] = format;
    }
}

void CZyrDrawBaseSoilPress::SetDimsFormat()
{
    m_dimensionFormats[StoryHeight] = DottedDimensionFormat(kBlack, m_nTextHeight, m_nTextHeight + 1, 1.5);
}

void CZyrDrawBaseSoilPress::SetTextFormat()
{
    using enum ZYR_POSITION_TYPE;
    // Anchors are handed out by position, starting at MarkLabel. The list has to keep the order of
    // the text keys: a key added or moved among them would shift the anchors of those after it.
    int key = MarkLabel;
    for (const TextAnchor anchor :
         {LeftBottom, RightBottom, LeftTop, LeftBottom, LeftTop, LeftMiddle, LeftBottom, RightTop, RightMiddle,
          RightBottom, LeftMiddle, CentreBottom, RightBottom, LeftBottom})
        m_textFormats[key++] = TextFormat(kBlack, m_nTextHeight - 1, anchor);
}

CZyrDrawBaseSoilPress::Layout CZyrDrawBaseSoilPress::LayoutOf(int kind) const
{
    const ZYRDRAW_SOILMAP_INP_SOIL& soil = m_map.soil;
    const bool isLayered = soil.nSoilType == SoilInput::Layers || soil.nSoilType == SoilInput::HiddenLayers;
    // Eleven layers make the static map dense and ten do not. A dense map puts its layer texts on
    // alternating sides and needs more room.
    Layout layout{.dense = kind == StaticSoilMap && isLayered && soil.arrProp.GetSize() > kMostLayersOnOneSide};

    double height = 0;
    for (const ZYRDRAW_SOILMAP_STORY& story : m_map.wall.arrStory) {
        height += story.dHeight;
        layout.columnSize = std::max({layout.columnSize, story.dColumnSize, story.dWallThick});
        layout.tallestStory = std::max(layout.tallestStory, story.dHeight);
        layout.slabThickness = std::max(layout.slabThickness, story.dSlabThick);
    }
    // Has to precede the slab length, which is derived from it. With no slab thickness given and
    // columns of 500, the slab becomes 100 thick and min(1000, 1500) = 1000 long.
    if (IsZero(layout.slabThickness))
        layout.slabThickness = 0.2 * layout.columnSize;
    layout.slabLength = std::min(10 * layout.slabThickness, 3 * layout.columnSize);
    layout.symbolSize = std::max(0.2 * layout.tallestStory, layout.columnSize);
    layout.footingLevel = soil.dTopLevel - height;
    layout.footingThickness = IsZero(m_map.dFootingDepth) ? layout.symbolSize : m_map.dFootingDepth;
    // Distance from the wall to the soil layers, which also limits the width of the diagrams.
    // Three storeys of 3 give min(3, 0.3 * 9) = 2.7, and a dense map widens that to 3.645.
    layout.soilX =
        std::min(layout.tallestStory, DiagramShare(m_map.wall.arrStory.GetSize()) * height) * (layout.dense ? 1.35 : 1);
    return layout;
}

// Seismic results are judged through SeismicPoints, so data belonging to a method other than the
// chosen one counts as missing. The combined map does not ask for static results, and its static
// diagram copes with empty ones.
bool CZyrDrawBaseSoilPress::HasResults(int kind) const
{
    switch (kind) {
    case StaticSoilMap:
        return !m_map.stat.arrPres.IsEmpty() && !m_map.stat.arrForc.IsEmpty();
    case SeismicSoilMap:
        return !SeismicPoints(m_map.seisInc).IsEmpty();
    case CombinedSoilMap:
        return !SeismicPoints(m_map.seisInc).IsEmpty() && !SeismicPoints(m_map.seisTotal).IsEmpty();
    default:
        return false;
    }
}

bool CZyrDrawBaseSoilPress::UsesDisplacements() const
{
    const SeismicPressureMethod method = m_map.seis.nSeisMethod;
    // Relies on the three displacement methods standing next to each other in the enumeration.
    return method >= SeismicPressureMethod::Displacement1 && method <= SeismicPressureMethod::Displacement3;
}

bool CZyrDrawBaseSoilPress::IsBelowFooting(double depth) const
{
    // A depth equal to the footing's does not count as below it. With the footing at level -9, the
    // limit is 9 plus the tolerance.
    return depth >= kTolerance - m_layout.footingLevel;
}

void CZyrDrawBaseSoilPress::DrawWall()
{
    // Storeys run from the top down, and this points to the previous one. It stays null for the
    // first storey, and after the loop it holds the lowest, whose thickness and name the footing
    // needs. With no storeys no footing is drawn.
    const ZYRDRAW_SOILMAP_STORY* above = nullptr;
    double level = m_map.soil.dTopLevel;
    for (const ZYRDRAW_SOILMAP_STORY& story : m_map.wall.arrStory) {
        DrawStory(story, level, (above ? *above : story).dWallThick, !above);
        // A level carries the name of the storey above it, and the topmost one that of the ground
        // floor.
        DrawLevelLabel(above ? above->strName : CString(kGroundFloor), level);
        AddDimension(StoryHeight, FormatNum(story.dHeight), {-m_layout.slabLength, level - story.dHeight},
                     {-m_layout.slabLength, level});
        level -= story.dHeight;
        above = &story;
    }
    if (above) {
        DrawFooting(above->dWallThick);
        DrawLevelLabel(above->strName, m_layout.footingLevel);
    }
}

void CZyrDrawBaseSoilPress::DrawStory(const ZYRDRAW_SOILMAP_STORY& story, double level, double thicknessAbove,
                                      bool first)
{
    const bool hasSlab = story.bSlabTop && !(first && m_map.wall.bNoTopSlab);
    const double slab = IsZero(story.dSlabThick) ? m_layout.slabThickness : story.dSlabThick;
    // Without a slab the soffit rises to the floor level, so the wall's inner edge starts there
    // and the dashed line marks the open floor.
    const double soffit = hasSlab ? level - slab : level;
    const double bottom = level - story.dHeight;
    const double innerFace = -story.dWallThick;
    const double slabEnd = -m_layout.slabLength;

    AddRect(Concrete, {innerFace, bottom}, {0, level});
    if (first)
        AddLine(Edge, {innerFace, level}, {0, level});
    AddLine(Edge, {0, level}, {0, bottom});
    AddLine(Edge, {innerFace, soffit}, {innerFace, bottom});
    if (hasSlab)
        AddRect(Concrete, {slabEnd, level}, {innerFace, soffit});
    AddLine(hasSlab ? Edge : OpenFloor, {slabEnd, soffit}, {innerFace, soffit});
    // Ends at the inner face of the wall above, so the edge does not cross the joint between the
    // two walls. Without a slab only the step remains: from -400 to -300 for a wall of 400 under
    // one of 300.
    AddLine(Edge, {hasSlab ? slabEnd : innerFace, level}, {-thicknessAbove, level});
}

void CZyrDrawBaseSoilPress::DrawFooting(double wallThickness)
{
    const double top = m_layout.footingLevel;
    const double bottom = top - m_layout.footingThickness;
    const double left = -m_layout.slabLength;
    const double right = 0.75 * m_layout.footingThickness;
    AddRect(Concrete, {left, top}, {right, bottom});
    // The top edge is left open under the wall, between -wallThickness and 0, so that wall and
    // footing read as one body. The left end gets no edge either.
    AddLine(Edge, {left, top}, {-wallThickness, top});
    AddLine(Edge, {0, top}, {right, top});
    AddLine(Edge, {right, top}, {right, bottom});
    AddLine(Edge, {right, bottom}, {left, bottom});
}

void CZyrDrawBaseSoilPress::DrawLevelLabel(const CString& name, double level)
{
    // A negative number brings its own minus sign, so only zero and positive levels need the plus.
    const CString levelText = Format(level < 0 ? L"GL%s" : L"GL+%s", FormatNum(level));
    AddText(LevelLabel, Format(L"%s( %s ) ", name, levelText), {0, level});
}

void CZyrDrawBaseSoilPress::DrawMap(int kind)
{
    if (kind == StaticSoilMap) {
        DrawStaticDiagram(BaseLine(0));
    } else if (kind == SeismicSoilMap) {
        DrawDisplacement(BaseLine(0), 1);
        DrawSeismicDiagram(m_map.seisInc, BaseLine(0), 1);
    } else {
        DrawCombinedDiagrams();
    }
    // The combined map leaves out layers and water. A static map shows them only for visible
    // layers, not for SoilInput::HiddenLayers.
    if (kind == SeismicSoilMap || (kind == StaticSoilMap && m_map.soil.nSoilType == SoilInput::Layers)) {
        DrawSoilLayers(kind);
        DrawWaterLevel();
    }
    DrawUnitTexts(kind);
}

void CZyrDrawBaseSoilPress::DrawSoilLayers(int kind)
{
    const CArray<ZYRDRAW_SOILMAP_PROP>& layers = m_map.soil.arrProp;
    if (layers.IsEmpty())
        return;
    const double width = 3 * m_layout.slabThickness;
    const double left = m_layout.soilX;
    DrawGroundLine(left - 1.5 * width, width);

    const double footingDepth = -m_layout.footingLevel;
    double top = 0;
    for (int i = 0; i < layers.GetSize(); ++i) {
        // Cuts the layer at the footing. With the footing 9 deep, layers of 4, 3 and 5 are drawn
        // from 0 to 4, 4 to 7 and 7 to 9, and the loop then stops.
        const double bottom = std::min(top + layers[i].dThick, footingDepth);
        const double middle = (top + bottom) / 2;
        const bool onLeft = m_layout.dense && i % 2 == 1;
        // The hatches repeat when they run out, so the eleventh layer looks like the first.
        AddRect(FirstLayer + i % kLayerHatches, {left, -top}, {left + width, -bottom});
        AddText(onLeft ? LeftOfLayer : RightOfLayer,
                kind == StaticSoilMap ? StaticLayerText(layers[i], middle, onLeft)
                                      : SeismicLayerText(layers[i], onLeft),
                {onLeft ? left : left + width, -middle});
        if (IsZero(footingDepth - bottom))
            break;
        top = bottom;
    }
}

void CZyrDrawBaseSoilPress::DrawGroundLine(double left, double layerWidth)
{
    const double length = 4 * layerWidth;
    AddLine(Surface, {left, 0}, {left + length, 0});
    AddLine(GroundLevel, {left, 0}, {left + 9 * m_layout.slabThickness, 0});
    AddText(MarkLabel, L"G.L", {left + 0.9 * m_layout.slabThickness, 0});
    if (IsZero(m_map.soil.dSurcharge))
        return;

    const double arrowTail = 0.5 * layerWidth;
    for (const double along : {0.3, 0.4, 0.5, 0.6, 0.7})
        AddArrow(Surcharge, {left + along * length, arrowTail}, {left + along * length, arrowTail / 10});
    AddText(SurchargeValue, Format(L"%s %s", FormatNum(m_map.soil.dSurcharge), m_map.text.strUnit),
            {left + 0.6 * length, arrowTail});
}

CString CZyrDrawBaseSoilPress::StaticLayerText(const ZYRDRAW_SOILMAP_PROP& layer, double midDepth, bool onLeft) const
{
    // Unit weight and pressure coefficient come from the calculated segment at the layer's middle,
    // while N or the friction angle comes from the layer itself.
    const ZYRDRAW_SOILMAP_STAT_PRES segment = SegmentAt(m_map.stat.arrPres, midDepth);
    const CString strength =
        m_map.soil.bUseN ? PropertyLine(L"N", layer.dN, onLeft) : PropertyLine(L"ф", layer.dPhi, onLeft);
    return PropertyLine(L"γ", segment.dGamma, onLeft) + L'\n' + strength + L'\n' +
           PropertyLine(m_map.soil.bActive ? L"Ka" : L"Ko", segment.dCoef, onLeft);
}

CString CZyrDrawBaseSoilPress::SeismicLayerText(const ZYRDRAW_SOILMAP_PROP& layer, bool onLeft) const
{
    const CString velocity = PropertyLine(L"Vs", layer.dVs, onLeft);
    return ShowsKH() ? velocity + L'\n' + PropertyLine(L"KH", layer.dKH, onLeft) : velocity;
}

void CZyrDrawBaseSoilPress::DrawWaterLevel()
{
    // The water level is a level, so its sign is turned to compare it as a depth. Water exactly at
    // the footing is still drawn.
    if (IsBelowFooting(-m_map.soil.dWaterLevel))
        return;
    const WaterMark mark{.drawKey = Water, .textKey = MarkLabel, .height = 0.35 * m_layout.symbolSize};
    mark.Draw(*this, {0, m_map.soil.dWaterLevel}, m_map.text.strWaterLevel);
}

void CZyrDrawBaseSoilPress::DrawUnitTexts(int kind)
{
    const ZYRDRAW_SOILMAP_TEXT& units = m_map.text;
    // Just above the footing's underside: for a footing 600 thick, 570 below its top.
    const double y = m_layout.footingLevel - 0.95 * m_layout.footingThickness;
    AddText(UnitHeading, L"[ Unit ]", {0, y});
    AddText(UnitText, units.strUnit, {BaseLine(0), y});
    if (kind == StaticSoilMap) {
        AddText(UnitText, Format(L"γ : %s", units.strUnitWeight), {m_layout.soilX, y});
    } else if (kind == SeismicSoilMap) {
        const CString coefficient = ShowsKH() ? Format(L"\nKH : %s", units.strKH) : CString();
        AddText(UnitText, Format(L"Vs : %s", units.strVs) + coefficient, {m_layout.soilX, y});
    } else {
        AddText(UnitText, units.strUnit, {BaseLine(1), y});
        AddText(UnitText, units.strUnit, {BaseLine(2), y});
    }
}
