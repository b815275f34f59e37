// Writing text files.
#include "framework/file.h"

#include "framework/draft_file.h"
#include "framework/exception.h"

#include <utility>

namespace {

std::string ToUtf16LittleEndian(const CString& text)
{
    std::string bytes;
    // Each unit goes out low byte first, so U+20AC becomes the bytes AC 20.
    for (const char16_t unit : zyr::ToUtf16(text))
        bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    return bytes;
}

std::string Encode(const CString& text, UINT flags)
{
    // UTF-16 wins when both encoding flags are set.
    if (flags & CStdioFile::typeUnicode)
        return ToUtf16LittleEndian(text);
    return flags & CStdioFile::typeKorean ? zyr::ToCodePage949(text) : zyr::ToUtf8(text);
}

} // namespace

CStdioFile::CStdioFile() = default;

CStdioFile::~CStdioFile() = default;

bool CStdioFile::Open(const CString& path, UINT flags)
{
    // An unclosed earlier draft is dropped uncommitted here, even if this call then fails.
    m_draft.reset();
    m_path = path;
    m_flags = flags;
    m_takesFreeName = false;
    if (!(flags & modeCreate) && !zyr::PathExists(path))
        return false;
    return Start(std::make_unique<zyr::DraftFile>(path));
}

bool CStdioFile::OpenNew(const zyr::FreeNames& names, UINT flags)
{
    m_draft.reset();
    m_path = names ? names(0) : CString();
    m_flags = flags;
    m_takesFreeName = true;
    return Start(std::make_unique<zyr::DraftFile>(names));
}

bool CStdioFile::Start(std::unique_ptr<zyr::DraftFile> draft)
{
    // The byte-order mark goes to the draft directly, past Encode, and m_draft is set only once it
    // is accepted, so an open file always begins with it.
    if (draft->IsOpen() && (!(m_flags & typeUnicode) || draft->Write(std::string_view("\xFF\xFE"))))
        m_draft = std::move(draft);
    return IsOpen();
}

void CStdioFile::WriteString(const CString& text)
{
    CString lines = text;
    // This must precede encoding, which turns the added carriage return into two bytes in UTF-16.
    // Text that already holds "\r\n" comes out as "\r\r\n", so callers pass bare "\n".
    if (m_flags & typeText)
        lines.Replace(L"\n", L"\r\n");
    if (!IsOpen() || !m_draft->Write(Encode(lines, m_flags)))
        ThrowWriteError();
}

void CStdioFile::Close()
{
    if (!IsOpen())
        return;
    // Emptying m_draft before Commit leaves the file closed even when the throw below is reached.
    const std::unique_ptr<zyr::DraftFile> draft = std::exchange(m_draft, nullptr);
    if (!draft->Commit())
        ThrowWriteError();
    // The name taken replaces any that SetFilePath gave; after Open, that one stays.
    if (m_takesFreeName)
        m_path = draft->StoredPath();
}

void CStdioFile::SetFilePath(LPCWSTR path)
{
    if (!path)
        throw CInvalidArgException("a file path must not be null");
    m_path = path;
}

void CStdioFile::ThrowWriteError() const
{
    throw CFileException("cannot write " + zyr::NativePath(m_path));
}
