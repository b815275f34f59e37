// Writes a workbook in the binary format (BIFF8): a stream of records in a compound file.

#include "framework/convert.h"
#include "office/detail/workbook_files.h"
#include "office/detail/xls_drawing.h"

#include <algorithm>
#include <bit>

namespace zyr::office {
namespace {

// Builds the globals, with fonts, formats, colours, sheet list and shared strings, and puts the
// sheets behind them. WriteXls checks the book and hands it to XlsWriter, whose Write produces the
// sheets first: their cells fill the string table, and the sheet list needs their positions. Cells
// and columns refer to formats by number, so formats go out in the order of the book's catalog,
// after the built-in ones. Fonts and formats fill the palette, which therefore follows them.
// RecordStream puts type and length before each record and splits content that is too long.
enum class Record {
    EndOfFile = 0x000A,
    LeftMargin = 0x0026,
    RightMargin = 0x0027,
    TopMargin = 0x0028,
    BottomMargin = 0x0029,
    Font = 0x0031,
    Continue = 0x003C,
    BookWindow = 0x003D,
    CodePage = 0x0042,
    Obj = 0x005D,
    ColumnInfo = 0x007D,
    SheetOptions = 0x0081,
    BoundSheet = 0x0085,
    Palette = 0x0092,
    PageSetup = 0x00A1,
    Format = 0x00E0,
    MergedCells = 0x00E5,
    DrawingGroup = 0x00EB,
    Drawing = 0x00EC,
    SharedStrings = 0x00FC,
    StringCell = 0x00FD,
    Dimensions = 0x0200,
    BlankCell = 0x0201,
    Row = 0x0208,
    DefaultRowHeight = 0x0225,
    SheetWindow = 0x023E,
    Style = 0x0293,
    BeginOfFile = 0x0809,
};

enum class Substream { Globals = 0x0005, Worksheet = 0x0010 };

constexpr std::size_t kMaxRecordSize = 8224;
constexpr int kUtf16Flag = 1;
constexpr int kTwipsPerPoint = 20;
constexpr int kBuiltInFonts = 4;
constexpr int kStyleFormats = 15;
// Cells name their format in 16 bits, counted from behind the style formats: with 65520 formats
// the last one gets number 15 + 65519 = 65534.
constexpr int kMaxFormats = 0xFFFF - kStyleFormats;

class RecordStream : public Bytes {
public:
    /// Content that exceeds a record goes on in continuation records.
    void Add(Record type, std::string_view content = {})
    {
        // The body runs once even for empty content, as EndOfFile needs a record of length zero.
        // Content of 10000 bytes becomes a record of 8224 bytes and a Continue of 1776.
        do {
            const std::string_view part = content.substr(0, kMaxRecordSize);
            U16(static_cast<int>(type)).U16(part.size()).Raw(part);
            content.remove_prefix(part.size());
            type = Record::Continue;
        } while (!content.empty());
    }

    void Begin(Substream kind)
    {
        constexpr int kVersion = 0x0600;
        constexpr int kBuild = 0x0DBB;
        constexpr int kYear = 1996;
        Add(Record::BeginOfFile,
            Bytes().U16(kVersion).U16(static_cast<int>(kind)).U16(kBuild).U16(kYear).U32(0).U32(6));
    }
};

// The length takes one byte and counts UTF-16 units, so a text may have at most 255.
Bytes ShortString(const CString& text)
{
    const std::u16string units = ToUtf16(text);
    return Bytes().U8(units.size()).U8(kUtf16Flag).Utf16(units);
}

Bytes Real(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return Bytes().U32(bits).U32(bits >> 32);
}

/// The 56 colours that a file can hold: the first that are asked for. Later ones get the nearest of them.
class Palette {
public:
    Palette()
    {
        IndexOf(RGB(0, 0, 0));
        IndexOf(RGB(255, 255, 255));
    }

    // Indexes run from 8 to 63, which fits the seven bits that FormatContent gives a colour and
    // stays below its automatic colours 64 and 65.
    unsigned IndexOf(COLORREF color)
    {
        if (m_colors.Size() < kSize)
            return kFirstIndex + m_colors.Add(color);
        // In a full palette, a colour that is already there has distance 0 to itself and so keeps
        // its earlier index.
        const auto nearest = std::ranges::min_element(m_colors, {}, [&](COLORREF c) { return Distance(c, color); });
        return kFirstIndex + static_cast<unsigned>(nearest - m_colors.begin());
    }

