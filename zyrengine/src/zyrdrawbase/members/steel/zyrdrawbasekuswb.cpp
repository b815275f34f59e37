// A steel I beam with a corrugated web, in plan and in section.

#include "zyrdrawbase/members/steel/zyrdrawbasekuswb.h"

#include "zyrdrawbase/members/steel/steel_formats.h"

#include <algorithm>
#include <cmath>

using namespace zyr;
using namespace zyr::steel_member;

namespace {

enum DrawKey {
    Axis = 1,
    PlanBody = 2,
    Flange = 3,
    WebPlate = 4,
    HiddenWeb = 5,
    Edge = 6,
    HiddenEdge = 7,
    Shading = 8,
};

enum TextKey { Caption = 1 };

/// Named by the side of a dimension that runs rightward; for one that runs upward, above is left.
enum DimensionKey { FarAbove = 1, FarBelow = 2, Above = 3, Below = 4, ThicknessAbove = 5, ThicknessBelow = 6 };

constexpr COLORREF kShadingGrey = 0xD7D7D7;
constexpr int kHalfWaves = 5;

} // namespace

bool CZyrDrawBaseKUSWB::DRAW_KUSWB(CDC* dc, const ZYRDRAW_KUSWB& beam)
{
    SetData(dc, beam);
    if (IsDrawPlan())
        DrawPLAN({});
    if (IsDrawSect())
        DrawSECT({0, -(1.5 * GetPlanSizeH() + m_beam.dDepth / 2)});
    DrawPreviewToDC();
    return true;
}

void CZyrDrawBaseKUSWB::SetData(CDC* dc, const ZYRDRAW_KUSWB& beam)
{
    m_beam = beam;
    BeginDrawing(dc);
}

void CZyrDrawBaseKUSWB::DrawPreviewToDC()
{
    FitAndDraw({.top = 0.05, .bottom = 0.125, .left = 0.1, .right = 0.05});
}

void CZyrDrawBaseKUSWB::Set_EntityFormat()
{
    SetFormatDraw();
    SetFormatText();
    SetFormatDimm();
}

void CZyrDrawBaseKUSWB::SetFormatDraw()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF steel = CanvasColor(CanvasRole::Steel);
    const Pens pens = Pens::ForText(m_nTextHeight);
    m_drawFormats[Axis] = pens.Unfilled(kRed, kWhite, DashDotDotLine);
    m_drawFormats[PlanBody] = pens.Filled(steel, steel);
    m_drawFormats[Flange] = pens.Filled(steel, steel);
    m_drawFormats[WebPlate] = pens.Filled(line, steel);
    m_drawFormats[HiddenWeb] = pens.Filled(line, steel, DotLine);
    m_drawFormats[Edge] = pens.Unfilled(line, steel);
    m_drawFormats[HiddenEdge] = pens.Unfilled(line, steel, DashLine);
    m_drawFormats[Shading] = pens.Unfilled(kShadingGrey, steel);
}

void CZyrDrawBaseKUSWB::SetFormatText()
{
    m_textFormats[Caption] = TextFormat(kCaptionGrey, m_nTextHeight, TextAnchor::CentreTop);
}

void CZyrDrawBaseKUSWB::SetFormatDimm()
{
    constexpr DimensionOffsets kFar{.gap = 3.0, .distance = 2.0, .overshoot = 2.0};
    T_ZYR_DIMENSION_FORMAT plain = OverallDimensionFormat(CanvasColor(CanvasRole::Line), m_nTextHeight, {});
    plain.fontName = FontOfLanguage();
    m_dimensionFormats[FarAbove] = WithOffsets(plain, kFar);
    m_dimensionFormats[FarBelow] = WithOffsets(plain, -kFar);
    m_dimensionFormats[Above] = WithOffsets(plain, kNearDimension);
    m_dimensionFormats[Below] = WithOffsets(plain, -kNearDimension);

    T_ZYR_DIMENSION_FORMAT thickness =
        ThicknessDimension(plain, m_nTextHeight / 2.5, m_nTextHeight / 4.5, TextPlacement::FarBeyondFirst);
    thickness.extLength1 = thickness.extLength2 = 1.0;
    m_dimensionFormats[ThicknessAbove] = WithOffsets(thickness, kNearDimension);
    thickness.dimType2 = TextPlacement::NearBeyondFirst;
    m_dimensionFormats[ThicknessBelow] = WithOffsets(thickness, -kNearDimension);
}

/// The length of the plan.
double CZyrDrawBaseKUSWB::GetPlanSizeB() const
{
    return IsZero(GetWebSizeB()) ? 2 * std::max(m_beam.dDepth, GetPlanSizeH()) : kHalfWaves * GetWebSizeB();
}

