// The binary workbook: its book, sheets, cells and pictures.

#include "zyrdrawbase/report/sheet/zyrdrawbase_libxlconverterbase.h"

#include "base/filectrl.h"
#include "framework/shell.h"
#include "zyrdrawbase/report/convert/markup_dialect.h"

#include <algorithm>
#include <cmath>

using namespace zyr;

namespace {

constexpr double kChapterHeight = 18.5;
constexpr double kSectionHeight = 16.5;
constexpr double kLineHeight = 15.5;
constexpr double kHeightAfterCode = 14.5;
constexpr int kLastNarrowColumn = 100;
constexpr int kRowsUnderPicture = 50;
constexpr int kPreviewUnitsPerPixel = 2;

const MarkupDialect kPlainCell{
    .fractionNotation = FractionNotation::Slash,
    .fraction = L"%s / %s",
    .squareRoot = L"SQRT( %s )",
    .cubeRoot = L"( %s )^(1/3)",
    .subscript = {L"%s%s"},
    .superscript = {L"%s\uFDD1%s", kSuperscriptPlaceholder},
};

/// Whether the splitting went through a brace group, or between a root and its radicand.
bool IsCutApart(const ZYR_FRACTION_DATA& piece)
{
    const auto isCut = [](const CString& text) {
        return std::ranges::count(text, L'{') != std::ranges::count(text, L'}') ||
               IsRootKeyword(text.Mid(text.ReverseFind(L' ') + 1));
    };
    return isCut(piece.numerator) || isCut(piece.denominator);
}

} // namespace

CZyrDrawBase_LibXLConverterBase::CZyrDrawBase_LibXLConverterBase(const CReportOpt* options)
    : CZyrDrawBase_ConverterSpreadsheet(options, 0,
                                        {.metafile = 25.0, .indentedMetafile = 25.9, .file = 2.15, .indentedFile = 2.3})
{
}

bool CZyrDrawBase_LibXLConverterBase::CreateBook()
{
    m_formats.clear();
    m_fonts.clear();
    m_book.reset(xlCreateBookW());
    if (!m_book)
        return false;
    const ZYRDRAW_TEXT_STYLE& body = GetStyleFont(StyleKind::Body);
    m_book->setDefaultFont(body.strFace, Truncate(body.dSize));
    m_book->setLocale("UTF-8");
    m_book->setRgbMode(true);
    return true;
}

bool CZyrDrawBase_LibXLConverterBase::SaveAndOpen() const
{
    const auto saveAndOpen = [this] {
        // The name is taken only by the complete file, so that reports saved at once never share one.
        DraftFile file(CFileCtrl::FreeFileNames(CombinePath(CFileCtrl::GetVELDOFolder(), L"ExcelReport.xls")));
        if (!m_book->save(file))
            return false;
        ShellOpen(file.StoredPath());
        return true;
    };
    return UnlessOutOfMemory(saveAndOpen, true);
}

void CZyrDrawBase_LibXLConverterBase::AddWorkSheet()
{
    m_sheet = m_book->addSheet(GetWorkSheetName());
    m_book->setActiveSheet(m_book->sheetCount() - 1);
    m_sheet->setCol(0, kLastNarrowColumn, kColumnWidth);
    for (const auto& [column, width] : kMarginColumns)
        m_sheet->setCol(column, column, width);
}

void CZyrDrawBase_LibXLConverterBase::FinishSheet(const CString& name)
{
    m_sheet->setName(name);
    m_sheet->setDisplayGridlines(false);
}

auto CZyrDrawBase_LibXLConverterBase::ConvertCellText(CString text) const -> CellText
{
    return ConvertMarkup(std::move(text), kPlainCell, {{L"_", L""}, {L"^ ", L"^"}, {L" ㆍ ", L"ㆍ"}});
}

void CZyrDrawBase_LibXLConverterBase::WriteMark(const CString& mark, StyleKind kind, const ZYRDRAW_TEXT_UNIT* unit)
{
    m_sheet->writeStr(m_row, m_column - 1, mark, GetFormat(GetUnitFormat(kind, CMSExcel::Right, unit)));
    m_sheet->setRow(m_row, kind == StyleKind::Chapter   ? kChapterHeight
                           : kind == StyleKind::Section ? kSectionHeight
                                                        : kLineHeight);
}

void CZyrDrawBase_LibXLConverterBase::WriteLine(const CString& text, StyleKind kind, const ZYRDRAW_TEXT_UNIT* unit)
{
    WriteText(text, [&](const CellText& cell) {
        const int alignment = cell.isEqualsSign ? CMSExcel::Center : CMSExcel::Left;
        m_sheet->writeStr(m_row, m_column, cell.text, GetFormat(GetUnitFormat(kind, alignment, unit)));
    });
    if (kind == StyleKind::LeadingCode || kind == StyleKind::InnerCode)
        m_sheet->setRow(m_row + 1, kHeightAfterCode);
}

