// Boring logs, with or without the applied pile, and the plan of a pile group.

#pragma once

#include "graphics/metafile.h"
#include "zyrdrawbase/frame/canvas_drawer.h"
#include "zyrdrawbase/members/foundation/boring_records.h"

#include <functional>

namespace zyr::boring {
struct Column;
struct PileLayout;
} // namespace zyr::boring

/// Call `Set_Canvas`, perhaps `Set_StrRes`, and then an entry point. Sizes are meant for pixels: texts are 9 units
/// high. A log is not fitted: it has the canvas's size and starts at the context's origin. A layer of a negative soil
/// type throws the invalid-argument exception.
class CZyrDrawBase_SoilColumnDraw : public zyr::CanvasDrawer {
public:
    using CanvasDrawer::Set_Canvas;
    /// An emfFlag of 1 means a metafile whose y axis points up.
    void Set_Canvas(const CRect& canvas, int emfFlag) { ApplyCanvas({.canvas = canvas, .metafile = emfFlag == 1}); }
    /// Replaces the labels of later logs.
    void Set_StrRes(const ZYRDRAW_GRND_STR_MSG* texts);
    void Set_EntityFormat() override;

    /// The bool is not read.
    void Draw_SoilColumn(CDC* dc, const ZYRDRAW_GRND_SECT& boring, const ZYRDRAW_FOUN_SECT& footing, bool = false);
    void Draw_SoilColumn_Pile(CDC* dc, const ZYRDRAW_GRND_SECT& boring, const ZYRDRAW_PILE_SECT& pile,
                              const ZYRDRAW_FOUN_SECT& footing);
    void Draw_PileArrange(CDC* dc, const ZYRDRAW_PILE_ARRANGE& group);

    // The same pictures as enhanced metafiles, which they fill; `dc` only measures texts. A file that cannot be created
    // is not drawn. The logs first make the canvas 50 units high for each metre of depth, and it stays so.

    void Draw_SoilColumn_Emf(CDC* dc, const ZYRDRAW_GRND_SECT& boring, const ZYRDRAW_FOUN_SECT& footing, bool,
                             const CString* path);
    void Draw_SoilColumn_Pile_Emf(CDC* dc, const ZYRDRAW_GRND_SECT& boring, const ZYRDRAW_PILE_SECT& pile,
                                  const ZYRDRAW_FOUN_SECT& footing, const CString* path);
    void Draw_PileArrange_Emf(CDC* dc, const ZYRDRAW_PILE_ARRANGE& group, const CString* path);
    /// The size of a canvas unit in those files, in 0.01 mm. Always true.
    static bool getMetaFileScale(int* scale);
    /// Closes the metafile, if one is open. The entry points do so on every way out.
    void ReleaseMetaFile();

    /// The draw format of a soil; an unknown one leaves `key` alone.
    static void GetSymbolFormat(zyr::BoringSoil soil, int* key);
    /// Empty for a soil beyond the list of names.
    void GetSymbolName(zyr::BoringSoil soil, CString* name) const;
    /// The bottom of the deepest layer, but at least 5 m.
    static void GetMaxDepth(const ZYRDRAW_GRND_SECT& boring, double* depth);
    /// The same, measured from the footing's bottom.
    static void GetMaxDepth(const ZYRDRAW_GRND_SECT& boring, const ZYRDRAW_FOUN_SECT& footing, double* depth);
    /// The largest diameter, enlarged ends included.
    static void GetMaxThick(const CArray<ZYRDRAW_PILE_DETAIL>& segments, double* diameter);

protected:
    using Column = zyr::boring::Column;

    // Each adds units from canvas units, y downward.

