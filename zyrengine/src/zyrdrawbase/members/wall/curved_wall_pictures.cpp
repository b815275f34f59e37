// The two fixed pictures of a curved wall.

#include "zyrdrawbase/members/wall/curved_wall_pictures.h"

#include "graphics/dc.h"
#include "zyrdrawbase/frame/drawing_aids.h"

namespace zyr {
namespace {

// The enumerators equal the layout numbers that `CurvedWallPicture` accepts and compares as plain
// integers, so renumbering them would change what callers get.
enum BarLayout { BothFaces = 0, MiddleLayer = 1 };

// Lengths are pixels. Bearings are degrees about the centre, clockwise from the left. The dimension lines pass just
// below the places where the drawer writes its figures.
constexpr CSize kSize{694, 354};
// The centre lies below the picture, whose height is 354, so only the upper part of the ring is
// seen: its crown is at y = 493 - 463 = 30.
constexpr CPoint kCentre{446, 493};
constexpr int kInnerFace = 369;
constexpr int kOuterFace = 463;
constexpr int kMiddle = (kInnerFace + kOuterFace) / 2;
constexpr int kCover = 14;
constexpr int kBarRadius = 6;
// Smaller than the inner face's radius, so the bar spacings are dimensioned on the hollow side of
// the wall, 46 pixels from the concrete.
constexpr int kDimensionArc = 323;
constexpr int kThicknessOffset = 52; ///< of the thickness's dimension line from the wall's end
constexpr int kOvershoot = 8;
constexpr double kWallEnd = 32.5;
constexpr double kWallCut = 118;
constexpr double kFirstBar = 35.5;
constexpr double kBarPitch = 15;
// The last bar stands at 35.5 + 5 * 15 = 110.5 degrees, which must stay short of the cut at 118.
constexpr int kBarCount = 6;

constexpr COLORREF kConcrete = RGB(214, 234, 250);
constexpr COLORREF kSteel = RGB(70, 70, 70);
constexpr COLORREF kAxisRed = RGB(255, 0, 0);

/// `back` moves the point along the tangent, counter-clockwise.
CPoint At(double radius, double bearing, double back = 0)
{
    // At bearing 0 the point lies left of the centre. Because y grows downward here, a positive
    // bearing turns it clockwise on the screen, and 90 puts it straight above the centre.
    const T_ZYR_POINT offset = Rotated({-radius, back}, bearing);
    return {kCentre.x + Round(offset.x), kCentre.y + Round(offset.y)};
}

double BarBearing(int bar)
{
    return kFirstBar + bar * kBarPitch;
}

void PaintLine(CDC& dc, CPoint from, CPoint to)
{
    dc.MoveTo(from);
    dc.LineTo(to);
}

// `AngleArc` measures counter-clockwise from the right, hence 180 - from, and a negative sweep
// runs clockwise. From 32.5 to 118 it starts at 147.5 and sweeps -85.5 degrees.
void PaintArc(CDC& dc, int radius, double from, double to)
{
    // `AngleArc` first joins the current position to the start of the arc, so without this move a
    // stray line would appear.
    dc.MoveTo(At(radius, from));
    dc.AngleArc(kCentre.x, kCentre.y, radius, 180 - from, from - to);
}

void PaintDot(CDC& dc, CPoint centre, int radius)
{
    // The right and bottom edges of the box are exclusive; the added 1 keeps the dot symmetrical
    // about its centre.
    dc.Ellipse(centre.x - radius, centre.y - radius, centre.x + radius + 1, centre.y + radius + 1);
}

// Fills the band as one polygon, out along the outer face and back along the inner one. The second
// loop must run in reverse, or the outline would cross itself.
void PaintConcrete(CDC& dc)
{
    constexpr int kChords = 90;
    std::vector<CPoint> band;
    for (int i = 0; i <= kChords; ++i)
        band.push_back(At(kOuterFace, std::lerp(kWallEnd, kWallCut, 1.0 * i / kChords)));
    for (int i = 0; i <= kChords; ++i)
        band.push_back(At(kInnerFace, std::lerp(kWallCut, kWallEnd, 1.0 * i / kChords)));
    // The fill has no outline of its own, because the cut at `kWallCut` is to stay without a black
    // edge; the faces and the near end are drawn separately below.
    dc.SelectObject(CPen(PS_NULL, 1, kConcrete));
    dc.SelectObject(CBrush(kConcrete));
    dc.Polygon(band);

    dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    PaintArc(dc, kOuterFace, kWallEnd, kWallCut);
    PaintArc(dc, kInnerFace, kWallEnd, kWallCut);
    PaintLine(dc, At(kInnerFace, kWallEnd), At(kOuterFace, kWallEnd));
}

void PaintAxes(CDC& dc)
{
    dc.SelectObject(CPen(PS_DASHDOT, 1, kAxisRed));
    // The axis overshoots the wall by 2 degrees at both ends.
    PaintArc(dc, kMiddle, kWallEnd - 2, kWallCut + 2);
    for (int bar = 0; bar < kBarCount; ++bar)
        PaintLine(dc, At(kOuterFace + 2 * kOvershoot, BarBearing(bar)), At(kInnerFace - kOvershoot, BarBearing(bar)));
    PaintLine(dc, At(kOuterFace + 2 * kOvershoot, kWallCut), At(kInnerFace - 2 * kOvershoot, kWallCut));
}

/// A horizontal bar on one radius and the vertical bars beside it, on another.
void PaintLayer(CDC& dc, int horizontalBar, int verticalBars)
{
    // The thick line begins at 34 degrees, halfway between the wall's end and the first bar, and
    // runs right up to the cut.
    dc.SelectObject(CPen(PS_SOLID, 3, kSteel));
    PaintArc(dc, horizontalBar, (kWallEnd + kFirstBar) / 2, kWallCut);
    // Back to a thin pen, since the thick one would enlarge the dots.
    dc.SelectObject(CPen(PS_SOLID, 1, kSteel));
    dc.SelectObject(CBrush(kSteel));
    for (int bar = 0; bar < kBarCount; ++bar)
        PaintDot(dc, At(verticalBars, BarBearing(bar)), kBarRadius);
}

void PaintDimensions(CDC& dc)
{
    constexpr int kEndMark = 2;
    dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    dc.SelectObject(CBrush(kBlack));

    // The thickness is measured on a line parallel to the end face and 52 pixels away from it; the
    // extension lines run from 8 to 60 pixels and so cross it.
    PaintLine(dc, At(kOuterFace, kWallEnd, kThicknessOffset), At(kInnerFace, kWallEnd, kThicknessOffset));
    for (const int face : {kOuterFace, kInnerFace}) {
        PaintLine(dc, At(face, kWallEnd, kOvershoot), At(face, kWallEnd, kThicknessOffset + kOvershoot));
        PaintDot(dc, At(face, kWallEnd, kThicknessOffset), kEndMark);
    }

    // The first arc spans the end distance and one pitch, 32.5 to 50.5 degrees, with a mark
    // between them at 35.5. The second shows a single pitch, 80.5 to 95.5.
    PaintArc(dc, kDimensionArc, kWallEnd, BarBearing(1));
    PaintArc(dc, kDimensionArc, BarBearing(3), BarBearing(4));
    for (const double bearing : {kWallEnd, BarBearing(0), BarBearing(1), BarBearing(3), BarBearing(4)}) {
        PaintLine(dc, At(kInnerFace - kOvershoot, bearing), At(kDimensionArc - kOvershoot, bearing));
        PaintDot(dc, At(kDimensionArc, bearing), kEndMark);
    }
}

CBitmap Painted(BarLayout layout)
{
    constexpr int kBesideBar = kBarRadius + 2;
    BitmapDC dc(kSize.cx, kSize.cy);
    // The concrete comes first because its fill would cover whatever was painted before it.
    PaintConcrete(dc);
    PaintAxes(dc);
    if (layout == BothFaces) {
        // The vertical bars lie on the inward side of the horizontal ones at both faces: radii 441
        // against 449 outside, 391 against 383 inside.
        PaintLayer(dc, kOuterFace - kCover, kOuterFace - kCover - kBesideBar);
        PaintLayer(dc, kInnerFace + kCover, kInnerFace + kCover + kBesideBar);
    } else {
        PaintLayer(dc, kMiddle + kBesideBar, kMiddle);
    }
    PaintDimensions(dc);
    return dc.Bitmap();
}

} // namespace

const CBitmap* CurvedWallPicture(int layout)
{
    if (layout == BothFaces) {
        // A local static is initialised when control first gets here, so asking for one layout
        // does not paint the other. The returned pointer refers to this object, and the caller
        // must not delete it.
        static const CBitmap bothFaces = Painted(BothFaces);
        return &bothFaces;
    }
    if (layout == MiddleLayer) {
        static const CBitmap middleLayer = Painted(MiddleLayer);
        return &middleLayer;
    }
    return nullptr;
}

} // namespace zyr