void CZyrDrawBase_LibXLConverterBase::WriteBulletLine(const ZYRDRAW_TEXT_UNIT& unit)
{
    // Two rows cannot show a fraction under a root or within another fraction, so such a line stays in one.
    const CArray<ZYR_FRACTION_DATA> pieces = SplitFractions(WithoutTabs(unit.strText));
    if (!HasFraction(unit.strText) || std::ranges::any_of(pieces, IsCutApart))
        return CZyrDrawBase_ConverterSpreadsheet::WriteBulletLine(unit);
    CArray<ZYR_FRACTION_DATA> cells;
    int end = kBulletColumn + 1;
    for (const auto& [numerator, denominator] : pieces) {
        cells.Add({ConvertTextForCell(numerator), ConvertTextForCell(denominator)});
        end += FractionColumns(cells.GetLast());
    }
    // Fractions that reach past the sheet's last column would be written over each other there.
    if (end - 1 > GetLastSheetColumn())
        return CZyrDrawBase_ConverterSpreadsheet::WriteBulletLine(unit);

    m_sheet->writeStr(m_row, kBulletColumn, kBulletMark,
                      GetFormat(GetUnitFormat(StyleKind::Bullet, CMSExcel::Right, &unit)));
    m_sheet->setMerge(m_row, m_row + 1, kBulletColumn, kBulletColumn);
    m_column = kBulletColumn + 1;
    for (const ZYR_FRACTION_DATA& cell : cells)
        WriteFraction(cell, unit);
    MoveDown(2);
    m_column = kBulletColumn + 1;
}

int CZyrDrawBase_LibXLConverterBase::FractionColumns(const ZYR_FRACTION_DATA& piece) const
{
    return GetTextColumns(ConvertTextForCell(GetLongerText(piece)));
}

void CZyrDrawBase_LibXLConverterBase::WriteFraction(const ZYR_FRACTION_DATA& piece, const ZYRDRAW_TEXT_UNIT& unit)
{
    const int first = m_column;
    const int last = first + FractionColumns(piece) - 1;
    MoveRight(last - first + 1);
    if (IsFraction(piece)) {
        MergeColumns(m_row, first, last);
        WriteMergedCell(m_row, first, last, piece.numerator, GetFractionFormat(unit.clrText, true));
        MergeColumns(m_row + 1, first, last);
        WriteMergedCell(m_row + 1, first, last, piece.denominator, GetFractionFormat(unit.clrText, false));
    } else {
        m_sheet->setMerge(m_row, m_row + 1, first, last);
        m_sheet->writeStr(m_row, first, piece.numerator,
                          GetFormat(GetUnitFormat(StyleKind::Bullet, CMSExcel::Left, &unit)));
        m_sheet->setRow(m_row, kLineHeight);
    }
}

void CZyrDrawBase_LibXLConverterBase::WriteMergedCell(int row, int first, int last, const CString& line,
                                                      const LIBXL_FORMAT_INFO& info)
{
    const xl::Format* format = GetFormat(info);
    m_sheet->writeStr(row, first, ConvertTextForCell(WithoutTabs(line)), format);
    // The fill and the borders reach only as far as cells have them.
    for (int column = first + 1; column <= last; ++column)
        m_sheet->writeStr(row, column, {}, format);
    m_sheet->setRow(row, kLineHeight);
}

bool CZyrDrawBase_LibXLConverterBase::ConvertTableData(const ZYRDRAW_TABLE& table, const ZYRDRAW_TEXT_UNIT& unit)
{
    const CArray<int> grid = MakeColumnGrid(table, unit.nLevel, m_column);
    if (grid.IsEmpty())
        return false;
    WriteTableRows(table, grid);
    if (unit.nKind == TextUnitKind::Table)
        WriteSpacerRow();
    return true;
}

void CZyrDrawBase_LibXLConverterBase::WriteTableCell(const ZYRDRAW_TABLE_CELL& cell, int first, int last,
                                                     const CStringArray& lines)
{
    for (int i = 0; i < lines.GetSize(); ++i)
        WriteMergedCell(m_row + i, first, last, lines[i], GetTableCellFormat(cell, i == 0, i == lines.GetUpperBound()));
}

std::optional<int> CZyrDrawBase_LibXLConverterBase::InsertPicture(const CString& path, int row, int column,
                                                                  double width, double height)
{
    const int picture = m_book->addPicture(path);
    if (picture < 0)
        return std::nullopt;
    for (int i = 0; i < kRowsUnderPicture; ++i)
        m_sheet->setRow(row + i, kRowHeight);
    m_sheet->setPicture2(row, column, picture, Truncate(width), Truncate(height));

    xl::PicturePlace place;
    if (m_sheet->getPicture(picture, place) < 0)
        return Truncate(std::ceil(height / m_sheet->rowHeightPx(row)));
    return place.bottomRow - place.topRow + 1;
}

double CZyrDrawBase_LibXLConverterBase::ColumnEnd(int column) const
{
    int pixels = 0;
    for (int i = 1; i <= column; ++i)
        pixels += m_sheet->colWidthPx(i);
    return kPreviewUnitsPerPixel * pixels;
}

double CZyrDrawBase_LibXLConverterBase::RowEnd(int row) const
{
    int pixels = 0;
    for (int i = 1; i <= row; ++i)
        pixels += m_sheet->rowHeightPx(i);
    return kPreviewUnitsPerPixel * pixels;
}
