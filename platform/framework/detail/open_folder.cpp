// A folder held open, so that it can be locked and synced through one handle.
#include "framework/detail/open_folder.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <utility>

namespace zyr::detail {

std::filesystem::path FolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder;
}

OpenFolder::OpenFolder(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_handle(open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      m_openError(m_handle < 0 ? errno : 0)
{
}

OpenFolder::~OpenFolder()
{
    if (m_handle < 0)
        return;
    // A lock belongs to the open folder, which a child forked without exec shares until it ends; closing our handle
    // alone would leave the lock to the child.
    if (m_isLocked)
        flock(m_handle, LOCK_UN);
    close(m_handle);
}

bool OpenFolder::MayHandlesFollowNames() const
{
    // The kernel's own file systems keep a handle with its file; only a file system in user space may do otherwise.
    struct statfs status {};
    const int answer = m_handle >= 0 ? fstatfs(m_handle, &status) : statfs(m_folder.c_str(), &status);
    return answer != 0 || status.f_type == FUSE_SUPER_MAGIC;
}

FolderLock OpenFolder::LockWhereHandlesFollowNames(int kind, Deadline giveUpAt)
{
    if (!MayHandlesFollowNames())
        return FolderLock::NotNeeded;
    if (m_handle < 0) {
        errno = m_openError;
        return FolderLock::NotHad;
    }
    // A lock that is taken waits without bound, whoever holds it, so it is tried again and again until the deadline.
    // A try that a signal cut short counts as waited for.
    constexpr std::chrono::milliseconds kLongestPause{20};
    std::chrono::milliseconds pause{1};
    for (bool hasWaited = false;; hasWaited = true) {
        if (flock(m_handle, kind | LOCK_NB) == 0) {
            m_isLocked = true;
            return hasWaited ? FolderLock::HeldAfterWaiting : FolderLock::Held;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return FolderLock::NotHad;
        if (std::chrono::steady_clock::now() >= giveUpAt) {
            errno = ETIMEDOUT;
            return FolderLock::NotHad;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(2 * pause, kLongestPause);
    }
}

bool OpenFolder::Sync(int file) const
{
    if (m_handle < 0)
        return m_openError == EACCES && file >= 0 && syncfs(file) == 0;
    return fsync(m_handle) == 0 || errno == EINVAL || errno == EOPNOTSUPP || errno == EROFS;
}

} // namespace zyr::detail
