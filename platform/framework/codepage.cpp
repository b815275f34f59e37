// Conversion of text into the Korean code page.
#include "framework/cstring.h"
#include "framework/exception.h"

#include <iconv.h>

#include <cstdint>
#include <memory>

namespace zyr {

std::string ToCodePage949(const CString& text)
{
    const iconv_t opened = iconv_open("CP949", "WCHAR_T");
    if (reinterpret_cast<std::intptr_t>(opened) == -1)
        throw CFileException("this system cannot convert text into code page 949");
    const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, iconv_close);

    std::string bytes;
    for (wchar_t character : text) {
        char encoded[4];
        char* source = reinterpret_cast<char*>(&character);
        char* target = encoded;
        std::size_t sourceSize = sizeof character;
        std::size_t room = sizeof encoded;
        iconv(converter.get(), &source, &sourceSize, &target, &room);
        bytes += target == encoded ? std::string_view("?") : std::string_view(encoded, target);
    }
    return bytes;
}

} // namespace zyr
