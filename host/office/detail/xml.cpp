// Writes an XML document; every text and attribute value is escaped on its way in.

#include "office/detail/xml.h"

namespace zyr::office {
namespace {

/// U+FFFE and U+FFFF, in UTF-8.
bool StartsWithNonCharacter(std::string_view utf8)
{
    return utf8.starts_with("\xEF\xBF\xBE") || utf8.starts_with("\xEF\xBF\xBF");
}

// Tabs and line breaks become references because a parser would turn them into spaces in an
// attribute value. Null means that the character has no entity.
const char* Entity(char character)
{
    switch (character) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\t':
        return "&#9;";
    case '\n':
        return "&#10;";
    default:
        return nullptr;
    }
}

} // namespace

XmlWriter::XmlWriter(std::string_view root, Attributes attributes)
    : m_text("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n")
{
    Open(root, attributes);
}

XmlWriter& XmlWriter::Open(std::string_view name, Attributes attributes)
{
    AppendTag(name, attributes, ">");
    m_open.push_back(name);
    return *this;
}

// The caller must not close more levels than are open; 0 does nothing.
XmlWriter& XmlWriter::Close(int levels)
{
    for (; levels > 0; --levels) {
        m_text.append("</").append(m_open.back()).append(">");
        m_open.pop_back();
    }
    return *this;
}

XmlWriter& XmlWriter::Empty(std::string_view name, Attributes attributes)
{
    AppendTag(name, attributes, "/>");
    return *this;
}

XmlWriter& XmlWriter::Text(std::string_view name, std::string_view utf8, Attributes attributes)
{
    Open(name, attributes);
    AppendEscaped(utf8);
    return Close();
}

std::string XmlWriter::Finish()
{
    // Ends what is still open, down to the root, so callers may leave outer elements open. The
    // text is then moved out, so this must be the last call.
    Close(static_cast<int>(m_open.size()));
    return std::move(m_text);
}

void XmlWriter::AppendTag(std::string_view name, Attributes attributes, std::string_view end)
{
    m_text.append("<").append(name);
    for (const XmlAttribute& attribute : attributes) {
        m_text.append(" ").append(attribute.name).append("=\"");
        AppendEscaped(attribute.value);
        m_text += '"';
    }
    m_text += end;
}

void XmlWriter::AppendEscaped(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Tabs and line feeds must meet their entities before the last test drops control
        // characters. A non-character takes three bytes: two are skipped here, one by the loop.
        // The cast keeps bytes from 0x80 on, which can be negative as char.
        if (const char* entity = Entity(utf8[i]))
            m_text += entity;
        else if (utf8[i] == '\xEF' && StartsWithNonCharacter(utf8.substr(i)))
            i += 2;
        else if (static_cast<unsigned char>(utf8[i]) >= ' ')
            m_text += utf8[i];
    }
}

// COLORREF has red in its lowest byte, so the parts are taken singly: RGB(255, 128, 0) gives
// "FF8000".
std::string HexColor(COLORREF color)
{
    return ToUtf8(Format(L"%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color)));
}

} // namespace zyr::office
