// The abstract drawing unit, and the geometry that the sixteen entity classes share.

#pragma once

#include "framework/convert.h"
#include "zyrdrawbase/model/record_box.h"
#include "zyrdrawbase/model/record_points.h"
#include "zyrdrawbase/records/groups.h"

#include <memory>
#include <variant>

class CDC;
class CZyrDrawBase_DrawFunc;

namespace zyr {

/// Points to a format record of any of the four types. A unit that needs its format and is handed one of another type,
/// or none, throws the invalid-argument exception.
using FormatRef = std::variant<const T_ZYR_DRAW_FORMAT*, const T_ZYR_TEXT_FORMAT*, const T_ZYR_DIMENSION_FORMAT*,
                               const T_ZYR_CHART_FORMAT*>;

/// How a unit's box lies to a given box.
enum BoxRelation : int {
    BoxApart = -1,   ///< apart along both axes
    BoxInLine = 0,   ///< the x ranges or the y ranges meet
    BoxInside = 1,   ///< the unit lies inside the given box
    BoxContains = 2, ///< the unit contains the given box
    BoxSame = 3,
};

/// What the coincidence tests look for. Any further value acts as OverlapIdentical.
enum OverlapMode : int {
    OverlapOff = 0,
    OverlapNear = 1, ///< identical primitives, and those within the tolerance
    OverlapIdentical = 2,
};

} // namespace zyr

/// A unit holds primitives of one kind twice: in real coordinates (y up) and in device coordinates (y down). Drawing,
/// picking and snapping use the device copy. Boxes given as arrays are minimum x, minimum y, maximum x, maximum y.
class CZyrDrawClass_Base {
public:
    static constexpr int kSnapOn = 1;  ///< the m_nSnapMode of a unit that offers snap points
    static constexpr int kMovable = 1; ///< the m_nUserValue that passes the filter of the selected keys

    virtual ~CZyrDrawClass_Base() = default;

    virtual std::unique_ptr<CZyrDrawClass_Base> Clone() const = 0;
    virtual zyr::UnitKind GetClassType() const = 0;
    virtual zyr::FormatType GetFormatType() const = 0;

    virtual void Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const = 0;
    /// Rebuilds the device copy from the real one, or the real one from the device copy.
    virtual void Convert(bool toDevice, CZyrDrawBase_DrawFunc* painter, const T_ZYR_PAPER_FORMAT* paper,
                         zyr::FormatRef format) = 0;
    /// Shifts both copies and the cached box; without a paper format, only the copy in whose units the vector is given.
    virtual void Move(bool byDevice, const double vector[2], const T_ZYR_PAPER_FORMAT* paper) = 0;

    /// The box of all records of one copy; all zero when there is none.
    virtual void GetCalcBoundaryR(double box[4]) const = 0;
    virtual void GetCalcBoundary(int box[4]) const = 0;

    /// Whether a click hits the unit. With `inside`, the interior of a closed figure counts too.
    virtual bool IsSelectCheck(CPoint point, bool inside, int tolerance) const = 0;
    /// Looks for a characteristic point near `point`. Both outputs start at zero; snapPointR stays so when the real
    /// copy has no counterpart.
    virtual bool IsSnapCheck(CPoint point, CPoint& snapPoint, T_ZYR_POINT& snapPointR) const = 0;
    /// The centre of the box of one device record; false and (0, 0) for a bad index.
    virtual bool GetCenterPoint(int index, CPoint& centre) const = 0;

    bool GetUnicodeType() const { return m_bUnicodeType; }
    void SetUnicodeType(bool isUnicode) { m_bUnicodeType = isUnicode; }
    static UINT GetSnapDis() { return m_nSnapDis; }
    static void SetSnapDis(UINT distance) { m_nSnapDis = distance; }

    /// The cached device box, computed afresh first when `recalc` is set.
    void GetBoundary(int& left, int& top, int& right, int& bottom, bool recalc);
    void UpdateBoundary();
    /// The zyr::BoxRelation of the unit's box to `box`. `recalc` uses a fresh box and leaves the cache alone.
    int GetBoundaryInclude(const int box[4], bool recalc) const;
    int GetBoundaryIncludeR(const double box[4]) const;
    /// Draws the cached box, widened by `margin` on every side.
    void DrawOutLine(CDC* dc, CZyrDrawBase_DrawFunc* painter, const T_ZYR_DRAW_FORMAT* format, int margin) const;

    /// One displacement in both spaces. Without a paper format the other space gets none.
    static void GetMoveVector(bool byDevice, const double vector[2], const T_ZYR_PAPER_FORMAT* paper, double vectorR[2],
                              int vectorD[2]);

    /// An arc as |segments| + 1 points. Angles are degrees and run from +x towards +y in the record's own coordinates.
    static void GetArcPolyline(const T_ZYR_ARC& arc, int segments, CArray<CPoint>& points);
    static void GetArcPolyline(CPoint start, CPoint centre, double stepAngle, int segments, CArray<CPoint>& points);
    static void GetArcPolylineR(const T_ZYR_ARC_R& arc, int segments, T_ZYR_POLYLINE_R& polyline);
    static void GetArcPolylineR(T_ZYR_POINT start, T_ZYR_POINT centre, double stepAngle, int segments,
                                T_ZYR_POLYLINE_R& polyline);

    /// The box of one paper record. Texts and dimensions count with their anchor points only.
    template <class Record>
    void GetPossessionRegion(const Record& record, int& maxX, int& minX, int& maxY, int& minY) const
    {
        const CRect box = PaperBoxOf(record).ToRect();
        maxX = box.right;
        minX = box.left;
        maxY = box.bottom;
        minY = box.top;
    }

