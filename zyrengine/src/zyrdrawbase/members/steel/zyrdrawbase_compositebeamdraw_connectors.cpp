// The composite beam: slab bars and shear connectors, with their labels.

#include "zyrdrawbase/members/steel/zyrdrawbase_compositebeamdraw.h"

#include "language/zyrmsgfunction.h"
#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/members/steel/composite_beam_keys.h"
#include "zyrdrawbase/members/steel/steel_shapes.h"

#include <algorithm>
#include <cmath>

using namespace zyr;
using namespace zyr::composite_beam;
using namespace zyr::steel_member;

namespace {

// Places reinforcing bars in the slab and shear connectors on the top flange, and labels them with
// leaders. DrawSlabRbar works out the two layer lines, GetSlabRebarPos turns each layer into bar
// centres, and DrawSlabRebar draws those and labels one of them. Studs and channels both stand at
// the level given by ConnectorBase. Their labels go through DrawLeaderArrow and bar labels through
// DrawLeaderCircle; both end in DrawLeader, which picks the text side. All sizes come from m_beam,
// with the origin at the centre of the steel beam.
bool IsValidRebar(const ZYRDRAW_COMPBEAM_SLAB_BAR& layer)
{
    return !layer.strName.IsEmpty() && !IsZero(layer.dSpacing);
}

CString GetRebarInfo(const ZYRDRAW_COMPBEAM_SLAB_BAR& layer)
{
    // One valid layer is enough for both to be drawn, so a layer with a spacing but no name can
    // get here; its bars are then labelled with a dash.
    return IsValidRebar(layer) ? Format(L"%s@%g", layer.strName, layer.dSpacing) : CZyrMSGFunction::RemoveQuote(L"-");
}

CString GetStudInfo(const ZYRDRAW_SECT_STUDBOLT& stud)
{
    // Two studs of size "M19" at 200 read "2-M19@200".
    return Format(L"%d-%s@%g", stud.count, stud.sizeName, stud.spacing);
}

CString GetChannelInfo(const ZYRDRAW_SECT_CHANNEL& channel)
{
    return Format(L"%s@%g", channel.sect.strMemo, channel.dSpacing);
}

/// The bars of a layer from `start` on, as long as they stay a diameter short of `end`.
CArray<T_ZYR_POINT> GetSlabRebarPos(double y, double start, double end, bool forwards,
                                    const ZYRDRAW_COMPBEAM_SLAB_BAR& layer)
{
    const double direction = forwards ? 1 : -1;
    CArray<T_ZYR_POINT> bars;
    // A spacing below the tolerance, zero or negative yields no bars, and kMostInRow caps the row
    // when a tiny spacing meets a wide slab.
    for (int i = 0; layer.dSpacing >= kTolerance && i < kMostInRow; ++i) {
        // Computed afresh from the index rather than added up, so rounding errors do not build up
        // along the row.
        const double x = start + i * direction * layer.dSpacing;
        // Compares distances from the beam's centre line, which lets one test serve both
        // directions. From 100 towards 500 with spacing 200 and diameter 10, bars land at 100 and
        // 300; the next would reach 510 and ends the row. Written as a negation, the test also
        // stops on NaN.
        if (!(std::abs(x + direction * layer.dDia) - std::abs(end) <= -kTolerance))
            break;
        bars.Add({x, y});
    }
    return bars;
}

CArray<double> StudPositions(int count, double flangeWidth)
{
    // Positions are relative to the web's centre line. A flange 300 wide gives -75 and 75 for two
    // studs, and -100, 0 and 100 for three. Any other count returns an empty list, so neither
    // studs nor a label appear.
    switch (count) {
    case 1:
        return {0.0};
    case 2:
        return {-flangeWidth / 4, flangeWidth / 4};
    case 3:
        return {-flangeWidth / 3, 0.0, flangeWidth / 3};
    default:
        return {};
    }
}

/// Connectors stand on the flange, or on the sheet where a trough runs along it.
double ConnectorBase(const ZYRDRAW_SECT_COMPOSITEBEAM& beam)
{
    const bool isOnSheet = beam.bDeck && beam.nDeckDir == DeckRibs::AlongBeam;
    return ISection(beam.sectBeam.dDim).Top() + (isOnSheet ? beam.dDeckThk : 0);
}

} // namespace

