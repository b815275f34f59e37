// The direct section painter: its canvas, the mapping onto it, and the primitives.

#include "zyrdrawbase/section/zyrdrawbase_sectionfunc.h"

#include "direct_picture.h"
#include "framework/convert.h"
#include "graphics/dc.h"
#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/frame/section_axes.h"
#include "zyrdrawbase/paint/device_points.h"

#include <algorithm>
#include <cmath>

using namespace zyr;

namespace {

using Painter = CZyrDrawBase_SectionFunc;

// The fitted range takes at most this share of the canvas in either direction. The rest is for
// letters and ticks, whose size in device units is not part of the fit.
constexpr double kCanvasShare = 0.65;
// The layout value that suppresses detail dimensions and the room kept for them.
constexpr int kOverallLayout = 2;

void Stroke(CDC* dc, CPoint from, CPoint to)
{
    dc->MoveTo(from);
    dc->LineTo(to);
}

void Oval(CDC* dc, CPoint corner, CPoint opposite)
{
    dc->Ellipse(corner.x, corner.y, opposite.x, opposite.y);
}

void Write(CDC* dc, CPoint position, const CString& text)
{
    dc->TextOutW(position.x, position.y, text);
}

/// No face has this name, so the nearest font is taken.
CFont LabelFont(int height, int escapement = 0)
{
    // The width is half the height because PaintDimensionText estimates the length of a text from
    // that ratio.
    return CFont({.lfHeight = height,
                  .lfWidth = height / 2,
                  .lfEscapement = escapement,
                  .lfWeight = FW_NORMAL,
                  .lfFaceName = L"A"});
}

/// Selects a thin pen and a solid brush until the end of the scope.
class Ink {
public:
    // Needs a named local; a temporary would give the old pen and brush back at the end of its own
    // statement.
    Ink(CDC* dc, COLORREF line, COLORREF fill) : m_pen(dc, CPen(PS_SOLID, 1, line)), m_brush(dc, CBrush(fill)) {}

private:
    Selection<CPen> m_pen;
    Selection<CBrush> m_brush;
};

} // namespace

void Painter::Set_Canvas(const CRect& canvas, int emfFlag, int axisMode, int layout, int textHeight, int barSize,
                         int dataUnit, int dimUnit, int stripUnit)
{
    m_canvas = canvas;
    m_emfFlag = emfFlag;
    m_axisMode = axisMode;
    m_layout = layout;
    m_textHeight = textHeight;
    m_barSize = barSize;
    m_dataUnit = dataUnit;
    m_dimUnit = dimUnit;
    m_stripUnit = stripUnit;
    // Discards the fit to the previous canvas. Until CalcScaleFactor succeeds, all points would
    // map to one spot.
    m_scale = 0;
}

void Painter::Set_CanvasColor(COLORREF fill, COLORREF bar, COLORREF outline)
{
    m_fillColor = fill;
    m_barColor = bar;
    m_outlineColor = outline;
}

void Painter::EraseBkgnd(CDC* dc) const
{
    FillBackground(*dc, m_canvas, kWhite);
}

double Painter::Cng_UnitLen(int unit) const
{
    return LengthFactor(m_dataUnit, unit);
}

bool Painter::HasDetailDimensions() const
{
    return m_layout != kOverallLayout;
}

// ---- Fitting and mapping

bool Painter::CalcScaleFactor(double minX, double maxY, double maxX, double minY)
{
    const double left = m_canvas.left, top = m_canvas.top, right = m_canvas.right, bottom = m_canvas.bottom;
    // Absolute values, because the canvas may be given upside down.
    const double width = std::abs(right - left) * kCanvasShare, height = std::abs(top - bottom) * kCanvasShare;
    if (width == 0 || height == 0 || maxX == minX || maxY == minY)
        return false;
    // One scale for both directions keeps the proportions. A canvas of 1000 by 500 offers 650 by
    // 325; a section of 2000 by 500 then gets min(0.325, 0.65) = 0.325.
    m_scale = std::min(width / (maxX - minX), height / (maxY - minY));
    if (m_scale == 0)
        return false;

    // Brings the middle of the range to the middle of the canvas. The edge is subtracted here
    // because MappingCoord adds it again.
    m_offsetX = (left + right) / 2 - (minX + maxX) / 2 * m_scale - left;
    // A metafile's y grows upwards and its canvas lies below zero. With top 0 and bottom 500 the
    // middle of the range lands at 250 on a screen and at -250 in a metafile.
    m_offsetY = (top + bottom) / 2 - (maxY + minY) / 2 * m_scale - (IsMetafile() ? std::min(top, bottom) : top);
    return true;
}

