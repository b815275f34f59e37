// The host's way of writing numbers.
#pragma once

#include "framework/cstring.h"

class CZyrBaseComm {
public:
    /// Three decimals below 10, two below 100, one below 1000; from there on none, with `separator` between the
    /// thousands. Without `zeroAsNumber`, zero is written "-".
    static CString FormatNum(double value, const CString& separator = L",", bool zeroAsNumber = true);
};
