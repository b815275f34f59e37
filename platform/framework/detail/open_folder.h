// A folder held open, so that it can be locked and synced through one handle.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace zyr::detail {

/// The folder in which the path lies: "." for a bare name.
std::filesystem::path FolderOf(const std::string& path);

/// What a save has of its folder's lock (see OpenFolder::LockWhereHandlesFollowNames).
enum class FolderLock {
    NotNeeded,        ///< the file system keeps an open file with its file, whatever is renamed over its name
    Held,             ///< at once
    HeldAfterWaiting, ///< once another save let it go: what that save did may have changed the folder
    /// Someone held it past the deadline, or it cannot be had: the folder cannot be opened for reading, or a sandbox
    /// refuses locks. errno tells which (ETIMEDOUT for the first).
    NotHad,
};

/// How long a save waits for its folder's lock, in all. Any process that may read the folder may hold the lock for as
/// long as it likes, and a save that has waited this long gives up.
inline constexpr std::chrono::seconds kFolderLockPatience{5};

using Deadline = std::chrono::steady_clock::time_point;

/// The moment at which a save that begins to wait now gives up.
inline Deadline FolderLockDeadline()
{
    return std::chrono::steady_clock::now() + kFolderLockPatience;
}

class OpenFolder {
public:
    explicit OpenFolder(std::filesystem::path folder);
    /// Lets the lock go, also where a child process that was forked meanwhile shares the handle.
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    /// Takes the folder's lock, LOCK_SH or LOCK_EX, until the object goes, where the folder's file system may let an
    /// open file follow its name (or cannot be told): on some FUSE file systems, a write through the handle of a file
    /// that another was renamed over lands in that other file. A draft copied into a name that it has claimed (see
    /// DraftFile) holds the lock alone, and every rename of this library that may replace a file shares it, so that
    /// no such rename meets a copy halfway; a save that cannot have it, whichever it is, is not made. It orders only
    /// the saves of this library, in this process or in others. Waits until the deadline at most.
    FolderLock LockWhereHandlesFollowNames(int kind, Deadline giveUpAt = FolderLockDeadline());

    /// Makes the entries of the folder as durable as the contents of its files: a rename or a link lives in the
    /// folder. False when the sync fails. A file system that syncs no folders counts as synced. A folder that we may
    /// write in but not read cannot be opened for a sync, and then the whole file system is synced through `file`, a
    /// handle of a file that lies there.
    bool Sync(int file) const;

private:
    /// Whether the folder's file system may let an open file follow its name; true where it cannot be told.
    bool MayHandlesFollowNames() const;

    std::filesystem::path m_folder;
    int m_handle;
    int m_openError;
    bool m_isLocked = false;
};

} // namespace zyr::detail
