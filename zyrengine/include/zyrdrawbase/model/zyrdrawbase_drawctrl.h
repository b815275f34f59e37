// The drawing model: keyed units with their formats, fitted to a paper and drawn in key order.

#pragma once

#include "framework/map.h"
#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"
#include "zyrdrawbase/records/groups.h"

#include <memory>
#include <set>
#include <vector>

class CBitmap;
class CDC;
class CWnd;
class CZyrDrawClass_Base;

namespace zyr {

struct OverlapGroups;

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

/// Values of `CZyrDrawBase_DrawCtrl::m_selectionMode`: how a selected unit is shown. Higher values act as the last.
enum SelectionMode : int {
    SelectionNotShown = 0,
    SelectionBox = 1,     ///< a box in the selection draw format around the unit
    SelectionFormats = 2, ///< the selection format in place of the unit's own
    SelectionColors = 3,  ///< only the colours of the selection format
    SelectionColorsAndWidths = 4,
};

/// Values of `CZyrDrawBase_DrawCtrl::m_hideMode`.
enum HideMode : int { HiddenUnitsDrawn = 0, HiddenUnitsLeftOut = 1 };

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
    CZyrDrawBase_DrawCtrl(const CZyrDrawBase_DrawCtrl&) = delete;
    CZyrDrawBase_DrawCtrl& operator=(const CZyrDrawBase_DrawCtrl&) = delete;
    virtual ~CZyrDrawBase_DrawCtrl();

    // Units

    /// Stores a real or paper group as a new unit. Returns its draw key, or 0 when the keys are used up.
    template <zyr::UnitKind Kind, class Record>
    UINT AddDrawUnit(int formatKey, zyr::Group<Kind, Record> group, const zyr::UnitOptions& options = {});
    /// The same, with the fields of `zyr::UnitOptions` one by one.
    template <zyr::UnitKind Kind, class Record>
    UINT AddDrawUnit(int formatKey, zyr::Group<Kind, Record> group, bool convertNow, int linkKey, int snapMode,
                     bool selectable, double moveX, double moveY, bool userFlag, int userValue)
    {
        return AddDrawUnit(formatKey, std::move(group),
                           {convertNow, linkKey, snapMode, selectable, moveX, moveY, userFlag, userValue});
    }

    /// Replaces the real or the paper records of a unit; with convertNow, its other copy is rebuilt from them.
    /// False when the key names no unit of the group's kind.
    template <zyr::UnitKind Kind, class Record>
    bool ModifyDrawUnit(UINT key, zyr::Group<Kind, Record> group, bool convertNow);
    /// False when the key names no unit.
    bool ModifyDrawFormat(UINT key, int formatKey);
    bool ModifyLinkKey(UINT key, int linkKey);

    /// The key of a deleted unit is not given again.
    void DelDrawUnit(UINT key);
    void DelDrawUnit(const CArray<UINT>& keys);
    /// Empties the format tables and selection formats, the units (keys start at 1 again), and the paper format.
    void RemoveDrawData(bool formats = true, bool units = true, bool paper = true);
    /// Becomes a deep copy of the source, but keeps its own painter, mirror mode, fonts and unicode switch.
    void Copy(const CZyrDrawBase_DrawCtrl* source);

    /// The unit of a key, or null.
    CZyrDrawClass_Base* Get_DrawClass(UINT key);
    const CZyrDrawClass_Base* Get_DrawClass(UINT key) const;
    /// The last draw key given.
    UINT Get_FinalEntityNum() const;

    // Fitting, converting and drawing

