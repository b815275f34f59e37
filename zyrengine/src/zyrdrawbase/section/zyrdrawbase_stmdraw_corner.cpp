// The strut-and-tie frame corner: its entry point, views, outline and nodes.

#include "zyrdrawbase/section/zyrdrawbase_stmdraw_corner.h"

#include "corner_geometry.h"
#include "framework/shell.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::corner;

namespace {

using Corner = ZYRDRAW_STM_CORNER;
using Drawer = CZyrDrawBase_STMDraw_Corner;

// A mode that is not listed, ForceView among them, gets the default margins.
Margins MarginsOfView(int mode)
{
    switch (mode) {
    case Drawer::StrutView:
        return Margins::All(0.1);
    case Drawer::RebarView:
        return {.top = 0.13, .bottom = 0.15, .left = 0.1, .right = 0.1};
    case Drawer::OutlineView:
    case Drawer::SmallModelView:
        return {.top = 0.1, .bottom = 0.2, .left = 0.12, .right = 0.2};
    case Drawer::LargeStrutView:
        return {.top = 0.05, .bottom = 0.05, .left = 0.1, .right = 0.1};
    default:
        return {.top = 0.1, .bottom = 0.15, .left = 0.12, .right = 0.12};
    }
}

// The distance between outer and inner bars in each member: a depth of 600 with covers of 50 on
// both sides leaves 500. GetData divides the moment by it, so both must be positive first.
struct LeverArms {
    double horizontal;
    double vertical;

    bool ArePositive() const { return horizontal > 0 && vertical > 0; }
};

LeverArms LeverArmsOf(const Corner& corner)
{
    return {corner.horzDepth - corner.horzOuterCover - corner.horzInnerCover,
            corner.vertDepth - corner.vertOuterCover - corner.vertInnerCover};
}

// Both limits are included. A NaN ratio fails both comparisons and so counts as outside.
bool IsWithin(double ratio, double least, double greatest)
{
    return ratio >= least && ratio <= greatest;
}

/// The height of node A in the opening model at 45 degrees: midway between the horizontal member's middle and the
/// height that a tie from the vertical member's middle reaches, or the outer bars if it reaches beyond them.
std::optional<double> NodeHeightAt45(double middle, double reached, double outerBars)
{
    // With the middle at 300 and outer bars at 550, a reach of 400 gives 350, while a reach of 700
    // is capped at the bars and gives 425. A reach equal to the middle goes on to the next test,
    // which makes sure that the outer bars lie above it.
    if (reached != middle && reached <= outerBars)
        return (middle + reached) / 2;
    if (outerBars > middle)
        return (middle + std::min(reached, outerBars)) / 2;
    return std::nullopt;
}

void ReportFailedModel()
{
    AfxMessageBox(L"스트럿 타이를 형성할 수 없음", MB_OK); // "the struts and ties cannot be formed"
}

} // namespace

// GetData copies the record and CheckData then decides: false ends the call before anything is
// added. The section is drawn for any moment type, but nodes and views only for closing and
// opening moments. PlaceNodes must run before the model or a view, because these read the nodes
// from `points`.
void CZyrDrawBase_STMDraw_Corner::Draw_Section_Corner(CDC* dc, Corner& record, int mode, bool numericDimensions,
                                                      bool showModel)
{
    BeginPicture(dc);
    GetData(record, mode);
    if (!CheckData(record))
        return;

    DrawSection();
    if (record.momentType == Corner::Closing || record.momentType == Corner::Opening) {
        PlaceNodes();
        if (showModel) {
            DrawStrutAndTie();
            ShowNodes();
        }
        DrawView(numericDimensions);
    }
    FitAndDraw(MarginsOfView(mode));
}

