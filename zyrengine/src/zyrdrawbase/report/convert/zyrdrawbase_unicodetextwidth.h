// Which characters take two columns of a fixed-pitch text.

#pragma once

#include "framework/cstring.h"

class CZyrDrawBase_UnicodeTextWidth {
public:
    /// All but Latin-1, the Greek small letters, the halfwidth forms and three signs common in formulas.
    static constexpr bool IsWideChar(char16_t unit)
    {
        const bool isNarrow = unit < 0x100 || (unit >= u'α' && unit <= u'ω') || (unit >= 0xFF61 && unit <= 0xFF9F) ||
                              unit == u'Φ' || unit == u'Δ' || unit == u'⁴';
        return !isNarrow;
    }
};
