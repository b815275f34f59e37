// The direct section painter: shapes and reinforced-concrete sections, painted without a drawing model.

#pragma once

#include "base/point.h"
#include "framework/geometry.h"
#include "framework/types.h"
#include "window/wnd.h"
#include "zyrdrawbase/records/section.h"

class CDC;

namespace zyr {
struct BarLayers;
struct DirectBarRows;
struct DirectPicture;
} // namespace zyr

/// Paints straight onto a device context, which it leaves as it found it. It never makes a window.
///
///     CZyrDrawBase_SectionFunc painter;
///     painter.Set_Canvas(rect, 0, 1, 0, 14, 6, 0, 0, 2);
///     painter.Draw_Section(&dc, {.strShape = L"SB", .dDim = {600, 400}}, true, true, true);
///
/// Everywhere bDim asks for dimensions, and bFill for the fill or bar colour instead of white. An outline's painter
/// fits the section into 65 % of the canvas; bars are painted with the last fit. Sizes are not checked, and unknown
/// shape codes draw nothing. Texts take the context's text colour and background mode.
class CZyrDrawBase_SectionFunc : public CWnd {
public:
    /// Values of nFace: whose layers are drawn. Any other value draws none.
    enum Face : int { BothFaces = 0, TopFace = 1, BottomFace = 2 };

    /// Sizes are device units, and units are 0 mm, 1 cm, 2 m, 3 in, 4 ft.
    ///
    ///     emfFlag     1 for a metafile whose y axis points up
    ///     axisMode    1 to 3 draw the axes, 2 also the principal axis
    ///     layout      2 leaves out the dimensions of thicknesses and chamfers
    ///     barSize     diameter of a bar's dot, and width of section lines
    ///     stripUnit   the unit whose 1.0 is the width of a unit-width strip
    void Set_Canvas(const CRect& canvas, int emfFlag, int axisMode, int layout, int textHeight, int barSize,
                    int dataUnit, int dimUnit, int stripUnit);
    void Set_CanvasColor(COLORREF fill, COLORREF bar, COLORREF outline);
    /// Fills the canvas with white.
    void EraseBkgnd(CDC* dc) const;

    // Entry points. The outline and the bars each have their own switches.

    void Draw_AxisYZOnly(CDC* dc);
    /// The record's material sets the fill and bar colours, for later calls too.
    void Draw_Section(CDC* dc, const ZYRDRAW_SECT& sect, bool bShape, bool bDim, bool bFill);
    void Draw_Section_Beam(CDC* dc, const ZYRDRAW_SECT_BEAM& beam, bool bShape, bool bBar, bool bShapeDim, bool bBarDim,
                           bool bShapeFill, bool bBarFill);
    /// `angle` is that of the principal axis, in radians from the section's y axis towards its z axis:
    /// counter-clockwise as drawn, on every device.
    void Draw_Section_Column(CDC* dc, const ZYRDRAW_SECT_COLUMN& column, double angle, bool bShape, bool bBar,
                             bool bShapeDim, bool bBarDim, bool bShapeFill, bool bBarFill);
    void Draw_Section_Found(CDC* dc, const ZYRDRAW_SECT_FOUND& footing, bool bShape, bool bBar, bool bShapeDim,
                            bool bBarDim, bool bShapeFill, bool bBarFill);
    void Draw_Section_Rcpl(CDC* dc, const ZYRDRAW_SECT_PLATE& plate, bool bShape, bool bBar, bool bShapeDim,
                           bool bBarDim, bool bShapeFill, bool bBarFill, int nFace);
    void Draw_Section_Wall(CDC* dc, const ZYRDRAW_SECT_WALL& wall, bool bShape, bool bBar, bool bShapeDim, bool bBarDim,
                           bool bShapeFill, bool bBarFill);

    // Shapes. In their names s stands for solid and v for hollow. Tees, boxes, octagons and tracks are centred on the
    // record's centroid, which therefore has to be filled in.

    void Draw_Shape(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill);
    void Draw_Shape_Angle(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill);
    void Draw_Shape_Channel(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill);
    void Draw_Shape_HBeam(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill);
    void Draw_Shape_Tee(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill);
    /// The first outer outline with all openings, or the section lines if there are any. Vertices count from the
    /// centroid.
    void Draw_Shape_Gen(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill);
    void Draw_Shape_sRect(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill);
    void Draw_Shape_vRect(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill);
    void Draw_Shape_sCirc(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill);
    void Draw_Shape_vCirc(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill);
    void Draw_Shape_sOcta(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill);
    void Draw_Shape_vOcta(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill);
    void Draw_Shape_sTrck(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill);
    void Draw_Shape_vTrck(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill);
    void Draw_Shape_sHTrk(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill);

    // Outlines of members. _Rect is the whole section and _UWidth a strip of unit width; without a suffix, the record
    // chooses.

