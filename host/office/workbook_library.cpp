// The workbook library's objects, over the workbook model.

#include "office/workbook_library.h"

#include "framework/convert.h"
#include "office/detail/storage.h"
#include "office/detail/workbook_files.h"
#include "office/office_setup.h"

#include <deque>

namespace zyr::xl {
static_assert(kSheetColumns == office::kXlsLimits.columns);

namespace {

using office::kPointsPerPixel;

class ModelFont final : public Font {
public:
    explicit ModelFont(const office::Font& font) : m_font(font) {}

    void setName(const CString& face) override { m_font.SetFace(face); }
    void setSize(int size) override { m_font.SetSize(size); }
    void setColor(Color color) override { m_font.color = color; }
    void setBold(bool bold) override { m_font.bold = bold; }
    void setItalic(bool italic) override { m_font.italic = italic; }
    void setStrikeOut(bool strikeOut) override { m_font.strikeOut = strikeOut; }
    void setUnderline(Underline underline) override { m_font.underline = underline != Underline::None; }

    const office::Font& Value() const { return m_font; }

private:
    office::Font m_font;
};

class ModelFormat final : public Format {
public:
    void setFont(const Font* font) override { m_font = static_cast<const ModelFont*>(font); }
    void setAlignH(AlignH alignment) override { m_format.horizontal = office::HorizontalAlignment(alignment); }
    void setAlignV(AlignV alignment) override { m_format.vertical = office::VerticalAlignment(alignment); }
    void setFillPattern(FillPattern pattern) override { m_isFilled = pattern != FillPattern::None; }
    void setPatternForegroundColor(Color color) override { m_fillColor = color; }
    void setBorderLeft(BorderStyle style) override { SetLine(office::LeftEdge, style); }
    void setBorderRight(BorderStyle style) override { SetLine(office::RightEdge, style); }
    void setBorderTop(BorderStyle style) override { SetLine(office::TopEdge, style); }
    void setBorderBottom(BorderStyle style) override { SetLine(office::BottomEdge, style); }
    void setBorderLeftColor(Color color) override { m_format.borders[office::LeftEdge].color = color; }
    void setBorderRightColor(Color color) override { m_format.borders[office::RightEdge].color = color; }
    void setBorderTopColor(Color color) override { m_format.borders[office::TopEdge].color = color; }
    void setBorderBottomColor(Color color) override { m_format.borders[office::BottomEdge].color = color; }

    office::CellFormat Value(const office::Font& defaultFont) const
    {
        office::CellFormat format = m_format;
        format.font = m_font ? m_font->Value() : defaultFont;
        if (m_isFilled)
            format.fill = m_fillColor;
        return format;
    }

private:
    void SetLine(office::CellEdge edge, BorderStyle style) { m_format.borders[edge].style = office::LineStyle(style); }

    office::CellFormat m_format;
    const ModelFont* m_font = nullptr;
    bool m_isFilled = false;
    Color m_fillColor = RGB(255, 255, 255);
};

class ModelSheet final : public Sheet {
public:
    ModelSheet(office::Workbook& book, const CString& name, const std::vector<office::PicturePtr>& pictures)
        : m_book(book), m_sheet(book.AddSheet(name)), m_pictures(pictures)
    {
    }

    CString name() const override { return m_sheet.Name(); }
    void setName(const CString& name) override { m_book.RenameSheet(m_sheet, name); }
    void setDisplayGridlines(bool show) override { m_sheet.ShowGridlines(show); }

    bool writeStr(int row, int column, const CString& text, const Format* format) override
    {
        if (!m_sheet.SetText(row, column, office::RichText(text.View())))
            return false;
        const office::CellFormat& standard = m_book.DefaultFormat();
        m_sheet.SetFormat(row, column,
                          format ? static_cast<const ModelFormat*>(format)->Value(standard.font) : standard);
        return true;
    }

    bool setMerge(int firstRow, int lastRow, int firstColumn, int lastColumn) override
    {
        return m_sheet.Merge({firstRow, firstColumn, lastRow, lastColumn});
    }

