// What the bolt-check drawer and the stiffener-check drawer share: section sketches, check points and stress diagrams.

#pragma once

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/frame/sketch_drawer.h"

namespace zyr {

/// A section for the sketches of the check drawers. Lengths are in the length unit that the canvas names.
struct CheckSection {
    enum Material { Concrete = 1, Steel = 2 };

    int type = 0;         ///< a Material; it chooses the fill
    CString shape;        ///< "P" pipe, "SR" round bar, "GEN" no outline, or another code of "base/zyrbase_tool.h"
    double dims[18] = {}; ///< height and width first; for "P" and "SR" diameter and wall thickness
    CArray<ZYR_GSEC_VERTEX> checkPoints; ///< from the section's centre; numbered from 1
    CArray<ZYR_GSEC_POLYGON> polygons;   ///< these three are the host's own and are not drawn
    CArray<ZYR_GSEC_POLYGON> subPolygons;
    CArray<ZYR_GSEC_LINE> lines;
};

/// The entry points, which take a context, paint a whole picture. The other public operations only add units.
class CheckDrawerBase : public SketchDrawer {
public:
    /// The section as `Draw_Shape_sRect` fits and outlines it, and its check points.
    void Draw_Section(CDC* dc, const CheckSection& section, bool outline, bool dimensions, bool fill, bool checkPoints);

    // The section centred on the origin: with its width and height, the same with axes, and with axes and diameter.
    // `fit` fits it into the canvas.
    void Draw_Shape(const CheckSection& section, bool dimensions, bool fill, bool fit);
    void Draw_Shape_sRect(const CheckSection& section, bool dimensions, bool fill, bool fit);
    void Draw_Shape_sTrck(const CheckSection& section, bool dimensions, bool fill, bool fit);
    void Draw_Shape_sCirc(const CheckSection& section, bool dimensions, bool fill, bool fit);

    /// The outline with its lower-left corner at (x0, y0). `extent` receives its edges, or for a section without an
    /// outline those of the box of dims[1] by dims[0]. The nameless flags have no effect.
    void Draw_Shape_Sect(const CheckSection& section, ZYR_GSEC_BOX& extent, double x0, double y0, bool, bool fill,
                         bool axes, bool = false, bool = false);
    /// The same for a round bar and for a pipe.
    void Draw_Shape_Sect_sCirc(const CheckSection& section, ZYR_GSEC_BOX& extent, double x0, double y0, bool fill,
                               bool highlight);
    void Draw_Shape_Sect_vCirc(const CheckSection& section, ZYR_GSEC_BOX& extent, double x0, double y0, bool fill);

    /// Marks and numbers the check points. The model must have been fitted.
    void Draw_ChkPoint(const CheckSection& section);

protected:
    CheckDrawerBase();

    /// Stores the formats that both drawers have alike.
    void SetCheckFormats();

    /// Outlines a shape that is neither round nor general, and sets `extent` if it can. By default it does nothing.
    virtual void DrawRegularShape(const CheckSection& section, ZYR_GSEC_BOX& extent, bool fill);
    static int OutlineKey(const CheckSection& section, bool fill);
    static int OpeningKey(bool fill);

    /// The steps of an entry point; without `draw` the picture stays empty.
    void Paint(CDC* dc, bool draw, const std::function<void()>& addUnits);
    /// Fits a box that is centred on the origin; with `dimensions`, it leaves `room` around it, in text heights.
    void FitCentred(double width, double height, bool dimensions, const Margins& room);

    /// A dimension from a point to the right, and one from a point upward.
    void AddWidth(int key, const CString& text, const T_ZYR_POINT& from, double width);
    void AddHeight(int key, const CString& text, const T_ZYR_POINT& from, double height);

    /// A linear stress distribution with five arrows, scaled so that it fills the box of the given lower-left corner.
    /// The arrows have their heads on the zero line. Without any stress it shrinks to the box's left edge.
    void DrawStressDiagram(const T_ZYR_POINT& corner, double width, double height, double top, double bottom);

    double m_dTolerance = kTolerance; ///< check points within this share of the section's size count as one

private:
    void DrawBoxedShape(const CheckSection& section, bool dimensions, bool fill, bool fit, bool axes);
};

} // namespace zyr