/// The width of the plan.
double CZyrDrawBaseKUSWB::GetPlanSizeH() const
{
    return std::max(m_beam.stTopFlg.dWidth, m_beam.stBotFlg.dWidth);
}

/// The length of a half-wave.
double CZyrDrawBaseKUSWB::GetWebSizeB() const
{
    if (m_beam.nWebType == WebCorrugation::Trapezoidal)
        return m_beam.dTrapFlat + m_beam.dTrapIncline;
    return m_beam.nWebType == WebCorrugation::Sinusoidal ? m_beam.dSineHalfWave : 0;
}

/// The depth of the corrugation.
double CZyrDrawBaseKUSWB::GetWebSizeH() const
{
    if (m_beam.nWebType == WebCorrugation::Trapezoidal)
        return m_beam.dTrapDepth;
    return m_beam.nWebType == WebCorrugation::Sinusoidal ? m_beam.dSineDepth : 0;
}

void CZyrDrawBaseKUSWB::DrawPLAN(const T_ZYR_POINT& centre)
{
    const double top = m_beam.stTopFlg.dWidth;
    const double bottom = m_beam.stBotFlg.dWidth;
    const double halfWave = GetWebSizeB();
    DrawRect(centre, GetPlanSizeB(), GetPlanSizeH(), PlanBody);
    DrawPlanFlange(centre, GetPlanSizeH(), 0, Edge);
    if (!IsZero(top - bottom))
        DrawPlanFlange(centre, std::min(top, bottom), halfWave / 2, top > bottom ? HiddenEdge : Edge);
    if (IsZero(halfWave))
        return;

    for (int i = 0; i < kHalfWaves; ++i) {
        const T_ZYR_POINT start{centre.x - GetPlanSizeB() / 2 + i * halfWave, centre.y};
        const bool up = i % 2 == 0;
        const bool isMiddle = i == kHalfWaves / 2;
        if (m_beam.nWebType == WebCorrugation::Trapezoidal)
            DrawPlanWebTrap(start, up, isMiddle);
        else
            DrawPlanWebSine(start, up, isMiddle);
    }
}

void CZyrDrawBaseKUSWB::DrawPlanFlange(const T_ZYR_POINT& centre, double width, double dimensionInset, int key)
{
    const T_ZYR_POINT half{GetPlanSizeB() / 2, width / 2};
    const T_ZYR_POINT low = centre - half;
    const T_ZYR_POINT high = centre + half;
    DrawLine(low.x, high.y, high.x, high.y, key);
    DrawLine(low.x, low.y, high.x, low.y, key);
    DrawDimension(low.x + dimensionInset, low.y, low.x + dimensionInset, high.y, Above);
}

/// Along the beam: the start, the foot, middle and head of the inclined fold, and the end.
std::array<double, 5> CZyrDrawBaseKUSWB::GetVertexTrap(const T_ZYR_POINT& start) const
{
    const double foot = start.x + m_beam.dTrapFlat / 2;
    const double head = foot + m_beam.dTrapIncline;
    return {start.x, foot, (foot + head) / 2, head, head + m_beam.dTrapFlat / 2};
}

void CZyrDrawBaseKUSWB::DrawPlanWebTrap(const T_ZYR_POINT& start, bool up, bool withDims)
{
    DrawOffsetTrap(start, up, -m_beam.dWebThick / 2);
    DrawOffsetTrap(start, up, m_beam.dWebThick / 2);
    if (!withDims)
        return;

    const auto [first, foot, middle, head, last] = GetVertexTrap(start);
    const double rise = Sign(up) * m_beam.dTrapDepth / 2;
    DrawDimension(first, start.y - rise, first, start.y + rise, Above);
    DrawDimension(foot, start.y - rise, head, start.y - rise, Below);
    DrawDimension(head, start.y + rise, head + m_beam.dTrapFlat, start.y + rise, Above);
}

/// One face of the plate. Its bends move along the beam, so that the inclined fold keeps about its thickness.
void CZyrDrawBaseKUSWB::DrawOffsetTrap(const T_ZYR_POINT& start, bool up, double offset)
{
    const auto [first, foot, middle, head, last] = GetVertexTrap(start);
    const double y = start.y + offset;
    const double rise = Sign(up) * m_beam.dTrapDepth / 2;
    const double shift = Sign(up) * offset / 2;
    DrawLine(
        {{first, y - rise}, {foot - shift, y - rise}, {middle - shift, y}, {head - shift, y + rise}, {last, y + rise}},
        HiddenWeb);
}

