// The base of the drawers of bolted connections: bolts, nuts and holes.

#include "zyrdrawbase/members/connection/zyrdrawbase_sbc_common.h"

#include "zyrdrawbase/frame/shapes.h"
#include "zyrdrawbase/members/connection/kesmc_record.h"

#include <algorithm>

using namespace zyr;

namespace {

constexpr int kHexagonSides = 6;

/// The outline of a rectangle that stands centred on the origin.
T_ZYR_LINE_R_GROUP Block(double width, double rise)
{
    // The first corner is repeated to close the outline. A negative rise makes the rectangle hang
    // below the origin, which the washer under the nut relies on.
    const double half = width / 2;
    return LinesThrough({{-half, 0}, {-half, rise}, {half, rise}, {half, 0}, {-half, 0}});
}

// Short and long slots share the same drawing and differ just in the length that the data gives.
bool IsSlotted(const ZYRDRAW_BOLTCON& bolt)
{
    return bolt.holeType == BoltHoleType::ShortSlot || bolt.holeType == BoltHoleType::LongSlot;
}

// A hole is not drawn smaller than its bolt: a diameter of 20 gives a radius of 10 if the hole
// width is 0, and 12 if it is 24.
double HoleRadius(const ZYRDRAW_BOLTCON& bolt)
{
    return std::max(bolt.diameter, bolt.holeWidth) / 2;
}

/// The distance between the centres of a slot's ends.
double StraightLength(const ZYRDRAW_BOLTCON& bolt)
{
    // An overall length includes the two round ends, so they are taken off: 60 with a radius of 12
    // leaves 36. A length below the hole's width would turn negative and is held at 0. In the
    // other mode the length already runs between the centres.
    if (bolt.slotLengthMode == SlotLengthMode::Overall)
        return std::max(0.0, bolt.slotLength - 2 * HoleRadius(bolt));
    return bolt.slotLength;
}

} // namespace

void CZyrDrawBase_SBC_Common::GetBoltConData(ZYRDRAW_BOLTCON& out, const ZYRDRAW_SBC_EC_BOLT& bolt)
{
    out.headType = bolt.headType;
    CopyBoltSizes(out, bolt);
}

void CZyrDrawBase_SBC_Common::GetBoltConData(ZYRDRAW_BOLTCON& out, const ZYRDRAW_KESMC& connection)
{
    out.headType = connection.headType;
    CopyBoltSizes(out, connection);
}

// The centre is the middle of the clamped pack. Head and nut are set at half the grip above and
// below it, and everything is then turned about that point: angle 0 has the head on top, 180 the
// nut. The shank is drawn just between the two faces, in a format that depends on hiddenShank and
// not on key.
void CZyrDrawBase_SBC_Common::DrawSection_HTBolt(const T_ZYR_POINT& centre, const ZYRDRAW_BOLTCON& bolt, double grip,
                                                 double angle, bool hiddenShank, int key)
{
    const double radius = bolt.diameter / 2;
    const double face = grip / 2;
    Draw_HTBolt_Head(centre, {centre.x, centre.y + face}, bolt, angle, key);
    Draw_HTBolt_Tail(centre, {centre.x, centre.y - face}, bolt, angle, key);
    AddTurnedLines(hiddenShank ? FmtBoltHidden : FmtBolt, centre, centre, angle,
                   {{{-radius, face}, {-radius, -face}}, {{radius, face}, {radius, -face}}});
}

// Base is the face of the pack before turning; the washer stands on it and the hexagon on the
// washer. A head type other than the two tested draws nothing.
void CZyrDrawBase_SBC_Common::Draw_HTBolt_Head(const T_ZYR_POINT& centre, const T_ZYR_POINT& base,
                                               const ZYRDRAW_BOLTCON& bolt, double angle, int key)
{
    if (bolt.headType == BoltHead::Hexagon) {
        const T_ZYR_POINT seat{base.x, base.y + bolt.washerThickness};
        AddTurnedLines(key, centre, base, angle, Block(bolt.washerDiameter, bolt.washerThickness));
        DrawSection_HTNut(centre, seat, bolt.headWidth, bolt.headHeight, angle, true, key);
    } else if (bolt.headType == BoltHead::Round) {
        DrawRoundHead(centre, base, bolt, angle, key);
    }
}

