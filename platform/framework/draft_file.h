// Files that appear whole or not at all.
#pragma once

#include "framework/cstring.h"

#include <span>
#include <string>
#include <string_view>

namespace zyr {

/// Whether a file may be written at the path: a regular file that we may write and that has a write bit, or no file
/// at all in a folder that we may write in. A file without any write bit counts as read-only even for the superuser,
/// as the read-only attribute does on the platforms that hosts know. A symbolic link stands for the file it names.
bool CanReplaceFile(const CString& path);

/// A new file that is written beside its target and takes the target's place only when Commit finds all of it
/// written. Until then, and for good when anything fails, an earlier file at the target stays as it was; a draft that
/// is not committed is removed. A replaced file hands its access rights on to the new one.
///
///     zyr::DraftFile file(L"out/page.bmp");
///     const bool written = file.Write(bytes) && file.Commit();
class DraftFile {
public:
    /// Refuses a target that CanReplaceFile refuses: IsOpen is then false and nothing is created.
    explicit DraftFile(const CString& target);
    ~DraftFile();
    DraftFile(const DraftFile&) = delete;
    DraftFile& operator=(const DraftFile&) = delete;

    /// False once the target was refused or anything written was lost; the later calls then do nothing.
    bool IsOpen() const { return m_file >= 0 && m_isWhole; }

    /// Takes the next bytes, which may wait in a buffer until later. False when they, or earlier ones, were lost.
    bool Write(std::string_view bytes);
    bool Write(std::span<const std::uint8_t> bytes);
    /// Writes out what waits in the buffer, so that a failure shows now. False when anything was lost.
    bool Flush();
    /// Puts the file in the target's place. False when it is not whole, or cannot be put there, or the target as it is
    /// now is one that CanReplaceFile refuses; the draft is then removed. Either way the draft is finished, and the
    /// calls above fail from now on.
    bool Commit();

private:
    void Discard();

    std::string m_target; ///< the native path of the file to replace
    std::string m_path;   ///< the native path of the draft
    std::string m_buffer;
    int m_file = -1;
    bool m_isWhole = true;
    bool m_replacesFile = false;
    unsigned m_earlierMode = 0;
    unsigned m_earlierOwner = 0;
    unsigned m_earlierGroup = 0;
};

/// The file at the path holds the bytes, or is as it was before. False in the second case.
bool WriteWholeFile(const CString& path, std::span<const std::uint8_t> bytes);

} // namespace zyr
