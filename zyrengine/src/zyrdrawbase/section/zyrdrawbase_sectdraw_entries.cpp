// The section drawer: the entry points that draw one member.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

using namespace zyr;

namespace {

/// Eight thicknesses, or the end zone and two spacings beyond it if that takes more.
double WallEndLength(const ZYRDRAW_SECT_WALL& wall)
{
    // For a thickness of 200 this is 1600. With 16 end bars at 150 and wall bars at 250, each face
    // has 8 end bars, and 8 * 150 + 500 = 1700 is more, so the result is 9 * 150 + 500 = 1850.
    // With 12 end bars the sum is 1400 and 1600 stays.
    const double length = 8 * wall.dH;
    // The first entry of both lists is read below, so a wall lacking either one gets the plain
    // length.
    if (wall.arBotBar.IsEmpty() || wall.arTopBar.IsEmpty())
        return length;
    const ZYRDRAW_MBAR_BEAM& endZone = wall.arBotBar[0];
    // The end zone's count covers both faces, hence the half.
    const double barsPerFace = endZone.dCount / 2, beyond = 2 * wall.arTopBar[0].dSpacing;
    return barsPerFace * endZone.dSpacing + beyond > length ? (barsPerFace + 1) * endZone.dSpacing + beyond : length;
}

// Dresses the column as a general section so that Draw_Shape_Gen and GeneralMargins can take it.
// Size and centroid are read as they stand, so the column must already have been moved to zero.
ZYRDRAW_SECT SectionOf(const ZYRDRAW_SECT_GENCOLUMN& column)
{
    const ZYR_GSEC_BOX box = BoxOf(column.arOutline);
    return {.strShape = L"GEN",
            .dCentroidX = column.dCentroidX,
            .dCentroidY = column.dCentroidY,
            .dGenHeight = box.Height(),
            .dGenWidth = box.Width(),
            .arOuterPoly = {ZYRDRAW_GSEC_POLYGON{column.arOutline}}};
}

} // namespace

void CZyrDrawBase_SectDraw::Draw_Section(CDC* dc, const ZYRDRAW_SECT& sect, bool bShape, bool bDim, bool bFill,
                                         bool bChkPoint, bool bFit)
{
    // BeginMember starts a new picture, so the paper is saved before it and put back when the
    // caller wants no fit. DrawRegularSection relies on this for its fixed size.
    const T_ZYR_PAPER_FORMAT lastPaper = m_paperFormat;
    BeginMember(dc);
    if (!bFit)
        m_paperFormat = lastPaper;
    if (bShape)
        Draw_Shape(sect, bDim, bFill, bFit, true, false, false);
    if (bChkPoint)
        Draw_ChkPoint(sect);
    ConvertAndDraw();
}

// The five switches are ignored. It starts with BeginPicture rather than BeginMember, so it sets
// no axis angle.
void CZyrDrawBase_SectDraw::Draw_Section_AluGen(CDC* dc, const ZYRDRAW_SECT& sect, bool, bool, bool, bool, bool)
{
    constexpr double kShortestEdgePercent = 40;
    BeginPicture(dc);
    Draw_Shape_Gen(sect, true, true, true, false, false, false, -1, false, kShortestEdgePercent, false);
    FitAndDraw(GeneralMargins(sect, 0.15));
}

// The pattern of most entries here: start the member, add the outline and the bars as the switches
// ask, then convert and draw the lot. The outline call is the one told to fit the paper, so it
// comes before the bars.
void CZyrDrawBase_SectDraw::Draw_Section_Beam(CDC* dc, const ZYRDRAW_SECT_BEAM& beam, bool bShape, bool bBar,
                                              bool bShapeDim, bool bBarDim, bool bShapeFill, bool bBarFill, int nFace,
                                              int nSideBar, int nStirrup, bool)
{
    BeginMember(dc);
    if (bShape)
        Draw_Beam(beam, bShapeDim, bShapeFill, true, true, false, false);
    if (bBar)
        Draw_Rebar_Beam(beam, bBarDim, bBarFill, nFace, nSideBar, nStirrup, false);
    ConvertAndDraw();
}

