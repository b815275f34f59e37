// Numbers as short texts of a fixed width, for the footing drawers and the check drawers.

#pragma once

#include "framework/cstring.h"

namespace zyr {

/// The forms of `Get_ScientificForm`. Any other gives the mantissa alone, without sign and exponent.
enum ScientificForm : int { ShortExponent = 1, TwoDigitExponent = 2 };

/// Drawers inherit these as protected members.
class NumberTexts {
public:
    /// The whole number; a fraction above 0.4449999 goes away from zero.
    static int GetInt(double value);

    /// Two significant digits and a power of ten, such as "1.2E-4"; an exponent of 0 is left out. What does not fit
    /// into `width` characters reads "NValue" (negative, or too small) or "PValue" (too large), with a hyphen in
    /// width 7. Zero has a text only in widths 6 and 7 of the short form; a value that is not finite has none.
    static CString Get_ScientificForm(int form, int width, double value, bool withSign);

    /// |value| / divisor in five characters, or in the scientific form below 0.001 and from 100000 up. Empty for a
    /// divisor of 0.
    static CString Get_5_1e_S1(double value, double divisor);
    /// The short scientific form of width 5.
    static CString Change_5_1e_S1(double value);
};

} // namespace zyr