bool Painter::CalcCanvasRange(double width, double height, double left, double bottom, double right, double top)
{
    // The four margins are fractions of the size, negative ones reaching out to the left and
    // below: width 2000 with left -0.1 and right 0.2 covers -200 to 2400.
    return CalcScaleFactor(width * left, height + height * top, width + width * right, height * bottom);
}

void Painter::MappingCoord(const Points& section, Points& device) const
{
    const int lowerEdge = std::max(m_canvas.top, m_canvas.bottom);
    // Points are appended to `device`, which is not emptied first.
    for (int i = 0, count = section.GetSize(); i < count; ++i) {
        const double rise = section[i].y * m_scale;
        device.Add(TruncatePoint({section[i].x * m_scale + m_canvas.left + m_offsetX,
                                  IsMetafile() ? rise - lowerEdge + m_offsetY : m_canvas.bottom - rise - m_offsetY}));
    }
}

void Painter::OffsetCoord(const Points& points, Points& moved, double dx, double dy)
{
    for (int i = 0, count = points.GetSize(); i < count; ++i)
        moved.Add(TruncatePoint({points[i].x + dx, points[i].y + dy}));
}

auto Painter::ToDevice(const CArray<T_ZYR_POINT>& points) const -> Points
{
    Points section, device;
    for (const T_ZYR_POINT& point : points)
        section.Add(TruncatePoint(point));
    MappingCoord(section, device);
    return device;
}

auto Painter::ToDevice(const CArray<ZYRDRAW_GSEC_VERTEX>& vertices, const ZYRDRAW_GSEC_VERTEX& origin) const -> Points
{
    // Scaling comes before truncation, as the other order would drop fractions of a unit.
    Points relative, section, device;
    for (const auto& [x, y] : vertices)
        relative.Add(TruncatePoint({x * kSectionScale, y * kSectionScale}));
    OffsetCoord(relative, section, origin.x * kSectionScale, origin.y * kSectionScale);
    MappingCoord(section, device);
    return device;
}

// ---- Concrete, bars and section lines

void Painter::Draw_Concrete(CDC* dc, const Points& vertices, bool bFill) const
{
    const Ink ink(dc, m_outlineColor, bFill ? m_fillColor : kWhite);
    dc->Polygon(vertices);
}

void Painter::Draw_rConcrete(CDC* dc, const Points& corners, bool bFill) const
{
    const Ink ink(dc, m_outlineColor, bFill ? m_fillColor : kWhite);
    // Here the points are two opposite corners of the bounding box, not vertices, so at least two
    // are needed.
    Oval(dc, corners[0], corners[1]);
}

bool Painter::IsOnCanvas(CPoint centre, int radius) const
{
    // The edges are put in order first, since the comparisons assume left below right and top
    // below bottom. A metafile's y is negated as a real number, which can't overflow. The whole
    // mark must fit; touching the edge is allowed.
    CRect canvas = m_canvas;
    canvas.NormalizeRect();
    const double x = centre.x, y = IsMetafile() ? -AsReal(centre).y : centre.y;
    return x - radius >= canvas.left && x + radius <= canvas.right && y - radius >= canvas.top &&
           y + radius <= canvas.bottom;
}

