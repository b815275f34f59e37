// The figure that explains the bar layers of a two-way slab. The strip is centred on the origin.

#include "zyrdrawbase/members/rc/zyrdrawbase2dslab.h"

#include "zyrdrawbase/members/rc/figure_formats.h"

using namespace zyr;
using namespace zyr::rc::figure;

namespace {

// Draws a fixed explanatory figure of a slab strip with bars in two directions, their leaders and
// their depth marks. The entry point draws the concrete, then the Dir.2 bars, then the Dir.1 bars,
// and finally fits the picture to the canvas. The geometry comes from constants, mirrored about
// the horizontal axis for the bottom layers. The format methods fill the model's maps under the
// keys that the drawing methods use.
enum DrawKey { CentreLine = 1, Concrete = 2, Annotation = 3, Dir2Bar = 4, Dir1Bar = 5, Leader = 6 };

constexpr double kRight = 500;
// Half the slab thickness: the faces lie at 100 and -100, and the other levels are counted inward
// from them.
constexpr double kTop = 100;
constexpr double kDir1Cover = 30;
constexpr double kDir1Diameter = 10;
constexpr double kDir2Diameter = 20;

} // namespace

bool CZyrDrawBase2DSlab::DRAW_2DSlab(CDC* dc, const ZYRDRAW_2DSlab&)
{
    BeginDrawing(dc);
    DrawSect();
    DrawDir2();
    DrawDir1();
    DrawToDC();
    return true;
}

void CZyrDrawBase2DSlab::Set_EntityFormat()
{
    SetFormatDraw();
    SetFormatText();
    SetFormatDimm();
}

void CZyrDrawBase2DSlab::SetFormatDraw()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF concrete = CanvasColor(CanvasRole::Concrete);
    m_drawFormats[CentreLine] = CentreLineFormat();
    m_drawFormats[Concrete] = rc::FilledFormat(line, concrete);
    m_drawFormats[Annotation] = rc::UnfilledFormat(line, concrete);
    m_drawFormats[Dir2Bar] = rc::FilledFormat(kBarRed);
    m_drawFormats[Dir1Bar] = rc::FilledFormat(kBarBlue);
    m_drawFormats[Leader] = rc::FilledFormat(line, kBarBlue);
    for (const DrawKey key : {Annotation, Dir2Bar, Dir1Bar, Leader})
        m_drawFormats[key].lineWidth = 5;
    // Comes last because it resizes the arrows of formats that are already in the map.
    SizeArrows(*this, m_nTextHeight);
}

void CZyrDrawBase2DSlab::SetFormatText()
{
    SetTextFormats(*this, CanvasColor(CanvasRole::Line), m_nTextHeight);
}

void CZyrDrawBase2DSlab::SetFormatDimm()
{
    // The signs are negative because the unit length runs rightward and has to appear below the
    // slab.
    constexpr DimensionOffsets kBelowLeaders{.gap = -0.5, .distance = -3.0, .overshoot = -0.5};
    const COLORREF line = CanvasColor(CanvasRole::Line);
    m_dimensionFormats[AboveOrLeft] = OverallDimensionFormat(line, m_nTextHeight, kMiddleDimension);
    m_dimensionFormats[BelowOrRight] = OverallDimensionFormat(line, m_nTextHeight, kBelowLeaders);
    m_dimensionFormats[BelowOrRight].dimType1 = TextPlacement::Near;
}

void CZyrDrawBase2DSlab::DrawSect()
{
    // The extension strokes end at 150 and -150, and the unit length dimension starts from the
    // lower ends.
    constexpr double kExtensionEnd = kTop + 50;
    for (const double x : {-kRight, kRight}) {
        DrawLine(x, kTop, x, kExtensionEnd, Annotation);
        DrawLine(x, -kTop, x, -kExtensionEnd, Annotation);
    }

    // The outline runs counter-clockwise from the bottom left corner: along the bottom, up the
    // broken right end, along the top and down the broken left end to its start.
    T_ZYR_POLYLINE_R outline{{{-kRight, -kTop}}};
    const auto addBrokenEnd = [&outline](const T_ZYR_POINT& from, const T_ZYR_POINT& to) {
        // The corners are added before and after the cutting line so that its points fall between
        // them in the outline.
        outline.points.Add(from);
        DrawCuttingLine(0.03, 0.05, from, to, outline, 2 * kTop);
        outline.points.Add(to);
    };
    addBrokenEnd({kRight, -kTop}, {kRight, kTop});
    addBrokenEnd({-kRight, kTop}, {-kRight, -kTop});
    AddPolygon(Concrete, std::move(outline.points));

    AddDimension(BelowOrRight, L"Unit Length", {-kRight, -kExtensionEnd}, {kRight, -kExtensionEnd});
}