    /// The box of one real record. Bulges do not widen the box of a polyline.
    template <class Record>
    static void GetPossessionRegionR(const Record& record, double& maxX, double& minX, double& maxY, double& minY)
    {
        const zyr::Box box = zyr::BoxOf(record);
        maxX = box.maxX;
        minX = box.minX;
        maxY = box.maxY;
        minY = box.minY;
    }

    /// Shifts a paper record, or an array of them. Coordinates stop at the ends of the int range.
    template <class Record>
    static void MoveDrawUint(int dx, int dy, Record& record)
    {
        zyr::ForEachPoint(record, [dx, dy](int& x, int& y) {
            x = zyr::SaturatingAdd(x, dx);
            y = zyr::SaturatingAdd(y, dy);
        });
    }

    /// Shifts a real record, or an array of them.
    template <class Record>
    static void MoveDrawUintR(double dx, double dy, Record& record)
    {
        zyr::ForEachPoint(record, [dx, dy](double& x, double& y) {
            x += dx;
            y += dy;
        });
    }

    /// Whether the points are within the snap distance of each other, in x and in y.
    static bool IsInSnapArea(CPoint a, CPoint b);
    /// Snaps to a corner of a rectangle; with `withReal`, also gives the same corner of rectR. A miss changes nothing.
    static bool IsSnapCheck_Rect(const T_ZYR_LINE& rect, const T_ZYR_LINE_R& rectR, bool withReal, CPoint point,
                                 CPoint& snapPoint, T_ZYR_POINT& snapPointR);

    /// Whether the point lies on the segment, within the tolerance plus half a pixel; `endResult` near either end.
    bool IsPointOfLine(CPoint start, CPoint end, CPoint point, int tolerance, bool endResult) const;
    /// Whether the point lies on a segment or, with `inside`, within the outline.
    bool IsPointOfPolyLine(const CArray<CPoint>& vertices, CPoint point, bool closed, bool inside, int tolerance) const;
    /// Whether the point lies on a segment; with `inside`, within the outline instead.
    bool IsPointOfPolyLineR(const CArray<T_ZYR_POINT>& vertices, T_ZYR_POINT point, bool closed, bool inside) const;

    /// Coincidence of two paper primitives. nCheckMode is a zyr::OverlapMode; the slack is one less than the tolerance.
    static bool IsOverLapDrawUnit_Point(int nCheckMode, int tolerance, const CPoint& a, const CPoint& b);
    /// Not symmetric: looks for b lying along a, which must be at least as long.
    static bool IsOverLapDrawUnit_Line(int nCheckMode, int tolerance, const T_ZYR_LINE& a, const T_ZYR_LINE& b);
    static bool IsOverLapDrawUnit_Circle(int nCheckMode, int tolerance, const T_ZYR_CIRCLE& a, const T_ZYR_CIRCLE& b);
    static bool IsOverLapDrawUnit_Donut(int nCheckMode, int tolerance, const T_ZYR_DONUT& a, const T_ZYR_DONUT& b);
    static bool IsOverLapDrawUnit_Ellipse(int nCheckMode, int tolerance, const T_ZYR_LINE& a, const T_ZYR_LINE& b);
    static bool IsOverLapDrawUnit_Rect(int nCheckMode, int tolerance, const T_ZYR_LINE& a, const T_ZYR_LINE& b);
    /// With `whole` the outlines are compared as areas, otherwise segment by segment.
    static bool IsOverLapDrawUnit_Polyline(int nCheckMode, int tolerance, const T_ZYR_POLYLINE& a,
                                           const T_ZYR_POLYLINE& b, bool closed, bool whole);

    int m_nFormatKey = 0;        ///< key in the model's format table of the unit's format type
    int m_nLinkKey = 0;          ///< the caller's own key for what the unit depicts; 0 for none
    bool m_bSelectable = false;  ///< the unit can be picked
    int m_nUserValue = kMovable; ///< see kMovable
    bool m_bUserFlag = false;    ///< the unit takes part in overlap resolution
    int m_nSnapMode = 0;         ///< see kSnapOn
    double m_dTolerance = 1e-6;  ///< slack of real comparisons, pick distances and angles (degrees)
    CRect m_rcBoundary;          ///< the cached device box
    bool m_bUnicodeType = true;  ///< a chart paints its own texts

    static UINT m_nSnapDis; ///< half-width of the snap window in device units, for all units of all models

protected:
    CZyrDrawClass_Base() = default;
    CZyrDrawClass_Base(const CZyrDrawClass_Base&) = default;
    CZyrDrawClass_Base& operator=(const CZyrDrawClass_Base&) = default;

    template <class Record>
    zyr::Box PaperBoxOf(const Record& record) const
    {
        return zyr::BoxOf(record);
    }
    zyr::Box PaperBoxOf(const T_ZYR_ARC& arc) const; ///< encloses the arc as it is painted

    /// Pick tests around one point: within a square, and within a circle.
    bool IsInPickSquare(CPoint centre, CPoint point, int tolerance) const;
    bool IsInPickCircle(CPoint centre, CPoint point, int tolerance) const;
    /// Pick test of the rectangle that has `corners` as a diagonal.
    bool IsPointOfRect(const T_ZYR_LINE& corners, CPoint point, bool inside, int tolerance) const;
    /// Pick test of a circle, for a point at `distance` from its centre.
    bool IsPointOfCircle(double distance, double radius, bool inside, int tolerance) const;

    static double Distance(CPoint a, CPoint b);

    bool m_isMetafile = false; ///< the last conversion was for a metafile, whose device y grows upwards
};
