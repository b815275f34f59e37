// The direct section painter: steel, concrete and general shapes.

#include "zyrdrawbase/section/zyrdrawbase_sectionfunc.h"

#include "direct_picture.h"
#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/frame/drawing_aids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

using namespace zyr;

namespace {

using Painter = CZyrDrawBase_SectionFunc;
using Path = CArray<T_ZYR_POINT>;

// The first two arguments are the ends of the measured length and the third is where the line
// stands: a y for Level, an x for Upright. Negative places lie below or left of the section.
constexpr auto Level = DirectDimension::Level;
constexpr auto Upright = DirectDimension::Upright;

/// The first sizes of the record, in section coordinates.
template <std::size_t Count>
std::array<double, Count> SizesOf(const ZYRDRAW_SECT& sect)
{
    // Left unset on purpose of the next line, which fills every element. Count must not exceed the
    // length of dDim.
    std::array<double, Count> sizes;
    std::transform(sect.dDim, sect.dDim + Count, sizes.begin(), [](double size) { return size * kSectionScale; });
    return sizes;
}

T_ZYR_POINT CentroidOf(const ZYRDRAW_SECT& sect)
{
    // In section coordinates like the sizes. Several shapes are laid out around this x, so their
    // left edge is at 0 only when the centroid lies at half the width.
    return {sect.dCentroidX * kSectionScale, sect.dCentroidY * kSectionScale};
}

/// An empty picture of that size, with its room given in mean sizes.
DirectPicture Blank(double width, double height, const DirectPicture::Room& room)
{
    // A width of 600 and a height of 400 have a mean of 500, so a room of 0.5 at the left becomes
    // 250. The factors come in the order left, bottom, right, top.
    const double mean = (width + height) / 2;
    return {width, height, {room.left * mean, room.bottom * mean, room.right * mean, room.top * mean}};
}

/// Appends the mirror image about x = `middle` of the points so far, backwards.
Path Mirrored(Path half, double middle)
{
    // The start index is fixed before the first Add, so the appended points are not mirrored
    // again. Going backwards keeps the outline in one direction: (0, 0), (0, 10) about 5 continues
    // with (10, 10), (10, 0).
    for (int i = half.GetUpperBound(); i >= 0; --i)
        half.Add({2 * middle - half[i].x, half[i].y});
    return half;
}

/// From the bottom to the top, by the right; a negative `side` goes by the left.
Path HalfCircle(const T_ZYR_POINT& centre, double radius, int side = 1)
{
    // 13 chords need 14 points, which is why the loop includes its upper bound.
    constexpr int kChords = 13;
    Path arc;
    for (int i = 0; i <= kChords; ++i) {
        // The cast avoids an integer division, which would give 0 for every step but the last.
        // Angle 0 is the lowest point and pi the highest.
        const double angle = std::numbers::pi * (static_cast<double>(i) / kChords);
        arc.Add({centre.x + side * radius * std::sin(angle), centre.y - radius * std::cos(angle)});
    }
    return arc;
}

/// A channel or an H section.
struct FlangedShape {
    double height, topWidth, web, topFlange, bottomWidth, bottomFlange;

    static FlangedShape Of(const ZYRDRAW_SECT& sect)
    {
        const auto [height, topWidth, web, topFlange, bottomWidth, bottomFlange] = SizesOf<6>(sect);
        // A bottom flange without sizes of its own takes those of the top one, so a symmetric
        // section needs only the first four sizes.
        return {height, topWidth, web, topFlange, SizeOr(bottomWidth, topWidth), SizeOr(bottomFlange, topFlange)};
    }

    // The box is as wide as the wider flange. Measuring only the top one would cut off a wider
    // bottom flange.
    double Width() const { return std::max(topWidth, bottomWidth); }
    double MeanSize() const { return (Width() + height) / 2; }

    /// The flanges' widths, for flanges that start at those x.
    std::vector<DirectDimension> FlangeWidths(double topLeft, double bottomLeft) const
    {
        const DirectDimension bottom = Level(bottomLeft, bottomLeft + bottomWidth, -0.5 * MeanSize());
        // Equal flanges share one dimension, below the section. The exact comparison holds for a
        // width that was taken over from the top flange, since it is the same number.
        if (topWidth == bottomWidth)
            return {bottom};
        return {Level(topLeft, topLeft + topWidth, height + 0.3 * MeanSize()), bottom};
    }

