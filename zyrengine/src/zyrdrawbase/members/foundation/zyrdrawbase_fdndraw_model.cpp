// The footing drawer: the analysis model, a beam on supports with numbered nodes and elements.

#include "zyrdrawbase/members/foundation/zyrdrawbase_fdndraw.h"

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/foundation/footing_keys.h"

using namespace zyr;
using namespace zyr::footing;

namespace {

// Shares of the canvas's height, whose device units are taken for real lengths.
constexpr double kElementCircle = 0.2;
constexpr double kTriadArm = 0.2;
// A radius, used as it stands, whereas kElementCircle is a diameter and gets halved. On a canvas
// 400 high the dots have radius 10 and the element circles 40.
constexpr double kNodeRadius = 0.025;

/// Of the supports, and the distance of the numbers from the beam.
double SymbolSize(const ZYRDRAW_ANALYSIS_MODEL& model)
{
    return model.dLength / 25;
}

// The support hangs from the origin, where it meets the beam, down to a base line at -size.
// Without the pin's triangle, the gap is left for the circle that DrawSupports adds.
T_ZYR_LINE_R_GROUP SupportLines(double size, bool isPin)
{
    T_ZYR_LINE_R_GROUP lines;
    if (isPin) {
        const T_ZYR_POINT left{-size / 2, -size}, right{size / 2, -size};
        lines = {{{}, left}, {{}, right}, {left, right}};
    }
    lines.Add({{-size, -size}, {size, -size}});
    for (const double place : {-0.5, -0.25, 1.0, 0.25, 0.5})
        lines.Add({{place * size, -size}, {(place - 0.25) * size, -1.25 * size}});
    return lines;
}

T_ZYR_TEXT_R_GROUP Number(int number)
{
    return {T_ZYR_TEXT_R{Format(L"%d", number)}};
}

} // namespace

void CZyrDrawBase_FdnDraw::Draw_Analysis_Model_Shape_View(const ZYRDRAW_ANALYSIS_MODEL& model, bool, bool, bool)
{
    AddDrawUnit(Diagram, T_ZYR_LINE_R_GROUP{T_ZYR_LINE_R{{}, {model.dLength, 0}}});
    DrawSupports(model);
    DrawNodesAndElements(model);
    DrawAxisTriad();
    Auto_PaperFormat(m_rcCanvas, Margins::All(0.05));
}

void CZyrDrawBase_FdnDraw::DrawSupports(const ZYRDRAW_ANALYSIS_MODEL& model)
{
    const double size = SymbolSize(model);
    for (int i = 0; i < model.arrSupport.GetSize(); ++i) {
        // Supports hold node numbers counted from 1, so support 3 reads arrNode[2]. The number
        // must belong to an existing node; it is not checked here.
        const double x = model.arrNode[SaturatingSubtract(model.arrSupport[i], 1)].dX;
        // The first support is the pin, the later ones are rollers. With size 1 the circle runs
        // from the beam at 0 to the base line at -1.
        if (i > 0)
            AddCircle(Concrete, {x, -size / 2}, size / 2);
        AddUnitAt(Diagram, SupportLines(size, i == 0), {x, 0});
    }
}

// Node numbers go above the beam and element numbers below it. The loops run over arrNodeNo and
// arrElemList but read arrNode and arrElem, which must therefore be at least as long.
void CZyrDrawBase_FdnDraw::DrawNodesAndElements(const ZYRDRAW_ANALYSIS_MODEL& model)
{
    const double offset = SymbolSize(model);
    const double dotRadius = kNodeRadius * m_rcCanvas.Height();
    T_ZYR_CIRCLE_R_GROUP dots;
    for (int i = 0; i < model.arrNodeNo.GetSize(); ++i) {
        AddUnitAt(ModelNumber, Number(model.arrNodeNo[i]), {model.arrNode[i].dX, offset});
        dots.Add({{model.arrNode[i].dX, 0}, dotRadius});
    }
    if (!model.arrNodeNo.IsEmpty())
        AddUnitAt(NodeDot, std::move(dots), {0, -dotRadius / 2});

    CArray<T_ZYR_POINT> middles;
    double start = 0;
    for (int i = 0; i < model.arrElemList.GetSize(); ++i) {
        // Elements are laid end to end from x = 0 without looking at the nodes: lengths 4 and 6
        // have their middles at 2 and 7.
        middles.Add({start + model.arrElem[i].dLen / 2, -offset});
        start += model.arrElem[i].dLen;
        AddCircle(Concrete, middles[i], kElementCircle * m_rcCanvas.Height() / 2);
    }
    // The numbers come last, since the circles are filled.
    for (int i = 0; i < middles.GetSize(); ++i)
        AddUnitAt(ModelNumber, Number(model.arrElem[i].nNo), middles[i]);
}

void CZyrDrawBase_FdnDraw::DrawAxisTriad()
{
    const double arm = kTriadArm * m_rcCanvas.Height();
    T_ZYR_LINE_R_GROUP arrows;
    T_ZYR_TEXT_R_GROUP names;
    // Each arrowhead is two strokes from the tip back to 0.8 of the arm, 0.1 to either side,
    // turned with the arm.
    for (const auto& [name, angle] : {std::pair{L"Y", 0.0}, {L"Z", 90.0}, {L"X", 225.0}}) {
        const T_ZYR_POINT tip = Polar(arm, angle);
        arrows.Add({{}, tip});
        arrows.Add({tip, Rotated({0.8 * arm, 0.1 * arm}, angle)});
        arrows.Add({tip, Rotated({0.8 * arm, -0.1 * arm}, angle)});
        names.Add({name, tip * 1.25});
    }
    // The origin lies 1.5 arms left of the beam's start, so the Y arm ends half an arm short of
    // the beam and its name a quarter.
    AddUnitAt(Diagram, std::move(arrows), {-1.5 * arm, 0});
    AddUnitAt(ModelNumber, std::move(names), {-1.5 * arm, 0});
}
