// The base of the member drawers: one-call shapes, steel parts, member axes and small constructions.

#pragma once

#include "zyrdrawbase/frame/canvas_drawer.h"
#include "zyrdrawbase/records/steel_parts.h"

#include <concepts>
#include <span>

struct ZYR_GSEC_POLYGON;
struct ZYRDRAW_RESULT_MODEL_NODE;

/// Every Draw operation adds units in real coordinates under the format key that it is given. Angles are degrees,
/// counter-clockwise.
class CZyrDrawBase_Common : public zyr::CanvasDrawer {
public:
    static constexpr int kDiagramBands = 37;

    using CanvasDrawer::Set_Canvas;
    /// Leaves the bar-position mode and the bar-mark size as they are.
    void Set_Canvas(const CRect& canvas, int emfFlag, int axisMode, int axisStyle, int dimLevel, int drawKind,
                    int textHeight, int penWidth, int markSize, int lenUnit, int dimLenUnit, int lenUnit2,
                    double areaRatio, const CString& axisLabel, int textAnchor);

    using CanvasDrawer::Set_CanvasColor;
    void Set_CanvasColor(COLORREF background, COLORREF concrete, COLORREF steel, COLORREF line, COLORREF centreLine,
                         COLORREF mark);
    void Set_CanvasColor(COLORREF background, COLORREF concrete, COLORREF steel, COLORREF line, COLORREF barZone,
                         COLORREF guide, COLORREF faint, COLORREF centreLine, COLORREF mark, COLORREF secondFaint);

    /// Stores the format once for each colour band of a result diagram, from red under `firstKey` to blue, and keeps
    /// the keys in `m_nDiagramKey`. The format is left blue.
    void SetEntityFormatForDiagram(T_ZYR_DRAW_FORMAT& format, int firstKey);

    // Shapes

    void DrawLine(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, int key);
    void DrawLine(double x1, double y1, double x2, double y2, int key);
    /// One line unit for each pair of neighbouring points, from the later to the earlier.
    void DrawLine(const CArray<T_ZYR_POINT>& points, int key);
    /// A polygon unit.
    void DrawRect(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, int key);
    void DrawRect(const T_ZYR_POINT& centre, double width, double height, int key);
    void DrawRect(double x1, double y1, double x2, double y2, int key);
    /// A rectangle unit, the one kind that its format can hatch.
    void DrawHatch(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, int key);
    void DrawHatch(const T_ZYR_POINT& centre, double width, double height, int key);
    void DrawCircle(double radius, const T_ZYR_POINT& centre, int key);
    void DrawRebar(double x, double y, double diameter, int key);
    void DrawRebar(const T_ZYR_POINT& centre, double diameter, int key);
    void DrawDonut(double radius1, double radius2, const T_ZYR_POINT& centre, int key);
    /// An arc of the circle through three points, above its centre from the direction of p1 to that of p3, or else
    /// its lower half. Collinear points give none.
    void DrawArc(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, const T_ZYR_POINT& p3, int key, bool halfCircle);
    void DrawArc(const T_ZYR_POINT& centre, double start, double sweep, double radius, int key);
    /// An arc as at least five line units; 0 segments asks for one every five degrees.
    void DrawArcPolyline(const T_ZYR_POINT& centre, double start, double sweep, double radius, int key, UINT segments);
    /// A dimension that reads the difference in y when the points lie one above the other, else that in x.
    void DrawDimension(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, int key);
    void DrawDimension(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, bool vertical, int key);
    void DrawDimension(double x1, double y1, double x2, double y2, int key);
    void DrawDimension(double x1, double y1, double x2, double y2, bool vertical, int key);
    /// A regular polygon with a vertex straight above the centre. Gives the vertices, the first repeated at the end.
    void DrawPolygon(int sides, double radius, const T_ZYR_POINT& centre, CArray<T_ZYR_POINT>& vertices, int key);
    /// A polygon unit, closed by its first point if need be. It takes three distinct points.
    void DrawPolyline(const CArray<T_ZYR_POINT>& points, int key);
    void DrawPolyline(const CArray<T_ZYR_POINT>& points, const T_ZYR_POINT& offset, int key);
    void DrawMessage(const CString& text, const T_ZYR_POINT& position, int key);

