// Drawing points, lines, circles, arcs and polylines in the view, click by click.

#include "base/mathfunc.h"
#include "zyrdrawbase/frame/view_preview.h"

using namespace zyr;

namespace {

using View = CZyrDrawBase_DrawView;

constexpr double kHalfTurn = 180;

// Compares each axis separately and strictly. With a tolerance of 0.01, (0, 0) and (0.009, 0.009)
// coincide although they are about 0.013 apart; with a tolerance of 0 not even equal points do.
bool Coincide(const T_ZYR_POINT& a, const T_ZYR_POINT& b, double tolerance)
{
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

} // namespace

// Begins a unit by moving to phase 1. The first point is kept twice: the model position for
// building the geometry, and the device position for ClosesPolyline, which tests nearness on the
// screen.
T_ZYR_POINT CZyrDrawBase_DrawView::TakeFirstClick(CPoint point)
{
    const Cursor cursor = SnappedCursor(point);
    m_ptStart = cursor.device;
    m_dFirst = cursor.model;
    m_nPhase = 1;
    return cursor.model;
}

// Ends a gesture: hands the previewed group of this kind to the model, clears the preview and
// reports. The caller must have run its Make_CurrUnit method first, as the group is read from the
// preview. An empty group adds nothing, but the gesture still ends and the notice is still sent.
template <UnitKind Kind>
void CZyrDrawBase_DrawView::CompleteUnit(ViewNotice notice, const T_ZYR_POINT& point)
{
    // `group` refers into the preview itself, so it must be added before Curr_RemoveDrawData
    // empties it.
    if (const RealGroup<Kind>& group = CurrUnit<Kind>().m_real; !group.items.IsEmpty()) {
        m_DrawCtrl.AddDrawUnit(m_nDrawFormatKey, group, {.convertNow = true});
        OverlapChecking();
    }
    m_nPhase = 0;
    Curr_RemoveDrawData();
    Snap_RemoveDrawData();
    RedrawWindow();
    // The notice comes last, so that the connector finds the view back in phase 0 and the model
    // already extended.
    Notify(notice, point);
}

// Points

void CZyrDrawBase_DrawView::Before_CurrUnit_Point(CPoint point)
{
    const T_ZYR_POINT at = SnappedCursor(point).model;
    ShowPoint({m_pPointEdit}, at);
    ShowPreview(&View::Make_CurrUnit_Point, at);
}

void CZyrDrawBase_DrawView::Complete_CurrUnit_Point(CPoint point)
{
    const T_ZYR_POINT at = SnappedCursor(point).model;
    ShowPoint({m_pPointEdit}, at);
    // The unit is made directly here, without ShowPreview, since CompleteUnit takes it over at
    // once and redraws.
    Make_CurrUnit_Point(at);
    CompleteUnit<UnitKind::Point>(NoticePoint, at);
}

void CZyrDrawBase_DrawView::Make_CurrUnit_Point(const T_ZYR_POINT& point)
{
    CurrUnit<UnitKind::Point>().m_real = {Flat(point)};
}

// Lines

void CZyrDrawBase_DrawView::Before_CurrUnit_Line(CPoint point)
{
    const T_ZYR_POINT at = SnappedCursor(point).model;
    ShowPoint({m_pLineEdit.start, m_pLineEdit.end}, at);
    // Before the first click the cursor stands for both ends, so Make_CurrUnit_Line gets a line
    // without length.
    ShowPreview(&View::Make_CurrUnit_Line, at, at);
}

void CZyrDrawBase_DrawView::Start_CurrUnit_Line(CPoint point)
{
    ShowPoint({m_pLineEdit.start, m_pLineEdit.end}, TakeFirstClick(point));
}

void CZyrDrawBase_DrawView::InProgress_CurrUnit_Line(CPoint point)
{
    const T_ZYR_POINT at = SnappedCursor(point).model;
    ShowPoint({m_pLineEdit.end}, at);
    ShowPreview(&View::Make_CurrUnit_Line, m_dFirst, at);
}

void CZyrDrawBase_DrawView::Complete_CurrUnit_Line(CPoint point)
{
    const T_ZYR_POINT at = SnappedCursor(point).model;
    ShowPoint({m_pLineEdit.end}, at);
    Make_CurrUnit_Line(m_dFirst, at);
    CompleteUnit<UnitKind::Line>(NoticeLine, at);
}

// Ends that coincide within m_dTolerance make no line, and the line unit is left untouched.
void CZyrDrawBase_DrawView::Make_CurrUnit_Line(const T_ZYR_POINT& start, const T_ZYR_POINT& end)
{
    if (!Coincide(start, end, m_dTolerance))
        CurrUnit<UnitKind::Line>().m_real = {{Flat(start), Flat(end)}};
}

// Circles

void CZyrDrawBase_DrawView::Before_CurrUnit_Circle(CPoint point)
{
    const T_ZYR_POINT at = SnappedCursor(point).model;
    ShowPoint({m_pCircleEdit.centre, m_pCircleEdit.point}, at);
    ShowText({m_pCircleEdit.radius}, L"0.0");
    ShowPreview(&View::Make_CurrUnit_Circle, at, at);
}

void CZyrDrawBase_DrawView::Start_CurrUnit_Circle(CPoint point)
{
    ShowPoint({m_pCircleEdit.centre, m_pCircleEdit.point}, TakeFirstClick(point));
    ShowText({m_pCircleEdit.radius}, L"0.0");
}

void CZyrDrawBase_DrawView::InProgress_CurrUnit_Circle(CPoint point)
{
    const T_ZYR_POINT at = SnappedCursor(point).model;
    ShowCircleTexts(at);
    ShowPreview(&View::Make_CurrUnit_Circle, m_dFirst, at);
}

void CZyrDrawBase_DrawView::Complete_CurrUnit_Circle(CPoint point)
{
    const T_ZYR_POINT at = SnappedCursor(point).model;
    ShowCircleTexts(at);
    Make_CurrUnit_Circle(m_dFirst, at);
    CompleteUnit<UnitKind::Circle>(NoticeCircle, at);
}

// The radius is measured from m_dFirst, the centre taken by the first click. "%g" keeps six
// significant digits, so 12.3456789 shows as 12.3457.
void CZyrDrawBase_DrawView::ShowCircleTexts(const T_ZYR_POINT& point)
{
    ShowPoint({m_pCircleEdit.point}, point);
    ShowText({m_pCircleEdit.radius}, Format(L"%g", CZyrMathFunc::mathLength(m_dFirst, point)));
}

// The radius is the distance between the two points: centre (0, 0) and point (3, 4) give 5. Below
// m_dTolerance no circle is made.
void CZyrDrawBase_DrawView::Make_CurrUnit_Circle(const T_ZYR_POINT& centre, const T_ZYR_POINT& point)
{
    if (const double radius = CZyrMathFunc::mathLength(centre, point); radius >= m_dTolerance)
        CurrUnit<UnitKind::Circle>().m_real = {{Flat(centre), radius}};
}

// Arcs. Both kinds share their steps, but a deriving dialog can replace the phases of either alone

void CZyrDrawBase_DrawView::Before_CurrUnit_Arc(CPoint point)
{
    BeforeArc(point);
}

void CZyrDrawBase_DrawView::Before_CurrUnit_Arc_B(CPoint point)
{
    BeforeArc(point);
}

void CZyrDrawBase_DrawView::BeforeArc(CPoint point)
{
    const T_ZYR_POINT at = SnappedCursor(point).model;
    ShowUnbentArcTexts({m_pArcEdit.start, m_pArcEdit.second, m_pArcEdit.end}, at);
    // All three points are the same here, so the order in which the two kinds of arc take them
    // makes no difference and one maker serves both.
    ShowPreview(&View::Make_CurrUnit_Arc, at, at, at);
}

void CZyrDrawBase_DrawView::Start_CurrUnit_Arc(CPoint point)
{
    StartArc(point);
}

void CZyrDrawBase_DrawView::Start_CurrUnit_Arc_B(CPoint point)
{
    StartArc(point);
}

void CZyrDrawBase_DrawView::StartArc(CPoint point)
{
    ShowUnbentArcTexts({m_pArcEdit.start, m_pArcEdit.second, m_pArcEdit.end}, TakeFirstClick(point));
}

void CZyrDrawBase_DrawView::Pass_CurrUnit_Arc(CPoint point)
{
    PassArc(point);
}

void CZyrDrawBase_DrawView::Pass_CurrUnit_Arc_B(CPoint point)
{
    PassArc(point);
}

// Moves to phase 2. What the second click means depends on the kind of arc: a point on the way for
// the plain one, the end for the other. It is only stored here, and the makers sort it out later.
void CZyrDrawBase_DrawView::PassArc(CPoint point)
{
    const Cursor cursor = SnappedCursor(point);
    m_ptSecond = cursor.device;
    m_dSecond = cursor.model;
    m_nPhase = 2;
    ShowUnbentArcTexts({m_pArcEdit.second, m_pArcEdit.end}, cursor.model);
}

void CZyrDrawBase_DrawView::InProgress_CurrUnit_Arc(CPoint point)
{
    ArcInProgress(point, false);
}

void CZyrDrawBase_DrawView::InProgress_CurrUnit_Arc_B(CPoint point)
{
    ArcInProgress(point, true);
}

void CZyrDrawBase_DrawView::ArcInProgress(CPoint point, bool byEnds)
{
    const T_ZYR_POINT at = SnappedCursor(point).model;
    const auto make = byEnds ? &View::Make_CurrUnit_Arc_B : &View::Make_CurrUnit_Arc;
    // After one click the cursor stands for both missing points. After two, the second is fixed in
    // m_dSecond and the cursor supplies the third.
    if (m_nPhase == 1) {
        ShowUnbentArcTexts({m_pArcEdit.second, m_pArcEdit.end}, at);
        ShowPreview(make, m_dFirst, at, at);
    } else {
        ShowArcTexts(at, byEnds);
        ShowPreview(make, m_dFirst, m_dSecond, at);
    }
}

void CZyrDrawBase_DrawView::Complete_CurrUnit_Arc(CPoint point)
{
    const T_ZYR_POINT at = SnappedCursor(point).model;
    ShowArcTexts(at, false);
    Make_CurrUnit_Arc(m_dFirst, m_dSecond, at);
    // Only the arc group goes to the model. The line and the marked points that Make_CurrUnit_Arc
    // may also set belong to the preview and are dropped with it.
    CompleteUnit<UnitKind::Arc>(NoticeArc, at);
}

void CZyrDrawBase_DrawView::Complete_CurrUnit_Arc_B(CPoint point)
{
    const T_ZYR_POINT at = SnappedCursor(point).model;
    ShowArcTexts(at, true);
    Make_CurrUnit_Arc_B(m_dFirst, m_dSecond, at);
    CompleteUnit<UnitKind::Arc>(NoticeArcByEnds, at);
}

void CZyrDrawBase_DrawView::ShowUnbentArcTexts(std::initializer_list<CEdit*> edits, const T_ZYR_POINT& point)
{
    ShowPoint(edits, point);
    ShowText({m_pArcEdit.bulge, m_pArcEdit.radius}, L"0");
}

// The fit expects start, through, end. When the arc is drawn by its ends, the through point is
// clicked last, so the last two points are swapped and the cursor is shown in the `second` field,
// while `end` keeps the text of the second click.
void CZyrDrawBase_DrawView::ShowArcTexts(const T_ZYR_POINT& point, bool byEnds)
{
    ArcFit arc;
    CZyrMathFunc::mathArcForm3Point(m_dFirst, byEnds ? point : m_dSecond, byEnds ? m_dSecond : point, arc);
    ShowPoint({byEnds ? m_pArcEdit.second : m_pArcEdit.end}, point);
    ShowText({m_pArcEdit.bulge}, Get_ValueText(arc.bulge));
    ShowText({m_pArcEdit.radius}, Get_ValueText(arc.radius));
    if (m_pArcCheck)
        m_pArcCheck->SetCheck(std::abs(arc.sweepAngle) <= kHalfTurn ? BST_CHECKED : BST_UNCHECKED);
}

// Fits the arc through three points: (0, 0), (1, 1) and (2, 0) give centre (1, 0) and radius 1.
// Points on one straight line have no such circle, so a line from start to end is previewed
// instead, unless those two coincide, when nothing is set.
void CZyrDrawBase_DrawView::Make_CurrUnit_Arc(const T_ZYR_POINT& start, const T_ZYR_POINT& through,
                                              const T_ZYR_POINT& end)
{
    if (ArcFit arc; CZyrMathFunc::mathArcForm3Point(start, through, end, arc))
        CurrUnit<UnitKind::Arc>().m_real = {{Flat(arc.center), arc.radius, arc.startAngle, arc.sweepAngle}};
    else if (Coincide(start, end, m_dTolerance))
        return;
    else
        CurrUnit<UnitKind::Line>().m_real = {{Flat(start), Flat(end)}};
    // Reached for both the arc and the line, so the three points that define the shape are marked
    // in either case.
    CurrUnit<UnitKind::Point>().m_real = {Flat(start), Flat(through), Flat(end)};
}

void CZyrDrawBase_DrawView::Make_CurrUnit_Arc_B(const T_ZYR_POINT& start, const T_ZYR_POINT& end,
                                                const T_ZYR_POINT& through)
{
    Make_CurrUnit_Arc(start, through, end);
}

// Polylines

void CZyrDrawBase_DrawView::Before_CurrUnit_Polyline(CPoint point)
{
    const T_ZYR_POINT at = SnappedCursor(point).model;
    ShowPoint({m_pPolylineEdit.first, m_pPolylineEdit.last, m_pPolylineEdit.current}, at);
    // Vertices left from an earlier gesture are dropped. With an empty list Make_CurrUnit_Polyline
    // returns at once, so nothing is previewed before the first click.
    m_PolyVertex = {};
    ShowPreview(&View::Make_CurrUnit_Polyline, m_PolyVertex, at, true);
}

void CZyrDrawBase_DrawView::Start_CurrUnit_Polyline(CPoint point)
{
    const T_ZYR_POINT at = TakeFirstClick(point);
    m_PolyVertex.points = {at};
    ShowPoint({m_pPolylineEdit.first, m_pPolylineEdit.last, m_pPolylineEdit.current}, at);
}

void CZyrDrawBase_DrawView::Pass_CurrUnit_Polyline(CPoint point)
{
    const Cursor cursor = SnappedCursor(point);
    // Tested before the vertex is added, so the closing click is not stored as one more vertex.
    // Passing m_ptStart lets Complete_CurrUnit_Polyline recognise the start and use its exact
    // model position.
    if (ClosesPolyline(cursor)) {
        Complete_CurrUnit_Polyline(m_ptStart, true);
        return;
    }
    m_ptSecond = cursor.device;
    m_dSecond = cursor.model;
    m_PolyVertex.points.Add(cursor.model);
    // The phase counts the vertices taken so far: 1 after the first click, 2 after the next, and
    // so on.
    ++m_nPhase;
    ShowPoint({m_pPolylineEdit.last, m_pPolylineEdit.current}, cursor.model);
}

// At least two vertices are needed, so a second click on the starting point doesn't close the
// polyline. After that, being near the start on the screen or exactly equal to it in the model is
// enough.
bool CZyrDrawBase_DrawView::ClosesPolyline(const Cursor& cursor) const
{
    if (m_nPhase < 2 || m_PolyVertex.points.GetSize() < 2)
        return false;
    return CZyrDrawClass_Base::IsInSnapArea(m_ptStart, cursor.device) || cursor.model == m_PolyVertex.points[0];
}

void CZyrDrawBase_DrawView::InProgress_CurrUnit_Polyline(CPoint point)
{
    const T_ZYR_POINT at = SnappedCursor(point).model;
    ShowPoint({m_pPolylineEdit.current}, at);
    ShowPreview(&View::Make_CurrUnit_Polyline, m_PolyVertex, at, true);
}

// With `close`, the final point is added to the clicked vertices: A, B, C ended at the start
// become A, B, C, A. Any other point is snapped and added as the last vertex. Without `close`,
// `point` is ignored, only the clicked vertices count, and the notice carries a default point.
void CZyrDrawBase_DrawView::Complete_CurrUnit_Polyline(CPoint point, bool close)
{
    T_ZYR_POINT closingPoint;
    if (close) {
        // After a zoom, or when it was typed, the first vertex lies between pixels.
        closingPoint = point == m_ptStart ? m_dFirst : SnappedCursor(point).model;
        ShowPoint({m_pPolylineEdit.current}, closingPoint);
        Make_CurrUnit_Polyline(m_PolyVertex, closingPoint, true);
    } else {
        // The preview may still hold the cursor as its last vertex. Emptying it first means that a
        // polyline of fewer than two clicked vertices adds nothing to the model.
        CurrUnit<UnitKind::Polyline>().m_real.Init();
        if (const CArray<T_ZYR_POINT>& vertices = m_PolyVertex.points; vertices.GetSize() >= 2) {
            ShowPoint({m_pPolylineEdit.last}, vertices[vertices.GetSize() - 2]);
            ShowPoint({m_pPolylineEdit.current}, vertices.GetLast());
            Make_CurrUnit_Polyline(m_PolyVertex, vertices.GetLast(), false);
        }
    }
    // Cleared only after the unit has been made from it, and before the notice goes out, so the
    // next polyline starts empty.
    m_PolyVertex = {};
    CompleteUnit<UnitKind::Polyline>(NoticePolyline, closingPoint);
}

void CZyrDrawBase_DrawView::Make_CurrUnit_Polyline(const T_ZYR_POLYLINE_R& vertices, const T_ZYR_POINT& cursor,
                                                   bool withCursor)
{
    if (vertices.points.IsEmpty())
        return;
    // Works on a copy, so the moving cursor never gets into m_PolyVertex. Each call then replaces
    // the whole group with this single polyline.
    T_ZYR_POLYLINE_R polyline = vertices;
    if (withCursor)
        polyline.points.Add(Flat(cursor));
    CurrUnit<UnitKind::Polyline>().m_real.items = {polyline};
}
