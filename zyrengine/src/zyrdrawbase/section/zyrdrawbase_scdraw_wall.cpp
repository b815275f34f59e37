// Cross-section through the thickness of a steel-plate concrete wall.

#include "zyrdrawbase/section/zyrdrawbase_scdraw_wall.h"

#include "framework/convert.h"
#include "zyrdrawbase/frame/bar_placing.h"

using namespace zyr;

namespace {

/// The whole number of pitches in a length; none for a pitch that is not positive or absurdly small.
int WholePitches(double length, double pitch)
{
    const double pitches = length / pitch + kTolerance; // 0.6 / 0.2 falls just short of 3
    // The pitch is tested first, so the quotient of a zero pitch is never used. The upper limit
    // keeps Truncate within range and bounds the loop in DrawStud_case01.
    return pitch > 0 && pitches <= kMostInRow ? Truncate(pitches) : 0;
}

} // namespace

// The stud type selects one of two exclusive sets of parts; with another value only the plates,
// break marks and base dimensions appear. Ties are optional in both sets, but only the tie bars of
// the first carry a dimension. GetData has to precede the parts, which read m_strip and m_rib.
void CZyrDrawBase_SCDraw_Wall::Draw_Section_ScWall(CDC* pDC, const ZYRDRAW_SC_WALL& data, int, bool bValueText, bool)
{
    BeginPicture(pDC);
    GetData(data);
    DrawSection();
    DrawDimension_base(bValueText);
    if (data.nStudType == ZYRDRAW_SC_WALL::StudRows) {
        DrawStud_case01();
        DrawDimension_stud01(bValueText);
        if (data.bTie) {
            DrawTieBar(data);
            DrawDimension_tie(data, bValueText);
        }
    } else if (data.nStudType == ZYRDRAW_SC_WALL::RibsAndStudPairs) {
        DrawRib();
        DrawStud();
        DrawDimension(bValueText);
        if (data.bTie)
            DrawTieShape(data);
    }
    FitAndDraw({.top = 0.15, .bottom = 0.1, .left = 0.1, .right = 0.1});
}

void CZyrDrawBase_SCDraw_Wall::DrawSection()
{
    // The y of the far face is where the concrete ends, so the far plate is drawn from there
    // outwards, while the near one starts at 0.
    AddPlate(FarFace().y);
    AddPlate(0);
    AddBreakMarks(FarFace().y);
}

void CZyrDrawBase_SCDraw_Wall::DrawDimension_base(bool bValueText)
{
    const double thickness = m_strip.thickness;
    AddSize({L"T", {m_strip.Width(), thickness}, {m_strip.Width(), 0}, thickness, m_nDimKey3}, bValueText);
    // The two plates are dimensioned separately: the far one from its inner face out to the full
    // thickness, the near one from 0 to its inner face.
    AddSize({L"tp", {0, FarFace().y}, {0, thickness}, m_strip.plateThickness, m_nDimKey21}, bValueText);
    AddSize({L"tp", {0, 0}, {0, NearFace().y}, m_strip.plateThickness, m_nDimKey21}, bValueText);
}

void CZyrDrawBase_SCDraw_Wall::DrawStud_case01()
{
    const double middle = m_strip.MiddleRib();
    // Studs are counted outwards from the middle rib over one rib spacing. A rib spacing of 0.6
    // with studs at 0.2 gives 3 on each side, so 7 on a face.
    const int studsEachSide = WholePitches(m_strip.ribSpacing, m_strip.studSpacing);
    for (const PlateFace& face : {FarFace(), NearFace()}) {
        // The middle stud is added outside the loop, which starts at 1; starting at 0 would draw
        // it twice.
        AddStud(face, middle);
        for (int i = 1; i <= studsEachSide; ++i) {
            AddStud(face, middle + i * m_strip.studSpacing);
            AddStud(face, middle - i * m_strip.studSpacing);
        }
    }
}

void CZyrDrawBase_SCDraw_Wall::DrawDimension_stud01(bool bValueText)
{
    AddSize(Level(L"B", {m_strip.MiddleRib(), FarFace().y}, m_strip.studSpacing, m_nDimKey3), bValueText);
}

void CZyrDrawBase_SCDraw_Wall::AddTieEdge(double x, double clearance)
{
    // The clearance shortens the edge at both ends. DrawTieBar passes 0, so its edges reach both
    // inner faces, while DrawTieShape passes data.dRibA to stop short of them.
    AddLine(m_nKeyConcreteThin, {x, FarFace().y - clearance}, {x, NearFace().y + clearance});
}

void CZyrDrawBase_SCDraw_Wall::DrawTieBar(const ZYRDRAW_SC_WALL& data)
{
    // A tie is drawn 0.08 of the rib spacing wide, whatever its real size. With a rib spacing of
    // 300 and a tie spacing of 400, the centres lie 200 either side of the middle rib and the
    // edges 188 and 212 from it.
    const double halfWidth = 0.04 * m_strip.ribSpacing;
    for (const double side : {-0.5, 0.5}) {
        const double centre = m_strip.MiddleRib() + side * data.dTieSpacing;
        AddTieEdge(centre - halfWidth, 0);
        AddTieEdge(centre + halfWidth, 0);
    }
}

void CZyrDrawBase_SCDraw_Wall::DrawDimension_tie(const ZYRDRAW_SC_WALL& data, bool bValueText)
{
    // The dimension starts on the axis of the left tie, half a tie spacing left of the middle rib,
    // so it has to use the same centres as DrawTieBar.
    AddSize(Level(L"Bt", {m_strip.MiddleRib() - data.dTieSpacing / 2, 0}, data.dTieSpacing, m_nDimKey4), bValueText);
}

void CZyrDrawBase_SCDraw_Wall::DrawRib()
{
    AddRibs(FarFace());
    AddRibs(NearFace());
}

void CZyrDrawBase_SCDraw_Wall::DrawStud()
{
    AddStudPairs(FarFace());
    AddStudPairs(NearFace());
}

void CZyrDrawBase_SCDraw_Wall::DrawTieShape(const ZYRDRAW_SC_WALL& data)
{
    // The tie edges are placed from the rib's tips, so an unknown rib shape gets no ties either.
    if (m_rib.outline.IsEmpty())
        return;
    // The inset moves both edges inwards from the ends of the tip. On a tip from -50 to 50 with a
    // dRibB of 100, the edges run at -25 and 25.
    const double inset = 0.25 * data.dRibB;
    for (const double x : {m_strip.LeftRib(), m_strip.MiddleRib(), m_strip.RightRib()}) {
        AddTieEdge(x + m_rib.tipLeft + inset, data.dRibA);
        AddTieEdge(x + m_rib.tipRight - inset, data.dRibA);
    }
}
