// The section drawer: steel and concrete cross-sections with their bars, ties, axes and dimensions.

#pragma once

#include "zyrdrawbase/records/section.h"
#include "zyrdrawbase/records/section_option.h"
#include "zyrdrawbase/section/section_drawer.h"

#include <optional>
#include <span>
#include <vector>

namespace zyr {
struct BarBox;
struct BarLayers;
struct BarRun;
struct DrawnLayers;
} // namespace zyr

struct ZYRDRAW_STRESS_LABEL {
    double dX = 0.0;
    double dY = 0.0;
    CString strText;
};

/// A stress diagram as the host has worked it out, in drawing coordinates. The four lists are drawn alike, in order.
struct ZYRDRAW_STRESS_DIAGRAM {
    double dOriginX = 0.0; ///< from the picture's left edge; it steers the fit and moves nothing
    double dOriginY = 0.0; ///< from its bottom edge
    double dHeight = 0.0;
    double dWidth = 0.0;
    CArray<ZYRDRAW_GSEC_POLYGON> arPoly1;
    CArray<ZYRDRAW_GSEC_POLYGON> arPoly2;
    CArray<ZYRDRAW_GSEC_POLYGON> arPoly3;
    CArray<ZYRDRAW_GSEC_POLYGON> arPoly4;
    CArray<ZYRDRAW_STRESS_LABEL> arLabel1;
    CArray<ZYRDRAW_STRESS_LABEL> arLabel2;
    CArray<ZYRDRAW_STRESS_LABEL> arLabel3;
    CArray<ZYRDRAW_STRESS_LABEL> arLabel4;
};

/// An entry point takes a device context and draws one whole picture on it:
///
///     CZyrDrawBase_SectDraw drawer;
///     drawer.Set_Canvas({.canvas = rect, .textHeight = 14, .penWidth = 2});
///     drawer.Draw_Section(&dc, {.strShape = L"SB", .dDim = {600, 400}}, true, true, true, false, true);
///
/// A painter takes none and only adds units to the model. The switches mean the same everywhere:
///
///     bShape, bBar   draw the outline; the reinforcement
///     bDim           draw dimensions, and keep room for them when fitting
///     bFill          fill with the material's colour
///     bFit           fit the paper to this section
///     bAxis          draw the axes, as the canvas's axis mode says
///     bAxisXY        name the axes x and y instead of y and z
class CZyrDrawBase_SectDraw : public zyr::SectionDrawer {
public:
    /// Values of `SetPromgramID` that change the picture.
    enum ProgramID : UINT { CentredOutlinesProgram = 5, AngleLegOnTopProgram = 6 };

    /// Chooses the colour of a bar mark or a highlight.
    enum BarKind : int { BarKind1 = 1, BarKind2 = 2, BarKind3 = 3, BarKind4 = 4 };

    /// Values of nFace: whose main layers are drawn. Any other value draws none.
    enum Face : int { BothFaces = 0, TopFace = 1, BottomFace = 2 };
    /// Values of nSideBar. A CBSF section has its marker line for SideBarColumns, and no skin bars.
    enum SideBars : int { NoSideBars = 0, SideBarColumns = 1, FirstSkinBars = 2, BothSkinBars = 3 };
    /// Values of nStirrup.
    enum Stirrup : int { NoStirrup = 0, WithStirrup = 1 };
    /// Values of the canvas's rebarPosiMode.
    enum BarZones : int { NoBarZones = 1, DottedBarZones = 2, FilledBarZones = 3 };

    using Points = CArray<T_ZYR_POINT>;

    CZyrDrawBase_SectDraw();

    // Settings

    using CanvasDrawer::Set_Canvas;
    /// With the force units of the records and of the texts: 0 kgf, 1 tonf, 2 N, 3 kN, 4 lbf, 5 kip.
    void Set_Canvas(const CRect& canvas, int emfFlag, int axisMode, int axisStyle, int dimLevel, int drawKind,
                    int textHeight, int rebarPosiMode, int barMarkSize, int penWidth, int markSize, int lenUnit,
                    int dimLenUnit, int lenUnit2, double areaRatio, const CString& axisLabel, int textAnchor,
                    int forceUnit, int displayForceUnit);
    void ReplaceSteelColorForAluminum(COLORREF color) { SetCanvasColor(zyr::CanvasRole::Steel, color); }
    /// When set, general sections get margins that follow their proportions, and no origin mark.
    void SetDrawMode(bool drawMode) { m_bDrawMode = drawMode; }
    void SetPromgramID(UINT id) { m_nProgramID = id; }
    void Set_EntityFormat() override;

    // Entry points

    /// A general section of any kind; the model holds the picture afterwards. For a regular section or an unknown kind
    /// the options become the drawer's canvas and colours. False, with a picture of the axes alone, when the section
    /// cannot be drawn.
    bool GDraw_Section(CDC* dc, const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape);
    /// Without bFit the picture keeps the scale of the one before.
    void Draw_Section(CDC* dc, const ZYRDRAW_SECT& sect, bool bShape, bool bDim, bool bFill, bool bChkPoint, bool bFit);
    /// A general section with a dimension on each long edge.
    void Draw_Section_AluGen(CDC* dc, const ZYRDRAW_SECT& sect, bool = false, bool = false, bool = false, bool = false,
                             bool = false);
    void Draw_AxisYZOnly(CDC* dc);

    // Entry points of members with bars. The outline and the bars each have their own switches for dimensions and
    // filling. Parameters without a name are not read.

