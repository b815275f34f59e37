// The moments and shears of a basement wall: beside its beam model, or as the colours of its plate mesh.

#include "framework/shell.h"
#include "language/zyrmsgfunction.h"
#include "zyrdrawbase/frame/color_bands.h"
#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/members/wall/basement_wall_parts.h"

#include <cmath>
#include <optional>
#include <set>
#include <tuple>

using namespace zyr;
using namespace zyr::basement;
using namespace zyr::earth_wall;

namespace {

/// The point of a text's box that lies on its position, in reading order.
enum BoxPoint { TopLeft = 0, TopRight = 2, MiddleLeft = 3, MiddleRight = 5, BottomLeft = 6, BottomRight = 8 };

constexpr int kFillSteps = 3; ///< between the fill lines of one element

bool IsMoment(BasementPicture kind)
{
    // Holds only while all moment pictures come before StaticShear1 in the enum.
    return kind < BasementPicture::StaticShear1;
}

/// Moments and shears each come as three load cases in two directions.
const ZYRDRAW_RESULT_MODEL_BASEWALL& ModelOf(const ZYRDRAW_BASEWALL& wall, BasementPicture kind)
{
    const std::array models = {&wall.stat.model, &wall.seisInc.model, &wall.seisTotal.model};
    // Pairs of pictures step through the three cases, and % 3 starts them again for the shears. A
    // picture 8 places after StaticMoment1 gives 8 / 2 = 4 and 4 % 3 = 1, the seisInc model. The
    // reference points into the wall, so it lasts only as long as the wall does.
    return *models[(static_cast<int>(kind) - static_cast<int>(BasementPicture::StaticMoment1)) / 2 % 3];
}

double PlateValue(const ZYRDRAW_RESULT_MODEL_PLATE_FORCE& force, BasementPicture kind)
{
    // The parity is that of the enum value itself, not of its distance from StaticMoment1 as in
    // ModelOf, so StaticMoment1 must keep an even value.
    const bool isFirstDirection = static_cast<int>(kind) % 2 == 0;
    if (IsMoment(kind))
        return isFirstDirection ? force.dMoment1[0] : force.dMoment2[0];
    return isFirstDirection ? force.dShear1[0] : force.dShear2[0];
}

double BeamHeight(const ZYRDRAW_RESULT_MODEL_BASEWALL& model)
{
    return model.arrDepth.IsEmpty() ? 0 : std::abs(model.arrDepth.GetLast() - model.arrDepth[0]);
}

std::optional<T_ZYR_POINT> FindNode(const ZYRDRAW_RESULT_MODEL_BASEWALL& model, std::int64_t number)
{
    // Node numbers count from 1, so the last valid one equals the size of arrNode.
    if (number < 1 || number > model.arrNode.GetSize())
        return std::nullopt;
    return NodePoint(model.arrNode, number);
}

CArray<double> SupportLevels(const CArray<ZYRDRAW_RESULT_MODEL_NODE>& nodes)
{
    CArray<double> levels;
    for (const ZYRDRAW_RESULT_MODEL_NODE& node : nodes) {
        if (node.bSupport && nodes.GetSize() > 1)
            levels.Add(node.y);
    }
    return levels;
}

std::set<std::int64_t> GoverningElements(const ZYRDRAW_RESULT_MODEL_BASEWALL& model, BasementPicture kind)
{
    std::set<std::int64_t> elements;
    for (const ZYRDRAW_RESULT_MODEL_PLATE_ZYR_FORCE& panel : model.arrZyrForce) {
        if (IsMoment(kind))
            elements.insert(std::begin(panel.nMomentBeam), std::end(panel.nMomentBeam));
        else
            elements.insert(std::begin(panel.nShearBeam), std::end(panel.nShearBeam));
    }
    elements.erase(0); // stands for none
    return elements;
}

std::optional<DrawKey> SupportKey(WallEdgeSupport support)
{
    switch (support) {
    case WallEdgeSupport::Pinned:
        return PinnedSupport;
    case WallEdgeSupport::Fixed:
        return FixedSupport;
    case WallEdgeSupport::PartlyFixed:
        return PartlyFixedSupport;
    default:
        return std::nullopt;
    }
}

/// A triangle or a block on the right of the origin.
CArray<T_ZYR_POINT> SupportSymbol(bool pinned, double size)
{
    // The pinned triangle is equilateral: for a size of 100 its two right corners are 86.6 across
    // from the origin and 100 apart. The block is then 135 high and 67.5 deep. The first point is
    // repeated at the end to close the line.
    const double reach = std::numbers::sqrt3 / 2 * size;
    const double half = 1.35 * size / 2;
    if (pinned)
        return {{0, 0}, {reach, -size / 2}, {reach, size / 2}, {0, 0}};
    return {{0, -half}, {0, half}, {half, half}, {half, -half}, {0, -half}};
}

} // namespace

