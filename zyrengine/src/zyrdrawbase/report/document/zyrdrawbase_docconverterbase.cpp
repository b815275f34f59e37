// The document: its beginning and end, its headings, lines and figures.

#include "zyrdrawbase/report/document/zyrdrawbase_docconverterbase.h"

#include "framework/shell.h"
#include "language/zyrmsgfunction.h"
#include "office/msword.h"
#include "zyrdrawbase/report/document/equation_field.h"

using namespace zyr;

namespace {

// Drives a word processor through m_pWord to turn a report's headings, lines and figures into
// styled paragraphs. BeginDocument creates the writer and must succeed first, because the writing
// methods use m_pWord and m_styles unchecked; FinishDocument shows the result and saves it. Text
// passes down a chain: WriteText cuts it at line ends, WriteTabText at tabs, WriteAlignedText at
// equals signs, and WriteEquationOrText writes each remaining piece as plain text or as an
// equation field. The style is applied before the text, so that a paragraph does not inherit the
// look of the one before it.
constexpr double kFigureMagnification = 10;
constexpr LPCWSTR kGap = L"    ";

enum CompanyText { Name = 0, SecondLine = 2, Web = 4, Telephone = 5, Fax = 6, Product = 7 };

/// The host product's own company block, for a user who gives none.
struct Imprint {
    LPCWSTR secondLine = L"";
    LPCWSTR web = L"";
    LPCWSTR telephone = L"";
    LPCWSTR fax = L"";
};

Imprint ImprintOf(int language)
{
    // The trailing spaces separate a piece from the one written after it, as kGap does for a
    // user's own company data.
    constexpr Imprint kKorean{L"support@veldo.example", L"www.veldo.example    ", L"TEL 02-000-0000    ",
                              L"FAX 02-000-0001"};
    constexpr Imprint kEnglish{.web = L"global.veldo.example    "};
    // Languages other than 0 and 1 get an imprint of empty strings, never null pointers.
    return language == 0 ? kKorean : language == 1 ? kEnglish : Imprint{};
}

CString ProgramName(int product)
{
    constexpr LPCWSTR kNames[] = {L"VELDO Member", L"VELDO Building", L"VELDO Bridge", L"VOMU"};
    // An index outside the table gives an empty name: 3 is the last valid product, and -1 and 4
    // both fall through.
    return product >= 0 && product < std::ssize(kNames) ? kNames[product] : L"";
}

} // namespace

CZyrDrawBase_DocConverterBase::CZyrDrawBase_DocConverterBase(const CReportOpt* options)
    : CZyrDrawBase_ConverterBase(options, {.refusesNegativeIndex = true, .magnification = kFigureMagnification}),
      m_fieldDialect(EquationFieldDialect()), m_fieldSeparator(FieldListSeparator())
{
}

