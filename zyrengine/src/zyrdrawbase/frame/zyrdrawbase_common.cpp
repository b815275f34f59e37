// The member-drawing base: its further forms of the canvas set-up, the colour bands and the constructions.

#include "zyrdrawbase/frame/zyrdrawbase_common.h"

#include "base/qsortd.h"
#include "base/zyrbase_secttool.h"
#include "zyrdrawbase/frame/color_bands.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/records/result_model.h"

#include <algorithm>
#include <cmath>

using namespace zyr;

// Sets up the canvas and its colours for the member drawings, fills the colour bands of diagrams
// and supplies the small geometry helpers that the shape methods build on. This form of Set_Canvas
// passes the current bar position mode and bar mark size to the longer one, so both keep their
// values. Angles are in degrees, and comparisons of coordinates go through IsZero, so nearly equal
// values count as equal.
void CZyrDrawBase_Common::Set_Canvas(const CRect& canvas, int emfFlag, int axisMode, int axisStyle, int dimLevel,
                                     int drawKind, int textHeight, int penWidth, int markSize, int lenUnit,
                                     int dimLenUnit, int lenUnit2, double areaRatio, const CString& axisLabel,
                                     int textAnchor)
{
    Set_Canvas(canvas, emfFlag, axisMode, axisStyle, dimLevel, drawKind, textHeight, m_nRebarPosiMode, m_nBarMarkSize,
               penWidth, markSize, lenUnit, dimLenUnit, lenUnit2, areaRatio, axisLabel, textAnchor);
}

// The limit comes after the base has applied the settings, so it has the last word: a bar mark
// size of 0 or less becomes 1.
void CZyrDrawBase_Common::ApplyCanvas(const CanvasSettings& settings)
{
    CanvasDrawer::ApplyCanvas(settings);
    m_nBarMarkSize = std::max(m_nBarMarkSize, 1);
}

void CZyrDrawBase_Common::Set_CanvasColor(COLORREF background, COLORREF concrete, COLORREF steel, COLORREF line,
                                          COLORREF centreLine, COLORREF mark)
{
    SetCanvasColor(CanvasRole::Background, background);
    SetCanvasColor(CanvasRole::Concrete, concrete);
    SetCanvasColor(CanvasRole::Steel, steel);
    SetCanvasColor(CanvasRole::Line, line);
    SetCanvasColor(CanvasRole::CentreLine, centreLine);
    SetCanvasColor(CanvasRole::Mark, mark);
}

// Here `centreLine` and `mark` come after `faint`, while in the shorter form they directly follow
// `line`. All are COLORREF, so the compiler does not notice a mix-up.
void CZyrDrawBase_Common::Set_CanvasColor(COLORREF background, COLORREF concrete, COLORREF steel, COLORREF line,
                                          COLORREF barZone, COLORREF guide, COLORREF faint, COLORREF centreLine,
                                          COLORREF mark, COLORREF secondFaint)
{
    Set_CanvasColor(background, concrete, steel, line, centreLine, mark);
    SetCanvasColor(CanvasRole::BarZone, barZone);
    SetCanvasColor(CanvasRole::Guide, guide);
    SetCanvasColor(CanvasRole::Faint, faint);
    SetCanvasColor(CanvasRole::SecondFaint, secondFaint);
}

// Stores one format per band under consecutive keys: with `firstKey` 100, band 2 gets key 102.
// `format` is the caller's object and comes back with the colour of the last band. Its line colour
// follows the fill only when it draws lines.
void CZyrDrawBase_Common::SetEntityFormatForDiagram(T_ZYR_DRAW_FORMAT& format, int firstKey)
{
    for (int band = 0; band < kDiagramBands; ++band) {
        format.fillColor = BandColor(band, kDiagramBands);
        if (format.isLine)
            format.lineColor = format.fillColor;
        m_nDiagramKey[band] = firstKey + band;
        m_drawFormats[firstKey + band] = format;
    }
}

// A code without a known shape counts as H, so the caller cannot tell it from a real H.
UINT CZyrDrawBase_Common::GetSectionShape(const CString& code)
{
    const int index = CZyrBase_SectTool::Get_SectShapeIndex(code);
    return index == ZYR_SECT_SHAPE::None ? ZYR_SECT_SHAPE::H : index;
}

double CZyrDrawBase_Common::GetLength(const T_ZYR_POINT& a, const T_ZYR_POINT& b)
{
    return CZyrMathFunc::mathLength(a, b);
}

