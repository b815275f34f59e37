// The sketches that go with the stiffener checks of a steel plate girder or box girder.

#include "zyrdrawbase/members/plate/zyrdrawbase_stiffnerchkdraw.h"

#include "base/zyrbase_tool.h"
#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/frame/shapes.h"
#include "zyrdrawbase/members/plate/check_aids.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::checks;

namespace {

using Girder = ZYRDRAW_SECT_STIFFNERCHK;

// An extra index into m_dimensionFormats, filled in Set_EntityFormat. It must not equal a key
// already used in that table, or it would overwrite that format.
enum StiffenerDimensionKey { CloseAheadAtEnd = 13 };

// The sketches that use these margins put their height dimensions on the right, so that side gets
// more room than the left.
constexpr Margins kDimensionRoom{.top = 2, .bottom = 2, .left = 0.5, .right = 2};

// The lower view of a flange or a web shows two bays between three transverse members. In spacings:
constexpr double kBayOverhang = 0.15; ///< beyond the outer members
// Two bays and an overhang at both ends: 0.15 + 1 + 1 + 0.15. Change it together with kBayOverhang
// and kTransverseMembers, or the end pieces no longer fill the view.
constexpr double kViewLength = 2.3;
constexpr double kViewGap = 0.2; ///< up to the section above
constexpr double kViewWithGap = kViewLength + kViewGap;
constexpr int kTransverseMembers = 3;

/// The centre line of a transverse member, from the lower end of the view.
double TransverseLevel(int member, double spacing)
{
    // Members count from 0. At a spacing of 2000 they lie at 300, 2300 and 4300 in a view 4600
    // long.
    return (kBayOverhang + member) * spacing;
}

// Every other rib kind is drawn as a trough.
bool HasFlatRibs(const Girder& girder)
{
    return girder.flangeRibKind == Girder::Flat;
}

/// The left face of each flat rib, or the axis of each trough.
CArray<double> RibPositions(const Girder& girder)
{
    CheckedCount(girder.flangePanels, kMostOnGirder);
    CArray<double> positions;
    // A flange of n panels has n - 1 ribs, so one panel or none gives an empty list. With a width
    // of 2000, a rib thickness of 20 and 4 panels the values are -510, -10 and 490, the left faces
    // of ribs centred on -500, 0 and 500.
    for (int i = 1; i < girder.flangePanels; ++i)
        positions.Add(-(girder.flangeWidth + girder.flangeRibThickness) / 2 +
                      i * (girder.flangeWidth / girder.flangePanels));
    return positions;
}

/// The depth of a trough, which is also half its width.
double TroughSize(const Girder& girder)
{
    // Half a panel is the upper limit, so that neighbouring troughs can touch but not overlap.
    // With a width of 2000, 4 panels and a rib height of 240, the limit is 250 and the result 240.
    // The lower bound of 1 avoids a division by zero panels.
    return std::min(girder.flangeWidth / std::max(girder.flangePanels, 1) / 2, girder.flangeRibHeight);
}

CArray<T_ZYR_POINT> Trough(const T_ZYR_POINT& topMiddle, double size)
{
    // The outline is drawn at unit size and then scaled about its top middle. It follows the inner
    // face from left to right and comes back along the outer face, which leaves the trough open at
    // the top. The walls are 0.2 wide up there, and DrawFlangeRibPiece relies on that width for
    // the legs in plan.
    CArray<T_ZYR_POINT> outline{{-1, 0}, {-0.8, 0}, {-0.4, -0.8}, {0.4, -0.8}, {0.8, 0}, {1, 0}, {0.5, -1}, {-0.5, -1}};
    for (T_ZYR_POINT& point : outline)
        point = topMiddle + point * size;
    return outline;
}

/// Four arrows along each edge of a panel: top, bottom, left, right.
T_ZYR_ARROWLINE_R_GROUP ShearFlow(const T_ZYR_POINT& corner, double width, double height, bool negative)
{
    const T_ZYR_POINT along{width, 0}, up{0, height};
    const struct {
        T_ZYR_POINT start, span;
        // For positive shear the top arrows point right and the right-hand ones up, meeting at the
        // upper right corner. The bottom ones point left and the left-hand ones down, meeting at
        // the lower left.
        bool backward;
    } edges[] = {{corner + up, along, false}, {corner, along, true}, {corner, up, true}, {corner + along, up, false}};

    T_ZYR_ARROWLINE_R_GROUP arrows;
    for (const auto& [start, span, backward] : edges) {
        for (const double quarter : {0.0, 0.25, 0.5, 0.75}) {
            // Each arrow covers 0.15 of the edge. On an edge of 1000 they run 50 to 200, 300 to
            // 450, 550 to 700 and 800 to 950, which keeps them clear of the corners.
            const T_ZYR_POINT first = start + span * (quarter + 0.05), second = start + span * (quarter + 0.2);
            // The inequality acts as an exclusive or: a negative shear turns every arrow round,
            // including those that already run backwards.
            arrows.Add(backward != negative ? T_ZYR_LINE_R{second, first} : T_ZYR_LINE_R{first, second});
        }
    }
    return arrows;
}

// What changes with the design code: the width of web that counts as effective, and the letters in
// the dimensions. The letters point to string literals, so copies of this struct stay valid.
struct BearingRules {
    int effectiveThicknesses; ///< of web, on each side of a stiffener
    const wchar_t* thickness;
    const wchar_t* supportOutstand;
    const wchar_t* innerOutstand;
    const wchar_t* outerOutstand;
};

BearingRules RulesOf(const CString& designCode)
{
    // The comparison is exact, and any other code, an empty one included, gets the second set.
    return designCode == L"KSCE-LSD15" ? BearingRules{9, L"tp", L"bt", L"b1", L"b2"}
                                       : BearingRules{12, L"ts", L"bs", L"bsi", L"bso"};
}

} // namespace

