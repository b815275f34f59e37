// Cross-section of a slab that is strengthened with FRP strips.

#include "zyrdrawbase/members/rc/zyrdrawbaseufsl.h"

#include "zyrdrawbase/members/rc/section_formats.h"
#include "zyrdrawbase/members/rc/section_marks.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::rc;
using enum ZYRDRAW_KUFSL::Layer;

namespace {

// Draws a length of slab around a centre point, with its bar layers and a pair of FRP strips on
// the top, the bottom or both. DRAW_KUFSL must hand over the slab before it draws, because the
// helpers read their sizes from m_slab. GetSlabLength sets how much of the slab is shown, and the
// concrete, the cut ends and the rows of bars all keep to it. Strips with unusable sizes make
// DrawFRP return false, which ends the work before the fit.
enum DrawKey { Body = 0, Outline = 1, DashedOutline = 2, BarCircle = 3, BarCross = 4, InnerLayer = 5, Strip = 6 };

double GetFRPSize(const ZYRDRAW_KUFSL_FRP_PART& strips)
{
    return strips.used ? strips.size : 0;
}

/// From the outer edge of one strip to that of the other.
double OverallWidth(const ZYRDRAW_KUFSL_FRP_PART& strips)
{
    // The spacing runs between strip centres, so half a strip is added at each end: size 100 and
    // spacing 600 give 700.
    return strips.used ? strips.size + strips.space : 0;
}

} // namespace

bool CZyrDrawBaseUFSL::DRAW_KUFSL(CDC* dc, const ZYRDRAW_KUFSL& slab)
{
    SetData(dc);
    SetData(slab);
    DrawSect({});
    DrawRBar({});
    if (!DrawFRP({}))
        return false;
    FitAndDraw({.top = 0.05, .bottom = 0.05, .left = 0.01, .right = 0.01});
    return true;
}

void CZyrDrawBaseUFSL::Set_EntityFormat()
{
    SetDrawFormat();
    SetTextFormat();
    SetDimFormat();
}

void CZyrDrawBaseUFSL::SetDrawFormat()
{
    const COLORREF concrete = CanvasColor(CanvasRole::Concrete);
    m_drawFormats[Body] = FilledFormat(concrete);
    m_drawFormats[Outline] = m_drawFormats[DashedOutline] = UnfilledFormat(CanvasColor(CanvasRole::Line), concrete);
    m_drawFormats[DashedOutline].lineStyle = DashLine;
    m_drawFormats[BarCircle] = m_drawFormats[BarCross] = FilledFormat(CanvasColor(CanvasRole::ThirdBar));
    m_drawFormats[BarCross].lineWidth = 2;
    m_drawFormats[InnerLayer] = FilledFormat(CanvasColor(CanvasRole::FourthBar));
    m_drawFormats[Strip] = FilledFormat(CanvasColor(CanvasRole::Guide));
}

void CZyrDrawBaseUFSL::SetTextFormat()
{
    SetSectionTextFormats(*this, CanvasColor(CanvasRole::Line), m_nTextHeight);
}

void CZyrDrawBaseUFSL::SetDimFormat()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    SetDimensionSides(*this, Below, line, m_nTextHeight, {.gap = 0.25, .distance = 1.25, .overshoot = 0.25});
    SetDimensionSides(*this, SecondBelow, line, m_nTextHeight, {.gap = 0.35, .distance = 1.5, .overshoot = 0.5});
    SetDimensionSides(*this, ThirdBelow, line, m_nTextHeight, {.gap = 0.35, .distance = 1.0, .overshoot = 0.5});
}

// With strips, the wider pair is shown with one slab thickness beyond it on each side: thickness
// 200 and a pair 700 wide give 1100. Without strips the length is seven thicknesses, here 1400.
double CZyrDrawBaseUFSL::GetSlabLength() const
{
    const double strips = std::max({0.0, OverallWidth(m_slab.topFrp), OverallWidth(m_slab.bottomFrp)});
    return IsZero(strips) ? 7 * m_slab.thickness : 2 * m_slab.thickness + strips;
}

void CZyrDrawBaseUFSL::DrawSect(const T_ZYR_POINT& centre)
{
    DrawSectBack(centre);
    DrawSectLine(centre);
    DrawSectDims(centre);
}

// The filled outline goes clockwise from the top left corner, down the right notch and back up the
// left one, so that the fill follows the cut ends.
void CZyrDrawBaseUFSL::DrawSectBack(const T_ZYR_POINT& centre)
{
    const double right = GetSlabLength() / 2;
    const double top = m_slab.thickness / 2;
    CArray<T_ZYR_POINT> body{{-right, top}, {right, top}};
    body.Append(Notch({right, 0}, GetCutlineWidth(), GetCutlineHeight(), false));
    body.Append({{right, -top}, {-right, -top}});
    body.Append(Notch({-right, 0}, GetCutlineWidth(), GetCutlineHeight(), true));
    body.Add(body[0]);
    DrawPolyline(body, centre, Body);
}

