// Writes a workbook as an .xlsx package.

#include "office/detail/package.h"
#include "office/detail/workbook_files.h"

#include <algorithm>
#include <cctype>

namespace zyr::office {
namespace {

// Builds a package of XML parts that refer to each other by relationship ids and by positions in
// shared tables. WriteXlsx returns nothing for an incomplete book and otherwise runs XlsxWriter,
// which writes the sheets while it composes the workbook part. Cells thereby register their texts
// in the string table and their formats in a table of those in use, so the style sheet and the
// string part must come after them. StyleSheetWriter then breaks the formats down into tables of
// fonts, fills and borders. A sheet with figures also gets a drawing part.
constexpr std::string_view kNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kBookPart = "xl/workbook.xml";

constexpr PartKind kBook{"officeDocument", "spreadsheetml.sheet.main"};
constexpr PartKind kSheet{"worksheet", "spreadsheetml.worksheet"};
constexpr PartKind kStyles{"styles", "spreadsheetml.styles"};
constexpr PartKind kStrings{"sharedStrings", "spreadsheetml.sharedStrings"};
constexpr PartKind kDrawing{"drawing", "drawing"};

// Indexed by the enum's values, so the order must follow the enum. The binary writer puts the same
// values into its file as codes.
constexpr std::string_view kHorizontalNames[] = {"general", "left",    "center",           "right",
                                                 "fill",    "justify", "centerContinuous", "distributed"};
constexpr std::string_view kVerticalNames[] = {"top", "center", "bottom"};
constexpr std::string_view kLineNames[] = {"none", "thin", "medium", "dashed", "dotted"};
constexpr std::string_view kEdgeNames[] = {"left", "right", "top", "bottom"};

using Borders = std::array<CellBorder, 4>;

/// Programs read "_x0041_" as the character of that code, unless its first underscore is itself written that way.
std::string EscapeCodes(const CString& text)
{
    constexpr std::size_t kCodeLength = 7;
    const std::string utf8 = ToUtf8(text);
    std::string escaped;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const std::string_view code = std::string_view(utf8).substr(i, kCodeLength);
        escaped += utf8[i];
        // The text "_x0041_" becomes "_x005F_x0041_". The closing underscore is looked at in its
        // turn, so in "_x0041_x0042_" both codes are escaped.
        if (code.size() == kCodeLength && code.starts_with("_x") && code.ends_with('_') &&
            std::ranges::all_of(code.substr(2, 4), [](unsigned char digit) { return std::isxdigit(digit); }))
            escaped += "x005F_";
    }
    return escaped;
}

std::string RangeAddress(const CellRange& range)
{
    return CellAddress(range.firstRow, range.firstColumn) + ":" + CellAddress(range.lastRow, range.lastColumn);
}

void WriteColor(XmlWriter& xml, std::string_view element, COLORREF color)
{
    // The first two digits are the opacity: pure red becomes "FFFF0000".
    xml.Empty(element, {{"rgb", "FF" + HexColor(color)}});
}

// Serves the style sheet and the runs of shared strings, which use different element names for the
// face. An element such as "b" switches its property on by being there, so unset ones are left
// out.
void WriteFont(XmlWriter& xml, const Font& font, std::string_view faceElement, Script script = Script::None)
{
    for (const auto& [element, isSet] :
         {std::pair{"b", font.bold}, {"i", font.italic}, {"strike", font.strikeOut}, {"u", font.underline}}) {
        if (isSet)
            xml.Empty(element);
    }
    if (script != Script::None)
        xml.Empty("vertAlign", {{"val", script == Script::Sub ? "subscript" : "superscript"}});
    xml.Empty("sz", {{"val", font.size}});
    WriteColor(xml, "color", font.color);
    xml.Empty(faceElement, {{"val", font.face}});
}

/// A text with scripts names its font in every run, so the font is part of what is shared.
struct SharedString {
    RichText text;
    // Set only if a run has a script. Other texts leave it empty, so that cells with the same text
    // but different fonts share one entry.
    std::optional<Font> font;

