// Writes a document as an RTF file of ASCII characters.

#include "framework/convert.h"
#include "office/detail/catalog.h"
#include "office/detail/document_files.h"
#include "office/detail/storage.h"

namespace zyr::office {
namespace {

constexpr int kListNumber = 1;
constexpr int kPaddingInTwips = 3;
constexpr std::size_t kBytesPerWrite = 1 << 16;
constexpr std::string_view kHexDigits = "0123456789abcdef";

constexpr std::string_view kAlignmentWords[] = {"ql", "qc", "qr", "qj"};
constexpr std::string_view kLineWords[] = {"brdrnone", "brdrs", "brdrdot", "brdrdash", "brdrdb"};
constexpr std::string_view kEdgeWords[] = {"clbrdrt", "clbrdrl", "clbrdrb", "clbrdrr"};
constexpr std::string_view kPictureWords[] = {"emfblip", "pngblip", "jpegblip", "dibitmap0"};

/// RTF source. Text is escaped on its way in.
class Rtf {
public:
    Rtf& Word(std::string_view word)
    {
        m_source.append("\\").append(word);
        m_needsDelimiter = true;
        return *this;
    }

    Rtf& Word(std::string_view word, std::int64_t value)
    {
        Word(word).m_source += std::to_string(value);
        return *this;
    }

    Rtf& WordIf(bool condition, std::string_view word) { return condition ? Word(word) : *this; }
    Rtf& Open() { return Raw("{"); }
    Rtf& Open(std::string_view word) { return Open().Word(word); }
    Rtf& Close() { return Raw("}"); }
    Rtf& NewLine() { return Raw("\r\n"); }
    Rtf& Code(std::size_t byte) { return Raw("\\'").Hex(byte); }

    Rtf& Raw(std::string_view source)
    {
        m_source += source;
        m_needsDelimiter = false;
        return *this;
    }

    Rtf& Text(const CString& text)
    {
        for (const char16_t unit : ToUtf16(text))
            Character(unit);
        return *this;
    }

    /// An entry of one of the tables, which ends at its semicolon.
    Rtf& Name(const CString& name)
    {
        for (const char16_t unit : ToUtf16(name))
            Character(unit == u';' ? u',' : unit);
        return Raw(";");
    }

    Rtf& Data(std::string_view bytes)
    {
        constexpr std::size_t kBytesPerLine = 64;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (i % kBytesPerLine == 0)
                NewLine();
            Hex(static_cast<unsigned char>(bytes[i]));
        }
        return *this;
    }

    const std::string& Source() const { return m_source; }

    void FlushTo(const ByteSink& sink)
    {
        sink(m_source);
        m_source.clear();
    }

private:
    Rtf& Hex(std::size_t byte)
    {
        m_source += kHexDigits[byte >> 4 & 0xF];
        m_source += kHexDigits[byte & 0xF];
        return *this;
    }

    void Character(char16_t unit)
    {
        if (unit == u'\t') {
            Word("tab");
        } else if (unit > u'~') {
            Word("u", static_cast<std::int16_t>(unit)).Code('?');
        } else if (unit >= u' ') {
            if (unit == u'\\' || unit == u'{' || unit == u'}')
                m_source += '\\';
            else if (m_needsDelimiter)
                m_source += ' ';
            m_source += static_cast<char>(unit);
            m_needsDelimiter = false;
        }
    }

    std::string m_source;
    bool m_needsDelimiter = false;
};

class RtfWriter {
public:
    explicit RtfWriter(const Document& document) : m_document(document) {}