// The top and bottom edges are separate lines, and the ends get break marks, because the slab is
// cut there and has no real edge.
void CZyrDrawBaseUFSL::DrawSectLine(const T_ZYR_POINT& centre)
{
    DrawLevelLine({centre.x, centre.y + m_slab.thickness / 2}, Outline);
    DrawLevelLine({centre.x, centre.y - m_slab.thickness / 2}, Outline);
    DrawCutline({centre.x - GetSlabLength() / 2, centre.y});
    DrawCutline({centre.x + GetSlabLength() / 2, centre.y});
}

void CZyrDrawBaseUFSL::DrawLevelLine(const T_ZYR_POINT& middle, int key)
{
    DrawLine(middle.x - GetSlabLength() / 2, middle.y, middle.x + GetSlabLength() / 2, middle.y, key);
}

void CZyrDrawBaseUFSL::DrawCutline(const T_ZYR_POINT& centre)
{
    DrawBreakLine(*this, Notch(centre, GetCutlineWidth(), GetCutlineHeight(), false), m_slab.thickness, Outline);
}

void CZyrDrawBaseUFSL::DrawSectDims(const T_ZYR_POINT& centre)
{
    const double bottom = centre.y - m_slab.thickness / 2;
    DrawDimension({centre.x, bottom}, {centre.x, bottom + m_slab.thickness}, Right);
    DrawDimension({centre.x, bottom}, {centre.x, bottom + m_slab.cover}, Left);
}

void CZyrDrawBaseUFSL::DrawRBar(const T_ZYR_POINT& centre)
{
    DrawRBarLine(centre);
    DrawRBarSect(centre);
}

// Bars A and B alternate within one layer, so the thicker of them decides where the next layer can
// begin.
double CZyrDrawBaseUFSL::GetRebarDia(ZYRDRAW_KUFSL::Layer layer) const
{
    return std::max(GetRebarData(layer).diameterA, GetRebarData(layer).diameterB);
}

// Shows the inner bars lengthwise as two lines each, top and bottom, just inside the outer layer.
// With thickness 200, a cover of 30, outer bars of 16 and inner bars of 12, the upper pair lies 54
// and 42 above the centre.
void CZyrDrawBaseUFSL::DrawRBarLine(const T_ZYR_POINT& centre)
{
    const double coverLevel = m_slab.thickness / 2 - GetHorizontalCover();
    const double top = centre.y + coverLevel - GetRebarDia(TopOuter);
    const double bottom = centre.y - coverLevel + GetRebarDia(BottomOuter);
    for (const double y : {top, bottom, top - GetRebarDia(TopInner), bottom + GetRebarDia(BottomInner)})
        DrawLevelLine({centre.x, y}, InnerLayer);
}

void CZyrDrawBaseUFSL::DrawRBarSect(const T_ZYR_POINT& centre)
{
    DrawCutLayer(centre, TopOuter);
    DrawCutLayer(centre, BottomOuter);
}

// Draws the bars of an outer layer in section, A as circles and B as crosses. A layer other than
// TopOuter is placed below the centre.
void CZyrDrawBaseUFSL::DrawCutLayer(const T_ZYR_POINT& centre, ZYRDRAW_KUFSL::Layer layer)
{
    const double spacing = GetRebarSpace(layer);
    const auto drawRun = [&](double firstX, double diameter, BarMark mark) {
        // The level is found for each diameter on its own, so that thick and thin bars both touch
        // the cover line. At 70 above the centre, a bar of 16 is centred at 62 and one of 12 at
        // 64.
        const double level = m_slab.thickness / 2 - GetHorizontalCover() - diameter / 2;
        const double y = layer == TopOuter ? centre.y + level : centre.y - level;
        if (!IsZero(diameter))
            DrawMainBar({firstX, y}, diameter, spacing, GetSlabLength() / 2, mark);
    };
    drawRun(centre.x, GetRebarData(layer).diameterA, BarMark::Circle);
    // The second run starts half a spacing along: at spacing 200 the circles stand at 0 and ±200,
    // and the crosses at ±100. A zero diameter leaves its run out.
    drawRun(centre.x + spacing / 2, GetRebarData(layer).diameterB, BarMark::Cross);
}

