// The section of a composite slab on a trapezoidal steel deck.

#include "zyrdrawbase/members/rc/zyrdrawbase_deckslabdraw.h"

#include "zyrdrawbase/frame/dimension_tiers.h"

#include <algorithm>

using namespace zyr;

namespace {

// Draws two pitches of a composite deck slab: the slab top, the folded plate, the dimensions and,
// on request, the bars with their ties and leaders. Draw_DeckSlab chooses an origin that the plate
// and the bars share, so both line up. Lines and dimension chains are drawn with a pen point that
// the helpers move along, which makes the order of the calls part of the geometry. Bar positions
// are worked out once for the first trough and repeated one pitch further on.
enum DrawKey { SlabTop = 1, Plate = 2, Bar = 3, Tie = 4 };
enum DimensionKey { Above = 1, BelowOrRight = 2, SecondBelow = 3, BarLeader = 4 };

// DrawPlate spells out its two troughs step by step, so a change here needs a matching change
// there.
constexpr int kPitches = 2;

CString Figure(double length)
{
    return Format(L"%.0f", length);
}

/// How far the plate's upper face is shifted against its lower face at a corner, so that the webs keep their thickness.
double CornerShift(const ZYRDRAW_SECT_DECKSLAB& deck)
{
    const double thickness = 2 * deck.plateThickness;
    const double rise = deck.deckHeight - thickness;
    // With plateThickness 1, deckHeight 52, topWidth 150 and bottomWidth 50, thickness is 2, rise
    // is 50, slant is 100 * 2 / 200 = 1 and the shift is 0.5. Upright webs have no slant and shift
    // by half the thickness. A rise of zero would divide by zero, so it counts as no slant.
    const double slant = IsZero(rise) ? 0 : (deck.topWidth - deck.bottomWidth) * thickness / (4 * rise);
    return (thickness - slant) / 2;
}

/// The two lines of the bar that runs across the ribs, and the centres of the three cut bars of the first trough.
struct BarPlaces {
    double lowerLine;
    double upperLine;
    T_ZYR_POINT bar1, bar2, bar3;
};

BarPlaces BarPlacesOf(const ZYRDRAW_SECT_DECKSLAB& deck, const T_ZYR_POINT& origin)
{
    constexpr double kBarGap = 2;
    // The height left in the topping after the line gap and the thicker of the two upper bars; 70
    // percent of it goes below the lines. With topping 80, gap 10 and bars of 12 and 10 it is 58,
    // so the lower line lies 40.6 above the deck.
    const double room = deck.topping - deck.lineGap - std::max(deck.bar1Diameter, deck.bar3Diameter);
    // When the topping is too thin for the bars, room is negative and the lower line rests on the
    // deck instead of sinking into it.
    const double lowerLine = origin.y + deck.deckHeight + std::max(0.0, 0.7 * room);
    const double upperLine = lowerLine + deck.lineGap;
    // Half a pitch from the origin is the middle of the first trough, whatever the rib widths. The
    // bar rests on the upper line, so its centre is half a diameter higher.
    const T_ZYR_POINT bar1{origin.x + deck.pitch / 2, upperLine + deck.bar1Diameter / 2};
    const T_ZYR_POINT bar2{bar1.x, origin.y + 0.2 * deck.deckHeight + deck.bar2Diameter / 2};
    // Stands to the left of bar 1, with kBarGap between the two surfaces, and shares its centre
    // height.
    const T_ZYR_POINT bar3{bar1.x - (deck.bar1Diameter + deck.bar3Diameter) / 2 - kBarGap, bar1.y};
    return {lowerLine, upperLine, bar1, bar2, bar3};
}

T_ZYR_DIMLEADERLINE_R_GROUP BarLeaders(const ZYRDRAW_SECT_DECKSLAB& deck, const T_ZYR_POINT& origin,
                                       const BarPlaces& places)
{
    const auto& [lowerLine, upperLine, bar1, bar2, bar3] = places;
    T_ZYR_DIMLEADERLINE_R_GROUP leaders;
    const auto addLeader = [&leaders](const wchar_t* name, const T_ZYR_POINT& tip, double level) {
        // The leader goes upright from the tip to its level and then left to x = 0, outside the
        // slab, because the origin is moved right when bars are drawn.
        leaders.Add({name, false, {tip, {tip.x, level}, {0, level}}});
    };
    addLeader(L"Y1", {origin.x + deck.pitch / 4, lowerLine + deck.lineGap / 2}, lowerLine - 0.2 * deck.topping);
    if (deck.bar1Diameter > 0)
        addLeader(L"X1", bar1, upperLine + deck.bar1Diameter + 0.1 * deck.topping);
    // This leader runs straight left at the height of its bar and needs no bend.
    if (deck.bar2Diameter > 0)
        leaders.Add({L"X2", false, {bar2, {0, bar2.y}}});
    if (deck.bar3Diameter > 0)
        addLeader(L"X3", bar3, origin.y + 0.75 * deck.deckHeight);
    return leaders;
}

} // namespace