    /// "SB" and "T" only.
    void Draw_Beam(CDC* dc, const ZYRDRAW_SECT_BEAM& beam, bool bDim, bool bFill);
    void Draw_Colm(CDC* dc, const ZYRDRAW_SECT_COLUMN& column, bool bDim, bool bFill);
    void Draw_Found(CDC* dc, const ZYRDRAW_SECT_FOUND& footing, bool bDim, bool bFill);
    void Draw_Found_Rect(CDC* dc, const ZYRDRAW_SECT_FOUND& footing, bool bDim, bool bFill);
    void Draw_Found_UWidth(CDC* dc, const ZYRDRAW_SECT_FOUND& footing, bool bDim, bool bFill);
    void Draw_Plate(CDC* dc, const ZYRDRAW_SECT_PLATE& plate, bool bDim, bool bFill);
    void Draw_Plate_UWidth(CDC* dc, const ZYRDRAW_SECT_PLATE& plate, bool bDim, bool bFill);
    void Draw_Wall(CDC* dc, const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill);
    void Draw_Wall_Rect(CDC* dc, const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill);
    void Draw_Wall_UWidth(CDC* dc, const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill);

    // Bars; bDim dimensions the depth of the outer layers. A row by spacing starts at the left edge, and a cross marks
    // its end unless a bar lies there. A row, or a run from corner to corner, takes at least two bars.

    void Draw_Rebar_Beam(CDC* dc, const ZYRDRAW_SECT_BEAM& beam, bool bDim, bool bFill) const;
    void Draw_Rebar_Beam_Rect(CDC* dc, const ZYRDRAW_SECT_BEAM& beam, bool bDim, bool bFill) const;
    void Draw_Rebar_Beam_Tee(CDC* dc, const ZYRDRAW_SECT_BEAM& beam, bool bDim, bool bFill) const;
    void Draw_Rebar_Found(CDC* dc, const ZYRDRAW_SECT_FOUND& footing, bool bDim, bool bFill) const;
    void Draw_Rebar_Found_Rect(CDC* dc, const ZYRDRAW_SECT_FOUND& footing, bool bDim, bool bFill) const;
    void Draw_Rebar_Found_UWidth(CDC* dc, const ZYRDRAW_SECT_FOUND& footing, bool bDim, bool bFill) const;
    void Draw_Rebar_Plate(CDC* dc, const ZYRDRAW_SECT_PLATE& plate, bool bDim, bool bFill, int nFace) const;
    void Draw_Rebar_Plate_UWidth(CDC* dc, const ZYRDRAW_SECT_PLATE& plate, bool bDim, bool bFill, int nFace) const;
    void Draw_Rebar_Wall(CDC* dc, const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill) const;
    /// The top layers are measured from the thickness without dAddH.
    void Draw_Rebar_Wall_Rect(CDC* dc, const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill) const;
    void Draw_Rebar_Wall_UWidth(CDC* dc, const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill) const;

    void Draw_Rebar_Colm(CDC* dc, const ZYRDRAW_SECT_COLUMN& column, bool bDim, bool bFill) const;
    void Draw_Rebar_Colm_Rect(CDC* dc, const ZYRDRAW_SECT_COLUMN& column, bool bDim, bool bFill) const;
    void Draw_Rebar_Colm_Circ(CDC* dc, const ZYRDRAW_SECT_COLUMN& column, bool bDim, bool bFill) const;
    void Draw_Rebar_Colm_Octa(CDC* dc, const ZYRDRAW_SECT_COLUMN& column, bool bDim, bool bFill) const;
    void Draw_Rebar_Colm_Trck(CDC* dc, const ZYRDRAW_SECT_COLUMN& column, bool bDim, bool bFill) const;
    void Draw_Rebar_Colm_Htrk(CDC* dc, const ZYRDRAW_SECT_COLUMN& column, bool bDim, bool bFill) const;
    void Draw_Rebar_Colm_Gen(CDC* dc, const ZYRDRAW_SECT_COLUMN& column, bool, bool bFill) const;

protected:
    // Section coordinates are thousandths of the records' unit from the section's lower-left corner, y upward. The
    // primitives take device points, and throw CInvalidArgException if there are too few.

    using Points = CArray<CPoint>;

    enum Direction : int { ByEnds = 0, Vertical = 1, Horizontal = 2 };

    /// Fits a box of section coordinates. False, with the fit unchanged, for an empty canvas or box.
    bool CalcScaleFactor(double minX, double maxY, double maxX, double minY);
    /// Fits a section with each edge moved by a share of its size; negative shares move it left or down.
    bool CalcCanvasRange(double width, double height, double left, double bottom, double right, double top);
    /// The factor that turns a length of the records into the given unit; 1 when either unit is unknown.
    double Cng_UnitLen(int unit) const;
    /// Both append to their second array.
    void MappingCoord(const Points& section, Points& device) const;
    static void OffsetCoord(const Points& points, Points& moved, double dx, double dy);

