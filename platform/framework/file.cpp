// Writing text files.
#include "framework/file.h"

#include "framework/exception.h"

namespace {

std::string ToUtf16LittleEndian(const CString& text)
{
    std::string bytes;
    for (const char16_t unit : zyr::ToUtf16(text))
        bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    return bytes;
}

std::string Encode(const CString& text, UINT flags)
{
    if (flags & CStdioFile::typeUnicode)
        return ToUtf16LittleEndian(text);
    return flags & CStdioFile::typeKorean ? zyr::ToCodePage949(text) : zyr::ToUtf8(text);
}

} // namespace

bool CStdioFile::Open(const CString& path, UINT flags)
{
    m_stream.reset();
    // The "e" keeps the file from being inherited by a program that the shell starts.
    m_stream.reset(std::fopen(zyr::NativePath(path).c_str(), flags & modeCreate ? "we" : "r+e"));
    m_path = path;
    m_flags = flags;
    if (IsOpen() && (flags & typeUnicode) && !WriteBytes("\xFF\xFE"))
        m_stream.reset();
    return IsOpen();
}

void CStdioFile::WriteString(const CString& text)
{
    CString lines = text;
    if (m_flags & typeText)
        lines.Replace(L"\n", L"\r\n");
    if (!IsOpen() || !WriteBytes(Encode(lines, m_flags)))
        ThrowWriteError();
}

void CStdioFile::Close()
{
    if (IsOpen() && std::fclose(m_stream.release()) != 0)
        ThrowWriteError();
}

void CStdioFile::SetFilePath(LPCWSTR path)
{
    if (!path)
        throw CInvalidArgException("a file path must not be null");
    m_path = path;
}

bool CStdioFile::WriteBytes(std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), m_stream.get()) == bytes.size();
}

void CStdioFile::ThrowWriteError() const
{
    throw CFileException("cannot write " + zyr::NativePath(m_path));
}
