// The stair's analysis model with its moment or shear diagram.

#include "zyrdrawbase/members/wall/stair_parts.h"

#include <array>

using namespace zyr;
using namespace zyr::detailing;
using namespace zyr::stairs;

namespace {

// A value must exceed this before Draw_ResultValue moves its label down. Zero, negative values and
// rounding noise up to this size move the label up.
constexpr double kSmallestForce = 1e-5;
constexpr int kGroundStrokes = 4;

// Starts inverted, from +infinity to -infinity, so the first value included sets both ends
// whatever its sign.
class ValueRange {
public:
    void Include(double value)
    {
        m_least = std::min(m_least, value);
        m_most = std::max(m_most, value);
    }

    void Include(const CArray<double>& values)
    {
        for (const double value : values)
            Include(value);
    }

    // An empty range is still inverted and a single value has no width; both give 0, which
    // CalcuScaleFactor tests for before it divides.
    double Span() const { return m_most > m_least ? m_most - m_least : 0; }

private:
    double m_least = INFINITY;
    double m_most = -INFINITY;
};

bool LeavesModel(const ZYRDRAW_STAIR& stair, const ZYRDRAW_RESULT_MODEL_BEAM& beam)
{
    // Beams name their nodes by numbers that count from 1, so a number equal to the node count is
    // still the last node: with 5 nodes, 5 passes and 6 does not.
    return std::max(beam.nNodeI, beam.nNodeJ) > stair.arNode.GetSize();
}

const ZYRDRAW_RESULT_MODEL_NODE& NodeOf(const ZYRDRAW_STAIR& stair, std::int64_t number)
{
    return stair.arNode[SaturatingSubtract(Saturate(number), 1)];
}

T_ZYR_POINT InElevation(const ZYRDRAW_RESULT_MODEL_NODE& node)
{
    // The model's height z becomes the drawing's y, and the node's own y is dropped.
    return {node.x, node.z};
}

} // namespace

void CZyrDrawBase_StairDraw::Draw_Moment(const ZYRDRAW_STAIR& stair)
{
    // The scale has to be set first, because both passes below read m_dResultScale. The shear pass
    // goes to the unseen keys, and only the moment pass, drawn as final, adds the supports.
    CalcuScaleFactor(stair);
    Draw_ModelBeam(stair, Shear, false);
    Draw_ModelBeam(stair, Moment, true);
}

void CZyrDrawBase_StairDraw::Draw_Shear(const ZYRDRAW_STAIR& stair)
{
    CalcuScaleFactor(stair);
    Draw_ModelBeam(stair, Moment, false);
    Draw_ModelBeam(stair, Shear, true);
}

// Chooses one scale for both diagrams, so that the larger of the moment and shear spans takes up
// half the model's height. Moment and shear are compared as plain numbers.
void CZyrDrawBase_StairDraw::CalcuScaleFactor(const ZYRDRAW_STAIR& stair)
{
    // Set before anything can return, so a beam with an unknown node or a model without any spread
    // in its forces keeps a scale of 1.
    m_dResultScale = 1;
    ValueRange levels;
    ValueRange moments;
    ValueRange shears;
    for (int element = 0; element < stair.arBeam.GetSize(); ++element) {
        const ZYRDRAW_RESULT_MODEL_BEAM& beam = stair.arBeam[element];
        if (LeavesModel(stair, beam))
            return;
        levels.Include(NodeOf(stair, beam.nNodeI).z);
        levels.Include(NodeOf(stair, beam.nNodeJ).z);
        moments.Include(stair.arForce[element].arMoment);
        shears.Include(stair.arForce[element].arShear);
    }

    const double forceSpan = std::max(moments.Span(), shears.Span());
    if (forceSpan == 0)
        return;
    // Levels from 0 to 3000 with a larger force span of 50 give 0.5 * 3000 / 50 = 30. Only scales
    // above 1 lose their decimals, since truncating 0.4 would flatten the diagram to nothing.
    const double scale = 0.5 * levels.Span() / forceSpan;
    m_dResultScale = scale > 1 ? std::trunc(scale) : scale;
}

void CZyrDrawBase_StairDraw::Draw_ModelBeam(const ZYRDRAW_STAIR& stair, ResultKind kind, bool final)
{
    for (int element = 0; element < stair.arBeam.GetSize(); ++element) {
        const ZYRDRAW_RESULT_MODEL_BEAM& beam = stair.arBeam[element];
        // The first beam that points past the node list ends the pass; the elements before it stay
        // drawn.
        if (LeavesModel(stair, beam))
            return;
        const ZYRDRAW_RESULT_MODEL_NODE& nodeI = NodeOf(stair, beam.nNodeI);
        const ZYRDRAW_RESULT_MODEL_NODE& nodeJ = NodeOf(stair, beam.nNodeJ);
        AddLine(final ? ElementAxis : UnseenElementAxis, InElevation(nodeI), InElevation(nodeJ));
        if (final)
            DrawSupports(stair, element, InElevation(nodeI), InElevation(nodeJ));
        Draw_ResultValue(stair, element, nodeI, nodeJ, kind, final);
    }
}

bool CZyrDrawBase_StairDraw::IsSingleMemberStair(StairSupport support) const
{
    // True when supports belong only at the stair's outer ends. In the other cases DrawSupports
    // treats each element as a beam of its own, pinned at both nodes.
    return support == (m_bSteel ? StairSupport::FullStringers : StairSupport::Ends);
}

