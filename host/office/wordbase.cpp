// CWordBase, over the document model.

#include "office/wordbase.h"

#include "framework/convert.h"
#include "framework/path.h"
#include "framework/shell.h"
#include "office/detail/document_editor.h"
#include "office/detail/document_files.h"
#include "office/detail/storage.h"
#include "office/office_setup.h"

#include <algorithm>
#include <iostream>

using namespace zyr::office;

namespace {

// Turns CWordBase calls into changes of a document that a DocumentEditor holds, and stores it when
// SaveAs is called or, for a visible document never passed to SaveAs, on destruction. Style calls
// find a style by name and alter it in place; text, picture and table calls go to the editor at
// its current position. Company data and the header's styles are only remembered, and
// ComposeHeaderAndFooter builds the margins from them just before storing. Lengths arrive in
// centimetres or points and are kept in twips, 1440 to the inch.
constexpr double kTwipsPerCentimetre = 1440.0 / 2.54;

/// No length exceeds the page's; not-a-number gives 0.
int ToTwips(double length, double twipsPerUnit)
{
    return std::clamp(zyr::Round(length * twipsPerUnit), -kPageHeight, kPageHeight);
}

// Negative lengths are kept, because a first line may hang to the left of its paragraph: -1.27 cm
// gives -720.
int FromCentimetres(double length)
{
    return ToTwips(length, kTwipsPerCentimetre);
}

int FromPoints(double length)
{
    // Spacing and widths cannot be negative, so anything below 0 becomes 0.
    return std::max(ToTwips(length, kTwipsPerPoint), 0);
}

Alignment ToAlignment(int code)
{
    // The range is tested before the cast, so no value outside the enumeration arises. This relies
    // on Alignment numbering its values as CWordBase does.
    return code >= CWordBase::AlignLeft && code <= CWordBase::AlignJustify ? Alignment(code) : Alignment::Left;
}

BorderLine ToBorderLine(int lineStyle)
{
    switch (lineStyle) {
    case CWordBase::LineNone:
        return BorderLine::None;
    case CWordBase::LineDotted:
        return BorderLine::Dotted;
    case CWordBase::LineDashed:
        return BorderLine::Dashed;
    case CWordBase::LineDouble:
        return BorderLine::Double;
    default:
        return BorderLine::Single;
    }
}

ListLevel ToListLevel(const D_WDLISTLEVEL_INFO& info)
{
    constexpr std::size_t kMaxFormatLength = 100;
    // Both positions count from the same edge, but the first line's indent is relative to the
    // text. With the number at 0.635 cm and the text at 1.27 cm, left is 720 and firstLine 360 -
    // 720 = -360, a hanging number.
    const int textPosition = FromCentimetres(info.textPosition);
    return {.format = CString(LeftUnits(info.numberFormat.View(), kMaxFormatLength)),
            .isBullet = info.numberStyle == D_WDLISTLEVEL_INFO::Bullet,
            .followedByTab = info.trailingCharacter == 0,
            .restarts = info.resetOnHigher != 0,
            .start = std::max(info.startAt, 0),
            .indents = {.left = textPosition, .firstLine = FromCentimetres(info.numberPosition) - textPosition}};
}

/// A paragraph for each line of the text that is not blank.
std::vector<Paragraph> ToParagraphs(const CString& text, int style)
{
    std::vector<Paragraph> paragraphs;
    // Tokenize moves `position` on and makes it negative when the text is used up, which ends the
    // loop.
    for (int position = 0; position >= 0;) {
        const CString line = text.Tokenize(L"\r\n", position).Trim();
        if (!line.IsEmpty())
            paragraphs.push_back({.style = style, .inlines = {{std::wstring(line.View())}}});
    }
    return paragraphs;
}

Paragraph PageNumberLine(const CString& product, int style)
{
    Paragraph line{.style = style};
    if (!product.IsEmpty())
        line.inlines.push_back({std::wstring(product.View()) + L"  -  "});
    // The "1" is only the field's stored result; the PAGE instruction is what lets a word
    // processor put in the real number.
    line.inlines.push_back({Field{.instruction = RichText(L"PAGE"), .result = RichText(L"1")}});
    return line;
}

} // namespace

CWordBase::CWordBase(const DocumentFormat& format) : m_format(format), m_editor(std::make_unique<DocumentEditor>()) {}