/// A group of bearing stiffeners in plan, where the inner ones stand above the web.
struct CZyrDrawBase_StiffnerChkDraw::Bearing {
    // A copy, so the group does not depend on the rules object it was built from.
    BearingRules rules;
    int count;
    double spacing, thickness, webThickness;
    double inner, outer; ///< outstands
    bool hasOuter;
    const wchar_t* innerLetter;
    const wchar_t* outerLetter;

    // Measured between the centres of the outer stiffeners, so a single stiffener gives 0.
    double GroupLength() const { return (count - 1.0) * spacing; }
    /// How far the effective web reaches beyond a stiffener's centre line.
    double Reach() const { return rules.effectiveThicknesses * webThickness; }
    // For 3 stiffeners at 200 on a web of 10 with a factor of 12, the reach is 120, the group 400
    // and the effective length 640.
    double EffectiveLength() const { return GroupLength() + 2 * Reach(); }
    // The extra half shows plain web past the effective part, a quarter of the effective length at
    // each end: 960 for an effective length of 640.
    double Length() const { return 1.5 * EffectiveLength(); }
    double Height() const { return inner + webThickness + outer; }
    // The whole height is centred on y = 0. With an outer outstand of 100, a web of 10 and an
    // inner outstand of 150, the sketch runs from -130 to 130 and the web from -30 to -20.
    double WebBottom() const { return outer - Height() / 2; }
    // The group is centred on x = 0: 3 stiffeners at 200 lie at -200, 0 and 200.
    double StiffenerCentre(int index) const { return index * spacing - GroupLength() / 2; }
};

void CZyrDrawBase_StiffnerChkDraw::Set_EntityFormat()
{
    SetCheckFormats();
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF steel = CanvasColor(CanvasRole::Steel);
    StoreDrawFormats(
        {
            {Steel, line, steel, true, SolidLine, 0},
            {VertexLine, steel, steel, true, SolidLine, 0},
            {Unfilled, line, CanvasColor(CanvasRole::Concrete), false, SolidLine, 0},
            {Disc, line, line, true, DotLine},
        },
        OpenArrowFormat());

    // Derived from the CloseAhead format, so that entry has to be in place before this line runs.
    m_dimensionFormats[CloseAheadAtEnd] = WithFallback(m_dimensionFormats[CloseAhead], TextPlacement::FarBeyondSecond);
}

