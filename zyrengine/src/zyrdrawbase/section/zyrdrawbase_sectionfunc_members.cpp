// The direct section painter: its entry points, and beams, footings, plates and walls with their rows of bars.

#include "zyrdrawbase/section/zyrdrawbase_sectionfunc.h"

#include "bar_layers.h"
#include "direct_picture.h"
#include "zyrdrawbase/frame/bar_placing.h"

#include <optional>

using namespace zyr;

/// Where the rows of a member's bars lie, in section coordinates.
struct zyr::DirectBarRows {
    double left = 0; ///< rows by spacing run from here to `right`
    double right = 0;
    // The y of the top face. Rows of the top face lie their depth below it, and rows of the bottom
    // face lie their depth above y = 0.
    double top = 0;
    double firstBar = 0; ///< rows by count run from here to `lastBar`
    double lastBar = 0;
    double coverX = 0; ///< of the dimensions
    /// Of a tee. Its rows by count end their own depth inside the web, its top rows by spacing have as many bars as
    /// the flange holds, and only its bottom cover is dimensioned.
    std::optional<double> flangeWidth;

    static DirectBarRows OfRectangle(double width, double height)
    {
        // Rows by count keep a tenth of the width free at each side, so a width of 1000 places
        // them from 100 to 900. Rows by spacing use the whole width, as `left` stays 0.
        return {.right = width, .top = height, .firstBar = 0.1 * width, .lastBar = 0.9 * width, .coverX = -0.2 * width};
    }

    static DirectBarRows OfStrip(double width, double thickness)
    {
        // The strip is cut from a longer slab and has no side faces, so rows by count also start
        // at 0 and end at the full width.
        return {.right = width, .top = thickness, .lastBar = width, .coverX = -0.2 * width};
    }
};

namespace {

using Painter = CZyrDrawBase_SectionFunc;

DirectPicture Slab(double width, double thickness)
{
    // Scales the sizes itself, so callers pass them as the record holds them. Strip below expects
    // sizes that are scaled already, and mixing the two up would scale twice or not at all.
    return DirectPicture::Rectangle(width * kSectionScale, thickness * kSectionScale, 10);
}

/// A piece of an endless slab, with a break line at both ends. The sizes are section coordinates.
DirectPicture Strip(double width, double thickness)
{
    const double jog = width / 17, middle = thickness / 2;
    DirectPicture picture{width, thickness, {0.5 * width, 0.3 * thickness}};
    // One break line from the bottom to the top, overshooting both faces by a jog and crossing
    // over at mid-height. A width of 170 and a thickness of 100 give a jog of 10 and the points
    // (0, 0), (0, -10), (0, 40), (10, 40), (-10, 60), (0, 60), (0, 110) and (0, 100).
    const CArray<T_ZYR_POINT> breakLine = {{0, 0},
                                           {0, -jog},
                                           {0, middle - jog},
                                           {jog, middle - jog},
                                           {-jog, middle + jog},
                                           {0, middle + jog},
                                           {0, thickness + jog},
                                           {0, thickness}};
    picture.outline = {{0, 0}};
    // The right end is walked upwards and the left end downwards, which makes the two break lines
    // one closed outline.
    for (const T_ZYR_POINT& point : breakLine)
        picture.outline.Add({width + point.x, point.y});
    // Stops before index 0, because that point is (0, 0), with which the outline already began.
    for (int i = breakLine.GetUpperBound(); i > 0; --i)
        picture.outline.Add(breakLine[i]);
    picture.SetMiddleAxes(width / 15);
    picture.dimensions = {DirectDimension::Level(0, width, -0.2 * width),
                          DirectDimension::Upright(0, thickness, -0.4 * width)};
    return picture;
}

} // namespace

// ---- Entry points