void Painter::Draw_Rebar(CDC* dc, const Points& centres, bool bFill, bool bLastCross) const
{
    const Ink ink(dc, m_barColor, bFill ? m_barColor : kWhite);
    // With bLastCross the last centre is kept out of the dots and becomes a cross.
    const int radius = m_barSize / 2, dotCount = centres.GetSize() - (bLastCross ? 1 : 0);
    const CPoint across(radius, 0), up(0, radius);
    for (int i = 0; i < dotCount; ++i) {
        if (IsOnCanvas(centres[i], radius))
            Oval(dc, centres[i] - across + up, centres[i] + across - up);
    }
    // Requiring a dot before the cross also keeps GetLast away from an empty array.
    if (bLastCross && dotCount >= 1 && IsOnCanvas(centres.GetLast(), radius)) {
        Stroke(dc, centres.GetLast() - across, centres.GetLast() + across);
        Stroke(dc, centres.GetLast() - up, centres.GetLast() + up);
    }
}

void Painter::Draw_LineSect(CDC* dc, const Points& vertices, const CArray<ZYRDRAW_GSEC_LINE>& lines) const
{
    const Selection pen(dc, CPen(PS_SOLID, m_barSize, m_barColor));
    for (const ZYRDRAW_GSEC_LINE& line : lines) {
        // A line that refers to a vertex outside the array is skipped.
        if (vertices.IsValidIndex(line.nStart) && vertices.IsValidIndex(line.nEnd))
            Stroke(dc, vertices[line.nStart], vertices[line.nEnd]);
    }
}

// ---- Dimensions and axes

void Painter::Draw_Dimension(CDC* dc, const Points& ends, const CString& text, int direction) const
{
    constexpr CPoint kDotReach(2, 2);
    const CPoint from = ends[0], to = ends[1];
    // With ByEnds the coordinates decide, and coinciding ends count as vertical. A slanted line is
    // neither, so it gets no text and its ticks have no length.
    const bool isVertical = direction == Vertical || (direction == ByEnds && from.x == to.x);
    const bool isHorizontal = direction == Horizontal || (direction == ByEnds && !isVertical && from.y == to.y);
    const CPoint tick(isVertical ? m_textHeight / 2 : 0, isHorizontal ? m_textHeight / 2 : 0);

    const Ink ink(dc, kBlack, kBlack);
    if ((isVertical || isHorizontal) && !text.IsEmpty())
        PaintDimensionText(dc, from, to, text, isVertical);
    Stroke(dc, from, to);
    for (const CPoint end : {from, to})
        Stroke(dc, end + tick, end - tick);
    for (const CPoint end : {from, to})
        Oval(dc, end - kDotReach, end + kDotReach);
}

/// Above a horizontal line, and to the left of a vertical one, reading upward.
void Painter::PaintDimensionText(CDC* dc, CPoint from, CPoint to, const CString& text, bool isVertical) const
{
    const int letterWidth = m_textHeight / 2;
    // Half the estimated text length. Height 20 and four letters give 10 * 0.5 * 4 = 20, so the
    // text starts 20 before the middle, lifted by 20 + 2 = 22.
    const double halfLength = letterWidth * 0.5 * text.GetLength();
    const double lift = m_textHeight + std::max(1.0, 0.1 * m_textHeight);
    const T_ZYR_POINT middle = Midpoint(AsReal(from), AsReal(to));
    const T_ZYR_POINT start =
        middle + (isVertical ? T_ZYR_POINT{-lift, -Upward() * halfLength} : T_ZYR_POINT{-halfLength, Upward() * lift});

    // Escapement is in tenths of a degree. Its sign follows the direction of y, so the text reads
    // upwards on a screen and in a metafile.
    const Selection font(dc, LabelFont(m_textHeight, isVertical ? -Upward() * 900 : 0));
    Write(dc, TruncatePoint(start), text);
}

void Painter::PaintSize(CDC* dc, double size, const T_ZYR_POINT& from, const T_ZYR_POINT& to, int direction) const
{
    // The number comes from `size`, not from the distance between the points, with the section
    // scale taken out before the unit is converted.
    Draw_Dimension(dc, ToDevice({from, to}), Format(L"%g", size / kSectionScale * Cng_UnitLen(m_dimUnit)), direction);
}