    auto operator<=>(const SharedString&) const = default;
};

void WriteSharedString(XmlWriter& xml, const SharedString& string)
{
    xml.Open("si");
    for (const TextRun& run : string.text.Runs()) {
        // With a font, each run is an "r" element with its own properties; without one, the "t"
        // element stands directly in "si". That is why the Close below ends one level in the first
        // case and none in the second.
        if (string.font) {
            WriteFont(xml.Open("r").Open("rPr"), *string.font, "rFont", run.script);
            xml.Close();
        }
        // Without "preserve", a reader may drop spaces at the ends of a run.
        xml.Text("t", EscapeCodes(run.text), {{"xml:space", "preserve"}}).Close(string.font ? 1 : 0);
    }
    xml.Close();
}

class StyleSheetWriter {
public:
    StyleSheetWriter(const Catalog<CellFormat>& formats, const std::vector<CellStyle>& styles)
        : m_formats(formats), m_styles(styles)
    {
        // The tables must be full before Write starts, as each opens with its count and the
        // formats refer to entries by number. The first format's borders get number 0, which is
        // also the borderId of the style formats.
        for (const CellFormat& format : formats) {
            m_fonts.Add(format.font);
            m_borders.Add(format.borders);
            if (format.fill)
                m_fills.Add(*format.fill);
        }
        for (const CellStyle& style : styles)
            m_fonts.Add(style.font);
    }

    std::string Write()
    {
        WriteFonts();
        WriteFills();
        WriteBorders();
        WriteStyleFormats();
        WriteCellFormats();
        WriteStyleNames();
        return m_xml.Finish();
    }

private:
    // Fills 0 and 1 are reserved for "none" and "gray125", so the book's own colours start at 2.
    static constexpr int kBuiltInFills = 2;

    void WriteFonts()
    {
        m_xml.Open("fonts", {{"count", m_fonts.Size()}});
        for (const Font& font : m_fonts) {
            WriteFont(m_xml.Open("font"), font, "name");
            m_xml.Close();
        }
        m_xml.Close();
    }

    void WriteFills()
    {
        m_xml.Open("fills", {{"count", kBuiltInFills + m_fills.Size()}});
        for (const char* pattern : {"none", "gray125"})
            m_xml.Open("fill").Empty("patternFill", {{"patternType", pattern}}).Close();
        for (const COLORREF color : m_fills) {
            WriteColor(m_xml.Open("fill").Open("patternFill", {{"patternType", "solid"}}), "fgColor", color);
            m_xml.Close(2);
        }
        m_xml.Close();
    }

    void WriteBorders()
    {
        m_xml.Open("borders", {{"count", m_borders.Size()}});
        for (const Borders& borders : m_borders) {
            m_xml.Open("border");
            for (const CellEdge edge : {LeftEdge, RightEdge, TopEdge, BottomEdge})
                WriteBorder(kEdgeNames[edge], borders[edge]);
            m_xml.Close();
        }
        m_xml.Close();
    }

    void WriteBorder(std::string_view edge, const CellBorder& border)
    {
        if (border.style == LineStyle::None) {
            m_xml.Empty(edge);
            return;
        }
        WriteColor(m_xml.Open(edge, {{"style", kLineNames[static_cast<int>(border.style)]}}), "color", border.color);
        m_xml.Close();
    }

    void WriteStyleFormats()
    {
        m_xml.Open("cellStyleXfs", {{"count", m_styles.size()}});
        // Entries keep the order of m_styles, since the xfId in WriteCellFormats and
        // WriteStyleNames is an index into this list.
        for (const CellStyle& style : m_styles)
            m_xml.Empty("xf",
                        {{"numFmtId", 0}, {"fontId", m_fonts.NumberOf(style.font)}, {"fillId", 0}, {"borderId", 0}});
        m_xml.Close();
    }

