// CMSExcel, over the workbook model.

#include "office/msexcel.h"

#include "base/filectrl.h"
#include "office/detail/equation.h"
#include "office/detail/storage.h"
#include "office/detail/workbook_files.h"
#include "office/office_setup.h"

using namespace zyr::office;

// Turns each CMSExcel call into a change of an in-memory workbook, which AddBook creates and Close
// drops. Cell calls fetch the active sheet anew and sheet calls look one up by name; both lookups
// give null without a workbook, so a call then changes nothing. Format calls go through Reformat,
// which reads, alters and stores the format of one cell after another, so properties that a call
// doesn't name stay as they were. SaveAs and SetVisible turn the whole model into .xlsx bytes at
// the moment of the call.
static_assert(CMSExcel::kSheetColumns == kXlsxLimits.columns);

namespace {

constexpr LPCWSTR kBookName = L"Book1";
constexpr LPCWSTR kExtension = L".xlsx";
// An inch is 72 points or 25.4 millimetres, so a picture 50.8 mm wide becomes 144 points.
constexpr double kPointsPerMillimetre = 72.0 / 25.4;

HorizontalAlignment ToHorizontal(int code)
{
    // The cast folds the unsigned 16-bit form onto the signed one: 61428 - 65536 is -4108, which
    // is Center.
    switch (static_cast<std::int16_t>(code)) {
    case CMSExcel::Left:
        return HorizontalAlignment::Left;
    case CMSExcel::Center:
        return HorizontalAlignment::Center;
    case CMSExcel::Right:
        return HorizontalAlignment::Right;
    default:
        return HorizontalAlignment::General;
    }
}

VerticalAlignment ToVertical(int code)
{
    switch (static_cast<std::int16_t>(code)) {
    case CMSExcel::Top:
        return VerticalAlignment::Top;
    case CMSExcel::Bottom:
        return VerticalAlignment::Bottom;
    // Center has no case of its own, so it shares this branch with unknown codes. ToHorizontal
    // differs: there an unknown code gives General.
    default:
        return VerticalAlignment::Center;
    }
}

LineStyle ToLineStyle(int line, int weight)
{
    switch (line) {
    case CMSExcel::Continuous:
        // Only a continuous line looks at the weight: 2 gives Thin, 3 gives Medium.
        return weight > 2 ? LineStyle::Medium : LineStyle::Thin;
    case CMSExcel::Dotted:
        return LineStyle::Dotted;
    case CMSExcel::Dashed:
        return LineStyle::Dashed;
    default:
        return LineStyle::None;
    }
}

Font MakeFont(int size, COLORREF color, const CString& face, int bold)
{
    Font font{.color = color, .bold = bold != 0};
    font.SetFace(face);
    font.SetSize(size);
    return font;
}

// Applies `change` to the range as a whole or not at all: a range that reaches beyond the sheet is
// refused before the first cell is touched. A reversed range leaves both loops without work.
// Callers get no report of either case.
void Reformat(Worksheet* sheet, const CellRange& range, const auto& change)
{
    if (!sheet || !sheet->Contains(range))
        return;
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
            // Works on a copy that SetFormat stores again, so `change` needs to touch only the
            // fields it is about. The cost grows with the number of cells in the range.
            CellFormat format = sheet->FormatAt(row, column);
            change(format);
            sheet->SetFormat(row, column, format);
        }
    }
}

bool SetText(Worksheet* sheet, int row, int column, const RichText& text)
{
    return sheet && sheet->SetText(row, column, text);
}

// Sums the columns before `count`, which is the left edge of that column: 0 gives 0, and 1 gives
// the width of column A.
double WidthOfColumns(const Worksheet& sheet, int count)
{
    double width = 0.0;
    for (int column = 0; column < count; ++column)
        width += sheet.ColumnPixels(column) * kPointsPerPixel;
    return width;
}

double HeightOfRows(const Worksheet& sheet, int count)
{
    double height = 0.0;
    // Row heights are already in points, so unlike column pixels they need no conversion.
    for (int row = 0; row < count; ++row)
        height += sheet.RowHeight(row);
    return height;
}

} // namespace

