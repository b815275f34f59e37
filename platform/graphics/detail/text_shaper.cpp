// Font matching, glyph fallback and shaping, through Pango.

#include "graphics/detail/text_shaper.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace zyr::detail {
namespace {

constexpr double kEmPixels = 1024;
constexpr double kEm = kEmPixels * PANGO_SCALE;
constexpr std::size_t kMaxCachedFaces = 64;
constexpr std::size_t kMaxCachedTexts = 4096;
// A host may be left open all day, measuring ever new texts, and a shaped text of 100,000 characters holds some 6 MB.
// The texts that a thread keeps, in all its faces, hold at most this many bytes, or only the latest when it alone
// holds more.
constexpr std::size_t kMaxCachedTextBytes = std::size_t{32} << 20;
// Pango's layout orders the runs of a line in a time that grows with the square of their count, which a long text of
// mixed directions and fonts makes large. A longer text is itemized and shaped as the layout does it, and its runs are
// put in visual order here, in a time that grows with their count.
constexpr std::size_t kLongestLaidOutText = 4096;

struct Substitute {
    LPCWSTR face;
    const char* family;
};

constexpr Substitute kSubstitutes[] = {
    {L"Arial Narrow", "Liberation Sans Narrow"}, {L"Calibri", "Carlito"},
    {L"Courier New", "Liberation Mono"},         {L"MS UI Gothic", "IPAPGothic"},
    {L"Times New Roman", "Liberation Serif"},    {L"Book Antiqua", "Liberation Serif"},
};
constexpr const char* kFallbackFamilies = "Liberation Sans,IPAGothic,NanumGothic,DejaVu Sans";

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};
template <class Object, auto release = g_object_unref>
using Owned = std::unique_ptr<Object, Releaser<release>>;
using FontDescription = Owned<PangoFontDescription, pango_font_description_free>;
using AttributeList = Owned<PangoAttrList, pango_attr_list_unref>;

std::string FamilyList(const CString& face)
{
    std::string families = face.IsEmpty() ? "" : ToUtf8(face) + ",";
    for (const Substitute& substitute : kSubstitutes) {
        if (face.CompareNoCase(substitute.face) == 0)
            families += std::string(substitute.family) + ",";
    }
    return families + kFallbackFamilies;
}

FontDescription Describe(const LOGFONT& font)
{
    FontDescription description(pango_font_description_new());
    pango_font_description_set_family(description.get(), FamilyList(font.lfFaceName).c_str());
    pango_font_description_set_weight(description.get(), IsBold(font) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description.get(), font.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(description.get(), kEm);
    return description;
}

Owned<PangoContext> CreateUnhintedContext()
{
    Owned<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    pango_cairo_context_set_font_options(context.get(), UnhintedFontOptions());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    return context;
}

/// Without kerning and ligatures, the width of a text is the sum of the widths of its parts.
AttributeList FontFeatures()
{
    AttributeList attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("kern=0,liga=0,clig=0,calt=0"));
    return attributes;
}

Owned<PangoLayout> CreateLayout(PangoContext* context, const PangoFontDescription* description)
{
    Owned<PangoLayout> layout(pango_layout_new(context));
    pango_layout_set_attributes(layout.get(), FontFeatures().get());
    pango_layout_set_font_description(layout.get(), description);
    pango_layout_set_single_paragraph_mode(layout.get(), true);
    return layout;
}

/// What a layout of the face applies to its text, for itemizing without one. A layout of one paragraph shows the
/// separators of lines and paragraphs as glyphs.
AttributeList ItemAttributes(const PangoFontDescription* description)
{
    AttributeList attributes = FontFeatures();
    pango_attr_list_insert_before(attributes.get(), pango_attr_font_desc_new(description));
    pango_attr_list_insert(attributes.get(), pango_attr_show_new(PANGO_SHOW_LINE_BREAKS));
    return attributes;
}

/// Control characters become blanks.
std::wstring Printable(const CString& text)
{
    std::wstring printable(text.View());
    std::ranges::replace_if(
        printable, [](wchar_t character) { return character < L' '; }, L' ');
    return printable;
}

/// An item of a paragraph with its glyphs.
struct ShapedItem {
    Owned<PangoItem, pango_item_free> item;
    Owned<PangoGlyphString, pango_glyph_string_free> glyphs;
};

/// Frees a list of items with the items that are still in it.
void FreeItems(GList* list)
{
    g_list_free_full(list, [](gpointer item) { pango_item_free(static_cast<PangoItem*>(item)); });
}

/// The direction that a layout gives a paragraph: that of its first strong character, else the context's.
PangoDirection BaseDirection(PangoContext* context, const std::string& utf8)
{
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    const PangoDirection found = pango_find_base_dir(utf8.c_str(), static_cast<int>(utf8.size()));
    G_GNUC_END_IGNORE_DEPRECATIONS
    return found == PANGO_DIRECTION_NEUTRAL ? pango_context_get_base_dir(context) : found;
}

