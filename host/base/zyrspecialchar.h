// Signs that labels print. They are the same in every language and need no preparing.
#pragma once

#include "framework/cstring.h"

class CZyrSpecialChar {
public:
    static CString GetcsTheta() { return L"θ"; }
    static CString GetcsDegree() { return L"°"; }
};