void Painter::Draw_Section(CDC* dc, const ZYRDRAW_SECT& sect, bool bShape, bool bDim, bool bFill)
{
    // The painter keeps the angle between calls, so each entry point sets it before drawing.
    // Without the reset a section would inherit the angle of the column drawn before it.
    m_axisAngle = 0;
    // A section of another type keeps the colours that are already set.
    if (sect.nType == ZYRDRAW_SECT::Concrete || sect.nType == ZYRDRAW_SECT::Steel)
        Set_CanvasColor(sect.nType == ZYRDRAW_SECT::Steel ? kSteelColor : kConcreteColor, kSteelColor, m_outlineColor);
    if (bShape)
        Draw_Shape(dc, sect, bDim, bFill);
}

void Painter::Draw_Section_Beam(CDC* dc, const ZYRDRAW_SECT_BEAM& beam, bool bShape, bool bBar, bool bShapeDim,
                                bool bBarDim, bool bShapeFill, bool bBarFill)
{
    m_axisAngle = 0;
    // The shape goes first, since a filled outline painted later would cover the bars. The bar
    // painters fit no picture of their own. ToDevice places their bars by the mapping that the
    // painter has at that moment.
    if (bShape)
        Draw_Beam(dc, beam, bShapeDim, bShapeFill);
    if (bBar)
        Draw_Rebar_Beam(dc, beam, bBarDim, bBarFill);
}

void Painter::Draw_Section_Column(CDC* dc, const ZYRDRAW_SECT_COLUMN& column, double angle, bool bShape, bool bBar,
                                  bool bShapeDim, bool bBarDim, bool bShapeFill, bool bBarFill)
{
    // The only entry point that takes the angle from its caller. It must be stored before the
    // shape and the bars are drawn.
    m_axisAngle = angle;
    if (bShape)
        Draw_Colm(dc, column, bShapeDim, bShapeFill);
    if (bBar)
        Draw_Rebar_Colm(dc, column, bBarDim, bBarFill);
}

void Painter::Draw_Section_Found(CDC* dc, const ZYRDRAW_SECT_FOUND& footing, bool bShape, bool bBar, bool bShapeDim,
                                 bool bBarDim, bool bShapeFill, bool bBarFill)
{
    m_axisAngle = 0;
    if (bShape)
        Draw_Found(dc, footing, bShapeDim, bShapeFill);
    if (bBar)
        Draw_Rebar_Found(dc, footing, bBarDim, bBarFill);
}

void Painter::Draw_Section_Rcpl(CDC* dc, const ZYRDRAW_SECT_PLATE& plate, bool bShape, bool bBar, bool bShapeDim,
                                bool bBarDim, bool bShapeFill, bool bBarFill, int nFace)
{
    m_axisAngle = 0;
    if (bShape)
        Draw_Plate(dc, plate, bShapeDim, bShapeFill);
    if (bBar)
        Draw_Rebar_Plate(dc, plate, bBarDim, bBarFill, nFace);
}

void Painter::Draw_Section_Wall(CDC* dc, const ZYRDRAW_SECT_WALL& wall, bool bShape, bool bBar, bool bShapeDim,
                                bool bBarDim, bool bShapeFill, bool bBarFill)
{
    m_axisAngle = 0;
    if (bShape)
        Draw_Wall(dc, wall, bShapeDim, bShapeFill);
    if (bBar)
        Draw_Rebar_Wall(dc, wall, bBarDim, bBarFill);
}

// ---- Beams

void Painter::Draw_Beam(CDC* dc, const ZYRDRAW_SECT_BEAM& beam, bool bDim, bool bFill)
{
    // Only these two codes are drawn as beams. Any other code is passed over silently, here and in
    // Draw_Rebar_Beam, although Draw_Shape knows more of them.
    if (beam.strShape == L"SB" || beam.strShape == L"T")
        Draw_Shape(dc, ConcreteSection(beam), bDim, bFill);
}

void Painter::Draw_Rebar_Beam(CDC* dc, const ZYRDRAW_SECT_BEAM& beam, bool bDim, bool bFill) const
{
    // Number and spacing are two ways to describe a row, so the layers need the beam's width to
    // tell whether there are any bars. Without bars the cover dimensions are left out too.
    if (!BarLayers::Of(beam).HasBars(beam.dDim[1]))
        return;
    if (beam.strShape == L"SB")
        Draw_Rebar_Beam_Rect(dc, beam, bDim, bFill);
    else if (beam.strShape == L"T")
        Draw_Rebar_Beam_Tee(dc, beam, bDim, bFill);
}