CWordBase::~CWordBase()
{
    // A SaveAs that failed also counts as asked, so the temporary copy is shown only when SaveAs
    // was never called.
    if (!m_isVisible || m_wasAskedToSave || !IsExistWordApplication())
        return;
    // An exception that left a destructor would end the program, so errors are only reported.
    try {
        ComposeHeaderAndFooter();
        // The derived object is already gone here and its overrides no longer apply, so whatever
        // differs between the file types has to come from m_format.
        const auto store = [this](zyr::DraftFile& file) { return m_format.store(file, m_editor->Content()); };
        // Without a temporary folder the copy goes into the current folder, as a converted report's files do.
        if (!StoreAndOpen(zyr::AbsolutePath(zyr::TempFolder()), CString(L"Document") + m_format.extension, store))
            std::cerr << "The document could not be saved in the temporary folder.\n";
    } catch (const std::exception& error) {
        std::cerr << "The document could not be shown: " << error.what() << '\n';
    }
}

bool CWordBase::IsExistWordApplication() const
{
    return !m_format.needsApplication || zyr::Office().hasWordProcessor;
}

CString CWordBase::GetVersion() const
{
    return zyr::Office().wordProcessorVersion;
}

bool CWordBase::SaveAs(const CString& path, int overwrite)
{
    // Set before any check, so that even a refused save keeps the destructor from showing a copy.
    m_wasAskedToSave = true;
    const CString file = WithExtension(path, m_format.extension);
    // Tests the path as given, since `file` may hold an extension even when the path is empty.
    if (path.IsEmpty() || !IsExistWordApplication())
        return false;
    ComposeHeaderAndFooter();
    // A document that must replace nothing takes its name in one step, so that of two saved at once only one gets it,
    // and no file that another process saves is ever replaced.
    const zyr::FreeNames onlyThePath = [file](int number) { return number == 0 ? file : CString(); };
    // The list offers the path for number 0 and an empty name after it, so no variant of a taken
    // name is tried.
    zyr::DraftFile draft = overwrite ? zyr::DraftFile(file) : zyr::DraftFile(onlyThePath);
    if (!m_format.store(draft, m_editor->Content()))
        return false;
    if (m_isVisible)
        zyr::ShellOpen(file);
    return true;
}

void CWordBase::AddStyle2(const CString& name)
{
    // A repeated name keeps the style that is there. New ones are appended, so the numbers that
    // list levels and m_marginStyles hold stay right.
    if (!name.IsEmpty() && !FindStyle(name))
        m_editor->Content().styles.push_back({.name = name});
}

CString CWordBase::GetBaseStyleName(const CString& style) const
{
    const Document& document = m_editor->Content();
    // An unknown style is treated as Normal, which has no base; every other known style is based
    // on Normal.
    return document.FindStyle(style).value_or(kNormalStyle) == kNormalStyle ? CString()
                                                                            : document.styles[kNormalStyle].name;
}

void CWordBase::SetStyle_Font(const CString& style, const CString& face, float size, bool bold, bool italic,
                              COLORREF color)
{
    // An unknown name is passed over without a report, here and in the other style setters, so
    // AddStyle2 has to come first.
    if (ParagraphStyle* found = FindStyle(style)) {
        found->font.SetFace(face);
        found->font.SetSize(size);
        found->font.bold = bold;
        found->font.italic = italic;
        found->font.color = color;
    }
}

void CWordBase::SetStyle_FontUnderLine(const CString& style, int underline, COLORREF)
{
    if (ParagraphStyle* found = FindStyle(style))
        found->font.underline = underline != 0;
}

void CWordBase::SetStyle_ParaFormat(const CString& style, int alignment, int outlineLevel, int keepTogether)
{
    if (ParagraphStyle* found = FindStyle(style)) {
        // Levels from 1 up to just below kBodyTextLevel are headings and are stored from 0, so
        // level 1 becomes 0. Any other value clears the outline level.
        const bool isHeading = outlineLevel >= 1 && outlineLevel < kBodyTextLevel;
        found->alignment = ToAlignment(alignment);
        found->outlineLevel = isHeading ? std::optional(outlineLevel - 1) : std::nullopt;
        found->keepsLinesTogether = keepTogether != 0;
    }
}

void CWordBase::SetStyle_ParaFormatIndent(const CString& style, float left, float right, float firstLine)
{
    if (ParagraphStyle* found = FindStyle(style))
        found->indents = Indents{FromCentimetres(left), FromCentimetres(right), FromCentimetres(firstLine)};
}