    void Draw_Section_Beam(CDC* dc, const ZYRDRAW_SECT_BEAM& beam, bool bShape, bool bBar, bool bShapeDim, bool bBarDim,
                           bool bShapeFill, bool bBarFill, int nFace, int nSideBar, int nStirrup, bool = false);
    /// The sections side by side at one scale, their tops in line and each named underneath. Nothing happens unless
    /// there is one name for each. bNarrowFlange cuts the flanges of T-beams; bTurn lays the sections on their side.
    void Draw_Section_BeamList(CDC* dc, const CArray<CString>& names, const CArray<ZYRDRAW_SECT_BEAM>& beams,
                               bool bShape, bool bBar, bool bShapeDim, bool bBarDim, bool bShapeFill, bool bBarFill,
                               int nFace, int nSideBar, int nStirrup, bool bNarrowFlange, bool bTurn);
    void Draw_Section_CbsfList(CDC* dc, const CArray<CString>& names, const CArray<ZYRDRAW_SECT_CBSF>& sections,
                               bool bShape, bool bBar, bool bShapeDim, bool bBarDim, bool bShapeFill, bool bBarFill,
                               int nFace, int, int nStirrup, bool = false);

    /// bBarZone marks where the bars may lie, as the canvas's rebarPosiMode says.
    void Draw_Section_Column(CDC* dc, const ZYRDRAW_SECT_COLUMN& column, double angle, bool bShape, bool bBar,
                             bool bBarZone, bool bShapeDim, bool bBarDim, bool bShapeFill, bool bBarFill);
    void Draw_Section_Column4Tavik(CDC* dc, const ZYRDRAW_SECT_COLUMN& column, double angle, bool bShape, bool bBar,
                                   bool, bool bShapeDim, bool, bool bShapeFill, bool);
    /// Moves the caller's record to the origin. The three marks number all vertices, bars and ties; the three ints
    /// highlight one of each, -1 none.
    void Draw_Section_GenColumn4Tavik(CDC* dc, ZYRDRAW_SECT_GENCOLUMN& column, double angle, bool, bool bBar, bool,
                                      bool, bool, bool, bool, bool bVertexMark, bool bBarMark, bool bTieMark,
                                      int nVertex, int nBar, int nTie);

    void Draw_Section_Corbel(CDC* dc, const ZYRDRAW_SECT_CORBEL& corbel, bool bShape, bool, bool bShapeDim, bool,
                             bool bShapeFill, bool = false, int = 0);
    void Draw_Corbel_EntryBump(CDC* dc, const ZYRDRAW_SECT_CORBEL& corbel, bool bShape, bool, bool bShapeDim, bool,
                               bool bShapeFill, bool = false, int = 0);

    void Draw_Section_Found(CDC* dc, const ZYRDRAW_SECT_FOUND& footing, bool bShape, bool bBar, bool bShapeDim,
                            bool bBarDim, bool bShapeFill, bool bBarFill, int nFace);
    void Draw_Section_FoundShape_OnTop(CDC* dc, const ZYRDRAW_FOUND_SHAPE& footing, bool bShape, bool, bool bShapeDim,
                                       bool, bool bShapeFill, bool = false, int = 0);
    void Draw_Section_FoundShape_OnSide(CDC* dc, const ZYRDRAW_FOUND_SHAPE& footing, bool bShape, bool, bool bShapeDim,
                                        bool, bool bShapeFill, bool = false, int = 0);
    void Draw_Section_PileArray(CDC* dc, const ZYRDRAW_FOUND_SHAPE& footing, bool bShape, bool, bool bShapeDim, bool,
                                bool bShapeFill, bool = false, int = 0);

    void Draw_Section_Rcpl(CDC* dc, const ZYRDRAW_SECT_PLATE& plate, bool bShape, bool bBar, bool bShapeDim,
                           bool bBarDim, bool bShapeFill, bool bBarFill, int nFace, bool bAxis);
    void Draw_Section_Wall(CDC* dc, const ZYRDRAW_SECT_WALL& wall, bool bShape, bool bBar, bool bShapeDim, bool bBarDim,
                           bool bShapeFill, bool bBarFill, int nFace);
    /// The end of a wall, as a dialog and as a report show it. Both write the length drawn into the record's dB.
    void Draw_Section_Wall4Tavik(CDC* dc, ZYRDRAW_SECT_WALL& wall, bool bShape, bool bBar, bool bShapeDim, bool bBarDim,
                                 bool bShapeFill, bool bBarFill, int nFace);
    void Draw_Section_Wall_QReport(CDC* dc, ZYRDRAW_SECT_WALL& wall, bool bShape, bool bBar, bool bShapeDim,
                                   bool bBarDim, bool bShapeFill, bool bBarFill, int nFace);
    void Draw_Section_CurveWall4Tavik(CDC* dc, const ZYRDRAW_SECT_CURVEWALL& wall);
    void Draw_Section_CurveWall_QReport(CDC* dc, const ZYRDRAW_SECT_CURVEWALL& wall);

    // Entry points of a diagram and the section beside it. Each squeezes the CALLER'S record to a width of at most 1.85
    // heights; round columns and half tracks are left as they are. Dimensions, if asked for, read the squeezed sizes.

