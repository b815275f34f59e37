// Conversion, moving, boxes, picking and snapping, written once for the sixteen kinds of unit.

#include "zyrdrawbase/model/entity.h"

#include "framework/exception.h"
#include "zyrdrawbase/model/entities.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace zyr {
namespace {

// Each kind of unit keeps two sets of records, the real ones in m_real and the device ones in
// m_paper, and the templates here work on both for whichever kind they are built. Convert rebuilds
// one set from the other through the painter and the paper format. Device boxes, picking and
// snapping then read m_paper as it stands, so they need an earlier conversion to the device. Move
// shifts both sets directly instead of converting again. HatchedEntity adds hatching lines derived
// from the paper records, which have to be rebuilt and moved along with them.
template <class Target, class Source, class Convert>
void ConvertEach(const CArray<Source>& source, CArray<Target>& target, const Convert& convert)
{
    target.SetSize(source.GetSize());
    std::ranges::transform(source, target.begin(), convert);
}

// The real points that stand behind the points of the paper record, in the same order.
template <UnitKind Kind, class Record>
CArray<T_ZYR_POINT> RealPointsOf(const Record& record)
{
    // A real polyline first goes through ConvertToPathline, told whether it is a polygon, while
    // other records list their points directly. SnapTo uses an index found among the paper points
    // on this list, so a change of order here would pair the wrong points.
    T_ZYR_POLYLINE_R path;
    if constexpr (std::is_same_v<Record, T_ZYR_POLYLINE_R>)
        CZyrDrawBase_DrawFunc().ConvertToPathline(record, path, Kind == UnitKind::Polygon);
    else
        ForEachPoint(record, [&path](const T_ZYR_POINT& point) { path.points.Add(point); });
    // The points are a member of a local, which is not moved implicitly on return; without
    // std::move the array would be copied.
    return std::move(path.points);
}

} // namespace

template <UnitKind Kind>
std::unique_ptr<CZyrDrawClass_Base> Entity<Kind>::Clone() const
{
    // The cast to the concrete class makes the copy include what that class adds to Entity, such
    // as hatching. It requires that the object really is an EntityClass<Kind>.
    return std::make_unique<EntityClass<Kind>>(static_cast<const EntityClass<Kind>&>(*this));
}

template <UnitKind Kind>
UnitKind Entity<Kind>::GetClassType() const
{
    return Kind;
}

template <UnitKind Kind>
FormatType Entity<Kind>::GetFormatType() const
{
    // Settled at compile time from the Format of the kind. FindFormat picks its table by this
    // answer, and FormatOf accepts only a pointer to that same Format, so the two must agree.
    if constexpr (std::is_same_v<Format, T_ZYR_TEXT_FORMAT>)
        return FormatType::Text;
    else if constexpr (std::is_same_v<Format, T_ZYR_DIMENSION_FORMAT>)
        return FormatType::Dimension;
    else if constexpr (std::is_same_v<Format, T_ZYR_CHART_FORMAT>)
        return FormatType::Chart;
    else
        return FormatType::Draw;
}

template <UnitKind Kind>
auto Entity<Kind>::FormatOf(FormatRef format) -> const Format&
{
    // get_if yields null when the variant holds another format type, so a wrong type and a null
    // pointer both end in the exception. The reference returned is to the caller's format, not to
    // a copy.
    const Format* const* pointer = std::get_if<const Format*>(&format);
    if (!pointer || !*pointer)
        throw CInvalidArgException();
    return **pointer;
}

template <UnitKind Kind>
void Entity<Kind>::Convert(bool toDevice, CZyrDrawBase_DrawFunc* painter, const T_ZYR_PAPER_FORMAT* paper,
                           [[maybe_unused]] FormatRef format)
{
    if (!painter || !paper)
        throw CInvalidArgException();
    m_isMetafile = painter->Is_EMF();

    if constexpr (Kind == UnitKind::Chart) {
        // Only the way to the device needs the chart format; the way back ignores it.
        if (toDevice)
            painter->ConvertToArChart(*paper, FormatOf(format), m_real.items, m_paper.items);
        else
            painter->ConvertToArChartR(*paper, m_paper.items, m_real.items);
    } else if (!toDevice) {
        // This branch comes before the polygon one, so polygons too go back to real records one by
        // one. Towards the device they are handed over as a whole array instead.
        ConvertEach(m_paper.items, m_real.items, [&](const auto& record) { return painter->ToReal(*paper, record); });
    } else if constexpr (Kind == UnitKind::Polygon) {
        painter->ConvertToArPolygon(*paper, m_real.items, m_paper.items);
    } else {
        ConvertEach(m_real.items, m_paper.items, [&](const auto& record) { return painter->ToPaper(*paper, record); });
    }
}

template <UnitKind Kind>
void Entity<Kind>::Move(bool byDevice, const double vector[2], const T_ZYR_PAPER_FORMAT* paper)
{
    // The vector is given in one system and GetMoveVector supplies it in both. Each copy is tested
    // and moved by its own shift, so one that comes out as zero on paper does not hold back the
    // real records.
    double real[2];
    int device[2];
    GetMoveVector(byDevice, vector, paper, real, device);
    if (real[0] != 0 || real[1] != 0)
        MoveDrawUintR(real[0], real[1], m_real);
    if (device[0] != 0 || device[1] != 0)
        MoveOnPaper(device[0], device[1]);
}

template <UnitKind Kind>
void Entity<Kind>::MoveOnPaper(int dx, int dy)
{
    MoveDrawUint(dx, dy, m_paper);
    // Shifting the cached box by the same offset keeps it in step with the records without
    // computing it again.
    m_rcBoundary.OffsetRect(dx, dy);
}