// Picks the content by view and moment direction. Strut and rebar views need modelValid, so with
// unsuitable proportions they show the bare section unless showModel added the model. Strut areas
// come first, so that lines and nodes lie over them.
void CZyrDrawBase_STMDraw_Corner::DrawView(bool numericDimensions)
{
    const bool closing = m_corner.momentType == Corner::Closing;
    const auto drawLoads = [&] { closing ? DrawLoads_Close() : DrawLoads_Open(); };

    if (IsModelView()) {
        DrawStrutAndTie();
        DrawDimensionBase(numericDimensions);
        closing ? DrawDimension_Close() : DrawDimension_Open();
        drawLoads();
        ShowNodes();
    } else if ((viewMode == StrutView || viewMode == LargeStrutView) && modelValid) {
        closing ? DrawStrutArea_Close2(m_corner) : DrawStrutArea_Open2(m_corner);
        DrawStrutAndTie();
        drawLoads();
        ShowNodes();
        ShowStrutForce(m_corner, viewMode);
    } else if (viewMode == ForceView && (closing || modelValid)) {
        DrawStrutAndTie();
        drawLoads();
        ShowStrutForce(m_corner, viewMode);
        ShowNodes();
    } else if (IsRebarView() && modelValid && closing) {
        DrawDimension_Close();
        DrawRebarBase();
        DrawRebar_Close();
        DrawRebar_Close_Dim();
    } else if (IsRebarView() && modelValid) {
        DrawRebarBase();
        DrawRebar_Open();
    }
}

void CZyrDrawBase_STMDraw_Corner::GetData(const Corner& record, int mode)
{
    // Later steps work on this copy. A haunch needs both its height and its width; if one is 0,
    // both are cleared here, and the haunch's ends fall on the inner corner. The caller's record
    // keeps its values.
    m_corner = record;
    haunchFlag = record.haunchHeight != 0 && record.haunchWidth != 0;
    if (!haunchFlag)
        m_corner.haunchHeight = m_corner.haunchWidth = 0;
    viewMode = mode;
    modelValid = true;
    maxDepth = std::max(record.horzDepth, record.vertDepth);
    // Cleared so that a value from an earlier drawing cannot remain when no node method sets it.
    crackSlope = diagonalLength = 0;

    const LeverArms arms = LeverArmsOf(record);
    // This runs before CheckData, so it guards its own division. For a positive moment the smaller
    // arm decides: 100 over arms of 500 and 400 gives 0.25, not 0.2.
    tieForce = arms.ArePositive() ? std::max(record.moment / arms.horizontal, record.moment / arms.vertical) : 0;

    const double innerFace = record.vertDepth;
    // With vertDepth = 600, horzDepth = 500 and a haunch of 200 by 200, the cut is at x = 1400,
    // the soffit at 700 and the top at 1200. The haunch then runs from (600, 500) to (800, 700).
    const double cutEnd = 2 * record.vertDepth + m_corner.haunchWidth;
    const double soffit = record.horzDepth + m_corner.haunchHeight;
    const double top = 2 * record.horzDepth + m_corner.haunchHeight;
    // Members not named here go back to their defaults, so nodes of an earlier drawing do not
    // survive.
    points = {.outerCorner = {0, top},
              .horzOuterEnd = {cutEnd, top},
              .horzInnerEnd = {cutEnd, soffit},
              .haunchTop = {innerFace + m_corner.haunchWidth, soffit},
              .haunchFoot = {innerFace, record.horzDepth},
              .vertInnerEnd = {innerFace, 0},
              .innerCorner = {innerFace, soffit}};
}

// Separates two outcomes. A size that is not positive returns false, and nothing is drawn.
// Unsuitable proportions return true with modelValid false, so the section still appears.
bool CZyrDrawBase_STMDraw_Corner::CheckData(Corner& record)
{
    for (double* size : {&record.horzDepth, &record.vertDepth, &record.vertOuterCover, &record.vertInnerCover,
                         &record.horzOuterCover, &record.horzInnerCover}) {
        // Written as a negation so that NaN fails too. The first bad size is set to 0 in the
        // caller's record, and the rest are not looked at.
        if (!(*size > 0)) {
            *size = 0;
            modelValid = false;
            return false;
        }
    }
    // Dividing by vertDepth relies on the loop above, and dividing by haunchWidth on haunchFlag.
    // Depths of 600 and 400 are just accepted with a ratio of 1.5; 600 and 300 are not.
    modelValid = (!haunchFlag || IsWithin(m_corner.haunchHeight / m_corner.haunchWidth, 1.0 / 3, 3)) &&
                 IsWithin(m_corner.horzDepth / m_corner.vertDepth, 2.0 / 3, 1.5) && LeverArmsOf(m_corner).ArePositive();
    return true;
}

