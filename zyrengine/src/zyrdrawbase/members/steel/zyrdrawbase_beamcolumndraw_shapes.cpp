// The steel section drawer: the eleven shapes and the layout of their dimensions.

#include "zyrdrawbase/members/steel/zyrdrawbase_beamcolumndraw.h"

#include "zyrdrawbase/frame/drawing_aids.h"

#include <algorithm>
#include <cmath>

using namespace zyr;

/// One dimension of a shape.
struct CZyrDrawBase_BeamColumnDraw::Size {
    // The text when the drawing shows symbols; otherwise AddSize replaces it by the figure.
    const wchar_t* symbol;
    T_ZYR_POINT from;
    T_ZYR_POINT to;
    // The length before conversion to the display unit, kept apart from the end points so that the
    // figure does not depend on drawing coordinates.
    double value;
    DimensionKey key;
    bool padded = false;     ///< a blank on each side keeps the figure clear of the plate
    bool reversible = false; ///< runs the other way in a section that is turned counter-clockwise
    bool rounded = false;    ///< to two decimals

    // Runs rightward from `from`, so an Above key puts it over the line and a Below key under it.
    // The flags keep their defaults until With sets them.
    static Size Level(const wchar_t* symbol, const T_ZYR_POINT& from, double length, DimensionKey key)
    {
        return {symbol, from, {from.x + length, from.y}, length, key};
    }
    // Runs upward, so Above means to the left and Below to the right. This is why sizes on the
    // right edge use a Below key.
    static Size Upright(const wchar_t* symbol, const T_ZYR_POINT& from, double length, DimensionKey key)
    {
        return {symbol, from, {from.x, from.y + length}, length, key};
    }

    static Size Width(const ZYR_GSEC_BOX& box) { return Bottom(L"B", box, box.Width(), FarBelow); }
    static Size Height(const ZYR_GSEC_BOX& box) { return Upright(L"H", {box.minX, box.minY}, box.Height(), FarAbove); }
    /// Along the bottom edge, from its left end.
    static Size Bottom(const wchar_t* symbol, const ZYR_GSEC_BOX& box, double length, DimensionKey key)
    {
        return Level(symbol, {box.minX, box.minY}, length, key);
    }
    // Starts one thickness below the top and ends at it: with the top at 150 and a flange of 12 it
    // runs from 138 to 150.
    static Size TopRight(const wchar_t* symbol, const ZYR_GSEC_BOX& box, double thickness)
    {
        return Upright(symbol, {box.maxX, box.maxY - thickness}, thickness, NearBelow);
    }
    static Size BottomRight(const wchar_t* symbol, const ZYR_GSEC_BOX& box, double thickness)
    {
        return Upright(symbol, {box.maxX, box.minY}, thickness, NearBelow);
    }
    /// A third of the way from the centroid to the bottom edge.
    static Size Web(const ZYR_GSEC_BOX& box, double leftFace, double thickness)
    {
        // Dividing by three works only while the origin is at the centroid: a bottom edge at -150
        // gives a level of -50.
        return Level(L"tw", {leftFace, box.minY / 3}, thickness, DetailBelow).With(&Size::padded);
    }

    // Returns a changed copy, so it can be chained on a temporary and leaves the original as it
    // was. The member pointer lets one function set any of the three flags.
    Size With(bool Size::*flag, bool on = true) const
    {
        Size size = *this;
        size.*flag = on;
        return size;
    }
};

/// The overall sizes of a shape, and the distances of the origin from its edges.
struct CZyrDrawBase_BeamColumnDraw::Placement {
    double width;
    double height;
    double fromLeft;
    double fromBottom;

    // The width is passed in because dDim[1] is not the overall width of each shape; a pair, for
    // instance, spans two widths and a gap.
    static Placement AboutCentroid(const ZYRDRAW_SECT& sect, double width)
    {
        return {width, sect.dDim[0], sect.dCentroidX, sect.dCentroidY};
    }
    // Ignores the stored centroid and puts the origin in the middle, which suits the solid circle,
    // the pipe and the solid rectangle.
    static Placement Centred(double width, double height) { return {width, height, width / 2, height / 2}; }
};

