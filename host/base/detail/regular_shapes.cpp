// The outlines of the regular section shapes. docs/section-shapes.md lists their sizes.
// Each shape is built wherever its symmetry makes that simplest, and is moved to the origin afterwards.
#include "base/detail/regular_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zyr::outline {
namespace {

// Turns a code and a list of sizes into the closed outlines of one section. RegularShape looks the
// code up in kShapes; the builder found there returns nothing if the sizes can't make the shape,
// and otherwise lists the vertices, often for the right half alone, with Symmetric adding the
// left. Wherever the builder put the figure, it ends with its lower-left corner at the origin.
// Paired shapes reuse the single ones, and Member cuts a longer size list down to one member's
// four slots.
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

/// Two flanges joined by a web: an H section or a channel.
struct Flanged {
    explicit Flanged(Slots size)
        : depth(size[0]), topWidth(size[1]), web(size[2]), topFlange(size[3]), bottomWidth(size.Or(4, topWidth)),
          bottomFlange(size.Or(5, topFlange)), rootRadius(size[6])
    {
    }

    bool IsPossible() const
    {
        return Positive(web, topFlange, bottomFlange) && topFlange + bottomFlange < depth &&
               Fits(web, std::min(topWidth, bottomWidth));
    }

    /// From the bottom flange's tip to the top flange's, where `share` of each width lies right of x = 0.
    Path RightSide(double share) const
    {
        // share is 0.5 for an H centred on its web and 1 for a channel with its back on x = 0. A
        // width of 200 and a web of 10 leave an outstand of 95 or 190. The root radius is cut to
        // that and to half the clear web height, so the two fillets can't overlap.
        const double face = web * share;
        const double outstand = std::min(topWidth, bottomWidth) * share - face;
        const double r = std::max(0.0, std::min({rootRadius, outstand, (depth - topFlange - bottomFlange) / 2}));

        Path side = {{bottomWidth * share, 0}, {bottomWidth * share, bottomFlange}};
        // The angles fall because a fillet is hollow: from 270 to 180 the arc runs from the
        // flange's top face to the web's face.
        AppendArc(side, {face + r, bottomFlange + r}, r, 270, 180);
        AppendArc(side, {face + r, depth - topFlange - r}, r, 180, 90);
        side.Append({{topWidth * share, depth - topFlange}, {topWidth * share, depth}});
        return side;
    }

    double depth, topWidth, web, topFlange, bottomWidth, bottomFlange, rootRadius;
};

MaybeFigure HSection(const ShapeInput& in)
{
    const Flanged section(in.size);
    if (!section.IsPossible())
        return {};
    return Solid(Symmetric(section.RightSide(0.5)));
}

MaybeFigure Channel(const ShapeInput& in)
{
    const Flanged section(in.size);
    if (!section.IsPossible())
        return {};
    Path outline = {{0, 0}};
    outline.Append(section.RightSide(1.0));
    outline.Add({0, section.depth});
    return Solid(outline);
}

/// The four sizes that the plainer open shapes start with.
struct Plates {
    explicit Plates(Slots size) : depth(size[0]), width(size[1]), web(size[2]), flange(size.Or(3, web)) {}

    bool IsPossible() const { return Positive(web, flange) && Fits(web, width) && Fits(flange, depth); }

    /// A flange at the bottom, with the web standing on it.
    Figure WithWebAt(double left) const
    {
        const double right = std::min(left + web, width);
        return Solid({{0, 0},
                      {width, 0},
                      {width, flange},
                      {right, flange},
                      {right, depth},
                      {left, depth},
                      {left, flange},
                      {0, flange}});
    }

