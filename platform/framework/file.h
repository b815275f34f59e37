// Writing text files.
#pragma once

#include "framework/cstring.h"
#include "framework/path.h"

#include <cstdio>
#include <memory>
#include <string_view>

/// A text file that is being written, in UTF-8 unless its type names an encoding. Call Close to learn whether all of it
/// was written: the destructor closes too, but silently.
class CStdioFile {
public:
    enum OpenFlags : UINT {
        modeWrite = 0x0001,    ///< Alone: the file must exist, and is overwritten from its start.
        modeCreate = 0x1000,   ///< Creates the file, or empties it.
        typeText = 0x4000,     ///< Writes each "\n" as carriage return and line feed.
        typeUnicode = 0x40000, ///< UTF-16 little-endian, with a byte-order mark.
        typeKorean = 0x80000,  ///< Code page 949.
    };

    virtual ~CStdioFile() = default;

    /// False when the file cannot be opened.
    bool Open(const CString& path, UINT flags);
    bool IsOpen() const { return m_stream != nullptr; }

    /// Throws CFileException when no file is open or the text cannot be written.
    void WriteString(const CString& text);
    /// Throws CFileException when the rest cannot be written; the file is closed even so. Harmless without a file.
    virtual void Close();

    const CString& GetFilePath() const { return m_path; }
    /// Changes only the name that GetFilePath gives. Throws CInvalidArgException for null.
    virtual void SetFilePath(LPCWSTR path);

private:
    struct StreamCloser {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    bool WriteBytes(std::string_view bytes);
    [[noreturn]] void ThrowWriteError() const;

    std::unique_ptr<std::FILE, StreamCloser> m_stream;
    CString m_path;
    UINT m_flags = 0;
};