    void Draw_Section_Beam_With_Diagram(CDC* dc, ZYRDRAW_SECT_BEAM& beam, int, bool bShape, bool bBar, bool bShapeDim,
                                        bool bBarDim, bool bShapeFill, bool bBarFill, int nFace, int nSideBar,
                                        int nStirrup, bool = false);
    void Draw_Section_Column_With_Diagram(CDC* dc, ZYRDRAW_SECT_COLUMN& column, int, double angle, bool bShape,
                                          bool bBar, bool bBarZone, bool bShapeDim, bool bBarDim, bool bShapeFill,
                                          bool bBarFill);
    void Draw_Section_PSC_With_Diagram(CDC* dc, ZYRDRAW_SECT_PSC& psc, int, double angle, bool bShape, bool bBar,
                                       bool bTendon, bool, bool bShapeDim, bool bBarDim, bool bShapeFill,
                                       bool bBarFill);
    /// The same without the tendons.
    void Draw_Section_CSD_With_Diagram(CDC* dc, ZYRDRAW_SECT_PSC& psc, int, double angle, bool bShape, bool bBar, bool,
                                       bool, bool bShapeDim, bool bBarDim, bool bShapeFill, bool bBarFill);
    void Draw_StressDiagram4Web(CDC* dc, ZYRDRAW_STRESS_DIAGRAM& diagram, int, double angle, bool bDraw, bool, bool,
                                bool, bool bDim, bool, bool, bool);

    // Painters of shapes

    /// Calls the painter of the record's shape code; an unknown code draws nothing.
    void Draw_Shape(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bFarWidth,
                    bool bAxisXY);