    // UProfile, ZSection and DoubleChannel unpack these by position, so their order must stay.
    double depth, width, web, flange;
};

MaybeFigure Angle(const ShapeInput& in)
{
    const Plates plates(in.size);
    if (!plates.IsPossible())
        return {};
    Figure angle = plates.WithWebAt(0.0);
    return in.flip ? angle : angle.MirrorUpDown();
}

MaybeFigure Tee(const ShapeInput& in)
{
    Plates plates(in.size);
    // A flange thicker than the whole depth is cut down instead of refused, which gives a plain
    // rectangle.
    plates.flange = std::min(plates.flange, plates.depth);
    if (!plates.IsPossible())
        return {};
    // A tee cut from an H section still has that section's second flange width in this slot, which never fits.
    const double rightOutstand = in.size[4];
    // Only a flipped tee can be off centre. With a width of 200, a web of 10 and 50 to the right,
    // the web starts at 140; centred, it starts at 95.
    const bool offCentre = in.flip && rightOutstand > 0.0 && Fits(rightOutstand + plates.web, plates.width);
    const double outstands = plates.width - plates.web;
    Figure tee = plates.WithWebAt(std::max(0.0, offCentre ? outstands - rightOutstand : outstands / 2));
    return in.flip ? tee : tee.MirrorUpDown();
}

MaybeFigure UpsideDownTee(const ShapeInput& in)
{
    const double left = in.size[1], right = in.size[2], web = in.size[3];
    const double sizes[] = {in.size[0], left + web + right, web, in.size[4]};
    const Plates plates(sizes);
    if (!(left >= 0.0 && right >= 0.0 && plates.IsPossible()))
        return {};
    return plates.WithWebAt(left);
}

MaybeFigure UProfile(const ShapeInput& in)
{
    const auto [depth, width, side, bottom] = Plates(in.size);
    if (!(Positive(side, bottom) && 2 * side < width && bottom < depth))
        return {};
    const double outside = width / 2, inside = outside - side;
    return Solid(Symmetric({{outside, 0}, {outside, depth}, {inside, depth}, {inside, bottom}}));
}

MaybeFigure ZSection(const ShapeInput& in)
{
    const auto [depth, width, web, flange] = Plates(in.size);
    if (!(Positive(web, flange) && Fits(web, width) && 2 * flange < depth))
        return {};
    const double tip = width / 2, face = web / 2, underTop = depth - flange;
    return Solid({{-tip, 0},
                  {face, 0},
                  {face, underTop},
                  {tip, underTop},
                  {tip, depth},
                  {-face, depth},
                  {-face, flange},
                  {-tip, flange}});
}

MaybeFigure LippedChannel(const ShapeInput& in)
{
    // A lip shorter than the wall counts as one wall, which makes lipEnd equal to inside and
    // leaves a channel without lips.
    const double depth = in.size[0], width = in.size[1], wall = in.size[2], lip = std::max(in.size[4], wall);
    if (!(wall > 0.0 && 2 * wall < width && 2 * lip < depth))
        return {};
    // Built lying on its web, since that makes it symmetric about x = 0.
    const double outside = depth / 2, inside = outside - wall, lipEnd = outside - lip, underLip = width - wall;
    Figure channel = Solid(Symmetric(
        {{outside, 0}, {outside, width}, {lipEnd, width}, {lipEnd, underLip}, {inside, underLip}, {inside, wall}}));
    // The channel was built open at the top, so this turn opens it to the left. That is the
    // flipped form; the mirror below opens it to the right.
    channel.TurnLeft();
    return in.flip ? channel : channel.MirrorLeftRight();
}

/// The mirror image of a piece, then the piece itself a gap to its right.
MaybeFigure Pair(MaybeFigure piece, double gap)
{
    if (!piece || !(gap >= 0.0))
        return {};
    Figure pair = piece->PlaceCorner(gap / 2, 0.0);
    return pair.MirrorLeftRight().Add(*piece);
}

MaybeFigure DoubleAngle(const ShapeInput& in)
{
    return Pair(Angle({in.size}), in.size[4]);
}

MaybeFigure DoubleChannel(const ShapeInput& in)
{
    const auto [depth, width, web, flange] = Plates(in.size);
    // Channel would take the gap in slot 4 for a bottom flange width, so only the first four sizes
    // are passed on.
    const double sizes[] = {depth, width, web, flange};
    return Pair(Channel({sizes}), in.size[4]);
}

MaybeFigure LippedPairBackToBack(const ShapeInput& in)
{
    return Pair(LippedChannel({in.size}), 0.0);
}

MaybeFigure LippedPairAsBox(const ShapeInput& in)
{
    // Flipped, the right-hand channel opens to the left, so the two open sides meet and the pair
    // closes to a box.
    return Pair(LippedChannel({.size = in.size, .flip = true}), 0.0);
}

MaybeFigure Box(const ShapeInput& in)
{
    const double depth = in.size[0], width = in.size[1], web = in.size[2];
    const double topFlange = in.size[3], bottomFlange = in.size.Or(5, topFlange);
    // Slot 4 is the distance between the webs' centre lines: 180 with webs of 10 gives 190 over
    // the webs, so a width of 200 leaves flange tips of 5. Zero puts the webs flush with the
    // flange ends.
    const double overWebs = in.size[4] != 0.0 ? in.size[4] + web : width;
    if (!(Positive(web, topFlange, bottomFlange) && topFlange + bottomFlange < depth && 2 * web < overWebs &&
          Fits(overWebs, width)))
        return {};

    const double tip = width / 2, face = std::min(overWebs, width) / 2, underTop = depth - topFlange;
    return Hollow(
        Symmetric(
            {{tip, 0}, {tip, bottomFlange}, {face, bottomFlange}, {face, underTop}, {tip, underTop}, {tip, depth}}),
        Rectangle(web - face, bottomFlange, face - web, underTop));
}

MaybeFigure SolidRound(const ShapeInput& in)
{
    if (!Positive(in.size[0]))
        return {};
    return Solid(Circle(in.size[0] / 2));
}

MaybeFigure Pipe(const ShapeInput& in)
{
    const double radius = in.size[0] / 2, wall = in.size[1];
    if (!Positive(wall, radius - wall))
        return {};
    return Hollow(Circle(radius), Circle(radius - wall));
}

/// Centred on the origin.
struct Octagon {
    bool IsPossible() const
    {
        return Positive(halfHeight, halfWidth) && chamferX >= 0.0 && chamferY >= 0.0 && Fits(chamferX, halfWidth) &&
               Fits(chamferY, halfHeight);
    }