    DirectPicture Picture(Path outline, std::vector<DirectDimension> widths, double webLeft) const
    {
        const double mean = MeanSize(), beside = Width() + 0.3 * mean;
        // Room above is kept only for unequal flanges, because only then does FlangeWidths place a
        // dimension there.
        DirectPicture picture = Blank(Width(), height, {0.5, 0.5, 0.3, topWidth != bottomWidth ? 0.3 : 0});
        picture.outline = std::move(outline);
        picture.SetMiddleAxes(mean / 10);
        picture.dimensions = std::move(widths);
        // The sizes that channels and H sections have in common follow the widths. Only the web's
        // place differs between the two, so the caller passes it.
        for (const DirectDimension& size :
             {Upright(0, height, -0.5 * mean), Upright(height - topFlange, height, beside).Detail(),
              Upright(0, bottomFlange, beside).Reversed().Detail(),
              Level(webLeft, webLeft + web, -0.3 * mean).Detail()})
            picture.dimensions.push_back(size);
        return picture;
    }
};

DirectPicture Disc(const ZYRDRAW_SECT& sect)
{
    const auto [diameter] = SizesOf<1>(sect);
    DirectPicture picture = Blank(diameter, diameter, {0.3, 0.3});
    picture.isRound = true;
    // For a round picture the outline is not a polygon but two opposite corners of the box round
    // the circle. A hole in it has to be given in the same way.
    picture.outline = {{0, diameter}, {diameter, 0}};
    picture.SetMiddleAxes(diameter / 9);
    picture.dimensions = {Level(0, diameter, -0.3 * diameter)};
    return picture;
}

DirectPicture Octagon(const ZYRDRAW_SECT& sect)
{
    const auto [height, width, legX, legY] = SizesOf<4>(sect);
    DirectPicture picture = Blank(width, height, {0.5, 0.5});
    // The box is laid around the centroid's x, and the level places below are derived from `left`
    // and `right`. Heights start from 0.
    const double mean = picture.MeanSize(), left = CentroidOf(sect).x - width / 2, right = left + width;
    // Runs anticlockwise from the lower left chamfer. With the box starting at 0, a width of 600,
    // a height of 400 and legs of 100 and 80 it begins (100, 0), (500, 0), (600, 80), (600, 320).
    picture.outline = {{left + legX, 0},       {right - legX, 0},     {right, legY},         {right, height - legY},
                       {right - legX, height}, {left + legX, height}, {left, height - legY}, {left, legY}};
    // Two points for the level axis, then two for the upright one, each reaching a little beyond
    // the outline.
    picture.axes = {{left - mean / 9, height / 2},
                    {right + mean / 9, height / 2},
                    {width / 2, -mean / 8},
                    {width / 2, height + mean / 8}};
    picture.dimensions = {Level(left, right, -0.5 * mean), Upright(0, height, left - 0.5 * mean),
                          Level(left, left + legX, -0.3 * mean).Detail(),
                          Upright(0, legY, left - 0.2 * mean).Reversed().Detail()};
    return picture;
}

DirectPicture Track(const ZYRDRAW_SECT& sect)
{
    const auto [height, width] = SizesOf<2>(sect);
    DirectPicture picture = Blank(width, height, {0.5, 0.3});
    const T_ZYR_POINT centre = CentroidOf(sect);
    const double mean = picture.MeanSize(), left = centre.x - width / 2;
    // Only the right end is computed. Its mirror image adds the left one, and the straight edges
    // arise where the two arcs join. A width of 900 and a height of 300 around 450 put the right
    // centre at 750 and the outermost point at 900.
    picture.outline = Mirrored(HalfCircle({centre.x + (width - height) / 2, centre.y}, height / 2), centre.x);
    picture.SetMiddleAxes(mean / 9, left);
    picture.dimensions = {Level(left, left + width, -0.3 * mean), Upright(0, height, left - 0.5 * mean)};
    return picture;
}

} // namespace

DirectPicture DirectPicture::Rectangle(double width, double height, double overhangDivisor)
{
    DirectPicture picture = Blank(width, height, {0.5, 0.3});
    const double mean = picture.MeanSize();
    picture.outline = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    // A larger divisor gives shorter overhangs: a mean size of 450 divided by 9 lets the axes
    // reach 50 beyond the outline.
    picture.SetMiddleAxes(mean / overhangDivisor);
    picture.dimensions = {Level(0, width, -0.3 * mean), Upright(0, height, -0.5 * mean)};
    return picture;
}