void CZyrDrawBase2DSlab::DrawDir2()
{
    constexpr int kBarsPerSide = 3;
    constexpr double kSpacing = 150;
    // 100 - 30 - 10 - 10 = 50. The bar spans 40 to 60 and so touches the underside of the Dir.1
    // bar, which spans 60 to 70.
    constexpr double kLevel = kTop - kDir1Cover - kDir1Diameter - kDir2Diameter / 2;
    constexpr double kLeg = 100;
    constexpr double kNameX = 620;
    // Seven pairs of bars stand from -450 to 450, which keeps the outermost 50 inside the slab
    // ends.
    for (int i = -kBarsPerSide; i <= kBarsPerSide; ++i)
        DrawDir2Bar({{i * kSpacing, kLevel}, {i * kSpacing, -kLevel}});
    DrawCircleLeaderLine({0, kLevel}, L"Main Bar (Top - Dir.2)", kLeg, true);
    DrawCircleLeaderLine({0, -kLevel}, L"Main Bar (Bot. - Dir.2)", kLeg, false);
    // Both depth marks on this side run downward, which puts them to the right of the slab under a
    // key that places upward dimensions on the left. The marks in DrawDir1 run upward for the same
    // reason.
    DrawDepthMark(kRight, kTop, kLevel, L"dT (Dir.2)", kNameX);
    DrawDepthMark(kRight, -kLevel, -kTop, L"dB (Dir.2)", kNameX);
}

void CZyrDrawBase2DSlab::DrawDir2Bar(const CArray<T_ZYR_POINT>& centres)
{
    for (const T_ZYR_POINT& centre : centres)
        DrawRebar(centre, kDir2Diameter, Dir2Bar);
}

void CZyrDrawBase2DSlab::DrawDir1()
{
    constexpr double kLevel = kTop - kDir1Cover - kDir1Diameter / 2;
    // Halfway between the Dir.2 bars at -150 and 0, so the ring of radius 20 clears them both.
    constexpr double kLeaderX = -75;
    // Longer than the leg in DrawDir2, so the labels do not collide: this knee lies at 65 + 150 =
    // 215, the other at 50 + 100 = 150.
    constexpr double kLeg = 150;
    // Text runs rightward from its position, so names on the left must start further from the slab
    // than the 120 used on the right.
    constexpr double kNameX = -750;
    // The first call draws the outer edges at 70 and -70 and the bands between the edges; the
    // second adds the inner edges at 60 and -60.
    DrawDir1Bar(kDir1Cover, true);
    DrawDir1Bar(kDir1Cover + kDir1Diameter, false);
    DrawCircleLeaderLine({kLeaderX, kLevel}, L"Main Bar (Top - Dir.1)", kLeg, true);
    DrawCircleLeaderLine({kLeaderX, -kLevel}, L"Main Bar (Bot. - Dir.1)", kLeg, false);
    DrawDepthMark(-kRight, kLevel, kTop, L"dT (Dir.1)", kNameX);
    DrawDepthMark(-kRight, -kTop, -kLevel, L"dB (Dir.1)", kNameX);
}

void CZyrDrawBase2DSlab::DrawDir1Bar(double inset, bool withBand)
{
    const double level = kTop - inset;
    DrawLine(-kRight, level, kRight, level, Dir1Bar);
    DrawLine(-kRight, -level, kRight, -level, Dir1Bar);
    if (withBand) {
        DrawRect(-kRight, level, kRight, level - kDir1Diameter, Dir1Bar);
        DrawRect(-kRight, -level, kRight, -level + kDir1Diameter, Dir1Bar);
    }
}

void CZyrDrawBase2DSlab::DrawCircleLeaderLine(const T_ZYR_POINT& bar, const CString& text, double leg, bool up)
{
    constexpr double kRingRadius = 20;
    const double sense = up ? 1 : -1;
    const T_ZYR_POINT knee{bar.x, bar.y + sense * leg};
    DrawCircle(kRingRadius, bar, Annotation);
    // The leader starts on the ring instead of at the bar centre. For a bar at (0, 50) with a leg
    // of 100 it runs from (0, 70) to (0, 150) and (100, 150), and the text starts at x = 110.
    DrawLine({{bar.x, bar.y + sense * kRingRadius}, knee, {knee.x + leg, knee.y}}, Leader);
    DrawTextW({knee.x + 1.1 * leg, knee.y}, text);
}

void CZyrDrawBase2DSlab::DrawDepthMark(double x, double fromY, double toY, const CString& name, double nameX)
{
    // The dimension itself gets no text, because the name is written separately at nameX, level
    // with the middle of the mark.
    AddDimension(AboveOrLeft, {}, {x, fromY}, {x, toY});
    DrawTextW({nameX, (fromY + toY) / 2}, name);
}

void CZyrDrawBase2DSlab::DrawTextW(const T_ZYR_POINT& position, const CString& text)
{
    AddText(LabelRightward, text, position);
}

void CZyrDrawBase2DSlab::DrawToDC()
{
    FitAndDraw({.top = 0.1, .bottom = 0.2, .left = 0.1, .right = 0.1});
}