// Like the other entry points here, this one hands the sketch to Paint as a lambda. The lambda
// captures by reference, so it must not be kept beyond this call. The unnamed flags have no
// effect.
void CZyrDrawBase_StiffnerChkDraw::Draw_Section_StiffnerChk_Flange(CDC* dc, const Girder& girder, bool draw,
                                                                   bool dimensions, bool, bool)
{
    Paint(dc, draw, [&] { Draw_StiffnerChk_Flange(girder, dimensions); });
}

void CZyrDrawBase_StiffnerChkDraw::Draw_Section_StiffnerChk_Flange_CRib(CDC* dc, CRect canvas, const Girder& girder,
                                                                        bool draw, bool dimensions, bool, bool)
{
    // The canvas has to be stored before Paint runs, because the sketch gets no rectangle of its
    // own.
    m_rcCanvas = canvas;
    Paint(dc, draw, [&] { Draw_StiffnerChk_Flange_CRib(girder, dimensions); });
}

void CZyrDrawBase_StiffnerChkDraw::Draw_Section_StiffnerChk_JackUp(CDC* dc, const Girder& girder, bool draw,
                                                                   bool dimensions, bool, bool)
{
    Paint(dc, draw, [&] { Draw_StiffnerChk_JackUp(girder, dimensions); });
}

void CZyrDrawBase_StiffnerChkDraw::Draw_Section_StiffnerChk_Support(CDC* dc, const Girder& girder, bool draw,
                                                                    bool dimensions, bool, bool)
{
    Paint(dc, draw, [&] { Draw_StiffnerChk_Support(girder, dimensions); });
}

void CZyrDrawBase_StiffnerChkDraw::Draw_Section_StiffnerChk_Web(CDC* dc, const Girder& girder, bool draw,
                                                                bool dimensions, bool, bool)
{
    Paint(dc, draw, [&] { Draw_StiffnerChk_Web(girder, dimensions); });
}

// Unlike the other entry points, this one passes its fill flag on, and it needs the index of the
// web panel to show.
void CZyrDrawBase_StiffnerChkDraw::Draw_Section_StiffnerChk_WebDetail(CDC* dc, const Girder& girder, int panel,
                                                                      bool draw, bool dimensions, bool fill, bool)
{
    Paint(dc, draw, [&] { Draw_StiffnerChk_Web_Detail(girder, panel, dimensions, fill); });
}

void CZyrDrawBase_StiffnerChkDraw::Draw_Section_StiffnerChk_Web_HStiff(CDC* dc, CRect canvas, const Girder& girder,
                                                                       bool draw, bool dimensions, bool, bool)
{
    m_rcCanvas = canvas;
    Paint(dc, draw, [&] { Draw_StiffnerChk_Web_HStiff(girder, dimensions); });
}

// The flange

void CZyrDrawBase_StiffnerChkDraw::Draw_StiffnerChk_Flange(const Girder& girder, bool dimensions, bool, bool)
{
    // The webs in this sketch are drawn as thick as the flange ribs.
    const double webThickness = girder.flangeRibThickness;
    const double stubHeight = 2 * girder.flangeRibHeight;
    const double spacing = girder.crossRibSpacing;
    // The flange width is the clear distance between the webs, and the plate projects one
    // thickness past each of them. For 2000 and 20 the webs fill 1000 to 1020 on either side and
    // the plate ends at 1040.
    const double width = girder.flangeWidth + 4 * webThickness;
    // From the top: the flange plate, the web stubs, the gap and the view in plan. The sum is
    // centred on y = 0, so the plan starts at -height / 2.
    const double height = kViewWithGap * spacing + girder.flangeThickness + stubHeight;
    const double underside = height / 2 - girder.flangeThickness;
    const double stubEnd = underside - stubHeight;
    const double webs[] = {-girder.flangeWidth / 2 - webThickness, girder.flangeWidth / 2};

    AddPlate({-width / 2, underside}, width, girder.flangeThickness);
    // These mark the cut ends of the web stubs and the upper and lower ends of the plan.
    AddLevelLines(width, {stubEnd, stubEnd - kViewGap * spacing, -height / 2});
    for (const double x : webs)
        AddPlate({x, stubEnd}, webThickness, stubHeight);
    for (const double x : webs)
        AddPlate({x, -height / 2}, webThickness, kViewLength * spacing);
    DrawFlangeRibs(girder, underside);
    DrawFlangePlan(girder, -height / 2);
    if (dimensions)
        DimensionFlange(girder, {width / 2, height / 2});
    FitCentred(width, height, dimensions, kDimensionRoom);
}

