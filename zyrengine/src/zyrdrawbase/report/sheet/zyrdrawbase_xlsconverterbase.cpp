// The workbook of CMSExcel: its sheets, styles, cells and pictures.

#include "zyrdrawbase/report/sheet/zyrdrawbase_xlsconverterbase.h"

#include "base/settings.h"
#include "framework/shell.h"
#include "language/zyrmsgfunction.h"
#include "zyrdrawbase/report/convert/markup_dialect.h"

#include <span>

using namespace zyr;

namespace {

constexpr int kFirstVersionWithEditor = 14;
constexpr int kFontSize = 9;
constexpr int kNamedStyleRecords = 19;
constexpr int kScratchRow = 1;
constexpr double kPreviewUnitsPerPoint = 4.5;

/// The roots are markup again, which the rewriting of the scripts finishes.
const MarkupDialect kScriptedCell{
    .fractionNotation = FractionNotation::Slash,
    .fraction = L"%s / %s",
    .squareRoot = L"{( %s )} ^1/2$",
    .cubeRoot = L"{( %s )} ^1/3$",
    .subscript = {L"%s\uFDD0%s", kSubscriptPlaceholder},
    .superscript = {L"%s\uFDD1%s", kSuperscriptPlaceholder},
};

const MarkupDialect kEquationEditor{
    .fraction = L"( %s )/( %s )",
    .squareRoot = L"\\sqrt( %s )",
    .cubeRoot = L"(%s)^(1/3)",
    .subscript = {L"%s\uFDD0(%s)", kSubscriptPlaceholder},
    .superscript = {L"%s\uFDD1(%s)", kSuperscriptPlaceholder},
};

/// The apostrophe keeps a spreadsheet from reading a number or a formula.
CString AsText(const CString& text)
{
    return L'\'' + text;
}

std::optional<int> ToLine(CellEdge edge)
{
    switch (edge) {
    case CellEdge::Solid:
        return CMSExcel::Continuous;
    case CellEdge::Dotted:
        return CMSExcel::Dotted;
    case CellEdge::Dashed:
        return CMSExcel::Dashed;
    default:
        return std::nullopt;
    }
}

} // namespace

CZyrDrawBase_XlsConverterBase::CZyrDrawBase_XlsConverterBase(const CReportOpt* options)
    : CZyrDrawBase_ConverterSpreadsheet(
          options, 2, {.metafile = 94.5, .indentedMetafile = 98.0, .file = 8.15, .indentedFile = 8.75})
{
}

bool CZyrDrawBase_XlsConverterBase::OpenExcel()
{
    m_excel = std::make_unique<CMSExcel>();
    if (!m_excel->IsExcel()) {
        m_excel.reset();
        AfxMessageBox(CZyrMSGFunction::GetValue(L"IDS_EXCEL_APPLICATION_NOT_INSTALLED"), MB_ICONWARNING);
        return false;
    }
    m_excel->AddBook();
    CStringArray sheets;
    m_excel->GetSheetsName(sheets);
    if (sheets.IsEmpty())
        return false;
    for (const CString& spare : std::span(sheets).subspan(1))
        m_excel->DeleteSheet(spare);
    m_excel->SetActiveSheet(sheets[0]);
    m_excel->SetSheetName(sheets[0], GetTableSheetName());
    m_excel->SetVisible(0);

    m_usesEquationEditor = m_excel->GetExcelVersion() >= kFirstVersionWithEditor &&
                           !CTestEnvMgr::IsTestEnvST(L"[ZyrEngine]ExcelReportWithoutEquationEditor", L"yes");
    m_excel->SetCellPositionCalculationMethod(true);
    m_isRealTime = m_excel->IsRealTimeCellPosition();
    return true;
}

bool CZyrDrawBase_XlsConverterBase::BeginBook()
{
    if (!UnlessOutOfMemory([this] { return OpenExcel(); }))
        return false;
    m_excel->SetDefaultStyle(kFontSize, 0, GetDefaultFontName(), 0);
    RegisterStyles();
    SetInteractive(false);
    SetupColumns();
    return true;
}

bool CZyrDrawBase_XlsConverterBase::CloseExcel(const CString& path)
{
    const bool isStored = UnlessOutOfMemory([&] {
        m_excel->SetDisplayGridlines(0);
        m_excel->DeleteSheet(GetTableSheetName());
        SetInteractive(true);
        if (path.IsEmpty())
            return m_excel->SetVisible(1);
        const bool isSaved = m_excel->SaveAs(m_excel->GetBookName(), path, {});
        m_excel->Close();
        m_excel->Quit();
        return isSaved;
    });
    m_excel.reset();
    return isStored;
}

