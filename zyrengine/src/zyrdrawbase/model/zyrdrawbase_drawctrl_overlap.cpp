// Overlap resolution: leaders that count coincident primitives. Also the model's two line utilities.

#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

#include "base/mathfunc.h"
#include "zyrdrawbase/model/entities.h"
#include "zyrdrawbase/model/overlap_groups.h"

#include <algorithm>
#include <vector>

namespace {

// A unit that takes part in the search.
template <class Record>
struct Candidate {
    UINT key;
    const CZyrDrawClass_Base& unit;
    const CArray<Record>& records;
    int penWidth; // 0 without an outline
    int ownWidth; // the tolerance between two of its own records
};

template <zyr::UnitKind Kind>
auto MakeCandidate(UINT key, const zyr::Entity<Kind>& unit, const T_ZYR_DRAW_FORMAT* format)
{
    const int lineWidth = format ? format->lineWidth : 1;
    const int penWidth = !format || format->isLine ? lineWidth : 0;
    // Point marks are painted whatever the outline switch says.
    const int ownWidth = Kind == zyr::UnitKind::Point ? lineWidth : penWidth;
    return Candidate<typename zyr::RecordsOf<Kind>::Paper>{key, unit, unit.m_paper.items, penWidth, ownWidth};
}

bool MayTouch(const CZyrDrawClass_Base& a, const CZyrDrawClass_Base& b)
{
    const CRect& rect = b.m_rcBoundary;
    const int box[] = {rect.left, rect.top, rect.right, rect.bottom};
    return a.GetBoundaryInclude(box, false) != zyr::BoxApart;
}

void Join(zyr::OverlapGroups& overlaps, UINT number, const CZyrDrawClass_Base* unit, UINT key, int index)
{
    T_OVERLAP_RES_D& group = overlaps.groups[number];
    CPoint centre;
    if (!unit || !unit->GetCenterPoint(index, centre))
        return;
    ++group.count;
    group.centreSumX += centre.x;
    group.centreSumY += centre.y;
    group.keys.Add(zyr::PrimitiveKey(key, index));
    overlaps.numberOfPrimitive[group.keys.GetLast()] = number;
}

void Merge(zyr::OverlapGroups& overlaps, UINT keptNumber, UINT absorbedNumber)
{
    T_OVERLAP_RES_D& kept = overlaps.groups[keptNumber];
    const T_OVERLAP_RES_D& absorbed = overlaps.groups[absorbedNumber];
    kept.count += absorbed.count;
    kept.centreSumX += absorbed.centreSumX;
    kept.centreSumY += absorbed.centreSumY;
    kept.keys.Append(absorbed.keys);
    for (const std::uint64_t key : absorbed.keys)
        overlaps.numberOfPrimitive[key] = keptNumber;
    overlaps.groups.RemoveKey(absorbedNumber);
}

// Rises at 45 degrees to the right from the mean of the members' centres, and ends in a short shoulder.
T_ZYR_LEADERLINE MakeLeader(const T_OVERLAP_RES_D& group, int textHeight, bool isMetafile)
{
    const int rise = zyr::Truncate(1.5 * textHeight);
    const int shoulder = std::max(zyr::Truncate(0.2 * textHeight), 2);
    const CPoint tip(zyr::Saturate(group.centreSumX / group.count), zyr::Saturate(group.centreSumY / group.count));
    const CPoint knee = tip + CPoint(rise, 0) + (isMetafile ? CPoint(0, rise) : -CPoint(0, rise));
    return {.text = CZyrDrawBase_DrawCtrl::GetText(L"x%d", group.count),
            .points = {tip, knee, knee + CPoint(shoulder, 0)}};
}

} // namespace