    void DrawLine(const T_ZYR_POINT& from, double dx, double dy, int key);
    /// Under the key of a soil, the rectangle is filled with that soil's symbol.
    void DrawRect(const T_ZYR_POINT& corner, double width, double height, int key);
    void DrawCirc(const T_ZYR_POINT& centre, double radius, int key);
    void DrawRhom(const T_ZYR_POINT& centre, double halfDiagonal, int key);
    void DrawTextW(const T_ZYR_POINT& position, const CString& text, int key);
    void DrawDim(const T_ZYR_POINT& from, const T_ZYR_POINT& to, const CString& text, int key);
    /// An upright strip that is centred on `start`.
    void DrawHatchingLine(const T_ZYR_POINT& start, double height, int key, double width);
    /// A heading cell.
    void DrawColumn_form(double x, double width, double height, const CString& heading);

    void Draw_SoilColumn_Sect(const ZYRDRAW_GRND_SECT& boring, const ZYRDRAW_FOUN_SECT& footing);
    void Draw_SoilColumn_Sect(const ZYRDRAW_GRND_SECT& boring, const ZYRDRAW_PILE_SECT& pile,
                              const ZYRDRAW_FOUN_SECT& footing);
    void Draw_PileArrange_Sect(const ZYRDRAW_PILE_ARRANGE& group);

    // The bodies of a log's columns.

    void DrawMark_Column(const Column& column);
    void DrawDepth_Column(const Column& column, const ZYRDRAW_GRND_SECT& boring);
    void DrawThick_Column(const Column& column, const ZYRDRAW_GRND_SECT& boring);
    void DrawSymbol_Column(const Column& column, const ZYRDRAW_GRND_SECT& boring);
    void DrawClass_Column(const Column& column, const ZYRDRAW_GRND_SECT& boring);
    /// The geologic eras.
    void DrawPile_Column(const Column& column, const ZYRDRAW_GRND_SECT& boring);
    void DrawBaseWL_Column(const Column& column, const ZYRDRAW_GRND_SECT& boring);
    void DrawNVal_Column(const Column& column, const ZYRDRAW_GRND_SECT& boring);
    /// The same over the footing's block.
    void DrawNVal_Column(const Column& column, const ZYRDRAW_GRND_SECT& boring, const ZYRDRAW_FOUN_SECT& footing);
    /// The pile with relative widths.
    void DrawPile_Column(const Column& column, const ZYRDRAW_PILE_SECT& pile);
    /// The pile to scale, with its footing and the ground level.
    void DrawPile_Column(const Column& column, const ZYRDRAW_FOUN_SECT& footing, const ZYRDRAW_PILE_SECT& pile);

private:
    void SetDrawFormats();
    void SetTextFormats();
    void SetDimensionFormats();
    void SizeCanvasForDepth(double depth);
    void WriteMetafile(CDC* dc, const CString* path, const std::function<void()>& build);

    void DrawShape(CArray<T_ZYR_POINT> points, int key);
    void DrawSoilSymbol(const T_ZYR_POINT& corner, double width, double height, int key);
    void DrawLoam(const T_ZYR_POINT& corner, double width, double height);
    void DrawSilt(const T_ZYR_POINT& corner, double width, double height);

    /// Draws all but the last column, and returns that.
    Column DrawLeadingColumns(const ZYRDRAW_GRND_SECT& boring, double topDepth, double range);
    Column CrossOutAboveBoring(Column layers, double boringTop);
    void DrawFrame(const Column& column);
    void DrawLayerBottom(const Column& column, double depth, double figure);
    void DrawEraHeading(const Column& column);
    void DrawGraphHeading(const Column& column, bool withTitle);
    void DrawTestResults(const Column& column, const ZYRDRAW_GRND_SECT& boring);

    void DrawPileSegments(const zyr::boring::PileLayout& layout, const ZYRDRAW_PILE_SECT& pile);
    void DrawPileBody(const zyr::boring::PileLayout& layout, const ZYRDRAW_PILE_SECT& pile, int index);

    CMetaFileDC m_metafile;
    ZYRDRAW_GRND_STR_MSG m_texts;
};