void Painter::Draw_Shape(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill)
{
    // All painters have the signature of Draw_Shape itself, so a new shape needs one more row
    // here. To be drawn as a column it also needs a row in the table of the column painter.
    static constexpr std::pair<const wchar_t*, decltype(&Painter::Draw_Shape)> kPainters[] = {
        {L"B", &Painter::Draw_Shape_vRect},    {L"SB", &Painter::Draw_Shape_sRect},
        {L"P", &Painter::Draw_Shape_vCirc},    {L"SR", &Painter::Draw_Shape_sCirc},
        {L"OCT", &Painter::Draw_Shape_vOcta},  {L"SOCT", &Painter::Draw_Shape_sOcta},
        {L"TRK", &Painter::Draw_Shape_vTrck},  {L"STRK", &Painter::Draw_Shape_sTrck},
        {L"HTRK", &Painter::Draw_Shape_sHTrk}, {L"T", &Painter::Draw_Shape_Tee},
        {L"L", &Painter::Draw_Shape_Angle},    {L"C", &Painter::Draw_Shape_Channel},
        {L"H", &Painter::Draw_Shape_HBeam},    {L"GEN", &Painter::Draw_Shape_Gen},
    };
    // A code that is not listed falls through the loop and nothing is painted.
    for (const auto& [code, paint] : kPainters) {
        if (sect.strShape == code)
            return (this->*paint)(dc, sect, bDim, bFill);
    }
}

// ---- Rolled shapes

void Painter::Draw_Shape_Angle(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill)
{
    const auto [height, width, web, flange] = SizesOf<4>(sect);
    DirectPicture picture = Blank(width, height, {0.5, 0.5, 0.3});
    const double mean = picture.MeanSize(), soffit = height - flange;
    // The level leg is at the top and the other one hangs down at the left. A height and width of
    // 100 with both thicknesses 10 put the soffit at 90 and the inner corner at (10, 90).
    picture.outline = {{0, 0}, {0, height}, {width, height}, {width, soffit}, {web, soffit}, {web, 0}};
    picture.SetMiddleAxes(mean / 10);
    picture.dimensions = {Level(0, width, -0.5 * mean), Upright(0, height, -0.5 * mean),
                          Upright(soffit, height, width + 0.3 * mean).Detail(), Level(0, web, -0.3 * mean).Detail()};
    PaintPicture(dc, picture, bDim, bFill);
}

void Painter::Draw_Shape_Channel(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill)
{
    const FlangedShape channel = FlangedShape::Of(sect);
    const auto [height, topWidth, web, topFlange, bottomWidth, bottomFlange] = channel;
    // The web's back is the line x = 0 and both flanges start from it, so they may differ in width
    // without moving. That is also why the places passed on below are all 0.
    const Path outline = {{0, 0},
                          {0, height},
                          {topWidth, height},
                          {topWidth, height - topFlange},
                          {web, height - topFlange},
                          {web, bottomFlange},
                          {bottomWidth, bottomFlange},
                          {bottomWidth, 0}};
    PaintPicture(dc, channel.Picture(outline, channel.FlangeWidths(0, 0), 0), bDim, bFill);
}

void Painter::Draw_Shape_HBeam(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill)
{
    const FlangedShape beam = FlangedShape::Of(sect);
    // The middle of the wider flange, on which the web and the other flange are centred. Widths of
    // 200 above and 300 below with a web of 10 give 150, with topLeft 50, bottomLeft 0 and webLeft
    // 145.
    const double middle = beam.Width() / 2, soffit = beam.height - beam.topFlange;
    const double topLeft = middle - beam.topWidth / 2, bottomLeft = middle - beam.bottomWidth / 2;
    const double webLeft = middle - beam.web / 2;
    // Goes from the bottom to the top, so that Mirrored can carry on down the right side and close
    // the outline.
    const Path leftHalf = {
        {bottomLeft, 0},   {bottomLeft, beam.bottomFlange}, {webLeft, beam.bottomFlange}, {webLeft, soffit},
        {topLeft, soffit}, {topLeft, beam.height}};
    // Without detail dimensions the overall width stands in for the widths of the single flanges.
    const std::vector widths = HasDetailDimensions() ? beam.FlangeWidths(topLeft, bottomLeft)
                                                     : std::vector{Level(0, beam.Width(), -0.5 * beam.MeanSize())};
    PaintPicture(dc, beam.Picture(Mirrored(leftHalf, middle), widths, webLeft), bDim, bFill);
}

