// The sample report, for the page engine and the converters.

#pragma once

#include "zyrdrawbase/report/report_records.h"

namespace zyr::samples {

/// The check of a 500 x 500 column in three chapters. ReportHost draws its previews.
ZYRDRAW_TEXT_REPORT ColumnCheckReport();

} // namespace zyr::samples