/// What the dimensions need around a shape, in text heights.
struct CZyrDrawBase_BeamColumnDraw::Room {
    double left;
    double bottom;
    double right;
    double top;
};

namespace {

constexpr int kMostChannels = 4;
// The values of nArrange that DrawChannelPair turns into a shape code.
enum ChannelArrangement { BackToBack = 1, Boxed = 2 };

double RoundedToHundredths(double value)
{
    // For -0.004 the product -0.4 rounds to negative zero, which compares equal to 0 and is
    // replaced by a plain 0. A value of 12.346 becomes 1235 and then 12.35.
    const double hundredths = std::round(value * 100);
    return hundredths == 0 ? 0 : hundredths / 100; // never "-0"
}

/// Only a solid shape can do without the centre label.
auto Labelled(auto options)
{
    // The options arrive by value, so the caller's own copy keeps its label setting.
    options.label = true;
    return options;
}

} // namespace

// Does nothing when fitting is off, which leaves the canvas range as the caller set it.
void CZyrDrawBase_BeamColumnDraw::FitShape(const Placement& placement, const Room& room, const ShapeOptions& options)
{
    if (!options.fit)
        return;
    // Without dimensions the room shrinks to zero on each side, so the shape may use the space
    // they would have taken.
    const Room kept = options.dimensions ? room : Room{};
    CalcCanvasRange(placement.width, placement.height, placement.fromLeft, placement.fromBottom, kept.left, kept.bottom,
                    kept.right, kept.top, options.dimensions);
}

// Placing the lower-left corner at minus the distances puts the origin at the chosen point. With
// fromLeft 75 and a width of 150 the shape runs from -75 to 75, and the dimension code counts on
// this when it measures from zero.
ZYR_GSEC_BOX CZyrDrawBase_BeamColumnDraw::FitAndOutline(const ZYRDRAW_SECT& sect, const Placement& placement,
                                                        const Room& room, const ShapeOptions& options)
{
    FitShape(placement, room, options);
    return Draw_Shape_Sect(sect, {-placement.fromLeft, -placement.fromBottom}, options.fill, options.label);
}

void CZyrDrawBase_BeamColumnDraw::AddSize(const Size& size)
{
    T_ZYR_DIMENSION_R dimension{size.symbol, size.from, size.to};
    if (!IsDimMark()) {
        // Conversion comes before rounding, so the two decimals are those of the displayed unit.
        // The %g format drops trailing zeros, so 12.50 is shown as 12.5.
        const double figure = size.value * Cng_UnitLen(m_nDimLenUnit);
        dimension.text = Format(size.padded ? L" %g " : L"%g", size.rounded ? RoundedToHundredths(figure) : figure);
    }
    // Only a positive angle swaps the ends; an upright section or one turned the other way keeps
    // the direction in which the size was built.
    if (size.reversible && m_rotation > 0)
        ChangeDimDirection(dimension);
    AddDimension(size.key, dimension.text, dimension.p1, dimension.p2);
}

void CZyrDrawBase_BeamColumnDraw::AddDetails(std::initializer_list<Size> sizes)
{
    // The list has been built by the time this test runs, so its elements must stay plain
    // calculations without side effects.
    if (!HasDetails())
        return;
    for (const Size& size : sizes)
        AddSize(size);
}

// Both dimensions end at zero, since the origin is expected at the centroid: a dCentroidX of 40
// runs from -40 to 0. Rounding is asked for because these distances are computed and rarely come
// out even.
void CZyrDrawBase_BeamColumnDraw::AddCentroidDistances(const ZYRDRAW_SECT& sect, const ZYR_GSEC_BOX& box)
{
    if (m_nAxisMode != kCentroidDistances)
        return;
    AddSize(Size::Level(L"Xbar", {-sect.dCentroidX, box.minY}, sect.dCentroidX, NearBelow).With(&Size::rounded));
    AddSize(Size::Upright(L"Ybar", {box.minX, -sect.dCentroidY}, sect.dCentroidY, NearAbove).With(&Size::rounded));
}

