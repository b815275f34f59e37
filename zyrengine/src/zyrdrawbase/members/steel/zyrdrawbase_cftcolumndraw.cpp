// Cross-section of a concrete-filled steel tube.

#include "zyrdrawbase/members/steel/zyrdrawbase_cftcolumndraw.h"

#include "zyrdrawbase/members/steel/steel_formats.h"
#include "zyrdrawbase/members/steel/steel_shapes.h"

using namespace zyr;
using namespace zyr::steel_member;

namespace {

// Draws the cross-section of a steel tube with its concrete core: a box for the shape code "B", a
// pipe for "P". Draw_Section_CFTColumn begins the drawing, sends the section through
// Draw_Section_Stl to the routine for its shape, adds the axes on request and ends with
// FitAndDraw. Both shape routines can set the canvas range through FitTube, then have a plan
// function draw tube and core, and add dimension lines last. Set_EntityFormat ties the keys below
// to pens, fills and text styles, so the drawing calls pass keys, not colours.
enum DrawKey { AxisLine = 1, NeutralLine = 2, Core = 4, Tube = 5, CentroidCircle = 6 };
// Values may repeat those of DrawKey because pens and texts sit in separate tables, m_drawFormats
// and m_textFormats.
enum TextKey { HorizontalAxisName = 1, VerticalAxisName = 2, CentreLabel = 5 };

/// The `CanvasSettings::dimLevel` that keeps less room on the right of a box.
constexpr int kCompactLayout = 2;

} // namespace

void CZyrDrawBase_CFTColumnDraw::Draw_Section_CFTColumn(CDC* dc, const ZYRDRAW_SECT& sect, bool dimensions, bool fit,
                                                        bool axes, bool)
{
    BeginDrawing(dc);
    // The empty point puts the section's centre at the origin. The result is dropped, so a shape
    // code other than "B" or "P" still gets its axes when they are asked for, just no tube.
    Draw_Section_Stl({}, sect, dimensions, fit);
    if (axes)
        Draw_AxisYZ_Tavik(AxisWidth(sect), sect.dDim[0], sect.dCentroidX, sect.dCentroidY, true);
    FitAndDraw(MarginsOf(sect));
}

void CZyrDrawBase_CFTColumnDraw::Set_EntityFormat()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF steel = CanvasColor(CanvasRole::Steel);
    const Pens pens = Pens::ForText(m_nTextHeight, EndMark::Open);
    // Filled by position: two pen keys first, then three text keys. Swapping entries would pair an
    // axis element with the wrong format.
    m_nAxisKey = {AxisLine, NeutralLine, HorizontalAxisName, VerticalAxisName, CentreLabel};

    m_drawFormats[AxisLine] = pens.Unfilled(line, kWhite);
    m_drawFormats[NeutralLine] = pens.Filled(kRed, steel, DotLine);
    m_drawFormats[Core] = pens.Filled(line, CanvasColor(CanvasRole::Concrete));
    m_drawFormats[Tube] = pens.Filled(line, steel);
    m_drawFormats[CentroidCircle] = pens.Unfilled(CanvasColor(CanvasRole::Fixed), CanvasColor(CanvasRole::Background));

    m_textFormats[HorizontalAxisName] = TextFormat(line, m_nTextHeight, TextAnchor::CentreMiddle);
    m_textFormats[VerticalAxisName] = TextFormat(line, m_nTextHeight, TextAnchor::CentreMiddle);
    m_textFormats[CentreLabel] = TextFormat(kCaptionGrey, m_nTextHeight, m_nTextAnchor);

    SetDimensionTiers(*this, line, m_nTextHeight, kMiddleDimension);
}

bool CZyrDrawBase_CFTColumnDraw::Draw_Section_Stl(const T_ZYR_POINT& centre, const ZYRDRAW_SECT& sect, bool dimensions,
                                                  bool fit)
{
    if (sect.strShape == L"B")
        return Draw_Section_Stl_B(centre, sect, dimensions, fit);
    return sect.strShape == L"P" && Draw_Section_Stl_P(centre, sect, dimensions, fit);
}

/// The room, in text heights, is kept only for dimensions.
void CZyrDrawBase_CFTColumnDraw::FitTube(const ZYRDRAW_SECT& sect, bool dimensions, double roomLeftAndBelow,
                                         double roomRight)
{
    // Without dimensions this zero cancels all the room factors at once, whatever the caller asked
    // for.
    const double kept = dimensions ? 1 : 0;
    CalcCanvasRange(AxisWidth(sect), sect.dDim[0], sect.dCentroidX, sect.dCentroidY, kept * roomLeftAndBelow,
                    kept * roomLeftAndBelow, kept * roomRight, kept, dimensions);
}

bool CZyrDrawBase_CFTColumnDraw::Draw_Section_Stl_B(const T_ZYR_POINT& centre, const ZYRDRAW_SECT& sect,
                                                    bool dimensions, bool fit)
{
    const double depth = sect.dDim[0], width = sect.dDim[1], web = sect.dDim[2], flange = sect.dDim[3];
    if (fit)
        FitTube(sect, dimensions, 3.5, m_nDimLevel == kCompactLayout ? 1 : 2);
    const bool drawn = DrawPlan_Stl_B(centre, depth, width, web, flange, Tube, Core);
    if (dimensions) {
        const double left = centre.x - width / 2, right = centre.x + width / 2;
        const double bottom = centre.y - depth / 2, top = centre.y + depth / 2;
        DrawDimension({left, bottom}, {right, bottom}, false, FineBelow);
        DrawDimension({left, bottom}, {left, top}, true, FineAbove);
        // Wall thicknesses are measured inwards from the outer faces. For a box 400 deep and 300
        // wide around the origin, with a web of 12 and a flange of 16, this one spans x = 138 to
        // 150 and the next y = 184 to 200.
        DrawDimension({right - web, centre.y}, {right, centre.y}, false, FineAbove);
        DrawDimension({centre.x, top - flange}, {centre.x, top}, true, FineAbove);
    }
    return drawn;
}

bool CZyrDrawBase_CFTColumnDraw::Draw_Section_Stl_P(const T_ZYR_POINT& centre, const ZYRDRAW_SECT& sect,
                                                    bool dimensions, bool fit)
{
    const double diameter = sect.dDim[0], wall = sect.dDim[1];
    if (fit)
        FitTube(sect, dimensions, 2, 1);
    const bool drawn = DrawPlan_Stl_P(centre, diameter, wall, Tube, Core);
    if (dimensions) {
        const double right = centre.x + diameter / 2, bottom = centre.y - diameter / 2;
        DrawDimension({centre.x - diameter / 2, bottom}, {right, bottom}, false, FineBelow);
        // Taken along the horizontal diameter, where the wall is cut square: diameter 300 and wall
        // 10 give x = 140 to 150.
        DrawDimension({right - wall, centre.y}, {right, centre.y}, false, FineAbove);
    }
    return drawn;
}
