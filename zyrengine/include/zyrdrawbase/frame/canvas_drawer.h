// The base of every drawer: a drawing model with a canvas, colours and the steps from a record to a picture.

#pragma once

#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"
#include "zyrdrawbase/records/canvas.h"

#include <array>

namespace zyr {

/// A host constructs a drawer, calls `Set_Canvas` and perhaps `Set_CanvasColor` and `EraseBkgnd`, and then an entry
/// point. An entry point calls `BeginDrawing`, adds units in the record's own lengths and ends with `FitAndDraw`.
/// The canvas and the colours hold from one drawing to the next.
class CanvasDrawer : public CZyrDrawBase_DrawCtrl {
public:
    void Set_Canvas(const CanvasSettings& settings) { ApplyCanvas(settings); }
    /// The same settings by position; an emfFlag of 1 means a metafile.
    void Set_Canvas(const CRect& canvas, int emfFlag, int axisMode, int axisStyle, int dimLevel, int drawKind,
                    int textHeight, int rebarPosiMode, int barMarkSize, int penWidth, int markSize, int lenUnit,
                    int dimLenUnit, int lenUnit2, double areaRatio, const CString& axisLabel, int textAnchor);

    /// The colours in the order of `CanvasRole`.
    void Set_CanvasColor(COLORREF background, COLORREF concrete, COLORREF steel, COLORREF bar, COLORREF secondBar,
                         COLORREF thirdBar, COLORREF fourthBar, COLORREF line, COLORREF barZone, COLORREF guide,
                         COLORREF faint, COLORREF centreLine, COLORREF mark, COLORREF secondFaint);
    void SetCanvasColor(CanvasRole role, COLORREF color);
    COLORREF CanvasColor(CanvasRole role) const;

    /// Fills the canvas with the background colour.
    void EraseBkgnd(CDC* dc);
    /// Makes the rectangle the canvas and fills it with white; `yUp` for a context whose y axis points up.
    void EraseBkgnd(CDC* dc, const CRect& rect, bool yUp);

    /// The factor that turns a length of the records into the given unit; 1 when either unit is unknown.
    double Cng_UnitLen(int unit) const;

    /// Fits a member whose origin lies offsetY from its left and offsetZ from its bottom edge. The four factors leave
    /// room around it, in text heights or else in the member's own sizes. False for an empty canvas or member.
    bool CalcCanvasRange(double width, double height, double offsetY, double offsetZ, double left, double bottom,
                         double right, double top, bool inTextHeights);
    /// Fits a real range into the canvas, within the margins. False for an empty canvas or range.
    bool CalcScaleFactor(double minX, double maxY, double maxX, double minY);

    /// Fills the format tables from the canvas settings and colours.
    virtual void Set_EntityFormat() = 0;

protected:
    /// Every form of `Set_Canvas` ends here. A drawer that derives or limits settings overrides it.
    virtual void ApplyCanvas(const CanvasSettings& settings);

    /// Empties the model for a new picture on the context and sets the formats.
    void BeginDrawing(CDC* dc);
    /// Fits all units into the canvas, then `ConvertAndDraw`.
    void FitAndDraw(const Margins& margins);
    void ConvertAndDraw();

    /// The offset by which the adders below move their units.
    virtual T_ZYR_POINT UnitShift() const { return {}; }

    template <UnitKind Kind, class Record>
    void AddUnit(int key, Group<Kind, Record> group)
    {
        const T_ZYR_POINT shift = UnitShift();
        AddDrawUnit(key, std::move(group), {.moveX = shift.x, .moveY = shift.y});
    }

    // Each adds one unit that holds one primitive.
    void AddLine(int key, const T_ZYR_POINT& from, const T_ZYR_POINT& to);
    void AddArrow(int key, const T_ZYR_POINT& from, const T_ZYR_POINT& to);
    void AddRect(int key, const T_ZYR_POINT& corner, const T_ZYR_POINT& opposite);
    void AddCircle(int key, const T_ZYR_POINT& centre, double radius);
    void AddDonut(int key, const T_ZYR_POINT& centre, double outerRadius, double innerRadius);
    void AddArc(int key, const T_ZYR_POINT& centre, double radius, double startAngle, double sweepAngle);
    void AddPolyline(int key, CArray<T_ZYR_POINT> points);
    void AddPolygon(int key, CArray<T_ZYR_POINT> points);
    void AddText(int key, const CString& text, const T_ZYR_POINT& position);
    void AddDimension(int key, const CString& text, const T_ZYR_POINT& from, const T_ZYR_POINT& to);
    void AddLeader(int key, const CString& text, CArray<T_ZYR_POINT> points, bool leaderKind = true);

    /// A length of the records as a dimension figure: in the dimension unit, in its shortest form.
    CString LengthText(double length) const;

    CRect m_rcCanvas;
    Margins m_margins = Margins::All(0.175);
    int m_nAxisMode = NoAxes;
    int m_nAxisStyle = 0;
    int m_nDimLevel = 0;
    int m_nDrawKind = 0;
    int m_nTextHeight = 12;
    int m_nRebarPosiMode = 1;
    int m_nBarMarkSize = 4;
    int m_nPenWidth = 0;
    int m_nMarkSize = 0;
    int m_nLenUnit = 0;
    int m_nDimLenUnit = 0;
    int m_nLenUnit2 = 0;
    CString m_strAxisLabel;
    TextAnchor m_nTextAnchor = TextAnchor::CentreMiddle;

private:
    /// In the order of `CanvasRole`.
    std::array<COLORREF, 15> m_clrCanvas = {0xFFFFFF, 0xD7FFFF, 0xC8B4FA, 0x000080, 0x000080,
                                            0x000080, 0x000080, 0x000000, 0xC8C8FF, 0x0000FF,
                                            0xC8C8C8, 0x0000C8, 0xFF0000, 0xC8C8C8, 0xFF0000};
};

} // namespace zyr
