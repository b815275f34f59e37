// Reading and writing whole files, and showing them to the user.

#include "office/detail/storage.h"

#include "base/filectrl.h"
#include "framework/path.h"
#include "framework/shell.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace zyr::office {
namespace {

/// A new file beside the target, which takes the target's place once it is complete and is removed otherwise.
class DraftFile {
public:
    explicit DraftFile(std::string target)
        : m_target(std::move(target)), m_path(m_target + ".XXXXXX"),
          m_file(g_mkstemp_full(m_path.data(), O_WRONLY | O_CLOEXEC, 0666))
    {
    }
    DraftFile(const DraftFile&) = delete;
    DraftFile& operator=(const DraftFile&) = delete;

    ~DraftFile()
    {
        if (m_file < 0)
            return;
        close(m_file);
        if (!m_isCommitted)
            unlink(m_path.c_str());
    }

    void Append(std::string_view bytes)
    {
        while (m_isWhole && !bytes.empty()) {
            const ssize_t written = write(m_file, bytes.data(), bytes.size());
            if (written > 0)
                bytes.remove_prefix(static_cast<std::size_t>(written));
            else
                m_isWhole = written < 0 && errno == EINTR;
        }
    }

    /// An earlier file gives way only to one that has reached the disk, and hands its access rights on to it.
    bool Commit()
    {
        struct stat earlier {};
        const bool replaces = stat(m_target.c_str(), &earlier) == 0;
        if (m_isWhole && replaces)
            fchmod(m_file, earlier.st_mode & ACCESSPERMS); // a file system without such rights refuses this
        m_isCommitted = m_isWhole && (!replaces || fsync(m_file) == 0) && rename(m_path.c_str(), m_target.c_str()) == 0;
        return m_isCommitted;
    }

private:
    std::string m_target;
    std::string m_path;
    int m_file;
    bool m_isWhole = m_file >= 0;
    bool m_isCommitted = false;
};

} // namespace

std::string LoadFile(const CString& path)
{
    const std::string native = NativePath(path);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(native, error);
    if (error)
        return {};
    std::string bytes(size, '\0');
    return std::ifstream(native, std::ios::binary).read(bytes.data(), std::ssize(bytes)) ? bytes : std::string();
}

bool StoreFile(const CString& path, const FileImage& image)
{
    return image && StreamFile(path, [&](const ByteSink& sink) { sink(*image); });
}

bool StreamFile(const CString& path, const std::function<void(const ByteSink&)>& write)
{
    if (path.IsEmpty())
        return false;
    DraftFile draft(NativePath(path));
    write([&](std::string_view bytes) { draft.Append(bytes); });
    return draft.Commit();
}

bool StoreAndOpen(const CString& folder, const CString& name, const std::function<bool(const CString&)>& store)
{
    CString path = JoinPath(folder, name);
    if (folder.IsEmpty() || !CFileCtrl::GetUniqueFileName(path) || !store(path))
        return false;
    ShellOpen(path);
    return true;
}

CString WithExtension(const CString& path, const CString& extension)
{
    return path.Right(extension.GetLength()).CompareNoCase(extension) == 0 ? path : path + extension;
}

} // namespace zyr::office
