// The toolbox that the drawers share: number texts, default colours and marks, point lists and outlines.

#pragma once

#include "base/gsec.h"
#include "base/polymaker.h"
#include "zyrdrawbase/records/groups.h"
#include "zyrdrawbase/records/string_record.h"

#include <span>

/// Holds no state: call the members on the class or on any instance. Lengths are real units; angles are degrees,
/// counter-clockwise. Every point list is emptied first, and its points have z = 0.
class CZyrDrawBase_Tool {
public:
    virtual ~CZyrDrawBase_Tool() = default;

    // Numbers

    /// No decimals from 100 up, two from 10 up, else three. A zero is "0.000" with zeroAsNumber, else "-".
    static CString FormatNum(double value, bool zeroAsNumber = true, bool trimZeros = false);
    /// 12.500 becomes 12.5, and 3.000 becomes 3.
    static void RemoveZeroUnderDecimalPoint(CString& text);
    /// The value of larger, or smaller, magnitude; b on a tie.
    static double AbsMax(double a, double b);
    static double AbsMin(double a, double b);

    // Looks of numbered series

    /// Ten colours that repeat. Palette 0 is saturated, 1 pale and 2 medium; anything unknown gives red.
    static COLORREF Get_DefaultColor(int index, int palette);
    /// The eighteen point marks in turn.
    static ZYR_POINT_TYPE Get_DefaultMarkType(int index);

    // Point lists

    /// Either `count` evenly spread points, or points `spacing` apart up to the last whole step. Without ends, the
    /// first and last positions get no point. A line without length gives p1 alone.
    static void GetLinePolyline(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, bool byCount, int count, double spacing,
                                bool withEnds, CArray<T_ZYR_POINT>& points);
    /// The same along the arc from p1 through p2 to p3. More than 999 points give none.
    static void GetArcPolyline(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, const T_ZYR_POINT& p3, bool byCount,
                               int count, double spacing, bool withEnds, CArray<T_ZYR_POINT>& points);
    /// The start, and the start turned about the centre |steps| times by stepAngle.
    static void GetArcPolyline(const T_ZYR_POINT& start, const T_ZYR_POINT& centre, double stepAngle, int steps,
                               bool withEnds, CArray<T_ZYR_POINT>& points);
    /// `count` points on the arc of that height over the chord; a positive bulge runs counter-clockwise.
    static bool GetArcPolyline_Bulge(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, double bulge, int count,
                                     bool withEnds, CArray<T_ZYR_POINT>& points);
    /// `count` points on the shorter (isMinor) or longer arc of that radius; a positive one runs counter-clockwise.
    static bool GetArcPolyline_Radius(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, double radius, bool isMinor,
                                      int count, bool withEnds, CArray<T_ZYR_POINT>& points);
    /// Clockwise from the top, without repeating the first point. More than 999 points give none.
    static void GetCirclePolyline(const T_ZYR_POINT& centre, double radius, bool byCount, int count, double spacing,
                                  CArray<T_ZYR_POINT>& points);

    // Outlines

    /// The box of the vertices. An empty outline counts as the point (0, 0).
    static void GetBoundary(const T_ZYR_POLYLINE_R& outline, double& maxX, double& minX, double& maxY, double& minY);
    static void GetBoundary(const T_ZYR_POLYGON_R_GROUP& outlines, double& maxX, double& minX, double& maxY,
                            double& minY);

    /// Copies x and y between an outline and the points of the polygon slicer; false when there are none.
    static bool Cng_PolyData(const T_ZYR_POLYLINE_R& outline, CArray<PVL_3dp>& points);
    static bool Cng_PolyData(const CArray<PVL_3dp>& points, T_ZYR_POLYLINE_R& outline);

    /// Rounds corner i of a closed outline with radii[i], as two vertices of which the first carries the bulge. Radii
    /// shrink where an edge is too short for them. False for fewer than three vertices.
    static bool TransferRoundPolyLine(const T_ZYR_POLYLINE_R& outline, const CArray<double>& radii,
                                      T_ZYR_POLYLINE_R& result);

    /// Cuts outlines into pieces without holes that cover the same area, for fills that cannot show holes. A hole
    /// counts for every outline whose box holds its own. Without holes the outlines are copied; with them, false when
    /// nothing is left.
    static bool GetConvOuterPolyType_Poly(const T_ZYR_POLYGON_R_GROUP& outers, const T_ZYR_POLYGON_R_GROUP& holes,
                                          T_ZYR_POLYGON_R_GROUP& result);

    // Sections. These ask CZyrBase_Tool; "base/zyrbase_tool.h" explains the arguments and results.

    using Sizes = std::span<const double>;
    using Polygons = zyr::SectionPolygons;

    static int Get_SectShapeIndex(const CString& code);
    static CString Get_SectShapeString(int index);

    static bool Calc_SectRegular(const CString& code, Sizes sizes, ZYR_SECT_STIFFNESS& stiffness);
    static bool Calc_SectRegular(int index, Sizes sizes, ZYR_SECT_STIFFNESS& stiffness);

    /// A regular shape with its lower-left corner at (x, y); its first option is 1.
    static bool Get_SectionPolygonData(const CString& code, Sizes sizes, Polygons& outer, Polygons& inner,
                                       ZYR_GSEC_BOX& box, double x, double y, bool flip = false);
    static bool Get_SectionPolygonData(int index, Sizes sizes, Polygons& outer, Polygons& inner, ZYR_GSEC_BOX& box,
                                       double x, double y, bool flip = false);

    /// A general section with its lower-left corner at (dx, dy), in three degrees of detail.
    static bool Get_SectionPolygonData(const ZYR_GSEC_SHAPE_D& shape, Polygons& outer, Polygons& inner,
                                       Polygons& secondOuter, Polygons& secondInner, CArray<ZYR_GSEC_LINE>& lines,
                                       ZYR_GSEC_BOX& box, double dx, double dy);
    static bool Get_SectionPolygonData(const ZYR_GSEC_SHAPE_D& shape, Polygons& outer, Polygons& inner,
                                       Polygons& secondOuter, Polygons& secondInner, CArray<ZYR_GSEC_LINE>& lines,
                                       CArray<ZYR_GSEC_VERTEXLINE>& vertexLines, Polygons& filling, ZYR_GSEC_BOX& box,
                                       double dx, double dy, bool flip);
    static bool Get_SectionPolygonDataSOD(const ZYR_GSEC_SHAPE_D& shape, CArray<int>& partIndices, Polygons& outer,
                                          Polygons& inner, Polygons& secondOuter, Polygons& secondInner,
                                          CArray<ZYR_GSEC_LINE>& lines, CArray<ZYR_GSEC_VERTEXLINE>& vertexLines,
                                          Polygons& filling, ZYR_GSEC_BOX& box, double dx, double dy, bool flip);

    static bool Get_SectionPolygonDataIsCalcStiffSOD(const ZYR_GSEC_SHAPE_D& shape, ST_SECT_SECTBASE_D& base);
    static bool IsFillConcret_SRC(const T_ZYR_STR_D& code);
};