void CZyrDrawBase_DeckSlabDraw::ApplyCanvas(const CanvasSettings& settings)
{
    RemoveDrawData();
    CanvasDrawer::ApplyCanvas(settings);
}

void CZyrDrawBase_DeckSlabDraw::Draw_Section_DeckSlab(CDC* dc, const ZYRDRAW_SECT_DECKSLAB& deck, bool withBars)
{
    BeginDrawing(dc);
    Draw_DeckSlab(deck, withBars);
    FitAndDraw({.top = 0.1, .bottom = 0.15, .left = 0.1, .right = 0.05});
}

void CZyrDrawBase_DeckSlabDraw::Set_EntityFormat()
{
    const COLORREF color = CanvasColor(CanvasRole::Line);
    for (const DrawKey key : {SlabTop, Plate, Bar})
        m_drawFormats[key] = {.lineColor = color};
    // End and point marks are switched off so that the tie's straight piece and hooks join without
    // symbols between them.
    m_drawFormats[Tie] = {.lineColor = 0xA0A0A0,
                          .lineWidth = 2,
                          .arrowStart = EndMark::None,
                          .arrowEnd = EndMark::None,
                          .pointType = PointMark::None};

    // Heights are factors of the text height: 1.2 at 20 gives 24. Keys for dimensions below or to
    // the right take negative offsets, and the larger gap of SecondBelow moves the pitch dimension
    // beyond the first row.
    const auto set = [&](DimensionKey key, const DimensionOffsets& offsets, EndMark mark, double height) {
        T_ZYR_DIMENSION_FORMAT format = OverallDimensionFormat(color, m_nTextHeight, offsets);
        format.arrowType = mark;
        format.textHeight = Truncate(height * m_nTextHeight);
        format.isNarrow = true;
        m_dimensionFormats[key] = format;
    };
    set(Above, {0.4, 0.8, 0.2}, EndMark::Dot, 1.2);
    set(BelowOrRight, {-0.6, -0.8, -0.2}, EndMark::Dot, 1.2);
    set(SecondBelow, {-1.9, -0.8, -0.2}, EndMark::Dot, 1.2);
    set(BarLeader, {0.4, 0.8, 0.2}, EndMark::None, 1.4);
}

void CZyrDrawBase_DeckSlabDraw::Draw_DeckSlab(const ZYRDRAW_SECT_DECKSLAB& deck, bool withBars)
{
    const double depth = deck.topping + deck.deckHeight;
    const double length = kPitches * deck.pitch;
    // With bars the slab moves right by a sixteenth of its length, the room in which the leaders
    // end; two pitches of 300 give 37.5.
    const T_ZYR_POINT origin{withBars ? length / 16 : 0, depth / 2};

    // Lines without length keep room for the dimensions in the fitted picture.
    for (const T_ZYR_POINT& corner : {T_ZYR_POINT{}, T_ZYR_POINT{origin.x + 1.1 * length, 1.75 * depth}})
        AddLine(SlabTop, corner, corner);
    AddLine(SlabTop, origin + T_ZYR_POINT{0, depth}, origin + T_ZYR_POINT{length, depth});
    DrawPlate(deck, origin);

    T_ZYR_POINT chain{origin.x + 1.02 * length, origin.y};
    // DrawDim moves the chain point, so the topping is measured from where the deck height ended.
    // Swapping the heights would misplace both.
    for (const double height : {deck.deckHeight, deck.topping})
        DrawDim(chain, 0, height, BelowOrRight, Figure(height));
    if (withBars)
        DrawBars(deck, origin);
}

