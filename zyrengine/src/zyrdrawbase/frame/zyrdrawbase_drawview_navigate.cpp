// The drawing view's mapping: zoom, pan, fit and mirror, the grid, and snapping.

#include "zyrdrawbase/frame/zyrdrawbase_drawview.h"

#include <numbers>
#include <optional>

using namespace zyr;

namespace {

constexpr double kLeastScale = 1e-4; // model units per device unit
constexpr double kGreatestScale = 1e5;
constexpr double kDragPerDoubling = 50; // device units, as are the next two
constexpr double kLeastGridSpacing = 5;
constexpr CSize kSnapBoxReach(3, 3);

bool IsUsableScale(double scale)
{
    return std::abs(scale) >= kLeastScale && std::abs(scale) <= kGreatestScale;
}

/// One coordinate of the paper origin after a zoom about `fixed`; none when it leaves the range of an int.
std::optional<int> ZoomedOrigin(double origin, double fixed, double ratio)
{
    const double zoomed = std::trunc((origin - fixed) * ratio) + fixed;
    return zoomed >= INT_MIN && zoomed <= INT_MAX ? std::optional(Truncate(zoomed)) : std::nullopt;
}

/// The device coordinates of the grid's columns, or rows, between two edges of the view.
CArray<int> GridPlaces(double nearEdge, double farEdge, double origin, double spacing)
{
    const int nearIndex = Truncate((nearEdge - origin) / spacing);
    const int farIndex = Truncate((farEdge - origin) / spacing);
    const int first = nearIndex > 0 ? nearIndex + 1 : nearIndex;
    const int last = farIndex > 0 ? farIndex : farIndex - 1;
    CArray<int> places;
    for (int index = first; index <= last; ++index)
        places.Add(Truncate(std::trunc(index * spacing) + origin));
    return places;
}

/// The multiple of the spacing that is nearest to the value, if it is nearer than the tolerance. Ties go down.
std::optional<double> NearGridLine(double value, double spacing, double tolerance)
{
    double index = std::trunc(value / spacing) + 0.0; // the sum turns -0 into 0, which reads better in a text
    double rest = value - index * spacing;
    if (rest > spacing / 2) {
        rest -= spacing;
        ++index;
    }
    if (rest <= -spacing / 2) {
        rest += spacing;
        --index;
    }
    return std::abs(rest) < tolerance ? std::optional(index * spacing) : std::nullopt;
}

} // namespace

CPoint CZyrDrawBase_DrawView::PaperOrigin() const
{
    return {m_DrawCtrl.m_paperFormat.originX, m_DrawCtrl.m_paperFormat.originY};
}

T_ZYR_POINT CZyrDrawBase_DrawView::ToModel(CPoint point) const
{
    const T_ZYR_PAPER_FORMAT& paper = m_DrawCtrl.m_paperFormat;
    return {(static_cast<double>(point.x) - paper.originX) * paper.scaleX,
            (static_cast<double>(paper.originY) - point.y) * paper.scaleY};
}

CPoint CZyrDrawBase_DrawView::ToDevice(const T_ZYR_POINT& point) const
{
    const T_ZYR_PAPER_FORMAT& paper = m_DrawCtrl.m_paperFormat;
    return {paper.scaleX == 0 ? paper.originX : Round(paper.originX + point.x / paper.scaleX),
            paper.scaleY == 0 ? paper.originY : Round(paper.originY - point.y / paper.scaleY)};
}

void CZyrDrawBase_DrawView::Get_GenuineCoord(CPoint point, double& x, double& y) const
{
    const T_ZYR_POINT modelPoint = ToModel(point);
    x = modelPoint.x;
    y = modelPoint.y;
}

void CZyrDrawBase_DrawView::Get_DisplayCoord(double x, double y, CPoint& point) const
{
    point = ToDevice({x, y});
}

void CZyrDrawBase_DrawView::ShowNewMapping()
{
    if (m_nMode == ModePolyline && m_nPhase != 0)
        m_ptStart = ToDevice(m_dFirst); // the place where a click closes it
    m_DrawCtrl.ConvertDrawData(true);
    Curr_ConvertDrawData(true);
    OverlapChecking();
    RedrawWindow();
}

void CZyrDrawBase_DrawView::Zoom_Ratio(CPoint point, double ratio)
{
    if (!m_bZoomEnable || ratio == 0)
        return;

    T_ZYR_PAPER_FORMAT& paper = m_DrawCtrl.m_paperFormat;
    const double scaleX = paper.scaleX / ratio;
    const double scaleY = paper.scaleY / ratio;
    const std::optional<int> originX = ZoomedOrigin(paper.originX, point.x, ratio);
    const std::optional<int> originY = ZoomedOrigin(paper.originY, point.y, ratio);
    if (!IsUsableScale(scaleX) || !IsUsableScale(scaleY) || !originX || !originY)
        return;

    paper = {*originX, *originY, scaleX, scaleY};
    ShowNewMapping();
}

void CZyrDrawBase_DrawView::Zoom_In(CPoint point)
{
    Zoom_Ratio(point, m_dZoomFactor);
}

void CZyrDrawBase_DrawView::Zoom_Out(CPoint point)
{
    if (m_dZoomFactor != 0)
        Zoom_Ratio(point, 1 / m_dZoomFactor);
}

void CZyrDrawBase_DrawView::Zoom_In()
{
    Zoom_In(PaperOrigin());
}

void CZyrDrawBase_DrawView::Zoom_Out()
{
    Zoom_Out(PaperOrigin());
}