double CZyrDrawBase_Common::CalcLength(const ZYRDRAW_RESULT_MODEL_NODE& a, const ZYRDRAW_RESULT_MODEL_NODE& b)
{
    return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
}

double CZyrDrawBase_Common::GetTangent(double angle)
{
    return std::tan(Radians(angle));
}

// The length of a slanted line whose projection is `size`: 100 at 60 degrees gives 200. Near 90
// degrees the cosine vanishes, and the size comes back unchanged instead of being divided by zero.
double CZyrDrawBase_Common::GetRotatedSize(double size, double angle)
{
    const double cosine = std::cos(Radians(angle));
    return IsZero(cosine) ? size : size / cosine;
}

void CZyrDrawBase_Common::RotatePointAxisZ(double angle, const T_ZYR_POINT& centre, T_ZYR_POINT& point)
{
    point = Rotated(point, angle, centre);
}

// Puts `end` straight below `start`, at their old distance stretched by the angle. With start (0,
// 10), end (3, 6) and 60 degrees, the distance 5 becomes 10 and `end` becomes (0, 0).
void CZyrDrawBase_Common::ExtendPointAxisY(double angle, const T_ZYR_POINT& start, T_ZYR_POINT& end)
{
    end = {start.x, start.y - GetRotatedSize(GetLength(start, end), angle)};
}

bool CZyrDrawBase_Common::GetIntersectPoint(const T_ZYR_POINT& a1, const T_ZYR_POINT& a2, const T_ZYR_POINT& b1,
                                            const T_ZYR_POINT& b2, T_ZYR_POINT& crossing)
{
    return CZyrMathFunc::mathIntersectLine2D(a1, a2, b1, b2, crossing);
}

bool CZyrDrawBase_Common::IsExistPosition(const CArray<double>& values, double value)
{
    return std::any_of(values.begin(), values.end(), [value](double other) { return IsZero(other - value); });
}

// Collects the distinct coordinates along one axis and returns how many there are. Of nearly equal
// values the first one met stays: x values 3, 1, 3, 2 give 3, 1, 2 when unsorted. An axis other
// than 0 or 1 yields a single 0 for any non-empty input.
UINT CZyrDrawBase_Common::GetPositionInfo(CArray<double>& out, const CArray<T_ZYR_POINT>& points, UINT axis, bool sort,
                                          bool reverse)
{
    out.RemoveAll();
    for (const T_ZYR_POINT& point : points) {
        const double value = axis == 0 ? point.x : axis == 1 ? point.y : 0.0;
        if (!IsExistPosition(out, value))
            out.Add(value);
    }
    if (sort)
        CQSortD::QSortDbl(out);
    // `reverse` has no effect without `sort`.
    if (sort && reverse)
        std::reverse(out.begin(), out.end());
    return out.GetSize();
}

// Leaves out the point at `angle1`: from 0 to 90 degrees with a count of 3 it gives 30, 60 and 90.
// A caller that needs the start must add it. For equal angles or a count below 2 it returns false
// with `out` empty.
bool CZyrDrawBase_Common::GetCurvePoint(CArray<T_ZYR_POINT>& out, const T_ZYR_POINT& centre, double angle1,
                                        double angle2, double radius, UINT count)
{
    out.RemoveAll();
    if (IsZero(angle1 - angle2) || count < 2)
        return false;
    for (UINT step = 1; step <= count; ++step)
        out.Add(Rotated({centre.x + radius, centre.y}, angle1 + (angle2 - angle1) * step / count, centre));
    return true;
}

// Four points of a break mark in drawing order. Width 4 and height 2 about the origin give (-2,
// 0), (0, -1), (0, 1), (2, 0); the vertical form runs from top to bottom instead.
void CZyrDrawBase_Common::GetCuttingLinePoint(CArray<T_ZYR_POINT>& out, const T_ZYR_POINT& centre, double width,
                                              double height, bool reverse, bool vertical)
{
    const T_ZYR_POINT left{centre.x - width / 2, centre.y};
    const T_ZYR_POINT right{centre.x + width / 2, centre.y};
    const T_ZYR_POINT bottom{centre.x, centre.y - height / 2};
    const T_ZYR_POINT top{centre.x, centre.y + height / 2};
    out = vertical ? CArray{top, right, left, bottom} : CArray{left, bottom, top, right};
    if (reverse)
        std::reverse(out.begin(), out.end());
}
