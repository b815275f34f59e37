// An embedded plate: entry points, formats and the arrangement of the views.

#include "zyrdrawbase/members/plate/zyrdrawbase_embplatedraw.h"

#include "framework/shell.h"
#include "zyrdrawbase/frame/pens.h"
#include "zyrdrawbase/members/plate/embplate_parts.h"
#include "zyrdrawbase/members/plate/plate_result_picture.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::plates;
using namespace zyr::plates::embplate;

namespace {

constexpr COLORREF kStudPurple = 0xC800C8;
// A COLORREF keeps red in its lowest byte, so this is a red of 200 and not a blue.
constexpr COLORREF kTickRed = 0x0000C8;

// Tells the shared result picture which of this drawer's keys to draw with. They must have their
// formats in SetFormatDraw, or in SetFormatText for the two text keys.
constexpr PlateResultStyle kResultStyle{.meshKey = Mesh,
                                        .memberKey = ModelMember,
                                        .ribKey = ModelRib,
                                        .anchorKey = ModelAnchor,
                                        .negativeMarkKey = NegativeMark,
                                        .positiveMarkKey = PositiveMark,
                                        .markTextKey = MarkText,
                                        .messageTextKey = MessageText,
                                        .unloadedBeamIsLine = false};

Margins MarginsOf(PlateView view, bool isReport)
{
    // Tested before the plan, so a view that shows both takes the margins of the section. Reports
    // differ in the sides that carry dimensions.
    if (ShowsSection(view))
        return {.top = 0.05, .bottom = 0.1, .left = isReport ? 0.15 : 0.1, .right = 0.1};
    if (view == PlateView::Plan)
        return {.top = 0.05, .bottom = isReport ? 0.15 : 0.2, .left = isReport ? 0.2 : 0.15, .right = 0.1};
    return Margins::All(0.05);
}

// Where the elevation goes when the plan is centred on the origin. The point returned is the
// plate's outer face at mid-height, from which the elevation draws the member to the left.
T_ZYR_POINT ElevationOrigin(const ZYRDRAW_EMBPLATE& plate, bool below)
{
    const double roomForBreakLines = plate.concreteThickness / 2;
    if (below) {
        // Plan and elevation share this height, so moving by it sets them edge to edge, and half
        // the concrete's thickness parts them. A plate of 400 with extensions of 100 at both ends
        // in concrete 300 thick gives -(600 + 150) = -750.
        const double height = plate.plateHeight + GetExtension(plate, Side::Top) + GetExtension(plate, Side::Bottom);
        return {0, -(height + roomForBreakLines)};
    }
    const double member = GetGirderLength(plate);
    // Here the plan is only as wide as the member or the plate. With a member 400 long and a
    // larger width of 300 the origin is at 500 + 225 = 725, so the cut end lies at 325, clear of
    // the plan's 150.
    if (!IsConsiderRC(plate))
        return {1.25 * member + 0.75 * std::max(plate.memberWidth, plate.plateWidth), 0};

    // A member that is short against the plate's width would reach back into the plan.
    const double halfWidth = plate.plateWidth / 2;
    // With a member of 100, a plate 400 wide, concrete 300 thick and an extension of 100, the
    // clearance is 200 + 150 = 350. The origin lands at 550 and the member's cut end at 450.
    const double clearance = member > halfWidth ? member : halfWidth + roomForBreakLines;
    return {GetExtension(plate, Side::Right) + clearance + member, 0};
}

} // namespace

void CZyrDrawBase_EmbPlateDraw::DrawEmbPlate(CDC* dc, const ZYRDRAW_EMBPLATE& plate, bool below)
{
    // Shows the hourglass until the function is left, by the early return too.
    const CWaitCursor waitCursor;
    // Set first, since the formats for the diagram, DrawSection and DrawResult read the view from
    // the member.
    m_view = plate.view;
    BeginDrawing(dc);
    // A view that shows plan, section or both goes this way. One that shows neither of them nor a
    // result leaves below without the final fit.
    if (ShowsPlan(m_view) || ShowsSection(m_view))
        DrawSection(plate, below);
    else if (ShowsResult(m_view))
        DrawResult(plate);
    else
        return;
    // The scale depends on what has been added, so this comes after the views.
    FitAndDraw(MarginsOf(m_view, m_isReport));
}

void CZyrDrawBase_EmbPlateDraw::DrawEmbPlateForReport(CDC* dc, const ZYRDRAW_EMBPLATE& plate, bool below)
{
    // The flag changes the margins and must be set before the drawing starts. It is not put back
    // afterwards, so it holds for later calls on the same drawer as well.
    m_isReport = true;
    DrawEmbPlate(dc, plate, below);
}

void CZyrDrawBase_EmbPlateDraw::Set_EntityFormat()
{
    SetFormatID_AxisLine(AxisLine);
    SetFormatDraw();
    SetFormatText();
    SetFormatDimm();
}

