// A footing under a row of columns: the diagrams of soil bearing, bending moment and shear force.

#include "zyrdrawbase/members/foundation/zyrdrawbasekercf.h"

#include "zyrdrawbase/frame/color_bands.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/foundation/kercf_layout.h"
#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

using namespace zyr;
using namespace zyr::kercf;

namespace {

using Force = ZYRDRAW_RESULT_MODEL_BEAM_FORCE;

/// A stretch of the footing, measured from its left end.
struct Stretch {
    double start = 0;
    double end = 0;
};

/// A stretch with the soil pressures at its ends.
struct Bearing {
    Stretch stretch;
    double atStart = 0;
    double atEnd = 0;
};

// This tests only for empty arrays. Whether an element's node numbers fit the model is left to
// GetPoint, which checks them one element at a time.
bool IsExistResultData(const ZYRDRAW_KERCF& footing)
{
    const ZYRDRAW_RESULT_MODEL_KERCF& result = footing.result;
    return !footing.columns.IsEmpty() && !result.nodes.IsEmpty() && !result.elements.IsEmpty() &&
           !result.forces.IsEmpty();
}

bool IsCheckPoint(double x, const CArray<double>& positions)
{
    return CZyrDrawBase_Common::IsExistPosition(positions, x);
}

bool IsColumnPosition(const ZYRDRAW_KERCF& footing, double x)
{
    return IsCheckPoint(x, GetColumnPosition(footing));
}

/// Nothing for an element with a node that the model lacks.
std::optional<Stretch> GetPoint(const ZYRDRAW_RESULT_MODEL_KERCF& result, const ZYRDRAW_RESULT_MODEL_BEAM& element)
{
    const int nodeI = Saturate(element.nNodeI);
    const int nodeJ = Saturate(element.nNodeJ);
    if (!result.nodes.IsValidIndex(nodeI) || !result.nodes.IsValidIndex(nodeJ))
        return std::nullopt;
    return Stretch{result.nodes[nodeI].x, result.nodes[nodeJ].x};
}

/// Null unless the view shows the soil bearing.
const ZYRDRAW_KERCF_SOIL* GetSoilData(const ZYRDRAW_KERCF& footing)
{
    if (footing.view == KercfView::FirstBearing)
        return &footing.result.firstBearing;
    return footing.view == KercfView::SecondBearing ? &footing.result.secondBearing : nullptr;
}

/// The stretch that is in contact with the soil.
Stretch GetBearingEndPosition(const ZYRDRAW_KERCF_SOIL& soil, double length)
{
    // A zero pressure puts that end out of contact. For a length of 10, q1 = 0 with x1 = 3 gives 3
    // to 10, and q2 = 0 with x0 = 7 gives 0 to 7. If neither is zero, the whole length bears.
    if (IsZero(soil.q1))
        return {std::min(soil.x1, length), length};
    return {0, IsZero(soil.q2) ? std::min(length, soil.x0) : length};
}

bool IsBearingEndPosition(const ZYRDRAW_KERCF& footing, double x)
{
    const ZYRDRAW_KERCF_SOIL* soil = GetSoilData(footing);
    if (!soil)
        return false;
    const Stretch contact = GetBearingEndPosition(*soil, GetFootSize(footing));
    return IsZero(x - contact.start) || IsZero(x - contact.end);
}

double CalcBearingByPos(const ZYRDRAW_KERCF_SOIL& soil, const Stretch& contact, double x)
{
    const double length = contact.end - contact.start;
    // The last node may lie a rounding error beyond the sum of the spans.
    if (length < kTolerance || x < contact.start - kTolerance || x > contact.end + kTolerance)
        return 0;
    // A straight line from q1 where contact begins to q2 where it ends. With q1 = 0, q2 = 200 and
    // contact from 3 to 10, x = 6.5 gives 200 / 7 * 3.5 = 100.
    return soil.q1 + (soil.q2 - soil.q1) / length * (x - contact.start);
}

/// An element in which contact begins or ends is cut there.
Bearing GetBearingData(const ZYRDRAW_KERCF_SOIL& soil, double length, Stretch element)
{
    // With contact from 3 to 10, an element from 2 to 4 becomes 3 to 4; uncut, its sloping edge
    // would show pressure from 2 onwards. An element that merely touches the limit stays whole,
    // and one outside contact gets zero at both ends, which DrawDiagram skips.
    const auto contains = [element](double x) { return element.start < x && x < element.end; };
    if (IsZero(soil.q1) && contains(soil.x1))
        element.start = soil.x1;
    else if (!IsZero(soil.q1) && IsZero(soil.q2) && contains(soil.x0))
        element.end = soil.x0;

    const Stretch contact = GetBearingEndPosition(soil, length);
    return {element, CalcBearingByPos(soil, contact, element.start), CalcBearingByPos(soil, contact, element.end)};
}

CString GetValue(double value)
{
    return Format(L" %.2f ", value);
}

} // namespace

