// What the host's code for the style of dimensions means.

#pragma once

#include "zyrdrawbase/records/formats.h"

namespace zyr {

/// Reads `CanvasSettings::drawKind`.
class DimensionStyle {
public:
    explicit DimensionStyle(int code) : m_code(code) {}

    /// Dots at the ends and the figure beside the line; else arrows, and the figure in the line.
    bool HasDots() const { return m_code == 1 || m_code == 3 || m_code == 11 || m_code == 13; }
    /// Symbols such as "tw" in place of figures.
    bool HasSymbols() const { return m_code == 3 || m_code == 4 || m_code == 13 || m_code == 14; }
    /// Figures of half width, which a metafile never has.
    bool IsNarrow(bool metafile) const { return !metafile && (m_code == 1 || m_code == 2 || m_code == 12); }
    /// A figure that does not fit goes beyond the second end.
    bool MovesLongFigures() const { return m_code >= 11 && m_code <= 14; }

    /// In text heights, from a measured point to its extension line. Dots and axis lines need more room.
    double ExtensionGap(int axisStyle) const;

    /// A dimension of this style in the font of the language; its offsets are still to be set.
    T_ZYR_DIMENSION_FORMAT Format(COLORREF color, int textHeight, bool metafile) const;

private:
    int m_code;
};

} // namespace zyr
