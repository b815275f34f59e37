// The drawing model: keyed units with their formats, fitted to a paper and drawn in key order.

#pragma once

#include "framework/map.h"
#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"
#include "zyrdrawbase/records/groups.h"

class CDC;
class CWnd;
class CZyrDrawClass_Base;

namespace zyr {

/// What a unit carries besides its format key and its primitives.
struct UnitOptions {
    bool convertNow = false; ///< fill the unit's other copy at once, with the current paper format
    int linkKey = 0;         ///< the caller's own key for what the unit depicts
    int snapMode = 0;        ///< 1: the unit offers snap points
    bool selectable = false;
    double moveX = 0; ///< offset added to the primitives, in the group's own units
    double moveY = 0;
    bool userFlag = false; ///< the unit takes part in overlap resolution
    int userValue = 1;     ///< the filtered list of selected keys holds the unit only when this is 1
};

/// Free borders of a picture, as fractions of its rectangle's height (top, bottom) and width (left, right).
struct Margins {
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;

    static constexpr Margins All(double fraction) { return {fraction, fraction, fraction, fraction}; }
};

} // namespace zyr

/// Holds a drawing as units, each a group of primitives of one kind with a format key. A drawing is made in steps:
///
///     model.m_drawFormats[1] = {.lineColor = RGB(0, 0, 255)};
///     model.AddDrawUnit(1, T_ZYR_LINE_R_GROUP{{{0, 0}, {100, 50}}});
///     model.Auto_PaperFormat(rect, zyr::Margins::All(0.1));
///     model.ConvertDrawData(true);
///     model.SetCDC(&dc);
///     model.Draw();
///
/// Draw keys count from 1 in the order of adding, and a later unit covers the earlier ones.
class CZyrDrawBase_DrawCtrl {
public:
    CZyrDrawBase_DrawCtrl();
    virtual ~CZyrDrawBase_DrawCtrl();

    /// Stores a real or paper group as a new unit. Returns its draw key, or 0 when the keys are used up.
    template <zyr::UnitKind Kind, class Record>
    UINT AddDrawUnit(int formatKey, zyr::Group<Kind, Record> group, const zyr::UnitOptions& options = {});

    /// The unit of a key, or null.
    CZyrDrawClass_Base* Get_DrawClass(UINT key);
    const CZyrDrawClass_Base* Get_DrawClass(UINT key) const;
    /// The last draw key given.
    UINT Get_FinalEntityNum() const;
    void RemoveDrawData(bool formats = true, bool units = true, bool paper = true);

    /// Fits a real extent into the rectangle, centred and at one scale for both axes.
    void Set_PaperFormat(const CRect& rect, const zyr::Margins& margins, double maxX, double minX, double maxY,
                         double minY);
    /// Fits the extent of all units.
    void Auto_PaperFormat(const CRect& rect, const zyr::Margins& margins);
    /// Fits all units, widening the chosen margins by the shapes of the rectangle and of the drawing.
    void AdjustMarginToFitImage(const CRect& rect, double margin, double width, double height, bool top, bool bottom,
                                bool left, bool right, bool minExtra);
    void GetMinMax(double& minX, double& maxX, double& minY, double& maxY) const;
    /// Rebuilds every unit's paper records from its real ones, or the reverse. A new fit calls for a new conversion.
    void ConvertDrawData(bool toPaper = true);
    /// Paints the units on the device context; with a clip rectangle, only those that may touch it.
    void Draw(const CRect& clip = {});

    CDC* GetDC() const { return m_dc; }
    void SetCDC(CDC* dc) { m_dc = dc; }

    /// Label text of a number: decimals by magnitude, commas between thousands. Zero reads "0.000" or "-".
    static CString GetNumStr(double value, bool showZero);

    CZyrDrawBase_DrawFunc m_painter;
    T_ZYR_PAPER_FORMAT m_paperFormat;

    /// Formats by format key. A unit whose key is missing is drawn with the defaults of its format type.
    CMap<int, T_ZYR_DRAW_FORMAT> m_drawFormats;
    CMap<int, T_ZYR_TEXT_FORMAT> m_textFormats;
    CMap<int, T_ZYR_DIMENSION_FORMAT> m_dimensionFormats;
    CMap<int, T_ZYR_CHART_FORMAT> m_chartFormats;

protected:
    CDC* m_dc = nullptr;
};
