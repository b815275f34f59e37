// A corbel in elevation, and the profile of its stepped top. The column face is at x = 0 before centring.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "bar_layers.h"
#include "zyrdrawbase/frame/shapes.h"

using namespace zyr;

namespace {

using Corbel = ZYRDRAW_SECT_CORBEL;
using Points = CArray<T_ZYR_POINT>;
using Steps = std::span<const ZYRDRAW_CORBEL_STEP>;

int StepCount(const Corbel& corbel)
{
    return corbel.bStep ? std::max(corbel.nStep, 0) : 0;
}

/// The steps of the elevation. A step that nStep counts beyond the end of arStep is flat and has no width, so it
/// adds nothing to the outline and is left out.
Steps ElevationSteps(const Corbel& corbel)
{
    return {corbel.arStep.GetData(), static_cast<std::size_t>(std::min(StepCount(corbel), corbel.arStep.GetSize()))};
}

/// The steps that nStep counts, each of which gets its own dimensions. Throws CInvalidArgException when arStep holds
/// fewer.
Steps CountedSteps(const Corbel& corbel)
{
    if (StepCount(corbel) > corbel.arStep.GetSize())
        throw CInvalidArgException("more steps counted than given");
    return ElevationSteps(corbel);
}

/// The top from the column face to the end of the last step.
Points SteppedTop(Steps steps, double startLevel)
{
    Points top{{0, startLevel}};
    for (const ZYRDRAW_CORBEL_STEP& step : steps) {
        top.Add(top.GetLast() + T_ZYR_POINT{step.dWidth, 0});
        top.Add(top.GetLast() + T_ZYR_POINT{0, step.dRise});
    }
    return top;
}

double OverallHeight(const Corbel& corbel, Steps steps)
{
    const double level = std::max(corbel.dH1, corbel.dH2);
    double height = level;
    for (const ZYRDRAW_CORBEL_STEP& step : steps)
        height = std::max(height + step.dRise, level);
    return height;
}

/// The height of the top at a distance from the column face: a rise counts from the far end of its step on.
double TopLevel(const Corbel& corbel, Steps steps, double distance)
{
    double level = corbel.dH1;
    double run = 0;
    for (const ZYRDRAW_CORBEL_STEP& step : steps) {
        run += step.dWidth;
        if (run > distance)
            break;
        level += step.dRise;
    }
    return level;
}

/// Up the column face, from below the corbel to above it.
Points BreakMark(double height)
{
    Points mark{{0, -0.1}, {0, 0.4}, {-0.1, 0.4}, {0, 0.5}, {0.1, 0.6}, {0, 0.6}, {0, 1.1}};
    for (T_ZYR_POINT& point : mark)
        point *= height;
    return mark;
}

/// A bar stops short of the free end, or of the sloping bottom if it lies that deep.
T_ZYR_LINE_R BarLine(const Corbel& corbel, double depth)
{
    constexpr double kLargestEndCover = 100;
    double end = corbel.dB1 - std::min(0.05 * corbel.dB1, kLargestEndCover);
    if (depth > corbel.dH2 && corbel.dH1 != corbel.dH2)
        end -= (depth - corbel.dH2) * (corbel.dB1 - corbel.dB2) / (corbel.dH1 - corbel.dH2);
    return {{0, corbel.dH1 - depth}, {end, corbel.dH1 - depth}};
}

} // namespace

void CZyrDrawBase_SectDraw::Draw_Cobl(const ZYRDRAW_SECT_CORBEL& corbel, bool bDim, bool)
{
    const Steps steps = ElevationSteps(corbel);
    Points outline = SteppedTop(steps, corbel.dH1);
    if (outline.GetLast().x > corbel.dB1)
        return;
    outline.Append({{corbel.dB1, outline.GetLast().y}, {corbel.dB1, corbel.dH1 - corbel.dH2}, {corbel.dB2, 0}, {0, 0}});
    T_ZYR_LINE_R_GROUP edges = LinesThrough(outline);
    outline.Append(BreakMark(corbel.dH1));

    const double width = std::max(corbel.dB1, corbel.dB2);
    const double height = OverallHeight(corbel, steps);
    const UnitOptions centred{.moveX = -width / 2, .moveY = -height / 2};
    AddDrawUnit(m_nKeyConcreteThin, T_ZYR_POLYGON_R_GROUP{T_ZYR_POLYLINE_R{outline}}, centred);
    AddDrawUnit(m_nKeyConcrete, std::move(edges), centred);
    for (const ZYRDRAW_MBAR_BEAM& layer : corbel.arBar) {
        if (layer.dCount != 0)
            AddDrawUnit(m_nKeyBar1, T_ZYR_LINE_R_GROUP{BarLine(corbel, layer.dDepth)}, centred);
    }

    const double arrowLength = corbel.dH1 / 4;
    DrawCorbelLoads(corbel, steps, arrowLength, centred);
    if (bDim) {
        DrawCorbelDimensions(corbel, height);
        CalcCanvasRange(width, height + arrowLength, width / 2, (height + arrowLength) / 2, 0.5, 2, 2, 2, true);
    }
}

