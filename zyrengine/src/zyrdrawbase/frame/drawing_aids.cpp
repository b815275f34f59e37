// Small things that every drawer needs, whatever it derives from: units, fonts, formats, backgrounds and metafiles.

#include "zyrdrawbase/frame/drawing_aids.h"

#include "framework/draft_file.h"
#include "graphics/metafile.h"
#include "language/zyrmsginfo.h"

#include <span>

namespace zyr {

namespace {

// Supplies drawers with unit factors, text and dimension formats, filled backgrounds and
// metafiles. A factor is the quotient of two table entries, each the size of a unit in one common
// unit, and is 1 when either code lies outside the table. TextFormat asks for the language at each
// call, so a format made earlier keeps the font it was given.
double Factor(std::span<const double> sizes, int from, int to)
{
    const auto isKnown = [sizes](int code) { return code >= 0 && code < std::ssize(sizes); };
    return isKnown(from) && isKnown(to) ? sizes[from] / sizes[to] : 1.0;
}

} // namespace

double LengthFactor(int from, int to)
{
    // The index is the unit code, in the order mm, cm, m, in, ft that
    // SketchDrawer::Get_UnitString_Length also uses. From in to mm this gives 0.0254 / 0.001 =
    // 25.4.
    static constexpr double kMetres[] = {0.001, 0.01, 1.0, 0.0254, 0.3048};
    return Factor(kMetres, from, to);
}

double ForceFactor(int from, int to)
{
    // The order is kgf, tonf, N, kN, lbf, kip, as in SketchDrawer::Get_UnitString_Force; from tonf
    // to kN the factor is 9806.65 / 1000 = 9.80665.
    static constexpr double kNewtons[] = {9.80665, 9806.65, 1.0, 1000.0, 4.448223, 4448.223};
    return Factor(kNewtons, from, to);
}

const wchar_t* FontOfLanguage()
{
    return FontOfNation(CZyrMSGInfo::Instance().GetLanguageCode());
}

T_ZYR_TEXT_FORMAT TextFormat(COLORREF color, int height, TextAnchor anchor, int escapement)
{
    return {
        .color = color, .height = height, .fontName = FontOfLanguage(), .position = anchor, .escapement = escapement};
}

T_ZYR_DIMENSION_FORMAT WithOffsets(T_ZYR_DIMENSION_FORMAT format, const DimensionOffsets& offsets)
{
    format.ratio2 = offsets.gap;
    format.ratio3 = offsets.distance;
    format.ratio4 = offsets.overshoot;
    return format;
}

T_ZYR_DIMENSION_FORMAT WithFallback(T_ZYR_DIMENSION_FORMAT format, TextPlacement fallback)
{
    format.dimOption = true;
    format.dimType2 = fallback;
    return format;
}

void FillBackground(CDC& dc, const CRect& rect, COLORREF color, bool yUp)
{
    // PatBlt paints with the brush selected in the context, so the selection must last until after
    // that call.
    const Selection brush(dc, CBrush(color));
    // Where y grows upwards, the height has to be negative to fill towards smaller y from the top
    // edge.
    dc.PatBlt(rect.left, rect.top, rect.Width(), yUp ? SaturatingSubtract(0, rect.Height()) : rect.Height());
}

bool DrawIntoMetafile(const CString& path, const CRect& frame, const CString& description,
                      const std::function<void(CDC&)>& draw)
{
    // The file is written only once the picture is whole, so a drawing that throws leaves an earlier file alone.
    DraftFile file(path);
    if (!file.IsOpen())
        return false;
    CMetaFileDC dc;
    dc.CreateEnhanced(nullptr, frame, description);
    // In this mode a unit is 0.01 mm and y points up. It must be set before the callback draws,
    // since the callback's coordinates are read by it.
    dc.SetMapMode(MM_HIMETRIC);
    draw(dc);
    // The metafile has to be closed before its bytes exist, and Commit runs only when all of them
    // were written.
    return file.Write(dc.CloseEnhanced().Bytes()) && file.Commit();
}

} // namespace zyr