void CZyrDrawBase_SBC_Common::DrawRoundHead(const T_ZYR_POINT& centre, const T_ZYR_POINT& base,
                                            const ZYRDRAW_BOLTCON& bolt, double angle, int key)
{
    // The height is at least the washer thickness and at most 1.5 times it. With a washer of 4, a
    // head height of 0 gives 4, 5 stays 5 and 13 becomes 6.
    const double height = std::min(std::max(bolt.headHeight, bolt.washerThickness), 1.5 * bolt.washerThickness);
    const double radius = bolt.diameter / 2;
    // The slanted lines spread by the height on each side, so the block must be at least 2 *
    // height + diameter wide to contain them.
    T_ZYR_LINE_R_GROUP lines = Block(std::max(2 * height + bolt.diameter, bolt.washerDiameter), height);
    lines.Add({{-radius, 0}, {-radius - height, height}});
    lines.Add({{radius, 0}, {radius + height, height}});
    AddTurnedLines(key, centre, base, angle, std::move(lines));
}

// Washer, nut and bolt end are stacked downward, each from where the last one stops. With a washer
// of 4 and a nut of 18 they start at 0, -4 and -22 from the base, and a bolt of 20 ends at -32.
void CZyrDrawBase_SBC_Common::Draw_HTBolt_Tail(const T_ZYR_POINT& centre, const T_ZYR_POINT& base,
                                               const ZYRDRAW_BOLTCON& bolt, double angle, int key)
{
    const T_ZYR_POINT seat{base.x, base.y - bolt.washerThickness};
    AddTurnedLines(key, centre, base, angle, Block(bolt.washerDiameter, -bolt.washerThickness));
    DrawSection_HTNut(centre, seat, bolt.headWidth, bolt.nutHeight, angle, false, key);
    DrawSection_HTNutCap(centre, {seat.x, seat.y - bolt.nutHeight}, bolt.diameter, bolt.diameter / 2, angle, key);
}

void CZyrDrawBase_SBC_Common::DrawSection_HTNut(const T_ZYR_POINT& centre, const T_ZYR_POINT& base, double width,
                                                double height, double angle, bool upwards, int key)
{
    const double outer = width / 2;
    // The four uprights show three faces of the hexagon, the side ones a fifth of the width each.
    // A width of 32 puts them at 16 and 9.6 on both sides, with the side faces' middles at 12.8.
    const double inner = outer - width / 5;
    const double crown = (outer + inner) / 2; // the middle of a side face
    const double top = upwards ? height : -height;
    // The upper tenth is the bevel: each face peaks at the full height in its middle and falls to
    // the shoulder at its edges. Since top carries the sign, the same lines serve a nut that
    // points down.
    const double shoulder = 0.9 * top;

    T_ZYR_LINE_R_GROUP lines;
    for (const double x : {-outer, -inner, inner, outer})
        lines.Add({{x, 0}, {x, shoulder}});
    lines.items.Append(LinesThrough({{-outer, shoulder}, {-crown, top}, {-inner, shoulder}, {0, top}}).items);
    lines.items.Append(LinesThrough({{0, top}, {inner, shoulder}, {crown, top}, {outer, shoulder}}).items);
    lines.Add({{-crown, top}, {crown, top}});
    lines.Add({{-outer, 0}, {outer, 0}});
    AddTurnedLines(key, centre, base, angle, std::move(lines));
}

void CZyrDrawBase_SBC_Common::DrawSection_HTNutCap(const T_ZYR_POINT& centre, const T_ZYR_POINT& base, double width,
                                                   double length, double angle, int key)
{
    DrawSection_AnchorNutCap(centre, base, width, length, angle, key);
}

void CZyrDrawBase_SBC_Common::DrawSection_AnchorNutCap(const T_ZYR_POINT& centre, const T_ZYR_POINT& base, double width,
                                                       double length, double angle, int key)
{
    const double core = width / 2;
    // The thread stands out by a twentieth of the length, and the last twentieth of the length
    // tapers back to the core. A width of 20 and a length of 10 give a thread half-width of 10.5,
    // narrowing to 10 between -9.5 and -10. The outline stays open at 0, where it meets the nut.
    const double thread = core + 0.05 * length;
    const double shoulder = -0.95 * length;

    T_ZYR_LINE_R_GROUP lines(
        LinesThrough(
            {{-thread, 0}, {-thread, shoulder}, {-core, -length}, {core, -length}, {thread, shoulder}, {thread, 0}})
            .items);
    lines.Add({{-core, 0}, {-core, -length}});
    lines.Add({{core, 0}, {core, -length}});
    lines.Add({{-thread, shoulder}, {thread, shoulder}});
    AddTurnedLines(key, centre, base, angle, std::move(lines));
}