void CZyrDrawBase_SectDraw::Draw_Section_Column(CDC* dc, const ZYRDRAW_SECT_COLUMN& column, double angle, bool bShape,
                                                bool bBar, bool bBarZone, bool bShapeDim, bool bBarDim, bool bShapeFill,
                                                bool bBarFill)
{
    BeginMember(dc, angle);
    AddColumn(column, {bShape, bBar, bShapeDim, bBarDim, bShapeFill, bBarFill}, bBarZone, true);
    ConvertAndDraw();
}

// Shared by the plain column and the one beside a diagram, which differ in bAxis and in how they
// fit. It only adds to the picture; the caller starts and finishes it.
void CZyrDrawBase_SectDraw::AddColumn(const ZYRDRAW_SECT_COLUMN& column, const MemberSwitches& draw, bool bBarZone,
                                      bool bAxis)
{
    if (draw.shape)
        Draw_Colm(column, draw.shapeDim, draw.shapeFill, true, bAxis, false, false);
    // Not tied to draw.shape: the core drawer is called whenever there is a core, and gets the
    // switch as an argument.
    if (!column.arCorePoly.IsEmpty())
        Draw_CoreConcrete_Colm(column, draw.shape, draw.shapeDim, draw.shapeFill);
    // Two settings have to agree, the caller's switch and the drawer's own mode.
    if (bBarZone && m_nRebarPosiMode != NoBarZones)
        Draw_RebarPosi_Colm(column, draw.shape, draw.shapeDim);
    if (draw.bar)
        Draw_Rebar_Colm(column, draw.barDim, draw.barFill);
}

// The switches for bar zones, bar dimensions and bar fill are ignored, and bars always come with
// the last two on.
void CZyrDrawBase_SectDraw::Draw_Section_Column4Tavik(CDC* dc, const ZYRDRAW_SECT_COLUMN& column, double angle,
                                                      bool bShape, bool bBar, bool, bool bShapeDim, bool,
                                                      bool bShapeFill, bool)
{
    BeginMember(dc, angle);
    if (bShape)
        Draw_Colm(column, bShapeDim, bShapeFill, true, true, true, true);
    // "SB" columns have a bar drawer of their own. Every other shape takes the general one
    // followed by Draw_Rebar_Colm_Rond.
    if (bBar && column.strShape == L"SB") {
        Draw_Rebar_Colm_Tvk(column, true, true);
    } else if (bBar) {
        Draw_Rebar_Colm(column, true, true);
        Draw_Rebar_Colm_Rond(column, true, true);
    }
    ConvertAndDraw();
}

void CZyrDrawBase_SectDraw::Draw_Section_GenColumn4Tavik(CDC* dc, ZYRDRAW_SECT_GENCOLUMN& column, double angle, bool,
                                                         bool bBar, bool, bool, bool, bool, bool, bool bVertexMark,
                                                         bool bBarMark, bool bTieMark, int nVertex, int nBar, int nTie)
{
    BeginMember(dc, angle);
    // The copy is taken before the move, so m_GenColumn holds the column at the coordinates the
    // caller gave.
    m_GenColumn = column;
    MoveSectionToZero(column);

    // Has to follow the move, since it copies the outline and the centroid.
    const ZYRDRAW_SECT sect = SectionOf(column);
    Draw_Shape_Gen(sect, true, true, true, true, true, bVertexMark, nVertex, true, 0, true);
    // Hoops, and the ties further down, are drawn even when bBar is off; that switch rules the
    // main bars alone.
    Draw_Rebar_Hoop(column);
    if (bBar)
        Draw_Rebar_GenColm_Gen(column, true, true, bBarMark, nBar);
    Draw_TieRebar_GenColm(column, bTieMark, nTie);
    FitAndDraw(GeneralMargins(sect, 0.1));
}

