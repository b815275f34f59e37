// What the office classes report about themselves.

#pragma once

#include "framework/cstring.h"

namespace zyr {

/// No office application takes part in writing a file. Callers still ask whether one is installed and which version it
/// has, and choose their way by the answers, so the host can set them.
struct OfficeSetup {
    bool hasWorkbookLibrary = true;         ///< false: xlCreateBookW gives null
    bool hasSpreadsheet = true;             ///< CMSExcel::IsExcel
    int spreadsheetVersion = 16;            ///< CMSExcel::GetExcelVersion
    bool hasRealTimeCellPositions = true;   ///< false: CMSExcel::IsRealTimeCellPosition is never true
    bool hasWordProcessor = true;           ///< CMSWord::IsExistWordApplication
    CString wordProcessorVersion = L"16.0"; ///< CWordBase::GetVersion
};

/// The setup of the process; assign to it to change it.
OfficeSetup& Office();

} // namespace zyr