// The circles and the cross don't depend on direction; horizontal matters for a slotted hole
// alone. The hole comes last and ignores key, as it has its own dashed format.
void CZyrDrawBase_SBC_Common::Draw_HTBolt_Plan(const T_ZYR_POINT& centre, const ZYRDRAW_BOLTCON& bolt, int key,
                                               bool horizontal)
{
    DrawCircle(bolt.diameter / 2, centre, key);
    if (bolt.headType == BoltHead::Hexagon) {
        CArray<T_ZYR_POINT> corners;
        DrawPolygon(kHexagonSides, bolt.headWidth / 2, centre, corners, key);
    } else if (bolt.headType == BoltHead::Round) {
        DrawCircle(bolt.headWidth / 2, centre, key);
    }
    DrawCircle(bolt.washerDiameter / 2, centre, key);

    // The arms pass the washer's edge by a tenth of its diameter: 22.2 against a radius of 18.5
    // for a washer of 37.
    const double arm = 0.6 * bolt.washerDiameter;
    AddTurnedLines(key, centre, centre, 0, {{{-arm, 0}, {arm, 0}}, {{0, arm}, {0, -arm}}});
    DrawHTBoltHoleShape(centre, bolt, horizontal);
}

// Hole types other than oversized and slotted add nothing to the plan.
void CZyrDrawBase_SBC_Common::DrawHTBoltHoleShape(const T_ZYR_POINT& centre, const ZYRDRAW_BOLTCON& bolt,
                                                  bool horizontal)
{
    if (bolt.holeType == BoltHoleType::Oversized)
        DrawHTBoltHoleOversized(centre, bolt);
    else if (IsSlotted(bolt))
        DrawHTBoltHoleSlotted(centre, bolt, horizontal);
}

void CZyrDrawBase_SBC_Common::DrawHTBoltHoleOversized(const T_ZYR_POINT& centre, const ZYRDRAW_BOLTCON& bolt)
{
    DrawCircle(HoleRadius(bolt), centre, FmtBoltHole);
}

void CZyrDrawBase_SBC_Common::DrawHTBoltHoleSlotted(const T_ZYR_POINT& centre, const ZYRDRAW_BOLTCON& bolt,
                                                    bool horizontal)
{
    const double radius = HoleRadius(bolt);
    const ChainLine axis{centre, !horizontal};
    const T_ZYR_POINT start = axis.At(-StraightLength(bolt) / 2);
    const T_ZYR_POINT end = axis.At(StraightLength(bolt) / 2);
    const T_ZYR_POINT side = horizontal ? T_ZYR_POINT{0, radius} : T_ZYR_POINT{-radius, 0};

    // Each arc sweeps 180 degrees around the end that faces away from the slot's middle: the left
    // half at the start of a level slot, the upper half at the end of an upright one. With a
    // straight length of 0 the two arcs close to a circle.
    DrawArc(horizontal ? start : end, horizontal ? 90 : 0, 180, radius, FmtBoltHole);
    DrawArc(horizontal ? end : start, horizontal ? 270 : 180, 180, radius, FmtBoltHole);
    DrawLine(start + side, end + side, FmtBoltHole);
    DrawLine(start - side, end - side, FmtBoltHole);
}

// The same choice of hole types as in DrawHTBoltHoleShape; pass the same horizontal value to both,
// or the dimensions will measure across the slot that was drawn.
void CZyrDrawBase_SBC_Common::DrawBoltHoleDimension(const T_ZYR_POINT& centre, const ZYRDRAW_BOLTCON& bolt,
                                                    bool horizontal)
{
    if (bolt.holeType == BoltHoleType::Oversized)
        DrawBoltHoleDimensionOversized(centre, bolt);
    else if (IsSlotted(bolt))
        DrawBoltHoleDimensionSlotted(centre, bolt, horizontal);
}

void CZyrDrawBase_SBC_Common::DrawBoltHoleDimensionOversized(const T_ZYR_POINT& centre, const ZYRDRAW_BOLTCON& bolt)
{
    const double radius = HoleRadius(bolt);
    DrawSpan(ChainLine::Level(centre.x, centre.y - radius), -radius, radius, DimFmtNearNeg);
}

void CZyrDrawBase_SBC_Common::DrawBoltHoleDimensionSlotted(const T_ZYR_POINT& centre, const ZYRDRAW_BOLTCON& bolt,
                                                           bool horizontal)
{
    const double radius = HoleRadius(bolt);
    const double half = StraightLength(bolt) / 2;
    const ChainLine across =
        horizontal ? ChainLine::Upright(centre.x + half + radius, centre.y) : ChainLine::Level(centre.x, centre.y);
    const ChainLine along =
        horizontal ? ChainLine::Level(centre.x, centre.y - radius) : ChainLine::Upright(centre.x + radius, centre.y);

    DrawSpan(across, -radius, radius, DimFmtNearNeg);
    // An overall slot is measured over its round ends: a half length of 18 and a radius of 12 give
    // 60. The other mode measures between the centres of the ends, and is left out when they
    // coincide, as the span would be zero.
    if (bolt.slotLengthMode == SlotLengthMode::Overall)
        DrawSpan(along, -half - radius, half + radius, DimFmtNearNeg);
    else if (half > 0)
        DrawSpan(along, -half, half, DimFmtNearNeg);
}