CMSExcel::CMSExcel(int, int, int, int, int) {}

// Defined here because the header only declares Workbook, and unique_ptr needs the complete type
// to delete it.
CMSExcel::~CMSExcel() = default;

int CMSExcel::IsExcel() const
{
    return zyr::Office().hasSpreadsheet;
}

int CMSExcel::GetExcelVersion() const
{
    return zyr::Office().spreadsheetVersion;
}

bool CMSExcel::IsRealTimeCellPosition() const
{
    return m_asksRealTime && zyr::Office().hasRealTimeCellPositions;
}

void CMSExcel::AddBook()
{
    // An earlier workbook survives this early return.
    if (!IsExcel())
        return;
    m_book = std::make_unique<Workbook>(kXlsxLimits);
    m_book->AddSheet(L"Sheet1");
}

CString CMSExcel::GetBookName() const
{
    return m_book ? kBookName : L"";
}

bool CMSExcel::SaveAs(const CString& bookName, const CString& path, const CString& password)
{
    // The tests run from left to right, so the workbook is known to exist before it is
    // dereferenced, and the file's content is built only once the arguments have passed.
    return m_book && bookName == kBookName && password.IsEmpty() && !path.IsEmpty() &&
           StoreFile(WithExtension(path, kExtension), WriteXlsx(*m_book));
}

bool CMSExcel::SetVisible(int visible)
{
    // 0 succeeds even without a workbook, while a non-zero value without one gives false.
    return !visible ||
           (m_book && StoreAndOpen(CFileCtrl::GetVELDOFolder(), CString(L"ExcelReport") + kExtension,
                                   [this](zyr::DraftFile& file) { return StoreFile(file, WriteXlsx(*m_book)); }));
}

void CMSExcel::Close()
{
    m_book.reset();
}

void CMSExcel::GetSheetsName(CStringArray& names) const
{
    // Emptied before the workbook is looked for, so the caller never keeps names from an earlier
    // call.
    names.RemoveAll();
    if (!m_book)
        return;
    for (const auto& sheet : m_book->Sheets())
        names.Add(sheet->Name());
}

CString CMSExcel::AddSheet2(const CString& name)
{
    return m_book ? m_book->AddSheet(name).Name() : CString();
}

bool CMSExcel::SetSheetName(const CString& oldName, const CString& newName)
{
    // A sheet that was found implies a workbook, so m_book needs no test of its own here, nor in
    // DeleteSheet and SetActiveSheet. The result says that the old name was found, not that the
    // new one was taken unaltered.
    Worksheet* sheet = FindSheet(oldName);
    if (sheet)
        m_book->RenameSheet(*sheet, newName);
    return sheet != nullptr;
}

bool CMSExcel::DeleteSheet(const CString& name)
{
    const Worksheet* sheet = FindSheet(name);
    if (!sheet)
        return false;
    m_book->RemoveSheet(*sheet);
    return true;
}

bool CMSExcel::SetActiveSheet(const CString& name)
{
    Worksheet* sheet = FindSheet(name);
    if (sheet)
        m_book->Activate(*sheet);
    return sheet != nullptr;
}

void CMSExcel::SetDisplayGridlines(int show)
{
    if (!m_book)
        return;
    for (const auto& sheet : m_book->Sheets())
        sheet->ShowGridlines(show != 0);
}

void CMSExcel::SetDefaultStyle(int size, COLORREF color, const CString& face, int bold)
{
    if (m_book)
        m_book->SetDefaultFont(MakeFont(size, color, face, bold));
}

bool CMSExcel::AddStyle(const CString& name, int size, COLORREF color, const CString& face, int bold)
{
    return m_book && m_book->AddStyle({name, MakeFont(size, color, face, bold)});
}

