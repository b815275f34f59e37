// The paragraph styles and the list of a converted document.

#pragma once

#include "office/wordbase.h"
#include "zyrdrawbase/report/report_records.h"

namespace zyr {

inline constexpr LPCWSTR kReportStylePrefix = L"TavikStyle_";

/// The full names under which the styles that a host can rename were made.
struct DocumentStyles {
    CString header;
    CString footer;
    CString chapter;
    CString section;
    CString numbered;
    CString bullet;
    CString ok;
    CString ng;
    CString check;
};

/// Defines every style. A host's record without a face gives way to the default of its style, name and all.
DocumentStyles MakeStyleSheet(CWordBase& word, const ZYRDRAW_TEXT_REPORT& report, const CString& defaultFace);
/// Defines the nine levels that number the headings and lines, and sets single line spacing.
void MakeListGallery(CWordBase& word, const DocumentStyles& styles);
/// The full name; empty for a code that has no style.
CString CellStyleName(TableCellStyle style);

} // namespace zyr