void CZyrDrawBase_XlsConverterBase::SetInteractive(bool isInteractive)
{
    m_excel->SetScreenUpdating(isInteractive);
    m_excel->SetDisplayStatusBar(isInteractive);
    m_excel->SetCalculation(isInteractive ? CMSExcel::Automatic : CMSExcel::Manual);
    m_excel->SetEnableEvents(isInteractive);
}

CString CZyrDrawBase_XlsConverterBase::GetStyleName(StyleKind kind) const
{
    switch (kind) {
    case StyleKind::LeadingCode:
        return L"ReferenceCode1";
    case StyleKind::InnerCode:
        return L"ReferenceCode2";
    case StyleKind::Body:
    case StyleKind::Table:
        return {};
    default:
        return GetStyleFont(kind).strName;
    }
}

void CZyrDrawBase_XlsConverterBase::RegisterStyles()
{
    for (const ZYRDRAW_TEXT_STYLE& style : std::span(Report().styles).first(kNamedStyleRecords))
        RegisterStyle(style);
    const ZYRDRAW_TEXT_STYLE& table = GetStyleFont(StyleKind::Table);
    for (const StyleKind kind : {StyleKind::LeadingCode, StyleKind::InnerCode})
        RegisterStyle({.strName = GetStyleName(kind), .strFace = table.strFace, .dSize = table.dSize});
}

// Of two styles with one name, the workbook keeps the first.
void CZyrDrawBase_XlsConverterBase::RegisterStyle(const ZYRDRAW_TEXT_STYLE& style)
{
    if (!style.strName.IsEmpty() && !style.strFace.IsEmpty())
        m_excel->AddStyle(style.strName, Truncate(style.dSize), style.clrText, style.strFace,
                          style.bFlags[ZYRDRAW_TEXT_STYLE::Bold]);
}

void CZyrDrawBase_XlsConverterBase::SetupColumns()
{
    m_excel->SetColumnWidth(kColumnWidth);
    for (const auto& [column, width] : kMarginColumns)
        m_excel->SetColumnWidth(0, column, 0, column, width);
    if (!m_isRealTime)
        m_excel->SetRowHeight(kRowHeight);
}

void CZyrDrawBase_XlsConverterBase::AddWorkSheet()
{
    m_sheetName = m_excel->AddSheet2(GetWorkSheetName());
    m_excel->SetActiveSheet(m_sheetName);
    m_keptHeights.RemoveAll();
    SetupColumns();
}

void CZyrDrawBase_XlsConverterBase::FinishSheet(const CString& name)
{
    m_excel->SetSheetName(m_sheetName, name);
    for (const auto& [row, height] : m_keptHeights)
        m_excel->SetRowHeight(row, 0, row, 0, height);
}

void CZyrDrawBase_XlsConverterBase::SetRowHeightAt(int row, double height)
{
    if (m_isRealTime)
        m_excel->SetRowHeight(row, 0, row, 0, height);
    else
        m_keptHeights.Add({row, height});
}

auto CZyrDrawBase_XlsConverterBase::ConvertCellText(CString text) const -> CellText
{
    if (m_usesEquationEditor)
        return ConvertMarkup(std::move(text), kEquationEditor, {{L" / ", L"/"}});
    return ConvertMarkup(std::move(text), kScriptedCell, {{L"_ ", L"_"}, {L"^ ", L"^"}});
}

int CZyrDrawBase_XlsConverterBase::ColumnsOf(const CellText& cell) const
{
    double characters = 0;
    bool isScript = false;
    for (const char16_t unit : ToUtf16(cell.text)) {
        const bool isMark = unit == u'^' || unit == u'_';
        if (!isMark)
            characters += isScript || unit == u' ' ? 0.5 : 1;
        isScript = isMark || (isScript && unit != u' ');
    }
    return GetCharColumns(characters);
}

void CZyrDrawBase_XlsConverterBase::ApplyStyle(int column, StyleKind kind, COLORREF color)
{
    if (const CString name = GetStyleName(kind); !name.IsEmpty())
        m_excel->SetStyle(m_row, column, m_row, column, name);
    if (color != 0)
        m_excel->SetTextColor(m_row, column, color);
}

void CZyrDrawBase_XlsConverterBase::WriteMark(const CString& mark, StyleKind kind, const ZYRDRAW_TEXT_UNIT* unit)
{
    const int column = m_column - 1;
    ApplyStyle(column, kind, unit ? unit->clrText : 0);
    m_excel->SetHorAlign(m_row, column, m_row, column, CMSExcel::Right);
    m_excel->SetValue(m_row, column, AsText(mark));
}

