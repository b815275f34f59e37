// The plan of a slab panel with its edge beams and schematic bars: rectangular, or of any polygonal outline.

#pragma once

#include "zyrdrawbase/frame/canvas_drawer.h"

#include <initializer_list>

namespace zyr {

/// Any other value draws no bars.
enum class SlabBarScheme : int {
    ShortTopBars = 0,      ///< top bars over the supports and cranked bars; no bars in a polygonal slab
    ContinuousTopBars = 1, ///< and cranked bars
    StraightBars = 2,
};

/// Any other value gives a one-way panel with the strips and labels of a two-way one.
enum class SlabSpan : int { OneWay = 0, TwoWay = 1 };

} // namespace zyr

struct ZYRDRAW_GSEC_VERTEX_SLAB {
    double x = 0;
    double y = 0;
};

/// The beam on an edge. Here and below, all lengths share one unit.
struct ZYRDRAW_SECT_SLAB_GEN_BEAM {
    bool isDrawn = false;
    int support = 0; ///< 0 gives a dotted edge line, any other value a bold one
    double width = 0;
    double depth = 0;
};

/// A slab of polygonal outline.
struct ZYRDRAW_SECT_SLAB_GEN {
    double rebarAngle = 0;                     ///< of the main bars, in degrees
    CArray<ZYRDRAW_GSEC_VERTEX_SLAB> vertices; ///< on the beams' axes, counter-clockwise
    CArray<ZYRDRAW_SECT_SLAB_GEN_BEAM> beams;  ///< none, or one for each edge; edge i starts at vertex i
};

struct ZYRDRAW_SECT_SLAB {
    double lengthX = 0; ///< between the beams' axes; drawn upright
    double lengthY = 0; ///< drawn level
    zyr::SlabBarScheme rebarType = zyr::SlabBarScheme::ShortTopBars;
    zyr::SlabSpan slabType = zyr::SlabSpan::OneWay;
    int edgeCase = 0;       ///< which edges are continuous, 0 to 9
    double beamWidth1 = 0;  ///< top
    double beamWidth2 = 0;  ///< bottom
    double beamWidth3 = 0;  ///< left
    double beamWidth4 = 0;  ///< right
    bool extraBars = false; ///< along the bottom and the right beam of a two-way panel
    bool isGeneral = false; ///< draw `general`; of the fields above only rebarType then counts
    ZYRDRAW_SECT_SLAB_GEN general;
};

/// Drawing changes the record: the beams of a one-way panel become lengthX / 15 wide, and a polygonal slab without
/// beams gets undrawn ones. A polygon of fewer than three vertices, or with a wrong number of beams, draws nothing.
class CZyrDrawBase_SlabDraw : public zyr::CanvasDrawer {
public:
    CZyrDrawBase_SlabDraw();

    /// Without `detail`, a polygonal slab shows only its outline and bars.
    void Draw_Section_Slab(CDC* dc, ZYRDRAW_SECT_SLAB& slab, bool detail);
    /// The same with the margins of a report picture.
    void Draw_Section_Slab_QReport(CDC* dc, ZYRDRAW_SECT_SLAB& slab, bool detail);
    /// Both with further arguments, which are not read.
    void Draw_Section_Slab(CDC* dc, CArray<CString>&, ZYRDRAW_SECT_SLAB& slab, bool, bool, bool, bool, bool, bool, int,
                           int, int, bool detail)
    {
        Draw_Section_Slab(dc, slab, detail);
    }
    void Draw_Section_Slab_QReport(CDC* dc, CArray<CString>&, ZYRDRAW_SECT_SLAB& slab, bool, bool, bool, bool, bool,
                                   bool, int, int, int, bool detail)
    {
        Draw_Section_Slab_QReport(dc, slab, detail);
    }

    void Set_EntityFormat() override;
    /// The same, and the text formats that follow the edges and bars of a polygonal slab.
    void Set_EntityFormat(const ZYRDRAW_SECT_SLAB& slab);
    /// The formats of the strips and the bars.
    void Set_DrawFormat();

    /// Removes all units, makes the panel 400 wide and 600 high, and draws the empty model.
    void Make_DrawUnit(CDC* dc, bool fit);

    // The steps below only add units, about the panel of the last entry point or of `Make_DrawUnit`.

    /// The whole picture.
    void Draw_Shape(ZYRDRAW_SECT_SLAB& slab);

