// Setting the view's unit under construction from typed values.

#include "base/mathfunc.h"
#include "zyrdrawbase/frame/view_preview.h"

using namespace zyr;

namespace {

using View = CZyrDrawBase_DrawView;

bool Read(const CEdit* edit, T_ZYR_POINT& point)
{
    return View::Get_CoordFromEdit(edit, point.x, point.y);
}

} // namespace

bool CZyrDrawBase_DrawView::Get_CoordFromString(const CString& text, double& x, double& y)
{
    const int comma = text.Find(L',');
    const CString right = text.Mid(comma + 1);
    if (comma <= 0 || right.IsEmpty() || right.Find(L',') >= 0)
        return false;
    x = ParseDouble(text.Left(comma));
    y = ParseDouble(right);
    return true;
}

bool CZyrDrawBase_DrawView::Get_CoordFromEdit(const CEdit* edit, double& x, double& y)
{
    return edit && Get_CoordFromString(edit->GetWindowTextW(), x, y);
}

bool CZyrDrawBase_DrawView::Get_ValueFromEdit(const CEdit* edit, double& value)
{
    value = edit ? ParseDouble(edit->GetWindowTextW()) : 0;
    return edit != nullptr;
}

bool CZyrDrawBase_DrawView::Get_ValueFromChkBox(const CButton* box, bool& isChecked)
{
    isChecked = box && box->GetCheck() != BST_UNCHECKED;
    return box != nullptr;
}

void CZyrDrawBase_DrawView::TypeFirstPoint(const T_ZYR_POINT& point)
{
    m_dFirst = Flat(point);
    m_ptStart = ToDevice(point);
}

void CZyrDrawBase_DrawView::TypePhase(int phase, int lastPhase)
{
    if (phase >= 0)
        m_nPhase = std::min(phase, lastPhase);
}

void CZyrDrawBase_DrawView::Set_CurrUnit_Point(const T_ZYR_POINT& point)
{
    if (AcceptsTyping(ModePoint))
        ShowPreview(&View::Make_CurrUnit_Point, point);
}

void CZyrDrawBase_DrawView::Set_CurrUnit_Point()
{
    if (T_ZYR_POINT point; Read(m_pPointEdit, point))
        Set_CurrUnit_Point(point);
}

void CZyrDrawBase_DrawView::Set_CurrUnit_Line(const T_ZYR_POINT& start, const T_ZYR_POINT& end, int phase)
{
    if (!AcceptsTyping(ModeLine))
        return;
    TypeFirstPoint(start);
    TypePhase(phase, 1);
    ShowPreview(&View::Make_CurrUnit_Line, start, end);
}

void CZyrDrawBase_DrawView::Set_CurrUnit_Line(int phase)
{
    if (T_ZYR_POINT start, end; Read(m_pLineEdit.start, start) && Read(m_pLineEdit.end, end))
        Set_CurrUnit_Line(start, end, phase);
}

void CZyrDrawBase_DrawView::Set_CurrUnit_Circle(const T_ZYR_POINT& centre, const T_ZYR_POINT& point, int phase)
{
    if (!AcceptsTyping(ModeCircle))
        return;
    TypeFirstPoint(centre);
    TypePhase(phase, 1);
    ShowPreview(&View::Make_CurrUnit_Circle, centre, point);
}

void CZyrDrawBase_DrawView::Set_CurrUnit_Circle(int phase, int byRadius)
{
    T_ZYR_POINT centre;
    if (!Read(m_pCircleEdit.centre, centre))
        return;
    if (byRadius == 1) {
        if (double radius = 0; Get_ValueFromEdit(m_pCircleEdit.radius, radius))
            Set_CurrUnit_Circle(centre, {centre.x + radius, centre.y}, phase);
    } else if (T_ZYR_POINT point; Read(m_pCircleEdit.point, point)) {
        Set_CurrUnit_Circle(centre, point, phase);
    }
}

void CZyrDrawBase_DrawView::Set_CurrUnit_Arc(const T_ZYR_POINT& start, const T_ZYR_POINT& through,
                                             const T_ZYR_POINT& end, int phase)
{
    if (!AcceptsTyping(ModeArc) && !AcceptsTyping(ModeArcByEnds))
        return;
    TypeFirstPoint(start);
    m_dSecond = Flat(m_nMode == ModeArc ? through : end);
    m_ptSecond = ToDevice(through);
    TypePhase(phase, 2);
    ShowPreview(&View::Make_CurrUnit_Arc, start, through, end);
}

