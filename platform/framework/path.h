// Paths, and what can be done to a file by its name. Both "/" and "\" separate folders everywhere.
#pragma once

#include "framework/cstring.h"

#include <string>
#include <string_view>
#include <utility>

namespace zyr {

/// The path as the system's own calls take it: UTF-8, with "/" for either separator, and with the bytes that
/// PathFromNative kept as they were. A path that holds a NUL character gives an empty text, which every system call
/// refuses: cut at the NUL, it would name another file or folder.
std::string NativePath(const CString& path);

/// The path text of a name that the system gave, such as the current folder: its valid UTF-8 read as characters, and
/// each other byte, and each backslash (which a path text takes for a separator), kept as the lone low surrogate
/// U+DC00 plus the byte, which no valid text holds. NativePath gives the very bytes back. Where the text is shown (see
/// ToUtf8), a kept backslash is a backslash again, and each other kept byte, which is no text, becomes U+FFFD.
CString PathFromNative(std::string_view native);

/// Puts a separator between the two unless the folder is empty or already ends with one.
CString JoinPath(const CString& folder, const CString& name);

/// A path in three pieces that add up to it again.
struct PathParts {
    CString folder;    ///< With its final separator; empty for a bare name.
    CString stem;      ///< The file name up to its last dot.
    CString extension; ///< With its dot; empty when the file name has none.
};

PathParts SplitPath(const CString& path);

/// The path from the root: a relative one, the empty one too, is taken from the current folder as it is now, whose
/// name keeps its bytes (see PathFromNative). Empty when the current folder cannot be had.
CString AbsolutePath(const CString& path);

/// Whether a file or a folder has that path.
bool PathExists(const CString& path);
bool CanReadFile(const CString& path);

/// Creates the folder and those above it. True when it is there afterwards.
bool CreateFolders(const CString& folder);
bool RemoveFile(const CString& path);
/// Replaces a file that has the new name already, unless that one may not be replaced (see CanReplaceFile). As every
/// save that replaces a file, it waits, on a file system whose open files may follow their names, while a file saved
/// under a free name in that folder is copied (see DraftFile): at most 5 seconds, and then it fails; where that lock
/// cannot be had, it fails at once.
bool RenameFile(const CString& from, const CString& to);

/// A folder under $TMPDIR (or /tmp), whose name keeps its bytes (see PathFromNative), that only this user can enter, so
/// that fixed file names are safe in it. It is created when missing. The path ends with a separator; it is empty when
/// no such folder can be had.
CString TempFolder();

/// A folder of its maker's own: made in one step at the path prefix with six characters appended, that no other
/// folder takes at that moment, even one made at once in another process. Only this user can enter it. It is removed,
/// with everything in it, when the object goes.
///
///     const zyr::PrivateFolder pictures(zyr::TempFolder() + L"ZyrReport-");
///     const CString path = pictures.Path() + L"PMCURVE.EMF"; // when the path is not empty
class PrivateFolder {
public:
    PrivateFolder() = default;
    /// A relative prefix is taken from the current folder as it is now, so that the folder that goes is the one that
    /// was made, wherever the current folder is by then.
    explicit PrivateFolder(const CString& pathPrefix);
    ~PrivateFolder();
    PrivateFolder(PrivateFolder&& other) noexcept : m_path(std::exchange(other.m_path, {})) {}
    PrivateFolder& operator=(PrivateFolder&& other) noexcept;

    /// From the root, with its final separator; empty when there is none, or it could not be made.
    const CString& Path() const { return m_path; }

private:
    CString m_path;
};

} // namespace zyr