    Bytes Content() const
    {
        Bytes content;
        content.U16(kSize);
        for (int i = 0; i < kSize; ++i)
            content.U32(i < m_colors.Size() ? m_colors[i] & 0xFFFFFF : 0);
        return content;
    }

private:
    static constexpr int kSize = 56;
    static constexpr unsigned kFirstIndex = 8;

    static int Distance(COLORREF a, COLORREF b)
    {
        const int red = GetRValue(a) - GetRValue(b);
        const int green = GetGValue(a) - GetGValue(b);
        const int blue = GetBValue(a) - GetBValue(b);
        return red * red + green * green + blue * blue;
    }

    Catalog<COLORREF> m_colors;
};

class SharedStrings {
public:
    // Joins the runs into one string, so the scripts of a text are not kept in this format. The
    // result is the number that a StringCell record stores.
    int Add(const RichText& text)
    {
        std::u16string units;
        for (const TextRun& run : text.Runs())
            units += ToUtf16(run.text);
        ++m_uses;
        return m_strings.Add(units);
    }

    /// A string may be cut between two characters; the continuation record then repeats its encoding flag.
    void Write(RecordStream& stream) const
    {
        // Two bytes of length, one of flag and four for a character that may be a surrogate pair.
        // At 8217 bytes a string can still start: length and flag bring the content to 8220, and
        // two units fit.
        constexpr std::size_t kHeaderAndFirstCharacter = 7;
        Record type = Record::SharedStrings;
        Bytes content = Bytes().U32(m_uses).U32(m_strings.Size());
        // The first part goes out as SharedStrings, later ones as Continue. Cutting is done here
        // because RecordStream::Add could cut inside a character and would not repeat the flag.
        const auto flush = [&] { stream.Add(std::exchange(type, Record::Continue), std::exchange(content, {})); };

        for (std::u16string_view rest : m_strings) {
            if (content.Size() + kHeaderAndFirstCharacter > kMaxRecordSize)
                flush();
            content.U16(rest.size());
            while (true) {
                content.U8(kUtf16Flag);
                // A lone string of 5000 letters starts after 11 bytes, so (8224 - 11) / 2 = 4106
                // units fit; the other 894 follow the flag in the next record.
                const std::size_t count = CountFitting(rest, (kMaxRecordSize - content.Size()) / 2);
                content.Utf16(rest.substr(0, count));
                rest.remove_prefix(count);
                if (rest.empty())
                    break;
                flush();
            }
        }
        flush();
    }

private:
    /// Never parts a surrogate pair.
    static std::size_t CountFitting(std::u16string_view units, std::size_t room)
    {
        if (units.size() <= room)
            return units.size();
        // A low surrogate at the cut means that its partner stands just before it, so the cut
        // moves one unit back.
        return (units[room] & 0xFC00) == 0xDC00 ? room - 1 : room;
    }

    Catalog<std::u16string> m_strings;
    std::size_t m_uses = 0;
};

class XlsWriter {
public:
    explicit XlsWriter(const Workbook& book) : m_book(book), m_drawings(MakeXlsDrawings(book)) {}

