// Writing text files.
#pragma once

#include "framework/cstring.h"
#include "framework/draft_file.h"
#include "framework/path.h"

#include <memory>

/// A text file that is being written, in UTF-8 unless its type names an encoding. The text goes into a draft beside
/// the file (see zyr::DraftFile), and only Close puts it in the file's place: a file that is dropped unclosed, or
/// whose text could not all be written, leaves an earlier file of that name as it was (unless only the folder's sync
/// failed, see zyr::DraftFile::Commit).
class CStdioFile {
public:
    enum OpenFlags : UINT {
        modeWrite = 0x0001,    ///< Alone: the file must exist already.
        modeCreate = 0x1000,   ///< Creates the file, or replaces it.
        typeText = 0x4000,     ///< Writes each "\n" as carriage return and line feed.
        typeUnicode = 0x40000, ///< UTF-16 little-endian, with a byte-order mark.
        typeKorean = 0x80000,  ///< Code page 949.
    };

    CStdioFile();
    virtual ~CStdioFile();

    /// False when the file cannot be written: see zyr::CanReplaceFile.
    bool Open(const CString& path, UINT flags);
    /// The same for a new file that replaces nothing: Close gives it the first of the names that is free at that
    /// moment (see zyr::DraftFile), and GetFilePath gives that name from then on. Before, it gives the first name.
    bool OpenNew(const zyr::FreeNames& names, UINT flags);
    bool IsOpen() const { return m_draft != nullptr; }

    /// Throws CFileException when no file is open or the text cannot be written.
    void WriteString(const CString& text);
    /// Puts the whole file in place. Throws CFileException when it cannot; the file is closed even so, and an earlier
    /// one stays as it was (unless only the folder's sync failed, see zyr::DraftFile::Commit). Harmless without a file.
    virtual void Close();

    const CString& GetFilePath() const { return m_path; }
    /// Changes only the name that GetFilePath gives. Throws CInvalidArgException for null.
    virtual void SetFilePath(LPCWSTR path);

private:
    bool Start(std::unique_ptr<zyr::DraftFile> draft);
    [[noreturn]] void ThrowWriteError() const;

    std::unique_ptr<zyr::DraftFile> m_draft;
    CString m_path;
    UINT m_flags = 0;
    bool m_takesFreeName = false;
};
