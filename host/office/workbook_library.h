// The workbook library: writes a binary workbook (.xls) of text cells and pictures.
//
//     const zyr::xl::BookPtr book(xlCreateBookW());
//     zyr::xl::Format* centred = book->addFormat();
//     centred->setAlignH(zyr::xl::AlignH::Center);
//     book->addSheet(L"C1")->writeStr(1, 2, L"Column check", centred);
//     const bool saved = book->save(L"/reports/check.xls");
//
// Rows and columns count from 0. A sheet has 65,536 rows and 256 columns: a text or picture beyond them is refused,
// and `save` then fails, so it is enough to check that one result. The book owns its sheets, fonts and formats.

#pragma once

#include "framework/cstring.h"
#include "framework/draft_file.h"

#include <memory>

namespace zyr::xl {

/// A value of Book::colorPack.
using Color = COLORREF;

/// Of every sheet.
inline constexpr int kSheetColumns = 256;

enum class AlignH { General = 0, Left = 1, Center = 2, Right = 3, Fill = 4, Justify = 5, Distributed = 7 };
enum class AlignV { Top = 0, Center = 1, Bottom = 2 };
enum class BorderStyle { None = 0, Thin = 1, Medium = 2, Dashed = 3, Dotted = 4 };
enum class FillPattern { None = 0, Solid = 1 };
enum class Underline { None = 0, Single = 1 };

/// Starts as the book's default font.
class Font {
public:
    virtual ~Font() = default;

    /// An empty face, and a size (in points) below 1, change nothing.
    virtual void setName(const CString& face) = 0;
    virtual void setSize(int size) = 0;
    virtual void setColor(Color color) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void setItalic(bool italic) = 0;
    virtual void setStrikeOut(bool strikeOut) = 0;
    virtual void setUnderline(Underline underline) = 0;
};

/// Starts with the default font, without fill and borders. A cell takes the format and its font as they are when the
/// cell is written.
class Format {
public:
    virtual ~Format() = default;

    /// A font of the same book; null for the default font.
    virtual void setFont(const Font* font) = 0;
    virtual void setAlignH(AlignH alignment) = 0;
    virtual void setAlignV(AlignV alignment) = 0;
    virtual void setFillPattern(FillPattern pattern) = 0;
    virtual void setPatternForegroundColor(Color color) = 0;
    virtual void setBorderLeft(BorderStyle style) = 0;
    virtual void setBorderRight(BorderStyle style) = 0;
    virtual void setBorderTop(BorderStyle style) = 0;
    virtual void setBorderBottom(BorderStyle style) = 0;
    virtual void setBorderLeftColor(Color color) = 0;
    virtual void setBorderRightColor(Color color) = 0;
    virtual void setBorderTopColor(Color color) = 0;
    virtual void setBorderBottomColor(Color color) = 0;
};

/// Where a picture lies. Its size is in pixels.
struct PicturePlace {
    int topRow = 0;
    int leftColumn = 0;
    int bottomRow = 0; ///< the last row that the picture reaches into, at the present row heights
    int rightColumn = 0;
    int width = 0;
    int height = 0;
};

/// Both ends belong to the range.
struct Range {
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;
};

/// A call that gives false has changed nothing.
class Sheet {
public:
    virtual ~Sheet() = default;

    virtual CString name() const = 0;
    /// The name is made legal (31 characters at most, "_" for any of []:*?/\, "Sheet" for an empty one) and, by a
    /// suffix such as " (2)", unique in the book.
    virtual void setName(const CString& name) = 0;
    virtual void setDisplayGridlines(bool show) = 0;

    /// Stores the text as text, whatever it looks like, up to the 32,767 characters of a cell. An empty text leaves a
    /// blank cell that has the format. A null format is the default one.
    virtual bool writeStr(int row, int column, const CString& text, const Format* format = nullptr) = 0;

    /// False for a single cell and for a range that overlaps a merge.
    virtual bool setMerge(int firstRow, int lastRow, int firstColumn, int lastColumn) = 0;
    /// Whether the cell lies in a merge; `range` is set only then.
    virtual bool getMerge(int row, int column, Range& range) const = 0;

    /// The width is in characters: a column is 7 x width + 5 pixels wide, and 64 pixels until it is set.
    virtual bool setCol(int firstColumn, int lastColumn, double width) = 0;
    /// The height is in points: a row is 4/3 as many pixels high. Until it is set it fits its largest font, and is at
    /// least 13.5 points high.
    virtual bool setRow(int row, double height) = 0;
    virtual int colWidthPx(int column) const = 0;
    virtual int rowHeightPx(int row) const = 0;

    /// Places a picture of Book::addPicture with its top left corner at the cell's. The size is in pixels and must be
    /// positive. In the saved file the picture moves and sizes with the cells.
    virtual bool setPicture2(int row, int column, int picture, int width, int height) = 0;
    /// Where the picture of that number (of Book::addPicture) was last placed on this sheet. Gives the number, or -1
    /// when it was not placed here.
    virtual int getPicture(int picture, PicturePlace& place) const = 0;
};

class Book {
public:
    /// Frees the book and all that it owns.
    virtual void release() = 0;

    /// For cells without a format and for the fonts added from now on. Column widths do not depend on it.
    virtual void setDefaultFont(const CString& face, int size) = 0;
    /// Texts are always stored as Unicode, so the answer is true for "UTF-8" alone.
    virtual bool setLocale(const char* locale) = 0;
    /// Colours are always red, green and blue values, so the answer is whether that mode was asked for.
    virtual bool setRgbMode(bool rgb) = 0;
    /// A file holds black, white and the first 54 other colours that its cells use; a later one shows as the nearest.
    virtual Color colorPack(int red, int green, int blue) const = 0;

    /// After the other sheets. The name is treated as by Sheet::setName. Never null.
    virtual Sheet* addSheet(const CString& name) = 0;
    virtual int sheetCount() const = 0;
    /// Null for an index out of range.
    virtual Sheet* getSheet(int index) const = 0;
    /// The sheet that shows when the file is opened.
    virtual void setActiveSheet(int index) = 0;

    /// Never null.
    virtual Font* addFont() = 0;
    virtual Format* addFormat() = 0;
    /// Reads an enhanced metafile, PNG, JPEG or BMP file at once, so the file may be overwritten afterwards. Gives the
    /// picture's number, or -1 for a file that cannot be read or is none of these.
    virtual int addPicture(const CString& path) = 0;

    /// False when the book has no sheet, when content lay beyond a sheet's limits, or when the file cannot be written;
    /// an earlier file of that name is then left whole (unless only the folder's sync failed, see
    /// zyr::DraftFile::Commit). The file is not opened.
    virtual bool save(const CString& path) const = 0;
    /// The same through a draft, which is committed: a draft for a free name (zyr::DraftFile) saves under a name that
    /// no other file takes, even one saved at once.
    virtual bool save(zyr::DraftFile& file) const = 0;

protected:
    ~Book() = default;
};

struct BookReleaser {
    void operator()(Book* book) const { book->release(); }
};

using BookPtr = std::unique_ptr<Book, BookReleaser>;

} // namespace zyr::xl

/// A new book without sheets; null when zyr::Office() says that there is no workbook library.
zyr::xl::Book* xlCreateBookW();