void CZyrDrawBase_STMDraw_Corner::DrawSection()
{
    const double mark = 0.1 * maxDepth;
    const double cutEnd = points.horzOuterEnd.x;
    const double top = points.horzOuterEnd.y;
    const double upperKink = top - 0.4 * m_corner.horzDepth;
    const double lowerKink = top - 0.6 * m_corner.horzDepth;
    const double width = m_corner.vertDepth;
    // Without a haunch its two ends coincide, so a single corner point takes their place.
    const Points innerFaces =
        haunchFlag ? Points{points.horzInnerEnd, points.haunchTop, points.haunchFoot, points.vertInnerEnd}
                   : Points{points.horzInnerEnd, points.innerCorner, points.vertInnerEnd};

    Points outline{points.vertOuterEnd, points.outerCorner, points.horzOuterEnd};
    // The break mark at the right cut, from top to bottom: with a top of 1200 and horzDepth = 500
    // it kinks at 1000 and 900. The outline then returns along the inner faces and ends with the
    // mark across the lower cut.
    outline.Append({{cutEnd, top + mark},
                    {cutEnd, upperKink},
                    {cutEnd - mark, upperKink},
                    {cutEnd + mark, lowerKink},
                    {cutEnd, lowerKink},
                    {cutEnd, points.horzInnerEnd.y - mark}});
    outline.Append(innerFaces);
    outline.Append(
        {{width + mark, 0}, {0.6 * width, 0}, {0.6 * width, -mark}, {0.4 * width, mark}, {0.4 * width, 0}, {-mark, 0}});
    AddPolygon(m_nKeyConcreteThin, std::move(outline));

    // The concrete faces are added again as separate lines, without the cut ends, since the
    // members go on beyond those.
    T_ZYR_LINE_R_GROUP faces{{points.vertOuterEnd, points.outerCorner}, {points.outerCorner, points.horzOuterEnd}};
    for (int i = 1; i < innerFaces.GetSize(); ++i)
        faces.Add({innerFaces[i - 1], innerFaces[i]});
    AddUnit(m_nKeyConcrete, std::move(faces));
}

// A closing corner has one method for its angle types. An opening one gets its nodes by angle type
// and afterwards its diagonal from GetStrutAndTiePoint_OpenR, whichever type is set.
void CZyrDrawBase_STMDraw_Corner::PlaceNodes()
{
    if (m_corner.momentType == Corner::Closing)
        return GetStrutAndTiePoint_Close();

    if (m_corner.strutAngleType == Corner::ByGeometry)
        GetStrutAndTiePoint_Open();
    else if (m_corner.strutAngleType == Corner::At45Degrees)
        GetStrutAndTiePoint_Open45();
    GetStrutAndTiePoint_OpenR();
}

void CZyrDrawBase_STMDraw_Corner::GetStrutAndTiePoint_Close()
{
    // Without a haunch, both of its ends lie on the inner corner.
    const bool at45 = m_corner.strutAngleType == Corner::At45Degrees;
    // Takes the end of the haunch that a 45 degree line meets first from the outer corner. For a
    // haunch 100 wide and 200 high that is its top; a line through the foot would pass outside the
    // concrete there.
    const T_ZYR_POINT through =
        at45 && m_corner.haunchWidth < m_corner.haunchHeight ? points.haunchTop : points.haunchFoot;
    // The crack runs at 45 degrees, along the haunch, or square to the line between the corners.
    // For corners at (0, 1000) and (600, 500) that line has the slope -5/6, so the crack gets 1.2.
    if (at45)
        crackSlope = 1;
    else if (haunchFlag)
        crackSlope = Slope(points.haunchFoot, points.haunchTop);
    else
        crackSlope = -1 / Slope(points.outerCorner, points.innerCorner);

    diagonalLength = Distance(points.outerCorner, Sloping(through, crackSlope));
    // The slope is positive, so this direction points down to the right, from the outer corner
    // into the section and square to the crack.
    const T_ZYR_POINT diagonal = Direction(std::atan(-1 / crackSlope)) * diagonalLength;
    // The chords cross the diagonal at 40 % and 90 % of its length: at 200 and 450 for a length of
    // 500. Nodes A and C lie where the outer chord meets the outer bars, B and D where the inner
    // chord meets the inner ones.
    points.outerChord = points.outerCorner + 0.4 * diagonal;
    points.innerChord = points.outerCorner + 0.9 * diagonal;
    points.diagonalEnd = points.outerCorner + diagonal;

    const T_ZYR_LINE_R outerChord = Sloping(points.outerChord, crackSlope);
    const T_ZYR_LINE_R innerChord = Sloping(points.innerChord, crackSlope);
    points.a = Crossing(outerChord, PlumbThrough(VertOuterBar()));
    points.c = Crossing(outerChord, LevelThrough(HorzOuterBar()));
    points.b = Crossing(innerChord, PlumbThrough(VertInnerBar()));
    points.d = Crossing(innerChord, LevelThrough(HorzInnerBar()));
}

