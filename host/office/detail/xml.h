// Writes an XML document; every text and attribute value is escaped on its way in.

#pragma once

#include "framework/cstring.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zyr::office {

struct XmlAttribute {
    XmlAttribute(std::string_view key, std::string_view utf8) : name(key), value(utf8) {}
    XmlAttribute(std::string_view key, const CString& text) : name(key), value(ToUtf8(text)) {}
    XmlAttribute(std::string_view key, std::integral auto number) : name(key), value(std::to_string(number)) {}
    XmlAttribute(std::string_view key, double number) : name(key), value(ToUtf8(Format(L"%.10g", number))) {}

    std::string_view name;
    std::string value;
};

class XmlWriter {
public:
    using Attributes = std::initializer_list<XmlAttribute>;

    XmlWriter(std::string_view root, Attributes attributes);

    /// Element names must outlive the writer.
    XmlWriter& Open(std::string_view name, Attributes attributes = {});
    XmlWriter& Close(int levels = 1);
    /// An element without content.
    XmlWriter& Empty(std::string_view name, Attributes attributes = {});
    /// An element that holds only text. Characters that XML cannot carry are left out.
    XmlWriter& Text(std::string_view name, std::string_view utf8, Attributes attributes = {});

    /// Closes what is open and gives the document away.
    std::string Finish();

private:
    void AppendTag(std::string_view name, Attributes attributes, std::string_view end);
    void AppendEscaped(std::string_view utf8);

    std::string m_text;
    std::vector<std::string_view> m_open;
};

/// "RRGGBB"
std::string HexColor(COLORREF color);

} // namespace zyr::office
