// A steel beam with a pair of braces that meet it from below in an inverted V.

#include "zyrdrawbase/members/steel/zyrdrawbasestbv.h"

#include "base/zyrbase_secttool.h"
#include "framework/convert.h"
#include "zyrdrawbase/members/steel/steel_formats.h"

#include <algorithm>
#include <cmath>

using namespace zyr;
using namespace zyr::steel_member;

namespace {

enum DrawKey { Outline = 0, Hidden = 1, BeamStrip = 2, Axis = 3, Stiffener = 4, BlueBrace = 5, PinkBrace = 6 };
enum TextKey { BeamLabel = 0, LeftBraceLabel = 1, RightBraceLabel = 2 };
enum DimensionKey { Below = 0 };

constexpr COLORREF kStiffenerGrey = 0xC8C8C8;
constexpr COLORREF kBraceBlue = 0xFFCCCC;
constexpr COLORREF kBracePink = 0xFFCCFF;

using Shape = ZYR_SECT_SHAPE;

/// Which of a member's sizes give its width, web thickness and flange thickness. The first is always the depth.
constexpr struct SizeOrder {
    int firstShape, lastShape;
    int width, web, flange;
} kSizeOrders[] = {
    {Shape::L, Shape::L, 1, 2, 2},
    {Shape::C, Shape::B, 1, 2, 3},
    {Shape::P, Shape::P, 0, 1, 1},
    {Shape::SR, Shape::SR, 0, 0, 0},
    {Shape::SB, Shape::SB, 1, 1, 0},
    {Shape::CC, Shape::CC, 1, 2, 2},
    {51, 54, 1, 2, 2},
};

const SizeOrder* SizeOrderOf(int shape)
{
    const auto* order = std::ranges::find_if(
        kSizeOrders, [shape](const SizeOrder& row) { return row.firstShape <= shape && shape <= row.lastShape; });
    return order == std::end(kSizeOrders) ? nullptr : order;
}

double SizeOf(const ZYRDRAW_KSTBV_MEMB& member, int SizeOrder::*size)
{
    const SizeOrder* order = SizeOrderOf(member.nShape);
    return order ? member.dSize[order->*size] : 0;
}

double GetSectSizeH(const ZYRDRAW_KSTBV_MEMB& member)
{
    return SizeOrderOf(member.nShape) ? member.dSize[0] : 0;
}

double GetSectSizeB(const ZYRDRAW_KSTBV_MEMB& member)
{
    return SizeOf(member, &SizeOrder::width);
}

double GetSectSizeW(const ZYRDRAW_KSTBV_MEMB& member)
{
    return SizeOf(member, &SizeOrder::web);
}

double GetSectSizeF(const ZYRDRAW_KSTBV_MEMB& member)
{
    return SizeOf(member, &SizeOrder::flange);
}

bool IsFlangeAtTop(int shape)
{
    return shape != Shape::L && shape != Shape::SR && shape != Shape::SB;
}

bool IsFlangeAtBot(int shape)
{
    return shape != Shape::T && shape != Shape::SR && shape != Shape::SB;
}

double TopFlangeOf(const ZYRDRAW_KSTBV_MEMB& member)
{
    return IsFlangeAtTop(member.nShape) ? GetSectSizeF(member) : 0;
}

double BottomFlangeOf(const ZYRDRAW_KSTBV_MEMB& member)
{
    return IsFlangeAtBot(member.nShape) ? GetSectSizeF(member) : 0;
}

} // namespace

void CZyrDrawBaseStBV::DRAW_KSTBV(CDC* dc, const ZYRDRAW_KSTBV& joint)
{
    m_joint = joint;
    BeginDrawing(dc);
    DrawPreview();
    FitAndDraw(Margins::All(0.05));
}

void CZyrDrawBaseStBV::Set_EntityFormat()
{
    SetDrawFormat();
    SetTextFormat();
    SetDimFormat();
}

void CZyrDrawBaseStBV::SetDrawFormat()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF steel = CanvasColor(CanvasRole::Steel);
    m_drawFormats[Outline] = {.lineColor = line};
    m_drawFormats[Hidden] = {.lineColor = line, .lineStyle = DashLine};
    m_drawFormats[BeamStrip] = {.lineColor = steel, .fillColor = steel, .isFill = true};
    m_drawFormats[Axis] = {.lineColor = kRed, .fillColor = kBracePink, .lineStyle = DashDotLine};
    m_drawFormats[Stiffener] = {.lineColor = line, .fillColor = kStiffenerGrey, .isFill = true};
    m_drawFormats[BlueBrace] = {.lineColor = line, .fillColor = kBraceBlue, .isFill = true};
    m_drawFormats[PinkBrace] = {.lineColor = line, .fillColor = kBracePink, .isFill = true};
}