void CZyrDrawBase_StiffnerChkDraw::DrawFlangeRibs(const Girder& girder, double underside)
{
    // Both rib kinds hang from the underside of the flange. A plate is placed by its lower corner,
    // hence the subtracted height, and a trough by its top middle.
    for (const double x : RibPositions(girder)) {
        if (HasFlatRibs(girder))
            AddPlate({x, underside - girder.flangeRibHeight}, girder.flangeRibThickness, girder.flangeRibHeight);
        else
            AddPolygon(Unfilled, Trough({x, underside}, TroughSize(girder)));
    }
}

void CZyrDrawBase_StiffnerChkDraw::DrawFlangePlan(const Girder& girder, double bottom)
{
    const double spacing = girder.crossRibSpacing;
    const double thickness = girder.crossRibThickness;
    // Without cross ribs nothing interrupts the ribs, so each is one piece as long as the view.
    if (!girder.flangeCrossRibs) {
        for (const double x : RibPositions(girder))
            DrawFlangeRibPiece(girder, {x, bottom}, kViewLength * spacing);
        return;
    }

    // The pieces of rib start from these upper faces. At a spacing of 2000 and a thickness of 20,
    // the first cross rib fills 290 to 310 above the bottom of the view.
    const auto upperFace = [&](int rib) { return bottom + TransverseLevel(rib, spacing) + thickness / 2; };
    for (int rib = 0; rib < kTransverseMembers; ++rib)
        AddPlate({-girder.flangeWidth / 2, upperFace(rib) - thickness}, girder.flangeWidth, thickness);
    for (const double x : RibPositions(girder)) {
        // The short pieces at both ends of the view. With the same numbers they are 290 long and
        // fill 0 to 290 and 4310 to 4600.
        for (const double y : {bottom, upperFace(2)})
            DrawFlangeRibPiece(girder, {x, y}, kBayOverhang * spacing - thickness / 2);
        // The pieces within the two bays, from one cross rib's upper face to the next one's lower
        // face: 1980 long for a spacing of 2000 and a thickness of 20.
        for (const double y : {upperFace(0), upperFace(1)})
            DrawFlangeRibPiece(girder, {x, y}, spacing - thickness);
    }
}

/// A length of rib in plan: one plate, or the two legs of a trough.
void CZyrDrawBase_StiffnerChkDraw::DrawFlangeRibPiece(const Girder& girder, const T_ZYR_POINT& start, double length)
{
    if (HasFlatRibs(girder)) {
        AddPlate(start, girder.flangeRibThickness, length);
        return;
    }
    const double size = TroughSize(girder);
    // The legs match the top of the Trough outline, from -1 to -0.8 and from 0.8 to 1 times the
    // size, so the plan lines up with the section above it.
    for (const double leg : {-size, 0.8 * size})
        AddPlate({start.x + leg, start.y}, 0.2 * size, length);
}

void CZyrDrawBase_StiffnerChkDraw::DimensionFlange(const Girder& girder, const T_ZYR_POINT& topRight)
{
    const double bf = girder.flangeWidth, tf = girder.flangeThickness, ribHeight = girder.flangeRibHeight;
    const double right = topRight.x, top = topRight.y;
    AddWidth(CloseAhead, LetterOrPlainLength(L"bf", bf), {-bf / 2, top}, bf);
    AddHeight(CloseBehindAtEnd, LetterOrPlainLength(L"tf", tf), {right, top - tf}, tf);
    // The depth is dimensioned only for flat ribs.
    if (HasFlatRibs(girder))
        AddHeight(CloseBehind, LetterOrPlainLength(L"bvr", ribHeight), {right, top - tf - ribHeight}, ribHeight);
    // The sketch is centred on the origin, so -top is the lower end of the plan, from which the
    // bays are measured.
    DimensionBays(HasFlatRibs(girder) ? CloseBehind : CloseBehindAtEnd, {right, -top}, girder.crossRibSpacing);
}