    /// Fits a real extent into the rectangle, centred and at one scale for both axes.
    void Set_PaperFormat(const CRect& rect, const zyr::Margins& margins, double maxX, double minX, double maxY,
                         double minY);
    void Set_PaperFormat(const CRect& rect, double top, double bottom, double left, double right, double maxX,
                         double minX, double maxY, double minY);
    /// Fits the extent of all units.
    void Auto_PaperFormat(const CRect& rect, const zyr::Margins& margins);
    void Auto_PaperFormat(const CRect& rect, double top, double bottom, double left, double right);
    /// Fits all units, widening the chosen margins by the shapes of the rectangle and of the drawing.
    void AdjustMarginToFitImage(const CRect& rect, double margin, double width, double height, bool top, bool bottom,
                                bool left, bool right, bool minExtra);
    /// The real extent of all units, hidden ones included; a unit without real records counts as the origin.
    void GetMinMax(double& minX, double& maxX, double& minY, double& maxY) const;
    /// Rebuilds every unit's paper records from its real ones, or the reverse. A new fit calls for a new conversion.
    void ConvertDrawData(bool toPaper = true);
    /// Paints the units on the device context; with a clip rectangle, only those that may touch it.
    void Draw(const CRect& clip = {});

    /// Paints a paper group at once, without storing it. Texts get the given format even if they have their own.
    template <zyr::UnitKind Kind, class Record>
    void DrawUnit(const typename zyr::RecordsOf<Kind>::Format& format, const zyr::Group<Kind, Record>& group) const;
    /// Paints a bitmap, centred in an area of the rectangle's size at the device origin.
    void DrawUnit(const CBitmap* bitmap, const CRect& rect) const;

    CDC* GetDC() const { return m_dc; }
    void SetCDC(CDC* dc) { m_dc = dc; }
    /// With the switch off, a drawing pass leaves out chart texts and lists its charts for the caller to label.
    void SetUnicodeType(bool isUnicode) { m_isUnicode = isUnicode; }
    /// Shows a text in the status window, if there is one.
    void MessageOut(const CString& text) const;

    // The selected and the hidden keys. Any key is accepted; lists come back ascending, with their length as the result

    void AddSelectedKey(UINT key) { m_selectedKeys.insert(key); }
    void AddSelectedKey(const CArray<UINT>& keys);
    void DelSelectedKey(UINT key) { m_selectedKeys.erase(key); }
    void DelSelectedKey(const CArray<UINT>& keys);
    /// Selects what is not selected, and the reverse.
    void ReSelectedKey(UINT key);
    void ReSelectedKey(const CArray<UINT>& keys);
    void RemoveAllSelectedKey() { m_selectedKeys.clear(); }
    bool IsSelected(UINT key) const { return m_selectedKeys.contains(key); }
    void Set_SelectedKeyList(const CArray<UINT>& keys);
    /// With onlyMovable, units whose user value is not 1 are left out.
    int Get_SelectedKeyList(CArray<UINT>& keys, bool onlyMovable = false) const;
    /// Replaces the selection by the selectable units that carry one of the link keys; link key 0 matches none.
    void Set_SelectedLinkKeyList(const CArray<UINT>& linkKeys);
    int Get_SelectedLinkKeyList(CArray<UINT>& linkKeys, bool onlyMovable = false) const;

    void AddHideKey(UINT key) { m_hiddenKeys.insert(key); }
    void AddHideKey(const CArray<UINT>& keys);
    void DelHideKey(UINT key) { m_hiddenKeys.erase(key); }
    void DelHideKey(const CArray<UINT>& keys);
    void RemoveAllHideKey() { m_hiddenKeys.clear(); }
    bool IsHideKey(UINT key) const { return m_hiddenKeys.contains(key); }
    void Set_HideKeyList(const CArray<UINT>& keys);
    int Get_HideKeyList(CArray<UINT>& keys) const;
    /// Like Set_SelectedLinkKeyList: only selectable units can be hidden by link key.
    void Set_HideLinkKeyList(const CArray<UINT>& linkKeys);
    int Get_HideLinkKeyList(CArray<UINT>& linkKeys) const;

    /// Both return whether anything was found; a miss empties `keys` and leaves `linkKey` alone.
    bool Find_DrawKeyFromLinkKey(UINT linkKey, CArray<UINT>& keys) const;
    bool Find_LinkKeyFromDrawKey(UINT key, UINT& linkKey) const;

