// The two file formats of a workbook. Either prints on A4, one page wide.

#pragma once

#include "office/detail/container.h"
#include "office/detail/workbook.h"

namespace zyr::office {

inline constexpr GridSize kXlsLimits{65'536, 256};
inline constexpr GridSize kXlsxLimits{1'048'576, 16'384};

inline constexpr int kPaperA4 = 9;
inline constexpr double kPageMarginInches = 0.5;

/// The binary format (BIFF8). It carries neither named styles nor scripts. Nothing for an incomplete workbook.
FileImage WriteXls(const Workbook& book);
/// Nothing for an incomplete workbook.
FileImage WriteXlsx(const Workbook& book);

} // namespace zyr::office