void CZyrDrawBase_BaseWallDraw::DrawResults(BasementPicture kind)
{
    // The range starts from zero for each picture, so nothing carries over from the one before and
    // zero always lies within it.
    m_minValue = m_maxValue = 0;
    if (m_wall.nAnalysis == BasementAnalysis::OneWay)
        DrawBeamDiagram(ModelOf(m_wall, kind), kind);
    else
        DrawMeshDiagram(ModelOf(m_wall, kind), m_wall.soil.dTopLevel, kind);
}

void CZyrDrawBase_BaseWallDraw::WidenRange(double value)
{
    m_minValue = std::min(m_minValue, value);
    m_maxValue = std::max(m_maxValue, value);
}

int CZyrDrawBase_BaseWallDraw::BandKey(double value) const
{
    // The range has no width when all values are zero; the first band is then used and BandOfValue
    // is not called.
    return FirstBand + (IsZero(m_maxValue - m_minValue) ? 0 : BandOfValue(value, m_minValue, m_maxValue));
}

void CZyrDrawBase_BaseWallDraw::DrawBeamDiagram(const Model& model, BasementPicture kind)
{
    if (model.arrBeam.IsEmpty())
        return;
    for (const ZYRDRAW_RESULT_MODEL_BEAM& beam : model.arrBeam) {
        const std::optional start = FindNode(model, beam.nNodeI);
        const std::optional end = FindNode(model, beam.nNodeJ);
        if (start && end)
            DrawLine(*start, *end, Outline);
    }
    DrawBeamSupports(model);

    // The support levels and the full range must both be ready before the first element is drawn,
    // because the overload for one element takes its labels from the levels and its scale and
    // colours from the range.
    m_supportLevels = SupportLevels(model.arrNode);
    for (const ZYRDRAW_RESULT_MODEL_BEAM_FORCE& force : model.arrBeamForce)
        WidenRange(std::apply(CZyrDrawBase_Tool::AbsMax, EndForces(force, !IsMoment(kind))));
    const std::set governing = GoverningElements(model, kind);
    // Elements are matched to forces by index, and the loop stops at the end of the shorter list.
    for (int element = 0; element < std::min(model.arrBeam.GetSize(), model.arrBeamForce.GetSize()); ++element)
        DrawBeamDiagram(model, element, kind, governing.contains(element));
}

void CZyrDrawBase_BaseWallDraw::DrawBeamSupports(const Model& model)
{
    // The integer division shrinks the symbols from four stories on: five stories and a height of
    // 10000 give 350 / 2 = 175, while one story gives 0, raised to 1, and so 350.
    const double size = 0.035 * BeamHeight(model) / std::max(1, m_wall.arrStory.GetSize() / 2);
    for (int i = 0; i < model.arrNode.GetSize(); ++i) {
        const ZYRDRAW_RESULT_MODEL_NODE& node = model.arrNode[i];
        const std::optional key = SupportKey(WallEdgeSupport{node.nKind});
        if (!node.bSupport || !key)
            continue;

        // Supports lie on the side of the slabs, but a fixed end lies beyond the beam.
        const bool pinned = key == PinnedSupport;
        double angle = 180;
        // The ends are told by their place in arrNode, so the nodes must be listed from one end of
        // the beam to the other. A single node counts as the first.
        if (!pinned && (i == 0 || i == model.arrNode.GetUpperBound()))
            angle = i == 0 ? 90 : 270;
        CArray<T_ZYR_POINT> symbol = SupportSymbol(pinned, size);
        for (T_ZYR_POINT& vertex : symbol)
            vertex = Rotated(vertex, angle);
        DrawPolyline(symbol, {node.x, node.y}, *key);
    }
}