void Painter::Draw_Shape_Tee(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill)
{
    const auto [height, width, stem, flange] = SizesOf<4>(sect);
    DirectPicture picture = Blank(width, height, {0.5, 0.3, 0, 0.3});
    const double mean = picture.MeanSize(), middle = CentroidOf(sect).x, soffit = height - flange;
    const double left = middle - width / 2, right = middle + width / 2;
    const double stemLeft = middle - stem / 2, stemRight = middle + stem / 2;
    // Stem and flange are both centred on the centroid's x. A height of 600 and a flange of 120
    // put the soffit at 480, where the outline steps out from the stem.
    picture.outline = {{stemLeft, 0},   {stemRight, 0}, {stemRight, soffit}, {right, soffit},
                       {right, height}, {left, height}, {left, soffit},      {stemLeft, soffit}};
    picture.SetMiddleAxes(mean / 10, left);
    picture.dimensions = {Level(left, right, -0.5 * mean), Upright(0, height, -0.5 * mean),
                          Upright(soffit, height, width + 0.2 * mean).Detail(),
                          Level(stemLeft, stemRight, -0.3 * mean).Detail()};
    PaintPicture(dc, picture, bDim, bFill);
}

// ---- Sections by their outlines

void Painter::Draw_Shape_Gen(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill)
{
    // The fallback of 1 gives the picture a size to be fitted by when the record has none.
    const double width = SizeOr(sect.dGenWidth * kSectionScale, 1), height = SizeOr(sect.dGenHeight * kSectionScale, 1);
    DirectPicture picture = Blank(width, height, {0.3, 0.3});
    // Has to come before the first ToDevice, which maps the vertices by this fit. The other shapes
    // hand a whole picture to PaintPicture, but here the polygons are painted one by one between
    // fitting and annotating.
    FitPicture(picture, bDim);
    if (sect.arOuterPoly.IsEmpty())
        return;

    // Kept unscaled, because the vertices that ToDevice measures from it are unscaled too. The
    // axes further down use the scaled centroid.
    const ZYRDRAW_GSEC_VERTEX centroid{sect.dCentroidX, sect.dCentroidY};
    const Points outline = ToDevice(sect.arOuterPoly[0].arVertex, centroid);
    // Without lines the section is a solid with holes. The holes are painted after the outline,
    // never filled, so that they stay visible on top of it.
    if (sect.arLine.IsEmpty()) {
        Draw_Concrete(dc, outline, bFill);
        for (const ZYRDRAW_GSEC_POLYGON& hole : sect.arInnerPoly)
            Draw_Concrete(dc, ToDevice(hole.arVertex, centroid), false);
    } else {
        Draw_LineSect(dc, outline, sect.arLine);
    }

    const double mean = picture.MeanSize();
    picture.SetAxes(CentroidOf(sect), mean / 9);
    picture.dimensions = {Level(0, width, -0.3 * mean), Upright(0, height, -0.3 * mean)};
    // A size that is 0 in the record was replaced by 1 above, and the dimensions would show that
    // number. They are therefore left out unless both sizes are given.
    AnnotatePicture(dc, picture, bDim && sect.dGenWidth != 0 && sect.dGenHeight != 0);
}

// ---- Solid shapes and tubes

void Painter::Draw_Shape_sRect(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill)
{
    const auto [height, width] = SizesOf<2>(sect);
    PaintPicture(dc, DirectPicture::Rectangle(width, height, 9), bDim, bFill);
}

void Painter::Draw_Shape_vRect(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill)
{
    const auto [height, width, web, topFlange, webCentres, bottomFlange] = SizesOf<6>(sect);
    DirectPicture picture = Blank(width, height, {0.5, 0.5, 0.3});
    const double mean = picture.MeanSize(), middle = CentroidOf(sect).x;
    const double left = middle - width / 2, right = middle + width / 2;
    const double floor = SizeOr(bottomFlange, topFlange), ceiling = height - topFlange;
    // Half the distance between the webs' outer and inner faces. Without a distance between
    // centres the webs lie flush with the edges: a width of 400 and a web of 20 give 200 and 180.
    // With centres 300 apart they give 160 and 140, and the flanges stand out by 40 at each side.
    const double outside = (SizeOr(webCentres, width - web) + web) / 2, inside = outside - web;

    // Twelve points serve both cases. For flush webs the four web points fall on the straight
    // sides and change nothing in the shape.
    picture.outline = {{left, 0},
                       {right, 0},
                       {right, floor},
                       {middle + outside, floor},
                       {middle + outside, ceiling},
                       {right, ceiling},
                       {right, height},
                       {left, height},
                       {left, ceiling},
                       {middle - outside, ceiling},
                       {middle - outside, floor},
                       {left, floor}};
    // The left face of the hole, bottom to top. Its mirror image adds the right face and makes it
    // a rectangle.
    picture.hole = Mirrored({{middle - inside, floor}, {middle - inside, ceiling}}, middle);
    picture.SetMiddleAxes(mean / 9, left);
    picture.dimensions = {Level(left, right, -0.5 * mean),
                          Upright(0, height, left - 0.5 * mean),
                          Level(middle - outside, middle - inside, -0.3 * mean).Detail(),
                          Level(middle + inside, middle + outside, -0.3 * mean).Detail(),
                          Upright(ceiling, height, right + 0.3 * mean).Reversed().Detail(),
                          Upright(0, floor, right + 0.3 * mean).Reversed().Detail()};
    PaintPicture(dc, picture, bDim, bFill);
}

