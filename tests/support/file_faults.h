// Faults of files and paths that tests bring about: a full disk, a read-only file, a name with a NUL in it, a file
// system or a sandbox that refuses some steps, a kill in the middle of a save, a folder that cannot be synced, a status
// that cannot be read.

#pragma once

#include "framework/cstring.h"

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zyr::test {

/// Until the end of the scope, no file that this process writes can grow beyond a few bytes: a write past them fails
/// as on a full disk.
class FullDisk {
public:
    static constexpr rlim_t kRoom = 64; ///< bytes

    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_formerLimit{};
    void (*m_formerHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// Steps that some file systems and sandboxes refuse, to be refused together as one set of bits.
inline constexpr unsigned kUnnamedFiles = 1U << 0; ///< a file without a name (EOPNOTSUPP), as on older kernels
inline constexpr unsigned kLinks = 1U << 1;        ///< a hard link (EPERM), as in a sandbox or by a security module
inline constexpr unsigned kRenamesWithoutReplacing = 1U << 2; ///< a rename that must not replace a file (EINVAL)
/// A hard link (EACCES), as a security module may refuse it for one folder only.
inline constexpr unsigned kLinksOfOneFolder = 1U << 3;
/// A FAT file system mounted through FUSE refuses all three.
inline constexpr unsigned kAsFatThroughFuse = kUnnamedFiles | kLinks | kRenamesWithoutReplacing;

/// From now on, the steps fail as they do there. It cannot be undone: for a child process only (see RunAtOnce). False
/// when the system does not let us refuse them.
bool Refuse(unsigned steps);

/// From now on, the process is killed the moment it renames a file. For a child process only.
bool KillAtRename();

/// From now on, every sync of a folder fails with the error: EIO as on a disk that fails, EINVAL as on a file system
/// that syncs no folders. Files are synced as before. For a child process only. False when the system does not let
/// us watch the syncs.
bool FailFolderSyncs(int error);

/// From now on, no folder can be opened for reading (EACCES), as one that we may write in but not read, and a sync of
/// a whole file system fails with the error, unless it is 0. For a child process only. False when the system does not
/// let us refuse them.
bool RefuseFolderReading(int fileSystemSyncError);

/// From now on, the read of the process from a given place in a file (pread, as a copy reads) that has the number,
/// counted from 1, waits until the action has run in another thread: the action happens at that moment of the copy.
/// For a child process only. False when the system does not let us watch the reads.
bool AtCopyRead(int number, std::function<void()> action);

/// From now on, the lock of a whole file or folder (flock) that has the number, counted from 1, waits until the action
/// has run in another thread. For a child process only. False when the system does not let us watch the locks.
bool AtFileLock(int number, std::function<void()> action);

/// From now on, the sync of a file's contents (fsync of a handle that is not a folder's) that has the number, counted
/// from 1, waits until the action has run in another thread, and then fails with the error, unless it is 0. For a
/// child process only. False when the system does not let us watch the syncs.
bool AtFileSync(int number, std::function<void()> action, int error = 0);

/// From now on, every file system tells that it is mounted through FUSE, where an open file may follow its name. For
/// a child process only. False when the system does not let us watch the calls.
bool ReportFileSystemsAsFuse();

/// From now on, the status of an empty file read through its handle gives it another inode number than it has once it
/// holds data, as on FUSE file systems that number a file by its first block. For a child process only. False when
/// the system does not let us watch the calls.
bool NumberEmptyFilesApart();

/// From now on, the status of a file read through its handle, once another file was renamed over its name, is that of
/// the other file, as on FUSE file systems whose open files follow their names. For a child process only. False when
/// the system does not let us watch the calls.
bool FollowNamesWithHandles();

/// From now on, every lock of a whole file (flock) fails with the error, as on a file system that has none. For a
/// child process only. False when the system does not let us refuse them.
bool RefuseFileLocks(int error);

/// Status reads that a failing disk may fail, to be failed together as one set of bits.
inline constexpr unsigned kStatusOfNames = 1U << 0;   ///< of a name, not following a link (lstat)
inline constexpr unsigned kStatusOfHandles = 1U << 1; ///< of an open file (fstat)

/// From now on, the status reads fail with the error. For a child process only. False when the system does not let
/// us fail them.
bool FailStatusReads(unsigned reads, int error);

/// From now on, counts the times that the process asks whether it may write the file at the path (access with
/// W_OK), as a save does each time it judges its target. For a child process only. Empty when the system does not let
/// us watch the calls.
std::shared_ptr<std::atomic<int>> CountWriteChecks(const std::string& path);

/// No write bit for anyone.
inline constexpr auto kReadOnly =
    std::filesystem::perms::owner_read | std::filesystem::perms::group_read | std::filesystem::perms::others_read;

/// The path, a NUL and the rest, as a host may pass them by mistake.
CString WithNul(const CString& path, const CString& rest);

} // namespace zyr::test
