// The view's axis symbol: two outlined arrows with their letters, and a cross at the origin.

#include "zyrdrawbase/frame/zyrdrawbase_drawview.h"

#include "base/mathfunc.h"

#include <span>

using namespace zyr;

namespace {

using Vector = T_ZYR_POINT; // in device units

/// A letter's strokes run from -1 to 1, to the right and upwards.
using Glyph = std::span<const T_ZYR_LINE_R>;
constexpr T_ZYR_LINE_R kLetterX[] = {{{1, 1}, {-1, -1}}, {{-1, 1}, {1, -1}}};
constexpr T_ZYR_LINE_R kCapitalY[] = {{{-1, 1}, {0, 0}}, {{1, 1}, {0, 0}}, {{0, 0}, {0, -1}}};
// The long stroke passes through (0, -1), where the short one ends, and runs on to -3 to form the
// tail below the line.
constexpr T_ZYR_LINE_R kSmallY[] = {{{-1, 1}, {0, -1}}, {{1, 1}, {-1, -3}}};
constexpr T_ZYR_LINE_R kLetterZ[] = {{{-1, 1}, {1, 1}}, {{1, 1}, {-1, -1}}, {{-1, -1}, {1, -1}}};

// Collects what the strokes and outlines of both axes need. Offsets are measured from `origin`,
// and `first` and `second` should be of length 1, because they are multiplied directly by lengths
// in device units.
struct AxisSymbol {
    CPoint origin;
    Vector first; ///< the directions of the two axes
    Vector second;
    // It is -1 where y grows downwards, as on the screen, and 1 for a metafile, where
    // Draw_AxisUnit reverses it.
    double upSign = -1; ///< of a step up the page
    int length = 0;
    int size = 0;

    CPoint At(const Vector& offset) const { return origin + CPoint(Truncate(offset.x), Truncate(offset.y)); }
    // The sign keeps "left" the same to the eye whichever way y runs. With upSign -1, the
    // direction (1, 0) turns into (0, -1), which points up the screen.
    Vector TurnedLeft(const Vector& direction) const { return Vector{-direction.y, direction.x} * upSign; }

    T_ZYR_LINE Stroke(const Vector& from, const Vector& to) const
    {
        const CPoint start = At(from);
        const CPoint end = At(to);
        return {start.x, start.y, end.x, end.y};
    }

    /// Writes a letter near the tip of an axis; `right` is its direction of reading.
    void AddLetter(T_ZYR_LINE_GROUP& strokes, Glyph glyph, const Vector& axis, const Vector& right, bool capital) const
    {
        // With length 100 and size 20 the centre lies at 85. A capital then reaches 5 to each
        // side, from 80 to 90, and so ends where the arrow's head begins. The saturating
        // subtraction keeps an extreme length from overflowing.
        const Vector centre = axis * SaturatingSubtract(length, size / 2 + size / 4);
        const int letterSize = size / (capital ? 4 : 8);
        const Vector across = right * letterSize;
        const Vector up = TurnedLeft(across);
        // Glyph coordinates are scaled along the reading direction and its left-hand normal. With
        // a letter size of 5 on the screen, the glyph point (1, 1) lands 5 to the right of the
        // centre and 5 above it.
        for (const auto& [from, to] : glyph)
            strokes.Add(Stroke(centre + across * from.x + up * from.y, centre + across * to.x + up * to.y));
    }

    T_ZYR_LINE_GROUP Strokes(int mode, bool capital) const
    {
        const Glyph letterY = capital ? Glyph(kCapitalY) : Glyph(kSmallY);
        // The first axis is Y in the YZ planes and X otherwise; the second is Y in the XY planes
        // and Z otherwise. An XZ mode therefore gets X and Z.
        const Glyph firstLetter = mode == GlobalYZ || mode == LocalYZ ? letterY : Glyph(kLetterX);
        const Glyph secondLetter = mode == GlobalXY || mode == LocalXY ? letterY : Glyph(kLetterZ);
        // This relies on the global modes coming before LocalXY in the enumeration. Global letters
        // stay upright, while local ones turn with their axes.
        const bool isUpright = mode < LocalXY;
        const int arm = size / 4;

        T_ZYR_LINE_GROUP strokes{Stroke(second * -arm, second * arm), Stroke(first * -arm, first * arm)};
        AddLetter(strokes, firstLetter, first, isUpright ? Vector{1, 0} : first, capital);
        // The second letter reads towards the right-hand side of its axis, so when that axis
        // points straight up the letter stands upright, as it does in a global mode.
        AddLetter(strokes, secondLetter, second, isUpright ? Vector{1, 0} : -TurnedLeft(second), capital);
        return strokes;
    }

