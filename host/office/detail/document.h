// The document model: paragraphs in named styles, one multi-level list, tables, a header and a footer.
// Lengths are in twips (twentieths of a point).

#pragma once

#include "office/detail/equation.h"
#include "office/detail/picture.h"

#include <array>
#include <optional>
#include <span>
#include <variant>

namespace zyr::office {

inline constexpr int kTwipsPerPoint = 20;
inline constexpr int kPageWidth = 11906;
inline constexpr int kPageHeight = 16838;
inline constexpr int kTextWidth = 440 * kTwipsPerPoint;
inline constexpr int kSideMargin = (kPageWidth - kTextWidth) / 2;
inline constexpr int kTopAndBottomMargin = 1588;
inline constexpr int kHeaderDistance = 737;
inline constexpr int kCellSidePadding = 60;
inline constexpr int kCellTopAndBottomPadding = 20;
inline constexpr int kSingleLine = 240;
inline constexpr int kListLevels = 9;
inline constexpr int kNormalStyle = 0;

enum class Alignment { Left, Center, Right, Justify };

struct LineSpacing {
    int line = kSingleLine; ///< in 240ths of a line
    int before = 0;
    int after = 0;
};

struct Indents {
    int left = 0;
    int right = 0;
    int firstLine = 0; ///< from the left indent; negative hangs
};

struct TabStop {
    int position = 0;
    Alignment alignment = Alignment::Left;
    bool dotted = false;
};

/// Every style but the first is based on the first, and takes its line spacing unless it has its own.
struct ParagraphStyle {
    CString name;
    Font font;
    Alignment alignment = Alignment::Left;
    std::optional<int> outlineLevel; ///< from 0
    bool keepsLinesTogether = false;
    std::optional<Indents> indents;
    std::optional<LineSpacing> spacing;
    std::vector<TabStop> tabStops; ///< ascending
};

struct ListLevel {
    CString format; ///< "%1" to "%9" stand for the numbers of the levels
    bool isBullet = false;
    bool followedByTab = true;
    bool restarts = true;
    int start = 1;
    Indents indents;
    std::optional<int> style;
};

/// What differs from the paragraph's style.
struct CharacterFormat {
    std::optional<bool> bold;
    std::optional<COLORREF> color;

    bool operator==(const CharacterFormat&) const = default;
};

struct InlinePicture {
    PicturePtr picture;
    double width = 0.0;  ///< points
    double height = 0.0; ///< points
};

/// A text, in which a tab character moves to the next tab stop, a field or a picture.
struct Inline {
    std::variant<std::wstring, Field, InlinePicture> content;
    CharacterFormat format;
};

struct Paragraph {
    int style = kNormalStyle;
    std::optional<Alignment> alignment;
    bool startsPage = false;
    std::vector<Inline> inlines;
};

enum class BorderLine { None, Single, Dotted, Dashed, Double };
enum TableEdge { TopBorder, LeftBorder, BottomBorder, RightBorder, BetweenRows, BetweenColumns };

struct TableBorder {
    BorderLine line = BorderLine::Single;
    int width = 4; ///< eighths of a point
    COLORREF color = 0;
};

enum class VerticalMerge { None, First, Continued };

struct TableCell {
    std::vector<Paragraph> paragraphs; ///< at least one
    std::optional<COLORREF> shading;

    bool IsEmpty() const;
};

/// A cell as it shows once the merges are made.
struct PlacedCell {
    int firstColumn = 0;
    int columns = 1;
    int width = 0;
    VerticalMerge merge = VerticalMerge::None;
    std::optional<COLORREF> shading;
    std::array<TableBorder, 4> borders; ///< by TableEdge
    std::vector<const Paragraph*> paragraphs;
};

struct Table {
    std::vector<int> columnWidths;
    std::vector<std::vector<TableCell>> rows; ///< a cell for every column, merged or not
    std::array<TableBorder, 6> borders;       ///< by TableEdge
    bool mergesEmptyCells = false;            ///< an empty cell joins the one on its left
    std::optional<int> spanningColumn;        ///< one cell over all rows

    std::vector<PlacedCell> PlaceRow(std::size_t row) const;
};

using Block = std::variant<Paragraph, Table>;

struct Document {
    std::vector<ParagraphStyle> styles{{.name = L"Normal", .spacing = LineSpacing{}}};
    std::vector<ListLevel> list;
    std::vector<Paragraph> header;
    std::vector<Paragraph> footer;
    std::vector<Block> body{Paragraph{}}; ///< ends with a paragraph
    CString program;                      ///< named as the file's maker

    std::optional<int> FindStyle(const CString& name) const;
    std::optional<int> ListLevelOf(int style) const;
    /// The style's own indents, or else those of its list level.
    Indents IndentsOf(int style) const;
    /// A paragraph without text takes no number or bullet, so a list style gives way to the normal one there.
    int ShownStyle(const Paragraph& paragraph) const;
    /// The body without the empty paragraph that its last line end has begun.
    std::span<const Block> ShownBody() const;
};

/// The size of scripts within the instruction of an equation field, in half points.
int FieldScriptSize(const Font& font);
int HalfPoints(const Font& font);

} // namespace zyr::office
