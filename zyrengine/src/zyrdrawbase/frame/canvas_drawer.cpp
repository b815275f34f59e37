// The base of every drawer: a drawing model with a canvas, colours and the steps from a record to a picture.

#include "zyrdrawbase/frame/canvas_drawer.h"

#include "framework/convert.h"
#include "zyrdrawbase/frame/drawing_aids.h"

#include <algorithm>

namespace zyr {

// Holds the canvas, unit codes and colours of a drawing, and takes it from records to a picture. A
// drawing starts with BeginDrawing; each Add method then wraps one shape in a group and files it
// under a key, and ConvertAndDraw converts and draws what was collected. The scale comes either
// from CalcCanvasRange or CalcScaleFactor, which are given the extents, or from FitAndDraw, which
// sets it just before the conversion. All three read m_rcCanvas, so the canvas has to be set
// first.
void CanvasDrawer::Set_Canvas(const CRect& canvas, int emfFlag, int axisMode, int axisStyle, int dimLevel, int drawKind,
                              int textHeight, int rebarPosiMode, int barMarkSize, int penWidth, int markSize,
                              int lenUnit, int dimLenUnit, int lenUnit2, double areaRatio, const CString& axisLabel,
                              int textAnchor)
{
    // Only the value 1 stands for a metafile; every other flag, nonzero ones included, means an
    // ordinary canvas.
    ApplyCanvas({canvas, emfFlag == 1, axisMode, axisStyle, dimLevel, drawKind, textHeight, rebarPosiMode, barMarkSize,
                 penWidth, markSize, lenUnit, dimLenUnit, lenUnit2, areaRatio, axisLabel, TextAnchor{textAnchor}});
}

void CanvasDrawer::ApplyCanvas(const CanvasSettings& settings)
{
    // The reset comes before the metafile flag, so that the flag holds whatever the reset does to
    // the painter.
    m_painter.Reset_Variables();
    m_painter.SetIsEMF(settings.metafile);
    m_rcCanvas = settings.canvas;
    // What the picture does not take is shared by two opposite margins: a ratio of 0.8 gives (1 -
    // 0.8) * 0.5 = 0.1 for each, a ratio of 1 gives none.
    m_margins = Margins::All((1 - settings.areaRatio) * 0.5);
    m_nAxisMode = settings.axisMode;
    m_nAxisStyle = settings.axisStyle;
    m_nDimLevel = settings.dimLevel;
    m_nDrawKind = settings.drawKind;
    m_nTextHeight = settings.textHeight;
    m_nRebarPosiMode = settings.rebarPosiMode;
    m_nBarMarkSize = settings.barMarkSize;
    m_nPenWidth = settings.penWidth;
    m_nMarkSize = settings.markSize;
    m_nLenUnit = settings.lenUnit;
    m_nDimLenUnit = settings.dimLenUnit;
    m_nLenUnit2 = settings.lenUnit2;
    m_strAxisLabel = settings.axisLabel;
    m_nTextAnchor = settings.textAnchor;
}

void CanvasDrawer::Set_CanvasColor(COLORREF background, COLORREF concrete, COLORREF steel, COLORREF bar,
                                   COLORREF secondBar, COLORREF thirdBar, COLORREF fourthBar, COLORREF line,
                                   COLORREF barZone, COLORREF guide, COLORREF faint, COLORREF centreLine, COLORREF mark,
                                   COLORREF secondFaint)
{
    // The place in this list decides the role: the first colour lands at index 0, which
    // CanvasColor reads for the role of value 1. Reordering the list gives the colours to other
    // roles.
    const std::array colors = {background, concrete, steel, bar,   secondBar,  thirdBar, fourthBar,
                               line,       barZone,  guide, faint, centreLine, mark,     secondFaint};
    std::copy(colors.begin(), colors.end(), m_clrCanvas.begin());
}

void CanvasDrawer::SetCanvasColor(CanvasRole role, COLORREF color)
{
    // Roles count from 1 and the array from 0. A role of value 0 would wrap round to the largest
    // size_t, which the range check of at() refuses.
    m_clrCanvas.at(static_cast<std::size_t>(role) - 1) = color;
}

COLORREF CanvasDrawer::CanvasColor(CanvasRole role) const
{
    return m_clrCanvas.at(static_cast<std::size_t>(role) - 1);
}

void CanvasDrawer::EraseBkgnd(CDC* dc)
{
    SetCDC(dc);
    if (dc)
        FillBackground(*dc, m_rcCanvas, CanvasColor(CanvasRole::Background));
}

// Unlike the overload above, this one takes the rectangle over as the new canvas, even when there
// is no context, and fills with white instead of the background colour.
void CanvasDrawer::EraseBkgnd(CDC* dc, const CRect& rect, bool yUp)
{
    SetCDC(dc);
    m_rcCanvas = rect;
    if (dc)
        FillBackground(*dc, rect, kWhite, yUp);
}

// Multiplying a length in m_nLenUnit by this gives it in the asked unit: from code 2 to code 0 the
// factor is 1.0 / 0.001 = 1000. A code outside the table gives 1, which leaves the length as it
// is.
double CanvasDrawer::Cng_UnitLen(int unit) const
{
    return LengthFactor(m_nLenUnit, unit);
}

CString CanvasDrawer::LengthText(double length) const
{
    // %g keeps six significant digits and drops trailing zeros, so 2.50 reads 2.5 and 1234567
    // reads 1.23457e+06.
    return Format(L"%g", length * Cng_UnitLen(m_nDimLenUnit));
}

// The model spans width by height, with its origin offsetY from the left and offsetZ from the
// bottom. The last four lengths are free space, either as shares of the size or in text heights.
// As shares, a width of 10, an offsetY of 4 and 0.1 on both sides give a range from -4 - 1 = -5 to
// 10 - 4 + 1 = 7.
bool CanvasDrawer::CalcCanvasRange(double width, double height, double offsetY, double offsetZ, double left,
                                   double bottom, double right, double top, bool inTextHeights)
{
    if (!inTextHeights) {
        return CalcScaleFactor(-offsetY - width * left, height - offsetZ + height * top,
                               width - offsetY + width * right, -offsetZ - height * bottom);
    }
    // Free space in text heights is taken off the canvas, not added to the model. It is cut to
    // whole canvas units first: 1.5 heights of 15 are 22.5 and move the edge by 22. Right and
    // bottom pass negative numbers, so that they move inwards too.
    const auto moved = [this](int edge, double textHeights) {
        return Truncate(static_cast<double>(edge) + Truncate(m_nTextHeight * textHeights));
    };
    const CRect inset(moved(m_rcCanvas.left, left), moved(m_rcCanvas.top, top), moved(m_rcCanvas.right, -right),
                      moved(m_rcCanvas.bottom, -bottom));
    Set_PaperFormat(inset, m_margins, width - offsetY, -offsetY, height - offsetZ, -offsetZ);
    return !m_rcCanvas.IsRectEmpty() && (width != 0 || height != 0);
}

// The arguments run left, top, right, bottom, whereas Set_PaperFormat wants the maximum before the
// minimum of each direction; keep the two orders apart when changing either call.
bool CanvasDrawer::CalcScaleFactor(double minX, double maxY, double maxX, double minY)
{
    Set_PaperFormat(m_rcCanvas, m_margins, maxX, minX, maxY, minY);
    // The format has been set by now whatever the answer; the result only tells whether there is
    // something to show. A range that is flat in one direction passes, one that is a single point
    // does not.
    return !m_rcCanvas.IsRectEmpty() && (maxX != minX || maxY != minY);
}

void CanvasDrawer::BeginDrawing(CDC* dc)
{
    SetCDC(dc);
    // Clearing first lets one drawer make several pictures without the records of the last one
    // showing up again.
    RemoveDrawData();
    Set_EntityFormat();
}

// Needs no extents from the drawer. Every unit must have been added before the call, because the
// conversion and the drawing follow at once.
void CanvasDrawer::FitAndDraw(const Margins& margins)
{
    Auto_PaperFormat(m_rcCanvas, margins);
    ConvertAndDraw();
}

void CanvasDrawer::ConvertAndDraw()
{
    ConvertDrawData();
    Draw();
}

void CanvasDrawer::AddLine(int key, const T_ZYR_POINT& from, const T_ZYR_POINT& to)
{
    AddUnit(key, T_ZYR_LINE_R_GROUP{T_ZYR_LINE_R{from, to}});
}

void CanvasDrawer::AddArrow(int key, const T_ZYR_POINT& from, const T_ZYR_POINT& to)
{
    AddUnit(key, T_ZYR_ARROWLINE_R_GROUP{T_ZYR_LINE_R{from, to}});
}

void CanvasDrawer::AddRect(int key, const T_ZYR_POINT& corner, const T_ZYR_POINT& opposite)
{
    AddUnit(key, T_ZYR_RECT_R_GROUP{T_ZYR_LINE_R{corner, opposite}});
}

void CanvasDrawer::AddCircle(int key, const T_ZYR_POINT& centre, double radius)
{
    AddUnit(key, T_ZYR_CIRCLE_R_GROUP{T_ZYR_CIRCLE_R{centre, radius}});
}

void CanvasDrawer::AddDonut(int key, const T_ZYR_POINT& centre, double outerRadius, double innerRadius)
{
    AddUnit(key, T_ZYR_DONUT_R_GROUP{T_ZYR_DONUT_R{centre, outerRadius, innerRadius}});
}

void CanvasDrawer::AddArc(int key, const T_ZYR_POINT& centre, double radius, double startAngle, double sweepAngle)
{
    AddUnit(key, T_ZYR_ARC_R_GROUP{T_ZYR_ARC_R{centre, radius, startAngle, sweepAngle}});
}

// The points come by value and are moved on into the record, and the group is moved on in turn, so
// a caller can hand over an array it no longer needs.
void CanvasDrawer::AddPolyline(int key, CArray<T_ZYR_POINT> points)
{
    T_ZYR_POLYLINE_R_GROUP group;
    group.Add({std::move(points)});
    AddUnit(key, std::move(group));
}

void CanvasDrawer::AddPolygon(int key, CArray<T_ZYR_POINT> points)
{
    T_ZYR_POLYGON_R_GROUP group;
    group.Add({std::move(points)});
    AddUnit(key, std::move(group));
}

void CanvasDrawer::AddText(int key, const CString& text, const T_ZYR_POINT& position)
{
    AddUnit(key, T_ZYR_TEXT_R_GROUP{T_ZYR_TEXT_R{text, position}});
}

void CanvasDrawer::AddDimension(int key, const CString& text, const T_ZYR_POINT& from, const T_ZYR_POINT& to)
{
    AddUnit(key, T_ZYR_DIMENSION_R_GROUP{T_ZYR_DIMENSION_R{text, from, to}});
}

void CanvasDrawer::AddLeader(int key, const CString& text, CArray<T_ZYR_POINT> points, bool leaderKind)
{
    T_ZYR_DIMLEADERLINE_R_GROUP group;
    group.Add({text, leaderKind, std::move(points)});
    AddUnit(key, std::move(group));
}

} // namespace zyr
