// The base of a steel column: entry points, formats and the arrangement of the views.

#include "zyrdrawbase/members/plate/zyrdrawbase_baseplatedraw.h"

#include "base/zyrbase_secttool.h"
#include "framework/shell.h"
#include "zyrdrawbase/frame/pens.h"
#include "zyrdrawbase/members/plate/baseplate_parts.h"
#include "zyrdrawbase/members/plate/plate_result_picture.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::plates;
using namespace zyr::plates::baseplate;

namespace {

// All three colour bytes are equal, so the blue-green-red byte order of a COLORREF makes no
// difference here.
constexpr COLORREF kRibGrey = 0x7F7F7F;

/// Without a pedestal, the concrete is shown this many plate widths wide.
constexpr double kFoundationWidth = 1.5;

// Hands this class's own format keys to the result picture. The shape and mark keys have their
// rows in SetFormatDraw and the two text keys in SetFormatText, so a key changed here needs a row
// there. Designated initialisers must stay in the order in which the struct declares its members.
constexpr PlateResultStyle kResultStyle{.meshKey = Mesh,
                                        .memberKey = ModelColumn,
                                        .ribKey = ModelRib,
                                        .wingKey = ModelWing,
                                        .anchorKey = ModelAnchor,
                                        .negativeMarkKey = NegativeMark,
                                        .positiveMarkKey = PositiveMark,
                                        .markTextKey = MarkText,
                                        .messageTextKey = MessageText,
                                        .unloadedBeamIsLine = true};

// The top and left margins are the larger ones wherever a plan is shown, because
// DrawDim_Plan_Column puts its dimension rows above and to the left. A section alone or a result
// gets the same small margin all round.
Margins MarginsOf(const ZYRDRAW_BASEPLATE& base, bool isReport)
{
    if (base.view == PlateView::PlanAndSection)
        return {.top = isReport ? 0.25 : 0.2, .bottom = 0.05, .left = isReport ? 0.2 : 0.15, .right = 0.1};
    if (base.view == PlateView::Plan) {
        // A pedestal adds a third row of dimensions outside those of the column and the plate,
        // hence 0.3 instead of 0.25.
        const double forDimensions = base.hasPedestal ? 0.3 : 0.25;
        return {.top = forDimensions, .bottom = 0.1, .left = forDimensions, .right = 0.1};
    }
    return Margins::All(0.05);
}

} // namespace

// Stores the view, lets the matching branch build the picture, then fits it with the margins for
// that view. m_view has to be set first, since SetFormatDraw, DrawSection and DrawResult read the
// member and not the argument. A view that is neither plan, section nor result returns before
// FitAndDraw.
void CZyrDrawBase_BasePlateDraw::Draw_BasePlate(CDC* dc, const ZYRDRAW_BASEPLATE& base)
{
    // The wait cursor lasts until this object goes out of scope, which also covers the early
    // return below.
    const CWaitCursor waitCursor;
    m_view = base.view;
    BeginDrawing(dc);
    if (ShowsPlan(m_view) || ShowsSection(m_view))
        DrawSection(base);
    else if (ShowsResult(m_view))
        DrawResult(base);
    else
        return;
    FitAndDraw(MarginsOf(base, m_isReport));
}

// The flag must be set before the drawing starts: the margins, the text height, the place of the
// section and the options of the result picture all depend on it.
void CZyrDrawBase_BasePlateDraw::DrawBasePlateForReport(CDC* dc, const ZYRDRAW_BASEPLATE& base)
{
    m_isReport = true;
    Draw_BasePlate(dc, base);
}

void CZyrDrawBase_BasePlateDraw::Set_EntityFormat()
{
    SetFormatDraw();
    SetFormatText();
    SetFormatDimm();
}