bool CMSExcel::SetStyle(int firstRow, int firstColumn, int lastRow, int lastColumn, const CString& name)
{
    const std::optional<int> style = m_book ? m_book->FindStyle(name) : std::nullopt;
    if (!style)
        return false;
    // The result of SetStyle tells only that the style exists; a range outside the sheet changes
    // nothing and still gives true.
    Reformat(ActiveSheet(), {firstRow, firstColumn, lastRow, lastColumn}, [&](CellFormat& format) {
        format.style = *style;
        // The whole font is copied into the cell, which overwrites an earlier SetTextColor or
        // SetFontBold. Such calls have to follow SetStyle to have an effect.
        format.font = m_book->Styles()[*style].font;
    });
    return true;
}

void CMSExcel::SetColumnWidth(double width)
{
    SetColumnWidth(0, 0, 0, kXlsxLimits.columns - 1, width);
}

// A width belongs to the whole column, so the row arguments are ignored.
void CMSExcel::SetColumnWidth(int, int firstColumn, int, int lastColumn, double width)
{
    if (Worksheet* sheet = ActiveSheet())
        sheet->SetColumnWidth(firstColumn, lastColumn, width);
}

void CMSExcel::SetRowHeight(double height)
{
    if (Worksheet* sheet = ActiveSheet())
        sheet->SetAllRowHeights(height);
}

void CMSExcel::SetRowHeight(int firstRow, int, int lastRow, int, double height)
{
    Worksheet* sheet = ActiveSheet();
    // Tested for the whole range first, so no row is changed when one of them lies outside the
    // sheet. The columns play no part, and 0 stands in for them.
    if (!sheet || !sheet->Contains({firstRow, 0, lastRow, 0}))
        return;
    for (int row = firstRow; row <= lastRow; ++row)
        sheet->SetRowHeight(row, height);
}

bool CMSExcel::SetValue(int row, int column, const CString& text)
{
    // Only the first apostrophe goes: "'007" is stored as "007" and "''A" as "'A". Empty text
    // passes through, since substr(0) of an empty view is valid.
    return SetText(ActiveSheet(), row, column, RichText(text.View().substr(text.View().starts_with(L'\'') ? 1 : 0)));
}

bool CMSExcel::SetValueSubSupscriptParser(int row, int column, const CString& text)
{
    return SetText(ActiveSheet(), row, column, ParseScriptMarks(text.View()));
}

bool CMSExcel::WriteEquation(int row, int column, int size, int horizontal, int vertical, COLORREF color,
                             const CString& text, std::int16_t& rowCount)
{
    const bool written = SetText(ActiveSheet(), row, column, ParseLinearEquation(text.View()));
    // The cell is formatted whether or not the text was stored; `rowCount` and the result depend
    // on the text alone.
    Reformat(ActiveSheet(), {row, column, row, column}, [&](CellFormat& format) {
        format.font.SetSize(size);
        format.font.color = color;
        format.horizontal = ToHorizontal(horizontal);
        format.vertical = ToVertical(vertical);
    });
    rowCount = written ? 1 : 0;
    return written;
}

void CMSExcel::SetHorAlign(int firstRow, int firstColumn, int lastRow, int lastColumn, int alignment)
{
    Reformat(ActiveSheet(), {firstRow, firstColumn, lastRow, lastColumn},
             [&](CellFormat& format) { format.horizontal = ToHorizontal(alignment); });
}

void CMSExcel::SetTextColor(int firstRow, int firstColumn, int lastRow, int lastColumn, COLORREF color)
{
    Reformat(ActiveSheet(), {firstRow, firstColumn, lastRow, lastColumn},
             [&](CellFormat& format) { format.font.color = color; });
}

void CMSExcel::SetBackColor(int firstRow, int firstColumn, int lastRow, int lastColumn, COLORREF color)
{
    Reformat(ActiveSheet(), {firstRow, firstColumn, lastRow, lastColumn},
             [&](CellFormat& format) { format.fill = color; });
}

void CMSExcel::SetFontBold(int firstRow, int firstColumn, int lastRow, int lastColumn, bool bold)
{
    Reformat(ActiveSheet(), {firstRow, firstColumn, lastRow, lastColumn},
             [&](CellFormat& format) { format.font.bold = bold; });
}

