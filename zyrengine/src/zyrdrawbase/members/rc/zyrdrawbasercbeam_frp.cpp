// Cross-section of a reinforced-concrete beam: the FRP strips with their labels and dimensions.

#include "zyrdrawbase/members/rc/zyrdrawbasercbeam.h"

#include "zyrdrawbase/members/rc/section_formats.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::rc;

namespace {

// Draws the FRP strips on the faces of a beam section, each with an optional label and dimension.
// DrawFRP goes through the strip positions, limits the sizes that have to fit on the web, and
// hands each used strip to the method for its face. These share the section's edges and one drawn
// thickness, and pass labels and dimensions through two helpers that obey the flags set in the
// constructor. A label is the position's number counted from one, in brackets, so reordering the
// positions would change the labels.
CString GetFRPPositionText(BeamFrpPosition position)
{
    return Format(L"(%d)", position + 1);
}

} // namespace

void CZyrDrawBaseRcBeam::DrawFRP(const T_ZYR_POINT& foot)
{
    const Edges edges = EdgesAt(foot);
    const double webHeight = m_beam.height - m_beam.slabThickness;
    // The list is indexed by position before its used flag is read, so it needs an entry for every
    // position, used or not.
    const CArray<ZYRDRAW_KUFBE_FRP>& frp = m_beam.frp;
    if (frp[FrpBeamBottom].used)
        DrawFRPMnBeamBot(edges, std::min(frp[FrpBeamBottom].size, m_beam.webWidth));
    if (frp[FrpBeamSides].used)
        DrawFRPVnBeamSid(edges, std::min(frp[FrpBeamSides].size, webHeight));
    if (frp[FrpSideBottom].used)
        DrawFRPMnSideBot(edges, std::min(frp[FrpSideBottom].size, webHeight));
    if (frp[FrpSideTop].used)
        DrawFRPMnSideTop(edges, std::min(frp[FrpSideTop].size, webHeight));
    if (frp[FrpSlabBottom].used)
        DrawFRPMnSlabBot(edges, frp[FrpSlabBottom].size);
    if (frp[FrpBeamTop].used)
        DrawFRPMnBeamTop(edges, frp[FrpBeamTop].size);
}

// A thickness for display only, taken from the concrete so that strips stay in proportion: slab
// 150, height 600 and web 400 give 5.
double CZyrDrawBaseRcBeam::GetFRPThick() const
{
    return std::min({m_beam.slabThickness, m_beam.height, m_beam.webWidth}) / 30;
}

// An unused strip counts as 0 whatever size is stored, which keeps it from lengthening the slab.
double CZyrDrawBaseRcBeam::GetFRPSize(BeamFrpPosition position) const
{
    return m_beam.frp[position].used ? m_beam.frp[position].size : 0;
}

void CZyrDrawBaseRcBeam::DrawFRPMnBeamBot(const Edges& edges, double size)
{
    const double left = edges.centre - size / 2;
    const double right = edges.centre + size / 2;
    const double underside = edges.bottom - GetFRPThick();
    DrawRect(left, edges.bottom, right, underside, FlexuralStrip);
    DrawFrpLabel(FrpBeamBottom, {edges.centre, edges.bottom}, LevelLabel);
    DrawFrpDimension({left, underside}, {right, underside}, SecondBelow);
}

void CZyrDrawBaseRcBeam::DrawFRPVnBeamSid(const Edges& edges, double size)
{
    const double left = edges.webLeft - GetFRPThick();
    // Centred between underside and soffit: with these at 0 and 450, a strip of 300 runs from 75
    // to 375.
    const double bottom = (edges.bottom + edges.soffit - size) / 2;
    DrawSideStrip(FrpBeamSides, left, bottom, bottom + size);
    DrawFrpDimension({left, bottom}, {left, bottom + size}, SecondLeft);
    DrawSideStrip(FrpBeamSides, edges.webRight, bottom, bottom + size);
}

void CZyrDrawBaseRcBeam::DrawFRPMnSideBot(const Edges& edges, double size)
{
    // Both values are left edges, so the left strip starts one thickness outside the web and the
    // right one on its face.
    for (const double left : {edges.webLeft - GetFRPThick(), edges.webRight})
        DrawSideStrip(FrpSideBottom, left, edges.bottom, edges.bottom + size);
    DrawFrpDimension({edges.webRight, edges.bottom}, {edges.webRight, edges.bottom + size}, SecondRight);
}

void CZyrDrawBaseRcBeam::DrawFRPMnSideTop(const Edges& edges, double size)
{
    for (const double left : {edges.webLeft - GetFRPThick(), edges.webRight})
        DrawSideStrip(FrpSideTop, left, edges.soffit - size, edges.soffit);
    DrawFrpDimension({edges.webRight, edges.soffit - size}, {edges.webRight, edges.soffit}, SecondRight);
}

void CZyrDrawBaseRcBeam::DrawFRPMnSlabBot(const Edges& edges, double size)
{
    // Each strip starts at the web face and runs outwards; the two are equal, and only the right
    // one is dimensioned.
    for (const double left : {edges.webLeft - size, edges.webRight}) {
        DrawRect(left, edges.soffit, left + size, edges.soffit - GetFRPThick(), FlexuralStrip);
        DrawFrpLabel(FrpSlabBottom, {left + size / 2, edges.soffit}, LevelLabel);
    }
    DrawFrpDimension({edges.webRight, edges.soffit}, {edges.webRight + size, edges.soffit}, SecondAbove);
}

void CZyrDrawBaseRcBeam::DrawFRPMnBeamTop(const Edges& edges, double size)
{
    const double left = edges.centre - size / 2;
    const double right = edges.centre + size / 2;
    // The strip lies on top of the slab, and its label is anchored to the upper side to sit clear
    // of it.
    const double upperSide = edges.top + GetFRPThick();
    DrawRect(left, upperSide, right, edges.top, FlexuralStrip);
    DrawFrpLabel(FrpBeamTop, {edges.centre, upperSide}, LevelLabel);
    DrawFrpDimension({left, edges.top}, {right, edges.top}, SecondAbove);
}

void CZyrDrawBaseRcBeam::DrawSideStrip(BeamFrpPosition position, double left, double bottom, double top)
{
    // Only the strips in the FrpBeamSides position take the shear format; the other side strips
    // share the flexural one.
    DrawRect(left, top, left + GetFRPThick(), bottom, position == FrpBeamSides ? ShearStrip : FlexuralStrip);
    DrawFrpLabel(position, {left, (bottom + top) / 2}, UprightLabel);
}

void CZyrDrawBaseRcBeam::DrawFrpLabel(BeamFrpPosition position, const T_ZYR_POINT& anchor, int key)
{
    // The flag hides just the text; the strip itself is drawn either way.
    if (m_showFrpLabels)
        DrawMessage(GetFRPPositionText(position), anchor, key);
}

void CZyrDrawBaseRcBeam::DrawFrpDimension(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int key)
{
    if (m_showFrpDimensions)
        DrawDimension(from, to, key);
}
