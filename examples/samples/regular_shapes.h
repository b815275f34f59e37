// Section records of regular shape, with the centroid that a host would have worked out.

#pragma once

#include "base/zyrbase_tool.h"

#include <algorithm>

namespace zyr::samples {

template <class Record>
Record Shaped(Record record, const CString& shape, std::initializer_list<double> sizes)
{
    record.strShape = shape;
    std::ranges::copy(sizes, record.dDim);
    ZYR_SECT_STIFFNESS values;
    CZyrBase_Tool::Calc_SectRegular(shape, record.dDim, values, {});
    record.dCentroidX = values.dCentroidX;
    record.dCentroidY = values.dCentroidY;
    return record;
}

} // namespace zyr::samples
