// Conversion of text into the Korean code page, and out of any.
#include "framework/codepage.h"

#include "framework/detail/utf8.h"
#include "framework/exception.h"

#include <iconv.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zyr {

namespace {

/// Null when this system lacks one of the encodings.
std::unique_ptr<void, int (*)(iconv_t)> OpenConverter(const std::string& from, const std::string& to)
{
    const iconv_t opened = iconv_open(to.c_str(), from.c_str());
    // iconv_open reports failure as -1, not null. Mapped to null, a failure makes the pointer test
    // false, and iconv_close is not called on it.
    return {reinterpret_cast<std::intptr_t>(opened) == -1 ? nullptr : opened, iconv_close};
}

} // namespace

CString FromCodePage(std::string bytes, int codePage)
{
    const auto converter = OpenConverter("CP" + std::to_string(codePage), "WCHAR_T");
    if (!converter) {
        const std::vector<unsigned char> codes(bytes.begin(), bytes.end());
        // Going through unsigned char keeps a byte of 0x80 or more positive where char is signed:
        // 0xE9 becomes U+00E9.
        return std::wstring(codes.begin(), codes.end());
    }

    std::wstring text;
    std::wstring piece(bytes.size(), L'\0'); // no byte gives more than one character
    char* source = bytes.data();
    for (std::size_t sourceSize = bytes.size(); sourceSize > 0;) {
        char* target = reinterpret_cast<char*>(piece.data());
        std::size_t room = piece.size() * sizeof(wchar_t);
        // iconv stops at a sequence that is invalid or cut short and leaves source there, so
        // sourceSize above zero tells of it. Skipping one byte below then lets the loop go on and
        // end.
        iconv(converter.get(), &source, &sourceSize, &target, &room);
        iconv(converter.get(), nullptr, nullptr, &target, &room); // a letter may be held back for its accent
        // room counts the unused bytes. With 4-byte characters, 10 input bytes start with 40; 3
        // characters leave 28, and 10 - 28 / 4 = 3.
        text.append(piece, 0, piece.size() - room / sizeof(wchar_t));
        if (sourceSize > 0) {
            text += L'\uFFFD';
            ++source;
            --sourceSize;
        }
    }
    return text;
}

std::string ToCodePage949(const CString& text)
{
    const auto converter = OpenConverter("WCHAR_T", "CP949");
    if (!converter)
        throw CFileException("this system cannot convert text into code page 949");

    std::string bytes;
    // Characters are converted one by one, so that one without an encoding costs a single "?" and
    // not the rest.
    for (const wchar_t given : text) {
        auto character = static_cast<wchar_t>(detail::ShownCharacter(given));
        char encoded[4];
        char* source = reinterpret_cast<char*>(&character);
        char* target = encoded;
        std::size_t sourceSize = sizeof character;
        std::size_t room = sizeof encoded;
        iconv(converter.get(), &source, &sourceSize, &target, &room);
        // An unmoved target means that iconv wrote nothing for this character.
        bytes += target == encoded ? std::string_view("?") : std::string_view(encoded, target);
    }
    return bytes;
}

} // namespace zyr
