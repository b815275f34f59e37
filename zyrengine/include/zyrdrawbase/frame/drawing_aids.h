// Small things that every drawer needs, whatever it derives from: units, fonts, formats, backgrounds and metafiles.

#pragma once

#include "base/mathfunc.h"
#include "zyrdrawbase/records/primitives.h"

#include <functional>

class CDC;

namespace zyr {

/// Lengths and angles that differ by less than this count as equal.
inline constexpr double kTolerance = 1e-7;

constexpr bool IsZero(double value)
{
    return value > -kTolerance && value < kTolerance;
}

/// 0 for a whole that counts as zero.
constexpr double Ratio(double part, double whole)
{
    return IsZero(whole) ? 0 : part / whole;
}

constexpr double Sign(bool positive)
{
    return positive ? 1 : -1;
}

/// A size that may be left 0 to mean another one.
constexpr double SizeOr(double size, double substitute)
{
    return size != 0 ? size : substitute;
}

constexpr double Radians(double degrees)
{
    return zyr_math_lib::radian(degrees);
}

constexpr double Degrees(double radians)
{
    return zyr_math_lib::degree(radians);
}

/// The point turned counter-clockwise about a centre.
inline T_ZYR_POINT Rotated(const T_ZYR_POINT& point, double degrees, const T_ZYR_POINT& centre = {})
{
    return CZyrMathFunc::mathRotate(degrees, centre, point);
}

/// The vector of a length in a direction, counter-clockwise from the x axis.
inline T_ZYR_POINT Polar(double length, double degrees)
{
    return Rotated({length, 0}, degrees);
}

/// The factor that turns a length from one unit into another: 0 mm, 1 cm, 2 m, 3 in, 4 ft. 1 for any other code.
double LengthFactor(int from, int to);
/// The same for forces: 0 kgf, 1 tonf, 2 N, 3 kN, 4 lbf, 5 kip.
double ForceFactor(int from, int to);

/// The display font of the host's language.
const wchar_t* FontOfLanguage();

/// The font of dimension figures in most drawers, whatever the language.
inline constexpr const wchar_t* kDimensionFont = L"Arial Narrow";

/// A transparent text in the font of the language.
T_ZYR_TEXT_FORMAT TextFormat(COLORREF color, int height, TextAnchor anchor, int escapement = 0);

/// Where a dimension line lies, in text heights; negative values put it on the other side of the measured points.
struct DimensionOffsets {
    double gap = 0;       ///< from a measured point to its extension line
    double distance = 0;  ///< from there to the dimension line
    double overshoot = 0; ///< of the extension line beyond it

    constexpr DimensionOffsets operator-() const { return {-gap, -distance, -overshoot}; }
};

T_ZYR_DIMENSION_FORMAT WithOffsets(T_ZYR_DIMENSION_FORMAT format, const DimensionOffsets& offsets);
/// Says where a text goes that does not fit between the ends.
T_ZYR_DIMENSION_FORMAT WithFallback(T_ZYR_DIMENSION_FORMAT format, TextPlacement fallback);

/// Fills a rectangle; `yUp` for a context whose y axis points up.
void FillBackground(CDC& dc, const CRect& rect, COLORREF color, bool yUp = false);

/// The application that the library's own metafiles name.
inline constexpr const wchar_t* kMetafileDescription = L"Kwd Enhanced MetaFile Application";

/// Lets `draw` paint into a new enhanced metafile in units of 0.01 mm, y up, and writes it to the file once `draw` has
/// returned. False when the file cannot be written, and an earlier file then stays as it was (unless only the folder's
/// sync failed, see zyr::DraftFile::Commit); when the file may not be written at all (see zyr::CanReplaceFile), `draw`
/// is not called. When `draw` throws, nothing is written.
bool DrawIntoMetafile(const CString& path, const CRect& frame, const CString& description,
                      const std::function<void(CDC&)>& draw);

} // namespace zyr