    /// The four beams of a two-way panel.
    void DrawOutLine(const ZYRDRAW_SECT_SLAB& slab);
    void DrawOutLine1Way(const ZYRDRAW_SECT_SLAB& slab);
    /// A break line that runs down past both points by `size`.
    void DrawEllipseMark(const T_ZYR_POINT& top, const T_ZYR_POINT& bottom, double size, int key);
    /// The clear area, the strip boundaries and the edge lines.
    void DrawInLine(const ZYRDRAW_SECT_SLAB& slab);
    /// The beams' axes and the dimensions of the strips.
    void DrawSteelLine(const ZYRDRAW_SECT_SLAB& slab);
    /// The beams' names.
    void DrawRebarText(const ZYRDRAW_SECT_SLAB& slab);
    void Draw_AxisXY(const ZYRDRAW_SECT_SLAB& slab);

    /// The bars of the record's scheme, and the extra bars.
    void DrawCenterSteel(const ZYRDRAW_SECT_SLAB& slab);
    void DrawSteelLineA(const ZYRDRAW_SECT_SLAB& slab);
    void DrawSteelLineB(const ZYRDRAW_SECT_SLAB& slab);
    void DrawSteelLineC(const ZYRDRAW_SECT_SLAB& slab);
    void DrawCenterRebarExtra(const ZYRDRAW_SECT_SLAB& slab);

    /// The slab from the side, on the right of the panel, with the supports of its edge case.
    void DrawSupport(const ZYRDRAW_SECT_SLAB& slab);
    /// A level line that is hatched above or below. Always true.
    bool DrawSupport_Fix(const T_ZYR_POINT& middle, double width, double height, bool up);
    /// A triangle that opens to the right.
    void DrawSupport_Pin(const T_ZYR_POINT& tip, double width, double halfHeight);
    void DrawLine(const T_ZYR_POINT& from, double rightward, double downward, int key);
    /// Dimensions and bar labels at fixed offsets that suit the panel of `Make_DrawUnit`. Replaces some formats.
    void DrawDimension(const ZYRDRAW_SECT_SLAB& slab);

private:
    /// The axes of the four beams.
    struct Panel {
        double left = 0;
        double right = 0;
        double bottom = 0;
        double top = 0;
    };

    /// The name of a bar: its leader leaves the bar at `bar` and ends abreast of `label`.
    struct BarLabel {
        const wchar_t* name;
        double bar;
        double label;
    };

    using Outline = CArray<T_ZYR_POINT>;

    void DrawPicture(CDC* dc, ZYRDRAW_SECT_SLAB& slab, bool detail, const zyr::Margins& panelMargins);
    void SetDrawFormats();
    void SetTextFormats();
    void SetDimensionFormats();

    void DrawInLine2Way(const ZYRDRAW_SECT_SLAB& slab, double inset);
    void DrawInLine1Way(const ZYRDRAW_SECT_SLAB& slab, double inset);
    void DrawStripDimensions(const ZYRDRAW_SECT_SLAB& slab, const T_ZYR_POINT& overshoot);
    void DrawCrankedBars(const ZYRDRAW_SECT_SLAB& slab, bool continuousTop);
    void DrawLabelsBelow(const ZYRDRAW_SECT_SLAB& slab, std::initializer_list<BarLabel> labels);
    void DrawLabelBeside(const ZYRDRAW_SECT_SLAB& slab, const BarLabel& label, int key);

    void DrawGeneralSectionSlab(ZYRDRAW_SECT_SLAB& slab);
    bool CreateOffsetPoint(double offset, bool insertCorners);
    void DrawPolygon(const Outline& outline, int key) { AddPolygon(key, outline); }
    void DrawCenterLine(double extension);
    void DrawSupportCondition(const Outline& outline);
    void DrawBeamInfo();
    void DrawRebarTypeB(const T_ZYR_RECT_R& box, double angle);
    void DrawRebarTypeC(const T_ZYR_RECT_R& box, double angle);
    void DrawRebarAngle(const T_ZYR_POINT& centre, double length, double angle);

    Panel m_panel;
    T_ZYR_POINT m_canvasCentre;
    bool m_detail = false;

    ZYRDRAW_SECT_SLAB_GEN m_general;
    CArray<int> m_edgeTextKeys;
    Outline m_outerFaces;
    Outline m_innerFaces;
    Outline m_supportLine;
};