void CWordBase::SetStyle_ParaFormatLineSpace(const CString& style, int, float spacing, float before, float after)
{
    if (ParagraphStyle* found = FindStyle(style)) {
        // The spacing is a multiple of a single line, so 1.5 gives one and a half times
        // kSingleLine. Zero or less falls back to single spacing, and the rule argument is
        // ignored.
        const int line = ToTwips(spacing, kSingleLine);
        found->spacing = LineSpacing{line > 0 ? line : kSingleLine, FromPoints(before), FromPoints(after)};
    }
}

void CWordBase::SetStyle_ParaFormatTapStop(const CString& style, const D_WDTABSTOP_INFO* stops, int count)
{
    ParagraphStyle* found = FindStyle(style);
    if (!found)
        return;
    // The new stops replace the old ones, so a null pointer or a count of 0 just clears them.
    found->tabStops.clear();
    for (int i = 0; stops && i < count; ++i) {
        const int position = FromCentimetres(stops[i].position);
        // Codes above AlignRight, such as AlignJustify, become left.
        const int alignment = stops[i].alignment <= AlignRight ? stops[i].alignment : AlignLeft;
        if (position > 0)
            found->tabStops.push_back({position, ToAlignment(alignment), stops[i].leader != 0});
    }
    // The caller may list the stops in any order; they are kept by rising position.
    std::ranges::sort(found->tabStops, {}, &TabStop::position);
}

void CWordBase::SetListGallery(const CArray<D_WDLISTLEVEL_INFO>& levels)
{
    Document& document = m_editor->Content();
    document.list.clear();
    for (int i = 0; i < std::min(levels.GetSize(), kListLevels); ++i) {
        ListLevel level = ToListLevel(levels[i]);
        const std::optional<int> style = document.FindStyle(levels[i].linkedStyle);
        // ListLevelOf sees only the levels added so far, so when two name the same style the first
        // keeps it. The later level is still added, without a link, so that the levels after it
        // keep their depth. Styles must exist before this call to be linked.
        if (style && !document.ListLevelOf(*style))
            level.style = style;
        document.list.push_back(std::move(level));
    }
}

void CWordBase::SetCompanyData(const CString& name, const CString& secondLine, const CString& footerStart,
                               const CString& web, const CString& telephone, const CString& fax)
{
    // The line break makes the two parts separate paragraphs later; an empty second line then
    // yields none.
    m_headerText = name + L"\n" + secondLine;
    // Joined without separators, so the parts have to bring their own spaces or line breaks.
    m_footerText = footerStart + web + telephone + fax;
}

void CWordBase::SetMainProgramName(const CString& name)
{
    m_editor->Content().program = name;
}

void CWordBase::WriteHeader(const CString& headerStyle, const CString& footerStyle)
{
    const Document& document = m_editor->Content();
    // Names are resolved to numbers now, so a style added later is not found and Normal is used.
    // Nothing is written yet; setting m_marginStyles is what asks for a header and footer.
    m_marginStyles = {document.FindStyle(headerStyle).value_or(kNormalStyle),
                      document.FindStyle(footerStyle).value_or(kNormalStyle)};
}

// Without WriteHeader the margins stay untouched. The texts are read only here, so SetCompanyData
// may also follow WriteHeader. Header and footer are assigned afresh before the page number line
// is added, so saving twice does not double them.
void CWordBase::ComposeHeaderAndFooter()
{
    if (!m_marginStyles)
        return;
    Document& document = m_editor->Content();
    const auto [headerStyle, footerStyle] = *m_marginStyles;
    document.header = ToParagraphs(m_headerText, headerStyle);
    document.footer = ToParagraphs(m_footerText, footerStyle);
    document.footer.push_back(PageNumberLine(m_productName.IsEmpty() ? document.program : m_productName, footerStyle));
}

bool CWordBase::ApplyStyle(const CString& style)
{
    const std::optional<int> number = m_editor->Content().FindStyle(style);
    if (number)
        m_editor->ApplyStyle(*number);
    return number.has_value();
}

CString CWordBase::GetStyleName() const
{
    return m_editor->Content().styles[m_editor->Style()].name;
}

void CWordBase::SetAlignment(int alignment)
{
    m_editor->SetAlignment(ToAlignment(alignment));
}

void CWordBase::SetBold(bool bold)
{
    m_editor->Format().bold = bold;
}