    /// The font and colour tables come first in the file but are known last, so a dry run collects them. That is
    /// cheaper than holding a file in which every picture has twice its size.
    void Write(const ByteSink& sink)
    {
        WriteContent([](std::string_view) {});
        sink(Prologue().Source());
        m_writesPictures = true;
        WriteContent(sink);
    }

private:
    void WriteContent(const ByteSink& sink)
    {
        WriteStyleSheet();
        WriteList();
        m_rtf.Open("*\\generator").Name(m_document.program).Close();
        WritePage();
        WriteMargin("header", m_document.header);
        WriteMargin("footer", m_document.footer);
        for (const Block& block : m_document.ShownBody()) {
            std::visit([this](const auto& content) { WriteBlock(content); }, block);
            if (m_rtf.Source().size() >= kBytesPerWrite)
                m_rtf.FlushTo(sink);
        }
        m_rtf.Close().FlushTo(sink);
    }

    Rtf Prologue() const
    {
        Rtf rtf;
        rtf.Open("rtf1").Word("ansi").Word("ansicpg", 1252).Word("uc", 1).Word("deff", 0).NewLine().Open("fonttbl");
        for (int number = 0; number < m_faces.Size(); ++number)
            rtf.Open().Word("f", number).Word("fnil").Word("fcharset", 0).Name(m_faces[number]).Close();
        rtf.Close().NewLine().Open("colortbl").Raw(";");
        for (const COLORREF color : m_colors)
            rtf.Word("red", GetRValue(color)).Word("green", GetGValue(color)).Word("blue", GetBValue(color)).Raw(";");
        rtf.Close().NewLine();
        return rtf;
    }

    /// Colour 0 is the automatic one.
    int ColorNumber(COLORREF color) { return m_colors.Add(color) + 1; }

    void WriteStyleSheet()
    {
        m_styleWords.clear();
        m_rtf.Open("stylesheet");
        for (int style = 0; style < std::ssize(m_document.styles); ++style) {
            m_styleWords.push_back(StyleWords(style));
            m_rtf.NewLine().Open().Raw(m_styleWords.back());
            if (style != kNormalStyle)
                m_rtf.Word("sbasedon", kNormalStyle);
            m_rtf.Word("snext", style).Name(m_document.styles[style].name).Close();
        }
        m_rtf.Close().NewLine();
    }

    /// A paragraph has to repeat all that its style says.
    std::string StyleWords(int number)
    {
        const ParagraphStyle& style = m_document.styles[number];
        const LineSpacing spacing = style.spacing.value_or(*m_document.styles[kNormalStyle].spacing);
        Rtf rtf;
        rtf.Word("s", number).Word(kAlignmentWords[static_cast<int>(style.alignment)]);
        rtf.Word("sb", spacing.before).Word("sa", spacing.after).Word("sl", spacing.line).Word("slmult", 1);
        rtf.WordIf(style.keepsLinesTogether, "keep");
        if (const std::optional<int> level = m_document.ListLevelOf(number))
            rtf.Word("ls", kListNumber).Word("ilvl", *level);
        WriteIndents(rtf, m_document.IndentsOf(number));
        for (const TabStop& stop : style.tabStops) {
            rtf.WordIf(stop.alignment == Alignment::Center, "tqc").WordIf(stop.alignment == Alignment::Right, "tqr");
            rtf.WordIf(stop.dotted, "tldot").Word("tx", stop.position);
        }
        if (style.outlineLevel)
            rtf.Word("outlinelevel", *style.outlineLevel);
        WriteFont(rtf, style.font);
        return rtf.Source();
    }

    static void WriteIndents(Rtf& rtf, const Indents& indents)
    {
        rtf.Word("fi", indents.firstLine).Word("li", indents.left).Word("ri", indents.right);
    }

    void WriteFont(Rtf& rtf, const Font& font)
    {
        rtf.Word("f", m_faces.Add(font.face)).Word("fs", HalfPoints(font)).Word("cf", ColorNumber(font.color));
        rtf.WordIf(font.bold, "b").WordIf(font.italic, "i").WordIf(font.underline, "ul");
    }