void CZyrDrawBaseStBV::SetTextFormat()
{
    const auto define = [this](TextKey key, TextAnchor anchor, double angle) {
        m_textFormats[key] = TextFormat(CanvasColor(CanvasRole::Line), m_nTextHeight, anchor, Truncate(angle * 10));
    };
    define(BeamLabel, TextAnchor::LeftBottom, 0);
    define(LeftBraceLabel, TextAnchor::LeftBottom, m_joint.brace1.dAngle);
    define(RightBraceLabel, TextAnchor::RightBottom, -m_joint.brace2.dAngle);
}

void CZyrDrawBaseStBV::SetDimFormat()
{
    m_dimensionFormats[Below] = OverallDimensionFormat(CanvasColor(CanvasRole::Line), m_nTextHeight,
                                                       {.gap = -0.25, .distance = -1.25, .overshoot = -0.25});
}

T_ZYR_POINT CZyrDrawBaseStBV::Strip::At(double across, double along) const
{
    return start + Rotated({across, along}, angle);
}

double CZyrDrawBaseStBV::GetBeamLength() const
{
    return 2 * std::max({GetSectSizeH(m_joint.beam), GetSectSizeH(m_joint.brace1), GetSectSizeH(m_joint.brace2)});
}

double CZyrDrawBaseStBV::GetBraceLength() const
{
    const double size = std::max({GetSectSizeH(m_joint.brace1), GetSectSizeB(m_joint.brace1),
                                  GetSectSizeH(m_joint.brace2), GetSectSizeB(m_joint.brace2)});
    return std::min(15 * size, 1.25 * GetBeamLength());
}

/// The left half, then the right one. They turn opposite ways, so their top flanges start on opposite sides.
std::array<CZyrDrawBaseStBV::Strip, 2> CZyrDrawBaseStBV::BeamHalves(const T_ZYR_POINT& origin) const
{
    return {{{m_joint.beam, GetBeamLength(), origin, 90, 1}, {m_joint.beam, GetBeamLength(), origin, -90, -1}}};
}

std::array<CZyrDrawBaseStBV::Strip, 2> CZyrDrawBaseStBV::Braces(const T_ZYR_POINT& origin) const
{
    return {{{m_joint.brace1, GetBraceLength(), origin, GetBraceAngle1()},
             {m_joint.brace2, GetBraceLength(), origin, GetBraceAngle2()}}};
}

void CZyrDrawBaseStBV::DrawPreview()
{
    constexpr T_ZYR_POINT kWorkPoint;
    DrawBrace(kWorkPoint); // first, so that the beam covers their ends
    DrawBeam(kWorkPoint);
    DrawStiff(kWorkPoint);
    DrawInfo(kWorkPoint);
}

void CZyrDrawBaseStBV::DrawBrace(const T_ZYR_POINT& origin)
{
    for (const Strip& brace : Braces(origin))
        DrawMemb(brace, brace.member.nKind == 0 ? BlueBrace : PinkBrace, Outline);
}

void CZyrDrawBaseStBV::DrawBeam(const T_ZYR_POINT& origin)
{
    for (const Strip& half : BeamHalves(origin))
        DrawMemb(half, BeamStrip, Outline);
}

void CZyrDrawBaseStBV::DrawMemb(const Strip& strip, int polygonKey, int lineKey)
{
    DrawSectBack(strip, polygonKey, lineKey);
    DrawSectLine(strip, lineKey);
}

void CZyrDrawBaseStBV::AddPointToPolyLine(T_ZYR_POLYLINE_R& outline, const T_ZYR_POINT& centre,
                                          const T_ZYR_POINT& point, double angle)
{
    outline.points.Add(Rotated(point, angle, centre));
}