    FileImage Write()
    {
        RecordStream sheets;
        std::vector<std::size_t> offsets;
        for (const auto& sheet : m_book.Sheets()) {
            // Until push_back runs, the size of offsets is the index of the current sheet.
            const std::vector<Bytes>& shapes = m_drawings.sheets[offsets.size()];
            offsets.push_back(sheets.Size());
            WriteSheet(sheets, *sheet, shapes);
        }

        RecordStream stream = GlobalsStart();
        const RecordStream end = GlobalsEnd();
        // The list has the same size for any base, as a position takes four bytes, so a trial list
        // with base 0 is enough. If the globals take 3000 bytes, a sheet 1200 bytes into the sheet
        // data is listed at 4200.
        const std::size_t globalsSize = stream.Size() + SheetList(offsets, 0).Size() + end.Size();
        stream.Raw(SheetList(offsets, globalsSize)).Raw(end).Raw(sheets);
        const ContainerEntry entry{"Workbook", stream};
        return MakeCompoundFile({&entry, 1});
    }

private:
    RecordStream GlobalsStart()
    {
        constexpr int kUtf16CodePage = 1200;
        constexpr int kNormalStyle = 0x8000;
        RecordStream stream;
        stream.Begin(Substream::Globals);
        stream.Add(Record::CodePage, Bytes().U16(kUtf16CodePage));
        stream.Add(Record::BookWindow, BookWindow());
        WriteFontsAndFormats(stream);
        stream.Add(Record::Style, Bytes().U16(kNormalStyle).U8(0).U8(0xFF));
        // The fonts and formats above ask for the colours, so an earlier palette would lack them.
        stream.Add(Record::Palette, m_palette.Content());
        return stream;
    }

    RecordStream GlobalsEnd() const
    {
        RecordStream stream;
        if (m_drawings.group.Size() > 0)
            stream.Add(Record::DrawingGroup, m_drawings.group);
        m_strings.Write(stream);
        stream.Add(Record::EndOfFile);
        return stream;
    }

    RecordStream SheetList(const std::vector<std::size_t>& offsets, std::size_t base) const
    {
        RecordStream stream;
        for (std::size_t i = 0; i < offsets.size(); ++i)
            stream.Add(Record::BoundSheet,
                       Bytes().U32(base + offsets[i]).U16(0).Raw(ShortString(m_book.Sheets()[i]->Name())));
        return stream;
    }

    Bytes BookWindow() const
    {
        constexpr int kWidth = 18000;
        constexpr int kHeight = 12000;
        constexpr int kScrollBarsAndTabs = 0x0038;
        constexpr int kTabBarPerMille = 600;
        const auto& sheets = m_book.Sheets();
        const auto active = std::ranges::find(sheets, m_book.ActiveSheet(), &std::unique_ptr<Worksheet>::get);
        Bytes window = Bytes().U32(0).U16(kWidth).U16(kHeight).U16(kScrollBarsAndTabs);
        return window.U16(active - sheets.begin()).U16(0).U16(1).U16(kTabBarPerMille);
    }

    /// The first four fonts and fifteen formats are built in, and font number 4 does not exist.
    void WriteFontsAndFormats(RecordStream& stream)
    {
        const CellFormat& normal = m_book.Formats()[0];
        Catalog<Font> fonts;
        for (const CellFormat& format : m_book.Formats())
            fonts.Add(format.font);

        for (int i = 0; i < kBuiltInFonts; ++i)
            stream.Add(Record::Font, FontContent(normal.font));
        for (const Font& font : fonts)
            stream.Add(Record::Font, FontContent(font));
        for (int i = 0; i < kStyleFormats; ++i)
            stream.Add(Record::Format, FormatContent(normal, 0, true));
        // Format n of the book gets number 15 + n, on which WriteCell and WriteColumns rely, so
        // formats are written whether used or not. The font number skips 4: the first font of the
        // catalog, number 0, becomes 5.
        for (const CellFormat& format : m_book.Formats())
            stream.Add(Record::Format, FormatContent(format, kBuiltInFonts + 1 + fonts.NumberOf(format.font), false));
    }

    Bytes FontContent(const Font& font)
    {
        constexpr int kDefaultCharacterSet = 1;
        Bytes content;
        content.U16(Round(font.size * kTwipsPerPoint))
            .U16(font.bold | font.italic << 1 | font.underline << 2 | font.strikeOut << 3);
        content.U16(m_palette.IndexOf(font.color)).U16(font.bold ? 700 : 400).U16(0).U8(font.underline);
        return content.U8(0).U8(kDefaultCharacterSet).U8(0).Raw(ShortString(font.face));
    }

