// A wall section that the host gives as plain lines.

#include "zyrdrawbase/members/wall/zyrdrawbase_batchwalldraw.h"

#include "zyrdrawbase/frame/pens.h"

using namespace zyr;

namespace {

// These keys tie the two halves of the class together: Set_EntityFormat stores a format under each
// key and Draw_Section_BatchWall adds lines under the same keys, so a new kind of line needs an
// entry in both.
enum DrawKey { Blue = 1, Grey = 2, Red = 3 };

T_ZYR_DRAW_FORMAT LineFormat(COLORREF color, int width)
{
    return Pens{.arrowEnd = EndMark::Filled}.Filled(color, color, SolidLine, width);
}

} // namespace

void CZyrDrawBase_BatchWallDraw::Draw_Section_BatchWall(CDC* dc, const ZYRDRAW_SECT_BATCHWALL& wall)
{
    BeginDrawing(dc);
    AddLines(Grey, wall.arrLineA);
    AddLines(Blue, wall.arrLineB);
    AddLines(Red, wall.arrLineC);
    FitAndDraw(Margins::All(0.05));
}

void CZyrDrawBase_BatchWallDraw::Set_EntityFormat()
{
    m_drawFormats[Blue] = LineFormat(kBlue, 2);
    m_drawFormats[Grey] = LineFormat(0x7D7D7D, 1);
    m_drawFormats[Red] = LineFormat(kRed, 5);
}

// An empty array adds no unit at all; otherwise all its lines go into one group under a single
// key.
void CZyrDrawBase_BatchWallDraw::AddLines(int key, const CArray<ZYRDRAW_GSEC_LINE_BATCHWALL>& lines)
{
    if (lines.IsEmpty())
        return;
    T_ZYR_LINE_R_GROUP group;
    for (const ZYRDRAW_GSEC_LINE_BATCHWALL& line : lines)
        group.Add({{line.x1, line.y1}, {line.x2, line.y2}});
    AddUnit(key, std::move(group));
}