    // Outlines the arrow from half a size behind the origin to the tip. For axis (1, 0), length
    // 100 and size 20 the corners are (-10, 10), (10, 10), (90, 10), (100, 0), (90, -10), (10,
    // -10) and (-10, -10).
    T_ZYR_POLYLINE Arrow(const Vector& axis) const
    {
        const int half = size / 2;
        const Vector side = Vector{-axis.y, axis.x} * half;
        const Vector foot = axis * half;
        const Vector neck = axis * SaturatingSubtract(length, half);
        return {{At(-foot + side), At(foot + side), At(neck + side), At(axis * length), At(neck - side),
                 At(foot - side), At(-foot - side)}};
    }
};

// Applies the model's mirroring first and then the direction of y. On the screen (0, 1) becomes
// (0, -1), pointing up; mirrored top to bottom it becomes (0, 1), pointing down.
Vector OnPage(const T_ZYR_POINT& direction, double upSign, int mirrorMode)
{
    return {mirrorMode == MirrorLeftRight ? -direction.x : direction.x,
            (mirrorMode == MirrorTopBottom ? -direction.y : direction.y) * upSign};
}

} // namespace

// A mode outside GlobalXY to LocalXZ hides the symbol, because Draw_AxisUnit then returns without
// drawing.
void CZyrDrawBase_DrawView::Set_AxisMode(int mode, int length, int size, bool capital)
{
    m_nAxisMode = mode;
    m_nAxisLength = length;
    m_nAxisSize = size;
    m_bAxisCapital = capital;
    RedrawWindow();
}

// The directions are normalised because the symbol multiplies them by its length and size.
// Clearing m_bAxisOrgKnown makes each drawing work out the origin's place anew from the model
// point, so it follows the current paper format.
void CZyrDrawBase_DrawView::Set_AxisLocal(const T_ZYR_POINT& origin, const T_ZYR_POINT& dirX, const T_ZYR_POINT& dirY)
{
    m_AxisOrg.x = origin.x;
    m_AxisOrg.y = origin.y;
    m_dAxisDirX = CZyrMathFunc::mathNormalize(dirX);
    m_dAxisDirY = CZyrMathFunc::mathNormalize(dirY);
    m_bAxisOrgKnown = false;
    RedrawWindow();
}

void CZyrDrawBase_DrawView::Axis_Draw()
{
    Draw_AxisUnit(&m_DrawCtrl, m_nAxisMode, m_nAxisLength, m_nAxisSize, m_bAxisCapital, m_AxisFormat, m_bAxisOrgKnown,
                  m_ptAxisOrg, m_AxisOrg, m_dAxisDirX, m_dAxisDirY);
}

void CZyrDrawBase_DrawView::Draw_AxisUnit(CZyrDrawBase_DrawCtrl* model, int mode, int length, int size, bool capital,
                                          const T_ZYR_DRAW_FORMAT& format, bool originKnown, CPoint originOffset,
                                          T_ZYR_POINT origin, const T_ZYR_POINT& dirX, const T_ZYR_POINT& dirY)
{
    if (!model || mode < GlobalXY || mode > LocalXZ)
        return;

    const bool isLocal = mode >= LocalXY;
    // `originOffset` is a copy, so the converted value serves this drawing only and m_ptAxisOrg is
    // left alone.
    if (isLocal && !originKnown)
        AxisOrgPoint_ConvertDrawData(true, model, originOffset, origin);

    const double upSign = model->m_painter.Is_EMF() ? 1 : -1;
    const CPoint paperOrigin(model->m_paperFormat.originX, model->m_paperFormat.originY);
    // A global symbol sits at the paper origin, with y negated for a metafile: a paper origin of
    // (50, 80) stays (50, 80) on the screen and becomes (50, -80) there. A local one is shifted
    // from the paper origin by the offset.
    const AxisSymbol symbol{.origin = isLocal ? paperOrigin + originOffset
                                              : CPoint(paperOrigin.x, Truncate(-upSign * paperOrigin.y)),
                            .first = OnPage(isLocal ? dirX : Vector{1, 0}, upSign, model->m_mirrorMode),
                            .second = OnPage(isLocal ? dirY : Vector{0, 1}, upSign, model->m_mirrorMode),
                            .upSign = upSign,
                            .length = length,
                            .size = size};
    model->DrawUnit(format, symbol.Strokes(mode, capital));
    model->DrawUnit(format, T_ZYR_POLYGON_GROUP{symbol.Arrow(symbol.first), symbol.Arrow(symbol.second)});
}

void CZyrDrawBase_DrawView::AxisOrgPoint_ConvertDrawData(bool toDevice, CZyrDrawBase_DrawCtrl* model, CPoint& offset,
                                                         T_ZYR_POINT& point)
{
    if (!model)
        return;
    const T_ZYR_PAPER_FORMAT& paper = model->m_paperFormat;
    const CPoint paperOrigin(paper.originX, paper.originY);
    // The offset is relative to the paper origin, which is therefore subtracted on the way to the
    // device and added back on the way to the model. Only the target of the conversion is written.
    if (toDevice)
        offset = model->m_painter.ToPaper(paper, point) - paperOrigin;
    else
        point = model->m_painter.ToReal(paper, offset + paperOrigin);
}

void CZyrDrawBase_DrawView::AxisOrgPoint_ConvertDrawData(bool toDevice)
{
    AxisOrgPoint_ConvertDrawData(toDevice, &m_DrawCtrl, m_ptAxisOrg, m_AxisOrg);
}
