// Reading of text that is stored in a code page.
#pragma once

#include "framework/cstring.h"

namespace zyr {

/// A byte that starts no character gives U+FFFD. The bytes of a code page that this system lacks are taken as Latin-1.
CString FromCodePage(std::string bytes, int codePage);

} // namespace zyr