void CZyrDrawBaseUFSL::DrawMainBar(const T_ZYR_POINT& first, double diameter, double spacing, double limit,
                                   BarMark mark)
{
    // The cap ends both loops even at zero spacing, where the position would not move towards the
    // limit.
    constexpr int kMostSteps = 1001;
    const double radius = diameter / 2;
    // The radius is included so that no bar sticks out past the cut end: with limit 700, spacing
    // 200 and diameter 16, a run from 0 stops at 600.
    for (int i = 0; i <= kMostSteps && first.x + i * spacing + radius <= limit; ++i)
        DrawMainBarByType({first.x + i * spacing, first.y}, diameter, mark);
    // Starts at 1 because the loop above has already dealt with the first bar.
    for (int i = 1; i <= kMostSteps && first.x - i * spacing - radius >= -limit; ++i)
        DrawMainBarByType({first.x - i * spacing, first.y}, diameter, mark);
}

void CZyrDrawBaseUFSL::DrawMainBarByType(const T_ZYR_POINT& centre, double diameter, BarMark mark)
{
    if (mark == BarMark::Circle)
        DrawRebar(centre, diameter, BarCircle);
    else
        DrawCross(*this, centre, diameter, BarCross);
}

// The bottom strips are not attempted if the top ones fail.
bool CZyrDrawBaseUFSL::DrawFRP(const T_ZYR_POINT& centre)
{
    return DrawFRPTop(centre) && DrawFRPBot(centre);
}

bool CZyrDrawBaseUFSL::DrawFRPTop(const T_ZYR_POINT& centre)
{
    const ZYRDRAW_KUFSL_FRP_PART& strips = m_slab.topFrp;
    // An unused side succeeds with nothing drawn. A side that is in use but has a size or spacing
    // below the tolerance fails, and the whole drawing with it.
    if (!IsValidFRPInfo(strips))
        return !strips.used;

    // DrawStrips expects the upper edge of the strips, so the point is raised by their thickness
    // to rest them on the slab. For the bottom strips the underside of the slab is already that
    // edge.
    const T_ZYR_POINT above{centre.x, centre.y + m_slab.thickness / 2 + GetFRPThick()};
    DrawStrips(strips, above);
    if (IsDimRequiredForTopSize())
        DrawLevelDimension({above.x + strips.space / 2, above.y}, strips.size, ThirdBelow);
    if (IsDimRequiredForTopSpace())
        DrawLevelDimension(above, strips.space, SecondAbove);
    return true;
}

bool CZyrDrawBaseUFSL::DrawFRPBot(const T_ZYR_POINT& centre)
{
    const ZYRDRAW_KUFSL_FRP_PART& strips = m_slab.bottomFrp;
    if (!IsValidFRPInfo(strips))
        return !strips.used;

    const T_ZYR_POINT soffit{centre.x, centre.y - m_slab.thickness / 2};
    DrawStrips(strips, soffit);
    // The size is marked on the left strip here, but on the right one at the top.
    DrawLevelDimension({soffit.x - strips.space / 2, soffit.y}, strips.size, ThirdAbove);
    DrawLevelDimension(soffit, strips.space, SecondBelow);
    return true;
}

void CZyrDrawBaseUFSL::DrawStrips(const ZYRDRAW_KUFSL_FRP_PART& strips, const T_ZYR_POINT& topMiddle)
{
    for (const double x : {topMiddle.x + strips.space / 2, topMiddle.x - strips.space / 2})
        DrawRect(x - strips.size / 2, topMiddle.y, x + strips.size / 2, topMiddle.y - GetFRPThick(), Strip);
}

void CZyrDrawBaseUFSL::DrawLevelDimension(const T_ZYR_POINT& middle, double length, int key)
{
    DrawDimension({middle.x - length / 2, middle.y}, {middle.x + length / 2, middle.y}, key);
}

// An unused side fails here as well, since GetFRPSize gives 0 for it; callers must check used to
// tell the two cases apart.
bool CZyrDrawBaseUFSL::IsValidFRPInfo(const ZYRDRAW_KUFSL_FRP_PART& strips) const
{
    return GetFRPSize(strips) >= m_dTolerance && strips.space >= m_dTolerance;
}

// The bottom strips show their own size whenever they are drawn, so an equal size at the top is
// not repeated.
bool CZyrDrawBaseUFSL::IsDimRequiredForTopSize() const
{
    return !m_slab.bottomFrp.used || !IsZero(m_slab.topFrp.size - m_slab.bottomFrp.size);
}

bool CZyrDrawBaseUFSL::IsDimRequiredForTopSpace() const
{
    return !m_slab.bottomFrp.used || !IsZero(m_slab.topFrp.space - m_slab.bottomFrp.space);
}