    Path Outline() const
    {
        const double flatX = halfWidth - chamferX, flatY = halfHeight - chamferY;
        return Symmetric({{flatX, -halfHeight}, {halfWidth, -flatY}, {halfWidth, flatY}, {flatX, halfHeight}});
    }

    /// Every side moved inward by the wall; short sides and small chamfers vanish on the way.
    Octagon Inset(double wall) const
    {
        Octagon inset = {halfHeight - wall, halfWidth - wall};
        // Without chamfers the hole is a rectangle; leaving here also avoids a division by zero.
        if (!Positive(chamferX, chamferY))
            return inset;
        const double slope = chamferY / chamferX;
        // Moving the chamfer and its neighbouring sides inward by the same wall shortens the leg
        // by less than the wall: 50 by 50 with a wall of 10 gives 50 - 10 * (100 - 70.71) / 50 =
        // 44.14.
        const double legX =
            std::max(0.0, chamferX - wall * (chamferX + chamferY - std::hypot(chamferX, chamferY)) / chamferY);
        const double legY = legX * slope;
        // Where a chamfer reaches past an axis, the two chamfers meet there in a point.
        const double topCut = std::max(0.0, legX - inset.halfWidth) * slope;
        const double sideCut = std::max(0.0, legY - inset.halfHeight) / slope;
        // With a slope of 1, a leg of 44 on a half width of 40 reaches 4 past the axis, so the top
        // drops by 4 and the vertical leg shrinks with it.
        inset.halfHeight -= topCut;
        inset.halfWidth -= sideCut;
        inset.chamferX = std::min(legX - sideCut, inset.halfWidth);
        inset.chamferY = std::min(legY - topCut, inset.halfHeight);
        return inset;
    }

