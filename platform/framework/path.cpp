// Paths, and what can be done to a file by its name.
#include "framework/path.h"

#include "framework/detail/open_folder.h"
#include "framework/detail/utf8.h"
#include "framework/draft_file.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace zyr {
namespace {

int FileNameStart(const CString& path)
{
    // The later of the two separators counts. Where neither is found, -1 + 1 makes the name start
    // at 0.
    return std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\')) + 1;
}

/// Refuses a link, and a folder that someone else has put there.
bool MakePrivateFolder(const std::string& folder)
{
    // The result is ignored, since the folder may be there already; the checks below decide in
    // both cases.
    mkdir(folder.c_str(), S_IRWXU);
    struct stat status {};
    // lstat looks at a link itself, where stat would follow it to a folder elsewhere. The folder
    // must also belong to the effective user and give no rights to group or others.
    return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

std::string NativePath(const CString& path)
{
    std::string native;
    native.reserve(path.View().size());
    for (const wchar_t character : path) {
        if (character == L'\0')
            return {};
        // This test comes before Validated, which would turn a kept byte into U+FFFD. U+DCFF
        // becomes byte 0xFF again, and U+DC5C a real backslash, while a plain backslash becomes
        // "/".
        if (detail::IsEscapedByte(character))
            native += static_cast<char>(character - detail::kLowSurrogates);
        else
            detail::AppendUtf8(native, character == L'\\' ? U'/' : detail::Validated(character));
    }
    return native;
}

CString PathFromNative(std::string_view native)
{
    CString path;
    while (!native.empty()) {
        // TakeUtf8 moves its view on even when it fails, so it works on a copy. On failure just
        // one byte is escaped and reading resumes at the next: C3 41 gives U+DCC3 and "A".
        std::string_view rest = native;
        const std::optional<char32_t> code = detail::TakeUtf8(rest);
        if (code && *code != detail::kBackslash) {
            path += static_cast<wchar_t>(*code);
            native = rest;
        } else {
            path += static_cast<wchar_t>(detail::EscapedByte(static_cast<unsigned char>(native.front())));
            native.remove_prefix(1);
        }
    }
    return path;
}

CString JoinPath(const CString& folder, const CString& name)
{
    // This one test covers an empty folder (0 equals 0) and one that ends with a separator.
    return FileNameStart(folder) == folder.GetLength() ? folder + name : folder + L'/' + name;
}

PathParts SplitPath(const CString& path)
{
    const int nameStart = FileNameStart(path);
    const CString name = path.Mid(nameStart);
    // The dot is sought in the name alone, so "a.b/file" has no extension. "a/b.tar.gz" splits
    // into "a/", "b.tar" and ".gz"; ".profile" is all extension.
    const int dot = name.ReverseFind(L'.');
    const int stemLength = dot < 0 ? name.GetLength() : dot;
    return {path.Left(nameStart), name.Left(stemLength), name.Mid(stemLength)};
}

CString AbsolutePath(const CString& path)
{
    // A path from the root comes back unchanged; ".." and links in it are not resolved.
    if (!path.IsEmpty() && (path[0] == L'/' || path[0] == L'\\'))
        return path;
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? CString() : JoinPath(PathFromNative(current.native()), path);
}

bool PathExists(const CString& path)
{
    return access(NativePath(path).c_str(), F_OK) == 0;
}

bool CanReadFile(const CString& path)
{
    const std::string native = NativePath(path);
    std::error_code error;
    // Being a regular file is tested too, because access also grants reading on folders.
    return std::filesystem::is_regular_file(native, error) && access(native.c_str(), R_OK) == 0;
}

bool CreateFolders(const CString& folder)
{
    const std::filesystem::path native = NativePath(folder);
    std::error_code error;
    // The error is overwritten on purpose: the folder may exist already or be made by another
    // process meanwhile, so only the final check counts.
    std::filesystem::create_directories(native, error);
    return std::filesystem::is_directory(native, error);
}

bool RemoveFile(const CString& path)
{
    // For a link this removes the link and not what it points to.
    return unlink(NativePath(path).c_str()) == 0;
}

bool RenameFile(const CString& from, const CString& to)
{
    const std::string target = NativePath(to);
    // Refused before any folder is opened or waited for.
    if (target.empty())
        return false;
    detail::OpenFolder folder(detail::FolderOf(target));
    // Judged after any wait.
    return folder.LockWhereHandlesFollowNames(LOCK_SH) != detail::FolderLock::NotHad && CanReplaceFile(to) &&
           std::rename(NativePath(from).c_str(), target.c_str()) == 0;
}

CString TempFolder()
{
    // An empty TMPDIR counts as unset.
    const char* setting = std::getenv("TMPDIR");
    const CString root = PathFromNative(setting && *setting ? setting : "/tmp");
    const CString folder = JoinPath(root, Format(L"zyrdrawbase-%u", geteuid()));
    return MakePrivateFolder(NativePath(folder)) ? folder + L'/' : CString();
}

PrivateFolder::PrivateFolder(const CString& pathPrefix)
{
    const CString prefix = AbsolutePath(pathPrefix);
    // mkdtemp replaces the six X in place, so the pattern must be a writable string; afterwards it
    // holds the real name. On failure m_path stays empty.
    std::string pattern = prefix.IsEmpty() ? std::string() : NativePath(prefix + L"XXXXXX");
    if (!pattern.empty() && mkdtemp(pattern.data()))
        m_path = PathFromNative(pattern) + L'/';
}

PrivateFolder::~PrivateFolder()
{
    std::error_code error;
    // A folder that was moved from, or never made, has an empty path and removes nothing. Errors
    // are dropped, as a destructor has nobody to report them to.
    if (!m_path.IsEmpty())
        std::filesystem::remove_all(NativePath(m_path), error);
}

PrivateFolder& PrivateFolder::operator=(PrivateFolder&& other) noexcept
{
    // Without this test, assigning a folder to itself would move its path into `removed` and
    // delete the folder.
    if (this != &other) {
        // Takes over the old path and deletes that folder at the end of the block, once the new
        // path is in place.
        PrivateFolder removed(std::move(*this));
        m_path = std::exchange(other.m_path, {});
    }
    return *this;
}

} // namespace zyr