// Each row gives a key, a line colour, a fill colour and whether to fill, then optionally a line
// style and a width. Line, concrete and steel colours come from the canvas roles, while the
// stiffeners, the model tints and the marks keep fixed colours.
void CZyrDrawBase_BasePlateDraw::SetFormatDraw()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF concrete = CanvasColor(CanvasRole::Concrete);
    const COLORREF steel = CanvasColor(CanvasRole::Steel);
    m_drawFormats =
        DrawFormats({{PlainOutline, line, CanvasColor(CanvasRole::Background), Fill::No, SolidLine, m_nPenWidth},
                     {PlainConcrete, line, concrete, Fill::Yes},
                     {ColumnSteel, line, steel, Fill::Yes},
                     {Pedestal, line, concrete, Fill::Yes},
                     {Plate, line, kPlateBlue, Fill::Yes},
                     {Grout, kBlue, kPlateBlue, Fill::No},
                     {WingPlate, kBlack, kStiffenerOrange, Fill::Yes},
                     {Rib, kRibGrey, kStiffenerOrange, Fill::No},
                     {AnchorShaft, kBlue, kStiffenerOrange, Fill::No, DotLine},
                     {HiddenPlate, kBlack, kPlateBlue, Fill::Yes, DotLine},
                     {HiddenInConcrete, concrete, kPlateBlue, Fill::Yes, DotLine},
                     {HiddenColumn, kBlack, kPlateBlue, Fill::Yes, DotLine},
                     {HiddenWingPlate, kBlack, kStiffenerOrange, Fill::Yes, DotLine},
                     {HiddenRib, kRibGrey, kStiffenerOrange, Fill::Yes, DotLine},
                     {Mesh, kMeshGrey, kStiffenerOrange, Fill::Yes},
                     {ModelColumn, kModelMemberTint, kStiffenerOrange, Fill::Yes, SolidLine, 2},
                     {ModelRib, kModelRibTint, kStiffenerOrange, Fill::Yes, SolidLine, 2},
                     {ModelWing, kModelWingTint, kStiffenerOrange, Fill::Yes, SolidLine, 2},
                     {ModelAnchor, kModelAnchorTint, steel, Fill::Yes},
                     {NegativeMark, kBlue, steel, Fill::Yes, SolidLine, 2},
                     {PositiveMark, kRed, steel, Fill::Yes, SolidLine, 2}},
                    m_nTextHeight);
    // The band formats depend on the view. They come after the assignment above because that
    // replaces the whole table.
    T_ZYR_DRAW_FORMAT band;
    SetFormatForDiagram(band, m_view);
    SetEntityFormatForDiagram(band, kFirstBandKey);
}

void CZyrDrawBase_BasePlateDraw::SetFormatText()
{
    // Text in a report is a fifth smaller, cut to a whole number: a height of 21 gives 16.8 and so
    // 16. Messages keep the full height in both cases.
    const int height = m_isReport ? Truncate(m_nTextHeight * 0.8) : m_nTextHeight;
    m_textFormats = {{ValueText, TextFormat(kBlack, height, TextAnchor::CentreBottom)},
                     {LegendText, TextFormat(kBlack, height, TextAnchor::CentreBottom)},
                     {MessageText, TextFormat(kCaptionGrey, m_nTextHeight, m_nTextAnchor)},
                     {MarkText, MarkTextFormat(height)}};
}

// Both keys share the kInnerLower row and differ only in the end beyond which the text is placed.
void CZyrDrawBase_BasePlateDraw::SetFormatDimm()
{
    m_dimensionFormats = DimensionFormats({{InnerLower, kInnerLower, TextPlacement::FarBeyondSecond},
                                           {InnerLowerTextFirst, kInnerLower, TextPlacement::FarBeyondFirst}},
                                          CanvasColor(CanvasRole::Line), m_nTextHeight);
}

// A circle is stored as a square of its diameter, so code that takes width / 2 gets the half width
// of a rectangle and the radius of a circle alike: a diameter of 600 gives 600 by 600 and a radius
// of 300. For another shape the old size stays.
void CZyrDrawBase_BasePlateDraw::Size::Set(BasePlateShape shape, const Size& rectangle, double diameter)
{
    if (shape == BasePlateShape::Rectangle)
        *this = rectangle;
    else if (shape == BasePlateShape::Circle)
        *this = {diameter, diameter};
}

// Copies the sizes into the members that the plan, section and result code reads. DrawSection and
// DrawResult therefore call it before anything else.
void CZyrDrawBase_BasePlateDraw::SetVariables(const ZYRDRAW_BASEPLATE& base)
{
    m_column = {.shape = CZyrBase_SectTool::Get_SectShapeIndex(base.columnShape),
                .depth = base.columnDepth,
                .width = base.columnWidth,
                .web = base.webThickness,
                .flange = base.flangeThickness,
                .radius = base.rootRadius,
                .diameter = base.pipeDiameter,
                .wall = base.pipeThickness};
    m_plate.Set(base.plateShape, {base.plateWidth, base.plateDepth}, base.plateDiameter);
    m_pedestal.Set(base.pedestalShape, {base.pedestalWidth, base.pedestalDepth}, base.pedestalDiameter);
}