void Painter::Draw_Rebar_Beam_Rect(CDC* dc, const ZYRDRAW_SECT_BEAM& beam, bool bDim, bool bFill) const
{
    // The record holds the height in dDim[0] and the width in dDim[1], while OfRectangle takes the
    // width first.
    DirectBarRows rows = DirectBarRows::OfRectangle(beam.dDim[1] * kSectionScale, beam.dDim[0] * kSectionScale);
    // Replaces the distance that OfRectangle took from the width alone. A beam 300 wide and 700
    // high gets its dimension at -100 instead of -60.
    rows.coverX = -0.2 * (rows.right + rows.top) / 2;
    PaintRows(dc, BarLayers::Of(beam), rows, bDim, bFill);
}

void Painter::Draw_Rebar_Beam_Tee(CDC* dc, const ZYRDRAW_SECT_BEAM& beam, bool bDim, bool bFill) const
{
    const double height = beam.dDim[0] * kSectionScale, flange = beam.dDim[1] * kSectionScale;
    // The web is centred under the flange. A flange of 1000 and a web of 400 give 300 and 700.
    const double web = beam.dDim[2] * kSectionScale, left = (flange - web) / 2, right = (flange + web) / 2;
    // The rows are bounded by the web, not the flange. The dimension is placed from the web's left
    // face too: with a height of 600 and the sizes above, coverX is 300 - 0.3 * 800 = 60, beside
    // the web.
    const DirectBarRows rows{.left = left,
                             .right = right,
                             .top = height,
                             .firstBar = left,
                             .lastBar = right,
                             .coverX = left - 0.3 * (flange + height) / 2,
                             .flangeWidth = flange};
    PaintRows(dc, BarLayers::Of(beam), rows, bDim, bFill);
}

// ---- Footings

void Painter::Draw_Found(CDC* dc, const ZYRDRAW_SECT_FOUND& footing, bool bDim, bool bFill)
{
    if (footing.bUnitWidth)
        Draw_Found_UWidth(dc, footing, bDim, bFill);
    else
        Draw_Found_Rect(dc, footing, bDim, bFill);
}

void Painter::Draw_Found_Rect(CDC* dc, const ZYRDRAW_SECT_FOUND& footing, bool bDim, bool bFill)
{
    // The sizes go in unscaled, as Slab scales them.
    PaintPicture(dc, Slab(footing.dB, footing.dH), bDim, bFill);
}

void Painter::Draw_Found_UWidth(CDC* dc, const ZYRDRAW_SECT_FOUND& footing, bool bDim, bool bFill)
{
    // The thickness is scaled here and the width comes scaled from StripWidth, as Strip expects.
    PaintPicture(dc, Strip(StripWidth(), footing.dH * kSectionScale), bDim, bFill);
}

void Painter::Draw_Rebar_Found(CDC* dc, const ZYRDRAW_SECT_FOUND& footing, bool bDim, bool bFill) const
{
    // The width decides how many bars a spacing gives, so a strip is tested with its own width and
    // not with dB.
    if (footing.bUnitWidth && BarLayers::Of(footing).HasBars(StripWidth()))
        Draw_Rebar_Found_UWidth(dc, footing, bDim, bFill);
    else if (!footing.bUnitWidth && BarLayers::Of(footing).HasBars(footing.dB))
        Draw_Rebar_Found_Rect(dc, footing, bDim, bFill);
}

void Painter::Draw_Rebar_Found_Rect(CDC* dc, const ZYRDRAW_SECT_FOUND& footing, bool bDim, bool bFill) const
{
    const auto rows = DirectBarRows::OfRectangle(footing.dB * kSectionScale, footing.dH * kSectionScale);
    PaintRows(dc, BarLayers::Of(footing), rows, bDim, bFill);
}