void CZyrDrawBase_EmbPlateDraw::SetFormatDraw()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF background = CanvasColor(CanvasRole::Background);
    const COLORREF concrete = CanvasColor(CanvasRole::Concrete);
    const COLORREF steel = CanvasColor(CanvasRole::Steel);
    // The assignment replaces the whole table, so the changes to single formats below must follow
    // it.
    m_drawFormats = DrawFormats({{AxisLine, line, kWhite, Fill::No},
                                 {NeutralLine, line, kWhite, Fill::Yes},
                                 {PlainOutline, line, background, Fill::Yes, SolidLine, m_nPenWidth},
                                 {PlainConcrete, line, concrete, Fill::Yes},
                                 {Member, line, steel, Fill::Yes},
                                 {Concrete, line, concrete, Fill::Yes},
                                 {Plate, line, kPlateBlue, Fill::Yes},
                                 {ShearPlate, kBlack, kStiffenerOrange, Fill::Yes},
                                 {Stud, kStudPurple, background, Fill::No},
                                 {Bar, kBlue, background, Fill::No},
                                 {Rib, kRed, kStiffenerOrange, Fill::Yes},
                                 {HiddenStud, kStudPurple, kStiffenerOrange, Fill::No, DotLine},
                                 {HiddenBar, kBlue, kStiffenerOrange, Fill::No, DotLine},
                                 {HiddenInConcrete, concrete, kStiffenerOrange, Fill::No, DotLine},
                                 {HiddenMember, kBlack, kPlateBlue, Fill::No, DotLine},
                                 {Ticks, kTickRed, kPlateBlue, Fill::No},
                                 {Mesh, kMeshGrey, kPlateBlue, Fill::No},
                                 {ModelMember, kModelMemberTint, kPlateBlue, Fill::No, SolidLine, 2},
                                 {ModelRib, kModelRibTint, kPlateBlue, Fill::No, SolidLine, 2},
                                 {ModelWing, kModelWingTint, kPlateBlue, Fill::No, SolidLine, 2},
                                 {ModelAnchor, kModelAnchorTint, steel, Fill::Yes},
                                 {NegativeMark, kBlue, steel, Fill::Yes, SolidLine, 2},
                                 {PositiveMark, kRed, steel, Fill::Yes, SolidLine, 2}},
                                m_nTextHeight);
    m_drawFormats[AxisLine].arrowStart = EndMark::Open;
    // This goes by the numbers of the keys and not by name: Rib and whatever is numbered after it
    // get the hatch type. A new key needs its number chosen with that in mind.
    for (auto& [key, format] : m_drawFormats) {
        if (key >= Rib)
            format.hatchType = Hatch::Rising;
    }
    // The colour bands of the result diagrams start from one format made for the current view and
    // take up the keys from kFirstBandKey on.
    T_ZYR_DRAW_FORMAT band;
    SetFormatForDiagram(band, m_view);
    SetEntityFormatForDiagram(band, kFirstBandKey);
}

void CZyrDrawBase_EmbPlateDraw::SetFormatText()
{
    // The text table is replaced as a whole too. ValueText and LegendText share colour and anchor,
    // the legend being a tenth smaller; MessageText alone follows the anchor set on the drawer.
    m_textFormats = {{ValueText, TextFormat(kBlack, m_nTextHeight, TextAnchor::CentreBottom)},
                     {LegendText, TextFormat(kBlack, Truncate(m_nTextHeight * 0.9), TextAnchor::CentreBottom)},
                     {MarkText, MarkTextFormat(m_nTextHeight)},
                     {MessageText, TextFormat(kCaptionGrey, m_nTextHeight, m_nTextAnchor)}};
}

void CZyrDrawBase_EmbPlateDraw::SetFormatDimm()
{
    // These styles put their text beyond the first end, which suits measures as short as the
    // plate's thickness in the elevation.
    m_dimensionFormats = DimensionFormats({{InnerUpperTextFirst, kInnerUpper, TextPlacement::FarBeyondFirst},
                                           {InnerLower, kInnerLower, TextPlacement::FarBeyondFirst},
                                           {SpareInnerLower, kInnerLower, TextPlacement::FarBeyondFirst}},
                                          CanvasColor(CanvasRole::Line), m_nTextHeight);
}

void CZyrDrawBase_EmbPlateDraw::DrawSection(const ZYRDRAW_EMBPLATE& plate, bool below)
{
    // Two separate tests and not a choice, because one view can show both. The plan stays at the
    // origin and the elevation makes way for it.
    if (ShowsPlan(m_view))
        DrawDetail_Plan({}, plate);
    if (ShowsSection(m_view))
        DrawDetail_Elev(ElevationOrigin(plate, below), plate);
}

void CZyrDrawBase_EmbPlateDraw::DrawResult(const ZYRDRAW_EMBPLATE& plate)
{
    // Copies what the shared picture needs from the plate's record, so that the picture does not
    // depend on this kind of plate. Anchors count as present when there is at least one stud.
    const PlateResultOptions options{.view = m_view,
                                     .plateWidth = plate.plateWidth,
                                     .plateHeight = plate.plateHeight,
                                     .anchorDiameter = plate.barDiameter,
                                     .leastReaction = m_dTolerance,
                                     .hasStiffeners = plate.hasRibs,
                                     .wingsInRange = true,
                                     .hasAnchors = !plate.studs.IsEmpty(),
                                     .showContours = plate.showContours,
                                     .showLegend = plate.showLegend,
                                     .showMesh = plate.showMesh};
    // The picture lives for this one call and adds its parts to this drawer; DrawEmbPlate then
    // fits them like the other views.
    PlateResultPicture(*this, plate.result, kResultStyle, options).DrawResult();
}