    void Draw_Concrete(CDC* dc, const Points& vertices, bool bFill) const;
    /// The ellipse in the box of two corners.
    void Draw_rConcrete(CDC* dc, const Points& corners, bool bFill) const;
    /// Leaves out the marks that do not lie wholly on the canvas.
    void Draw_Rebar(CDC* dc, const Points& centres, bool bFill, bool bLastCross) const;
    void Draw_LineSect(CDC* dc, const Points& vertices, const CArray<ZYRDRAW_GSEC_LINE>& lines) const;
    /// A dimension that is neither vertical nor horizontal gets no text and no ticks.
    void Draw_Dimension(CDC* dc, const Points& ends, const CString& text, int direction) const;
    /// The left and right end of the y axis, then the lower and upper end of the z axis.
    void Draw_AxisYZ(CDC* dc, const Points& ends) const;

    /// The fields of zyr::InnerOctagon for the depth dDim[4], and whether it is a proper octagon.
    static bool CalcSectRegular_InOCT(const ZYRDRAW_SECT_COLUMN& column, double& innerH, double& innerB,
                                      double& innerLegX, double& innerLegY, double& cornerDist, double& chamferAngle);

    // The placers of "zyrdrawbase/frame/bar_placing.h", from section coordinates to appended device points.

    bool Draw_LineChkRebar(bool bWithEnds, double x1, double x2, double y1, double y2, int count, Points& pts) const;
    /// A count of 1 or less places no bar.
    bool Draw_LineChkRebar_BeamType(bool bWithEnds, double x1, double x2, double y1, double y2, double count,
                                    Points& pts, bool& bEndAdded) const;
    /// On the circle about (cx, cy) through (px, py), or on one of its halves when they are drawn `gap` apart.
    bool Draw_CircChkRebar(double px, double cx, double py, double cy, int count, Points& pts) const;
    bool Draw_CirLChkRebar(double px, double cx, double py, double cy, double gap, int count, Points& pts) const;
    bool Draw_CirRChkRebar(double px, double cx, double py, double cy, double gap, int count, Points& pts) const;

private:
    static constexpr COLORREF kConcreteColor = 0xD7FFFF;
    static constexpr COLORREF kSteelColor = 0x000080;

    bool IsMetafile() const { return m_emfFlag != 0; }
    /// The sign of the device's y towards the top of the page.
    int Upward() const { return IsMetafile() ? 1 : -1; }
    bool IsOnCanvas(CPoint centre, int radius) const;
    /// Truncates section points and maps them.
    Points ToDevice(const CArray<T_ZYR_POINT>& points) const;
    /// The same for points of a record that count from `origin`, which is in the record's unit too.
    Points ToDevice(const CArray<ZYRDRAW_GSEC_VERTEX>& vertices, const ZYRDRAW_GSEC_VERTEX& origin) const;
    /// Writes `size`, a length in section coordinates, in the dimension unit.
    void PaintSize(CDC* dc, double size, const T_ZYR_POINT& from, const T_ZYR_POINT& to, int direction = ByEnds) const;
    void PaintDimensionText(CDC* dc, CPoint from, CPoint to, const CString& text, bool isVertical) const;

    /// What every outline's painter does: fit, outline and hole, axes and dimensions.
    void PaintPicture(CDC* dc, const zyr::DirectPicture& picture, bool bDim, bool bFill);
    void FitPicture(const zyr::DirectPicture& picture, bool bDim);
    void AnnotatePicture(CDC* dc, const zyr::DirectPicture& picture, bool bDim) const;
    bool HasDetailDimensions() const;

    /// In section coordinates.
    double StripWidth() const;
    void PaintRows(CDC* dc, const zyr::BarLayers& layers, const zyr::DirectBarRows& rows, bool bDim, bool bFill,
                   int nFace = BothFaces) const;
    void PaintRow(CDC* dc, const ZYRDRAW_MBAR_BEAM& layer, bool bySpacing, const zyr::DirectBarRows& rows, Face face,
                  bool bFill) const;

    /// A run of column bars; the corners belong to the runs with ends.
    Points Run(bool withEnds, const T_ZYR_POINT& from, const T_ZYR_POINT& to, int count) const;
    void PaintRing(CDC* dc, std::initializer_list<Points> runs, bool bFill) const;
    void PaintTopCover(CDC* dc, const ZYRDRAW_SECT_COLUMN& column) const;

    // The fit, in device units.
    double m_offsetX = 0;
    double m_offsetY = 0;
    double m_scale = 0;

    double m_axisAngle = 0;
    int m_emfFlag = 0;
    int m_axisMode = 0;
    int m_layout = 0;
    int m_textHeight = 12;
    int m_barSize = 4;
    int m_dimUnit = 0;
    int m_dataUnit = 0;
    int m_stripUnit = 0;
    COLORREF m_fillColor = kConcreteColor;
    COLORREF m_barColor = kSteelColor;
    COLORREF m_outlineColor = 0x000000;
    CRect m_canvas;
};