void Painter::Draw_Rebar_Found_UWidth(CDC* dc, const ZYRDRAW_SECT_FOUND& footing, bool bDim, bool bFill) const
{
    PaintRows(dc, BarLayers::Of(footing), DirectBarRows::OfStrip(StripWidth(), footing.dH * kSectionScale), bDim,
              bFill);
}

// ---- Plates

void Painter::Draw_Plate(CDC* dc, const ZYRDRAW_SECT_PLATE& plate, bool bDim, bool bFill)
{
    // A plate is always drawn as a strip. Its bars take the same way, so outline and rows share
    // one width.
    Draw_Plate_UWidth(dc, plate, bDim, bFill);
}

void Painter::Draw_Plate_UWidth(CDC* dc, const ZYRDRAW_SECT_PLATE& plate, bool bDim, bool bFill)
{
    PaintPicture(dc, Strip(StripWidth(), plate.dT * kSectionScale), bDim, bFill);
}

void Painter::Draw_Rebar_Plate(CDC* dc, const ZYRDRAW_SECT_PLATE& plate, bool bDim, bool bFill, int nFace) const
{
    if (BarLayers::Of(plate).HasBars(StripWidth()))
        Draw_Rebar_Plate_UWidth(dc, plate, bDim, bFill, nFace);
}

void Painter::Draw_Rebar_Plate_UWidth(CDC* dc, const ZYRDRAW_SECT_PLATE& plate, bool bDim, bool bFill, int nFace) const
{
    const auto rows = DirectBarRows::OfStrip(StripWidth(), plate.dT * kSectionScale);
    // The face is handed on so that a caller can have the bars of one side alone. The other
    // members leave it to the default.
    PaintRows(dc, BarLayers::Of(plate), rows, bDim, bFill, nFace);
}

// ---- Walls

void Painter::Draw_Wall(CDC* dc, const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill)
{
    if (wall.bUnitWidth)
        Draw_Wall_UWidth(dc, wall, bDim, bFill);
    else
        Draw_Wall_Rect(dc, wall, bDim, bFill);
}

void Painter::Draw_Wall_Rect(CDC* dc, const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill)
{
    // The two parts of the thickness are added before Slab scales their sum.
    PaintPicture(dc, Slab(wall.dB, wall.dH + wall.dAddH), bDim, bFill);
}

void Painter::Draw_Wall_UWidth(CDC* dc, const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill)
{
    PaintPicture(dc, Strip(StripWidth(), (wall.dH + wall.dAddH) * kSectionScale), bDim, bFill);
}

void Painter::Draw_Rebar_Wall(CDC* dc, const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill) const
{
    if (wall.bUnitWidth && BarLayers::Of(wall).HasBars(StripWidth()))
        Draw_Rebar_Wall_UWidth(dc, wall, bDim, bFill);
    else if (!wall.bUnitWidth && BarLayers::Of(wall).HasBars(wall.dB))
        Draw_Rebar_Wall_Rect(dc, wall, bDim, bFill);
}

void Painter::Draw_Rebar_Wall_Rect(CDC* dc, const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill) const
{
    const auto rows = DirectBarRows::OfRectangle(wall.dB * kSectionScale, wall.dH * kSectionScale);
    PaintRows(dc, BarLayers::Of(wall), rows, bDim, bFill);
}

void Painter::Draw_Rebar_Wall_UWidth(CDC* dc, const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill) const
{
    // Takes in dAddH like the strip's outline, so the top rows keep their depth from the face that
    // is drawn.
    const auto rows = DirectBarRows::OfStrip(StripWidth(), (wall.dH + wall.dAddH) * kSectionScale);
    PaintRows(dc, BarLayers::Of(wall), rows, bDim, bFill);
}

// ---- Rows of bars

double Painter::StripWidth() const
{
    // The width of a strip comes from the chosen unit, not from the record. It is inverse to the
    // factor: a factor of 0.5 gives 2 * kSectionScale. The factor must not be 0. Outline and rows
    // both call this, which keeps them equally wide.
    return kSectionScale / Cng_UnitLen(m_stripUnit);
}