void CZyrDrawBase_StiffnerChkDraw::Draw_StiffnerChk_Flange_CRib(const Girder& girder, bool dimensions, bool, bool)
{
    const bool isTee = girder.crossRibKind != Girder::Flat;
    const double hw = girder.crossRibHeight, tw = girder.crossRibThickness;
    // A flat cross rib has a flange thickness of 0, so the height and the levels below need no
    // separate case.
    const double bf = girder.crossRibFlangeWidth, tf = isTee ? girder.crossRibFlangeThickness : 0;
    const double width = isTee ? 2 * bf : 5 * tw;
    const double height = tf + hw;
    const double bottom = -height / 2;

    // The dashed line marks the top end of the web. The flange of a tee lies at the bottom.
    AddLevelLines(width, {height / 2});
    AddPlate({-tw / 2, bottom + tf}, tw, hw);
    if (isTee)
        AddPlate({-bf / 2, bottom}, bf, tf);
    if (dimensions) {
        AddWidth(CloseAheadAtEnd, LetterOrLength(L"tcr", tw), {-tw / 2, 0.3 * height}, tw);
        if (isTee)
            AddWidth(CloseBehind, LetterOrLength(L"bfcr", bf), {-bf / 2, bottom}, bf);
        AddHeight(CloseBehind, LetterOrLength(L"bcr", hw), {width / 2, bottom + tf}, hw);
        if (isTee)
            AddHeight(CloseBehindAtStart, LetterOrLength(L"tfcr", tf), {width / 2, bottom}, tf);
    }
    FitCentred(width, height, dimensions, kDimensionRoom);
}

// The bearing stiffeners

void CZyrDrawBase_StiffnerChkDraw::Draw_StiffnerChk_Support(const Girder& girder, bool dimensions, bool, bool)
{
    // Both outstands get the same width and the same letter, and there are always stiffeners on
    // both sides of the web.
    const BearingRules rules = RulesOf(girder.designCode);
    DrawBearing({.rules = rules,
                 .count = girder.supportStiffenerCount,
                 .spacing = girder.supportStiffenerSpacing,
                 .thickness = girder.supportStiffenerThickness,
                 .webThickness = girder.supportWebThickness,
                 .inner = girder.supportStiffenerWidth,
                 .outer = girder.supportStiffenerWidth,
                 .hasOuter = true,
                 .innerLetter = rules.supportOutstand,
                 .outerLetter = rules.supportOutstand},
                dimensions);
}

void CZyrDrawBase_StiffnerChkDraw::Draw_StiffnerChk_JackUp(const Girder& girder, bool dimensions, bool, bool)
{
    const BearingRules rules = RulesOf(girder.designCode);
    DrawBearing({.rules = rules,
                 .count = girder.jackUpStiffenerCount,
                 .spacing = girder.jackUpStiffenerSpacing,
                 .thickness = girder.jackUpStiffenerThickness,
                 .webThickness = girder.jackUpWebThickness,
                 .inner = girder.jackUpInnerWidth,
                 .outer = girder.jackUpOuterWidth,
                 .hasOuter = girder.jackUpOuterWidth != 0,
                 .innerLetter = rules.innerOutstand,
                 .outerLetter = rules.outerOutstand},
                dimensions);
}

void CZyrDrawBase_StiffnerChkDraw::DrawBearing(const Bearing& bearing, bool dimensions)
{
    // The count drives the loops below, so it is checked against the limit before anything is
    // added.
    CheckedCount(bearing.count, kMostOnGirder);
    const double webBottom = bearing.WebBottom();
    AddPlate({-bearing.Length() / 2, webBottom}, bearing.Length(), bearing.webThickness);
    for (int i = 0; i < bearing.count; ++i) {
        const double left = bearing.StiffenerCentre(i) - bearing.thickness / 2;
        AddPlate({left, webBottom + bearing.webThickness}, bearing.thickness, bearing.inner);
        if (bearing.hasOuter)
            AddPlate({left, -bearing.Height() / 2}, bearing.thickness, bearing.outer);
    }

    const double reach = bearing.Reach();
    // Separate strips are drawn as long as they do not overlap. With a reach of 120, a spacing of
    // 300 leaves gaps of 60 between strips of 240, while a spacing of 200 merges them into one
    // strip over the effective length. A single stiffener gets the same strip either way.
    if (2 * reach <= bearing.spacing) {
        for (int i = 0; i < bearing.count; ++i)
            AddPlate({bearing.StiffenerCentre(i) - reach, webBottom}, 2 * reach, bearing.webThickness, true);
    } else {
        AddPlate({-bearing.EffectiveLength() / 2, webBottom}, bearing.EffectiveLength(), bearing.webThickness, true);
    }
    if (dimensions)
        DimensionBearing(bearing);
    FitCentred(bearing.Length(), bearing.Height(), dimensions, kDimensionRoom);
}