void CZyrDrawBase_DrawView::Move_Pan(CPoint point)
{
    const CPoint origin = m_ptSaveOrg + (point - m_ptStart);
    m_DrawCtrl.m_paperFormat.originX = origin.x;
    m_DrawCtrl.m_paperFormat.originY = origin.y;
    ShowNewMapping();
}

void CZyrDrawBase_DrawView::Move_Zoom(CPoint point)
{
    const CPoint back = m_ptStart - point;
    const double towardsUpperLeft = (static_cast<double>(back.x) + back.y) / std::numbers::sqrt2;
    const double doublings = towardsUpperLeft / kDragPerDoubling;
    // Magnitudes, because a mirrored view has scales of opposite signs.
    const double savedScales = std::abs(m_dSaveScaleX) + std::abs(m_dSaveScaleY);
    if (std::abs(doublings) < m_dTolerance || savedScales == 0)
        return;

    const double scales = std::abs(m_DrawCtrl.m_paperFormat.scaleX) + std::abs(m_DrawCtrl.m_paperFormat.scaleY);
    Zoom_Ratio(PaperOrigin(), std::exp2(doublings) * scales / savedScales);
}

void CZyrDrawBase_DrawView::Set_Fit()
{
    m_DrawCtrl.Auto_PaperFormat(m_rcView, Margins::All(m_dFitMargin));
    m_DrawCtrl.ConvertDrawData(true);
    DropGesture();
    OverlapChecking();
    RedrawWindow();
}

void CZyrDrawBase_DrawView::Set_MirrorMode(int mode)
{
    CZyrDrawBase_DrawFunc::ConvertPaperFormat_Mirror(m_DrawCtrl.m_paperFormat, m_rcView, m_DrawCtrl.m_mirrorMode, mode);
    m_DrawCtrl.m_mirrorMode = mode;
    ShowNewMapping();
}

void CZyrDrawBase_DrawView::Set_GridMode(int mode, double dx, double dy)
{
    m_nGridMode = mode;
    m_dGridX = dx;
    m_dGridY = dy;
    RedrawWindow();
}

void CZyrDrawBase_DrawView::Grid_Draw()
{
    const T_ZYR_PAPER_FORMAT& paper = m_DrawCtrl.m_paperFormat;
    if (m_nGridMode != GridShown || paper.scaleX == 0 || paper.scaleY == 0)
        return;
    const double spacingX = m_dGridX / paper.scaleX;
    const double spacingY = m_dGridY / paper.scaleY;
    if (!(spacingX >= kLeastGridSpacing && spacingY >= kLeastGridSpacing))
        return;

    const CArray<int> rows = GridPlaces(m_rcView.top, m_rcView.bottom, paper.originY, spacingY);
    T_ZYR_POINT_GROUP points;
    for (const int x : GridPlaces(m_rcView.left, m_rcView.right, paper.originX, spacingX)) {
        for (const int y : rows)
            points.Add({x, y});
    }
    m_DrawCtrl.DrawUnit(m_GridFormat, points);
}

void CZyrDrawBase_DrawView::Set_Snap(bool objectSnap, bool gridSnap, int distance)
{
    m_bObjectSnap = objectSnap;
    m_bGridSnap = gridSnap;
    CZyrDrawBase_DrawCtrl::Set_SnapDis(std::max(distance, 0));
}

auto CZyrDrawBase_DrawView::SnappedCursor(CPoint point) -> Cursor
{
    Cursor cursor{point, ToModel(point)};
    Change_SnapPoint(cursor.device, cursor.model);
    return cursor;
}

void CZyrDrawBase_DrawView::Change_SnapPoint(CPoint& point, T_ZYR_POINT& modelPoint)
{
    Snap_RemoveDrawData();
    if (m_nMode <= ModeView)
        return;

    Cursor snap;
    if (Get_OpjectSnapPoint(point, snap.device, snap.model) || Get_GridSnapPoint(point, snap.device, snap.model)) {
        point = snap.device;
        modelPoint = {snap.model.x, snap.model.y};
        Make_SnapGroup(point);
    }
}

bool CZyrDrawBase_DrawView::Get_OpjectSnapPoint(CPoint point, CPoint& snapPoint, T_ZYR_POINT& snapPointR) const
{
    return m_bObjectSnap && m_DrawCtrl.Get_OpjectSnapPoint(point, snapPoint, snapPointR);
}

bool CZyrDrawBase_DrawView::Get_GridSnapPoint(CPoint point, CPoint& snapPoint, T_ZYR_POINT& snapPointR) const
{
    if (!m_bGridSnap || m_nGridMode == GridOff || m_dGridX == 0 || m_dGridY == 0)
        return false;

    const T_ZYR_PAPER_FORMAT& paper = m_DrawCtrl.m_paperFormat;
    const double distance = CZyrDrawBase_DrawCtrl::Get_SnapDis();
    const T_ZYR_POINT at = ToModel(point);
    const std::optional<double> x = NearGridLine(at.x, m_dGridX, distance * paper.scaleX);
    const std::optional<double> y = NearGridLine(at.y, m_dGridY, distance * paper.scaleY);
    if (!x || !y)
        return false;

    snapPointR.x = *x;
    snapPointR.y = *y;
    snapPoint = ToDevice(snapPointR);
    return true;
}

void CZyrDrawBase_DrawView::Make_SnapGroup(CPoint point)
{
    const CRect box(point - kSnapBoxReach, point + kSnapBoxReach);
    m_SnapGroup = {{box.left, box.top, box.right, box.bottom}};
}

void CZyrDrawBase_DrawView::Snap_Draw()
{
    m_DrawCtrl.DrawUnit(m_SnapFormat, m_SnapGroup);
}

void CZyrDrawBase_DrawView::Snap_RemoveDrawData()
{
    m_SnapGroup.Init();
}