    /// Appends the four points of a break mark midway between two points. Its half sizes `along` and `across` the
    /// line are fractions of `length`, or of the points' distance when that is 0.
    static void DrawCuttingLine(double along, double across, const T_ZYR_POINT& p1, const T_ZYR_POINT& p2,
                                T_ZYR_POLYLINE_R& out, double length);
    /// Appends the four points of a break mark in a level line.
    static void DrawCuttingLine(double halfWidth, double halfHeight, const T_ZYR_POINT& centre, T_ZYR_POLYLINE_R& out);
    /// The same with two arguments that are not read. A point in braces must not pass for `halfHeight`.
    static void DrawCuttingLine(double, double halfWidth, std::convertible_to<double> auto halfHeight,
                                const T_ZYR_POINT& centre, T_ZYR_POLYLINE_R& out, double)
    {
        DrawCuttingLine(halfWidth, halfHeight, centre, out);
    }
    static bool ConvertToPolylineData(const ZYR_GSEC_POLYGON& polygon, T_ZYR_POLYLINE_R& out);

    // Steel members from the side: they stand centred on `foot` and rise by `length`. The outer edges take edgeKey.

    bool DrawElev_Stl_B(const T_ZYR_POINT& foot, double depth, double width, double wall, double flange, double length,
                        int edgeKey, int innerKey);
    bool DrawElev_Stl_P(const T_ZYR_POINT& foot, double diameter, double wall, double length, int edgeKey,
                        int innerKey);
    bool DrawElev_Stl_H(const T_ZYR_POINT& foot, double depth, double width, double web, double flange, double radius,
                        double length, int edgeKey, int innerKey, bool inner);
    bool DrawElev_Stl_C(const T_ZYR_POINT& foot, double depth, double width, double web, double flange, double radius,
                        double length, int edgeKey, int innerKey, bool inner);
    /// The leg's line takes innerKey with `inner`, else edgeKey.
    bool DrawElev_Stl_L(const T_ZYR_POINT& foot, double depth, double width, double leg, double flange, double radius,
                        double length, int edgeKey, int innerKey, bool inner);

    // Steel sections in plan, their box centred on `centre`. False when the sizes give no outline.

    bool DrawPlan_Stl_B(const T_ZYR_POINT& centre, double depth, double width, double web, double flange, int outerKey,
                        int innerKey);
    bool DrawPlan_Stl_P(const T_ZYR_POINT& centre, double diameter, double wall, int outerKey, int innerKey);
    bool DrawPlan_Stl_H(const T_ZYR_POINT& centre, double depth, double width, double web, double flange, double radius,
                        int key, double angle = 0);
    bool DrawPlan_Stl_C(const T_ZYR_POINT& centre, double depth, double width, double web, double flange, double radius,
                        int key);
    bool DrawPlan_Stl_L(const T_ZYR_POINT& centre, double depth, double width, double web, double flange, double radius,
                        int key);
    /// The outline of any shape code, turned about its centre.
    bool DrawPlanSteelSectionRotated(const T_ZYR_POINT& centre, const CString& shape, std::span<const double> sizes,
                                     int key, double angle);
    /// The outline of any shape code; then EVERY unit of the model is turned about the origin.
    bool DrawPlan_Stl_Sect(const T_ZYR_POINT& centre, const CString& shape, std::span<const double> sizes, int key,
                           double angle);

    // Bolt heads and nuts from the side: `seat` is the middle of the bearing face.

    void DrawPlan_AnchorCap(const T_ZYR_POINT& seat, double width, double height, int key);
    void DrawPlan_HTBoltCap(const T_ZYR_POINT& seat, double width, double height, int key);
    /// Orientation 1 shows the narrow face on the left, any other on the right.
    void DrawPlan_AnchorNut(const T_ZYR_POINT& seat, double width, double height, int orientation, int key);
    void DrawPlan_HTBoltNut(const T_ZYR_POINT& seat, double width, double height, int key);
    /// A rib plate in plan between two points relative to `origin`, with a line across it at `mark` from its start.
    void DrawPlan_RibPL(const T_ZYR_POINT& origin, const ZYRDRAW_POINT& start, const ZYRDRAW_POINT& end,
                        double thickness, double mark, int key);

    /// A stud from the side, upright at angle 0.
    void Draw_Stud(const ZYRDRAW_SECT_STUDBOLT& stud, const T_ZYR_POINT& foot, double angle, int key);
    /// The same with three arguments that are not read.
    void Draw_Stud(const ZYRDRAW_SECT_STUDBOLT& stud, const T_ZYR_POINT& foot, double angle, double, int key, bool,
                   bool)
    {
        Draw_Stud(stud, foot, angle, key);
    }
    /// A leader that leaves a face inclined by `angle`, on its upper `side` or its lower, and then runs along it.
    void Draw_Stud_LeaderLine(const T_ZYR_POINT& tip, const CString& text, double reachX, double reachY, bool side,
                              double angle, int key);
    void Draw_Channel_LeaderLine(const T_ZYR_POINT& tip, const CString& text, double reachX, double reachY, bool side,
                                 double angle, int key);