    void WriteCellFormats()
    {
        m_xml.Open("cellXfs", {{"count", m_formats.Size()}});
        for (const CellFormat& format : m_formats) {
            // A cell's "s" attribute is a position in this list. The second colour in m_fills,
            // number 1, gives fillId 3, and a format without a fill gives 0. The apply flags let
            // the format's own values prevail over those of its style.
            m_xml.Open("xf", {{"numFmtId", 0},
                              {"fontId", m_fonts.NumberOf(format.font)},
                              {"fillId", format.fill ? kBuiltInFills + m_fills.NumberOf(*format.fill) : 0},
                              {"borderId", m_borders.NumberOf(format.borders)},
                              {"xfId", format.style},
                              {"applyFont", 1},
                              {"applyFill", 1},
                              {"applyBorder", 1},
                              {"applyAlignment", 1}});
            m_xml.Empty("alignment", {{"horizontal", kHorizontalNames[static_cast<int>(format.horizontal)]},
                                      {"vertical", kVerticalNames[static_cast<int>(format.vertical)]}});
            m_xml.Close();
        }
        m_xml.Close();
    }

    void WriteStyleNames()
    {
        m_xml.Open("cellStyles", {{"count", m_styles.size()}});
        // At least one style must exist, as the first is read without a check and stands for the
        // built-in style 0.
        m_xml.Empty("cellStyle", {{"name", m_styles[0].name}, {"xfId", 0}, {"builtinId", 0}});
        for (std::size_t i = 1; i < m_styles.size(); ++i)
            m_xml.Empty("cellStyle", {{"name", EscapeCodes(m_styles[i].name)}, {"xfId", i}});
        m_xml.Close();
    }

    const Catalog<CellFormat>& m_formats;
    const std::vector<CellStyle>& m_styles;
    Catalog<Font> m_fonts;
    Catalog<COLORREF> m_fills;
    Catalog<Borders> m_borders;
    XmlWriter m_xml{"styleSheet", {{"xmlns", kNamespace}}};
};

class XlsxWriter {
public:
    // Makes the book's first format number 0 before any cell asks for a number, because format 0
    // applies to cells that name none.
    explicit XlsxWriter(const Workbook& book) : m_book(book), m_formatsInUse(book.Formats().Size())
    {
        m_formats.Add(book.Formats()[0]);
    }

    FileImage Write()
    {
        // BookXml adds the sheet parts as it runs and fills m_formats and m_strings on the way.
        // Written earlier, the style sheet and the string table would lack entries that the cells
        // refer to.
        m_package.AddPart("", kBookPart, kBook, BookXml());
        m_package.AddPart(kBookPart, "xl/styles.xml", kStyles, StyleSheetWriter(m_formats, m_book.Styles()).Write());
        m_package.AddPart(kBookPart, "xl/sharedStrings.xml", kStrings, StringsXml());
        return m_package.Finish();
    }

private:
    /// Cells are formatted call by call, so most of the workbook's formats were only steps on the way.
    int FormatNumber(int numberInBook)
    {
        // Numbers are given on first use: if the cells use formats 7 and then 39, these become 1
        // and 2, behind the default format. The number is remembered, so later cells skip the
        // search in the catalog.
        std::optional<int>& number = m_formatsInUse[numberInBook];
        if (!number)
            number = m_formats.Add(m_book.Formats()[numberInBook]);
        return *number;
    }

    std::string BookXml()
    {
        const auto& sheets = m_book.Sheets();
        const auto active = std::ranges::find(sheets, m_book.ActiveSheet(), &std::unique_ptr<Worksheet>::get);
        XmlWriter xml("workbook", {{"xmlns", kNamespace}, {"xmlns:r", kRelationshipsNamespace}});
        xml.Open("bookViews").Empty("workbookView", {{"activeTab", active - sheets.begin()}}).Close().Open("sheets");
        int number = 0;
        for (const auto& sheet : sheets) {
            const std::string id = AddSheet(*sheet, ++number);
            xml.Empty("sheet", {{"name", EscapeCodes(sheet->Name())}, {"sheetId", number}, {"r:id", id}});
        }
        return xml.Finish();
    }