void CZyrDrawBase_DrawView::Set_CurrUnit_Arc_Bugle(const T_ZYR_POINT& start, const T_ZYR_POINT& end, double bulge,
                                                   int phase)
{
    T_ZYR_POINT through = end;
    if (CZyrMathFunc::mathLength(start, end) >= CZyrMathFunc::Get_NormalZero()) {
        const T_ZYR_POINT along = CZyrMathFunc::mathNormalize(end - start);
        through = (start + end) / 2 + bulge * T_ZYR_POINT{along.y, -along.x};
    }
    Set_CurrUnit_Arc(start, through, end, phase);
}

void CZyrDrawBase_DrawView::Set_CurrUnit_Arc_Radius(const T_ZYR_POINT& start, const T_ZYR_POINT& end, double radius,
                                                    bool minor, int phase)
{
    Set_CurrUnit_Arc_Bugle(start, end, CZyrMathFunc::GetBulge(start, end, radius, minor), phase);
}

void CZyrDrawBase_DrawView::Set_CurrUnit_Arc(int phase, int kind)
{
    T_ZYR_POINT start;
    T_ZYR_POINT end;
    if (!Read(m_pArcEdit.start, start) || !Read(m_pArcEdit.end, end))
        return;

    T_ZYR_POINT through;
    double value = 0;
    bool minor = false;
    if (kind == ArcByPoint && Read(m_pArcEdit.second, through))
        Set_CurrUnit_Arc(start, through, end, phase);
    else if (kind == ArcByBulge && Get_ValueFromEdit(m_pArcEdit.bulge, value))
        Set_CurrUnit_Arc_Bugle(start, end, value, phase);
    else if (kind == ArcByRadius && Get_ValueFromEdit(m_pArcEdit.radius, value) &&
             Get_ValueFromChkBox(m_pArcCheck, minor))
        Set_CurrUnit_Arc_Radius(start, end, value, minor, phase);
}

void CZyrDrawBase_DrawView::Set_CurrUnit_Polyline(T_ZYR_POINT first, T_ZYR_POINT last, T_ZYR_POINT current, int which)
{
    if (!AcceptsTyping(ModePolyline))
        return;

    // The edits hold rounded values, so a point that reads like the first one is taken for it.
    const bool isAtFirst = Get_CoordText(m_dFirst.x, m_dFirst.y) == Get_CoordText(current.x, current.y);
    if (which < 0 && isAtFirst)
        current = m_dFirst;
    else if (which == CurrentVertex && isAtFirst)
        TypeFirstVertex(current);
    else if (which == FirstVertex)
        TypeFirstVertex(first);
    else if (which == LastVertex)
        TypeLastVertex(last);
    ShowPreview(&View::Make_CurrUnit_Polyline, m_PolyVertex, current, true);
}

void CZyrDrawBase_DrawView::TypeFirstVertex(const T_ZYR_POINT& vertex)
{
    TypeFirstPoint(vertex);
    if (m_PolyVertex.points.IsEmpty())
        m_nPhase = 1;
    m_PolyVertex.points.SetAtGrow(0, m_dFirst);
}

void CZyrDrawBase_DrawView::TypeLastVertex(const T_ZYR_POINT& vertex)
{
    m_dSecond = Flat(vertex);
    m_ptSecond = ToDevice(vertex);
    if (m_PolyVertex.points.GetSize() < 2)
        TypeFirstVertex(vertex);
    else
        m_PolyVertex.points.GetLast() = m_dSecond;
}

void CZyrDrawBase_DrawView::Set_CurrUnit_Polyline(int which)
{
    T_ZYR_POINT first;
    T_ZYR_POINT last;
    T_ZYR_POINT current;
    if (Read(m_pPolylineEdit.first, first) && Read(m_pPolylineEdit.last, last) &&
        Read(m_pPolylineEdit.current, current))
        Set_CurrUnit_Polyline(first, last, current, which);
}

void CZyrDrawBase_DrawView::Clear_CurrUnit()
{
    if (m_bMsgBusy)
        return;
    DropGesture();
    m_bHitUnit = false;
    RedrawWindow();
}