template <UnitKind Kind>
void Entity<Kind>::GetCalcBoundaryR(double box[4]) const
{
    Box all;
    for (const RealRecord& record : m_real.items)
        all.Include(BoxOf(record));
    // The order is smallest x, smallest y, largest x, largest y; GetMinMax relies on it when it
    // reads the box as two corners.
    std::ranges::copy(std::array{all.minX, all.minY, all.maxX, all.maxY}, box);
}

template <UnitKind Kind>
void Entity<Kind>::GetCalcBoundary(int box[4]) const
{
    Box all;
    for (const PaperRecord& record : m_paper.items)
        all.Include(PaperBoxOf(record));
    const CRect rect = all.ToRect();
    std::ranges::copy(std::array{rect.left, rect.top, rect.right, rect.bottom}, box);
}

template <UnitKind Kind>
bool Entity<Kind>::GetCenterPoint(int index, CPoint& centre) const
{
    const bool exists = m_paper.items.IsValidIndex(index);
    // An invalid index resets the centre to a default point, so callers must go by the return
    // value and not by the point.
    centre = exists ? PaperBoxOf(m_paper.items[index]).Centre() : CPoint();
    return exists;
}

template <UnitKind Kind>
bool Entity<Kind>::IsSelectCheck(CPoint point, bool inside, int tolerance) const
{
    const auto isHit = [&](const PaperRecord& record) { return IsHit(record, point, inside, tolerance); };
    return m_bSelectable && std::ranges::any_of(m_paper.items, isHit);
}

template <UnitKind Kind>
bool Entity<Kind>::IsSnapCheck(CPoint point, CPoint& snapPoint, T_ZYR_POINT& snapPointR) const
{
    // Both results are cleared first, so a failed check never leaves an old point behind.
    snapPoint = {};
    snapPointR = {};
    if (m_nSnapMode != kSnapOn)
        return false;

    // Charts are paired as far as the real ones go; other records only while both copies have the same length.
    const bool isPaired = Kind == UnitKind::Chart || m_real.items.GetSize() == m_paper.items.GetSize();
    for (int i = 0; i < m_paper.items.GetSize(); ++i) {
        const RealRecord* real = isPaired && m_real.items.IsValidIndex(i) ? &m_real.items[i] : nullptr;
        // The first record with a point in the snap area wins, even if a later one has a nearer
        // point.
        if (SnapTo(m_paper.items[i], real, point, snapPoint, snapPointR))
            return true;
    }
    return false;
}

template <UnitKind Kind>
bool Entity<Kind>::SnapTo(const PaperRecord& record, const RealRecord* real, CPoint point, CPoint& snapPoint,
                          T_ZYR_POINT& snapPointR) const
{
    CArray<CPoint> candidates;
    ForEachPoint(record, [&candidates](int x, int y) { candidates.Add({x, y}); });
    const auto found = std::ranges::find_if(candidates, [point](CPoint at) { return IsInSnapArea(at, point); });
    if (found == candidates.end())
        return false;

    snapPoint = *found;
    // The position among the paper points selects the real point: a hit on the third candidate
    // gives index 2 and so realPoints[2].
    const int index = static_cast<int>(found - candidates.begin());
    const CArray<T_ZYR_POINT> realPoints = real ? RealPointsOf<Kind>(*real) : CArray<T_ZYR_POINT>();
    // Without a real partner the snap still succeeds, and snapPointR keeps the cleared value from
    // IsSnapCheck.
    if (realPoints.IsValidIndex(index))
        snapPointR = realPoints[index];
    return true;
}

template <UnitKind Kind>
void HatchedEntity<Kind>::Convert(bool toDevice, CZyrDrawBase_DrawFunc* painter, const T_ZYR_PAPER_FORMAT* paper,
                                  FormatRef format)
{
    // The base conversion has to run first: it rejects a null painter and fills the paper records
    // from which the hatching is made.
    Entity<Kind>::Convert(toDevice, painter, paper, format);
    if (toDevice)
        painter->MakeArHatchingData(this->FormatOf(format), this->m_paper.items, m_hatching);
}

template <UnitKind Kind>
void HatchedEntity<Kind>::MoveOnPaper(int dx, int dy)
{
    Entity<Kind>::MoveOnPaper(dx, dy);
    // The hatching is only rebuilt on a conversion to the device, so until then it must be shifted
    // with the outline it fills.
    this->MoveDrawUint(dx, dy, m_hatching);
}

// The member definitions live in this source file, so other sources can link only to the kinds
// instantiated here. A new kind needs its own line, and a second one below if it is hatched.
template class Entity<UnitKind::Point>;
template class Entity<UnitKind::Line>;
template class Entity<UnitKind::ArrowLine>;
template class Entity<UnitKind::Circle>;
template class Entity<UnitKind::Donut>;
template class Entity<UnitKind::Ellipse>;
template class Entity<UnitKind::Rect>;
template class Entity<UnitKind::Arc>;
template class Entity<UnitKind::Polyline>;
template class Entity<UnitKind::Polygon>;
template class Entity<UnitKind::ArrowPolyline>;
template class Entity<UnitKind::Text>;
template class Entity<UnitKind::Dimension>;
template class Entity<UnitKind::DimAngle>;
template class Entity<UnitKind::DimLeaderline>;
template class Entity<UnitKind::Chart>;

template class HatchedEntity<UnitKind::Rect>;
template class HatchedEntity<UnitKind::Polyline>;
template class HatchedEntity<UnitKind::Polygon>;

} // namespace zyr