void CZyrDrawBase_XlsConverterBase::WriteLine(const CString& text, StyleKind kind, const ZYRDRAW_TEXT_UNIT* unit)
{
    const COLORREF color = unit ? unit->clrText : 0;
    ApplyStyle(m_column, kind, color);
    WriteText(text, [&](const CellText& cell) { WriteCellText(cell, CMSExcel::Left, color); });
}

void CZyrDrawBase_XlsConverterBase::WriteCellText(const CellText& cell, int alignment, COLORREF color)
{
    if (cell.isEquation && m_usesEquationEditor) {
        std::int16_t rowCount = 0;
        m_excel->WriteEquation(m_row, m_column, kFontSize, alignment, CMSExcel::Center, color, cell.text, rowCount);
        return;
    }
    if (cell.isEqualsSign)
        m_excel->SetHorAlign(m_row, m_column, m_row, m_column, CMSExcel::Center);
    if (cell.isEquation)
        m_excel->SetValueSubSupscriptParser(m_row, m_column, cell.text);
    else
        m_excel->SetValue(m_row, m_column, AsText(cell.text));
    if (color != 0 || !m_usesEquationEditor)
        m_excel->SetTextColor(m_row, m_column, color);
}

bool CZyrDrawBase_XlsConverterBase::ConvertTableData(const ZYRDRAW_TABLE& table, const ZYRDRAW_TEXT_UNIT& unit)
{
    const CArray<int> grid = MakeColumnGrid(table, unit.nLevel, m_column);
    if (grid.IsEmpty())
        return false;
    const int chapterRow = BeginTable();
    WriteTableRows(table, grid);
    EndTable(chapterRow);
    WriteSpacerRow();
    return true;
}

int CZyrDrawBase_XlsConverterBase::BeginTable()
{
    m_excel->SetActiveSheetSelect(GetTableSheetName());
    return std::exchange(m_row, kScratchRow);
}

void CZyrDrawBase_XlsConverterBase::EndTable(int chapterRow)
{
    m_excel->CutPasteRow(GetTableSheetName(), kScratchRow, m_row - 1, m_sheetName, chapterRow);
    m_excel->SetActiveSheetSelect(m_sheetName);
    MoveDown(std::exchange(m_row, chapterRow) - kScratchRow);
}

void CZyrDrawBase_XlsConverterBase::WriteTableCell(const ZYRDRAW_TABLE_CELL& cell, int first, int last,
                                                   const CStringArray& lines)
{
    const int firstRow = m_row;
    const int lastRow = firstRow + lines.GetUpperBound();
    const int alignment = GetAlignment(cell.alignment);
    m_column = first;
    for (const CString& line : lines) {
        WriteCellText(ConvertCellText(WithoutTabs(line)), alignment, cell.textColor);
        MoveDown();
    }
    if (cell.backColor != 0)
        m_excel->SetBackColor(firstRow, first, lastRow, first, cell.backColor);
    m_excel->SetFontBold(firstRow, first, lastRow, first, cell.isBold);
    WriteCellBorders(cell.border, firstRow, first, lastRow, last);
    m_excel->SetHorAlign(firstRow, first, lastRow, first, alignment);
}

void CZyrDrawBase_XlsConverterBase::WriteCellBorders(const ZYRDRAW_TABLE_CELL_BOLDER& border, int firstRow, int first,
                                                     int lastRow, int last)
{
    const auto draw = [&](int edge, CellEdge style, COLORREF color) {
        if (const std::optional<int> line = ToLine(style))
            m_excel->CellLine(firstRow, first, lastRow, last, edge, color, *line, 1);
    };
    draw(CMSExcel::EdgeTop, border.topStyle, border.topColor);
    draw(CMSExcel::EdgeLeft, border.leftStyle, border.leftColor);
    draw(CMSExcel::EdgeRight, border.rightStyle, border.rightColor);
    draw(CMSExcel::EdgeBottom, border.bottomStyle, border.bottomColor);
}

std::optional<int> CZyrDrawBase_XlsConverterBase::InsertPicture(const CString& path, int row, int column, double width,
                                                                double height)
{
    int rowCount = 0;
    m_excel->AddPicture(path, row, column, static_cast<float>(width), static_cast<float>(height), rowCount);
    return rowCount;
}

std::pair<double, double> CZyrDrawBase_XlsConverterBase::FarCorner(int row, int column) const
{
    const CString address = CMSExcel::GetCell(row, column);
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    m_excel->GetCellSize(address, address, left, top, right, bottom);
    return {kPreviewUnitsPerPoint * right, kPreviewUnitsPerPoint * bottom};
}