void CZyrDrawBase_BeamColumnDraw::Draw_Shape_HBeam(const ZYRDRAW_SECT& sect, const ShapeOptions& options)
{
    DrawFlangedShape(sect, options, false);
}

void CZyrDrawBase_BeamColumnDraw::Draw_Shape_Channel(const ZYRDRAW_SECT& sect, const ShapeOptions& options)
{
    DrawFlangedShape(sect, options, true);
}

// Shared by beams and channels, which differ in where a plate begins and in whether upright sizes
// may reverse. Outline and canvas range are settled first, because the returned box positions the
// dimensions.
void CZyrDrawBase_BeamColumnDraw::DrawFlangedShape(const ZYRDRAW_SECT& sect, const ShapeOptions& options,
                                                   bool isChannel)
{
    const double topWidth = sect.dDim[1], web = sect.dDim[2], topFlange = sect.dDim[3];
    // The bottom flange may be left unspecified; the sizes of the top one are then the fallback,
    // and the widths compare equal below.
    const double bottomWidth = SizeOr(sect.dDim[4], topWidth), bottomFlange = SizeOr(sect.dDim[5], topFlange);
    // Also false when details are off, so the extra room above and the B1 dimension appear
    // together or not at all.
    const bool twoWidths = HasDetails() && topWidth != bottomWidth;
    const ZYR_GSEC_BOX box = FitAndOutline(sect, Placement::AboutCentroid(sect, std::max(topWidth, bottomWidth)),
                                           {3.5, 3.5, DetailRoom(), twoWidths ? 2.0 : 1.0}, Labelled(options));
    if (!options.dimensions)
        return;

    const Size height = Size::Height(box).With(&Size::reversible, isChannel);
    // In the simple form only the overall width and height are shown, the width being that of the
    // wider flange.
    if (!HasDetails()) {
        AddSize(Size::Width(box));
        return AddSize(height);
    }

    // A channel's plates all start at its back, the left edge of the box. Those of a beam are
    // centred on the origin, so a width of 200 starts at -100 and a web of 10 at -5.
    const auto leftOf = [&](double width) { return isChannel ? box.minX : -width / 2; };
    if (twoWidths)
        AddSize(Size::Level(L"B1", {leftOf(topWidth), box.maxY}, topWidth, NearAbove));
    AddDetails({Size::Level(twoWidths ? L"B2" : L"B", {leftOf(bottomWidth), box.minY}, bottomWidth, FarBelow), height,
                Size::TopRight(L"tf1", box, topFlange).With(&Size::reversible, isChannel),
                Size::BottomRight(L"tf2", box, bottomFlange).With(&Size::reversible, isChannel),
                Size::Web(box, leftOf(web), web)});
    AddCentroidDistances(sect, box);
}

void CZyrDrawBase_BeamColumnDraw::Draw_Shape_Angle(const ZYRDRAW_SECT& sect, const ShapeOptions& options)
{
    const ZYR_GSEC_BOX box = FitAndOutline(sect, Placement::AboutCentroid(sect, sect.dDim[1]),
                                           {3.5, 3.5, DetailRoom(), 1}, Labelled(options));
    if (!options.dimensions)
        return;

    // The thickness of the first leg is the fallback for the second.
    const double web = sect.dDim[2], flange = SizeOr(sect.dDim[3], web);
    AddSize(Size::Width(box));
    AddSize(Size::Height(box).With(&Size::reversible));
    AddDetails({Size::TopRight(L"tf", box, flange).With(&Size::reversible), Size::Web(box, box.minX, web)});
    if (HasDetails())
        AddCentroidDistances(sect, box);
}

void CZyrDrawBase_BeamColumnDraw::Draw_Shape_Tee(const ZYRDRAW_SECT& sect, const ShapeOptions& options)
{
    const ZYR_GSEC_BOX box =
        FitAndOutline(sect, Placement::AboutCentroid(sect, sect.dDim[1]), {3.5, 2, DetailRoom(), 1}, Labelled(options));
    if (!options.dimensions)
        return;

    const double web = sect.dDim[2], flange = sect.dDim[3];
    AddSize(Size::Width(box));
    AddSize(Size::Height(box));
    // The web is taken as centred on the origin, so its left face lies half its thickness to the
    // left.
    AddDetails({Size::TopRight(L"tf", box, flange), Size::Web(box, -web / 2, web)});
    if (HasDetails())
        AddCentroidDistances(sect, box);
}