    double halfHeight = 0.0, halfWidth = 0.0, chamferX = 0.0, chamferY = 0.0;
};

Octagon OctagonOf(Slots size)
{
    return {size[0] / 2, size[1] / 2, size[2], size[3]};
}

MaybeFigure SolidOctagon(const ShapeInput& in)
{
    const Octagon octagon = OctagonOf(in.size);
    if (!octagon.IsPossible())
        return {};
    return Solid(octagon.Outline());
}

MaybeFigure HollowOctagon(const ShapeInput& in)
{
    const double wall = in.size[4];
    const Octagon octagon = OctagonOf(in.size), hole = octagon.Inset(wall);
    if (!(wall > 0.0 && octagon.IsPossible() && hole.IsPossible()))
        return {};
    return Hollow(octagon.Outline(), hole.Outline());
}

MaybeFigure RectangleWithOctagon(const ShapeInput& in)
{
    const double halfHeight = in.size[0] / 2, halfWidth = in.size[1] / 2, sideWall = in.size[4], topWall = in.size[5];
    const Octagon hole = {halfHeight - topWall, halfWidth - sideWall, in.size[2], in.size[3]};
    if (!(Positive(sideWall, topWall) && hole.IsPossible()))
        return {};
    return Hollow(Rectangle(-halfWidth, -halfHeight, halfWidth, halfHeight), hole.Outline());
}

/// A rectangle about the origin whose shorter sides are half circles.
Path Track(double height, double width)
{
    const double radius = std::min(height, width) / 2;
    // At least one of x and y is zero: height 100 and width 300 give a radius of 50, x = 100 and y
    // = 0, so the two quarter arcs join into one half circle.
    const double x = width / 2 - radius, y = height / 2 - radius;
    Path half;
    AppendArc(half, {x, -y}, radius, -90, 0);
    AppendArc(half, {x, y}, radius, 0, 90);
    return Symmetric(half);
}

MaybeFigure SolidTrack(const ShapeInput& in)
{
    if (!Positive(in.size[0], in.size[1]))
        return {};
    return Solid(Track(in.size[0], in.size[1]));
}

MaybeFigure HollowTrack(const ShapeInput& in)
{
    const double height = in.size[0], width = in.size[1], walls = 2 * in.size[2];
    if (!Positive(walls, height - walls, width - walls))
        return {};
    // Taking the walls off both sizes keeps the arcs' centres: 100 by 300 with walls of 10 has a
    // hole of 80 by 280, with radius 40 and x = 100 as outside.
    return Hollow(Track(height, width), Track(height - walls, width - walls));
}

MaybeFigure HalfTrack(const ShapeInput& in)
{
    const double radius = in.size[0] / 2, width = in.size[1];
    if (!(radius > 0.0 && Fits(radius, width)))
        return {};
    Path outline = {{radius - width, -radius}};
    AppendArc(outline, {}, radius, -90, 90);
    outline.Add({radius - width, radius});
    return Solid(outline);
}

MaybeFigure StiffenedBox(const ShapeInput& in)
{
    const double depth = in.size[0], width = in.size[1], flange = in.size[2], web = in.size[3];
    const Ribs flangeRibs = {in.option1, in.size[4], in.size[5], in.size[6]};
    const Ribs webRibs = {in.option2, in.size[7], in.size[8], in.size[9]};
    const double x = width / 2 - web, y = depth / 2 - flange;
    const double webTips = x - webRibs.Reach(), flangeTips = y - flangeRibs.Reach();
    // Ribs collide in a corner only if both hold: the flange ribs reach sideways past the web
    // ribs' tips, and the web ribs reach past the flange ribs' tips.
    const bool ribsCross = flangeRibs.Span() / 2 > webTips && webRibs.Span() / 2 > flangeTips;
    if (!Positive(flange, web, webTips, flangeTips) || !flangeRibs.FitOn(2 * x) || !webRibs.FitOn(2 * y) || ribsCross)
        return {};

    // The path goes counterclockwise from the lower left. Each wall's ribs must come between its
    // two corners, and the angle gives the direction of travel.
    Path opening = {{-x, -y}};
    AppendRibs(opening, {0, -y}, 0, flangeRibs);
    opening.Add({x, -y});
    AppendRibs(opening, {x, 0}, 90, webRibs);
    opening.Add({x, y});
    AppendRibs(opening, {0, y}, 180, flangeRibs);
    opening.Add({-x, y});
    AppendRibs(opening, {-x, 0}, 270, webRibs);
    return Hollow(Rectangle(-width / 2, -depth / 2, width / 2, depth / 2), opening);
}

MaybeFigure StiffenedPipe(const ShapeInput& in)
{
    const int count = in.option1;
    const double radius = in.size[0] / 2, wall = in.size[1], ribHeight = in.size[2], halfRib = in.size.Or(3, wall) / 2;
    // Without ribs the section is a plain pipe; leaving here also keeps a zero count out of the
    // division below.
    if (count <= 0 || ribHeight <= 0.0)
        return Pipe(in);

    const double bore = radius - wall, tip = bore - ribHeight, pitch = 360.0 / count;
    // Each rib must take up less than half a pitch on either side of its axis, 22.5 degrees for
    // eight ribs, or neighbouring tips would overlap.
    const bool tipsApart = std::atan2(halfRib, tip) * kDegreesPerRadian < pitch / 2;
    if (!(Positive(wall, halfRib, tip) && std::hypot(tip, halfRib) < bore && tipsApart && count <= Ribs::kMaxCount))
        return {};

    // The rib's sides are parallel, so they meet the bore at a smaller angle than they have at the
    // tip: half a rib of 10 in a bore of 100 gives 5.74 degrees.
    const double rootAngle = std::asin(halfRib / bore) * kDegreesPerRadian;
    Path opening;
    for (int rib = 0; rib < count; ++rib) {
        const double direction = 90.0 + rib * pitch;
        opening.Append({Polar(direction, tip, -halfRib), Polar(direction, tip, halfRib)});
        AppendArc(opening, {}, bore, direction + rootAngle, direction + pitch - rootAngle);
    }
    return Hollow(Circle(radius), opening);
}

MaybeFigure URib(const ShapeInput& in)
{
    const double depth = in.size[0], halfTop = in.size[1] / 2, halfBottom = in.size[2] / 2;
    const double wall = in.size[3], innerRadius = in.size[4], outerRadius = innerRadius + wall;
    // lean is the leg's angle from the vertical, and bend is what the corner arc has to turn. A
    // top of 300, a bottom of 200 and a depth of 250 give atan2(50, 250), or 11.31 degrees, and a
    // bend of 78.69.
    const double lean = std::atan2(halfTop - halfBottom, depth);
    const double bend = std::numbers::pi / 2 - lean;
    // The tangent length is taken back from the point where the bottom and the leg would meet, so
    // the outer arc touches both.
    const Vertex centre = {halfBottom - outerRadius * std::tan(bend / 2), outerRadius};
    const double innerTop = halfTop - wall / std::cos(lean);
    // This is the height of the higher of the two arcs' upper ends. It must lie below the top, so
    // that a straight piece of leg remains.
    const double bendTop = outerRadius - std::min(innerRadius * std::cos(bend), outerRadius * std::cos(bend));
    if (!(Positive(depth, wall, innerTop) && innerRadius >= 0.0 && centre.x >= 0.0 && bendTop < depth))
        return {};

    const double bendEnd = -lean * kDegreesPerRadian;
    Path half;
    AppendArc(half, centre, outerRadius, -90, bendEnd);
    half.Append({{halfTop, depth}, {innerTop, depth}});
    AppendArc(half, centre, innerRadius, bendEnd, -90);
    return Solid(Symmetric(half));
}

struct Shape {
    std::wstring_view code;
    MaybeFigure (*build)(const ShapeInput&);
};

constexpr Shape kShapes[] = {
    {L"H", HSection},
    {L"C", Channel},
    {L"L", Angle},
    {L"T", Tee},
    {L"UDT", UpsideDownTee},
    {L"UP", UProfile},
    {L"Z", ZSection},
    {L"CC", LippedChannel},
    {L"2L", DoubleAngle},
    {L"2C", DoubleChannel},
    {L"2CCI", LippedPairBackToBack},
    {L"2CCB", LippedPairAsBox},
    {L"B", Box},
    {L"SR", SolidRound},
    {L"P", Pipe},
    {L"SOCT", SolidOctagon},
    {L"OCT", HollowOctagon},
    {L"ROCT", RectangleWithOctagon},
    {L"STRK", SolidTrack},
    {L"TRK", HollowTrack},
    {L"HTRK", HalfTrack},
    {L"BSTF", StiffenedBox},
    {L"PSTF", StiffenedPipe},
    {L"URIB", URib},
};

} // namespace

MaybeFigure RegularShape(std::wstring_view code, const ShapeInput& input)
{
    // The rectangle is outlined as it is given, also when collapsed or inverted.
    if (code == L"SB")
        return Figure{.outer = {{Rectangle(0, 0, input.size[1], input.size[0])}}};

    const Shape* shape = std::ranges::find(kShapes, code, &Shape::code);
    MaybeFigure figure = shape != std::end(kShapes) ? shape->build(input) : std::nullopt;
    if (figure)
        figure->PlaceCorner(0, 0);
    return figure;
}

// Only four sizes are passed on, so later slots with another meaning, such as a gap or the next
// member's sizes, aren't taken for a second flange width.
MaybeFigure Member(std::wstring_view code, Slots size, std::size_t firstSlot)
{
    const double sizes[] = {size[firstSlot], size[firstSlot + 1], size[firstSlot + 2], size[firstSlot + 3]};
    return RegularShape(code, {sizes});
}

} // namespace zyr::outline