void CZyrDrawBase_DeckSlabDraw::DrawPlate(const ZYRDRAW_SECT_DECKSLAB& deck, const T_ZYR_POINT& origin)
{
    const double thickness = 2 * deck.plateThickness;
    const double shift = CornerShift(deck);
    const double halfRib = (deck.pitch - deck.topWidth) / 2;
    const double webRun = (deck.topWidth - deck.bottomWidth) / 2;
    const double webRise = deck.deckHeight - thickness;
    const double trough = origin.x + halfRib + webRun;

    // Two pens trace the upper and lower face together, one plate thickness apart in height.
    T_ZYR_POINT upperFace{origin.x, origin.y + deck.deckHeight};
    T_ZYR_POINT lowerFace{origin.x, origin.y + webRise};
    // The excess lengthens the step of the upper face and shortens that of the lower one by the
    // same amount, which offsets the corners. Webs get none and stay parallel.
    const auto advance = [&](double dx, double dy, double upperExcess = 0) {
        DrawLine(upperFace, dx + upperExcess, dy, Plate);
        DrawLine(lowerFace, dx - upperExcess, dy, Plate);
    };

    advance(halfRib, 0, shift);
    DrawWidth({origin.x + halfRib, origin.y + deck.deckHeight + deck.topping}, deck.topWidth, Above);
    advance(webRun, -webRise);
    DrawWidth({trough, origin.y}, deck.bottomWidth, BelowOrRight);
    // Measured from the middle of this trough to the middle of the next, hence the start at half
    // the bottom width.
    DrawWidth({trough + deck.bottomWidth / 2, origin.y}, deck.pitch, SecondBelow);
    advance(deck.bottomWidth, 0, -2 * shift);
    DrawWidth({trough + deck.bottomWidth, origin.y}, deck.pitch - deck.bottomWidth, BelowOrRight);
    advance(webRun, webRise);

    // The first half rib ended a pitch, so two halves are joined here. Over the whole run the
    // excesses 1, -2, 2, -2 and 1 times the shift cancel out, and both faces end exactly two
    // pitches from the origin.
    advance(2 * halfRib, 0, 2 * shift);
    advance(webRun, -webRise);
    advance(deck.bottomWidth, 0, -2 * shift);
    advance(webRun, webRise);
    advance(halfRib, 0, shift);
}

void CZyrDrawBase_DeckSlabDraw::DrawBars(const ZYRDRAW_SECT_DECKSLAB& deck, const T_ZYR_POINT& origin)
{
    constexpr double kTieClearance = 1;
    const BarPlaces places = BarPlacesOf(deck, origin);
    const auto& [lowerLine, upperLine, bar1, bar2, bar3] = places;
    const double right = origin.x + kPitches * deck.pitch;
    AddLine(Bar, {origin.x, upperLine}, {right, upperLine});
    AddLine(Bar, {right, lowerLine}, {origin.x, lowerLine});

    T_ZYR_CIRCLE_R_GROUP bars;
    T_ZYR_ARC_R_GROUP hooks;
    for (int trough = 0; trough < kPitches; ++trough) {
        const T_ZYR_POINT shift{trough * deck.pitch, 0};
        // Each hook sweeps 180 degrees from its start angle. The upper one covers 45 to 225 and
        // the lower one 225 to 45, so the straight piece from 225 on top to 45 below completes an
        // S around both bars.
        const T_ZYR_ARC_R upper{bar1 + shift, deck.bar1Diameter / 2 + kTieClearance, 45, 180};
        const T_ZYR_ARC_R lower{bar2 + shift, deck.bar2Diameter / 2 + kTieClearance, 225, 180};
        AddLine(Tie, upper.centre + Polar(upper.radius, 225), lower.centre + Polar(lower.radius, 45));
        hooks.items.Append({upper, lower});
        bars.items.Append({{bar1 + shift, deck.bar1Diameter / 2},
                           {bar2 + shift, deck.bar2Diameter / 2},
                           {bar3 + shift, deck.bar3Diameter / 2}});
    }

    AddUnit(Bar, std::move(bars));
    AddUnit(BarLeader, BarLeaders(deck, origin, places));
    AddUnit(Tie, std::move(hooks));
}

// Takes the start by value, since DrawDim moves the point it is given and callers pass
// temporaries.
void CZyrDrawBase_DeckSlabDraw::DrawWidth(T_ZYR_POINT start, double width, int key)
{
    DrawDim(start, width, 0, key, Figure(width));
}

void CZyrDrawBase_DeckSlabDraw::DrawLine(T_ZYR_POINT& pen, double dx, double dy, int key)
{
    AddLine(key, pen, pen + T_ZYR_POINT{dx, dy});
    // The caller's point moves to the end of the line, so the next call continues from there.
    pen += {dx, dy};
}

void CZyrDrawBase_DeckSlabDraw::DrawDim(T_ZYR_POINT& pen, double dx, double dy, int key, const CString& text)
{
    AddDimension(key, text, pen, pen + T_ZYR_POINT{dx, dy});
    pen += {dx, dy};
}

void CZyrDrawBase_DeckSlabDraw::DrawRect(const T_ZYR_POINT& corner, double width, double height, int key)
{
    // The given corner is the top left one; the rectangle extends right and down.
    AddRect(key, corner, {corner.x + width, corner.y - height});
}