// Only the outline is drawn; the bar switches and the face number are ignored.
void CZyrDrawBase_SectDraw::Draw_Section_Corbel(CDC* dc, const ZYRDRAW_SECT_CORBEL& corbel, bool bShape, bool,
                                                bool bShapeDim, bool, bool bShapeFill, bool, int)
{
    BeginMember(dc);
    if (bShape)
        Draw_Cobl(corbel, bShapeDim, bShapeFill);
    ConvertAndDraw();
}

void CZyrDrawBase_SectDraw::Draw_Corbel_EntryBump(CDC* dc, const ZYRDRAW_SECT_CORBEL& corbel, bool bShape, bool,
                                                  bool bShapeDim, bool, bool bShapeFill, bool, int)
{
    BeginMember(dc);
    if (bShape)
        Draw_Cobl_EtnryBump(corbel, bShapeDim, bShapeFill);
    ConvertAndDraw();
}

void CZyrDrawBase_SectDraw::Draw_Section_Found(CDC* dc, const ZYRDRAW_SECT_FOUND& footing, bool bShape, bool bBar,
                                               bool bShapeDim, bool bBarDim, bool bShapeFill, bool bBarFill, int nFace)
{
    BeginMember(dc);
    if (bShape)
        Draw_Found(footing, bShapeDim, bShapeFill);
    if (bBar)
        Draw_Rebar_Found(footing, bBarDim, bBarFill, nFace);
    ConvertAndDraw();
}

// This view, the side view and the pile plan differ only in the drawer they call. All three ignore
// the bar switches.
void CZyrDrawBase_SectDraw::Draw_Section_FoundShape_OnTop(CDC* dc, const ZYRDRAW_FOUND_SHAPE& footing, bool bShape,
                                                          bool, bool bShapeDim, bool, bool bShapeFill, bool, int)
{
    BeginMember(dc);
    if (bShape)
        Draw_Found_Shape_TopView(footing, bShapeDim, bShapeFill, true);
    ConvertAndDraw();
}

void CZyrDrawBase_SectDraw::Draw_Section_FoundShape_OnSide(CDC* dc, const ZYRDRAW_FOUND_SHAPE& footing, bool bShape,
                                                           bool, bool bShapeDim, bool, bool bShapeFill, bool, int)
{
    BeginMember(dc);
    if (bShape)
        Draw_Found_Shape_SideView(footing, bShapeDim, bShapeFill, true);
    ConvertAndDraw();
}

void CZyrDrawBase_SectDraw::Draw_Section_PileArray(CDC* dc, const ZYRDRAW_FOUND_SHAPE& footing, bool bShape, bool,
                                                   bool bShapeDim, bool, bool bShapeFill, bool, int)
{
    BeginMember(dc);
    if (bShape)
        Draw_Found_PilePositionView(footing, bShapeDim, bShapeFill, true);
    ConvertAndDraw();
}

// bAxis reaches the outline drawer alone, so it has no effect when bShape is off.
void CZyrDrawBase_SectDraw::Draw_Section_Rcpl(CDC* dc, const ZYRDRAW_SECT_PLATE& plate, bool bShape, bool bBar,
                                              bool bShapeDim, bool bBarDim, bool bShapeFill, bool bBarFill, int nFace,
                                              bool bAxis)
{
    BeginMember(dc);
    if (bShape)
        Draw_Plate_UWidth(plate, bShapeDim, bShapeFill, bAxis);
    if (bBar)
        Draw_Rebar_Plate(plate, bBarDim, bBarFill, nFace);
    ConvertAndDraw();
}

void CZyrDrawBase_SectDraw::Draw_Section_Wall(CDC* dc, const ZYRDRAW_SECT_WALL& wall, bool bShape, bool bBar,
                                              bool bShapeDim, bool bBarDim, bool bShapeFill, bool bBarFill, int nFace)
{
    BeginMember(dc);
    if (bShape)
        Draw_Wall(wall, bShapeDim, bShapeFill);
    if (bBar)
        Draw_Rebar_Wall(wall, bBarDim, bBarFill, nFace);
    ConvertAndDraw();
}