bool CZyrDrawBase_DocConverterBase::BeginDocument(bool isRtf, bool isLarge)
{
    if (isRtf)
        m_pWord = std::make_unique<CMSWordRTF>();
    else
        m_pWord = std::make_unique<CMSWord>();
    if (!m_pWord->IsExistWordApplication()) {
        AfxMessageBox(CZyrMSGFunction::GetValue(L"IDS_WORD_APPLICATION_NOT_INSTALLED"), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }

    // The styles must exist before the header and the list levels are made, since both refer to
    // them by the names in m_styles.
    m_styles = MakeStyleSheet(*m_pWord, Report(), GetDefaultFontName());
    if (Report().bCompanyData)
        WriteUserCompanyHeader();
    else
        WriteCompanyHeader();
    m_pWord->WriteHeader(m_styles.header, m_styles.footer);
    MakeListGallery(*m_pWord, m_styles);
    m_pWord->SetMainProgramName(ProgramName(Report().nProduct));
    // FinishDocument switches back to the print view at the end.
    if (isLarge) {
        m_pWord->SetViewType(CWordBase::NormalView);
        m_pWord->SetPercentage(100);
    }
    return true;
}

void CZyrDrawBase_DocConverterBase::WriteUserCompanyHeader()
{
    const auto& company = Report().strCompany;
    if (!company[Product].IsEmpty())
        m_pWord->SetProductName(company[Product]);
    // The gap after the telephone number is written only when a fax number follows, so that the
    // line does not end in spaces.
    m_pWord->SetCompanyData(company[Name], company[SecondLine], L"\n", company[Web] + kGap,
                            company[Telephone] + (company[Fax].IsEmpty() ? L"" : kGap), company[Fax] + L'\n');
}

void CZyrDrawBase_DocConverterBase::WriteCompanyHeader()
{
    const Imprint imprint = ImprintOf(Report().nLanguage);
    m_pWord->SetCompanyData(L"VELDO", imprint.secondLine, L"\n", imprint.web, imprint.telephone,
                            CString(imprint.fax) + L'\n');
}

bool CZyrDrawBase_DocConverterBase::FinishDocument(const CString& path)
{
    return UnlessOutOfMemory([&] {
        m_pWord->SetShowFieldCodes(0);
        if (m_pWord->GetViewType() != CWordBase::PrintView)
            m_pWord->SetViewType(CWordBase::PrintView);
        // This comes before the test of the path, so a report without an output path is still
        // shown and counts as a success. A failed save leaves the document open as well.
        m_pWord->SetVisible(1);
        if (path.IsEmpty())
            return true;
        if (!m_pWord->SaveAs(path))
            return false;
        if (GetReportOpt() && GetReportOpt()->IsBringToTop())
            m_pWord->BringWindowToTop();
        return true;
    });
}

void CZyrDrawBase_DocConverterBase::FinishChapter(const ZYRDRAW_TEXT_PAGE& page)
{
    // Pages are compared by address, so the page must be the element of Report().pages itself; a
    // copy of the last page would add a break and an empty page at the end.
    if (&page != &Report().pages.GetLast())
        m_pWord->InsertBreak(CWordBase::kPageBreak);
}

void CZyrDrawBase_DocConverterBase::ApplyReportStyle(const CString& shortName)
{
    m_pWord->ApplyStyle(kReportStylePrefix + shortName);
}

void CZyrDrawBase_DocConverterBase::ApplyBodyText()
{
    // The full name is needed for the comparison: "Body Text" is known to the writer as
    // "TavikStyle_Body Text".
    const CString bodyText = CString(kReportStylePrefix) + L"Body Text";
    if (m_pWord->GetStyleName() != bodyText)
        m_pWord->ApplyStyle(bodyText);
}

void CZyrDrawBase_DocConverterBase::WriteChapterTitle(const CString& title)
{
    m_pWord->ApplyStyle(m_styles.chapter);
    WriteLine(title);
}

void CZyrDrawBase_DocConverterBase::WriteSectionTitle(const CString& title)
{
    WriteBlankLine();
    WriteListLine({.strText = title}, m_styles.section);
}

void CZyrDrawBase_DocConverterBase::WriteListLine(const ZYRDRAW_TEXT_UNIT& unit, const CString& style)
{
    // A blank line takes the body style instead of the list style, which would give an empty
    // paragraph a number or bullet.
    if (IsBlankText(unit.strText))
        return WriteBlankLine();
    m_pWord->ApplyStyle(style);
    // A colour of 0 leaves the style's own in place. Any other is set after the style, which would
    // otherwise replace it.
    if (unit.clrText != 0)
        m_pWord->SetColor(unit.clrText);
    WriteLine(unit.strText);
}

void CZyrDrawBase_DocConverterBase::ConvertText(const ZYRDRAW_TEXT_UNIT& unit)
{
    ApplyBodyText();
    if (IsBlankText(unit.strText))
        WriteBlankLine();
    else
        WriteLine(unit.strText);
}

void CZyrDrawBase_DocConverterBase::WriteReferenceCode(const CString& code, bool hasBracket, CodePlace place)
{
    ApplyReportStyle(place == CodePlace::Leading ? L"RefCode1" : L"RefCode2");
    WriteLine(ReferenceCodeText(code, hasBracket));
}

void CZyrDrawBase_DocConverterBase::WriteBlankLine()
{
    ApplyReportStyle(L"Body Text");
    m_pWord->WriteString(L"\n");
}

void CZyrDrawBase_DocConverterBase::WriteLine(const CString& text)
{
    WriteText(text);
    m_pWord->WriteString(L"\n");
}

void CZyrDrawBase_DocConverterBase::WriteText(const CString& text)
{
    const CStringArray lines = SplitText(text, L"\n");
    if (lines.GetSize() < 2)
        return WriteTabText(text);
    WritePieces(lines, L"\n", &CZyrDrawBase_DocConverterBase::WriteTabText);
}

void CZyrDrawBase_DocConverterBase::WriteTabText(const CString& line)
{
    if (!Contains(line, L"\t"))
        return WriteAlignedText(line);
    // SplitTabStops takes the stops out of the copy. The positions it returns are dropped, because
    // the document gets plain tab characters.
    CString withoutStops = line;
    SplitTabStops(withoutStops);
    WritePieces(SplitText(withoutStops, L"\t"), L"\t", &CZyrDrawBase_DocConverterBase::WriteAlignedText);
}

void CZyrDrawBase_DocConverterBase::WriteAlignedText(const CString& piece)
{
    if (!Contains(piece, L"="))
        return WriteEquationOrText(piece);
    // The equals signs stay outside the fields: "a = b = c" becomes three pieces, each converted
    // on its own, with " = " written between them.
    WritePieces(SplitAtEquals(piece), L" = ", &CZyrDrawBase_DocConverterBase::WriteEquationOrText);
}

void CZyrDrawBase_DocConverterBase::WritePieces(const CStringArray& pieces, LPCWSTR separator, PieceWriter write)
{
    // Separators go only between pieces, so three pieces get two; the caller ends the line.
    for (int i = 0; i < pieces.GetSize(); ++i) {
        if (i > 0)
            m_pWord->WriteString(separator);
        (this->*write)(pieces[i]);
    }
}

void CZyrDrawBase_DocConverterBase::WriteEquationOrText(const CString& piece)
{
    CString text = piece;
    const bool hasMarkup = ConvertToEquation(text);
    // Markup that leaves nothing, such as a half space alone, would show as the field's keyword.
    if (hasMarkup && text == kFieldPrefix)
        return;
    // In one call, the writer would take the host's "EQ X" for a field.
    if (!hasMarkup && text.View().starts_with(kFieldPrefix)) {
        // "EQ X" goes out as "E" and then "Q X", which reads the same in the document.
        m_pWord->WriteString(text.Left(1));
        text.Delete(0);
    }
    m_pWord->WriteString(text);
}

bool CZyrDrawBase_DocConverterBase::ConvertToEquation(CString& text) const
{
    // A line with markup becomes a field.
    if (Contains(text, L"$"))
        ProtectHostText(text);
    // The order matters: the markup is rewritten and the line trimmed before MakeEquationField
    // wraps it, so no outer spaces end up inside the field.
    const bool isField = RewriteMarkup(text, m_fieldDialect);
    TrimLine(text);
    if (isField)
        text = MakeEquationField(text, m_fieldSeparator);
    FinishCommasAndBraces(text, isField);
    RemoveDoubleSpaces(text);
    // The RTF writer needs each "#" doubled, so "#3" goes out as "##3". The test for null allows a
    // call before BeginDocument, when there is no writer yet.
    if (m_pWord && m_pWord->IsRTF())
        text.Replace(L"#", L"##");
    return isField;
}

void CZyrDrawBase_DocConverterBase::WriteFigure(const ReportPicture& picture)
{
    ApplyBodyText();
    if (picture.kind != TextUnitKind::Cluster)
        WriteBlankLine();
    WritePictureOrMessage(picture);
}

void CZyrDrawBase_DocConverterBase::WriteMetaFile(const ReportPicture& picture, int previewNo)
{
    ApplyBodyText();
    // A picture that is already there goes in without a blank line before it. Otherwise one is
    // requested, and WriteFigure writes the message if the file is still missing.
    if (IsFileExist(picture.path))
        InsertPictureFile(picture.path);
    else if (RequestPictureFile(picture, previewNo))
        WriteFigure(picture);
}

void CZyrDrawBase_DocConverterBase::WritePictureOrMessage(const ReportPicture& picture)
{
    if (IsFileExist(picture.path))
        return InsertPictureFile(picture.path);
    WriteLine(MissingPictureText(picture.kind == TextUnitKind::PMCurve));
    WriteBlankLine();
}

void CZyrDrawBase_DocConverterBase::InsertPictureFile(const CString& path)
{
    m_pWord->AddPicture(path);
    // The alignment is set while the cursor is still in the picture's paragraph, before the line
    // end closes it.
    m_pWord->SetAlignment(CWordBase::AlignCenter);
    m_pWord->WriteString(L"\n");
}
