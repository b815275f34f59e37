// The numbering of the regular section shapes.
#include "base/zyrbase_secttool.h"

#include <algorithm>
#include <array>

namespace {

/// By index; 25 is not in use.
constexpr std::array<std::wstring_view, ZYR_SECT_SHAPE::Z + 1> kCodes = {
    L"L",   L"C",    L"H",    L"T",  L"B",    L"P",    L"SR",   L"SB",  L"2L", L"2C",  L"CC", L"URIB", L"OCT", L"SOCT",
    L"TRK", L"STRK", L"HTRK", L"CL", L"ROCT", L"BSTF", L"PSTF", L"GEN", L"CR", L"UDT", L"CB", L"",     L"UP",  L"Z"};

} // namespace

int CZyrBase_SectTool::Get_SectShapeIndex(const CString& code)
{
    const auto found = std::ranges::find(kCodes, code.View());
    if (code.IsEmpty() || found == kCodes.end())
        return ZYR_SECT_SHAPE::None;
    // The position in the table is the index, so its order must follow the enumerators: "T" stands
    // fourth and gives 3.
    return static_cast<int>(found - kCodes.begin());
}

CString CZyrBase_SectTool::Get_SectShapeString(int index)
{
    // None is -1 and fails the lower bound, so the result of a failed lookup can be passed in and
    // gives an empty code.
    return index >= 0 && index < std::ssize(kCodes) ? CString(kCodes[index]) : CString();
}
