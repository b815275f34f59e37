// A single text, as the host hands it over.
#pragma once

#include "framework/cstring.h"

struct T_ZYR_STR_D {
    CString text; ///< a file's path or a shape code, as the call that takes it says
};
