// A buttress wall: the entry point, the formats and the elevation, whose origin is the top of the second counterfort.

#include "zyrdrawbase/members/wall/zyrdrawbase_buttressdraw.h"

#include "zyrdrawbase/members/wall/buttress_parts.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::buttress;
using namespace zyr::earth_wall;

namespace {

// Starts from the shared soil map and adds what is particular to this wall: the top slab flag and
// one entry per story of the static result. The slab thickness is a single value for the whole
// wall, so it is repeated in each entry.
ZYRDRAW_SOILMAP SoilMapOf(const ZYRDRAW_BUTTRESS& wall)
{
    ZYRDRAW_SOILMAP map = SoilMapWithoutWall(wall, wall.option, wall.resStat, wall.resSeis1, wall.resSeis2);
    map.wall.bNoTopSlab = wall.bNoTopSlab;
    for (const ZYRDRAW_SECT_BUTTRESS_STORY& story : wall.resStat.arrStory) {
        map.wall.arrStory.Add({story.strName, story.dHeight, wall.dSlabThick, story.dCounterfort, story.dWall,
                               story.bSlabTop, story.bSlabBottom});
    }
    return map;
}

CString Figure(double length)
{
    return CZyrDrawBase_Tool::FormatNum(length, false);
}

// The sign of the design moment picks the check: dMu = 120 gives dPosM and dMu = -80 gives dNegM.
// A moment of exactly zero also takes dNegM.
double MomentRatio(const ZYRDRAW_RESULT_SECT_BUTTRESS& check, const ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE_UNIT& forces)
{
    return forces.dMu > 0 ? check.dPosM : check.dNegM;
}

} // namespace

void CZyrDrawBase_ButtressDraw::ApplyCanvas(const CanvasSettings& settings)
{
    CanvasDrawer::ApplyCanvas(settings);
    // A height of zero or less is replaced after the base call, because the dimension formats, the
    // text formats and the soil map all take this value.
    if (m_nTextHeight <= 0)
        m_nTextHeight = kDefaultTextHeight;
}

void CZyrDrawBase_ButtressDraw::DRAW_BUTTRESS(CDC* dc, const ZYRDRAW_BUTTRESS& wall, bool forOutput)
{
    using enum ButtressPicture;
    const ButtressPicture kind = wall.nKind;
    // The soil maps return here, before m_wall is set or a drawing is begun. The range test and
    // the subtraction, which turns StaticMap into index 0, rely on the map kinds being consecutive
    // in the enum.
    if (kind >= StaticMap && kind <= CombinedMap) {
        DrawSoilMap(dc, m_rcCanvas, m_nTextHeight, forOutput && m_painter.Is_EMF(), SoilMapOf(wall),
                    static_cast<int>(kind) - static_cast<int>(StaticMap));
        return;
    }

    // The drawing methods below read the wall from this member, so the copy has to be made before
    // any of them runs.
    m_wall = wall;
    BeginDrawing(dc);
    // The check ratios appear in the elevation only when the picture is not for output. A kind
    // that matches none of these branches returns before FitAndDraw.
    if (kind == Elevation)
        DrawElevation(!forOutput);
    else if (kind == StaticMoment || kind == StaticShear)
        DrawResults(wall.resStat.model, wall.resStat.arrStory, kind == StaticShear);
    else if (kind == SeismicMoment || kind == SeismicShear)
        DrawResults(wall.resSeis1.model, wall.resSeis1.arrStory, kind == SeismicShear);
    else if (kind == TotalMoment || kind == TotalShear)
        DrawResults(wall.resSeis2.model, wall.resSeis2.arrStory, kind == TotalShear);
    else
        return;

    if (kind == Elevation)
        FitAndDraw({.top = 0.025, .bottom = 0.025, .left = 0.025, .right = wall.dSpanR > 0 ? 0.025 : 0.1});
    else
        FitAndDraw({.top = 0.05, .bottom = 0.05, .left = 0.1, .right = 0.1});
}

void CZyrDrawBase_ButtressDraw::Set_EntityFormat()
{
    SetDrawFormat();
    SetDimsFormat();
    SetTextFormat();
}