void Painter::Draw_Shape_sCirc(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill)
{
    PaintPicture(dc, Disc(sect), bDim, bFill);
}

void Painter::Draw_Shape_vCirc(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill)
{
    const auto [diameter, wall] = SizesOf<2>(sect);
    DirectPicture picture = Disc(sect);
    // Two opposite corners again, as in Disc, each drawn in by the wall. A diameter of 300 and a
    // wall of 10 give (10, 290) and (290, 10).
    picture.hole = {{wall, diameter - wall}, {diameter - wall, wall}};
    picture.dimensions.push_back(Upright(diameter - wall, diameter, -0.2 * diameter).Reversed().Detail());
    PaintPicture(dc, picture, bDim, bFill);
}

void Painter::Draw_Shape_sOcta(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill)
{
    PaintPicture(dc, Octagon(sect), bDim, bFill);
}

void Painter::Draw_Shape_vOcta(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill)
{
    const std::array sizes = SizesOf<5>(sect);
    // The hole's box and chamfers are computed from all five sizes, as its legs are not simply
    // those of the outline.
    const InnerOctagon inner = sect.strShape == L"OCT" ? InnerOctagon::Of(sizes) : InnerOctagon{};
    const double wall = sizes.back(), middle = CentroidOf(sect).x;
    const double left = middle - inner.width / 2, ceiling = wall + inner.height;

    DirectPicture picture = Octagon(sect);
    // The left half of the hole from its floor, one wall above the bottom face, up to its ceiling.
    // Mirrored adds the right half.
    picture.hole = Mirrored({{left + inner.legX, wall},
                             {left, wall + inner.legY},
                             {left, ceiling - inner.legY},
                             {left + inner.legX, ceiling}},
                            middle);
    // The wall is dimensioned only for a proper inner octagon. The line goes before those that
    // Octagon made. With the middle at 300, a width of 600 and a wall of 30 it runs from 570 to
    // 600.
    if (inner.isProper) {
        const double right = middle + picture.width / 2;
        picture.dimensions.insert(picture.dimensions.begin(), Level(right - wall, right, -0.3 * picture.MeanSize()));
    }
    PaintPicture(dc, picture, bDim, bFill);
}

void Painter::Draw_Shape_sTrck(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill)
{
    PaintPicture(dc, Track(sect), bDim, bFill);
}

void Painter::Draw_Shape_vTrck(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill)
{
    const auto [height, width, wall] = SizesOf<3>(sect);
    const T_ZYR_POINT centre = CentroidOf(sect);
    DirectPicture picture = Track(sect);
    // Uses the same centres as the outline with a radius smaller by the wall, so the wall is
    // equally thick all round. A height of 300 and a wall of 20 leave a radius of 130. This time
    // the left end is computed and the right one mirrored.
    picture.hole = Mirrored(HalfCircle({centre.x - (width - height) / 2, centre.y}, height / 2 - wall, -1), centre.x);
    picture.dimensions.push_back(Upright(0, wall, centre.x - width / 2 - 0.2 * picture.MeanSize()).Detail());
    PaintPicture(dc, picture, bDim, bFill);
}

void Painter::Draw_Shape_sHTrk(CDC* dc, const ZYRDRAW_SECT& sect, bool bDim, bool bFill)
{
    const auto [height, width] = SizesOf<2>(sect);
    const T_ZYR_POINT centroid = CentroidOf(sect);
    // Taken for its size, room and dimensions. The outline and the axes are replaced below.
    DirectPicture picture = DirectPicture::Rectangle(width, height, 9);
    picture.outline = HalfCircle({width - height / 2, centroid.y}, height / 2);
    // The arc ends at the top, so the top left corner must come before the bottom left one. The
    // other order would make the outline cross itself.
    picture.outline.Append({{0, centroid.y + height / 2}, {0, centroid.y - height / 2}});
    // One round and one flat end put the centroid off half the width, so the upright axis is moved
    // to it.
    picture.SetAxes({centroid.x, height / 2}, picture.MeanSize() / 9);
    PaintPicture(dc, picture, bDim, bFill);
}