// Serves the plan, the section or both in one picture. The plan is centred on zero, and only the
// section is moved.
void CZyrDrawBase_BasePlateDraw::DrawSection(const ZYRDRAW_BASEPLATE& base)
{
    SetVariables(base);
    if (ShowsPlan(m_view))
        DrawDetail_Plan({}, base);
    if (ShowsSection(m_view)) {
        // In a report the section stands to the right of the plan, raised by half the pedestal's
        // height because the pedestal hangs below the section's origin. With a pedestal 800 wide
        // and 600 high under a column 300 wide, the offset is 1100 across and 300 up. Otherwise
        // the section goes below the plan by sectionOffset.
        const T_ZYR_POINT beside{GetWidth(base) + ColumnSize().width, base.hasPedestal ? base.pedestalHeight / 2 : 0};
        DrawDetail_Section(m_isReport ? beside : T_ZYR_POINT{0, -base.sectionOffset}, base);
    }
}

void CZyrDrawBase_BasePlateDraw::DrawResult(const ZYRDRAW_BASEPLATE& base)
{
    SetVariables(base);
    // An H column can take wings as it is, a box or pipe only if at least one direction is chosen,
    // and an L or C not at all.
    const bool columnHasWings =
        m_column.shape == ZYR_SECT_SHAPE::H || (IsHollow() && (base.wingAlongX || base.wingAlongY));
    const PlateResultOptions options{.view = m_view,
                                     .plateWidth = m_plate.width,
                                     .plateHeight = m_plate.depth,
                                     .anchorDiameter = base.anchorDiameter,
                                     .leastReaction = m_dTolerance,
                                     .hasStiffeners = base.hasRibs || base.hasWingPlates,
                                     .wingsInRange = base.hasWingPlates && columnHasWings,
                                     .hasAnchors = !base.anchors.IsEmpty(),
                                     .showContours = base.showContours,
                                     .showLegend = base.showLegend,
                                     .showMesh = base.showMesh,
                                     .isReport = m_isReport};
    PlateResultPicture(*this, base.result, kResultStyle, options).DrawResult();
}

// The widest extent in either view, used to keep the section clear of the plan. Without a
// pedestal, a plate 400 wide counts as 600.
double CZyrDrawBase_BasePlateDraw::GetWidth(const ZYRDRAW_BASEPLATE& base) const
{
    return base.hasPedestal ? std::max(m_plate.width, m_pedestal.width) : kFoundationWidth * m_plate.width;
}

// Unlike GetWidth, this returns the pedestal's own width even when the plate is wider, because the
// section draws the concrete at its real size.
double CZyrDrawBase_BasePlateDraw::GetPedestalWidth(const ZYRDRAW_BASEPLATE& base) const
{
    return base.hasPedestal ? m_pedestal.width : kFoundationWidth * m_plate.width;
}

bool CZyrDrawBase_BasePlateDraw::IsColumnShapeLC() const
{
    return m_column.shape == ZYR_SECT_SHAPE::L || m_column.shape == ZYR_SECT_SHAPE::C;
}

bool CZyrDrawBase_BasePlateDraw::IsPipe() const
{
    return m_column.shape == ZYR_SECT_SHAPE::P;
}

bool CZyrDrawBase_BasePlateDraw::IsHollow() const
{
    return m_column.shape == ZYR_SECT_SHAPE::B || IsPipe();
}

// A pipe gives its diameter in both directions, so callers can place and dimension the column
// without asking for its shape.
CZyrDrawBase_BasePlateDraw::Size CZyrDrawBase_BasePlateDraw::ColumnSize() const
{
    return IsPipe() ? Size{m_column.diameter, m_column.diameter} : Size{m_column.width, m_column.depth};
}

/// The clear sizes inside a box or a pipe.
CZyrDrawBase_BasePlateDraw::Size CZyrDrawBase_BasePlateDraw::HollowSize() const
{
    // The webs of a box take from its width and the flanges from its depth: 300 by 300 with webs
    // of 10 and flanges of 12 leaves 280 by 276. A pipe of 400 with a wall of 10 leaves a bore of
    // 380.
    const double bore = m_column.diameter - 2 * m_column.wall;
    return IsPipe() ? Size{bore, bore} : Size{m_column.width - 2 * m_column.web, m_column.depth - 2 * m_column.flange};
}