    // Picking and snapping, in the device units of the last conversion. Hidden units take part

    UINT Get_SelectDis() const { return m_selectDistance; }
    void Set_SelectDis(UINT distance) { m_selectDistance = distance; }
    /// The snap distance is shared by all models.
    static UINT Get_SnapDis();
    static void Set_SnapDis(UINT distance);

    /// The topmost selectable unit under the point; a miss leaves `key` alone. Filled shapes are hit inside too.
    bool Get_SelectDrawUnitKey(CPoint point, UINT& key) const;
    /// The units whose box lies inside the window, and is not the window itself.
    int Get_IncludeKeyList(CPoint corner1, CPoint corner2, CArray<UINT>& keys, bool onlySelectable) const;
    /// The snap point, on the paper and in real units, of the topmost unit that offers one near the point.
    bool Get_OpjectSnapPoint(CPoint point, CPoint& snapPoint, T_ZYR_POINT& snapPointR) const;

    /// Finds stacks of coincident points, lines, arrow lines or circles among the units added with userFlag, and gives
    /// one leader for each, labelled like "x3" and sized by the format's text height. `mode` is a zyr::OverlapMode.
    void OverlapChecking_Object(int mode, T_ZYR_DIMLEADERLINE_GROUP& leaders,
                                const T_ZYR_DIMENSION_FORMAT& format) const;

    // Moving and turning

    /// Shifts both copies of a unit by device units (y down), or with the suffix R by real units (y up).
    void MoveDrawUnit(UINT key, int dx, int dy);
    void MoveDrawUnit(const CArray<UINT>& keys, int dx, int dy);
    void MoveDrawUnitR(UINT key, double dx, double dy);
    void MoveDrawUnitR(const CArray<UINT>& keys, double dx, double dy);

    /// Turns a point about (pivotX, 0) by degrees from +x towards +y, then adds shiftY. A device point is truncated.
    static void RotateData(double angle, double pivotX, double shiftY, double& x, double& y);
    static void RotateData(double angle, double pivotX, double shiftY, int& x, int& y);
    /// Applies RotateData to the points of every unit from `key` on, and sets `key` to the last key. Donuts, ellipses,
    /// arcs and charts stay where they are, and rectangles stay upright. Convert afterwards.
    void RotateDrawData(double angle, double pivotX, double shiftY, UINT& key);

    // Texts and sizes

    /// Label text of a number: decimals by magnitude, commas between thousands. Zero reads "0.000" or "-".
    static CString GetNumStr(double value, bool showZero);
    /// Formats like `CString::Format`.
    template <class... Args>
    static CString GetText(const wchar_t* format, const Args&... args)
    {
        return zyr::Format(format, args...);
    }

    /// A font name that is not empty overrides the fonts of the format tables. The sizes are only kept for drawers.
    void SetFontInfo(const CString& fontName, UINT headSize, UINT bodySize);
    CString GetFontName() const { return m_fontName; }
    void SetFontName(const CString& fontName) { m_fontName = fontName; }
    UINT GetFontSizeHead() const { return m_fontSizeHead; }
    void SetFontSizeHead(UINT size) { m_fontSizeHead = size; }
    UINT GetFontSizeBody() const { return m_fontSizeBody; }
    void SetFontSizeBody(UINT size) { m_fontSizeBody = size; }
    /// Writes the overriding font name into the format tables; every drawing pass does so.
    void ChangeFontName();

    /// Scales the height in the own format of every text record.
    void SetTextUnit_CurrFormatSizeRatio(double ratio);
    /// Scales line widths and the text heights of text, dimension and chart formats, truncating each, and converts
    /// dimensions and charts again. A ratio of 0 or less does nothing.
    void SetTextUnit_FormatSizeRatio(double ratio, bool lines, bool texts, bool dimensions, bool charts);

    CZyrDrawBase_DrawFunc m_painter;
    CWnd* m_statusWindow = nullptr; ///< receives the texts of MessageOut; not owned
    T_ZYR_PAPER_FORMAT m_paperFormat;

