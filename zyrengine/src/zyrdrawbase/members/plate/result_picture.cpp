// What all result pictures of plates and anchors have: the mesh, colour bands, reaction symbols and the legend.

#include "zyrdrawbase/members/plate/result_picture.h"

#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

#include <algorithm>
#include <cmath>

namespace zyr::plates {

// Collects value ranges, looks up the nodes of elements and adds the mesh, reaction symbols and
// legend to a drawer. SetMapData comes before DrawMeshLine, which finds corners through m_nodes
// and skips elements that lack one. SetRange comes before DrawReactionSymbol and DrawLegend, since
// both get their colour keys from GetFormatIDbyValue, which reads m_bandRange.
void Extremes::Add(double value)
{
    // As the first value, a NaN would stay at both ends, because comparisons with it are false.
    if (std::isnan(value))
        return;
    const ValueRange range = m_range.value_or(ValueRange{value, value});
    m_range = {std::min(range.lower, value), std::max(range.upper, value)};
}

bool ResultPicture::SetMapData(const CArray<Node>& nodes)
{
    m_nodes.clear();
    m_nodes.reserve(nodes.size());
    // The map holds addresses of the array's elements, so the array must stay in place as long as
    // the picture uses them.
    for (const Node& node : nodes)
        m_nodes[node.nNo] = &node;
    return !m_nodes.empty();
}

const ResultPicture::Node* ResultPicture::FindNode(std::int64_t number) const
{
    const auto entry = m_nodes.find(number);
    return entry == m_nodes.end() ? nullptr : entry->second;
}

std::optional<ResultPicture::Corners> ResultPicture::FindCorners(const Plate& plate) const
{
    const Corners corners{FindNode(plate.nNode[0]), FindNode(plate.nNode[1]), FindNode(plate.nNode[2]),
                          FindNode(plate.nNode[plate.bTriangle ? 2 : 3])};
    return std::ranges::count(corners, nullptr) == 0 ? std::optional(corners) : std::nullopt;
}

int ResultPicture::GetFormatIDbyValue(double value) const
{
    constexpr int kLastBand = CZyrDrawBase_Common::kDiagramBands - 1;
    const auto [lower, upper] = m_bandRange;
    // This return and the next also cover a range with equal ends, so the division below never has
    // a zero width.
    if (value <= lower)
        return kFirstBandKey;
    if (value >= upper)
        return kFirstBandKey + kLastBand;
    return kFirstBandKey + std::clamp(Truncate((value - lower) / ((upper - lower) / kLastBand)), 0, kLastBand);
}

CString ResultPicture::GetValue(double value) const
{
    if (m_isReport && IsZero(value))
        return L"0";
    // The tolerance lets a value that rounding has left just under 100 be written like 100.
    if (m_isReport && std::abs(value) >= 100 - kTolerance)
        return CZyrDrawBase_Tool::FormatNum(value, true, false);
    return Format(L"%.2f", value);
}

void ResultPicture::DrawMeshLine(const CArray<Plate>& plates, int key) const
{
    for (const Plate& plate : plates) {
        const std::optional<Corners> corners = FindCorners(plate);
        if (!corners)
            continue;
        const int sides = plate.bTriangle ? 3 : 4;
        T_ZYR_LINE_R_GROUP edges;
        edges.items.Reserve(sides);
        // The modulo closes the outline. A triangle stops after three sides, or its doubled node
        // would give an edge without length.
        for (int side = 0; side < sides; ++side)
            AddLineUnit(edges, *(*corners)[side], *(*corners)[(side + 1) % sides]);
        m_drawer.AddDrawUnit(key, std::move(edges));
    }
}

void ResultPicture::DrawReactionSymbol(const T_ZYR_POINT& centre, double value, double size, bool withText) const
{
    if (IsZero(value))
        return;
    const int key = GetFormatIDbyValue(value);
    // For a size of 10, the diagonals run from (-5, -5) to (5, 5) and from (-5, 5) to (5, -5)
    // about the centre.
    const T_ZYR_POINT rising{size / 2, size / 2};
    const T_ZYR_POINT falling{size / 2, -size / 2};
    m_drawer.DrawRect(centre - rising, centre + rising, key);
    if (value >= 0) {
        m_drawer.DrawLine(centre - rising, centre + rising, key);
        m_drawer.DrawLine(centre - falling, centre + falling, key);
    }
    if (withText)
        m_drawer.DrawMessage(GetValue(value), {centre.x, centre.y + size / 2}, ValueText);
}

void ResultPicture::DrawLegend(const T_ZYR_POINT& plateCorner, double plateWidth, double plateHeight) const
{
    constexpr int kBoxes = 12;
    const T_ZYR_POINT box{plateWidth / kBoxes, plateHeight / 30};
    const double step = (m_bandRange.upper - m_bandRange.lower) / kBoxes;

    // Under a plate 600 high, the boxes are 20 high and lie from 60 to 40 below its lower edge.
    T_ZYR_POINT corner{plateCorner.x, plateCorner.y - 3 * box.y};
    double value = m_bandRange.lower;
    // Twelve boxes need 13 labels, so the last pass writes just a label.
    for (int i = 0; i <= kBoxes; ++i, corner.x += box.x, value += step) {
        if (i < kBoxes) {
            const int key = GetFormatIDbyValue(value);
            m_drawer.DrawRect(corner, corner + box, key);
            DrawLegend_Hatch(corner, corner + box, key);
        }
        // The bands may be narrower than the values: with 10 to 190 inside 0 to 200, the labels
        // read 0, 25, 40 and so on up to 200.
        const double label = i == 0 ? m_fullRange.lower : i == kBoxes ? m_fullRange.upper : value;
        const bool isBelow = i % 2 == 0;
        m_drawer.DrawMessage(GetValue(label), {corner.x, corner.y + (isBelow ? -box.y : box.y)}, LegendText);
    }
}

void ResultPicture::DrawLegend_Hatch(const T_ZYR_POINT& lowerLeft, const T_ZYR_POINT& upperRight, int key) const
{
    for (const double share : {0.25, 0.5, 0.75}) {
        const double x = lowerLeft.x + share * (upperRight.x - lowerLeft.x);
        m_drawer.DrawLine(x, lowerLeft.y, x, upperRight.y, key);
    }
}

} // namespace zyr::plates
