// The section of a composite slab on a trapezoidal steel deck.

#pragma once

#include "zyrdrawbase/frame/canvas_drawer.h"

/// Lengths are millimetres: the figures have no decimals, and the gaps around the bars are 1 and 2 units.
struct ZYRDRAW_SECT_DECKSLAB {
    double topping = 0;      ///< concrete above the deck's top flange
    double bar1Diameter = 0; ///< X1, in the topping above each trough
    double bar2Diameter = 0; ///< X2, low in each trough
    double bar3Diameter = 0; ///< X3, beside X1
    double lineGap = 0;      ///< between the two lines of the cross bar Y1
    double deckHeight = 0;
    double pitch = 0;
    double bottomWidth = 0;    ///< of a trough
    double topWidth = 0;       ///< of a trough's opening
    double plateThickness = 0; ///< drawn twice as thick
};

/// Draws two pitches of the deck with their dimensions, and on request the bars. Of the canvas settings it reads the
/// rectangle, the metafile flag and the text height; of the colours, the background and the line colour.
class CZyrDrawBase_DeckSlabDraw : public zyr::CanvasDrawer {
public:
    void Draw_Section_DeckSlab(CDC* dc, const ZYRDRAW_SECT_DECKSLAB& deck, bool withBars);

    void Set_EntityFormat() override;
    /// Only adds the units.
    void Draw_DeckSlab(const ZYRDRAW_SECT_DECKSLAB& deck, bool withBars);

    /// Both add a unit that starts at `pen`, and move `pen` to its end.
    void DrawLine(T_ZYR_POINT& pen, double dx, double dy, int key);
    void DrawDim(T_ZYR_POINT& pen, double dx, double dy, int key, const CString& text);
    /// A rectangle that hangs from its top-left corner.
    void DrawRect(const T_ZYR_POINT& corner, double width, double height, int key);

protected:
    /// Also empties the model.
    void ApplyCanvas(const zyr::CanvasSettings& settings) override;

private:
    // `origin` is the left end of the section, at the level of the deck's underside.
    void DrawPlate(const ZYRDRAW_SECT_DECKSLAB& deck, const T_ZYR_POINT& origin);
    void DrawBars(const ZYRDRAW_SECT_DECKSLAB& deck, const T_ZYR_POINT& origin);
    void DrawWidth(T_ZYR_POINT start, double width, int key);
};
