// A geologic columnar section: the soil layers as a table with a depth scale, and perhaps a chart and level markers.

#pragma once

#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

namespace zyr {

/// A marker of any other kind is not drawn.
enum class GeologicMarker : int { GroundSymbol = 0, Arrow = 1 };

namespace geo {
struct Table;
}

} // namespace zyr

struct ZYRDRAW_GEOLOGIC_COLUMNAR_OPTION {
    CRect rect;       ///< the canvas; pens and hatching grow with its width
    int metafile = 0; ///< 1: the context is a metafile whose y axis points up
    int textHeight = 12;
    bool fillLayers = false;
    bool hatchLayers = false;
    bool showDescription = false;
    bool showChart = false;
    CString depthTitle;
    CString thicknessTitle;
    CString layerTitle;
    CString chartTitle;
    int dataUnit = 0;     ///< of the records' levels: 0 mm, 1 cm, 2 m, 3 in, 4 ft
    int displayUnit = 0;  ///< of the figures
    int decimals = 0;     ///< of the figures
    int languageCode = 0; ///< chooses the font
};

/// A layer. Here and below, levels are negative below the ground.
struct ZYRDRAW_GEOLOGIC_DATA {
    CString name;
    CString description;
    double level = 0;      ///< of its bottom
    double chartValue = 0; ///< plotted at its middle
    COLORREF fillColour = 0;
    ZYR_HATCHING_TYPE hatchType = ZYR_HATCHING_TYPE::None;
};

struct ZYRDRAW_GEOLOGIC_COLUMNAR_SECT {
    CArray<ZYRDRAW_GEOLOGIC_DATA> layers; ///< from the top down
    bool useRange = false;                ///< else from the ground to the lowest layer
    double rangeLevel1 = 0;               ///< the ends of the range, in either order
    double rangeLevel2 = 0;
};

struct ZYRDRAW_GEOLOGIC_LEVEL_MARK {
    zyr::GeologicMarker markKind = zyr::GeologicMarker::GroundSymbol;
    CString name; ///< written at an arrow
    double level = 0;
};

/// A section with a vertical bar, such as a pile or a wall, and level markers on its right.
struct ZYRDRAW_GEOLOGIC_COLUMNAR_SECT_TERV : ZYRDRAW_GEOLOGIC_COLUMNAR_SECT {
    CArray<ZYRDRAW_GEOLOGIC_LEVEL_MARK> markers;
    double barLevel = 0; ///< of the bar's lower end
};

/// Takes its canvas, text height and units from the option record of each call.
class CZyrDrawBase_GeoDraw : public CZyrDrawBase_DrawCtrl {
public:
    using Option = ZYRDRAW_GEOLOGIC_COLUMNAR_OPTION;

    void DrawGeologicColumnarSect(CDC* dc, const Option& option, const ZYRDRAW_GEOLOGIC_COLUMNAR_SECT& section);
    void DrawGeologicColumnarSect(CDC* dc, const Option& option, const ZYRDRAW_GEOLOGIC_COLUMNAR_SECT_TERV& section);
    /// Fills the rectangle with white; `yUp` for a context whose y axis points up.
    void EraseBkgnd(CDC* dc, const CRect& rect, bool yUp);

    void Set_EntityFormat(const Option& option, const CArray<ZYRDRAW_GEOLOGIC_DATA>& layers);
    /// Adds the table, in the display unit with the top of the range at y = 0. Gives its four edges, the y of its
    /// ground line, and the levels at which its range begins and ends.
    void Make_GeologicColumnarSect(const Option& option, const ZYRDRAW_GEOLOGIC_COLUMNAR_SECT& section, double& right,
                                   double& left, double& top, double& bottom, double& ground, double& topLevel,
                                   double& bottomLevel);
    /// Adds the table, the bar and the markers.
    void Make_GeologicColumnarSect_Terv(const Option& option, const ZYRDRAW_GEOLOGIC_COLUMNAR_SECT_TERV& section);
    /// The twelve strokes of a ground symbol in the box of a line, or hanging from a level one.
    static void Make_GroundMark(T_ZYR_LINE_R box, CArray<T_ZYR_LINE_R>& strokes);

private:
    using Table = zyr::geo::Table;

    void BeginDrawing(CDC* dc, const Option& option, const CArray<ZYRDRAW_GEOLOGIC_DATA>& layers);
    void FitAndDraw(const Option& option);
    void SetDrawFormats(const Option& option, const CArray<ZYRDRAW_GEOLOGIC_DATA>& layers);
    void SetTextFormats(const Option& option);
    void SetChartFormat(const Option& option);

    void DrawTable(const Table& table, const Option& option);
    void DrawDepthScale(const Table& table, const Option& option);
    void DrawLayers(const Table& table, const Option& option);
    void DrawFrame(const Table& table, const Option& option);
    void DrawChart(const Table& table, const Option& option);
    void DrawGroundMark(const Table& table, const T_ZYR_POINT& start);
    void DrawMarkers(const Table& table, const CArray<ZYRDRAW_GEOLOGIC_LEVEL_MARK>& markers, double barX);
    void AddLine(int key, const T_ZYR_POINT& from, const T_ZYR_POINT& to);
    void AddRect(int key, const T_ZYR_POINT& corner, const T_ZYR_POINT& opposite);
    void AddText(int key, const CString& text, const T_ZYR_POINT& position);
};