template <zyr::UnitKind Kind, class Test>
void CZyrDrawBase_DrawCtrl::FindOverlaps(int mode, Test coincide, zyr::OverlapGroups& overlaps) const
{
    std::vector<Candidate<typename zyr::RecordsOf<Kind>::Paper>> candidates;
    for (const auto& [key, unit] : m_units) {
        if (unit->m_bUserFlag && unit->GetClassType() == Kind)
            candidates.push_back(
                MakeCandidate(key, *zyr::EntityCast<Kind>(unit.get()), m_drawFormats.Find(unit->m_nFormatKey)));
    }

    const auto compare = [&](const auto& a, const auto& b, int tolerance) {
        for (int i = 0; i < a.records.GetSize(); ++i) {
            for (int j = a.key == b.key ? i + 1 : 0; j < b.records.GetSize(); ++j) {
                if (coincide(mode, tolerance, a.records[i], b.records[j]))
                    InsertOverlapKey(overlaps, a.key, i, b.key, j);
            }
        }
    };
    for (auto a = candidates.begin(); a != candidates.end(); ++a) {
        compare(*a, *a, a->ownWidth);
        for (auto b = a + 1; b != candidates.end(); ++b) {
            if (MayTouch(a->unit, b->unit))
                compare(*a, *b, zyr::SaturatingAdd(a->penWidth, b->penWidth) / 2);
        }
    }
}

void CZyrDrawBase_DrawCtrl::OverlapChecking_Object(int mode, T_ZYR_DIMLEADERLINE_GROUP& leaders,
                                                   const T_ZYR_DIMENSION_FORMAT& format) const
{
    zyr::OverlapGroups overlaps;
    FindOverlaps<zyr::UnitKind::Point>(mode, CZyrDrawClass_Base::IsOverLapDrawUnit_Point, overlaps);
    FindOverlaps<zyr::UnitKind::Line>(mode, CZyrDrawClass_Base::IsOverLapDrawUnit_Line, overlaps);
    FindOverlaps<zyr::UnitKind::ArrowLine>(mode, CZyrDrawClass_Base::IsOverLapDrawUnit_Line, overlaps);
    FindOverlaps<zyr::UnitKind::Circle>(mode, CZyrDrawClass_Base::IsOverLapDrawUnit_Circle, overlaps);

    leaders.Init();
    for (const auto& [number, group] : overlaps.groups) {
        if (group.count > 1)
            leaders.Add(MakeLeader(group, format.textHeight, m_painter.Is_EMF()));
    }
}

void CZyrDrawBase_DrawCtrl::InsertOverlapKey(zyr::OverlapGroups& overlaps, UINT keyA, int indexA, UINT keyB,
                                             int indexB) const
{
    UINT numberA = 0;
    UINT numberB = 0;
    const bool isGroupedA = overlaps.numberOfPrimitive.Lookup(zyr::PrimitiveKey(keyA, indexA), numberA);
    const bool isGroupedB = overlaps.numberOfPrimitive.Lookup(zyr::PrimitiveKey(keyB, indexB), numberB);
    if (isGroupedA && isGroupedB) {
        if (numberA != numberB)
            Merge(overlaps, std::min(numberA, numberB), std::max(numberA, numberB));
        return;
    }

    const UINT number = isGroupedA ? numberA : isGroupedB ? numberB : overlaps.nextNumber++;
    if (!isGroupedA)
        Join(overlaps, number, Get_DrawClass(keyA), keyA, indexA);
    if (!isGroupedB)
        Join(overlaps, number, Get_DrawClass(keyB), keyB, indexB);
}

void CZyrDrawBase_DrawCtrl::OffsetLine(T_ZYR_LINE_R& line, double distance)
{
    const T_ZYR_POINT shift = CZyrMathFunc::mathRotateZ(CZyrMathFunc::GetAngle(line.p1, line.p2) + 90, {distance, 0});
    line.p1 += shift;
    line.p2 += shift;
}

bool CZyrDrawBase_DrawCtrl::FilletLine(T_ZYR_LINE_R& first, T_ZYR_LINE_R& second)
{
    T_ZYR_POINT crossing;
    if (!CZyrMathFunc::mathIntersectLine2D(first.p1, first.p2, second.p1, second.p2, crossing))
        return false;
    first.p2.Set(crossing.x, crossing.y, first.p2.z);
    second.p1.Set(crossing.x, crossing.y, second.p1.z);
    return true;
}