void CZyrDrawBase_STMDraw_Corner::GetStrutAndTiePoint_Open()
{
    // Struts A-B and C-D both run parallel to the line between the corners. B and D are set first,
    // in the middle of the members, and A and C follow on the outer bars.
    const double diagonalSlope = Slope(points.outerCorner, points.innerCorner);
    points.b = {m_corner.vertDepth / 2, HorzInnerBar().y};
    points.d = {VertInnerBar().x, points.outerCorner.y - m_corner.horzDepth / 2};
    points.c = Crossing(Sloping(points.d, diagonalSlope), LevelThrough(HorzOuterBar()));
    points.a = Crossing(Sloping(points.b, diagonalSlope), PlumbThrough(VertOuterBar()));
}

void CZyrDrawBase_STMDraw_Corner::GetStrutAndTiePoint_Open45()
{
    const T_ZYR_POINT outer{VertOuterBar().x, HorzOuterBar().y};
    const T_ZYR_POINT inner{VertInnerBar().x, HorzInnerBar().y};
    const T_ZYR_POINT middle{m_corner.vertDepth / 2, points.outerCorner.y - m_corner.horzDepth / 2};

    // The third argument's partner, the reach, is where a 45 degree line from the vertical
    // member's middle at the inner bar level meets the outer bar. With outer (50, 1150), inner
    // (550, 650) and middle (300, 900), it is 900.
    const std::optional<double> height = NodeHeightAt45(middle.y, inner.y + (middle.x - outer.x), outer.y);
    if (!height)
        return ReportFailedModel();
    points.a = {outer.x, *height};
    // Going as far sideways as A lies above B keeps the strut at 45 degrees: in the same example A
    // is (50, 900) and B (300, 650).
    points.b = {outer.x + *height - inner.y, inner.y};

    // The same construction for the horizontal member: the x at which a 45 degree line from its
    // middle at the inner bar meets the outer bars, 550 - 250 = 300 in that example.
    const double reached = inner.x - (outer.y - middle.y);
    if (reached == middle.x ? middle.x <= outer.x : outer.y < outer.x)
        return ReportFailedModel();
    points.c = {(middle.x + reached) / 2, outer.y};
    points.d = {inner.x, outer.y - (inner.x - points.c.x)};
}

void CZyrDrawBase_STMDraw_Corner::GetStrutAndTiePoint_OpenR()
{
    // The diagonal ends at the nearer of the two parallel lines through the haunch's ends. Without
    // a haunch both lines are the same.
    diagonalLength = std::min(Distance(points.outerCorner, Sloping(points.haunchFoot, openingCrackSlope)),
                              Distance(points.outerCorner, Sloping(points.haunchTop, openingCrackSlope)));
    points.diagonalEnd = points.outerCorner + Direction(std::atan(-1 / openingCrackSlope)) * diagonalLength;
}

// One unsound end drops the whole line, while the others are still drawn. If none is left, no unit
// is added.
void CZyrDrawBase_STMDraw_Corner::AddSoundLines(int key, const T_ZYR_LINE_R_GROUP& lines)
{
    T_ZYR_LINE_R_GROUP sound;
    for (const T_ZYR_LINE_R& line : lines.items) {
        if (IsSound(line.p1) && IsSound(line.p2))
            sound.Add(line);
    }
    if (!sound.items.IsEmpty())
        AddUnit(key, std::move(sound));
}
