// The host's way of writing numbers.
#include "base/zyrbasecomm.h"

#include "base/mathfunc.h"

// Formats the magnitude first and puts the sign back last, so that the grouping counts digits
// alone.
CString CZyrBaseComm::FormatNum(double value, const CString& separator, bool zeroAsNumber)
{
    const double magnitude = std::abs(value);
    const bool isZero = magnitude < CZyrMathFunc::Get_NormalZero();
    if (isZero && !zeroAsNumber)
        return L"-";

    const int decimals = magnitude < 10.0 ? 3 : magnitude < 100.0 ? 2 : magnitude < 1000.0 ? 1 : 0;
    CString text = zyr::Format(L"%.*f", decimals, magnitude);
    if (decimals == 0) {
        // Working from the right keeps the remaining positions valid: 1234567 becomes 1234,567 and
        // then 1,234,567.
        for (int position = text.GetLength() - 3; position > 0; position -= 3)
            text.Insert(position, separator);
    }
    return value < 0.0 && !isZero ? L'-' + text : text;
}
