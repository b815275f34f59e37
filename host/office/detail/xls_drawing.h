// The pictures of a binary workbook, as the drawing records that its MSODRAWINGGROUP and MSODRAWING records carry.

#pragma once

#include "office/detail/bytes.h"
#include "office/detail/workbook.h"

namespace zyr::office {

struct XlsDrawings {
    /// The store of all pictures; empty when there is none.
    Bytes group;
    /// For each sheet, the data that goes before each of its figures' OBJ records.
    std::vector<std::vector<Bytes>> sheets;
};

XlsDrawings MakeXlsDrawings(const Workbook& book);

} // namespace zyr::office