void CZyrDrawBaseKERCF::DrawBEAR()
{
    if (!IsExistResultData(m_footing))
        return;
    // The view has to be one of the two bearing views here, since GetSoilData returns null for the
    // others.
    const ZYRDRAW_KERCF_SOIL& soil = *GetSoilData(m_footing);
    const double length = GetFootSize(m_footing);
    DrawBeamLine();
    // The range must be set before the loop, because DrawDiagram takes its scale and colours from
    // it. The loop only collects the labels, so DrawDiagramText has to follow it.
    SetMaxMinValue();
    InitDiagramText();
    for (const ZYRDRAW_RESULT_MODEL_BEAM& element : m_footing.result.elements) {
        if (const auto stretch = GetPoint(m_footing.result, element)) {
            const Bearing bearing = GetBearingData(soil, length, *stretch);
            DrawDiagram(bearing.stretch.start, bearing.stretch.end, bearing.atStart, bearing.atEnd);
        }
    }
    DrawDiagramText();

    // The lengths without contact.
    if (IsZero(soil.q1))
        DrawDimension(0, 0, soil.x1, 0, Below);
    if (IsZero(soil.q2))
        DrawDimension(soil.x0, 0, length, 0, Below);
}

void CZyrDrawBaseKERCF::DrawBMDX()
{
    DrawForces(&Force::dMomentI, &Force::dMomentJ);
}

void CZyrDrawBaseKERCF::DrawSFDX()
{
    DrawForces(&Force::dShearI, &Force::dShearJ);
}

// The member pointers choose the values to plot, but SetMaxMinValue and DrawDiagram go by the
// view, so the two must agree: moments with KercfView::Moment, shears with KercfView::Shear.
void CZyrDrawBaseKERCF::DrawForces(double Force::*atI, double Force::*atJ)
{
    if (!IsExistResultData(m_footing))
        return;
    const ZYRDRAW_RESULT_MODEL_KERCF& result = m_footing.result;
    DrawBeamLine();
    SetMaxMinValue();
    InitDiagramText();
    // Forces belong to elements by index; surplus entries in the longer array are not drawn.
    for (int i = 0; i < std::min(result.elements.GetSize(), result.forces.GetSize()); ++i) {
        if (const auto stretch = GetPoint(result, result.elements[i]))
            DrawDiagram(stretch->start, stretch->end, result.forces[i].*atI, result.forces[i].*atJ);
    }
    DrawDiagramText();
}

void CZyrDrawBaseKERCF::DrawBeamLine()
{
    // Only the start of an element is tested, so a column where two elements meet is marked once.
    // Names are handed out in array order, which needs columns and elements to follow the same
    // order along the footing.
    int column = 0;
    for (const ZYRDRAW_RESULT_MODEL_BEAM& element : m_footing.result.elements) {
        const auto stretch = GetPoint(m_footing.result, element);
        if (!stretch)
            continue;
        DrawLine(stretch->start, 0, stretch->end, 0, BeamLine);
        if (IsColumnPosition(m_footing, stretch->start) && m_footing.columns.IsValidIndex(column))
            DrawBoundary({stretch->start, 0}, m_footing.columns[column++].name);
    }
}

void CZyrDrawBaseKERCF::DrawBoundary(const T_ZYR_POINT& point, const CString& name)
{
    // The mark is an equilateral triangle with its tip on the point. For a length of 10000 the
    // half side is 175 and the height about 303.
    const double halfSide = GetFootSize(m_footing) * 0.035 / 2;
    const double top = point.y + std::numbers::sqrt3 * halfSide;
    DrawPolyline({point, {point.x + halfSide, top}, {point.x - halfSide, top}, point}, ColumnMark);
    if (m_footing.showColumnNames && !name.IsEmpty())
        AddText(ColumnName, name, {point.x, top});
}

void CZyrDrawBaseKERCF::SetMaxMinValue()
{
    if (const ZYRDRAW_KERCF_SOIL* soil = GetSoilData(m_footing)) {
        m_minValue = std::min(soil->q1, soil->q2);
        m_maxValue = std::max(soil->q1, soil->q2);
        return;
    }
    // Starting from zero keeps zero inside the range even if all the forces have the same sign.
    m_minValue = m_maxValue = 0;
    for (const Force& force : m_footing.result.forces) {
        const double value = m_footing.view == KercfView::Moment
                                 ? CZyrDrawBase_Tool::AbsMax(force.dMomentI, force.dMomentJ)
                                 : CZyrDrawBase_Tool::AbsMax(force.dShearI, force.dShearJ);
        m_minValue = std::min(m_minValue, value);
        m_maxValue = std::max(m_maxValue, value);
    }
}