/// From the highest embedding level down to the lowest odd one, each stretch of items at that level or above is
/// reversed, which puts the items of a line from logical into visual order.
void OrderVisually(std::vector<ShapedItem>& items)
{
    const auto levels =
        items | std::views::transform([](const ShapedItem& shaped) { return shaped.item->analysis.level; });
    const auto [lowest, highest] = std::ranges::minmax(levels);
    for (int level = highest; level >= (lowest | 1); --level) {
        const auto below = [level](const ShapedItem& shaped) { return shaped.item->analysis.level < level; };
        for (auto start = items.begin(); start != items.end();) {
            start = std::find_if_not(start, items.end(), below);
            const auto end = std::find_if(start, items.end(), below);
            std::reverse(start, end);
            start = end;
        }
    }
}

/// The items of a paragraph in visual order, each shaped with the whole paragraph around it, so that letters join
/// across the edges of items as in a layout.
std::vector<ShapedItem> ShapeParagraph(PangoContext* context, PangoAttrList* attributes, const std::string& utf8)
{
    const auto length = static_cast<int>(utf8.size());
    const Owned<GList, FreeItems> list(pango_itemize_with_base_dir(context, BaseDirection(context, utf8), utf8.c_str(),
                                                                   0, length, attributes, nullptr));
    std::vector<ShapedItem> items;
    items.reserve(g_list_length(list.get()));
    for (GList* item = list.get(); item; item = item->next)
        items.push_back({Owned<PangoItem, pango_item_free>(static_cast<PangoItem*>(std::exchange(item->data, nullptr))),
                         Owned<PangoGlyphString, pango_glyph_string_free>(pango_glyph_string_new())});

    for (ShapedItem& shaped : items)
        pango_shape_item(shaped.item.get(), utf8.c_str(), length, nullptr, shaped.glyphs.get(), PANGO_SHAPE_NONE);
    if (!items.empty())
        OrderVisually(items);
    return items;
}

GlyphRun EmptyRun(cairo_scaled_font_t* font)
{
    GlyphRun run;
    run.face.reset(cairo_font_face_reference(cairo_scaled_font_get_font_face(font)), cairo_font_face_destroy);
    cairo_scaled_font_get_font_matrix(font, &run.shape);
    cairo_matrix_scale(&run.shape, 1 / kEmPixels, 1 / kEmPixels);
    return run;
}

/// A character of the shaped text: where it starts in the UTF-8 text, and its position among the characters.
struct Cluster {
    const char* start;
    long character = 0;
};

/// `cluster` moves from run to run, so that each character is counted once, not again from the start of each run.
void AppendRun(ShapedText& shaped, const PangoItem& item, const PangoGlyphString& glyphs, const std::string& utf8,
               Cluster& cluster)
{
    PangoFont* const font = item.analysis.font;
    cairo_scaled_font_t* const scaledFont = font ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
    if (!scaledFont)
        return;

    GlyphRun& run = shaped.runs.emplace_back(EmptyRun(scaledFont));
    for (int i = 0; i < glyphs.num_glyphs; ++i) {
        const auto& [glyph, geometry, attributes] = glyphs.glyphs[i];
        if (glyph != PANGO_GLYPH_EMPTY) {
            const PangoGlyph index = glyph & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : glyph;
            run.glyphs.push_back({index, shaped.width + geometry.x_offset / kEm, geometry.y_offset / kEm});
        }
        // Right-to-left runs list their clusters backwards; the offset is then negative.
        const char* const next = utf8.c_str() + item.offset + glyphs.log_clusters[i];
        cluster.character += g_utf8_pointer_to_offset(cluster.start, next);
        cluster.start = next;
        shaped.advances.at(cluster.character) += geometry.width / kEm;
        shaped.width += geometry.width / kEm;
    }
}

/// What an entry of the cache holds: the text, its advances and glyphs, and the block of each run's face.
std::size_t EntryBytes(const CString& text, const ShapedText& shaped)
{
    constexpr std::size_t kSharedBlock = 32;
    std::size_t bytes = sizeof(std::pair<const CString, ShapedText>) + (text.GetLength() + 1) * sizeof(wchar_t) +
                        shaped.advances.capacity() * sizeof(double) +
                        shaped.runs.capacity() * (sizeof(GlyphRun) + kSharedBlock);
    for (const GlyphRun& run : shaped.runs)
        bytes += run.glyphs.capacity() * sizeof(cairo_glyph_t);
    return bytes;
}

