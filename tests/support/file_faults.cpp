// Faults of files and paths that tests bring about.

#include "support/file_faults.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/magic.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <future>
#include <mutex>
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

using Meet = std::function<void(const seccomp_notif&, seccomp_notif_resp&)>;

/// The calls that ask whether a file may be written.
std::vector<long> AccessCalls()
{
    std::vector<long> calls = {SYS_faccessat};
#ifdef SYS_access
    calls.push_back(SYS_access);
#endif
#ifdef SYS_faccessat2
    calls.push_back(SYS_faccessat2);
#endif
    return calls;
}

/// The calls that read the status of a handle.
std::vector<long> HandleStatusCalls()
{
    std::vector<long> calls = {SYS_newfstatat}; // with an empty path and AT_EMPTY_PATH
#ifdef SYS_fstat
    calls.push_back(SYS_fstat);
#endif
    return calls;
}

/// Every call that a listener of the process may want. A process can have one listener only, so the first to listen
/// hands all of them over, and each call goes on at once where nobody wants it.
std::vector<long> ListenedCalls()
{
    std::vector<long> calls = {SYS_pread64, SYS_fsync, SYS_fdatasync, SYS_flock, SYS_statfs, SYS_fstatfs};
    for (const std::vector<long>& more : {AccessCalls(), HandleStatusCalls()})
        calls.insert(calls.end(), more.begin(), more.end());
    return calls;
}

/// Those who meet the calls that the one listener of the process hands over, each with the calls that it wants.
struct Listeners {
    std::mutex mutex;
    std::vector<std::pair<std::vector<long>, std::shared_ptr<Meet>>> meets;
    bool isListening = false;

    std::vector<std::shared_ptr<Meet>> MeetsOf(long call)
    {
        const std::lock_guard lock(mutex);
        std::vector<std::shared_ptr<Meet>> found;
        for (const auto& [calls, meet] : meets)
            if (std::find(calls.begin(), calls.end(), call) != calls.end())
                found.push_back(meet);
        return found;
    }
};

Listeners& TheListeners()
{
    static auto* listeners = new Listeners; // the thread that answers calls outlives every static
    return *listeners;
}

/// Waits for the calls that the filter hands over and lets each go on once those who want it have met it.
void AnswerCalls(std::future<int> listening)
{
    const int listener = listening.get();
    for (;;) {
        seccomp_notif call{};
        if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) {
            if (errno == EINTR || errno == ENOENT) // ENOENT: the caller was interrupted before it got its answer
                continue;
            return;
        }
        seccomp_notif_resp answer{.id = call.id, .flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE};
        for (const std::shared_ptr<Meet>& meet : TheListeners().MeetsOf(call.data.nr))
            (*meet)(call, answer);
        static_cast<void>(ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer) == 0);
    }
}

/// Hands the calls over to a thread of this process, which `meet` them, sharing the process's handles and memory. The
/// thread is not watched itself, so that what it does meanwhile goes on.
bool Listen(const std::vector<long>& calls, Meet meet)
{
    Listeners& listeners = TheListeners();
    const std::lock_guard lock(listeners.mutex);
    if (!listeners.isListening) {
        std::promise<int> listening;
        std::thread answering(AnswerCalls, listening.get_future());
        Rules rules;
        for (const long call : ListenedCalls())
            Answer(rules, call, SECCOMP_RET_USER_NOTIF);
        const long listener = Install(std::move(rules), SECCOMP_FILTER_FLAG_NEW_LISTENER);
        listening.set_value(static_cast<int>(listener)); // which ends the thread at once where it is -1
        answering.detach();
        if (listener < 0)
            return false;
        listeners.isListening = true;
    }
    listeners.meets.emplace_back(calls, std::make_shared<Meet>(std::move(meet)));
    return true;
}

/// Hands the syncs of files and folders over to a thread of this process, which `meet` them, told which each is.
bool ListenToSyncs(std::function<void(bool isOfFolder, seccomp_notif_resp&)> meet)
{
    // The thread shares the process's handles, so it can tell what each one is.
    return Listen({SYS_fsync, SYS_fdatasync},
                  [meet = std::move(meet)](const seccomp_notif& call, seccomp_notif_resp& answer) {
                      struct stat status {};
                      if (fstat(static_cast<int>(call.data.args[0]), &status) == 0)
                          meet(S_ISDIR(status.st_mode), answer);
                  });
}