    Bytes FormatContent(const CellFormat& format, int font, bool isStyle)
    {
        constexpr int kLockedCell = 0x0001;
        constexpr int kLockedStyle = 0xFFF5;
        constexpr int kOverridesStyle = 0xF8;
        constexpr unsigned kSolid = 1;
        constexpr unsigned kAutomaticForeground = 64;
        constexpr unsigned kAutomaticBackground = 65;
        const auto line = [&](CellEdge edge) { return static_cast<unsigned>(format.borders[edge].style); };
        // An edge without a line asks for no index, so its colour takes up no place among the 56.
        const auto color = [&](CellEdge edge) {
            return line(edge) ? m_palette.IndexOf(format.borders[edge].color) : 0;
        };

        Bytes content;
        content.U16(font).U16(0).U16(isStyle ? kLockedStyle : kLockedCell);
        content.U8(static_cast<int>(format.horizontal) | static_cast<int>(format.vertical) << 4).U16(0);
        content.U8(isStyle ? 0 : kOverridesStyle);
        // Four bits for each edge: style 1 on the left and 2 on top give 0x0201.
        content.U16(line(LeftEdge) | line(RightEdge) << 4 | line(TopEdge) << 8 | line(BottomEdge) << 12);
        content.U16(color(LeftEdge) | color(RightEdge) << 7);
        content.U32(color(TopEdge) | color(BottomEdge) << 7 | (format.fill ? kSolid << 26 : 0));
        // A solid pattern shows its foreground colour, so the fill goes there. Without a fill the
        // value is 64 + 65 * 128 = 0x20C0.
        return content.U16((format.fill ? m_palette.IndexOf(*format.fill) : kAutomaticForeground) | kAutomaticBackground
                                                                                                        << 7);
    }

    void WriteSheet(RecordStream& stream, const Worksheet& sheet, const std::vector<Bytes>& shapes)
    {
        const CellRange used = sheet.UsedRange();
        stream.Begin(Substream::Worksheet);
        stream.Add(Record::DefaultRowHeight, Bytes().U16(1).U16(Round(sheet.DefaultRowHeight() * kTwipsPerPoint)));
        WritePageSetup(stream);
        WriteColumns(stream, sheet);
        // The ends are one past the last used row and column: cells up to row 9 and column 3 give
        // 10 and 4.
        stream.Add(Record::Dimensions, Bytes().U32(0).U32(used.lastRow + 1).U16(0).U16(used.lastColumn + 1).U16(0));
        WriteRows(stream, sheet);
        WriteFigures(stream, shapes);
        stream.Add(Record::SheetWindow, SheetWindow(sheet));
        WriteMerges(stream, sheet.Merges());
        stream.Add(Record::EndOfFile);
    }

    static void WritePageSetup(RecordStream& stream)
    {
        constexpr int kFitToPage = 0x05C1;
        constexpr int kPortrait = 0x0002;
        constexpr int kDpi = 600;
        const Bytes margin = Real(kPageMarginInches);
        stream.Add(Record::SheetOptions, Bytes().U16(kFitToPage));
        for (const Record side : {Record::LeftMargin, Record::RightMargin, Record::TopMargin, Record::BottomMargin})
            stream.Add(side, margin);
        // The 1 and 0 before the orientation mean one page in width and any number in height. They
        // count only with the fit-to-page option; otherwise the scale of 100 percent does.
        Bytes setup = Bytes().U16(kPaperA4).U16(100).U16(1).U16(1).U16(0).U16(kPortrait).U16(kDpi).U16(kDpi);
        stream.Add(Record::PageSetup, setup.Raw(margin).Raw(margin).U16(1));
    }

    void WriteColumns(RecordStream& stream, const Worksheet& sheet) const
    {
        // Widths are in 1/256 of a character that is 7 pixels wide: 70 pixels give 2560. From 1792
        // pixels on, the result would exceed 16 bits and is capped.
        constexpr double kUnitsPerPixel = 256.0 / 7.0;
        for (const auto& [first, last, pixels] : sheet.ColumnRuns()) {
            Bytes column = Bytes().U16(first).U16(last).U16(std::min(Round(pixels * kUnitsPerPixel), 0xFFFF));
            stream.Add(Record::ColumnInfo, column.U16(kStyleFormats + m_book.DefaultFormatNumber()).U32(0));
        }
    }