void CZyrDrawBase_BeamColumnDraw::Draw_Shape_vRect(const ZYRDRAW_SECT& sect, const ShapeOptions& options)
{
    const double width = sect.dDim[1], web = sect.dDim[2], topFlange = sect.dDim[3];
    const ZYR_GSEC_BOX box =
        FitAndOutline(sect, Placement::AboutCentroid(sect, width), {3.5, 3.5, DetailRoom(), 1}, Labelled(options));
    if (!options.dimensions)
        return;

    // The distance between the centre lines of the two webs; the fallback puts them flush with the
    // edges. For a width of 200 and webs of 10 it is 190, and the left face below becomes -95 - 5
    // = -100.
    const double webCentres = SizeOr(sect.dDim[4], width - web);
    AddSize(Size::Width(box));
    AddSize(Size::Height(box));
    AddDetails({Size::Web(box, -webCentres / 2 - web / 2, web), Size::TopRight(L"tf1", box, topFlange),
                Size::BottomRight(L"tf2", box, SizeOr(sect.dDim[5], topFlange))});
    if (HasDetails())
        AddCentroidDistances(sect, box);
}

void CZyrDrawBase_BeamColumnDraw::Draw_Shape_vCirc(const ZYRDRAW_SECT& sect, const ShapeOptions& options)
{
    Draw_Shape_sCirc(sect, Labelled(options)); // the outline follows the shape code, so it has its bore
    // Measured at mid-height from the left edge inward: a diameter of 200 and a wall of 10 give
    // -100 to -90. This relies on Draw_Shape_sCirc having centred the circle on the origin.
    if (options.dimensions)
        AddDetails({Size::Level(L"tw", {-sect.dDim[0] / 2, 0}, sect.dDim[1], DetailInPlace).With(&Size::padded)});
}

void CZyrDrawBase_BeamColumnDraw::Draw_Shape_sCirc(const ZYRDRAW_SECT& sect, const ShapeOptions& options)
{
    const double diameter = sect.dDim[0];
    // The options pass through unchanged, so a solid circle shows the centre label only if its
    // caller asked for it.
    const ZYR_GSEC_BOX box = FitAndOutline(sect, Placement::Centred(diameter, diameter), {2, 2, 1, 1}, options);
    if (options.dimensions)
        AddSize(Size::Bottom(L"D", box, diameter, NearBelow));
}

void CZyrDrawBase_BeamColumnDraw::Draw_Shape_sRect(const ZYRDRAW_SECT& sect, const ShapeOptions& options)
{
    const ZYR_GSEC_BOX box =
        FitAndOutline(sect, Placement::Centred(sect.dDim[1], sect.dDim[0]), {3.5, 2, 1, 1}, options);
    if (!options.dimensions)
        return;

    AddSize(Size::Width(box));
    // Stops before the height and the centroid distances; the other painters go by HasDetails
    // instead.
    if (m_nDimLevel == kWidthOnly)
        return;
    AddSize(Size::Height(box).With(&Size::reversible));
    AddCentroidDistances(sect, box);
}

void CZyrDrawBase_BeamColumnDraw::Draw_Shape_2Angle(const ZYRDRAW_SECT& sect, const ShapeOptions& options)
{
    DrawPair(sect, options, false);
}

void CZyrDrawBase_BeamColumnDraw::Draw_Shape_2Channel(const ZYRDRAW_SECT& sect, const ShapeOptions& options)
{
    DrawPair(sect, options, true);
}

