// What the host and the report converters agree on about report texts.
#pragma once

#include "framework/cstring.h"

class CZyrBaseLib {
public:
    /// Stands for a literal comma where a real one would separate arguments of equation markup. It is the low
    /// quotation mark, which still looks like a comma in an output that does not replace it.
    static CString GetTemporaryCommaForWord() { return L"\u201A"; }
};