    /// Rows come in blocks: the ROW records of up to 32 rows, then their cells.
    void WriteRows(RecordStream& stream, const Worksheet& sheet)
    {
        constexpr int kRowsPerBlock = 32;
        constexpr int kFixedHeight = 0x000F'0140;
        // Holds back the cells of the current block until its ROW records are all in the stream.
        RecordStream cells;
        int block = 0;
        for (const auto& [index, row] : sheet.Rows()) {
            // Rows must come in rising order. With rows 0 to 40, row 32 changes the block from 0
            // to 1, which puts the cells of rows 0 to 31 ahead of its own record. The last block
            // is flushed after the loop.
            if (std::exchange(block, index / kRowsPerBlock) != index / kRowsPerBlock)
                stream.Raw(std::exchange(cells, {}));
            Bytes content = Bytes().U16(index).U16(0).U16(row.cells.empty() ? 0 : row.cells.rbegin()->first + 1);
            stream.Add(Record::Row,
                       content.U16(Round(sheet.RowHeight(index) * kTwipsPerPoint)).U32(0).U32(kFixedHeight));
            for (const auto& [column, cell] : row.cells)
                WriteCell(cells, index, column, cell);
        }
        stream.Raw(cells);
    }

    // A cell without text still gets a record, because its format may show a fill or borders.
    void WriteCell(RecordStream& stream, int row, int column, const Worksheet::Cell& cell)
    {
        Bytes content = Bytes().U16(row).U16(column).U16(kStyleFormats + cell.format);
        if (cell.text.IsEmpty())
            stream.Add(Record::BlankCell, content);
        else
            stream.Add(Record::StringCell, content.U32(m_strings.Add(cell.text)));
    }

    static void WriteFigures(RecordStream& stream, const std::vector<Bytes>& shapes)
    {
        enum Field { End = 0x00, ClipboardFormat = 0x07, PictureFlags = 0x08, Common = 0x15 };
        constexpr int kPictureObject = 8;
        constexpr int kLockedAndPrinted = 0x6011;
        int number = 0;
        for (const Bytes& shape : shapes) {
            // The size 18 covers the rest of this field: kind, number and flags of two bytes each,
            // and the twelve zeros on the next line.
            Bytes object = Bytes().U16(Common).U16(18).U16(kPictureObject).U16(++number).U16(kLockedAndPrinted);
            object.Zeros(12).U16(ClipboardFormat).U16(2).U16(0xFFFF).U16(PictureFlags).U16(2).U16(0).U16(End).U16(0);
            stream.Add(Record::Drawing, shape);
            stream.Add(Record::Obj, object);
        }
    }

    Bytes SheetWindow(const Worksheet& sheet) const
    {
        constexpr int kUsualView = 0x00B4;
        constexpr int kGridlines = 0x0002;
        constexpr int kSelectedAndShown = 0x0600;
        constexpr int kAutomaticGridColor = 64;
        // Only the active sheet is marked as selected; with gridlines its flags come to 0x06B6.
        const int flags = kUsualView | (sheet.ShowsGridlines() ? kGridlines : 0) |
                          (&sheet == m_book.ActiveSheet() ? kSelectedAndShown : 0);
        return Bytes().U16(flags).U32(0).U32(kAutomaticGridColor).Zeros(8);
    }

    static void WriteMerges(RecordStream& stream, std::span<const CellRange> merges)
    {
        // The count and 1026 ranges of eight bytes make 8210 bytes, so Add never has to split the
        // record. A sheet with 2000 merges gets records of 1026 and 974, and one without merges
        // gets none.
        constexpr std::size_t kMergesPerRecord = 1026;
        while (!merges.empty()) {
            const std::size_t count = std::min(merges.size(), kMergesPerRecord);
            Bytes content = Bytes().U16(count);
            for (const CellRange& merge : merges.first(count))
                content.U16(merge.firstRow).U16(merge.lastRow).U16(merge.firstColumn).U16(merge.lastColumn);
            stream.Add(Record::MergedCells, content);
            merges = merges.subspan(count);
        }
    }

    const Workbook& m_book;
    const XlsDrawings m_drawings;
    Palette m_palette;
    SharedStrings m_strings;
};

} // namespace

FileImage WriteXls(const Workbook& book)
{
    if (!book.IsComplete() || book.Formats().Size() > kMaxFormats)
        return std::nullopt;
    return XlsWriter(book).Write();
}

} // namespace zyr::office