    // Member axes. Their reach and the letters' offset depend on the paper format that is set at the time.

    struct DRAW_AXIS {
        double width = 0;
        double height = 0;
        double fromLeft = 0;   ///< of the centroid
        double fromBottom = 0; ///< of the centroid
        double centroidY = 0;  ///< the drawing's x
        double centroidZ = 0;  ///< the drawing's y
    };

    void SetFormatID_AxisLine(int key) { m_nAxisKey.line = key; }
    void SetFormatID_NeutralLine(int key) { m_nAxisKey.principal = key; }
    void SetFormatID_TXT_AxisY(int key) { m_nAxisKey.horizontalLetter = key; }
    void SetFormatID_TXT_AxisZ(int key) { m_nAxisKey.verticalLetter = key; }
    void SetFormatID_TXT_Center(int key) { m_nAxisKey.centreLabel = key; }

    /// The axes of a section whose centroid is the origin, named y and z, or x and y with `nameXY`.
    void Draw_AxisYZ_Tavik(double width, double height, double fromLeft, double fromBottom, bool nameXY = false,
                           bool swapNames = false);
    /// Only the centre label, at the origin.
    void Draw_AxisYZ();
    /// The same with the arguments of `Draw_AxisYZ_Tavik`, which are not read.
    void Draw_AxisYZ(double, double, double, double, bool, bool) { Draw_AxisYZ(); }
    /// A whole picture of nothing but `Draw_AxisYZ`.
    void Draw_AxisYZOnly(CDC* dc);

    // Constructions

    /// The index of a shape code, as `ZYR_SECT_SHAPE` names them; an unknown code counts as "H".
    static UINT GetSectionShape(const CString& code);
    static double GetLength(const T_ZYR_POINT& a, const T_ZYR_POINT& b);
    static double CalcLength(const ZYRDRAW_RESULT_MODEL_NODE& a, const ZYRDRAW_RESULT_MODEL_NODE& b);
    static double GetTangent(double angle);
    /// The length of a slanted member whose projection is `size`; `size` itself at a right angle.
    static double GetRotatedSize(double size, double angle);
    static void RotatePointAxisZ(double angle, const T_ZYR_POINT& centre, T_ZYR_POINT& point);
    /// Puts `end` straight below `start`, by the slanted length of their distance.
    static void ExtendPointAxisY(double angle, const T_ZYR_POINT& start, T_ZYR_POINT& end);
    /// The crossing of two unbounded lines; false when they are parallel.
    static bool GetIntersectPoint(const T_ZYR_POINT& a1, const T_ZYR_POINT& a2, const T_ZYR_POINT& b1,
                                  const T_ZYR_POINT& b2, T_ZYR_POINT& crossing);
    static bool IsExistPosition(const CArray<double>& values, double value);
    static bool IsExistAnchorBolt(double value, const CArray<double>& values) { return IsExistPosition(values, value); }
    /// The distinct x (axis 0) or y (axis 1) of the points, and their number. `reverse` counts only with `sort`.
    static UINT GetPositionInfo(CArray<double>& out, const CArray<T_ZYR_POINT>& points, UINT axis, bool sort,
                                bool reverse);
    /// The ends of `count` equal steps along an arc, so without the point at angle1. It takes two steps or more.
    static bool GetCurvePoint(CArray<T_ZYR_POINT>& out, const T_ZYR_POINT& centre, double angle1, double angle2,
                              double radius, UINT count);
    /// The four points of a break symbol: rightward in a level line, downward in a vertical one, or the reverse.
    static void GetCuttingLinePoint(CArray<T_ZYR_POINT>& out, const T_ZYR_POINT& centre, double width, double height,
                                    bool reverse, bool vertical);

protected:
    struct AxisKeys {
        int line = 0;
        int principal = 0;
        int horizontalLetter = 0;
        int verticalLetter = 0;
        int centreLabel = 0;
    };

    void ApplyCanvas(const zyr::CanvasSettings& settings) override;
    void Draw_AxisYZ_CenYZ(const DRAW_AXIS& axis, bool nameXY, bool swapNames);

    AxisKeys m_nAxisKey;
    std::array<int, kDiagramBands> m_nDiagramKey{};
    double m_dTolerance = 1e-6;
    double m_dAxisAngle = 0; ///< of the principal axis, in radians

private:
    void AddUprights(int key, const T_ZYR_POINT& foot, double length, std::initializer_list<double> abscissas);
    void DrawNut(const T_ZYR_POINT& seat, double width, double height, double leftFace, double rightFace, int key);
};
