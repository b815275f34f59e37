// Faults of files and paths that tests bring about.

#include "support/file_faults.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

namespace zyr::test {

FullDisk::FullDisk()
{
    getrlimit(RLIMIT_FSIZE, &m_formerLimit);
    const rlimit limit{kRoom, m_formerLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_formerLimit);
    std::signal(SIGXFSZ, m_formerHandler);
}

namespace {

using Rules = std::vector<sock_filter>;

/// Makes the filter answer the call with the action: always, or when its argument `arg` has any of the bits.
void Answer(Rules& rules, long call, std::uint32_t action, int arg = 0, std::uint32_t bits = 0)
{
    const std::uint8_t otherCall = bits == 0 ? 1 : 3; // the rules to skip for another call
    rules.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    rules.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, otherCall));
    if (bits != 0) {
        // The lower half of the argument, where the flags are.
        const auto at = static_cast<std::uint32_t>(offsetof(seccomp_data, args) + arg * sizeof(std::uint64_t));
        rules.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, at));
        rules.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, bits, 0, 1));
    }
    rules.push_back(BPF_STMT(BPF_RET | BPF_K, action));
}

/// Lets every call that the rules do not answer through. Returns what the system call returns: for a filter with a
/// listener, the listener's handle.
long Install(Rules rules, unsigned flags = 0)
{
    rules.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{.len = static_cast<unsigned short>(rules.size()), .filter = rules.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return -1;
    return syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, flags, &program);
}

/// Answers the syncs that the filter hands over: one of a folder fails with the error, any other goes on. The
/// thread shares the process's handles, so it can tell what each one is.
void AnswerSyncs(int listener, int error)
{
    for (;;) {
        seccomp_notif call{};
        if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) {
            if (errno == EINTR || errno == ENOENT) // ENOENT: the caller was interrupted before it got its answer
                continue;
            return;
        }
        struct stat status {};
        const bool isFolder = fstat(static_cast<int>(call.data.args[0]), &status) == 0 && S_ISDIR(status.st_mode);
        seccomp_notif_resp answer{.id = call.id};
        if (isFolder)
            answer.error = -error;
        else
            answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        static_cast<void>(ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer) == 0);
    }
}

} // namespace

bool Refuse(unsigned steps)
{
    constexpr std::uint32_t kUnnamed = O_TMPFILE & ~O_DIRECTORY;
    Rules rules;
    if (steps & kUnnamedFiles)
        Answer(rules, SYS_openat, SECCOMP_RET_ERRNO | EOPNOTSUPP, 2, kUnnamed);
    if (steps & kLinks) {
        Answer(rules, SYS_link, SECCOMP_RET_ERRNO | EPERM);
        Answer(rules, SYS_linkat, SECCOMP_RET_ERRNO | EPERM);
    }
    if (steps & kRenamesWithoutReplacing)
        Answer(rules, SYS_renameat2, SECCOMP_RET_ERRNO | EINVAL, 4, RENAME_NOREPLACE);
    return Install(std::move(rules)) == 0;
}

bool KillAtRename()
{
    Rules rules;
    for (const long call : {SYS_rename, SYS_renameat, SYS_renameat2})
        Answer(rules, call, SECCOMP_RET_KILL_PROCESS);
    return Install(std::move(rules)) == 0;
}

bool FailFolderSyncs(int error)
{
    Rules rules;
    for (const long call : {SYS_fsync, SYS_fdatasync})
        Answer(rules, call, SECCOMP_RET_USER_NOTIF);
    const long listener = Install(std::move(rules), SECCOMP_FILTER_FLAG_NEW_LISTENER);
    if (listener < 0)
        return false;
    std::thread(AnswerSyncs, static_cast<int>(listener), error).detach();
    return true;
}

CString WithNul(const CString& path, const CString& rest)
{
    return path + CString(std::wstring(1, L'\0')) + rest;
}

} // namespace zyr::test