double CZyrDrawBaseKERCF::GetBeamDiagramFactor() const
{
    const double length = GetFootSize(m_footing);
    if (length < kTolerance)
        return 1;
    // The whole range takes up 35 % of the footing's length. With a length of 10 and values from
    // -50 to 150 the factor is 3.5 / 200 = 0.0175, so the tips reach 2.625 below the beam line and
    // 0.875 above it. A spread near zero gets a fixed factor instead of a division.
    const double spread = std::abs(m_maxValue) + std::abs(m_minValue);
    return spread >= kTolerance ? 0.35 * length / spread : 0.2 * length;
}

int CZyrDrawBaseKERCF::GetDiagramColor(double value) const
{
    return m_nDiagramKey[BandOfValue(value, m_minValue, m_maxValue)];
}

void CZyrDrawBaseKERCF::DrawDiagram(double xi, double xj, double valueI, double valueJ)
{
    if (IsZero(valueI) && IsZero(valueJ))
        return;
    const double factor = GetBeamDiagramFactor();
    // The minus sign puts positive values below the beam line.
    const T_ZYR_POINT tipI{xi, -factor * valueI};
    const T_ZYR_POINT tipJ{xj, -factor * valueJ};
    const bool isColumnI = IsColumnPosition(m_footing, xi);
    const bool isColumnJ = IsColumnPosition(m_footing, xj);

    DrawLine(tipI, tipJ, DiagramOutline);
    DrawLine({xi, 0}, tipI, isColumnI ? DiagramOutline : GetDiagramColor(valueI));
    DrawLine({xj, 0}, tipJ, isColumnJ ? DiagramOutline : GetDiagramColor(valueJ));
    // Height and colour use the same fraction, so each line is coloured by the value it shows:
    // between 0 and 100 these are 25, 50 and 75.
    for (const double fraction : {0.25, 0.5, 0.75}) {
        const T_ZYR_POINT tip = tipI + (tipJ - tipI) * fraction;
        DrawLine({tip.x, 0}, tip, GetDiagramColor(valueI + (valueJ - valueI) * fraction));
    }

    // The shear jumps at a column, and so has a value on either side of it.
    const bool isShear = m_footing.view == KercfView::Shear;
    // In the shear view both elements that meet at a column label it. In the moment view only the
    // element that ends there does, so the moment is not written twice.
    if (!IsZero(valueI) && (IsBearingEndPosition(m_footing, xi) || (isShear && isColumnI)))
        AddDiagramText(valueI, tipI, ValueAtI);
    if (!IsZero(valueJ) && (IsBearingEndPosition(m_footing, xj) || isColumnJ))
        AddDiagramText(valueJ, tipJ, ValueAtJ);
    if (m_footing.view == KercfView::Moment)
        DrawDesignMu(tipI, valueI);
    else if (isShear)
        DrawDesignVu(tipI, valueI);
}

void CZyrDrawBaseKERCF::DrawDesignMu(const T_ZYR_POINT& point, double value)
{
    if (IsCheckPoint(point.x, m_footing.result.designPositions.moments))
        AddDiagramText(value, point, value > 0 ? SaggingMoment : HoggingMoment);
}

void CZyrDrawBaseKERCF::DrawDesignVu(const T_ZYR_POINT& point, double value)
{
    // The lists are tested independently: a position in both gets two labels at one point, each
    // with its own key.
    if (IsCheckPoint(point.x, m_footing.result.designPositions.firstShears))
        AddDiagramText(value, point, FirstShear);
    if (IsCheckPoint(point.x, m_footing.result.designPositions.secondShears))
        AddDiagramText(value, point, SecondShear);
}

void CZyrDrawBaseKERCF::AddDiagramText(double value, const T_ZYR_POINT& point, int key)
{
    m_diagramTexts.push_back({GetValue(value), point.x, point.y, key});
}

void CZyrDrawBaseKERCF::DrawDiagramText()
{
    if (!m_footing.showDiagramValues)
        return;
    for (const ZYRDRAW_TEXT_INFO& info : m_diagramTexts) {
        if (!GetSoilData(m_footing))
            DrawCross(info.x, info.y, GetFootSize(m_footing) * 0.01);
        AddText(info.formatKey, info.text, {info.x, info.y});
    }
}

void CZyrDrawBaseKERCF::DrawCross(double x, double y, double size)
{
    const double half = size / 2;
    DrawLine(x - half, y + half, x + half, y - half, ValueMark);
    DrawLine(x - half, y - half, x + half, y + half, ValueMark);
}