void CZyrDrawBase_SectDraw::DrawCorbelLoads(const ZYRDRAW_SECT_CORBEL& corbel,
                                            std::span<const ZYRDRAW_CORBEL_STEP> steps, double arrowLength,
                                            const UnitOptions& centred)
{
    for (int i = 0; i < corbel.nLoad; ++i) {
        const double x = corbel.arLoad[i].dDistance;
        if (!(x > 0 && x < corbel.dB1))
            continue;
        const T_ZYR_POINT tip{x, TopLevel(corbel, steps, x)};
        const T_ZYR_POINT tail{x, tip.y + arrowLength};
        AddDrawUnit(m_nKeyLoadArrow, T_ZYR_ARROWLINE_R_GROUP{T_ZYR_LINE_R{tip, tail}}, centred);
        AddDrawUnit(m_nTextKeyBlack6, T_ZYR_TEXT_R_GROUP{T_ZYR_TEXT_R{Format(L"P%d", i + 1), tail}}, centred);
    }
}

void CZyrDrawBase_SectDraw::DrawCorbelDimensions(const ZYRDRAW_SECT_CORBEL& corbel, double height)
{
    const double end = corbel.dB1 / 2;
    const double bottom = -height / 2;
    const double level = std::max(corbel.dH1, corbel.dH2) + bottom;
    const SizeRow rows[] = {
        {L"h2", {end, level - corbel.dH2}, {end, level}, corbel.dH2, m_nDimKey4},
        {L"h1", {end, level - corbel.dH1}, {end, level}, corbel.dH1, m_nDimKey2},
        {L"B2", {-end, bottom}, {corbel.dB2 - end, bottom}, corbel.dB2, m_nDimKey4},
        {L"B1", {-end, bottom}, {end, bottom}, corbel.dB1, m_nDimKey2},
    };
    for (const SizeRow& row : rows) {
        const CString text = IsDimMark() ? CString(row.symbol) : LengthText(row.size);
        AddDrawUnit(row.key, T_ZYR_DIMENSION_R_GROUP{T_ZYR_DIMENSION_R{text, row.from, row.to}});
    }
}

void CZyrDrawBase_SectDraw::Draw_Cobl_EtnryBump(const ZYRDRAW_SECT_CORBEL& corbel, bool bDim, bool)
{
    const Steps steps = CountedSteps(corbel);
    const Points fromZero = SteppedTop(steps, 0);
    const T_ZYR_POINT total = fromZero.GetLast();
    if (!bDim || total.x == 0 || total.x > corbel.dB1)
        return;

    const double height = std::abs(total.y);
    const double lowest = std::ranges::min(fromZero, {}, &T_ZYR_POINT::y).y;
    Points profile = SteppedTop(steps, total.y >= 0 ? 0 : height);
    profile.Add({corbel.dB1, profile.GetLast().y});

    const UnitOptions centred{.moveX = -corbel.dB1 / 2, .moveY = -height / 2};
    const auto dimension = [&](int key, const CString& symbol, double size, const T_ZYR_POINT& from,
                               const T_ZYR_POINT& to) {
        const T_ZYR_DIMENSION_R record{IsDimMark() ? symbol : Format(L"%g", size), from, to};
        AddDrawUnit(key, T_ZYR_DIMENSION_R_GROUP{record}, centred);
    };
    for (int i = 0; i < std::ssize(steps); ++i) {
        const auto [width, rise] = steps[i];
        const T_ZYR_POINT &start = profile[2 * i], &before = profile[2 * i + 1], &after = profile[2 * i + 2];
        dimension(m_nDimKey4, Format(L"b%d", i + 1), width, {start.x, lowest}, {before.x, lowest});
        dimension(m_nDimKey10, Format(L"h%d", i + 1), std::abs(rise), rise < 0 ? after : before,
                  rise < 0 ? before : after);
    }
    dimension(m_nDimKey4, L"b_final", corbel.dB1 - total.x, {total.x, lowest}, {corbel.dB1, lowest});

    AddDrawUnit(m_nKeyConcreteThin, LinesThrough(profile), centred);
    CalcCanvasRange(corbel.dB1, height, corbel.dB1 / 2, height / 2, 1, 1, 1, 0.5, true);
}