void CZyrDrawBase_BeamColumnDraw::DrawPair(const ZYRDRAW_SECT& sect, const ShapeOptions& options, bool hasBottomFlange)
{
    const double depth = sect.dDim[0], width = sect.dDim[1], web = sect.dDim[2], flange = sect.dDim[3];
    const double gap = sect.dDim[4];
    const ZYR_GSEC_BOX box = FitAndOutline(sect, Placement::AboutCentroid(sect, 2 * width + gap),
                                           {3.5, 2, 1, DetailRoom()}, Labelled(options));
    if (!options.dimensions)
        return;

    // With details, B is the width of one member, because the gap is given separately. For two
    // widths of 100 and a gap of 10 it shows 100, and 210 without details.
    AddSize(Size::Bottom(L"B", box, HasDetails() ? width : box.Width(), FarBelow));
    AddSize(Size::Height(box));
    if (hasBottomFlange)
        AddDetails({Size::BottomRight(L"tf", box, flange)});

    const double webFoot = hasBottomFlange ? flange : 0;
    // A quarter of the web's clear height above its foot. For a depth of 200, flanges of 10 and a
    // bottom edge at -100, a channel gives -100 + 10 + 180 / 4 = -45, and an angle, without a
    // lower flange, -100 + 190 / 4 = -52.5.
    const double webLevel = box.minY + webFoot + (depth - flange - webFoot) / 4;
    // The gap begins where the left member ends, and the web measured is that of the right member,
    // which begins where the gap ends.
    AddDetails({Size::TopRight(L"tf", box, flange), Size::Level(L"C", {box.minX + width, box.minY}, gap, NearBelow),
                Size::Level(L"tw", {box.minX + width + gap, webLevel}, web, DetailInPlace)});
}

void CZyrDrawBase_BeamColumnDraw::Draw_Shape_CChannel(const ZYRDRAW_SECT& sect, const ShapeOptions& options)
{
    // A count outside one to four leaves before the canvas is fitted, so nothing is drawn and the
    // range stays as it was.
    if (sect.nCount < 1 || sect.nCount > kMostChannels)
        return;

    const double width = sect.dDim[1], wall = sect.dDim[2], lip = sect.dDim[4];
    const bool isPair = sect.nCount == 2;
    Placement row = Placement::AboutCentroid(sect, sect.nCount * width);
    if (sect.nCount % 2 == 0)
        row.fromLeft = isPair ? width : 0;
    FitShape(row, {3.5, 2, 1, DetailRoom()}, options);

    // Outlines one channel whatever the count, and its box, not that of a pair, places the
    // dimensions below.
    const ZYR_GSEC_BOX box = Draw_Shape_Sect(sect, {-sect.dCentroidX, -sect.dCentroidY}, options.fill, true);
    if (isPair)
        DrawChannelPair(sect, options);
    if (!options.dimensions)
        return;

    // With the origin in the middle of the single channel, this is the far edge of the one behind it.
    const double heightX = isPair && sect.nArrange == BackToBack ? 3 * box.minX : box.minX;
    AddSize(Size::Bottom(L"B", box, HasDetails() ? width : box.Width(), FarBelow));
    // Back to back, a channel with its left edge at -50 and a width of 100 has a neighbour whose
    // far edge is at 3 * -50 = -150, and the height is measured there.
    AddSize(Size::Upright(L"H", {heightX, box.minY}, box.Height(), FarAbove));
    AddDetails({Size::TopRight(L"d", box, lip), Size::Bottom(L"tw", box, wall, NearBelow)});
}

/// Lays the pair over the single channel, which is its right half when they stand back to back, else its left.
void CZyrDrawBase_BeamColumnDraw::DrawChannelPair(const ZYRDRAW_SECT& sect, const ShapeOptions& options)
{
    // A copy, because the shape code is changed below and the caller's section must keep its own.
    ZYRDRAW_SECT pair = sect;
    T_ZYR_POINT corner{-sect.dCentroidX, -sect.dCentroidY};
    if (sect.nArrange == BackToBack) {
        // The pair reaches one channel width further left, so its corner moves by that width and
        // its right half falls on the channel already drawn.
        pair.strShape = L"2CCI";
        corner.x -= sect.dDim[1];
    } else if (sect.nArrange == Boxed) {
        // The corner stays, since the first channel is the left half here. Any other arrangement
        // keeps both the shape code and the corner.
        pair.strShape = L"2CCB";
    }
    Draw_Shape_Sect(pair, corner, options.fill, true);
}