/// One face in one style, with the texts that were shaped in it.
class Face {
public:
    Face(PangoContext* context, const LOGFONT& font)
    {
        const FontDescription description = Describe(font);
        m_layout = CreateLayout(context, description.get());
        m_itemAttributes = ItemAttributes(description.get());

        const CString letters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        const double letterWidth = ShapeAfresh(letters).width / letters.GetLength();
        PangoRectangle cell;
        pango_layout_line_get_extents(pango_layout_get_line_readonly(m_layout.get(), 0), nullptr, &cell);
        if (letterWidth > 0 && cell.height > 0)
            m_metrics = {-cell.y / kEm, cell.height / kEm, letterWidth};
    }

    const ShapedText* Find(const CString& text) const
    {
        const auto found = m_texts.find(text);
        return found == m_texts.end() ? nullptr : &found->second;
    }

    const ShapedText& Keep(const CString& text, ShapedText shaped, std::size_t bytes)
    {
        if (m_texts.size() >= kMaxCachedTexts)
            Forget();
        m_heldBytes += bytes;
        return m_texts.emplace(text, std::move(shaped)).first->second;
    }

    void Forget()
    {
        m_texts.clear();
        m_heldBytes = 0;
    }

    std::size_t HeldBytes() const { return m_heldBytes; }

    ShapedText ShapeAfresh(const CString& text)
    {
        const std::string utf8 = ToUtf8(CString(Printable(text)));
        ShapedText shaped{.metrics = m_metrics, .advances = std::vector<double>(text.GetLength())};
        Cluster cluster{utf8.c_str()};
        if (static_cast<std::size_t>(text.GetLength()) <= kLongestLaidOutText) {
            pango_layout_set_text(m_layout.get(), utf8.c_str(), -1);
            for (const GSList* run = pango_layout_get_line_readonly(m_layout.get(), 0)->runs; run; run = run->next) {
                const auto* const laidOut = static_cast<const PangoGlyphItem*>(run->data);
                AppendRun(shaped, *laidOut->item, *laidOut->glyphs, utf8, cluster);
            }
        } else {
            const auto context = pango_layout_get_context(m_layout.get());
            for (const ShapedItem& run : ShapeParagraph(context, m_itemAttributes.get(), utf8))
                AppendRun(shaped, *run.item, *run.glyphs, utf8, cluster);
        }
        return shaped;
    }

private:
    struct Hash {
        std::size_t operator()(const CString& text) const { return std::hash<std::wstring_view>()(text.View()); }
    };

    Owned<PangoLayout> m_layout;
    AttributeList m_itemAttributes;
    FaceMetrics m_metrics{0.8, 1, 0.5}; ///< these stay on a machine without fonts
    std::unordered_map<CString, ShapedText, Hash> m_texts;
    std::size_t m_heldBytes = 0;
};

class FaceCache {
public:
    /// When the budget is spent, the texts of every face are forgotten at once: a lookup stays one search of a map, and
    /// what a drawing measures again is soon shaped again.
    const ShapedText& Shape(const LOGFONT& font, const CString& text)
    {
        Face& face = Find(font);
        if (const ShapedText* found = face.Find(text))
            return *found;
        ShapedText shaped = face.ShapeAfresh(text);
        const std::size_t bytes = EntryBytes(text, shaped);
        if (HeldBytes() + bytes > kMaxCachedTextBytes) {
            for (auto& [key, each] : m_faces)
                each.Forget();
        }
        return face.Keep(text, std::move(shaped), bytes);
    }

private:
    std::size_t HeldBytes() const
    {
        std::size_t bytes = 0;
        for (const auto& [key, face] : m_faces)
            bytes += face.HeldBytes();
        return bytes;
    }

    Face& Find(const LOGFONT& font)
    {
        const bool bold = IsBold(font);
        if (const auto found = m_faces.find(std::tie(font.lfFaceName, bold, font.lfItalic)); found != m_faces.end())
            return found->second;
        if (m_faces.size() >= kMaxCachedFaces)
            m_faces.clear();
        return m_faces.try_emplace({font.lfFaceName, bold, font.lfItalic}, m_context.get(), font).first->second;
    }

    Owned<PangoContext> m_context = CreateUnhintedContext();
    std::map<std::tuple<CString, bool, bool>, Face, std::less<>> m_faces;
};

} // namespace

const cairo_font_options_t* UnhintedFontOptions()
{
    static const auto options = [] {
        Owned<cairo_font_options_t, cairo_font_options_destroy> made(cairo_font_options_create());
        cairo_font_options_set_hint_style(made.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(made.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(made.get(), CAIRO_ANTIALIAS_GRAY);
        return made;
    }();
    return options.get();
}

bool IsBold(const LOGFONT& font)
{
    return font.lfWeight >= 600;
}

const ShapedText& Shape(const LOGFONT& font, const CString& text)
{
    thread_local FaceCache cache;
    return cache.Shape(font, text);
}

} // namespace zyr::detail