    bool getMerge(int row, int column, Range& range) const override
    {
        const std::optional<office::CellRange> merge = m_sheet.MergeAt(row, column);
        if (merge)
            range = {merge->firstRow, merge->lastRow, merge->firstColumn, merge->lastColumn};
        return merge.has_value();
    }

    bool setCol(int first, int last, double width) override { return m_sheet.SetColumnWidth(first, last, width); }
    bool setRow(int row, double height) override { return m_sheet.SetRowHeight(row, height); }
    int colWidthPx(int column) const override { return m_sheet.ColumnPixels(column); }
    int rowHeightPx(int row) const override { return Round(m_sheet.RowHeight(row) / kPointsPerPixel); }

    bool setPicture2(int row, int column, int picture, int width, int height) override
    {
        if (picture < 0 || picture >= std::ssize(m_pictures) ||
            !m_sheet.AddFigure({m_pictures[picture], row, column, width * kPointsPerPixel, height * kPointsPerPixel}))
            return false;
        m_figureOfPicture[picture] = m_sheet.Figures().size() - 1;
        return true;
    }

    int getPicture(int picture, PicturePlace& place) const override
    {
        const auto entry = m_figureOfPicture.find(picture);
        if (entry == m_figureOfPicture.end())
            return -1;
        const office::Worksheet::Figure& figure = m_sheet.Figures()[entry->second];
        place = {.topRow = figure.row,
                 .leftColumn = figure.column,
                 .bottomRow = m_sheet.BottomOf(figure).index,
                 .rightColumn = m_sheet.RightOf(figure).index,
                 .width = Round(figure.width / kPointsPerPixel),
                 .height = Round(figure.height / kPointsPerPixel)};
        return picture;
    }

private:
    office::Workbook& m_book;
    office::Worksheet& m_sheet;
    const std::vector<office::PicturePtr>& m_pictures;
    std::map<int, std::size_t> m_figureOfPicture;
};

class ModelBook final : public Book {
public:
    void release() override { delete this; }

    void setDefaultFont(const CString& face, int size) override
    {
        office::Font font;
        font.SetFace(face);
        font.SetSize(size);
        m_book.SetDefaultFont(font);
    }

    bool setLocale(const char* locale) override { return locale && std::string_view(locale) == "UTF-8"; }
    bool setRgbMode(bool rgb) override { return rgb; }
    Color colorPack(int red, int green, int blue) const override { return RGB(red, green, blue); }

    Sheet* addSheet(const CString& name) override
    {
        return m_sheets.emplace_back(std::make_unique<ModelSheet>(m_book, name, m_pictures)).get();
    }

    int sheetCount() const override { return static_cast<int>(m_sheets.size()); }

    Sheet* getSheet(int index) const override
    {
        return index >= 0 && index < sheetCount() ? m_sheets[index].get() : nullptr;
    }

    void setActiveSheet(int index) override
    {
        if (getSheet(index))
            m_book.Activate(*m_book.Sheets()[index]);
    }

    Font* addFont() override { return &m_fonts.emplace_back(m_book.DefaultFormat().font); }
    Format* addFormat() override { return &m_formats.emplace_back(); }

    int addPicture(const CString& path) override
    {
        office::PicturePtr picture = office::LoadPicture(path);
        if (!picture)
            return -1;
        m_pictures.push_back(std::move(picture));
        return static_cast<int>(m_pictures.size()) - 1;
    }

    bool save(const CString& path) const override { return office::StoreFile(path, office::WriteXls(m_book)); }
    bool save(DraftFile& file) const override { return office::StoreFile(file, office::WriteXls(m_book)); }

private:
    office::Workbook m_book{office::kXlsLimits};
    std::vector<office::PicturePtr> m_pictures;
    std::vector<std::unique_ptr<ModelSheet>> m_sheets;
    std::deque<ModelFont> m_fonts;
    std::deque<ModelFormat> m_formats;
};

} // namespace
} // namespace zyr::xl

zyr::xl::Book* xlCreateBookW()
{
    return zyr::Office().hasWorkbookLibrary ? new zyr::xl::ModelBook : nullptr;
}
