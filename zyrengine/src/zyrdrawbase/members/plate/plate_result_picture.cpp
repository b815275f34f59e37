// The result views of base plates and embedded plates: plate forces, beam forces, bearing and tension.

#include "zyrdrawbase/members/plate/plate_result_picture.h"

#include <algorithm>

namespace zyr::plates {

namespace {

// The beam outline reads values up to index 7, so a shorter list must be turned away before it is
// built.
constexpr int kValuesPerBeam = 8;

/// The three or four corners of an element, its node numbers taken as positions from 1; none when one is missing.
CArray<T_ZYR_POINT> CornersByPosition(const ZYRDRAW_RESULT_MODEL_PLATE& plate,
                                      const CArray<ZYRDRAW_RESULT_MODEL_NODE>& nodes)
{
    CArray<T_ZYR_POINT> corners;
    for (const int number : std::span(plate.nNode, plate.bTriangle ? 3 : 4)) {
        // Number 1 stands for index 0. One number out of range empties the whole result, so
        // callers get either a complete element or no corners.
        if (number < 1 || number > nodes.GetSize())
            return {};
        corners.Add(PlanPoint(nodes[number - 1]));
    }
    return corners;
}

/// Replaces two segments by the diagonals of their common box.
void ChangeLineForIntersect(T_ZYR_LINE_R& first, T_ZYR_LINE_R& second)
{
    // The limits are held as values, so overwriting the first segment below cannot disturb the
    // second.
    const auto [left, right] = std::minmax({first.p1.x, first.p2.x, second.p1.x, second.p2.x});
    const auto [bottom, top] = std::minmax({first.p1.y, first.p2.y, second.p1.y, second.p2.y});
    first = {{right, top}, {left, bottom}};
    second = {{right, bottom}, {left, top}};
}

/// The middle of the box around a quadrilateral's diagonals or two of a triangle's medians; false for a flat box.
bool GetCenterPoint(T_ZYR_POINT& centre, const CArray<T_ZYR_POINT>& corners)
{
    const bool isTriangle = corners.GetSize() == 3;
    // A quadrilateral uses corners 0 to 2 and 1 to 3. A triangle joins each of its first two
    // corners to the middle of the opposite side.
    T_ZYR_LINE_R first{corners[0], isTriangle ? (corners[1] + corners[2]) / 2 : corners[2]};
    T_ZYR_LINE_R second{corners[1], isTriangle ? (corners[0] + corners[2]) / 2 : corners[3]};
    // The crossing found is thus the middle of the common box, not of the medians: for the
    // triangle (0,0), (6,0), (0,6) the box spans 6 by 3 and the centre is (3, 1.5).
    ChangeLineForIntersect(first, second);
    return CZyrMathFunc::mathLineLineCross2D(first.p1, first.p2, second.p1, second.p2, centre);
}

/// From the first corner to the nearest one that lies apart from it; 0 when none does.
double GetMinSideLength(const CArray<T_ZYR_POINT>& corners)
{
    Extremes distances;
    for (const T_ZYR_POINT& corner : corners) {
        const double distance = CZyrMathFunc::mathLength(corners[0], corner);
        // The first corner is compared with itself too, and repeated corners may coincide with it;
        // such zero distances would otherwise be the minimum. For a quadrilateral the diagonal
        // from the first corner takes part as well.
        if (!IsZero(distance))
            distances.Add(distance);
    }
    return distances.Range().lower;
}

} // namespace

PlateResultPicture::PlateResultPicture(CZyrDrawBase_Common& drawer, const ZYRDRAW_BASEPLATE_RESULT& result,
                                       const PlateResultStyle& style, const PlateResultOptions& options)
    : ResultPicture(drawer, options.isReport), m_result(result), m_style(style), m_options(options)
{
}

// Nothing is drawn when the node data cannot be mapped. For each kind of diagram the value range
// is set before the drawing, which picks formats and scales from it.
void PlateResultPicture::DrawResult()
{
    if (!SetMapData(m_result.nodes))
        return;

    // Coloured elements lie under the model, all other results over it.
    if (IsPlateDiagram(m_options.view)) {
        SetMinMaxValue_Plate();
        DrawPlateDiagram();
    }
    DrawAnalysisModel();
    if (IsBeamDiagram(m_options.view) && m_options.hasStiffeners) {
        SetMinMaxValue_Beam();
        DrawBeamDiagram();
    } else if (IsBearingDiagram(m_options.view)) {
        // These are indices into the reactions, filled in by the next call, and not the values
        // themselves.
        int largest = 0;
        int smallest = 0;
        SetMinMaxValue_Reaction(largest, smallest);
        DrawReactionDiagram(largest, smallest);
    } else if (IsTensionDiagram(m_options.view)) {
        SetMinMaxValue_Tension();
        DrawTensionDiagram();
    }

    // Marks come after the diagrams so that they are not covered.
    DrawMaxInfo();
    if (m_options.showLegend) {
        // The plate is centred on the origin, so a plate of 500 by 400 has its lower left corner,
        // where the legend is placed, at (-250, -200).
        DrawLegend({-m_options.plateWidth / 2, -m_options.plateHeight / 2}, m_options.plateWidth,
                   m_options.plateHeight);
    }
}

void PlateResultPicture::DrawAnalysisModel() const
{
    if (m_options.showMesh)
        DrawMeshLine(m_result.plates, m_style.meshKey);
    // The wing key is optional. Both branches draw columns and ribs, and only the first adds the
    // wing plates.
    if (m_style.wingKey)
        DrawRibWingColumn(*m_style.wingKey);
    else
        DrawGirderAndRibPL();
    DrawAnchorBolt();
}

void PlateResultPicture::DrawGirderAndRibPL() const
{
    DrawMemberLines(Beam::Column1, Beam::Column2, m_style.memberKey);
    DrawMemberLines(Beam::RibPlate, Beam::RibPlate, m_style.ribKey);
}

void PlateResultPicture::DrawRibWingColumn(int wingKey) const
{
    DrawGirderAndRibPL();
    DrawMemberLines(Beam::WingPlate, Beam::WingPlate, wingKey);
}

/// A model with beams has a unit for each kind of member, even an empty one.
void PlateResultPicture::DrawMemberLines(Beam::Kind firstKind, Beam::Kind lastKind, int key) const
{
    if (m_result.beams.IsEmpty())
        return;
    T_ZYR_LINE_R_GROUP lines;
    for (const Beam& beam : m_result.beams) {
        // The kinds form an inclusive range, so Column1 to Column2 relies on the order of the
        // enumerators; a kind inserted between them would be drawn as a column.
        if (beam.nKind < firstKind || beam.nKind > lastKind)
            continue;
        const Node* from = FindNode(beam.nNodeI);
        const Node* to = FindNode(beam.nNodeJ);
        // A beam whose node cannot be found is left out, and the others are still drawn.
        if (from && to)
            AddLineUnit(lines, *from, *to);
    }
    m_drawer.AddDrawUnit(key, std::move(lines));
}

void PlateResultPicture::DrawAnchorBolt() const
{
    for (const Node& node : m_result.nodes) {
        // Both conditions count: a support of another kind gets no circle, nor does an anchor node
        // that is not a support.
        if (node.bSupport && node.nKind == Node::Anchor)
            m_drawer.DrawCircle(m_options.anchorDiameter / 2, PlanPoint(node), m_style.anchorKey);
    }
}

void PlateResultPicture::DrawPlateDiagram() const
{
    if (!m_options.showContours)
        return;
    // Values are looked up by the element's position in the list, so the loop must go by index.
    for (int i = 0; i < PlateCount(); ++i) {
        if (m_result.plates[i].bTriangle)
            DrawDiagramTriangle(m_result.plates[i], PlateValues(i));
        else
            DrawDiagramRectangle(m_result.plates[i], PlateValues(i));
    }
}

void PlateResultPicture::DrawDiagramRectangle(const Plate& plate, CornerValues values) const
{
    if (const std::optional<Corners> corners = FindCorners(plate))
        DrawDiagramUnit(*corners, values);
}

/// A triangle is a quadrilateral whose third corner counts twice.
void PlateResultPicture::DrawDiagramTriangle(const Plate& plate, CornerValues values) const
{
    // Repeating the third value gives the four that a quadrilateral has. The temporary array lives
    // until the call returns.
    DrawDiagramRectangle(plate, std::array{values[0], values[1], values[2], values[2]});
}

// One format, chosen from all corner values together, fills the whole element, so the colour does
// not change within it.
void PlateResultPicture::DrawDiagramUnit(const Corners& corners, CornerValues values) const
{
    const auto& [a, b, c, d] = corners;
    T_ZYR_POLYGON_R_GROUP polygon;
    polygon.Add({{PlanPoint(*a), PlanPoint(*b), PlanPoint(*c), PlanPoint(*d)}});
    m_drawer.AddDrawUnit(GetFormatIDbyValues(values), std::move(polygon));
}

void PlateResultPicture::DrawBeamDiagram() const
{
    // One scale serves all beams, so their ordinates can be compared with each other.
    const double scale = GetScaleFactor();
    for (int i = 0; i < BeamCount(); ++i) {
        const CArray<double>& values = BeamValues(i);
        // Columns carry no diagram, and the length test protects the fixed indices used for the
        // outline.
        if (IsColumnMember(m_result.beams[i]) || values.GetSize() < kValuesPerBeam)
            continue;
        if (const std::optional<T_ZYR_POLYLINE_R> outline = GetPolyLineInfo(m_result.beams[i], values, scale))
            m_drawer.AddDrawUnit(GetFormatIDbyValues(values), T_ZYR_POLYGON_R_GROUP{*outline});
    }
}

/// Positive values lie to the left of the way from the first node to the second; a stroke marks the mid-span.
std::optional<T_ZYR_POLYLINE_R> PlateResultPicture::GetPolyLineInfo(const Beam& beam, const CArray<double>& values,
                                                                    double scale) const
{
    const Node* first = FindNode(beam.nNodeI);
    const Node* second = FindNode(beam.nNodeJ);
    if (!first || !second)
        return std::nullopt;
    const T_ZYR_POINT start = PlanPoint(*first);
    const T_ZYR_POINT end = PlanPoint(*second);
    // With this style, a beam whose values are all zero becomes a plain line between its nodes
    // instead of a flat polygon.
    if (m_style.unloadedBeamIsLine && std::ranges::all_of(values, IsZero))
        return T_ZYR_POLYLINE_R{{start, end}};

    const double angle = CZyrMathFunc::GetAngle(start, end, true);
    // Stations count quarters of the span: on a beam of 800, station 3 lies 600 from the first
    // node. Points are built along the x axis and then turned to the beam's direction.
    const double quarter = CZyrDrawBase_Common::CalcLength(*first, *second) / 4;
    const auto at = [&](int station, double value) {
        return start + Rotated({station * quarter, scale * value}, angle);
    };
    // Values 0, 1, 3, 5 and 7 give the ordinates at stations 0 to 4; 2, 4 and 6 are not used. At
    // mid-span the path goes down to the axis and back up, which makes the stroke without a second
    // unit.
    return T_ZYR_POLYLINE_R{{start, at(0, values[0]), at(1, values[1]), at(2, values[3]), at(2, 0), at(2, values[3]),
                             at(3, values[5]), at(4, values[7]), end}};
}

void PlateResultPicture::DrawReactionDiagram(int largest, int smallest) const
{
    const double size = GetReactionSymbolSize();
    bool hasBearing = false;
    for (int i = 0; i < ReactionCount(); ++i) {
        if (m_result.reactions[i].value >= m_options.leastReaction) {
            // Set before the contour option is tested, so hidden contours do not bring up the
            // message that there is no reaction.
            hasBearing = true;
            if (m_options.showContours)
                DrawNodeReaction(i, size, false);
        }
    }
    if (!hasBearing)
        return m_drawer.DrawMessage(L"Reaction not EXIST.", {}, m_style.messageTextKey);
    // The two extremes are added last and at twice the size, so they stand out over the ordinary
    // symbols. Their text follows the legend option.
    DrawNodeReaction(largest, 2 * size, m_options.showLegend);
    DrawNodeReaction(smallest, 2 * size, m_options.showLegend);
}

void PlateResultPicture::DrawTensionDiagram() const
{
    const double size = 2 * GetReactionSymbolSize();
    bool hasTension = false;
    for (int i = 0; i < ReactionCount(); ++i) {
        // Tension is negative here, and the limit applies to its size: with a least reaction of 5,
        // a value of -7 is drawn and -3 is not.
        if (m_result.reactions[i].value <= -m_options.leastReaction) {
            hasTension = true;
            DrawNodeReaction(i, size, m_options.showLegend);
        }
    }
    if (!hasTension)
        m_drawer.DrawMessage(L"Tension Force not EXIST.", {}, m_style.messageTextKey);
}

// Reactions and nodes are matched by position, so both lists must keep the same order.
void PlateResultPicture::DrawNodeReaction(int index, double size, bool withText) const
{
    DrawReactionSymbol(PlanPoint(m_result.nodes[index]), m_result.reactions[index].value, size, withText);
}

double PlateResultPicture::GetReactionSymbolSize() const
{
    double longest = 0;
    for (const Plate& plate : m_result.plates)
        longest = std::max(longest, GetMaxLengthOfPlate(plate));
    // Half the longest element side: with 100 as the longest, ordinary bearing symbols get 50,
    // while extremes and tension symbols get 100. Without a usable element the size is 0.
    return longest / 2;
}

double PlateResultPicture::GetMaxLengthOfPlate(const Plate& plate) const
{
    const std::optional<Corners> corners = FindCorners(plate);
    if (!corners)
        return 0;
    const auto& [a, b, c, d] = *corners;
    const auto length = CZyrDrawBase_Common::CalcLength;
    // If a triangle repeats its third corner, the side from c to d has length 0 and cannot affect
    // the maximum.
    return std::max({length(*a, *b), length(*b, *c), length(*c, *d), length(*d, *a)});
}

/// The two marks name plate elements, so only the plate moments carry them.
void PlateResultPicture::DrawMaxInfo() const
{
    if (m_options.view == PlateView::PlateMoment1)
        DrawMaxInfo1(m_result.firstMax);
    else if (m_options.view == PlateView::PlateMoment2)
        DrawMaxInfo1(m_result.secondMax);
}

void PlateResultPicture::DrawMaxInfo1(const ZYRDRAW_BASEPLATE_RESULT_MAX1& mark) const
{
    const CString label = CString(mark.label).Trim();
    // The index counts from 0 and is checked before it is narrowed to int. A label of blanks alone
    // means that there is no mark.
    if (label.IsEmpty() || mark.plateIndex < 0 || mark.plateIndex >= m_result.plates.GetSize())
        return;
    const auto corners = CornersByPosition(m_result.plates[static_cast<int>(mark.plateIndex)], m_result.nodes);
    // The strokes reach three quarters of the shortest distance to each side, so 40 gives 30.
    const double reach = 0.75 * GetMinSideLength(corners);
    T_ZYR_POINT centre;
    // An element with a missing node has no corners and a reach of 0. That test must come first,
    // because GetCenterPoint reads the corners without checking their number.
    if (reach == 0 || !GetCenterPoint(centre, corners))
        return;

    // The sign is read from the text of the label, which works only because leading blanks were
    // trimmed.
    const int key = label[0] == L'-' ? m_style.negativeMarkKey : m_style.positiveMarkKey;
    m_drawer.DrawLine(centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach, key);
    m_drawer.DrawLine(centre.x - reach, centre.y + reach, centre.x + reach, centre.y - reach, key);
    m_drawer.DrawMessage(Format(L" %s ", label), {centre.x, centre.y + reach / 2}, m_style.markTextKey);
}

} // namespace zyr::plates