void CZyrDrawBase_ButtressDraw::SetDrawFormat()
{
    constexpr COLORREF kPaleGrey = 0xE1E1E1;
    m_drawFormats[Concrete] = {.lineColor = kPaleGrey, .fillColor = kPaleGrey, .isFill = true};
    m_drawFormats[Panel] = {.lineColor = kWhite, .isFill = true};
    m_drawFormats[Outline] = m_drawFormats[PanelEdge] = {.lineColor = kGrey};
    m_drawFormats[OpenEdge] = {.lineColor = kGrey, .lineStyle = DashLine};
    m_drawFormats[GroundLevel] = {.lineWidth = 2};
    m_drawFormats[Water] = m_drawFormats[FloorGrid] = {.lineColor = kBlue};
    m_drawFormats[CentreLine] = {.lineColor = kRed, .lineStyle = DashDotLine};
    m_drawFormats[Force] = {.lineColor = kRed};
    m_drawFormats[MeshLine] = {.lineColor = kLightGrey};
    m_drawFormats[HollowSupport] = {.isFill = true};
    m_drawFormats[ShadedSupport] = {.fillColor = kGrey, .isFill = true};
}

void CZyrDrawBase_ButtressDraw::SetDimsFormat()
{
    const COLORREF color = CanvasColor(CanvasRole::Line);
    m_dimensionFormats[StoryHeight] = DottedDimensionFormat(color, m_nTextHeight, m_nTextHeight + 1, 1.5);
    m_dimensionFormats[Span] = DottedDimensionFormat(color, m_nTextHeight, m_nTextHeight + 1, 1.0);
}

void CZyrDrawBase_ButtressDraw::SetTextFormat()
{
    using enum ZYR_POSITION_TYPE;
    for (const auto& [key, anchor] :
         {std::pair{Label, LeftBottom}, {ValueOnRight, LeftMiddle}, {ValueOnLeft, RightMiddle}})
        m_textFormats[key] = TextFormat(CanvasColor(CanvasRole::Line), m_nTextHeight, anchor);
    for (const auto& [key, anchor] :
         {std::pair{TopCheck, RightTop}, {MiddleCheck, LeftMiddle}, {BottomCheck, RightBottom}}) {
        m_textFormats[key] = TextFormat(kBlue, m_nTextHeight, anchor);
        // Each check position owns two keys: the key itself for a ratio up to 1 and the next
        // number for a ratio above it. The numbers after TopCheck, MiddleCheck and BottomCheck
        // must therefore stay free for this use.
        m_textFormats[key + 1] = TextFormat(kRed, m_nTextHeight, anchor);
    }
}

void CZyrDrawBase_ButtressDraw::DrawElevation(bool withChecks)
{
    // The geometry comes from the same result whose ratios DrawInnerChecks writes, so a story and
    // its ratios share one index.
    const CArray<Story>& stories = m_wall.resSeis2.arrStory;
    // The loop below needs one level more than there are stories: levels[i] is the top of story i
    // and levels[i + 1] the floor beneath it, where its name is written.
    const CArray<double> levels = FloorLevels(0, stories);
    T_ZYR_POINT topLeft;
    T_ZYR_POINT bottomRight;
    if (!stories.IsEmpty()) {
        // A missing right span is a zero and drops out of the sum: an end length of 1 with spans
        // of 4, 5 and 0 gives a drawing from x = -5 to x = 6.
        topLeft.x = -m_wall.dEndLength - m_wall.dSpanL;
        bottomRight = {m_wall.dSpanM + m_wall.dSpanR + m_wall.dEndLength, levels.GetLast() - m_wall.dFootHeight};
    }

    // Counterforts and slabs are what the white panels leave of this background.
    AddRect(Concrete, topLeft, bottomRight);
    AddLine(Outline, topLeft, {bottomRight.x, 0});
    AddLine(Outline, {topLeft.x, bottomRight.y}, bottomRight);
    const double namesX = topLeft.x + 0.1 * m_wall.dEndLength;
    AddText(Label, kGroundFloor, {namesX, 0});
    for (int i = 0; i < stories.GetSize(); ++i) {
        DrawStory(stories[i], levels[i], topLeft.x, bottomRight.x);
        AddText(Label, stories[i].strName, {namesX, levels[i + 1]});
    }
    DrawLevelMarks();
    if (withChecks)
        DrawInnerChecks(levels);
    if (!stories.IsEmpty())
        DrawCentreLines(levels, topLeft.x, bottomRight.x);
}