void CZyrDrawBaseKUSWB::DrawPlanWebSine(const T_ZYR_POINT& start, bool up, bool withDims)
{
    DrawOffsetSine(start, up, -m_beam.dWebThick / 2);
    DrawOffsetSine(start, up, m_beam.dWebThick / 2);
    if (!withDims)
        return;

    const double rise = Sign(up) * m_beam.dSineDepth / 2;
    DrawDimension(start.x, start.y + rise, start.x + m_beam.dSineHalfWave, start.y + rise, Above);
    DrawDimension(start.x, start.y - rise, start.x, start.y + rise, Above);
}

void CZyrDrawBaseKUSWB::DrawOffsetSine(const T_ZYR_POINT& start, bool up, double offset)
{
    const double rise = Sign(up) * m_beam.dSineDepth / 2;
    const T_ZYR_POINT crossing{start.x + m_beam.dSineHalfWave / 2 - Sign(up) * offset / 2, start.y + offset};
    DrawSineArc({start.x, crossing.y - rise}, crossing);
    DrawSineArc({start.x + m_beam.dSineHalfWave, crossing.y + rise}, crossing);
}

/// A quarter of a wave. Every other segment is left out, since a dotted pen hardly shows on such short lines.
void CZyrDrawBaseKUSWB::DrawSineArc(const T_ZYR_POINT& extreme, const T_ZYR_POINT& crossing)
{
    constexpr int kSegments = 18;
    const auto pointAt = [&](int i) -> T_ZYR_POINT {
        return {extreme.x + i * (crossing.x - extreme.x) / kSegments,
                crossing.y - std::cos(Radians(90.0 * i / kSegments)) * (crossing.y - extreme.y)};
    };
    for (int i = 0; i < kSegments; i += 2)
        DrawLine(pointAt(i), pointAt(i + 1), HiddenWeb);
}

void CZyrDrawBaseKUSWB::DrawSECT(const T_ZYR_POINT& centre)
{
    const double top = centre.y + m_beam.dDepth / 2;
    const double bottom = centre.y - m_beam.dDepth / 2;
    const double left = centre.x - GetPlanSizeH() / 2;
    DrawSectWeb(centre);
    DrawSectFlg({centre.x, top}, m_beam.stTopFlg, true);
    DrawSectFlg({centre.x, bottom}, m_beam.stBotFlg, false);
    DrawDimension(left, bottom, left, top, Above);
}

/// The web's extreme positions, and between them the shading of a curved plate. False when there is no web.
bool CZyrDrawBaseKUSWB::GetSectWebX(double x, CArray<double>& outer, CArray<double>& inner) const
{
    outer.RemoveAll();
    inner.RemoveAll();
    const bool isCurved = m_beam.nWebType == WebCorrugation::Sinusoidal;
    if (!isCurved && m_beam.nWebType != WebCorrugation::Trapezoidal)
        return false;

    const double depth = GetWebSizeH();
    outer = {x - depth / 2, x + depth / 2};
    if (isCurved) {
        for (const double share : {0.05, 0.1, 0.2, 0.35})
            inner.Append({outer[0] + share * depth, outer[1] - share * depth});
    }
    return true;
}

void CZyrDrawBaseKUSWB::DrawSectWeb(const T_ZYR_POINT& centre)
{
    CArray<double> outer, inner;
    if (!GetSectWebX(centre.x, outer, inner))
        return;

    const double top = centre.y + m_beam.dDepth / 2 - m_beam.stTopFlg.dThick;
    const double bottom = centre.y - m_beam.dDepth / 2 + m_beam.stBotFlg.dThick;
    for (const double x : inner)
        DrawLine(x, bottom, x, top, Shading);
    for (const double x : outer)
        DrawLine(x, bottom, x, top, Edge);

    const double plateRight = outer[0] + m_beam.dWebThick;
    DrawRect(outer[0], bottom, plateRight, top, WebPlate);
    DrawLine(outer[1], bottom, outer[1], top, Edge);
    DrawDimension(outer[0], centre.y, plateRight, centre.y, ThicknessAbove);
}

/// `face` is the middle of the flange's outer face.
void CZyrDrawBaseKUSWB::DrawSectFlg(const T_ZYR_POINT& face, const ZYRDRAW_KUSWB_FLG_SECT& flange, bool isTop)
{
    const double left = face.x - flange.dWidth / 2;
    const double right = face.x + flange.dWidth / 2;
    const double innerFace = face.y - Sign(isTop) * flange.dThick;
    DrawRect(left, face.y, right, innerFace, Flange);
    DrawLine({{left, innerFace}, {left, face.y}, {right, face.y}, {right, innerFace}, {left, innerFace}}, Edge);
    DrawDimension(left, face.y, right, face.y, isTop ? Above : Below);
    DrawDimension(face.x, innerFace, face.x, face.y, isTop ? ThicknessAbove : ThicknessBelow);
}