bool CZyrDrawBase_CompositeBeamDraw::IsRebarExist(const ZYRDRAW_SECT_COMPOSITEBEAM& beam)
{
    return beam.slab.bRebar && !beam.bDeck && (IsValidRebar(beam.slab.barTop) || IsValidRebar(beam.slab.barBottom));
}

void CZyrDrawBase_CompositeBeamDraw::DrawSlabRbar()
{
    const ISection steel(m_beam.sectBeam.dDim);
    const ZYRDRAW_COMPBEAM_SLAB& slab = m_beam.slab;
    const bool isOneSided = m_beam.nSlabType == CompositeSlabReach::OneSide;
    // A one-sided slab starts at the flange's left edge, so both ends shift left by half the
    // flange. With slab width 2000, flange 200 and covers 30 and 40, the lines run from -60 to
    // 900; a two-sided slab gives -1000 to 1000.
    const double right = slab.dWidth / 2 - (isOneSided ? steel.Edge() : 0);
    const double left = isOneSided ? std::max(slab.barTop.dCover, slab.barBottom.dCover) - steel.Edge() : -right;
    const double topLine = steel.Top() + slab.dThk - slab.barTop.dCover;
    const double bottomLine = steel.Top() + slab.barBottom.dCover;
    DrawLine(left, topLine, right, topLine, BarLine);
    DrawLine(left, bottomLine, right, bottomLine, BarLine);

    const auto drawRow = [&](const ZYRDRAW_COMPBEAM_SLAB_BAR& layer, double y, bool isTop) {
        if (isOneSided) {
            // Uses the larger diameter of the two layers, so that both rows start at the same x
            // even with different bars.
            const double start = left + std::max(slab.barTop.dDia, slab.barBottom.dDia) / 2;
            DrawSlabRebar(GetSlabRebarPos(y, start, right, true, layer), layer, isTop, true);
        } else if (m_beam.nSlabType == CompositeSlabReach::BothSides) {
            // The rows start half a spacing either side of the centre line, which keeps the full
            // spacing across it: 200 gives -100 and 100. The left row stays unlabelled, or each
            // layer would be named twice.
            DrawSlabRebar(GetSlabRebarPos(y, -layer.dSpacing / 2, left, false, layer), layer, isTop, false);
            DrawSlabRebar(GetSlabRebarPos(y, layer.dSpacing / 2, right, true, layer), layer, isTop, true);
        }
    };
    // Bar centres lie one diameter inside their layer line, below the top one and above the bottom
    // one.
    drawRow(slab.barTop, topLine - slab.barTop.dDia, true);
    drawRow(slab.barBottom, bottomLine + slab.barBottom.dDia, false);
}

void CZyrDrawBase_CompositeBeamDraw::DrawSlabRebar(const Points& bars, const ZYRDRAW_COMPBEAM_SLAB_BAR& layer,
                                                   bool upwards, bool label)
{
    for (const T_ZYR_POINT& bar : bars)
        DrawRebar(bar, layer.dDia, BarSection);
    if (!label || bars.IsEmpty())
        return;

    // Half the slab thickness limits the leader when the cover is large. A slab of 150 with cover
    // 30 gives a run of 45 and a rise of 75, where three covers would be 90.
    const double run = std::min(m_beam.slab.dThk / 2, 1.5 * layer.dCover);
    const double rise = std::min(m_beam.slab.dThk / 2, 3 * layer.dCover);
    // Takes the second bar, or the first when it stands alone. The return above ensures there is
    // at least one.
    const T_ZYR_POINT& labelled = bars[std::min(bars.GetUpperBound(), 1)];
    DrawLeaderCircle(labelled, 2 * layer.dDia, run, upwards ? rise : -rise, GetRebarInfo(layer));
}

double CZyrDrawBase_CompositeBeamDraw::GetLeaderHeightForConnector() const
{
    const double cover = m_beam.slab.barTop.dCover;
    double clearance = m_beam.slab.dThk / 4;
    // A zero cover is left out, as it would bring the clearance down to nothing. With a slab of
    // 150 and cover 5 the clearance is 20 instead of 37.5.
    if (IsRebarExist(m_beam) && !IsZero(cover))
        clearance = std::min(clearance, 4 * cover);
    return m_beam.slab.dThk - m_beam.stud.length + clearance;
}

