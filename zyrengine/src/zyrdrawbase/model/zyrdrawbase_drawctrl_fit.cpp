// Fits the model's drawing to a rectangle of the paper, and converts its units.

#include "framework/convert.h"
#include "zyrdrawbase/model/unit_format.h"

#include <algorithm>
#include <cmath>

namespace {

// Chooses m_paperFormat so that the real extent of the drawing fits a rectangle, with margins
// given as fractions of its width and height. AdjustMarginToFitImage works out margins for
// Auto_PaperFormat, which measures the units with GetMinMax and leaves scale and origin to
// Set_PaperFormat. These steps change only the format; the paper records follow when
// ConvertDrawData runs towards the paper.
constexpr double kLeastMargin = 1e-7;
constexpr double kFallbackMargin = 0.01;
constexpr double kLeastExtraMargin = 0.05;
constexpr double kVeryWide = 1.5; // width over height

/// The origin that shows a drawing without extent at scale 1. An empty one is counted from the device origin.
CPoint OriginForPoint(const CRect& rect, double x, double y)
{
    const CPoint middle(rect.Width() / 2, rect.Height() / 2);
    if (x == 0 && y == 0)
        return middle;
    // Real y runs up and device y down, hence the opposite signs. For a rectangle from (100, 50)
    // to (300, 150) and the point (10, 20) the origin is (190, 120), which puts the point at the
    // centre, (200, 100).
    return rect.TopLeft() + middle + CPoint(zyr::Round(-x), zyr::Round(y));
}

/// Device units per real unit; an axis without extent does not restrict the scale.
double FittingScale(double roomX, double roomY, double extentX, double extentY)
{
    if (extentX == 0)
        return roomY / extentY;
    if (extentY == 0)
        return roomX / extentX;
    // The tighter axis decides: a room of 800 by 600 for an extent of 100 by 50 allows 8 and 12,
    // so the scale is 8.
    return std::min(roomX / extentX, roomY / extentY);
}

} // namespace

void CZyrDrawBase_DrawCtrl::Set_PaperFormat(const CRect& rect, const zyr::Margins& margins, double maxX, double minX,
                                            double maxY, double minY)
{
    // Reset first, so the early returns below leave an initialised format and not the previous
    // one.
    m_paperFormat.Init();
    const double width = rect.Width();
    const double height = rect.Height();
    const double roomX = (1 - margins.left - margins.right) * width;
    const double roomY = (1 - margins.top - margins.bottom) * height;
    if (roomX <= 0 || roomY <= 0)
        return;

    if (maxX == minX && maxY == minY) {
        const CPoint origin = OriginForPoint(rect, maxX, maxY);
        m_paperFormat = {origin.x, origin.y};
        return;
    }

    const double scale = FittingScale(roomX, roomY, maxX - minX, maxY - minY);
    // Zero, infinite and NaN scales stop here, before 1 / scale is taken.
    if (!std::isnormal(scale))
        return;
    // Puts the middle of the extent at the middle of the room. With a width of 1000, side margins
    // of 0.1 and x from 0 to 100, the scale 8 gives 100 + 400 - 400 = 100, so the drawing spans
    // 100 to 900.
    const CPoint origin =
        rect.TopLeft() + CPoint(zyr::Truncate(width * margins.left + roomX * 0.5 - (maxX + minX) * 0.5 * scale),
                                zyr::Truncate(height * margins.top + roomY * 0.5 + (maxY + minY) * 0.5 * scale));
    // The format stores real units per device unit, the inverse of the scale: 8 becomes 0.125.
    m_paperFormat = {origin.x, origin.y, 1 / scale, 1 / scale};
    CZyrDrawBase_DrawFunc::ConvertPaperFormat_Mirror(m_paperFormat, rect, zyr::MirrorNone, m_mirrorMode);
}

void CZyrDrawBase_DrawCtrl::Set_PaperFormat(const CRect& rect, double top, double bottom, double left, double right,
                                            double maxX, double minX, double maxY, double minY)
{
    Set_PaperFormat(rect, {top, bottom, left, right}, maxX, minX, maxY, minY);
}

void CZyrDrawBase_DrawCtrl::Auto_PaperFormat(const CRect& rect, const zyr::Margins& margins)
{
    zyr::Box extent;
    // GetMinMax takes each minimum first, while Set_PaperFormat expects each maximum first;
    // swapping them would turn the scale negative.
    GetMinMax(extent.minX, extent.maxX, extent.minY, extent.maxY);
    Set_PaperFormat(rect, margins, extent.maxX, extent.minX, extent.maxY, extent.minY);
}

void CZyrDrawBase_DrawCtrl::Auto_PaperFormat(const CRect& rect, double top, double bottom, double left, double right)
{
    Auto_PaperFormat(rect, {top, bottom, left, right});
}

void CZyrDrawBase_DrawCtrl::AdjustMarginToFitImage(const CRect& rect, double margin, double width, double height,
                                                   bool top, bool bottom, bool left, bool right, bool minExtra)
{
    const double plain = margin < kLeastMargin ? kFallbackMargin : margin;
    // With minExtra, a margin of 0.02 gets 0.05 instead of 0.01 on top, 0.07 in all.
    const double extra = minExtra ? std::max(kLeastExtraMargin, plain * 0.5) : plain * 0.5;
    const double paperWidth = rect.Width();
    const double paperHeight = rect.Height();

    // Margins are fractions, so those across the shorter side of the paper must be larger to hold the same labels.
    double vertical = plain + extra;
    double horizontal = plain + extra;
    if (paperWidth > paperHeight) {
        const double aspect = paperWidth / paperHeight;
        // Starting from 0.07, a sheet of 1200 by 1000 gives 0.084. At 2000 by 1000 a tall drawing
        // gets 0.14, but a wide one only adds the extra again, for 0.12.
        if (height > width || (aspect > 1 && aspect <= kVeryWide))
            vertical *= aspect;
        else if (aspect > kVeryWide)
            vertical += extra;
    } else if (const double aspect = paperHeight / paperWidth; width > height || aspect > 1) {
        horizontal *= aspect;
    }

    // Sides that are not asked for keep the plain margin.
    Auto_PaperFormat(rect, {.top = top ? vertical : plain,
                            .bottom = bottom ? vertical : plain,
                            .left = left ? horizontal : plain,
                            .right = right ? horizontal : plain});
}

void CZyrDrawBase_DrawCtrl::GetMinMax(double& minX, double& maxX, double& minY, double& maxY) const
{
    zyr::Box extent;
    for (const auto& [key, unit] : m_units) {
        double box[4];
        unit->GetCalcBoundaryR(box);
        extent.Include(box[0], box[1]);
        extent.Include(box[2], box[3]);
    }
    minX = extent.minX;
    maxX = extent.maxX;
    minY = extent.minY;
    maxY = extent.maxY;
}

void CZyrDrawBase_DrawCtrl::ConvertDrawData(bool toPaper)
{
    // No nation is passed, so units without a stored format are converted with the defaults of
    // kDefaultNation.
    for (const auto& [key, unit] : m_units)
        zyr::ConvertUnit(*this, *unit, toPaper);
}