void CZyrDrawBase_SectDraw::Draw_Section_Wall4Tavik(CDC* dc, ZYRDRAW_SECT_WALL& wall, bool bShape, bool bBar,
                                                    bool bShapeDim, bool bBarDim, bool bShapeFill, bool bBarFill,
                                                    int nFace)
{
    DrawWallEnd(dc, wall, {bShape, bBar, bShapeDim, bBarDim, bShapeFill, bBarFill}, nFace,
                {.top = 0.1, .bottom = 0.2, .left = 0.15, .right = 0.1});
}

void CZyrDrawBase_SectDraw::Draw_Section_Wall_QReport(CDC* dc, ZYRDRAW_SECT_WALL& wall, bool bShape, bool bBar,
                                                      bool bShapeDim, bool bBarDim, bool bShapeFill, bool bBarFill,
                                                      int nFace)
{
    // Only the bottom margin is given; the other three keep the defaults of Margins.
    DrawWallEnd(dc, wall, {bShape, bBar, bShapeDim, bBarDim, bShapeFill, bBarFill}, nFace, {.bottom = 0.1});
}

// The common body of both wall end entries, which differ only in their margins. It overwrites the
// caller's wall.dB with the length to show, and that must happen before the outline and the bars
// read it.
void CZyrDrawBase_SectDraw::DrawWallEnd(CDC* dc, ZYRDRAW_SECT_WALL& wall, const MemberSwitches& draw, int nFace,
                                        const Margins& margins)
{
    BeginMember(dc);
    wall.dB = WallEndLength(wall);
    if (draw.shape)
        Draw_Wall_UWidth4Tavik(wall, draw.shapeDim, draw.shapeFill);
    Auto_PaperFormat(m_rcCanvas, margins); // before the bars, whose marks take their size from the paper
    if (draw.bar)
        Draw_Rebar_Wall_UWidth4Tavik(wall, draw.barDim, draw.barFill, nFace);
    // Sized by the thickness, so the axes look the same however long a piece of wall is shown.
    Draw_AxisYZ(wall.dH, wall.dH, wall.dH / 2, wall.dH / 2, true, true);
    ConvertAndDraw();
}

// The picture is a fixed sector, so no switches are offered and the arguments after the wall carry
// no choice.
void CZyrDrawBase_SectDraw::Draw_Section_CurveWall4Tavik(CDC* dc, const ZYRDRAW_SECT_CURVEWALL& wall)
{
    BeginPicture(dc);
    Draw_Rebar_CurveWall4Tavik(wall, false, false, 0);
    FitAndDraw({});
}

void CZyrDrawBase_SectDraw::Draw_Section_CurveWall_QReport(CDC* dc, const ZYRDRAW_SECT_CURVEWALL& wall)
{
    Draw_Section_CurveWall4Tavik(dc, wall);
}

// Sets the angle anew for each member, so none is left over from the one drawn before. Entries
// that call BeginPicture directly skip this.
void CZyrDrawBase_SectDraw::BeginMember(CDC* dc, double angle)
{
    BeginPicture(dc);
    m_dAxisAngle = angle;
}

Margins CZyrDrawBase_SectDraw::GeneralMargins(const ZYRDRAW_SECT& sect, double plainMargin) const
{
    if (!m_bDrawMode)
        return Margins::All(plainMargin);
    // The tolerance makes a square count as tall: 500 by 500 takes the larger margins at top and
    // bottom, while 300 high by 500 wide takes them at the sides.
    if (sect.dGenHeight + m_dTolerance > sect.dGenWidth)
        return {.top = 0.1, .bottom = 0.15, .left = 0.05, .right = 0.05};
    return {.top = 0.05, .bottom = 0.05, .left = 0.1, .right = 0.1};
}
