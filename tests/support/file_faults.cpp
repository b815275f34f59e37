// Faults of files and paths that tests bring about.

#include "support/file_faults.h"

#include <fcntl.h>
#include <linux/audit.h>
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
#include <utility>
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

/// The architecture whose numbers the rules use; a call made through another one's numbers is let through.
#if defined(__x86_64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#else
constexpr std::uint32_t kArchitecture = 0; // unknown: no filter is installed
#endif

/// Makes the filter answer the call with the action: always, or when its argument `arg` has any of the bits and none
/// of the bits `unless`.
void Answer(Rules& rules, long call, std::uint32_t action, int arg = 0, std::uint32_t bits = 0,
            std::uint32_t unless = 0)
{
    const std::uint8_t otherCall = bits == 0 ? 1 : unless == 0 ? 3 : 4; // the rules to skip for another call
    rules.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    rules.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, otherCall));
    if (bits != 0) {
        // The lower half of the argument, where the flags are.
        const auto at = static_cast<std::uint32_t>(offsetof(seccomp_data, args) + arg * sizeof(std::uint64_t));
        rules.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, at));
        if (unless != 0)
            rules.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, unless, 2, 0));
        rules.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, bits, 0, 1));
    }
    rules.push_back(BPF_STMT(BPF_RET | BPF_K, action));
}

/// Lets every call that the rules do not answer through. Returns what the system call returns: for a filter with a
/// listener, the listener's handle.
long Install(Rules rules, unsigned flags = 0)
{
    if (kArchitecture == 0)
        return -1;
    const Rules ownArchitecture = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    rules.insert(rules.begin(), ownArchitecture.begin(), ownArchitecture.end());
    rules.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{.len = static_cast<unsigned short>(rules.size()), .filter = rules.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return -1;
    return syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, flags, &program);
}

/// Waits for the calls that the filter hands over and lets each go on once `meet` has seen it.
void AnswerCalls(int listener, const std::function<void(const seccomp_notif&, seccomp_notif_resp&)>& meet)
{
    for (;;) {
        seccomp_notif call{};
        if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) {
            if (errno == EINTR || errno == ENOENT) // ENOENT: the caller was interrupted before it got its answer
                continue;
            return;
        }
        seccomp_notif_resp answer{.id = call.id, .flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE};
        meet(call, answer);
        static_cast<void>(ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer) == 0);
    }
}

/// Hands the calls over to a thread of this process, which `meet` them, sharing the process's handles.
bool Listen(const std::vector<long>& calls, std::function<void(const seccomp_notif&, seccomp_notif_resp&)> meet)
{
    Rules rules;
    for (const long call : calls)
        Answer(rules, call, SECCOMP_RET_USER_NOTIF);
    const long listener = Install(std::move(rules), SECCOMP_FILTER_FLAG_NEW_LISTENER);
    if (listener < 0)
        return false;
    std::thread(AnswerCalls, static_cast<int>(listener), std::move(meet)).detach();
    return true;
}

} // namespace

bool Refuse(unsigned steps)
{
    constexpr std::uint32_t kUnnamed = O_TMPFILE & ~O_DIRECTORY;
    Rules rules;
    if (steps & kUnnamedFiles)
        Answer(rules, SYS_openat, SECCOMP_RET_ERRNO | EOPNOTSUPP, 2, kUnnamed);
    for (const auto& [bit, error] : {std::pair{kLinks, EPERM}, {kLinksOfOneFolder, EACCES}}) {
        if ((steps & bit) == 0)
            continue;
#ifdef SYS_link
        Answer(rules, SYS_link, SECCOMP_RET_ERRNO | error);
#endif
        Answer(rules, SYS_linkat, SECCOMP_RET_ERRNO | error);
    }
    if (steps & kRenamesWithoutReplacing)
        Answer(rules, SYS_renameat2, SECCOMP_RET_ERRNO | EINVAL, 4, RENAME_NOREPLACE);
    return Install(std::move(rules)) == 0;
}

bool KillAtRename()
{
    Rules rules;
#ifdef SYS_rename
    Answer(rules, SYS_rename, SECCOMP_RET_KILL_PROCESS);
#endif
    for (const long call : {SYS_renameat, SYS_renameat2})
        Answer(rules, call, SECCOMP_RET_KILL_PROCESS);
    return Install(std::move(rules)) == 0;
}

bool FailFolderSyncs(int error)
{
    // The thread shares the process's handles, so it can tell what each one is.
    return Listen({SYS_fsync, SYS_fdatasync}, [error](const seccomp_notif& call, seccomp_notif_resp& answer) {
        struct stat status {};
        if (fstat(static_cast<int>(call.data.args[0]), &status) == 0 && S_ISDIR(status.st_mode)) {
            answer.flags = 0;
            answer.error = -error;
        }
    });
}

bool RefuseFolderReading(int fileSystemSyncError)
{
    constexpr std::uint32_t kUnnamed = O_TMPFILE & ~O_DIRECTORY; // an unnamed file names its folder's flag too
    Rules rules;
    Answer(rules, SYS_openat, SECCOMP_RET_ERRNO | EACCES, 2, O_DIRECTORY, kUnnamed);
    if (fileSystemSyncError != 0)
        Answer(rules, SYS_syncfs, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(fileSystemSyncError));
    return Install(std::move(rules)) == 0;
}

bool AtCopyRead(int number, std::function<void()> action)
{
    return Listen({SYS_pread64},
                  [action = std::move(action), number, read = 0](const seccomp_notif&, seccomp_notif_resp&) mutable {
                      if (++read == number)
                          action();
                  });
}

std::shared_ptr<std::atomic<int>> CountWriteChecks(const std::string& path)
{
    auto count = std::make_shared<std::atomic<int>>(0);
    // The thread shares the process's memory, so it can read the path that each call names.
    std::vector<long> calls = {SYS_faccessat};
#ifdef SYS_access
    calls.push_back(SYS_access);
#endif
#ifdef SYS_faccessat2
    calls.push_back(SYS_faccessat2);
#endif
    const bool isWatched = Listen(calls, [path, count](const seccomp_notif& call, seccomp_notif_resp&) {
        bool isAtFolder = call.data.nr == SYS_faccessat; // rather than access, which has no folder
#ifdef SYS_faccessat2
        isAtFolder = isAtFolder || call.data.nr == SYS_faccessat2;
#endif
        const auto* named = reinterpret_cast<const char*>(call.data.args[isAtFolder ? 1 : 0]);
        if ((call.data.args[isAtFolder ? 2 : 1] & W_OK) != 0 && named == path)
            ++*count;
    });
    return isWatched ? count : nullptr;
}

bool FailStatusReads(unsigned reads, int error)
{
    const auto answer = SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(error);
    // The C library reads both kinds of status with one call, told apart by its flags.
    Rules rules;
    if (reads & kStatusOfNames) {
#ifdef SYS_lstat
        Answer(rules, SYS_lstat, answer);
#endif
        Answer(rules, SYS_newfstatat, answer, 3, AT_SYMLINK_NOFOLLOW);
    }
    if (reads & kStatusOfHandles) {
#ifdef SYS_fstat
        Answer(rules, SYS_fstat, answer);
#endif
        Answer(rules, SYS_newfstatat, answer, 3, AT_EMPTY_PATH);
    }
    return Install(std::move(rules)) == 0;
}

CString WithNul(const CString& path, const CString& rest)
{
    return path + CString(std::wstring(1, L'\0')) + rest;
}

} // namespace zyr::test