    std::string StringsXml() const
    {
        XmlWriter xml("sst", {{"xmlns", kNamespace}});
        for (const SharedString& string : m_strings)
            WriteSharedString(xml, string);
        return xml.Finish();
    }

    std::string AddSheet(const Worksheet& sheet, int number)
    {
        const std::string part = "xl/worksheets/sheet" + std::to_string(number) + ".xml";
        XmlWriter xml("worksheet", {{"xmlns", kNamespace}, {"xmlns:r", kRelationshipsNamespace}});
        // The schema of a worksheet fixes the order of its elements, so these calls and the
        // elements after them must not be swapped.
        WriteView(xml, sheet);
        WriteColumns(xml, sheet);
        WriteRows(xml, sheet);
        WriteMerges(xml, sheet.Merges());
        WritePageSetup(xml);
        // Cell contents are stored as text, so without this a spreadsheet program may flag those
        // that look like numbers.
        xml.Open("ignoredErrors");
        xml.Empty("ignoredError", {{"sqref", RangeAddress(sheet.UsedRange())}, {"numberStoredAsText", 1}}).Close();
        if (!sheet.Figures().empty()) {
            const std::string drawing = "xl/drawings/drawing" + std::to_string(number) + ".xml";
            // The drawing is added under the sheet's part, so the id returned is one that this
            // sheet can use.
            xml.Empty("drawing", {{"r:id", m_package.AddPart(part, drawing, kDrawing, DrawingXml(sheet, drawing))}});
        }
        return m_package.AddPart(kBookPart, part, kSheet, xml.Finish());
    }

    void WriteView(XmlWriter& xml, const Worksheet& sheet) const
    {
        xml.Open("sheetPr").Empty("pageSetUpPr", {{"fitToPage", 1}}).Close();
        xml.Empty("dimension", {{"ref", RangeAddress(sheet.UsedRange())}});
        xml.Open("sheetViews");
        xml.Empty("sheetView", {{"showGridLines", sheet.ShowsGridlines()},
                                {"tabSelected", &sheet == m_book.ActiveSheet()},
                                {"workbookViewId", 0}});
        xml.Close().Empty("sheetFormatPr", {{"defaultRowHeight", sheet.DefaultRowHeight()}, {"customHeight", 1}});
    }

    void WriteColumns(XmlWriter& xml, const Worksheet& sheet)
    {
        xml.Open("cols");
        for (const auto& [first, last, pixels] : sheet.ColumnRuns()) {
            // Columns count from 1 here, and widths are in characters of 7 pixels: a run from 0 to
            // 2 with 70 pixels gives min 1, max 3 and width 10.
            xml.Empty("col", {{"min", first + 1},
                              {"max", last + 1},
                              {"width", pixels / 7.0},
                              {"style", FormatNumber(m_book.DefaultFormatNumber())},
                              {"customWidth", 1}});
        }
        xml.Close();
    }

    void WriteRows(XmlWriter& xml, const Worksheet& sheet)
    {
        xml.Open("sheetData");
        for (const auto& [index, row] : sheet.Rows()) {
            xml.Open("row", {{"r", index + 1}, {"ht", sheet.RowHeight(index)}, {"customHeight", 1}});
            for (const auto& [column, cell] : row.cells)
                WriteCell(xml, CellAddress(index, column), cell);
            xml.Close();
        }
        xml.Close();
    }