// The counterfort axes lie at -dSpanL, 0, dSpanM and, with a right span, dSpanM + dSpanR. White
// panels stop half a counterfort short of each axis and one slab thickness below the level, which
// leaves counterforts and slabs standing in the background colour. With level 0, height 3 and slab
// 0.2, the soffit is at -0.2 and the bottom at -3.
void CZyrDrawBase_ButtressDraw::DrawStory(const Story& story, double level, double left, double right)
{
    const double spanL = m_wall.dSpanL;
    const double spanM = m_wall.dSpanM;
    const double bottom = level - story.dHeight;
    const double soffit = level - m_wall.dSlabThick;
    const double halfWidth = story.dCounterfort / 2;
    // A span of zero draws nothing. From axis 0 with span 5 and a counterfort 0.5 wide, the panel
    // runs from x = 0.25 to 4.75. Without a slab above, it starts at the level itself and so
    // covers the slab strip too.
    const auto drawSpan = [&](double axis, double span, bool slabAbove, bool slabBelow) {
        if (span > 0) {
            DrawPanel({axis + halfWidth, slabAbove ? soffit : level}, {axis + span - halfWidth, bottom}, slabAbove,
                      slabBelow);
        }
    };

    DrawEndPiece(-spanL - halfWidth, left, soffit, bottom);
    drawSpan(-spanL, spanL, true, true);
    // The side spans are drawn with slabs in every story; only the middle span follows the story's
    // flags. Its lower edge is solid as soon as either flag is set.
    drawSpan(0, spanM, story.bSlabTop, story.bSlabTop || story.bSlabBottom);
    drawSpan(spanM, m_wall.dSpanR, true, true);
    // With no right span this face becomes dSpanM + halfWidth, so the end piece follows directly
    // on the third counterfort.
    DrawEndPiece(spanM + m_wall.dSpanR + halfWidth, right, soffit, bottom);

    const CString sizes =
        Format(L"%s\n( %sx%s )\n", Figure(story.dHeight), Figure(story.dCounterfort), Figure(story.dWall));
    AddDimension(StoryHeight, sizes, {-spanL / 2, bottom}, {-spanL / 2, level});
}

// The edge at end gets no line, so the wall reads as carrying on beyond the picture. The value of
// end may lie on either side of face, which lets the same calls serve both ends of the wall.
void CZyrDrawBase_ButtressDraw::DrawEndPiece(double face, double end, double top, double bottom)
{
    AddRect(Panel, {face, top}, {end, bottom});
    AddLine(PanelEdge, {face, top}, {end, top});
    AddLine(PanelEdge, {face, top}, {face, bottom});
    AddLine(PanelEdge, {face, bottom}, {end, bottom});
}

// Solid edges stand for a slab and dashed ones for an opening. An open top gets two dashed lines,
// at the level and one slab thickness lower, to mark the strip that the panel has covered. The
// edges are added after the rectangle, which would otherwise hide them.
void CZyrDrawBase_ButtressDraw::DrawPanel(const T_ZYR_POINT& topLeft, const T_ZYR_POINT& bottomRight, bool slabAbove,
                                          bool slabBelow)
{
    const auto drawAcross = [&](int key, double y) { AddLine(key, {topLeft.x, y}, {bottomRight.x, y}); };
    AddRect(Panel, topLeft, bottomRight);
    drawAcross(slabAbove ? PanelEdge : OpenEdge, topLeft.y);
    if (!slabAbove)
        drawAcross(OpenEdge, topLeft.y - m_wall.dSlabThick);
    drawAcross(slabBelow ? PanelEdge : OpenEdge, bottomRight.y);
    for (const double x : {topLeft.x, bottomRight.x})
        AddLine(PanelEdge, {x, topLeft.y}, {x, bottomRight.y});
}