void CZyrDrawBase_StairDraw::DrawSupports(const ZYRDRAW_STAIR& stair, int element, const Point& from, const Point& to)
{
    // The length of element 0 sets the size of the support symbols for the whole model, so it must
    // be stored before the first symbol is drawn. Later elements reuse it.
    if (element == 0)
        m_dModelSize = GetLength(from, to);

    const auto drawEnd = [&](const Point& node, StairEnd type, bool isLower) {
        // A fixed end on a level element gets an upright face, and on a sloping element a level
        // one. The lower end turns the strokes to the left, away from the stair.
        if (type == StairEnd::Fixed)
            Draw_GroundFixPoint(node, from.y == to.y, isLower);
        else
            Draw_GroundBoundary(node, type);
    };
    if (!IsSingleMemberStair(stair.nSupportType)) {
        Draw_GroundBoundary(from, StairEnd::Pinned);
        Draw_GroundBoundary(to, StairEnd::Pinned);
    } else if (element == 0) {
        drawEnd(from, stair.nLeftEndType, true);
    } else if (element == stair.arBeam.GetUpperBound()) {
        drawEnd(to, stair.nRightEndType, false);
    }
}

void CZyrDrawBase_StairDraw::Draw_ResultValue(const ZYRDRAW_STAIR& stair, std::int64_t element,
                                              const ZYRDRAW_RESULT_MODEL_NODE& nodeI,
                                              const ZYRDRAW_RESULT_MODEL_NODE& nodeJ, ResultKind kind, bool final)
{
    if (!stair.arForce.IsValidIndex(Saturate(element)) || (kind != Moment && kind != Shear))
        return;
    const ZYRDRAW_STAIR_FORCE& force = stair.arForce[Saturate(element)];
    // A copy is needed because AdjustValueArray thins the array in place, while the stair's
    // results must stay whole.
    CArray<double> values = kind == Moment ? force.arMoment : force.arShear;
    AdjustValueArray(values);

    const Point from = InElevation(nodeI);
    const Point to = InElevation(nodeJ);
    const Point perForce = Polar(m_dResultScale, Calc_AngleXAxis(to.x - from.x, to.y - from.y) - 90);
    const DrawKey key = final ? Diagram : UnseenDiagram;
    const int last = values.GetUpperBound();
    std::array<T_ZYR_TEXT_R_GROUP, 3> labels;
    std::size_t labelCount = 0;
    Point previous = from;
    for (int k = 0; k <= last; ++k) {
        // The stations divide the element evenly by the number of kept values. The separate case
        // for k == 0 also avoids dividing by zero when there is a single value.
        const Point station = k == 0 ? from : ((last - k) * from + k * to) / last;
        const Point point = station + values[k] * perForce;
        // Because previous starts at node I, the first line rises from the axis to the first
        // value. The line after the loop closes the outline at node J.
        AddLine(key, std::exchange(previous, point), point);
        // At most three stations match, which is what the labels array can hold: five values are
        // labelled at k = 0, 2 and 4.
        if (k == 0 || k == values.GetSize() / 2 || k == last) {
            const double lift = values[k] > kSmallestForce ? -m_layout.labelOffset : m_layout.labelOffset;
            labels[labelCount++].Add(
                {Format(L"%s %s", kind == Moment ? L"Mu = " : L"Vu = ", FormatNum(values[k], true, false)),
                 {point.x, point.y + lift}});
        }
    }
    AddLine(key, previous, to);

    auto& [start, middle, end] = labels;
    AddUnit(final ? EndValue : UnseenEndValue, std::move(end));
    AddUnit(final ? MiddleValue : UnseenMiddleValue, std::move(middle));
    AddUnit(final ? StartValue : UnseenStartValue, std::move(start));
}

void CZyrDrawBase_StairDraw::AdjustValueArray(CArray<double>& values)
{
    CArray<double> kept;
    for (int i = 0; i < values.GetSize(); ++i) {
        // Keeps the even positions and the last one, so the diagram still ends on the final value:
        // five values keep 0, 2 and 4.
        if (i % 2 == 0 || i == values.GetUpperBound())
            kept.Add(values[i]);
    }
    values = std::move(kept);
}

bool CZyrDrawBase_StairDraw::Draw_GroundBoundary(const Point& node, StairEnd type)
{
    if (type != StairEnd::Pinned && type != StairEnd::Roller)
        return false;
    // The node is the tip of a triangle hanging below it. A first element 4000 long gives a
    // triangle 200 high and 200 wide. End types other than pinned and roller draw nothing and
    // return false.
    const double size = m_dModelSize / 20;
    AddPolygon(type == StairEnd::Pinned ? PinnedSupport : RollerSupport,
               {Flat(node), {node.x - size / 2, node.y - size}, {node.x + size / 2, node.y - size}});
    return true;
}

bool CZyrDrawBase_StairDraw::Draw_GroundFixPoint(const Point& node, bool vertical, bool flip)
{
    const double length = m_dModelSize / 10;
    const double depth = m_dModelSize / 20;
    const Point face = vertical ? Point{0, -length} : Point{length, 0};
    const Point stroke = vertical ? Point{flip ? -depth : depth, -length / 4} : Point{-length / 4, -depth};
    // Half the face lies on either side of the node. An upright face runs downwards from its
    // start.
    const Point start = node - face / 2;
    DrawLine(start, start + face, PlainLine);
    for (int i = 0; i < kGroundStrokes; ++i) {
        // The half step centres each stroke in its quarter of the face: on a face of 400 they
        // start at 50, 150, 250 and 350.
        const Point root = start + face * (i + 0.5) / kGroundStrokes;
        DrawLine(root, root + stroke, PlainLine);
    }
    return true;
}
