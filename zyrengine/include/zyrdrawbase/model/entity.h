// What the sixteen entity classes have in common: the two copies of their records, conversion, moving and boxes.

#pragma once

#include "zyrdrawbase/model/zyrdrawclass_base.h"
#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include <algorithm>

namespace zyr {

/// A unit of one kind. After a conversion, record i of m_real and record i of m_paper are the same primitive.
template <UnitKind Kind>
class Entity : public CZyrDrawClass_Base {
public:
    using PaperRecord = typename RecordsOf<Kind>::Paper;
    using RealRecord = typename RecordsOf<Kind>::Real;
    using Format = typename RecordsOf<Kind>::Format;

    static constexpr UnitKind kKind = Kind;

    std::unique_ptr<CZyrDrawClass_Base> Clone() const override;
    UnitKind GetClassType() const override;
    FormatType GetFormatType() const override;
    void Convert(bool toDevice, CZyrDrawBase_DrawFunc* painter, const T_ZYR_PAPER_FORMAT* paper,
                 FormatRef format) override;
    void Move(bool byDevice, const double vector[2], const T_ZYR_PAPER_FORMAT* paper) override;
    void GetCalcBoundaryR(double box[4]) const override;
    void GetCalcBoundary(int box[4]) const override;
    bool IsSelectCheck(CPoint point, bool inside, int tolerance) const override;
    bool IsSnapCheck(CPoint point, CPoint& snapPoint, T_ZYR_POINT& snapPointR) const override;
    bool GetCenterPoint(int index, CPoint& centre) const override;

    RealGroup<Kind> m_real;
    PaperGroup<Kind> m_paper;

protected:
    static const Format& FormatOf(FormatRef format);

    virtual bool IsHit(const PaperRecord& record, CPoint point, bool inside, int tolerance) const = 0;
    /// Snaps to one record; `real` is its counterpart, or null. A miss leaves the outputs alone. Unless a class knows
    /// better, the candidates are the points that ForEachPoint visits.
    virtual bool SnapTo(const PaperRecord& record, const RealRecord* real, CPoint point, CPoint& snapPoint,
                        T_ZYR_POINT& snapPointR) const;
    virtual void MoveOnPaper(int dx, int dy);
};

/// A unit whose records are hatched when its format asks for it.
template <UnitKind Kind>
class HatchedEntity : public Entity<Kind> {
public:
    void Convert(bool toDevice, CZyrDrawBase_DrawFunc* painter, const T_ZYR_PAPER_FORMAT* paper,
                 FormatRef format) override;

    /// Record i hatches paper record i. Rebuilt by every conversion to device units.
    CArray<T_ZYR_HATCHING_D> m_hatching;

protected:
    void MoveOnPaper(int dx, int dy) override;

    /// Calls drawOutline with the whole array or, under a hatching format, with each record before its hatching.
    template <class DrawOutline>
    void DrawHatched(CDC* dc, CZyrDrawBase_DrawFunc* painter, const T_ZYR_DRAW_FORMAT& format,
                     const DrawOutline& drawOutline) const
    {
        const auto& outlines = this->m_paper.items;
        if (!format.isHatch) {
            drawOutline(outlines);
            return;
        }
        for (int i = 0; i < std::max(outlines.GetSize(), m_hatching.GetSize()); ++i) {
            if (i < outlines.GetSize())
                drawOutline(outlines[i]);
            if (i < m_hatching.GetSize())
                painter->Draw_Hatching(dc, format, m_hatching[i]);
        }
    }
};

} // namespace zyr