void CZyrDrawBase_StiffnerChkDraw::DimensionBearing(const Bearing& bearing)
{
    const double ts = bearing.thickness, tw = bearing.webThickness;
    const double first = bearing.StiffenerCentre(0);
    AddWidth(CloseAheadAtEnd, LetterOrLength(bearing.rules.thickness, ts), {first - ts / 2, bearing.inner}, ts);

    const double reach = bearing.Reach();
    const double level = -bearing.inner - tw / 2;
    // The text is the factor followed by td, such as 12td. The temporary string lives until the
    // end of this statement, so its buffer is still valid inside the call.
    const CString reachText = LetterOrLength(Format(L"%dtd", bearing.rules.effectiveThicknesses).GetString(), reach);
    AddWidth(CloseBehind, reachText, {first - reach, level}, reach);
    // A single stiffener has no spacing to show. Two show the plain spacing, and more show the
    // number of spaces before it, such as 3@d for four stiffeners.
    if (bearing.count >= 2) {
        const CString pitch = LetterOrLength(L"d", bearing.spacing);
        AddWidth(CloseBehind, bearing.count == 2 ? pitch : Format(L"%d@%s", bearing.count - 1, pitch), {first, level},
                 bearing.GroupLength());
    }
    // Starts at the centre of the last stiffener. The dimensions on this level join up, and
    // together they span the effective length.
    AddWidth(CloseBehind, reachText, {first + bearing.GroupLength(), level}, reach);

    // The three heights are stacked from the lower edge up, each starting where the one before
    // ends, and add up to the full height.
    const double right = bearing.Length() / 2;
    const double webBottom = bearing.WebBottom();
    AddHeight(CloseBehind, LetterOrLength(bearing.outerLetter, bearing.outer), {right, -bearing.Height() / 2},
              bearing.outer);
    AddHeight(CloseBehind, LetterOrLength(L"td", tw), {right, webBottom}, tw);
    AddHeight(CloseBehind, LetterOrLength(bearing.innerLetter, bearing.inner), {right, webBottom + tw}, bearing.inner);
}

// The web

void CZyrDrawBase_StiffnerChkDraw::Draw_StiffnerChk_Web(const Girder& girder, bool dimensions, bool, bool)
{
    const double outstand = girder.webStiffenerWidth;
    const double spacing = girder.webPanelLength;
    // Room for the web lying flat, a gap of a fifth of its height and the side view. With a web of
    // 2000 and transverse stiffeners of 200 that makes 2600, from -1300 to 1300.
    const double width = 1.2 * girder.webHeight + girder.webTransverseWidth;
    // The section on top takes the web's thickness and twice the outstand, which leaves one
    // outstand free below the stiffeners' tips.
    const double height = 2 * outstand + kViewWithGap * spacing + girder.webThickness;
    const double left = -width / 2, bottom = -height / 2;
    const double underside = height / 2 - girder.webThickness;
    const double stiffenerTip = left + 1.2 * girder.webHeight; // in the side view, right of the web
    const double webFace = stiffenerTip + outstand;
    // These lines run over the full height, so they tie the section to the view below it.
    const auto addUpright = [&](int key, double x) { AddLine(key, {x, bottom}, {x, height / 2}); };
    const auto transverseFace = [&](int row) {
        // This is the lower face of the stiffener, as AddPlate builds upwards from its corner.
        return bottom + TransverseLevel(row, spacing) - girder.webTransverseThickness / 2;
    };

    AddPlate({left, underside}, girder.webHeight, girder.webThickness);
    AddLevelLines(width, {bottom + kViewWithGap * spacing, bottom + kViewLength * spacing, bottom});
    addUpright(Dashed, left);
    addUpright(Dashed, left + girder.webHeight);
    if (girder.webLongStiffeners)
        addUpright(Solid, stiffenerTip);
    addUpright(Dashed, webFace);

    for (int row = 0; row < kTransverseMembers; ++row)
        DrawTransverseStiffener(girder, {left, transverseFace(row)});
    for (int row = 0; row < kTransverseMembers; ++row) {
        // The stiffeners in the side view end on the web's face and extend to the left by their
        // own width, which may differ from that of the longitudinal ones.
        AddPlate({webFace - girder.webTransverseWidth, transverseFace(row)}, girder.webTransverseWidth,
                 girder.webTransverseThickness);
    }
    // The flag is part of the loop condition, so stored positions are ignored when the
    // longitudinal stiffeners are switched off.
    for (int i = 0; girder.webLongStiffeners && i < girder.webStiffenerCount; ++i) {
        // Positions are measured from the web's left edge to a stiffener's centre.
        const double x = left + girder.webStiffenerPositions[i] - girder.webStiffenerThickness / 2;
        AddPlate({x, underside - outstand}, girder.webStiffenerThickness, outstand);
        AddPlate({x, bottom}, girder.webStiffenerThickness, kViewLength * spacing);
    }
    if (dimensions)
        DimensionWeb(girder, {width / 2, height / 2});
    FitCentred(width, height, dimensions, kDimensionRoom);
}