void Painter::Draw_AxisYZ(CDC* dc, const Points& ends) const
{
    // The order of the four ends is fixed: left, right, bottom, top.
    const CPoint left = ends[0], right = ends[1], bottom = ends[2], top = ends[3];
    if (m_axisMode >= SectionAxes && m_axisMode <= AxesAlone) {
        const Selection font(dc, LabelFont(m_textHeight));
        const Selection pen(dc, CPen(PS_SOLID, 1, kBlack));
        Stroke(dc, left, right);
        Write(dc, right + CPoint(m_textHeight / 2, Upward() * (m_textHeight / 2)), L"y");
        Stroke(dc, bottom, top);
        Write(dc, top + CPoint(-(m_textHeight / 4), SaturatingMultiply(Upward(), m_textHeight)), L"z");
    }
    if (m_axisMode == SectionAndPrincipalAxes) {
        // The principal axis passes through the crossing of the two axes and is bounded by the box
        // that their ends span.
        CRect box(left.x, bottom.y, right.x, top.y);
        box.NormalizeRect();
        // The angle is counted upwards from the y axis, as in the section; a screen's y grows downwards.
        const double deviceAngle = Upward() * m_axisAngle;
        const T_ZYR_LINE_R axis =
            PrincipalAxis(AsReal({bottom.x, left.y}), deviceAngle, {AsReal(box.TopLeft()), AsReal(box.BottomRight())});
        const Selection pen(dc, CPen(PS_DASH, 1, RGB(200, 0, 0)));
        Stroke(dc, TruncatePoint(axis.p1), TruncatePoint(axis.p2));
    }
}

void Painter::Draw_AxisYZOnly(CDC* dc)
{
    // An invisible square that only gives the axes something to be fitted to; the call replaces
    // the current scale and offsets.
    DirectPicture square{.width = 1000, .height = 1000};
    square.SetMiddleAxes(111);
    FitPicture(square, false);
    AnnotatePicture(dc, square, false);
}

// ---- Whole pictures

void Painter::PaintPicture(CDC* dc, const DirectPicture& picture, bool bDim, bool bFill)
{
    const auto paint = picture.isRound ? &Painter::Draw_rConcrete : &Painter::Draw_Concrete;
    // Must come before ToDevice, which reads the scale and offsets set here.
    FitPicture(picture, bDim);
    (this->*paint)(dc, ToDevice(picture.outline), bFill);
    // Painted in white over the filled outline, so it has to come second.
    if (!picture.hole.IsEmpty())
        (this->*paint)(dc, ToDevice(picture.hole), false);
    AnnotatePicture(dc, picture, bDim);
}

void Painter::FitPicture(const DirectPicture& picture, bool bDim)
{
    DirectPicture::Room room = bDim ? picture.room : DirectPicture::Room{};
    if (!HasDetailDimensions())
        room.right = room.top = 0;
    // Without a width the room goes too, so CalcScaleFactor sees an empty range and refuses it
    // instead of scaling to the room alone.
    if (picture.width == 0)
        room.left = room.right = 0;
    if (picture.height == 0)
        room.bottom = room.top = 0;
    CalcScaleFactor(-room.left, picture.height + room.top, picture.width + room.right, -room.bottom);
}

void Painter::AnnotatePicture(CDC* dc, const DirectPicture& picture, bool bDim) const
{
    // The axes don't depend on bDim; it governs only the dimensions.
    Draw_AxisYZ(dc, ToDevice(picture.axes));
    if (!bDim)
        return;
    for (const DirectDimension& dimension : picture.dimensions) {
        if (!dimension.isDetail)
            PaintSize(dc, dimension.size, dimension.from, dimension.to);
        else if (HasDetailDimensions())
            PaintSize(dc, dimension.size, dimension.from, dimension.to, dimension.isVertical ? Vertical : Horizontal);
    }
}

bool Painter::CalcSectRegular_InOCT(const ZYRDRAW_SECT_COLUMN& column, double& innerH, double& innerB,
                                    double& innerLegX, double& innerLegY, double& cornerDist, double& chamferAngle)
{
    // Works from the column's dimensions alone, so no canvas or fit has to be set first.
    return InnerOctagon::Of(column.dDim).Unpack(innerH, innerB, innerLegX, innerLegY, cornerDist, chamferAngle);
}
