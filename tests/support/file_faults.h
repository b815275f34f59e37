// Faults of files and paths that tests bring about: a full disk, a read-only file, a name with a NUL in it, a file
// system without unnamed files.

#pragma once

#include "framework/cstring.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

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

/// From now on, as on older kernels and some file systems, no file can be made without a name. It cannot be undone:
/// for a child process only (see RunAtOnce). False when the system does not let us refuse them.
bool RefuseUnnamedFiles();

/// No write bit for anyone.
inline constexpr auto kReadOnly =
    std::filesystem::perms::owner_read | std::filesystem::perms::group_read | std::filesystem::perms::others_read;

/// The path, a NUL and the rest, as a host may pass them by mistake.
CString WithNul(const CString& path, const CString& rest);

} // namespace zyr::test
