// Writes a document as a .docx package.

#include "office/detail/document_files.h"
#include "office/detail/package.h"

#include <numeric>

namespace zyr::office {
namespace {

// Turns a document into the XML parts of a Word package. WriteDocx adds the parts one after
// another. For the body, a StoryWriter walks the blocks, and pictures, header and footer join the
// same package on the way, since the XML needs their relationship ids. Styles, list levels and the
// body refer to each other only by ids, which come from StyleId and kListNumber, so both sides of
// a reference must use these. Child elements are written in the order that the WordprocessingML
// schema prescribes; new ones have to go in their schema position, not simply at the end.
constexpr std::string_view kPictureNamespace = "http://schemas.openxmlformats.org/drawingml/2006/picture";
constexpr const char* kDocumentPart = "word/document.xml";
// In WordprocessingML a w:numId of 0 means "no numbering", so the single list is number 1. The
// styles and the numbering part must agree on it.
constexpr int kListNumber = 1;

// In each kind the first string ends the relationship type and the second is the distinctive part
// of the content type.
constexpr PartKind kDocument{"officeDocument", "wordprocessingml.document.main"};
constexpr PartKind kStyles{"styles", "wordprocessingml.styles"};
constexpr PartKind kNumbering{"numbering", "wordprocessingml.numbering"};
constexpr PartKind kSettings{"settings", "wordprocessingml.settings"};
constexpr PartKind kHeader{"header", "wordprocessingml.header"};
constexpr PartKind kFooter{"footer", "wordprocessingml.footer"};
constexpr PartKind kProperties{"extended-properties", "extended-properties"};

// Indexed by the value of Alignment, so the order must follow that enumeration. "both" is
// justified text.
constexpr std::string_view kAlignmentNames[] = {"left", "center", "right", "both"};
// Indexed by the value of the border's line kind; a new kind needs its name at the same position.
constexpr std::string_view kLineNames[] = {"nil", "single", "dotted", "dashed", "double"};
// Indexed by TableEdge and by the position in a border list. The order is also the one the schema
// demands inside w:tblBorders, w:tcBorders and w:tblCellMar.
constexpr std::string_view kEdgeNames[] = {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"};

XmlWriter NewPart(std::string_view root)
{
    return XmlWriter(root, {{"xmlns:w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
                            {"xmlns:wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
                            {"xmlns:pic", kPictureNamespace},
                            {"xmlns:a", kDrawingNamespace},
                            {"xmlns:r", kRelationshipsNamespace}});
}

// Gives back the writer, still inside the parent element, so that a call can be wrapped in another
// or followed by Close.
XmlWriter& Value(XmlWriter& xml, std::string_view element, const auto& value)
{
    return xml.Empty(element, {{"w:val", value}});
}

std::string StyleId(int style)
{
    // Style 3 becomes "Style3". Paragraphs, w:basedOn and list levels all build their references
    // here, so a change of the scheme reaches them together.
    return style == kNormalStyle ? "Normal" : "Style" + std::to_string(style);
}

std::string_view AlignmentName(Alignment alignment)
{
    return kAlignmentNames[static_cast<int>(alignment)];
}

void WriteIndents(XmlWriter& xml, const Indents& indents)
{
    // The format has no negative first line. An indent of -360 is written as w:hanging="360", one
    // of 360 as w:firstLine="360".
    xml.Empty("w:ind", {{"w:left", indents.left},
                        {"w:right", indents.right},
                        {indents.firstLine < 0 ? "w:hanging" : "w:firstLine", std::abs(indents.firstLine)}});
}

void WriteTabStops(XmlWriter& xml, const std::vector<TabStop>& stops)
{
    if (stops.empty())
        return;
    xml.Open("w:tabs");
    for (const TabStop& stop : stops) {
        xml.Empty("w:tab", {{"w:val", AlignmentName(stop.alignment)},
                            {"w:leader", stop.dotted ? "dot" : "none"},
                            {"w:pos", stop.position}});
    }
    xml.Close();
}

// Writes what the style itself sets; spacing, indents and outline level are left out when they are
// absent, so that the inherited values stay in force.
void WriteStyleLayout(XmlWriter& xml, const ParagraphStyle& style, std::optional<int> listLevel)
{
    xml.Open("w:pPr");
    if (style.keepsLinesTogether)
        xml.Empty("w:keepLines");
    // The outer Value closes w:numPr. This is the style's half of the link to its list level;
    // WriteListLevel writes the other half as w:pStyle.
    if (listLevel)
        Value(Value(xml.Open("w:numPr"), "w:ilvl", *listLevel), "w:numId", kListNumber).Close();
    WriteTabStops(xml, style.tabStops);
    // Under the "auto" rule w:line counts 240ths of a line: 240 is single spacing, 360 one and a
    // half.
    if (const auto& spacing = style.spacing) {
        xml.Empty("w:spacing", {{"w:before", spacing->before},
                                {"w:after", spacing->after},
                                {"w:line", spacing->line},
                                {"w:lineRule", "auto"}});
    }
    if (style.indents)
        WriteIndents(xml, *style.indents);
    Value(xml, "w:jc", AlignmentName(style.alignment));
    if (style.outlineLevel)
        Value(xml, "w:outlineLvl", *style.outlineLevel);
    xml.Close();
}

void WriteStyleFont(XmlWriter& xml, const Font& font)
{
    xml.Open("w:rPr");
    // Word picks the font by the kind of character. Without all four attributes, East Asian or
    // complex script text would fall back to another face.
    xml.Empty("w:rFonts",
              {{"w:ascii", font.face}, {"w:hAnsi", font.face}, {"w:eastAsia", font.face}, {"w:cs", font.face}});
    Value(xml, "w:b", font.bold);
    Value(xml, "w:i", font.italic);
    Value(xml, "w:color", HexColor(font.color));
    // The unit is half a point, so 10.5 points are written as 21.
    Value(xml, "w:sz", HalfPoints(font));
    Value(xml, "w:u", font.underline ? "single" : "none").Close();
}

std::string StylesXml(const Document& document)
{
    XmlWriter xml = NewPart("w:styles");
    // The position in the vector is the style number that StyleId encodes, so reordering the
    // styles changes their ids.
    for (int number = 0; number < std::ssize(document.styles); ++number) {
        const ParagraphStyle& style = document.styles[number];
        const bool isNormal = number == kNormalStyle;
        // Exactly one style, the normal one, is marked as the default for paragraphs; the others
        // are marked as custom and build on it.
        xml.Open(
            "w:style",
            {{"w:type", "paragraph"}, {isNormal ? "w:default" : "w:customStyle", 1}, {"w:styleId", StyleId(number)}});
        Value(xml, "w:name", style.name);
        if (!isNormal)
            Value(xml, "w:basedOn", StyleId(kNormalStyle));
        xml.Empty("w:qFormat");
        WriteStyleLayout(xml, style, document.ListLevelOf(number));
        WriteStyleFont(xml, style.font);
        xml.Close();
    }
    return xml.Finish();
}

void WriteListLevel(XmlWriter& xml, const ListLevel& level, int index)
{
    xml.Open("w:lvl", {{"w:ilvl", index}});
    Value(xml, "w:start", level.start);
    Value(xml, "w:numFmt", level.isBullet ? "bullet" : "decimal");
    // A w:lvlRestart of 0 lets the level count on when a higher level advances. The first level
    // has none above it and needs no such mark.
    if (!level.restarts && index > 0)
        Value(xml, "w:lvlRestart", 0);
    if (level.style)
        Value(xml, "w:pStyle", StyleId(*level.style));
    Value(xml, "w:suff", level.followedByTab ? "tab" : "space");
    Value(xml, "w:lvlText", level.format);
    Value(xml, "w:lvlJc", "left");
    // The tab stop sits at the left indent, where the text begins. With a left indent of 720 and a
    // first line of -360, the number starts at 360 and the text at 720.
    xml.Open("w:pPr").Open("w:tabs").Empty("w:tab", {{"w:val", "num"}, {"w:pos", level.indents.left}}).Close();
    WriteIndents(xml, level.indents);
    xml.Close(2);
}

std::string NumberingXml(const std::vector<ListLevel>& list)
{
    XmlWriter xml = NewPart("w:numbering");
    Value(xml.Open("w:abstractNum", {{"w:abstractNumId", 0}}), "w:multiLevelType", "multilevel");
    for (int index = 0; index < std::ssize(list); ++index)
        WriteListLevel(xml, list[index], index);
    // All w:abstractNum elements must precede the first w:num. The w:num is still open when Finish
    // is called, which closes what is left open.
    return Value(xml.Close().Open("w:num", {{"w:numId", kListNumber}}), "w:abstractNumId", 0).Finish();
}

/// Without it the word processor opens the file in its compatibility mode.
std::string SettingsXml()
{
    return NewPart("w:settings")
        .Open("w:compat")
        .Empty("w:compatSetting",
               {{"w:name", "compatibilityMode"}, {"w:uri", "http://schemas.microsoft.com/office/word"}, {"w:val", 15}})
        .Finish();
}

std::string PropertiesXml(const Document& document)
{
    return XmlWriter("Properties",
                     {{"xmlns", "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"}})
        .Text("Application", ToUtf8(document.program))
        .Finish();
}

/// Writes the paragraphs and tables of one part: the body, the header or the footer.
class StoryWriter {
public:
    StoryWriter(const Document& document, Package& package, std::string_view root)
        : m_document(document), m_package(package), m_xml(NewPart(root))
    {
    }

    XmlWriter& Xml() { return m_xml; }

    // The style number must be a valid index into the document's styles. Only deviations from the
    // style are written, so a paragraph without its own alignment follows the style.
    void Write(const Paragraph& paragraph)
    {
        const int style = m_document.ShownStyle(paragraph);
        Value(m_xml.Open("w:p").Open("w:pPr"), "w:pStyle", StyleId(style));
        if (paragraph.startsPage)
            m_xml.Empty("w:pageBreakBefore");
        if (paragraph.alignment)
            Value(m_xml, "w:jc", AlignmentName(*paragraph.alignment));
        m_xml.Close();

        // Must be set before the inlines are written, because fields take the size of their
        // scripts from it.
        m_scriptSize = FieldScriptSize(m_document.styles[style].font);
        for (const Inline& item : paragraph.inlines) {
            // OpenRun reads the format from this member, so it has to be in place before the
            // visit. The visit picks a WriteInline overload by the content's type; a new type of
            // content needs an overload of its own.
            m_format = item.format;
            std::visit([this](const auto& content) { WriteInline(content); }, item.content);
        }
        m_xml.Close();
    }

    void Write(const Table& table)
    {
        WriteTableProperties(m_xml.Open("w:tbl"), table);
        m_xml.Open("w:tblGrid");
        for (const int width : table.columnWidths)
            m_xml.Empty("w:gridCol", {{"w:w", width}});
        m_xml.Close();
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            m_xml.Open("w:tr");
            for (const PlacedCell& cell : table.PlaceRow(row))
                WriteCell(cell);
            m_xml.Close();
        }
        m_xml.Close();
    }

private:
    static void WriteTableProperties(XmlWriter& xml, const Table& table)
    {
        // Summed in 64 bits, so that many wide columns cannot overflow an int. Columns of 2000 and
        // 3000 give a table width of 5000.
        const auto width = std::accumulate(table.columnWidths.begin(), table.columnWidths.end(), std::int64_t{0});
        xml.Open("w:tblPr").Empty("w:tblW", {{"w:w", width}, {"w:type", "dxa"}});
        WriteBorders(xml, "w:tblBorders", table.borders);
        // With the fixed layout the word processor keeps the given column widths instead of
        // fitting them to the content.
        xml.Empty("w:tblLayout", {{"w:type", "fixed"}}).Open("w:tblCellMar");
        for (const TableEdge edge : {TopBorder, LeftBorder, BottomBorder, RightBorder}) {
            const int padding = edge == LeftBorder || edge == RightBorder ? kCellSidePadding : kCellTopAndBottomPadding;
            xml.Empty(kEdgeNames[edge], {{"w:w", padding}, {"w:type", "dxa"}});
        }
        xml.Close(2);
    }

    static void WriteBorders(XmlWriter& xml, std::string_view element, std::span<const TableBorder> borders)
    {
        xml.Open(element);
        // The position in the span selects the edge name, so a shorter list writes just the first
        // edges, and one of more than six would read past the names.
        for (std::size_t edge = 0; edge < borders.size(); ++edge) {
            const auto& [line, width, color] = borders[edge];
            xml.Empty(kEdgeNames[edge],
                      {{"w:val", kLineNames[static_cast<int>(line)]}, {"w:sz", width}, {"w:color", HexColor(color)}});
        }
        xml.Close();
    }

    void WriteCell(const PlacedCell& cell)
    {
        m_xml.Open("w:tc").Open("w:tcPr").Empty("w:tcW", {{"w:w", cell.width}, {"w:type", "dxa"}});
        if (cell.columns > 1)
            Value(m_xml, "w:gridSpan", cell.columns);
        // The first cell of a vertical merge restarts it and the cells below continue it; they are
        // still written, as each row must fill the grid.
        if (cell.merge != VerticalMerge::None)
            Value(m_xml, "w:vMerge", cell.merge == VerticalMerge::First ? "restart" : "continue");
        // Where two tables touch, some programs apply the borders of the first to both.
        WriteBorders(m_xml, "w:tcBorders", cell.borders);
        // "clear" means no pattern, so the fill colour alone is seen.
        if (cell.shading)
            m_xml.Empty("w:shd", {{"w:val", "clear"}, {"w:color", "auto"}, {"w:fill", HexColor(*cell.shading)}});
        Value(m_xml, "w:vAlign", "center").Close();
        // The format requires a paragraph in every cell, so the list must not be empty, not even
        // for a cell that continues a merge.
        for (const Paragraph* paragraph : cell.paragraphs)
            Write(*paragraph);
        m_xml.Close();
    }

    // Leaves w:r open for the content, and the caller has to close it. The properties must come
    // first in the run.
    XmlWriter& OpenRun(Script script = Script::None, std::optional<int> size = std::nullopt)
    {
        m_xml.Open("w:r").Open("w:rPr");
        // A value of false is written too: it turns off the bold of the style, while an absent
        // value keeps it.
        if (m_format.bold)
            Value(m_xml, "w:b", *m_format.bold);
        if (m_format.color)
            Value(m_xml, "w:color", HexColor(*m_format.color));
        if (size)
            Value(m_xml, "w:sz", *size);
        if (script != Script::None)
            Value(m_xml, "w:vertAlign", script == Script::Sub ? "subscript" : "superscript");
        return m_xml.Close();
    }

    void WriteInline(const std::wstring& text, Script script = Script::None)
    {
        OpenRun(script);
        // Tabs become elements of their own. For "a\tb" the pieces are "a", a tab, "b"; the last
        // search finds nothing, so the end is the text's size and the next start lies beyond it,
        // which ends the loop. Without "preserve", spaces at the ends of a piece would be lost.
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find(L'\t', start), text.size());
            if (end > start)
                m_xml.Text("w:t", ToUtf8(text.substr(start, end - start)), {{"xml:space", "preserve"}});
            if (end < text.size())
                m_xml.Empty("w:tab");
            start = end + 1;
        }
        m_xml.Close();
    }

    void WriteInline(const Field& field)
    {
        WriteFieldMark("begin");
        for (const TextRun& run : field.instruction.Runs()) {
            // The instruction's own switch already moves a script, so its run gets just the
            // smaller size. For "Sub(x,2)" the instruction is "x\s\do2(2)" with a small 2, while
            // the result below shows x with a real subscript 2.
            OpenRun(Script::None, run.script == Script::None ? std::nullopt : std::optional(m_scriptSize));
            m_xml.Text("w:instrText", ToUtf8(run.text), {{"xml:space", "preserve"}}).Close();
        }
        // The marks must come in the order begin, separate, end. What stands between the last two
        // is shown until the field is updated.
        WriteFieldMark("separate");
        for (const TextRun& run : field.result.Runs())
            WriteInline(run.text, run.script);
        WriteFieldMark("end");
    }

    void WriteFieldMark(std::string_view type) { OpenRun().Empty("w:fldChar", {{"w:fldCharType", type}}).Close(); }

    void WriteInline(const InlinePicture& picture)
    {
        // Counted up first, so numbers start at 1. The drawing and the picture inside it share
        // number and name.
        const int number = ++m_pictureCount;
        const std::string name = "Picture " + std::to_string(number);
        OpenRun().Open("w:drawing").Open("wp:inline", {{"distT", 0}, {"distB", 0}, {"distL", 0}, {"distR", 0}});
        m_xml.Empty("wp:extent", {{"cx", ToEmu(picture.width)}, {"cy", ToEmu(picture.height)}});
        m_xml.Empty("wp:docPr", {{"id", number}, {"name", name}});
        m_xml.Open("a:graphic").Open("a:graphicData", {{"uri", kPictureNamespace}}).Open("pic:pic");
        m_xml.Open("pic:nvPicPr").Empty("pic:cNvPr", {{"id", number}, {"name", name}}).Empty("pic:cNvPicPr").Close();
        WritePictureFill(m_xml.Open("pic:blipFill"), m_package.AddPicture(kDocumentPart, *picture.picture));
        WritePictureShape(m_xml.Close().Open("pic:spPr"), picture.width, picture.height);
        // Closes w:r, w:drawing, wp:inline, a:graphic, a:graphicData, pic:pic and pic:spPr; the
        // count must change with the nesting above.
        m_xml.Close(7);
    }

    const Document& m_document;
    Package& m_package;
    XmlWriter m_xml;
    // Format of the inline being written; every run opened for it, field marks included, takes it
    // over.
    CharacterFormat m_format;
    int m_scriptSize = 0;
    int m_pictureCount = 0;
};

std::string MarginXml(const Document& document, Package& package, std::string_view root,
                      const std::vector<Paragraph>& paragraphs)
{
    // Has its own XML writer, so the margin can be written while the body's XML is still open.
    StoryWriter story(document, package, root);
    for (const Paragraph& paragraph : paragraphs)
        story.Write(paragraph);
    return story.Xml().Finish();
}

void WriteSection(XmlWriter& xml, const Document& document, Package& package)
{
    xml.Open("w:sectPr");
    // An empty header gets neither a part nor a reference. Otherwise the part is added first,
    // because the reference needs the id that this returns.
    if (!document.header.empty()) {
        const std::string id = package.AddPart(kDocumentPart, "word/header1.xml", kHeader,
                                               MarginXml(document, package, "w:hdr", document.header));
        xml.Empty("w:headerReference", {{"w:type", "default"}, {"r:id", id}});
    }
    if (!document.footer.empty()) {
        const std::string id = package.AddPart(kDocumentPart, "word/footer1.xml", kFooter,
                                               MarginXml(document, package, "w:ftr", document.footer));
        xml.Empty("w:footerReference", {{"w:type", "default"}, {"r:id", id}});
    }
    xml.Empty("w:pgSz", {{"w:w", kPageWidth}, {"w:h", kPageHeight}});
    xml.Empty("w:pgMar", {{"w:top", kTopAndBottomMargin},
                          {"w:right", kSideMargin},
                          {"w:bottom", kTopAndBottomMargin},
                          {"w:left", kSideMargin},
                          {"w:header", kHeaderDistance},
                          {"w:footer", kHeaderDistance},
                          {"w:gutter", 0}});
    xml.Close();
}

std::string BodyXml(const Document& document, Package& package)
{
    StoryWriter story(document, package, "w:document");
    story.Xml().Open("w:body");
    for (const Block& block : document.ShownBody())
        std::visit([&](const auto& content) { story.Write(content); }, block);
    // The section properties have to be the last child of w:body, so they follow all blocks.
    WriteSection(story.Xml(), document, package);
    return story.Xml().Finish();
}

} // namespace

FileImage WriteDocx(const Document& document)
{
    // A part added with an empty source belongs to the package itself, the others to the document
    // part. BodyXml runs as an argument, so pictures, header and footer are added before the
    // document part they relate to.
    Package package;
    package.AddPart("", "docProps/app.xml", kProperties, PropertiesXml(document));
    package.AddPart("", kDocumentPart, kDocument, BodyXml(document, package));
    package.AddPart(kDocumentPart, "word/styles.xml", kStyles, StylesXml(document));
    package.AddPart(kDocumentPart, "word/settings.xml", kSettings, SettingsXml());
    // The numbering part is written just for a document that has list levels.
    if (!document.list.empty())
        package.AddPart(kDocumentPart, "word/numbering.xml", kNumbering, NumberingXml(document.list));
    return package.Finish();
}

} // namespace zyr::office
