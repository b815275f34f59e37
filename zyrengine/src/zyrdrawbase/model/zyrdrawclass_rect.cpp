// The unit of upright rectangles.

#include "zyrdrawbase/model/entities.h"

void CZyrDrawClass_Rect::Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const
{
    const Format& style = FormatOf(format);
    // The callback is generic because DrawHatched chooses the type of the outlines it passes.
    DrawHatched(dc, painter, style, [&](const auto& outlines) { painter->Draw_Rect(dc, style, outlines); });
}

bool CZyrDrawClass_Rect::IsHit(const T_ZYR_LINE& rect, CPoint point, bool inside, int tolerance) const
{
    return IsPointOfRect(rect, point, inside, tolerance);
}

// Without a real rectangle an empty one is passed along with a false flag. The flag tells the two
// cases apart, so it must follow the pointer and not the contents.
bool CZyrDrawClass_Rect::SnapTo(const T_ZYR_LINE& rect, const T_ZYR_LINE_R* real, CPoint point, CPoint& snapPoint,
                                T_ZYR_POINT& snapPointR) const
{
    return IsSnapCheck_Rect(rect, real ? *real : T_ZYR_LINE_R{}, real != nullptr, point, snapPoint, snapPointR);
}