void CWordBase::SetColor(COLORREF color)
{
    m_editor->Format().color = color;
}

void CWordBase::WriteString(const CString& text)
{
    CString plain = text;
    if (IsRTF())
        plain.Replace(L"##", L"#");

    // The views point into `plain`, which must not change from here on.
    std::wstring_view rest = plain.View();
    const std::wstring_view firstLine = rest.substr(0, rest.find(L'\n'));
    if (std::optional<Field> field = ParseEquationField(firstLine)) {
        m_editor->WriteField(std::move(*field));
        // The line break stays at the front of `rest`, so the text after an equation starts on a
        // new line. Without one, `rest` is empty.
        rest.remove_prefix(firstLine.size());
    }
    m_editor->WriteText(rest);
}

bool CWordBase::AddPicture(const CString& path)
{
    const PicturePtr picture = LoadPicture(path);
    if (picture)
        m_editor->WritePicture(picture);
    return picture != nullptr;
}

void CWordBase::InsertBreak(int type)
{
    if (type == kPageBreak)
        m_editor->BreakPage();
}

bool CWordBase::MakeMergeTableEx(int rows, int columns, const float* widths, int, enMergeType mergeType,
                                 int mergeColumn)
{
    if (rows < 1 || columns < 1 || !widths) {
        // Drops the previous table, so that border and shading calls meant for the refused one do
        // not alter it.
        m_editor->ForgetTable();
        return false;
    }
    Table table{.mergesEmptyCells = mergeType == MergeEmptyCells};
    // `widths` must hold at least `columns` values. A width below one point, zero and negative
    // ones included, is raised to one point.
    for (const float width : std::span(widths, columns))
        table.columnWidths.push_back(std::max(FromPoints(width), kTwipsPerPoint));
    // Columns count from 1 in the call and from 0 in the table: 3 becomes 2. A value below 1
    // leaves no spanning column.
    if (mergeType == MergeColumn && mergeColumn >= 1)
        table.spanningColumn = mergeColumn - 1;
    m_editor->BeginTable(std::move(table), rows);
    return true;
}

void CWordBase::SetTableBorder(int border, int lineStyle, int lineWidth, COLORREF color)
{
    constexpr int kMinWidth = 2;
    constexpr int kMaxWidth = 30;
    Table* table = m_editor->LastTable();
    if (!table || border > BorderTop || border < BorderInsideVertical)
        return;
    // Zero or less takes the default width; otherwise 1 is raised to 2 and 40 lowered to 30.
    const int width = lineWidth > 0 ? std::clamp(lineWidth, kMinWidth, kMaxWidth) : TableBorder{}.width;
    // The codes run downwards from BorderTop, so BorderTop has index 0 and the code two below it
    // index 2. The range test above keeps the index inside the array.
    table->borders[BorderTop - border] = {ToBorderLine(lineStyle), width, color};
}

void CWordBase::SetCellShading(int row, int column, COLORREF color, int)
{
    Table* table = m_editor->LastTable();
    // Row and column count from 1, so 0 is refused as well as anything beyond the table.
    if (table && row >= 1 && row <= std::ssize(table->rows) && column >= 1 && column <= std::ssize(table->columnWidths))
        table->rows[row - 1][column - 1].shading = color;
}

void CWordBase::MoveRight(int count, int unit, int)
{
    // Tested before each step, so a large count stops where the table ends, and outside a table
    // nothing moves.
    for (int i = 0; i < count && m_editor->IsInTable(); ++i) {
        if (unit == UnitCell)
            m_editor->NextCell();
        else
            m_editor->NextCharacter();
    }
}

void CWordBase::MoveEnd(int, int)
{
    m_hasMovedUp = false;
    m_editor->LeaveTable();
}

void CWordBase::MoveUp(int, int, int)
{
    // Moves nothing; it only marks that a following Delete is meant to remove the gap between two
    // tables. MoveEnd takes the mark back.
    m_hasMovedUp = true;
}

void CWordBase::Delete(int, int)
{
    // Without a preceding MoveUp, and for RTF, this does nothing.
    if (m_hasMovedUp && !IsRTF())
        m_editor->JoinLastTables();
}

// The pointer leads into the document's own list, so use it before another style is added.
ParagraphStyle* CWordBase::FindStyle(const CString& name) const
{
    Document& document = m_editor->Content();
    const std::optional<int> number = document.FindStyle(name);
    return number ? &document.styles[*number] : nullptr;
}