    void WriteList()
    {
        if (m_document.list.empty())
            return;
        m_rtf.Open("*\\listtable").Open("list").Word("listtemplateid", kListNumber);
        for (std::size_t level = 0; level < kListLevels; ++level)
            WriteListLevel(level < m_document.list.size() ? m_document.list[level] : ListLevel{});
        m_rtf.Word("listid", kListNumber).Close().Close().NewLine();
        m_rtf.Open("*\\listoverridetable").Open("listoverride").Word("listid", kListNumber);
        m_rtf.Word("listoverridecount", 0).Word("ls", kListNumber).Close().Close().NewLine();
    }

    void WriteListLevel(const ListLevel& level)
    {
        constexpr int kBullet = 23;
        m_rtf.NewLine().Open("listlevel").Word("levelnfc", level.isBullet ? kBullet : 0).Word("leveljc", 0);
        m_rtf.Word("levelfollow", level.followedByTab ? 0 : 1).Word("levelstartat", level.start);
        if (!level.restarts)
            m_rtf.Word("levelnorestart", 1);
        WriteLevelText(level.format.View());
        WriteIndents(m_rtf, level.indents);
        m_rtf.Word("jclisttab").Word("tx", level.indents.left).Close();
    }

    /// The length, the text with a level's number as one code, then where those codes stand.
    void WriteLevelText(std::wstring_view format)
    {
        Rtf text;
        Rtf positions;
        std::size_t length = 0;
        for (std::size_t i = 0; i < format.size(); ++i) {
            if (format[i] == L'%' && i + 1 < format.size() && format[i + 1] >= L'1' && format[i + 1] <= L'9') {
                text.Code(format[++i] - L'1');
                positions.Code(++length);
            } else {
                text.Text(CString(format[i]));
                length += ToUtf16(CString(format[i])).size();
            }
        }
        m_rtf.Open("leveltext").Code(length).Raw(text.Source()).Raw(";").Close();
        m_rtf.Open("levelnumbers").Raw(positions.Source()).Raw(";").Close();
    }

    void WritePage()
    {
        m_rtf.Word("paperw", kPageWidth)
            .Word("paperh", kPageHeight)
            .Word("margl", kSideMargin)
            .Word("margr", kSideMargin);
        m_rtf.Word("margt", kTopAndBottomMargin).Word("margb", kTopAndBottomMargin).Word("viewkind", 1);
        m_rtf.Word("sectd").Word("headery", kHeaderDistance).Word("footery", kHeaderDistance).NewLine();
    }

    void WriteMargin(std::string_view destination, const std::vector<Paragraph>& paragraphs)
    {
        if (paragraphs.empty())
            return;
        m_rtf.Open(destination);
        for (const Paragraph& paragraph : paragraphs)
            WriteBlock(paragraph);
        m_rtf.Close().NewLine();
    }

    void WriteBlock(const Paragraph& paragraph) { WriteParagraph(paragraph, false).Word("par").NewLine(); }

    Rtf& WriteParagraph(const Paragraph& paragraph, bool inTable)
    {
        const int style = m_document.ShownStyle(paragraph);
        m_rtf.Word("pard").Word("plain").Raw(m_styleWords[style]);
        m_rtf.WordIf(inTable, "intbl").WordIf(paragraph.startsPage, "pagebb");
        if (paragraph.alignment)
            m_rtf.Word(kAlignmentWords[static_cast<int>(*paragraph.alignment)]);

        m_scriptSize = FieldScriptSize(m_document.styles[style].font);
        for (const Inline& item : paragraph.inlines) {
            m_rtf.Open();
            if (item.format.bold)
                m_rtf.Word(*item.format.bold ? "b" : "b0");
            if (item.format.color)
                m_rtf.Word("cf", ColorNumber(*item.format.color));
            std::visit([this](const auto& content) { WriteInline(content); }, item.content);
            m_rtf.Close();
        }
        return m_rtf;
    }

    void WriteInline(const std::wstring& text) { m_rtf.Text(text); }