/// How far apart the numbers of an empty file and of the same file with data are (see NumberEmptyFilesApart).
constexpr ino_t kEmptyFileNumbers = 1'000'003;

/// Makes the call fail with the error instead of going on.
void Fail(seccomp_notif_resp& answer, int error)
{
    answer.flags = 0;
    answer.error = -error;
}

/// From now on, the status read through a handle is read by the listener, and `adjust` may change it before the
/// caller gets it.
bool AnswerHandleStatus(std::function<void(int handle, struct stat& status)> adjust)
{
    // The thread shares the process's handles and memory: it reads the status itself and fills in the caller's.
    return Listen(HandleStatusCalls(), [adjust = std::move(adjust)](const seccomp_notif& call,
                                                                    seccomp_notif_resp& answer) {
        const bool isOfHandle = call.data.nr != SYS_newfstatat;
        const auto* path = reinterpret_cast<const char*>(call.data.args[1]);
        const bool isOfHandleByEmptyPath = call.data.nr == SYS_newfstatat && (call.data.args[3] & AT_EMPTY_PATH) != 0 &&
                                           path != nullptr && *path == '\0';
        if (!isOfHandle && !isOfHandleByEmptyPath)
            return;
        const int handle = static_cast<int>(call.data.args[0]);
        auto* status = reinterpret_cast<struct stat*>(call.data.args[isOfHandle ? 1 : 2]);
        if (fstat(handle, status) != 0)
            return; // the call itself tells why
        adjust(handle, *status);
        answer.flags = 0;
        answer.val = 0;
    });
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
    return ListenToSyncs([error](bool isOfFolder, seccomp_notif_resp& answer) {
        if (isOfFolder)
            Fail(answer, error);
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

bool AtFileLock(int number, std::function<void()> action)
{
    return Listen({SYS_flock},
                  [action = std::move(action), number, locked = 0](const seccomp_notif&, seccomp_notif_resp&) mutable {
                      if (++locked == number)
                          action();
                  });
}

bool AtFileSync(int number, std::function<void()> action, int error)
{
    return ListenToSyncs(
        [action = std::move(action), number, error, synced = 0](bool isOfFolder, seccomp_notif_resp& answer) mutable {
            if (isOfFolder || ++synced != number)
                return;
            action();
            if (error != 0)
                Fail(answer, error);
        });
}

bool ReportFileSystemsAsFuse()
{
    // The thread shares the process's memory, so it can fill in the caller's answer itself.
    return Listen({SYS_statfs, SYS_fstatfs}, [](const seccomp_notif& call, seccomp_notif_resp& answer) {
        auto* status = reinterpret_cast<struct statfs*>(call.data.args[1]);
        *status = {};
        status->f_type = FUSE_SUPER_MAGIC;
        status->f_bsize = 4096;
        status->f_namelen = 255;
        answer.flags = 0;
        answer.val = 0;
    });
}

bool NumberEmptyFilesApart()
{
    return AnswerHandleStatus([](int, struct stat& status) {
        if (S_ISREG(status.st_mode) && status.st_size == 0)
            status.st_ino += kEmptyFileNumbers;
    });
}

bool FollowNamesWithHandles()
{
    return AnswerHandleStatus([](int handle, struct stat& status) {
        if (!S_ISREG(status.st_mode) || status.st_nlink != 0)
            return;
        // The name that the file had, which another file now holds.
        std::string name(4096, '\0');
        const std::string link = "/proc/self/fd/" + std::to_string(handle);
        const ssize_t size = readlink(link.c_str(), name.data(), name.size());
        if (size <= 0)
            return;
        name.resize(static_cast<std::size_t>(size));
        constexpr std::string_view kGone = " (deleted)";
        if (name.ends_with(kGone))
            name.resize(name.size() - kGone.size());
        struct stat other {};
        if (lstat(name.c_str(), &other) == 0)
            status = other;
    });
}

bool RefuseFileLocks(int error)
{
    Rules rules;
    Answer(rules, SYS_flock, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(error));
    return Install(std::move(rules)) == 0;
}

std::shared_ptr<std::atomic<int>> CountWriteChecks(const std::string& path)
{
    auto count = std::make_shared<std::atomic<int>>(0);
    // The thread shares the process's memory, so it can read the path that each call names.
    const bool isWatched = Listen(AccessCalls(), [path, count](const seccomp_notif& call, seccomp_notif_resp&) {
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