void CZyrDrawBaseStBV::DrawSectBack(const Strip& strip, int polygonKey, int lineKey)
{
    const double depth = GetSectSizeH(strip.member);
    const double edge = depth / 2;
    const double end = strip.length;
    const double spike = 0.15 * depth;
    const double notch = std::min(2 * GetSectSizeW(strip.member), 0.1 * depth);
    const T_ZYR_POINT corners[] = {{-edge, 0},       {-edge, end}, {-notch, end}, {0, end - spike},
                                   {0, end + spike}, {notch, end}, {edge, end},   {edge, 0}};
    T_ZYR_POLYLINE_R outline;
    for (const T_ZYR_POINT& corner : corners)
        AddPointToPolyLine(outline, strip.start, strip.start + corner, strip.angle);
    AddPolygon(polygonKey, outline.points);
    DrawLine(outline.points, lineKey);
    for (const double side : {-1, 1})
        DrawLine(strip.At(side * (edge + spike), end), strip.At(side * edge, end), lineKey);
}

void CZyrDrawBaseStBV::DrawSectLine(const Strip& strip, int lineKey)
{
    const double depth = GetSectSizeH(strip.member);
    const double topFace = strip.topSide * (depth / 2 - GetSectSizeF(strip.member));
    if (IsFlangeAtTop(strip.member.nShape))
        DrawLine(strip.At(topFace, 0), strip.At(topFace, strip.length), lineKey);
    if (IsFlangeAtBot(strip.member.nShape))
        DrawLine(strip.At(-topFace, 0), strip.At(-topFace, strip.length), lineKey);
    DrawLine(strip.start, strip.At(0, strip.length + 0.35 * depth), Axis);
}

void CZyrDrawBaseStBV::DrawStiff(const T_ZYR_POINT& origin)
{
    const double halfDepth = GetSectSizeH(m_joint.beam) / 2;
    const double top = origin.y + halfDepth - TopFlangeOf(m_joint.beam);
    const double bottom = origin.y - halfDepth + BottomFlangeOf(m_joint.beam);
    for (const double x : GetStiffPos(origin)) {
        const double thickness = GetSectSizeF(x < 0 ? m_joint.brace1 : m_joint.brace2);
        DrawRect(x - thickness / 2, top, x + thickness / 2, bottom, Stiffener);
    }
}

/// Places that lie closer together than a brace's flange is thick share one stiffener.
CArray<double> CZyrDrawBaseStBV::GetStiffPos(const T_ZYR_POINT& origin) const
{
    const double clearance = std::max(GetSectSizeF(m_joint.brace1), GetSectSizeF(m_joint.brace2));
    CArray<double> positions;
    for (const Strip& brace : Braces(origin)) {
        for (const double x : GetStiffPos(brace)) {
            if (std::ranges::none_of(positions, [&](double taken) { return std::abs(taken - x) < clearance; }))
                positions.Add(x);
        }
    }
    return positions;
}

/// Where the two edges of a brace cross the middle of the beam's bottom flange.
CArray<double> CZyrDrawBaseStBV::GetStiffPos(const Strip& brace) const
{
    const double level = brace.start.y - GetSectSizeH(m_joint.beam) / 2 + BottomFlangeOf(m_joint.beam) / 2;
    const T_ZYR_POINT left{brace.start.x - GetBeamLength(), level};
    const T_ZYR_POINT right{brace.start.x + GetBeamLength(), level};
    const double halfDepth = GetSectSizeH(brace.member) / 2;
    CArray<double> positions;
    for (const double edge : {-halfDepth, halfDepth}) {
        T_ZYR_POINT crossing;
        if (GetIntersectPoint(left, right, brace.At(edge, 0), brace.At(edge, brace.length), crossing) &&
            std::abs(crossing.x) < brace.length)
            positions.Add(crossing.x);
    }
    return positions;
}

void CZyrDrawBaseStBV::DrawInfo(const T_ZYR_POINT& origin)
{
    const auto [leftBrace, rightBrace] = Braces(origin);
    DrawMembInfo(BeamHalves(origin).front(), BeamLabel);
    DrawMembInfo(leftBrace, LeftBraceLabel);
    DrawMembInfo(rightBrace, RightBraceLabel);
}

void CZyrDrawBaseStBV::DrawMembInfo(const Strip& strip, int textKey)
{
    const double upperEdge = (strip.angle <= 180 ? 1 : -1) * GetSectSizeH(strip.member) / 2;
    CString label = Format(L" %s ", strip.member.strName);
    if (!IsZero(strip.member.dAngle))
        label += Format(L"\n ( Angle = %.1f° ) ", strip.member.dAngle);
    AddText(textKey, label, strip.At(upperEdge, strip.length));
}