    void WriteCell(XmlWriter& xml, const std::string& address, const Worksheet::Cell& cell)
    {
        const int format = FormatNumber(cell.format);
        if (cell.text.IsEmpty()) {
            xml.Empty("c", {{"r", address}, {"s", format}});
            return;
        }
        SharedString string{cell.text};
        // Runs with their own properties do not take the cell's font, so it is copied from the
        // cell's format.
        if (std::ranges::any_of(cell.text.Runs(), [](const TextRun& run) { return run.script != Script::None; }))
            string.font = m_formats[format].font;
        xml.Open("c", {{"r", address}, {"s", format}, {"t", "s"}});
        xml.Text("v", std::to_string(m_strings.Add(string))).Close();
    }

    static void WriteMerges(XmlWriter& xml, const std::vector<CellRange>& merges)
    {
        if (merges.empty())
            return;
        xml.Open("mergeCells", {{"count", merges.size()}});
        for (const CellRange& merge : merges)
            xml.Empty("mergeCell", {{"ref", RangeAddress(merge)}});
        xml.Close();
    }

    static void WritePageSetup(XmlWriter& xml)
    {
        const double margin = kPageMarginInches;
        xml.Empty("pageMargins", {{"left", margin},
                                  {"right", margin},
                                  {"top", margin},
                                  {"bottom", margin},
                                  {"header", margin},
                                  {"footer", margin}});
        // A height of 0 allows any number of pages, while the width stays at its default of one.
        // This depends on the fitToPage that WriteView sets.
        xml.Empty("pageSetup", {{"paperSize", kPaperA4}, {"fitToHeight", 0}, {"orientation", "portrait"}});
    }

    std::string DrawingXml(const Worksheet& sheet, const std::string& part)
    {
        XmlWriter xml("xdr:wsDr", {{"xmlns:xdr", "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"},
                                   {"xmlns:a", kDrawingNamespace},
                                   {"xmlns:r", kRelationshipsNamespace}});
        int number = 0;
        // Pictures are added under the drawing's part, not the sheet's, because their ids are used
        // inside the drawing.
        for (const Worksheet::Figure& figure : sheet.Figures())
            WriteFigure(xml, figure, ++number, m_package.AddPicture(part, *figure.picture));
        return xml.Finish();
    }

    static void WriteFigure(XmlWriter& xml, const Worksheet::Figure& figure, int number, const std::string& pictureId)
    {
        // The anchor ties only the upper left corner to a cell and states the size itself, so a
        // change of column widths does not stretch the picture.
        xml.Open("xdr:oneCellAnchor").Open("xdr:from");
        xml.Text("xdr:col", std::to_string(figure.column)).Text("xdr:colOff", "0");
        xml.Text("xdr:row", std::to_string(figure.row)).Text("xdr:rowOff", "0").Close();
        xml.Empty("xdr:ext", {{"cx", ToEmu(figure.width)}, {"cy", ToEmu(figure.height)}});
        xml.Open("xdr:pic").Open("xdr:nvPicPr");
        xml.Empty("xdr:cNvPr", {{"id", number + 1}, {"name", "Picture " + std::to_string(number)}});
        xml.Empty("xdr:cNvPicPr").Close();
        WritePictureFill(xml.Open("xdr:blipFill"), pictureId);
        WritePictureShape(xml.Close().Open("xdr:spPr"), figure.width, figure.height);
        // Ends "spPr" and "pic", and at last the anchor. This count holds only if the two picture
        // helpers leave as many elements open as they found.
        xml.Close(2).Empty("xdr:clientData").Close();
    }

    const Workbook& m_book;
    Package m_package;
    Catalog<CellFormat> m_formats;
    std::vector<std::optional<int>> m_formatsInUse; ///< for each format of the workbook, its number in m_formats
    Catalog<SharedString> m_strings;
};

} // namespace

FileImage WriteXlsx(const Workbook& book)
{
    return book.IsComplete() ? XlsxWriter(book).Write() : std::nullopt;
}

} // namespace zyr::office