void CZyrDrawBase_BaseWallDraw::DrawBeamDiagram(const Model& model, int element, BasementPicture kind, bool governing)
{
    const double height = BeamHeight(model);
    const double swing = m_maxValue - m_minValue;
    // The whole swing of values takes 35 % of the beam's height; the scale is 1 if either is zero.
    // A height of 10000 and a swing of 200 give 17.5, so a value of 100 is drawn 1750 to the left,
    // as values are subtracted from x.
    const double scale = IsZero(height) || IsZero(swing) ? 1 : height / swing * 0.35;
    const auto [valueI, valueJ] = EndForces(model.arrBeamForce[element], !IsMoment(kind));
    const T_ZYR_POINT nodeI = FindNode(model, model.arrBeam[element].nNodeI).value_or(T_ZYR_POINT{});
    const T_ZYR_POINT nodeJ = FindNode(model, model.arrBeam[element].nNodeJ).value_or(T_ZYR_POINT{});
    const T_ZYR_POINT start{nodeI.x - scale * valueI, nodeI.y};
    const T_ZYR_POINT end{nodeJ.x - scale * valueJ, nodeJ.y};

    DrawLine(start, end, Outline);
    // Both ends are included, so three steps make four lines: end values of 30 and 90 give 30, 50,
    // 70 and 90. The lines run level to the x of node I, which suits only an upright beam.
    for (int step = 0; step <= kFillSteps; ++step) {
        const T_ZYR_POINT point = start + step * (end - start) / kFillSteps;
        const double value = valueI + step * (valueJ - valueI) / kFillSteps;
        const bool atSupport = CZyrDrawBase_Common::IsExistPosition(m_supportLevels, point.y);
        DrawLine(point, {nodeI.x, point.y}, atSupport ? Outline : BandKey(value));
        // The text reads away from the beam on either side. At the start it hangs below its point
        // and at later steps it stands above, so two elements that meet at a support do not write
        // over each other.
        if (atSupport && point.x > nodeI.x)
            DrawForceInfo(point, kind, value, step > 0 ? BottomLeft : TopLeft);
        else if (atSupport)
            DrawForceInfo(point, kind, value, step > 0 ? BottomRight : TopRight);
    }
    if (governing) {
        DrawForceInfo(std::abs(valueJ) > std::abs(valueI) ? end : start, kind,
                      CZyrDrawBase_Tool::AbsMax(valueI, valueJ), start.x > nodeI.x ? MiddleLeft : MiddleRight);
    }
}

void CZyrDrawBase_BaseWallDraw::DrawForceInfo(const T_ZYR_POINT& point, BasementPicture kind, double value,
                                              int position)
{
    // TopLeftText and the eight keys after it must follow the reading order of BoxPoint, because
    // the position is simply added.
    DrawTextW(point, Format(L" %s = %s ", IsMoment(kind) ? L"Mu" : L"Vu", FormatNum(value)), TopLeftText + position);
}

void CZyrDrawBase_BaseWallDraw::DrawMeshDiagram(const Model& model, double topLevel, BasementPicture kind)
{
    if (model.arrPosX.IsEmpty() || model.arrDepth.IsEmpty()) {
        AfxMessageBox(CZyrMSGFunction::GetValue(L"IDS_ZYRDRAWBASE_NO_RESULT"), MB_OK);
        return;
    }
    const double length = model.arrPosX.GetLast();
    const double footLevel = -model.arrDepth.GetLast();
    for (const double x : model.arrPosX)
        DrawLine({x, topLevel}, {x, footLevel}, Outline);
    DrawLine({0, topLevel}, {length, topLevel}, Outline);
    for (const double depth : model.arrDepth)
        DrawLine({0, -depth}, {length, -depth}, Outline);

    DrawDiagramInnLine(model, kind);
    DrawDiagramFloorLevel(length, topLevel);
    DrawDiagramBoundary(length, topLevel, footLevel);
}