/// Across the web, in pieces between the longitudinal stiffeners.
void CZyrDrawBase_StiffnerChkDraw::DrawTransverseStiffener(const Girder& girder, const T_ZYR_POINT& start)
{
    // Longitudinal stiffeners that are switched on but have no count are refused. The exception
    // leaves in the middle of the sketch, after the web and its lines have been added.
    if (girder.webLongStiffeners && girder.webStiffenerCount < 1)
        throw CInvalidArgException();

    // Holds the far face of the last stiffener passed. In a web of 2000 with stiffeners of 20 at
    // 400 and 800, the pieces run 0 to 390, 410 to 790 and 810 to 2000. The positions must be in
    // ascending order, or a piece gets a negative width.
    double from = 0;
    const auto addPieceUpTo = [&](double to) {
        AddPlate({start.x + from, start.y}, to - from, girder.webTransverseThickness);
    };
    for (int i = 0; girder.webLongStiffeners && i < girder.webStiffenerCount; ++i) {
        addPieceUpTo(girder.webStiffenerPositions[i] - girder.webStiffenerThickness / 2);
        from = girder.webStiffenerPositions[i] + girder.webStiffenerThickness / 2;
    }
    // The last piece up to the web's far edge, or the whole width when there are no longitudinal
    // stiffeners.
    addPieceUpTo(girder.webHeight);
}

void CZyrDrawBase_StiffnerChkDraw::DimensionWeb(const Girder& girder, const T_ZYR_POINT& topRight)
{
    const double hw = girder.webHeight, tw = girder.webThickness, outstand = girder.webStiffenerWidth;
    const double right = topRight.x, top = topRight.y;
    AddWidth(CloseAhead, LetterOrPlainLength(L"Hw", hw), {-right, top}, hw);
    AddHeight(CloseBehindAtEnd, LetterOrPlainLength(L"tw", tw), {right, top - tw}, tw);
    AddHeight(CloseBehind, LetterOrPlainLength(L"bhs", outstand), {right, top - tw - outstand}, outstand);
    DimensionBays(CloseBehind, {right, -top}, girder.webPanelLength);
}

void CZyrDrawBase_StiffnerChkDraw::Draw_StiffnerChk_Web_Detail(const Girder& girder, int panel, bool dimensions,
                                                               bool fill, bool)
{
    // The index is used as it comes, so the caller has to keep it within the stored panels. The
    // names are bound by position and must follow the order of the panel's fields.
    const auto& [height, stressTop, stressBottom] = girder.webPanels[panel];
    const double length = girder.webPanelLength;
    // The panel, a gap of 0.1 and the stress diagram of 0.5 make 1.6 lengths, centred on the
    // origin. For a length of 1000 the panel runs from -800 to 200 and the diagram from 300 to
    // 800.
    const T_ZYR_POINT corner{-0.8 * length, -height / 2};

    AddPlate(corner, length, height, fill);
    DrawStressDiagram({corner.x + 1.1 * length, corner.y}, length / 2, height, stressTop, stressBottom);
    AddUnit(ThinLine, ShearFlow(corner, length, height, girder.webShearStress < 0));
    FitCentred(1.6 * length, height, dimensions, Margins::All(0.5));
}