void Painter::PaintRows(CDC* dc, const BarLayers& layers, const DirectBarRows& rows, bool bDim, bool bFill,
                        int nFace) const
{
    // The spans do not own their layers. They remain valid because the temporary BarLayers that
    // callers pass lives until this call returns.
    const std::span top = UsedLayers(layers.top), bottom = UsedLayers(layers.bottom);
    // Pairs each face with its own layers, so one loop paints both sides and a single test can
    // skip a face.
    for (const auto& [face, faceLayers] : {std::pair(TopFace, top), std::pair(BottomFace, bottom)}) {
        if (nFace != BothFaces && nFace != face)
            continue;
        for (const ZYRDRAW_MBAR_BEAM& layer : faceLayers)
            PaintRow(dc, layer, layers.bySpacing, rows, face, bFill);
    }

    // The test for an empty list has to come first, because front() on an empty span is undefined.
    // The cover is the depth of the first used layer.
    if (bDim && !bottom.empty()) {
        const double depth = bottom.front().dDepth * kSectionScale;
        PaintSize(dc, depth, {rows.coverX, 0}, {rows.coverX, depth});
    }
    if (bDim && !top.empty() && !rows.flangeWidth) {
        const double depth = top.front().dDepth * kSectionScale;
        // With the top at 600 and a depth of 50 the line runs from 550 to 600.
        PaintSize(dc, depth, {rows.coverX, rows.top - depth}, {rows.coverX, rows.top});
    }
}

void Painter::PaintRow(CDC* dc, const ZYRDRAW_MBAR_BEAM& layer, bool bySpacing, const DirectBarRows& rows, Face face,
                       bool bFill) const
{
    const double depth = layer.dDepth * kSectionScale, spacing = layer.dSpacing * kSectionScale;
    // The depth is measured inwards from the row's own face. Both ends of the row get this y, so
    // it is level.
    const double y = face == TopFace ? rows.top - depth : depth;
    Points bars;
    bool endAdded = false;
    if (!bySpacing) {
        // A web from 300 to 700 with a depth of 50 places its bars from 350 to 650. Other members
        // need no inset here, as firstBar and lastBar already hold their margins.
        const double inset = rows.flangeWidth ? depth : 0;
        Draw_LineChkRebar_BeamType(true, rows.firstBar + inset, rows.lastBar - inset, y, y, layer.dCount, bars,
                                   endAdded);
    } else if (spacing >= CZyrMathFunc::Get_NormalZero()) {
        // The division below is sound only because the branch has ruled out a spacing near 0. A
        // layer with neither a count nor such a spacing ends with no points. A length of 1000 at
        // 200 gives 1000 / 200 + 1 = 6 bars. At 300 it gives about 4.33, and the fraction is
        // passed on, not rounded.
        const double length = face == TopFace && rows.flangeWidth ? *rows.flangeWidth : rows.right - rows.left;
        // The points still run between left and right. For the top rows of a tee the flange
        // changes the count only, not where the row lies.
        Draw_LineChkRebar_BeamType(true, rows.left, rows.right, y, y, length / spacing + 1, bars, endAdded);
    }
    Draw_Rebar(dc, bars, bFill, endAdded);
}

bool Painter::Draw_LineChkRebar_BeamType(bool bWithEnds, double x1, double x2, double y1, double y2, double count,
                                         Points& pts, bool& bEndAdded) const
{
    // Cleared first, so the caller reads a definite value after an early return as well.
    bEndAdded = false;
    CArray<T_ZYR_POINT> bars;
    // A pitch needs at least two bars, so a count of 1 is refused: 1 - 1 = 0 is below the limit.
    // On failure `pts` stays as it was, unlike in Draw_LineChkRebar, which appends in either case.
    if (count - 1 < CZyrMathFunc::Get_NormalZero() ||
        !PlaceBarsAtPitch(bWithEnds, {x1, y1}, {x2, y2}, count, bars, bEndAdded))
        return false;
    pts.Append(ToDevice(bars));
    return true;
}