    void WriteInline(const Field& field)
    {
        m_rtf.Open("field").Open("*\\fldinst");
        for (const TextRun& run : field.instruction.Runs()) {
            m_rtf.Open();
            if (run.script != Script::None)
                m_rtf.Word("fs", m_scriptSize);
            m_rtf.Text(run.text).Close();
        }
        m_rtf.Close().Open("fldrslt");
        for (const TextRun& run : field.result.Runs()) {
            m_rtf.Open().WordIf(run.script == Script::Sub, "sub").WordIf(run.script == Script::Super, "super");
            m_rtf.Text(run.text).Close();
        }
        m_rtf.Close().Close();
    }

    void WriteInline(const InlinePicture& placed)
    {
        if (!m_writesPictures)
            return;
        const Picture& picture = *placed.picture;
        // A metafile states its size in hundredths of a millimetre, the others in pixels.
        const double unitsPerPoint = (picture.kind == PictureKind::Metafile ? 2540.0 : 96.0) / 72.0;
        m_rtf.Open("pict").Word(kPictureWords[static_cast<int>(picture.kind)]);
        m_rtf.Word("picw", Round(picture.width * unitsPerPoint)).Word("pich", Round(picture.height * unitsPerPoint));
        m_rtf.Word("picwgoal", Round(placed.width * kTwipsPerPoint));
        m_rtf.Word("pichgoal", Round(placed.height * kTwipsPerPoint)).Data(picture.Payload()).Close();
    }

    void WriteBlock(const Table& table)
    {
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            const std::vector<PlacedCell> cells = table.PlaceRow(row);
            m_rtf.Word("trowd").Word("trgaph", kCellSidePadding).Word("trleft", 0);
            m_rtf.Word("trpaddt", kCellTopAndBottomPadding).Word("trpaddft", kPaddingInTwips);
            m_rtf.Word("trpaddb", kCellTopAndBottomPadding).Word("trpaddfb", kPaddingInTwips);
            std::int64_t right = 0;
            for (const PlacedCell& cell : cells) {
                WriteCellDefinition(cell);
                m_rtf.Word("cellx", right += cell.width).NewLine();
            }
            for (const PlacedCell& cell : cells) {
                for (std::size_t i = 0; i < cell.paragraphs.size(); ++i)
                    WriteParagraph(*cell.paragraphs[i], true).Word(i + 1 < cell.paragraphs.size() ? "par" : "cell");
            }
            m_rtf.Word("row").NewLine();
        }
    }

    void WriteCellDefinition(const PlacedCell& cell)
    {
        m_rtf.WordIf(cell.merge == VerticalMerge::First, "clvmgf");
        m_rtf.WordIf(cell.merge == VerticalMerge::Continued, "clvmrg").Word("clvertalc");
        for (std::size_t edge = 0; edge < cell.borders.size(); ++edge)
            WriteBorder(kEdgeWords[edge], cell.borders[edge]);
        if (cell.shading)
            m_rtf.Word("clcbpat", ColorNumber(*cell.shading));
    }

    void WriteBorder(std::string_view edge, const TableBorder& border)
    {
        if (border.line == BorderLine::None)
            return;
        m_rtf.Word(edge).Word(kLineWords[static_cast<int>(border.line)]);
        m_rtf.Word("brdrw", border.width * kTwipsPerPoint / 8).Word("brdrcf", ColorNumber(border.color));
    }

    const Document& m_document;
    Rtf m_rtf;
    Catalog<CString> m_faces;
    Catalog<COLORREF> m_colors;
    std::vector<std::string> m_styleWords;
    int m_scriptSize = 0;
    bool m_writesPictures = false;
};

} // namespace

bool StoreRtf(DraftFile& file, const Document& document)
{
    return StreamFile(file, [&](const ByteSink& sink) { RtfWriter(document).Write(sink); });
}

} // namespace zyr::office