void CZyrDrawBase_BaseWallDraw::DrawDiagramInnLine(const Model& model, BasementPicture kind)
{
    // The range needs every plate before BandKey can place the first one, hence the two passes.
    for (const ZYRDRAW_RESULT_MODEL_PLATE_FORCE& force : model.arrPlateForce)
        WidenRange(PlateValue(force, kind));

    for (int i = 0; i < model.arrPlate.GetSize(); ++i) {
        const double value = PlateValue(model.arrPlateForce[i], kind);
        // Entries 1 and 3 are taken as the upper left and lower right corners. From (1000, -500)
        // and (1500, -1000) the cell is 500 wide and 500 high, with its value at (1250, -750).
        const T_ZYR_POINT corner = NodePoint(model.arrNode, model.arrPlate[i].nNode[1]);
        const T_ZYR_POINT opposite = NodePoint(model.arrNode, model.arrPlate[i].nNode[3]);
        const double width = opposite.x - corner.x;
        const double height = corner.y - opposite.y;
        if (m_wall.optn.bMeshColor)
            DrawRect2(corner, width, height, BandKey(value));
        if (m_wall.optn.bMeshLine)
            DrawRect2(corner, width, height, Outline);
        if (m_wall.optn.bMeshValue)
            DrawTextW((corner + opposite) / 2, FormatNum(value), CellValue);
    }
}

void CZyrDrawBase_BaseWallDraw::DrawDiagramFloorLevel(double length, double topLevel)
{
    const double gap = m_wall.dTextGap;
    const double namesX = -gap - m_wall.dBandWidth;
    const std::vector floors = Floors(topLevel);
    for (const Floor& floor : floors) {
        DrawDimension({-gap, floor.bottom}, {-gap, floor.top}, FormatNum(floor.story.dHeight), StoryDimension);
        if (floor.first)
            DrawTextW({namesX, floor.top + gap / 10}, TopLevelName(), MeshLevelName);
        DrawTextW({namesX, floor.bottom + gap / 10}, floor.story.strName, MeshLevelName);
        if (!floor.last)
            DrawLine({0, floor.bottom}, {length, floor.bottom}, MeshFloor);
    }
    for (const Floor& floor : floors) {
        const double inset = floor.story.dWallThick;
        // The width is negative, so the rectangle runs leftwards: with a length of 6000 and a wall
        // of 300 it starts at 5700 and ends at 300.
        DrawRect2({length - inset, floor.top - inset}, 2 * inset - length, floor.story.dHeight - 2 * inset, MeshFloor);
    }
}

void CZyrDrawBase_BaseWallDraw::DrawDiagramBoundary(double length, double topLevel, double footLevel)
{
    const auto drawBand = [this](WallEdgeSupport support, const T_ZYR_POINT& topLeft, double width, double height) {
        if (const std::optional key = SupportKey(support))
            DrawRect2(topLeft, width, height, *key);
    };
    const double band = m_wall.dBandWidth;
    // The top and bottom bands are longer by one band width at each end, so they also fill the
    // corners, and the side bands span just the height between them. An edge without a support
    // key, such as a free one, gets no band.
    drawBand(m_wall.nEdgeTop, {-band, topLevel + band}, length + 2 * band, band);
    drawBand(m_wall.nEdgeBottom, {-band, footLevel}, length + 2 * band, band);
    drawBand(m_wall.nEdgeLeft, {-band, topLevel}, band, topLevel - footLevel);
    drawBand(m_wall.nEdgeRight, {length, topLevel}, band, topLevel - footLevel);
}