void CZyrDrawBase_CompositeBeamDraw::DrawSectStud()
{
    const double leaderHeight = m_beam.slab.dThk - m_beam.stud.length + GetLeaderHeightForConnector();
    const CArray<double> positions = StudPositions(m_beam.stud.count, ISection(m_beam.sectBeam.dDim).width);
    // The first position is the leftmost, and it alone carries the label, which already states the
    // count.
    for (int i = 0; i < positions.GetSize(); ++i)
        DrawConnectorStud({positions[i], ConnectorBase(m_beam)}, leaderHeight, i == 0);
}

void CZyrDrawBase_CompositeBeamDraw::DrawConnectorStud(const T_ZYR_POINT& foot, double leaderHeight, bool label)
{
    const ZYRDRAW_SECT_STUDBOLT& stud = m_beam.stud;
    Draw_Stud(stud, foot, 0, Stud);
    if (label)
        DrawLeaderArrow({foot.x, foot.y + stud.length}, stud.headDiameter, leaderHeight, GetStudInfo(stud));
}

void CZyrDrawBase_CompositeBeamDraw::DrawSectChnl()
{
    const double depth = ISection(m_beam.channel.sect.dDim).depth;
    // Raised by half the depth so that the lower flange rests on the base level.
    const T_ZYR_POINT centre{0, ConnectorBase(m_beam) + depth / 2};
    DrawConnectorChnl(centre);
    if (m_showDimensions) {
        DrawLeaderArrow(centre + T_ZYR_POINT{-0.2 * m_beam.slab.dThk, depth}, m_beam.channel.dLength / 2,
                        GetLeaderHeightForConnector(), GetChannelInfo(m_beam.channel));
    }
}

void CZyrDrawBase_CompositeBeamDraw::DrawConnectorChnl(const T_ZYR_POINT& centre)
{
    const ISection channel(m_beam.channel.sect.dDim);
    const double length = m_beam.channel.dLength;
    // Distance from mid-depth to the inner face of a flange: depth 100 and flange 8 give 42, so
    // the dotted lines run 42 above and below the centre.
    const double innerFace = channel.Top() - channel.flange;
    DrawRect(centre, length, channel.depth, Channel);
    for (const double y : {centre.y - innerFace, centre.y + innerFace})
        DrawLine(centre.x - length / 2, y, centre.x + length / 2, y, ChannelFlange);
}

void CZyrDrawBase_CompositeBeamDraw::DrawLeaderCircle(const T_ZYR_POINT& centre, double diameter, double run,
                                                      double rise, const CString& text)
{
    const double radius = diameter / 2;
    DrawCircle(radius, centre, Leader);
    // The leader leaves from the rim, not the centre: from the bottom for a falling leader,
    // otherwise from the top, a level one included.
    DrawLeader(centre + T_ZYR_POINT{0, rise <= -kTolerance ? -radius : radius}, centre + T_ZYR_POINT{run, rise}, text);
}

void CZyrDrawBase_CompositeBeamDraw::DrawLeaderArrow(const T_ZYR_POINT& tip, double run, double rise,
                                                     const CString& text)
{
    // Sized by the slab, so the arrowhead keeps its proportion to the picture: a thickness of 200
    // gives barbs 15 wide and 35 high. Both rise from the tip, so the arrow points down.
    const T_ZYR_POINT barb = T_ZYR_POINT{0.075, 0.175} * m_beam.slab.dThk;
    DrawLine({tip + T_ZYR_POINT{-barb.x, barb.y}, tip, tip + barb}, Leader);
    DrawLeader(tip, tip + T_ZYR_POINT{run, rise}, text);
}

/// Upright from the start, then level to the end, where the text follows on.
void CZyrDrawBase_CompositeBeamDraw::DrawLeader(const T_ZYR_POINT& start, const T_ZYR_POINT& end, const CString& text)
{
    DrawLine({start, {start.x, end.y}, end}, Leader);
    // The text continues away from the leader. An end straight above or below the start counts as
    // left.
    if (!text.IsEmpty())
        DrawMessage(text, end, end.x > start.x ? RightLabel : LeftLabel);
}