    void Draw_Shape_HBeam(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_Channel(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_Angle(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_Tee(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_UP(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_Z(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_2Angle(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_2Channel(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_CChannel(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_UDTee(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_BStf(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_PStf(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_URIB(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);

    /// bFarWidth puts the width's dimension farther out; bFlange adds those of a flange.
    void Draw_Shape_sRect(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bFarWidth,
                          bool bAxisXY, bool bFlange);
    // In these names s stands for solid and v for hollow.
    void Draw_Shape_vRect(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_sCirc(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_vCirc(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_sOcta(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_vOcta(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_sTrck(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_vTrck(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_sHTrk(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    void Draw_Shape_rOcta(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY);
    /// A T-beam whose flange is cut to `NarrowedFlangeWidth`, its box centred on the origin.
    void Draw_Shape_tSect(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxisXY);

    /// A section given by its outlines. bVertexMark marks and numbers the first outline's vertices, and nVertex
    /// highlights one of them (-1 for none). With bCentroid the width and the height are dimensioned; without, every
    /// edge longer than dMinEdgePct percent of the smaller of them.
    void Draw_Shape_Gen(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis, bool bAxisXY,
                        bool bVertexMark, int nVertex, bool bOriginMark, double dMinEdgePct, bool bCentroid);

    /// The outline of any shape code, a regular one with its lower-left corner at (x0, y0). dBox receives its extents.
    /// dAngle, in degrees, turns a regular outline, and with it EVERY unit of the model, about the origin.
    void Draw_Shape_Sect(const ZYRDRAW_SECT& sect, ZYR_GSEC_BOX& dBox, double x0, double y0, bool bDim, bool bFill,
                         bool bAxis, bool bAxisXY, double dAngle = 0, bool bAtOrigin = true);
    void Draw_Shape_Sect_sCirc(const ZYRDRAW_SECT& sect, ZYR_GSEC_BOX& dBox, double x0, double y0, bool bFill);
    void Draw_Shape_Sect_vCirc(const ZYRDRAW_SECT& sect, ZYR_GSEC_BOX& dBox, double x0, double y0, bool bFill);

    /// Marks and numbers the check points. The paper must have been fitted.
    void Draw_ChkPoint(const ZYRDRAW_SECT& sect);

    // Painters of stress diagrams: always filled, never dimensioned. bDim only keeps room around them.

    void Draw_StressDiagram(const ZYRDRAW_STRESS_DIAGRAM& diagram, bool bDim, bool bFill, bool bFit, bool, bool, bool);
    /// Without bOrigin the picture is taken to start at (0, 0).
    void Draw_Shape_WebStressDiagram(const ZYRDRAW_STRESS_DIAGRAM& diagram, bool bDim, bool bFill, bool bFit, bool,
                                     bool, bool, double, bool bOrigin);
    /// dBox receives (x0, y0) and the extents of the polygons.
    void Draw_Shape_WebStressDiagram_Web(const ZYRDRAW_STRESS_DIAGRAM& diagram, ZYR_GSEC_BOX& dBox, double x0,
                                         double y0, bool = false, bool = false, bool = false, bool = false, double = 0,
                                         bool = false);

    // Painters of reinforced concrete. Bar marks have their size on the paper, so the outline's painter, which fits the
    // paper, comes first. A bar painter's bDim dimensions the depth of the outer layers, and its bFill fills the marks.

    void Draw_Colm(const ZYRDRAW_SECT_COLUMN& col, bool bDim, bool bFill, bool bFit, bool bAxis, bool bFarWidth,
                   bool bAxisXY);
    /// bRedraw draws the outline again over the core, with dimensions if bOutlineFlag is set.
    void Draw_CoreConcrete_Colm(const ZYRDRAW_SECT_COLUMN& col, bool bRedraw, bool bOutlineFlag, bool bFillCore);
    /// The bars of any column shape; the painters of the single shapes follow.
    void Draw_Rebar_Colm(const ZYRDRAW_SECT_COLUMN& col, bool bDim, bool bFill);
    void Draw_Rebar_Colm_Rect(const ZYRDRAW_SECT_COLUMN& col, bool bDim, bool bFill);
    void Draw_Rebar_Colm_Circ(const ZYRDRAW_SECT_COLUMN& col, bool bDim, bool bFill);
    void Draw_Rebar_Colm_Octa(const ZYRDRAW_SECT_COLUMN& col, bool bDim, bool bFill);
    void Draw_Rebar_Colm_Trck(const ZYRDRAW_SECT_COLUMN& col, bool bDim, bool bFill);
    void Draw_Rebar_Colm_Htrk(const ZYRDRAW_SECT_COLUMN& col, bool bDim, bool bFill);
    void Draw_Rebar_Colm_Gen(const ZYRDRAW_SECT_COLUMN& col, bool bDim, bool bFill);
    /// A rectangle in the Tavik style, with cross ties and a hoop. Every second bar is tied; all are, upright when
    /// dDim[3] exceeds dDim[2] and level when dDim[4] does.
    void Draw_Rebar_Colm_Tvk(const ZYRDRAW_SECT_COLUMN& col, bool bDim, bool bFill);
    /// A dotted ring round the first layer. Throws CInvalidArgException without a layer.
    void Draw_Rebar_Colm_Rond(const ZYRDRAW_SECT_COLUMN& col, bool, bool);
    /// Bands over the runs of bars, labelled "Posi1" to "Posi3". bRedraw draws the outline again over filled bands.
    void Draw_RebarPosi_Colm(const ZYRDRAW_SECT_COLUMN& col, bool bRedraw, bool bOutlineFlag);
    void Draw_RebarPosi_Colm_Rect(const ZYRDRAW_SECT_COLUMN& col, bool bRedraw, bool bOutlineFlag);
    void Draw_RebarPosi_Colm_Circ(const ZYRDRAW_SECT_COLUMN& col, bool bRedraw, bool bOutlineFlag);
    void Draw_RebarPosi_Colm_Octa(const ZYRDRAW_SECT_COLUMN& col, bool bRedraw, bool bOutlineFlag);
    void Draw_RebarPosi_Colm_Trck(const ZYRDRAW_SECT_COLUMN& col, bool bRedraw, bool bOutlineFlag);
    void Draw_RebarPosi_Colm_Htrk(const ZYRDRAW_SECT_COLUMN& col, bool bRedraw, bool bOutlineFlag);

    void Draw_Rebar_Hoop(const ZYRDRAW_SECT_GENCOLUMN& col);
    /// bNumber rings and numbers the bars. nSelBar and nSelTie highlight one, counted from 0; -1 for none.
    void Draw_Rebar_GenColm_Gen(const ZYRDRAW_SECT_GENCOLUMN& col, bool, bool bFill, bool bNumber, int nSelBar);
    /// Leaves out a tie that names a bar beyond the last; throws CInvalidArgException for a bar number below 1.
    void Draw_TieRebar_GenColm(const ZYRDRAW_SECT_GENCOLUMN& col, bool bNumber, int nSelTie);

    /// bNarrowFlange cuts a T-beam's flange to `NarrowedFlangeWidth`; the outline and the bars must agree on it.
    void Draw_Beam(const ZYRDRAW_SECT_BEAM& beam, bool bDim, bool bFill, bool bFit, bool bAxis, bool bFarWidth,
                   bool bNarrowFlange);
    void Draw_Rebar_Beam(const ZYRDRAW_SECT_BEAM& beam, bool bDim, bool bFill, int nFace, int nSideBar, int nStirrup,
                         bool bNarrowFlange);
    void Draw_Rebar_Beam_Rect(const ZYRDRAW_SECT_BEAM& beam, bool bDim, bool bFill, int nFace, int nSideBar,
                              int nStirrup);
    void Draw_Rebar_Beam_Tee(const ZYRDRAW_SECT_BEAM& beam, bool bDim, bool bFill, int nFace, int nSideBar,
                             int nStirrup, bool bNarrowFlange);
    void Draw_Rebar_Beam_Gen(const ZYRDRAW_SECT_BEAM& beam, bool, bool bFill);
    void Draw_Cbsf(const ZYRDRAW_SECT_CBSF& cbsf, bool bDim, bool bFill, bool bFit, bool);
    void Draw_Rebar_Cbsf(const ZYRDRAW_SECT_CBSF& cbsf, bool bDim, bool bFill, int nFace, int nSideBar, int nStirrup,
                         bool);
    void Draw_Rebar_Cbsf_Rect(const ZYRDRAW_SECT_CBSF& cbsf, bool bDim, bool bFill, int nFace, int nSideBar,
                              int nStirrup);

    /// Takes no more steps than arStep holds. Fits the paper only with bDim; draws nothing when the steps are too long.
    void Draw_Cobl(const ZYRDRAW_SECT_CORBEL& corbel, bool bDim, bool);
    /// The stepped top alone, with a dimension on each edge; nothing without bDim. Throws CInvalidArgException when
    /// nStep counts more steps than arStep holds.
    void Draw_Cobl_EtnryBump(const ZYRDRAW_SECT_CORBEL& corbel, bool bDim, bool);
    /// Draws nothing: a corbel's bars are lines of its elevation.
    void Draw_Rebar_Cobl(const ZYRDRAW_SECT_CORBEL&, bool, bool, int) {}

    // _Rect is the whole section and _UWidth a strip of unit width; without a suffix, the record chooses.
    void Draw_Wall(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill);
    void Draw_Wall_Rect(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill);
    void Draw_Wall_UWidth(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool = true);
    void Draw_Rebar_Wall(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill, int nFace);
    void Draw_Rebar_Wall_Rect(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill, int nFace);
    void Draw_Rebar_Wall_UWidth(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill, int nFace);
    void Draw_Found(const ZYRDRAW_SECT_FOUND& found, bool bDim, bool bFill);
    void Draw_Found_Rect(const ZYRDRAW_SECT_FOUND& found, bool bDim, bool bFill);
    void Draw_Found_UWidth(const ZYRDRAW_SECT_FOUND& found, bool bDim, bool = true);
    void Draw_Rebar_Found(const ZYRDRAW_SECT_FOUND& found, bool bDim, bool bFill, int nFace);
    void Draw_Rebar_Found_Rect(const ZYRDRAW_SECT_FOUND& found, bool bDim, bool bFill, int nFace);
    void Draw_Rebar_Found_UWidth(const ZYRDRAW_SECT_FOUND& found, bool bDim, bool bFill, int nFace);
    void Draw_Plate(const ZYRDRAW_SECT_PLATE& plate, bool bDim, bool bFill, bool bAxis);
    void Draw_Plate_UWidth(const ZYRDRAW_SECT_PLATE& plate, bool bDim, bool bFill, bool bAxis);
    void Draw_Rebar_Plate(const ZYRDRAW_SECT_PLATE& plate, bool bDim, bool bFill, int nFace);
    void Draw_Rebar_Plate_UWidth(const ZYRDRAW_SECT_PLATE& plate, bool bDim, bool bFill, int nFace);

    /// The end piece of a wall. It does not fit the paper.
    void Draw_Wall4Tavik(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill);
    void Draw_Wall_UWidth4Tavik(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill);
    /// Throws CInvalidArgException unless both lists have a layer.
    void Draw_Rebar_Wall4Tavik(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill, int nFace);
    void Draw_Rebar_Wall_UWidth4Tavik(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill, int nFace);
    /// A whole curved wall, as a schematic. It does not fit the paper.
    void Draw_Rebar_CurveWall4Tavik(const ZYRDRAW_SECT_CURVEWALL& wall, bool, bool, int);

    void Draw_Found_Shape_TopView(const ZYRDRAW_FOUND_SHAPE& shape, bool bDim, bool bFill, bool bFit);
    /// The top view turned by a quarter turn, with the spacing marks.
    void Draw_Found_PilePositionView(const ZYRDRAW_FOUND_SHAPE& shape, bool bDim, bool bFill, bool bFit);
    void Draw_Found_Shape_SideView(const ZYRDRAW_FOUND_SHAPE& shape, bool bDim, bool bFill, bool bFit);

    void Draw_PSC(const ZYRDRAW_SECT_PSC& psc, bool bDim, bool bFill, bool bFit, bool bAxis, bool bFarWidth,
                  bool bAxisXY);
    void Draw_Rebar_PSC(const ZYRDRAW_SECT_PSC& psc, bool, bool bFill);
    void Draw_Tendon_PSC(const ZYRDRAW_SECT_PSC& psc);
    /// As `Draw_Rebar`, in the colour of tendons.
    void Draw_Tendon(const Points& pts, bool bFill, int, bool bLast, bool bLarge);

    /// Moves a general column so that the lower-left corner of its outline is the origin.
    static void MoveSectionToZero(ZYRDRAW_SECT_GENCOLUMN& column) { column.MoveToZero(); }

protected:
    /// `BeginDrawing`, without the offsets and the squeeze of the picture before.
    void BeginPicture(CDC* dc);
    T_ZYR_POINT UnitShift() const override { return {m_dOffsetX, m_dOffsetY}; }
    /// Real units per device unit.
    double PaperScale() const;
    /// The draw formats of a section's material, and of its openings.
    int MaterialKey(int nType, bool bFill) const;
    int OpeningKey(bool bFill) const { return bFill ? m_nKeyHole : m_nKeyOutline; }
    /// The flange that is drawn of a T-beam whose flange is cut.
    static double NarrowedFlangeWidth(double flangeWidth, double webWidth);

    /// The factor that turns a force of the records into the given unit; 1 when either unit is unknown.
    double Cng_UnitFor(int unit) const { return zyr::ForceFactor(m_nForUnit, unit); }
    static double GetLevel(const ZYRDRAW_SECT_CORBEL& corbel, double distance) { return corbel.LevelAt(distance); }
    static bool ConvertToCalcBase_SectData(const ZYR_GSEC_SHAPE_D& shape, ZYRDRAW_SECT& sect);

    // Axes, marks and highlights have their size on the paper, so the paper must have been fitted.

    /// The axes through the origin, over a box whose left and bottom edges are dOrgX and dOrgY away. For the shape
    /// "GEN" those distances come negated: with bAtOrigin the axes reach equally far on both sides, and without it the
    /// box starts at the origin and they cross inside it.
    void Draw_AxisYZ(double dWidth, double dHeight, double dOrgX, double dOrgY, bool bAxisXY, bool bSwapLetters = false,
                     const CString& strShape = {}, bool bAtOrigin = false);
    /// bLastCross marks the last point with a cross instead of a circle; bLarge makes the marks four times as large.
    void Draw_Rebar(const CArray<T_ZYR_POINT>& pts, bool bFill, int nKind, bool bLastCross = false,
                    bool bLarge = false);
    void Draw_Rebar_CrossMark(const CArray<T_ZYR_POINT>& pts, int nKind);
    void Draw_HighLight_Circle(const CArray<T_ZYR_POINT>& pts, int nKind);
    void Draw_HighLight_Donut(const CArray<T_ZYR_POINT>& pts, int nKind);
    /// Replaces the format of `m_nKeyBackground` for the whole picture.
    void Draw_HighLight_Line(const CArray<T_ZYR_LINE_R>& lines, int nKind);

    // The placers append bar centres to pts, as those of "zyrdrawbase/frame/bar_placing.h" do.

    static bool Draw_LineChkRebar(bool bWithEnds, double x1, double x2, double y1, double y2, int nCount, Points& pts);
    static bool Draw_LineChkRebar_BeamType(bool bWithEnds, double x1, double x2, double y1, double y2, double count,
                                           Points& pts, bool& bEndAdded);
    /// A level row: `count` bars from x0 on, or those that lie less than |x2 - x1| to the right of x1.
    static bool Draw_LineChkRebar_SWallType(double x0, double y, double step, int count, Points& pts);
    static bool Draw_LineChkRebar_SWallType(double x1, double x2, double y, double step, int, Points& pts);
    /// On the circle about (cx, cy) through (px, py), or on one of its halves when they are drawn `length` apart.
    static bool Draw_CircChkRebar(double px, double cx, double py, double cy, int n, Points& pts);
    static bool Draw_CirLChkRebar(double px, double cx, double py, double cy, double length, int n, Points& pts);
    static bool Draw_CirRChkRebar(double px, double cx, double py, double cy, double length, int n, Points& pts);

    /// The upper right ends of the top and of the right run of an octagon's bars.
    void CalcSectReqular_ObliquePosiOCT(double H, double B, double legX, double legY, double depth, double& xTopEnd,
                                        double& yTop, double& xSide, double& ySideEnd) const;
    /// The octagon through bar centres that lie dDim[4] deep, the distance from a chamfer to the corner that it cuts
    /// off, and the chamfer's angle to the y axis in radians. False when the bars make no proper octagon.
    static bool CalcSectRegular_InOCT(const ZYRDRAW_SECT_COLUMN& col, double& innerH, double& innerB, double& innerLegX,
                                      double& innerLegY, double& cornerDist, double& chamferAngle);

    /// Values of nBendCase. The sides are those of the x axis with bAboutX, else those of the y axis.
    enum BendCase : int { PositiveSideCompressed = 0, AllCompressed = 1, AllInTension = 2, NegativeSideCompressed = 3 };
    /// The mean y of the bars in compression and in tension, laid out as in a rectangle. Without such bars, the result
    /// is left alone.
    static void CalcCompRbarF_TensRbarF(const ZYRDRAW_SECT_COLUMN& col, int nBendCase, bool bAboutX, double& compY,
                                        double& tensY);
    static void CalcCompRbarF_TensRbarF_Sub(const ZYRDRAW_SECT_COLUMN& col, int nBendCase, bool bAboutX,
                                            const Points& run, Points& comp, Points& tens);

    // Skin bars stand `inset` inside the sides of the box W by H whose lower-left corner is (x0, y0). dTop and dBot are
    // the depths of the innermost main layers, negative where there is none.

    void DrawTensionBar(const ZYRDRAW_SECT_BEAM& beam, bool bSameZone, double W, double dTop, double dBot, double H,
                        double inset, double x0, double y0, bool bEnd, bool bFill);
    void DrawTensionBar_SameType(const ZYRDRAW_SECT_BEAM& beam, double W, double dTop, double dBot, double H,
                                 double inset, double x0, double y0, bool bEnd, bool bFill);
    void DrawTensionBar_Type(const ZYRDRAW_SBAR_BEAM& skin, int nKind, double W, double dTop, double dBot, double H,
                             double inset, double x0, double y0, bool bEnd, bool bFill);
    /// The last nCountB bars in the second kind. With bLastIsEnd the last point is no bar.
    void Draw_Rebar_Tension(const Points& pts, bool bFill, int nKindA, int nKindB, int nCountB, bool bLastIsEnd,
                            bool bLarge);

    double m_dOffsetX = 0; ///< moves the units that are added; a list sets it for each of its sections
    double m_dOffsetY = 0;
    double m_dAxisAngle = 0;     ///< radians for the principal axis, but degrees for outlines and bars
    int m_nCanvasInt16 = 0;      ///< force unit of the texts
    int m_nForUnit = 0;          ///< force unit of the records
    double m_dSectShiftY = 0;    ///< lifts a regular outline and its bars, to line up the tops in a beam list
    double m_dWidthFactor = 1.0; ///< squeezes x in a picture beside a diagram
    bool m_bDrawMode = false;
    bool m_bCbsfMode = false;           ///< a CBSF list is being drawn, which flips regular outlines
    ZYRDRAW_SECT_GENCOLUMN m_GenColumn; ///< the last general column, as it was before it was moved to the origin
    UINT m_nProgramID = 0;

    // The colours that no setter changes.
    const COLORREF m_clrBar4 = 0x008000;
    const COLORREF m_clrZone2Fill = 0xC8C8FF;
    const COLORREF m_clrZone2Edge = 0x0000FF;
    const COLORREF m_clrTendon = 0xFF8000;

    // The format keys by role; `Set_EntityFormat` gives them their values.

    int m_nKeyLine = 0;
    int m_nKeyCentreLine = 0;
    int m_nKeyHole = 0;
    int m_nKeyConcrete = 0;
    int m_nKeyConcreteThin = 0;
    int m_nKeySteel = 0;
    int m_nKeySteelSolid = 0; ///< outline in the steel's colour too
    int m_nKeyBar1 = 0;
    int m_nKeyBar2 = 0;
    int m_nKeyBar3 = 0;
    int m_nKeyBar4 = 0;
    int m_nKeyTie = 0;
    int m_nKeyZone = 0; ///< where the bars of a column lie
    int m_nKeyZoneEdge = 0;
    int m_nKeyZone2 = 0; ///< core concrete
    int m_nKeyZone2Edge = 0;
    int m_nKeyOutline = 0;
    int m_nKeyOutlineThin = 0;
    int m_nKeyCheckPoint = 0;
    int m_nKeyErase = 0;      ///< fill and outline in the background colour
    int m_nKeyBackground = 0; ///< fill without an outline
    int m_nKeyLoadArrow = 0;
    int m_nKeyStrut = 0;
    int m_nKeyHatch = 0;
    int m_nKeyArrowLine = 0;
    int m_nKeyTendon = 0;
    int m_nKeySpare1 = 0; ///< bars of a curved wall
    int m_nKeySpare2 = 0; ///< has no format

    int m_nTextKeyNormal = 0;
    int m_nTextKeyNormal2 = 0;
    int m_nTextKeyLabel3 = 0; ///< above and to the right of its point
    int m_nTextKeyLabel9 = 0; ///< above and to the left
    int m_nTextKeyGrey = 0;
    int m_nTextKeyBlack6 = 0; ///< centred above its point
    int m_nTextKeyVertical = 0;
    int m_nTextKeyVertical2 = 0;
    int m_nTextKeyBlack = 0;
    int m_nTextKeyBlackNote = 0;

    // "Above" and "below" hold for a dimension that runs rightward; for one that runs upward they are left and right.
    int m_nDimKey1 = 0; ///< above
    int m_nDimKey2 = 0; ///< below
    int m_nDimKey3 = 0; ///< close above
    int m_nDimKey4 = 0; ///< close below
    int m_nDimKeyZoneNote = 0;
    int m_nDimKeyListName = 0;
    int m_nDimKey7 = 0;  ///< far above
    int m_nDimKey8 = 0;  ///< far below
    int m_nDimKey9 = 0;  ///< close below; a text that does not fit goes beyond the first point
    int m_nDimKey10 = 0; ///< the same, beyond the second
    int m_nDimKey11 = 0; ///< above; beyond the first
    int m_nDimKey12 = 0; ///< above; beyond the second
    int m_nDimKey13 = 0; ///< on the measured points; beyond the second
    int m_nDimKey14 = 0; ///< on the measured points; beyond the first
    int m_nDimKey15 = 0; ///< very close above
    int m_nDimKey16 = 0; ///< very close below
    int m_nDimKey17 = 0; ///< a grey text without lines
    int m_nDimKey18 = 0; ///< a large text over a pale arrow line
    int m_nDimKey19 = 0; ///< as 17, set off from the points
    int m_nDimKey20 = 0; ///< as 18, smaller
    int m_nDimKey21 = 0; ///< one text height above; beyond the second
    int m_nDimKey22 = 0; ///< one text height above; beyond the first

private:
    /// What a shape's painter was asked to draw.
    struct Switches {
        bool dim;
        bool fill;
        bool fit;
        bool axis;
        bool axisXY;
    };

    void SetDrawFormats();
    void SetTextFormats();
    void SetDimensionFormats();
    void SetNoteDimensionFormats();

    /// What an entry point was asked to draw of a member with bars.
    struct MemberSwitches {
        bool shape;
        bool bar;
        bool shapeDim;
        bool barDim;
        bool shapeFill;
        bool barFill;
    };

    /// The sections of a list, each in a slot of the same size.
    struct ListRow {
        int count = 0;
        double widest = 0;
        double highest = 0;
        bool turned = false;
    };

    void PrepareCanvas(CDC* dc, const ZYRDRAW_SECT_OPTION& option);
    bool DrawRegularSection(CDC* dc, const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape);
    bool FitFixedSize(const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape);

    void BeginMember(CDC* dc, double angle = 0);
    void AddColumn(const ZYRDRAW_SECT_COLUMN& column, const MemberSwitches& draw, bool bBarZone, bool bAxis);
    void AddPrestressed(const ZYRDRAW_SECT_PSC& psc, const MemberSwitches& draw);
    void DrawWallEnd(CDC* dc, ZYRDRAW_SECT_WALL& wall, const MemberSwitches& draw, int nFace,
                     const zyr::Margins& margins);
    /// Returns the distance from one section to the next, or nothing when there is nothing to draw or to draw on.
    std::optional<double> FitList(const ListRow& row, bool bDim, const Room& room);
    void AddListName(const CString& name, const Span& section);
    void TurnListSection(const CString& name, const Span& section, UINT firstKey);
    zyr::Margins GeneralMargins(const ZYRDRAW_SECT& sect, double plainMargin) const;

    /// The span of a regular shape that is placed by its centroid.
    static Span AboutCentroid(const ZYRDRAW_SECT& sect, double width);
    /// The room on a side that holds detail dimensions only.
    double DetailRoom() const { return HasDetailDimensions() ? 2 : 1; }
    /// The first steps of every shape's painter. Returns the outline's extents.
    ZYR_GSEC_BOX FitAndOutline(const ZYRDRAW_SECT& sect, const Switches& draw, const Span& span, const Room& room,
                               double angle = 0);
    void AddOutlines(const zyr::SectionPolygons& outer, const zyr::SectionPolygons& inner, int nType, bool bFill,
                     const T_ZYR_POINT& shift);
    ZYR_GSEC_BOX AddOwnOutlines(const ZYRDRAW_SECT& sect, bool bFill);
    ZYR_GSEC_BOX AddSectionLines(const CArray<ZYRDRAW_GSEC_LINE>& lines, const CArray<ZYRDRAW_GSEC_VERTEX>& vertices);

    void AddOriginMark(double reach);
    void DimensionEdges(const CArray<T_ZYR_POINT>& vertices, double threshold);

    int OpenShapeHeightKey(const ZYRDRAW_SECT& sect) const;
    void DrawFlangedShape(const ZYRDRAW_SECT& sect, const Switches& draw, bool centredWeb);
    ZYR_GSEC_BOX DrawOpenShape(const ZYRDRAW_SECT& sect, const Switches& draw);
    void DrawPair(const ZYRDRAW_SECT& sect, const Switches& draw, bool hasBottomFlange);
    void AddRowSizes(const ZYR_GSEC_BOX& box, double pieceWidth);
    ZYR_GSEC_BOX DrawRoundShape(const ZYRDRAW_SECT& sect, const Switches& draw);
    ZYR_GSEC_BOX DrawTrack(const ZYRDRAW_SECT& sect, const Switches& draw, double fromLeft);

    double BarRadius(bool bLarge = false) const;
    /// The points shifted, then turned with the section.
    Points Turned(Points points, const T_ZYR_POINT& shift = {}) const;
    T_ZYR_DIMENSION_R CoverDimension(double depth, const T_ZYR_POINT& lowerEnd) const;

    using RingLayout = std::vector<zyr::BarRun> (*)(const ZYRDRAW_SECT_COLUMN&, const ZYRDRAW_MBAR_COLUMN&,
                                                    double widthFactor);
    void DrawRings(const ZYRDRAW_SECT_COLUMN& col, RingLayout layout, bool bFill);
    void DrawColumnCover(const ZYRDRAW_SECT_COLUMN& col, double x, Face face);
    /// Gives the core's edge the look of a hoop for the whole picture, and returns its key.
    int UseHoopFormat();
    template <class Zones>
    void DrawZones(const ZYRDRAW_SECT_COLUMN& col, const Zones& zones, const T_ZYR_DIMENSION_R_GROUP& labels,
                   bool bRedraw, bool bOutlineFlag);

    /// False when the layer is left out for its spacing.
    bool DrawLayer(const zyr::BarLayers& layers, const ZYRDRAW_MBAR_BEAM& layer, const zyr::BarBox& box, double y,
                   bool bFill);
    zyr::DrawnLayers DrawLayers(const zyr::BarLayers& layers, const zyr::BarBox& box, bool bFill, int nFace);
    /// Dimensions the given depths at x, or those of the first layers where they are 0.
    void DrawLayerDepths(const zyr::BarLayers& layers, const zyr::BarBox& box, double x, int nFace, double topDepth = 0,
                         double bottomDepth = 0);
    void DrawBeamBars(const ZYRDRAW_SECT_BEAM& beam, const zyr::BarBox& box, bool isTee, bool bFill, int nFace,
                      int nSideBar, int nStirrup);
    void DrawSideBars(const ZYRDRAW_SECT_BEAM& beam, const zyr::BarBox& box, const zyr::DrawnLayers& drawn, bool isTee,
                      bool bFill);
    template <class Record>
    void DrawStirrup(const Record& record, const zyr::BarBox& box, const zyr::DrawnLayers& drawn);

    void DrawCorbelLoads(const ZYRDRAW_SECT_CORBEL& corbel, std::span<const ZYRDRAW_CORBEL_STEP> steps,
                         double arrowLength, const zyr::UnitOptions& centred);
    void DrawCorbelDimensions(const ZYRDRAW_SECT_CORBEL& corbel, double height);

    /// One unit of the canvas's lenUnit2, in the unit of the records.
    double StripWidth() const;
    void FitSlab(double width, double thickness, bool bDim);
    void DrawSlabSizes(const T_ZYR_POINT& corner, double width, double thickness, const wchar_t* thicknessSymbol);
    void DrawWholeSlab(const ZYRDRAW_SECT& sect, bool bDim, bool bFill);
    void DrawStrip(double thickness, const wchar_t* thicknessSymbol, bool bDim, bool bFill, bool bAxis);
    void DrawWholeSlabBars(const zyr::BarLayers& layers, double width, double thickness, bool bDim, bool bFill,
                           int nFace);
    void DrawStripBars(zyr::BarLayers layers, double thickness, bool bDim, bool bFill, int nFace);
    void DrawDisc(const T_ZYR_POINT& centre, double diameter);
    void DrawPile(int nPileShape, const T_ZYR_POINT& centre, double width, double height, double diameter, bool bFill);

    int MarkKey(int nKind) const;
    void AddBarCircles(int key, const CArray<T_ZYR_POINT>& centres, double radius);
    void AddBarCrosses(int key, const CArray<T_ZYR_POINT>& centres, double radius);
    /// Circles, but a cross for the last point if lastIsCross.
    void AddBarMarks(int circleKey, int crossKey, const Points& centres, bool lastIsCross, bool bLarge);
    /// From 1, above and to the right of each point. The numbers ignore the drawer's offsets.
    void NumberPoints(const Points& points);
};
