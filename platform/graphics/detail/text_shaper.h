// Turns text into glyphs. This is the one place where text is measured: unhinted, so that sizes scale exactly.

#pragma once

#include "graphics/objects.h"

#include <cairo.h>

#include <memory>
#include <vector>

namespace zyr::detail {

/// In ems, as are all lengths in this file.
struct FaceMetrics {
    double ascent = 0;
    double cellHeight = 0;
    double letterWidth = 0; ///< the average over A to Z and a to z
};

/// Glyphs of one installed font, placed from the left end of the text's baseline.
struct GlyphRun {
    std::shared_ptr<cairo_font_face_t> face;
    cairo_matrix_t shape; ///< slants a face that has no italic of its own
    std::vector<cairo_glyph_t> glyphs;
};

struct ShapedText {
    FaceMetrics metrics;
    double width = 0;
    std::vector<double> advances; ///< one per character
    std::vector<GlyphRun> runs;
};

const cairo_font_options_t* UnhintedFontOptions();
bool IsBold(const LOGFONT& font);

/// Only the face, weight and slant of the font count. The result is cached, and valid until the thread's next call.
const ShapedText& Shape(const LOGFONT& font, const CString& text);

} // namespace zyr::detail