void CMSExcel::CellLine(int firstRow, int firstColumn, int lastRow, int lastColumn, int edge, COLORREF color, int line,
                        int weight)
{
    // Narrows the range to the cells along one side and sets only that border in them. For rows 2
    // to 5 and columns 1 to 3, EdgeRight touches column 3 in rows 2 to 5, and EdgeTop touches row
    // 2 in columns 1 to 3. Neighbours outside the range are not altered, and an unknown edge code
    // draws nothing.
    const auto draw = [&](CellEdge side, const CellRange& cells) {
        Reformat(ActiveSheet(), cells, [&](CellFormat& format) {
            format.borders[side] = {ToLineStyle(line, weight), color};
        });
    };
    if (edge == EdgeLeft)
        draw(LeftEdge, {firstRow, firstColumn, lastRow, firstColumn});
    else if (edge == EdgeRight)
        draw(RightEdge, {firstRow, lastColumn, lastRow, lastColumn});
    else if (edge == EdgeTop)
        draw(TopEdge, {firstRow, firstColumn, firstRow, lastColumn});
    else if (edge == EdgeBottom)
        draw(BottomEdge, {lastRow, firstColumn, lastRow, lastColumn});
}

bool CMSExcel::SetMergeCell(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    Worksheet* sheet = ActiveSheet();
    return sheet && sheet->Merge({firstRow, firstColumn, lastRow, lastColumn});
}

bool CMSExcel::CutPasteRow(const CString& sourceSheet, int firstRow, int lastRow, const CString& targetSheet,
                           int targetRow)
{
    Worksheet* source = FindSheet(sourceSheet);
    Worksheet* target = FindSheet(targetSheet);
    return source && target && source->MoveRows(firstRow, lastRow, *target, targetRow);
}

bool CMSExcel::AddPicture(const CString& path, int row, int column, float width, float height, int& rowCount)
{
    // Set first, so that each failing return leaves 0.
    rowCount = 0;
    Worksheet* sheet = ActiveSheet();
    if (!sheet || !sheet->AddFigure(
                      {LoadPicture(path), row, column, width * kPointsPerMillimetre, height * kPointsPerMillimetre}))
        return false;
    // The figure just added is the last one. A picture placed in row 4 whose bottom lies in row 6
    // gives 6 - 4 + 1 = 3 rows.
    rowCount = sheet->BottomOf(sheet->Figures().back()).index - row + 1;
    return true;
}

CString CMSExcel::GetCell(int row, int column)
{
    // The address counts rows from 1 and letters the columns: row 4, column 2 gives "C5".
    return row < 0 || column < 0 ? CString() : zyr::FromUtf8(CellAddress(row, column));
}

bool CMSExcel::GetCellSize(const CString& firstCell, const CString& lastCell, double& left, double& top, double& right,
                           double& bottom) const
{
    // Cleared before the checks, so a false result leaves no stale edges.
    left = top = right = bottom = 0.0;
    const Worksheet* sheet = ActiveSheet();
    const std::optional<CellRange> first = ParseCellAddress(firstCell.View());
    const std::optional<CellRange> last = ParseCellAddress(lastCell.View());
    if (!sheet || !first || !last ||
        !sheet->Contains({first->firstRow, first->firstColumn, last->lastRow, last->lastColumn}))
        return false;
    // Left and top sum what lies before the first cell, while right and bottom include the last
    // one, hence the + 1. For "B2" to "C4", left is the width of column A, right that of A to C,
    // top the height of the first row and bottom that of the first four.
    left = WidthOfColumns(*sheet, first->firstColumn);
    top = HeightOfRows(*sheet, first->firstRow);
    right = WidthOfColumns(*sheet, last->lastColumn + 1);
    bottom = HeightOfRows(*sheet, last->lastRow + 1);
    return true;
}

Worksheet* CMSExcel::ActiveSheet() const
{
    return m_book ? m_book->ActiveSheet() : nullptr;
}

Worksheet* CMSExcel::FindSheet(const CString& name) const
{
    // Null stands both for no workbook and for an unknown name, so callers need only one test.
    return m_book ? m_book->FindSheet(name) : nullptr;
}