void CZyrDrawBase_ButtressDraw::DrawLevelMarks()
{
    const bool hasRightSpan = m_wall.dSpanR > 0;
    // The marks go into the right span if there is one, otherwise into the left. A right span of 6
    // puts the ground at x = 2 and the water at x = 4; with only a left span of 6 they stand at -4
    // and -2. As y = 0 is the wall's top, a dTopLevel of 1.5 puts the ground at y = -1.5.
    const T_ZYR_POINT ground{hasRightSpan ? m_wall.dSpanR / 3 : -2 * m_wall.dSpanL / 3, -m_wall.soil.dTopLevel};
    AddLine(GroundLevel, ground, {ground.x + 0.85 * m_wall.dEndLength, ground.y});
    AddText(Label, L"G.L", {ground.x + 0.085 * m_wall.dEndLength, ground.y});
    if (m_wall.soil.nSoilType != SoilInput::Layers)
        return;

    const double waterX = hasRightSpan ? 2 * m_wall.dSpanR / 3 : -m_wall.dSpanL / 3;
    const WaterMark mark{.drawKey = Water, .textKey = Label, .height = 0.45 * m_wall.dFootHeight};
    // The water level counts from the ground, not from the wall's top: ground at -1.5 and
    // dWaterLevel = -2 give y = -3.5.
    mark.Draw(*this, {waterX, ground.y + m_wall.soil.dWaterLevel}, m_wall.option.strWaterLevel);
}

void CZyrDrawBase_ButtressDraw::DrawInnerChecks(const CArray<double>& levels)
{
    const CArray<Story>& stories = m_wall.resSeis2.arrStory;
    const Model& model = m_wall.resSeis2.model;
    // The three arrays are read with one index, so the shortest bounds the loop and a story
    // without design forces gets no ratios.
    const int count = std::min({stories.GetSize(), model.arrDesign1.GetSize(), model.arrDesign2.GetSize()});
    for (int i = 0; i < count; ++i) {
        DrawChecks(stories[i], model.arrDesign1[i], {0, levels[i]});
        DrawChecks(stories[i], model.arrDesign2[i], {m_wall.dSpanM, levels[i]});
    }
}

void CZyrDrawBase_ButtressDraw::DrawChecks(const Story& story, const ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE& forces,
                                           const T_ZYR_POINT& head)
{
    const auto write = [this](const wchar_t* format, double ratio, int passKey, const T_ZYR_POINT& position) {
        AddText(ratio > 1 ? passKey + 1 : passKey, Format(format, FormatNum(ratio)), position);
    };
    const T_ZYR_POINT top{head.x - story.dCounterfort / 2, head.y - m_wall.dSlabThick};
    const T_ZYR_POINT middle{head.x + story.dCounterfort / 2, top.y - story.dHeight / 2};
    const T_ZYR_POINT bottom{top.x, head.y - story.dHeight};
    write(L"M : %s", MomentRatio(story.resTop, forces.top), TopCheck, top);
    // Both ratios share one anchor point. The leading line break here pushes the shear below the
    // moment, and the trailing break in the moment text at the bottom lifts it above the shear.
    write(L"\nV : %s", story.resTop.dShear, TopCheck, top);
    write(L"M : %s", MomentRatio(story.resMid, forces.middle), MiddleCheck, middle);
    write(L"M : %s\n", MomentRatio(story.resBottom, forces.bottom), BottomCheck, bottom);
    write(L"V : %s", story.resBottom.dShear, BottomCheck, bottom);
}

void CZyrDrawBase_ButtressDraw::DrawCentreLines(const CArray<double>& levels, double left, double right)
{
    const double overshoot = 0.25 * m_wall.dEndLength;
    const double foot = levels.GetLast();
    for (const double level : levels)
        AddLine(CentreLine, {left - overshoot, level}, {right + overshoot, level});

    // Zero spans are skipped so that no axis occurs twice: spans of 4, 5 and 0 give the axes -4, 0
    // and 5. There is one axis more than there are spans, so axes[i + 1] below exists for each
    // span.
    CArray<double> axes{-m_wall.dSpanL};
    CArray<double> spans;
    for (const double span : {m_wall.dSpanL, m_wall.dSpanM, m_wall.dSpanR}) {
        if (span > 0) {
            axes.Add(axes.GetLast() + span);
            spans.Add(span);
        }
    }
    for (const double x : axes)
        AddLine(CentreLine, {x, overshoot}, {x, foot - m_wall.dFootHeight - overshoot});
    for (int i = 0; i < spans.GetSize(); ++i)
        AddDimension(Span, Figure(spans[i]), {axes[i], foot}, {axes[i + 1], foot});
}