    /// Formats by format key. A unit whose key is missing is drawn with the defaults of its format type.
    CMap<int, T_ZYR_DRAW_FORMAT> m_drawFormats;
    CMap<int, T_ZYR_TEXT_FORMAT> m_textFormats;
    CMap<int, T_ZYR_DIMENSION_FORMAT> m_dimensionFormats;
    CMap<int, T_ZYR_CHART_FORMAT> m_chartFormats;

    int m_mirrorMode = zyr::MirrorNone; ///< applied by every fit
    int m_selectionMode = zyr::SelectionNotShown;
    int m_hideMode = zyr::HiddenUnitsDrawn;

    /// The look of selected units, by format type.
    T_ZYR_DRAW_FORMAT m_selectionDrawFormat;
    T_ZYR_TEXT_FORMAT m_selectionTextFormat;
    T_ZYR_DIMENSION_FORMAT m_selectionDimensionFormat;
    T_ZYR_CHART_FORMAT m_selectionChartFormat;

    /// The chart units of the last pass with the unicode switch off, in drawing order: format and paper records.
    CArray<T_ZYR_CHART_FORMAT> m_drawnChartFormats;
    CArray<T_ZYR_CHART_GROUP> m_drawnChartGroups;

protected:
    static constexpr UINT kKeyLimit = 2'147'483'647; ///< the first key that is never given

    /// Whether the key counter is below the limit; if not, says so in the status window.
    bool ChkMaxDrawUnit() const;
    bool IsDebugMode() const { return m_isDebugMode; }

    /// Records that two paper primitives, each given by draw key and index, coincide.
    void InsertOverlapKey(zyr::OverlapGroups& overlaps, UINT keyA, int indexA, UINT keyB, int indexB) const;

    /// Shifts a line sideways; a positive distance is to the left of its direction.
    static void OffsetLine(T_ZYR_LINE_R& line, double distance);
    /// Moves the end of `first` and the start of `second` to where the lines cross. False for parallel lines.
    static bool FilletLine(T_ZYR_LINE_R& first, T_ZYR_LINE_R& second);

    CDC* m_dc = nullptr; ///< not owned
    UINT m_lastKey = 0;  ///< the key counter

private:
    struct StoredUnit {
        UINT key;
        std::unique_ptr<CZyrDrawClass_Base> unit;
    };

    std::vector<StoredUnit>::const_iterator FirstUnitFrom(UINT key) const;
    UINT StoreUnit(std::unique_ptr<CZyrDrawClass_Base> unit);
    void PaintSelectedUnit(CZyrDrawClass_Base& unit);
    void PaintPointsWithRim(const CZyrDrawClass_Base& unit, T_ZYR_DRAW_FORMAT format);
    void PaintUnit(CZyrDrawClass_Base& unit, const T_ZYR_CHART_FORMAT& format);
    template <class Format>
    void PaintUnit(const CZyrDrawClass_Base& unit, const Format& format);
    static void AddComma1000(CString& text);
    std::set<UINT> SelectableKeysOf(const CArray<UINT>& linkKeys) const;
    std::set<UINT> LinkKeysOf(const CArray<UINT>& keys) const;
    bool IsPicked(const CZyrDrawClass_Base& unit, CPoint point) const;
    template <zyr::UnitKind Kind, class Test>
    void FindOverlaps(int mode, Test coincide, zyr::OverlapGroups& overlaps) const;

    std::vector<StoredUnit> m_units; ///< in ascending order of keys, which is the stacking order
    std::set<UINT> m_selectedKeys;
    std::set<UINT> m_hiddenKeys;
    UINT m_selectDistance = 1; ///< base of the pick tolerance, in device units

    CString m_fontName;
    UINT m_fontSizeHead = 0;
    UINT m_fontSizeBody = 0;
    bool m_isDebugMode = false;
    bool m_isUnicode = true;
};