void CZyrDrawBase_StiffnerChkDraw::Draw_StiffnerChk_Web_HStiff(const Girder& girder, bool dimensions, bool, bool)
{
    const double width = girder.webStiffenerWidth;
    const double thickness = girder.webStiffenerThickness;
    // The height of the sketch is the length of web line shown, not a size of the stiffener. For a
    // thickness of 12 the line runs from -60 to 60 and the plate from -6 to 6.
    const double height = 10 * thickness;
    const T_ZYR_POINT corner{-width / 2, -thickness / 2};

    AddLine(Dashed, {corner.x, -height / 2}, {corner.x, height / 2});
    AddPlate(corner, width, thickness);
    if (dimensions) {
        AddWidth(CloseBehind, LetterOrLength(L"bhr", width), corner, width);
        AddHeight(CloseBehindAtEnd, LetterOrLength(L"thr", thickness), {width / 2, corner.y}, thickness);
    }
    FitCentred(width, height, dimensions, kDimensionRoom);
}

// What the sketches are made of

void CZyrDrawBase_StiffnerChkDraw::DrawRegularShape(const ZYRDRAW_SECT_STIFF& section, ZYR_GSEC_BOX& extent, bool fill)
{
    // Collects all polygons of one kind in a single unit, so they share one format.
    const auto addOutlines = [this](int key, const SectionPolygons& polygons) {
        T_ZYR_POLYGON_R_GROUP outlines;
        for (const ZYR_GSEC_POLYGON& polygon : polygons)
            outlines.Add({PointsOf(polygon.arVertex)});
        AddUnit(key, std::move(outlines));
    };

    SectionPolygons outer, inner;
    ZYR_GSEC_BOX box;
    // The extent is replaced by the section's box only if the call succeeds; otherwise the
    // caller's values stay as they were.
    if (CZyrBase_Tool::Get_SectionPolygonData(section.shape, section.dims, outer, inner, box, extent.x, extent.y, false,
                                              1))
        extent = box;
    addOutlines(OutlineKey(section, fill), outer);
    // Openings come after the outlines and have a key of their own. A section without any adds no
    // empty unit.
    if (!inner.IsEmpty())
        addOutlines(OpeningKey(fill), inner);
}

// Takes the lower left corner, while the section's dimensions list the height before the width.
// The extent is needed for the call only and is dropped.
void CZyrDrawBase_StiffnerChkDraw::AddPlate(const T_ZYR_POINT& corner, double width, double height, bool fill)
{
    ZYR_GSEC_BOX extent;
    Draw_Shape_Sect({.type = CheckSection::Steel, .shape = L"SB", .dims = {height, width}}, extent, corner.x, corner.y,
                    false, fill, false);
}

// The lines are centred on x = 0, so they fit only a sketch that is centred there too.
void CZyrDrawBase_StiffnerChkDraw::AddLevelLines(double width, std::initializer_list<double> levels)
{
    for (const double y : levels)
        AddLine(Dashed, {-width / 2, y}, {width / 2, y});
}

void CZyrDrawBase_StiffnerChkDraw::DimensionBays(int key, const T_ZYR_POINT& viewBottom, double spacing)
{
    // Three members have two bays between them, each measured from centre line to centre line: for
    // a spacing of 2000, from 300 to 2300 and from 2300 to 4300.
    for (int bay = 0; bay < kTransverseMembers - 1; ++bay) {
        AddHeight(key, LetterOrPlainLength(L"a", spacing), viewBottom + T_ZYR_POINT{0, TransverseLevel(bay, spacing)},
                  spacing);
    }
}

CString CZyrDrawBase_StiffnerChkDraw::LetterOrPlainLength(const wchar_t* letter, double length) const
{
    // The %g format drops trailing zeros and keeps six significant digits, so 12.50 becomes 12.5
    // and a length of 1234567 would appear as 1.23457e+06.
    return IsDimMark() ? CString(letter) : Format(L"%g", length);
}
