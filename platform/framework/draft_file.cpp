// Files that appear whole or not at all.
#include "framework/draft_file.h"

#include "framework/detail/open_folder.h"
#include "framework/path.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <tuple>
#include <utility>

namespace zyr {
namespace {

using detail::FolderLock;
using detail::FolderOf;
using detail::OpenFolder;

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr int kDraftNameTries = 100;

/// The file that a write to the path replaces: the one that a symbolic link names, else the path itself. Empty for an
/// empty path and for a link that names nothing.
std::string ResolvedTarget(const std::string& native)
{
    struct stat status {};
    if (native.empty() || lstat(native.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return native;
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(native, error);
    return error ? std::string() : resolved.string();
}

/// Whether the folder lets us make files in it.
bool MayWriteIn(const std::filesystem::path& folder)
{
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

/// See CanReplaceFile; `earlier` receives the status of a file that is there.
bool MayReplace(const std::string& target, struct stat& earlier, bool& isThere)
{
    if (target.empty())
        return false;
    isThere = stat(target.c_str(), &earlier) == 0;
    const bool isFree = isThere ? S_ISREG(earlier.st_mode) && (earlier.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
                                      access(target.c_str(), W_OK) == 0
                                : errno == ENOENT;
    // The new file is made in the folder and given its name there.
    return isFree && MayWriteIn(FolderOf(target));
}

/// A name beside the target that nobody else is likely to choose, and that a listing hides.
std::string DraftName(const std::string& target)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static constexpr std::size_t kLongestStem = 200; // bytes; a file name may have 255
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> letter(0, sizeof kLetters - 2);
    std::string name = "." + std::filesystem::path(target).filename().string().substr(0, kLongestStem) + ".";
    for (int i = 0; i < 6; ++i)
        name += kLetters[letter(random)];
    return (FolderOf(target) / name).string();
}

/// Whether a step failed because the file system, or a sandbox around the process, refuses that kind of step whatever
/// the names: another kind may still do. A security module may answer with EACCES as well as EPERM.
bool IsRefused(int error)
{
    return error == EPERM || error == EACCES || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

/// Whether a link was refused by a sandbox, the kernel or the file system, which likely refuse the drafts of other
/// folders as well, rather than with EACCES, which the rights of one folder give too (and a security module).
bool AreLinksRefusedEverywhere(int error)
{
    return error == EPERM || error == ENOSYS || error == EOPNOTSUPP;
}

/// Set once this process has found that a file without a name cannot be linked, so that later drafts begin named.
std::atomic<bool> areLinksRefused{false};

/// Gives a draft of no name the new name, which must not be taken: a name that is fails with EEXIST.
bool LinkUnnamed(int file, const std::string& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(file);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    // The link through /proc needs no rights; the direct one needs a capability that few processes have, and without
    // it the first answer is the one that tells why.
    const int error = errno;
    if (error != EEXIST && linkat(file, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)
        return true;
    errno = error;
    return false;
}

/// Writes all the bytes at the file's position. False when any are lost.
bool WriteAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

/// Copies the whole of the file `from`, read through its handle from the start, to the position of `to`. False when
/// anything could not be read or written.
bool CopyWholeFile(int from, int to)
{
    std::string bytes(kBufferSize, '\0');
    for (off_t at = 0;;) {
        const ssize_t got = pread(from, bytes.data(), bytes.size(), at);
        if (got == 0)
            return true;
        if (got < 0 && errno != EINTR)
            return false;
        if (got > 0 && !WriteAll(to, std::string_view(bytes.data(), static_cast<std::size_t>(got))))
            return false;
        at += std::max<ssize_t>(got, 0);
    }
}

/// Whether the file at the path holds just the first `size` bytes of the file `draft`.
bool HoldsFirstBytesOf(const std::string& path, const std::string& draft, off_t size)
{
    const int held = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const int source = open(draft.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    bool isSame = held >= 0 && source >= 0 && fstat(held, &status) == 0 && status.st_size == size;
    std::string ours(kBufferSize, '\0');
    std::string theirs(kBufferSize, '\0');
    for (off_t at = 0; isSame && at < size;) {
        const auto wanted = static_cast<std::size_t>(std::min<off_t>(size - at, kBufferSize));
        isSame = pread(source, ours.data(), wanted, at) == static_cast<ssize_t>(wanted) &&
                 pread(held, theirs.data(), wanted, at) == static_cast<ssize_t>(wanted) &&
                 ours.compare(0, wanted, theirs, 0, wanted) == 0;
        at += static_cast<off_t>(wanted);
    }
    for (const int handle : {held, source})
        if (handle >= 0)
            close(handle);
    return isSame;
}

/// What a name holds, told by a file's device and inode.
enum class NameHolds { TheFile, AnotherFile, CannotBeTold };

NameHolds WhatNameHolds(const std::string& path, const struct stat& file)
{
    struct stat now {};
    if (lstat(path.c_str(), &now) != 0)
        return NameHolds::CannotBeTold;
    const bool isSame = now.st_dev == file.st_dev && now.st_ino == file.st_ino;
    return isSame ? NameHolds::TheFile : NameHolds::AnotherFile;
}

/// Whether the name still holds the file claimed with the handle `claimed`, whose status was `atClaim` when it was
/// made, `written` bytes of `draft` since. A FUSE file system may number a file anew once it holds data, and the
/// status read through a handle that follows its name is that of a file renamed over it. Where only the status read
/// now matches, the file is ours if it holds just the bytes written into it; a file renamed over the name holds
/// others, at least at its start.
NameHolds WhatClaimedNameHolds(const std::string& name, int claimed, const struct stat* atClaim,
                               const std::string& draft, off_t written)
{
    const NameHolds asClaimed = atClaim ? WhatNameHolds(name, *atClaim) : NameHolds::CannotBeTold;
    struct stat now {};
    if (asClaimed != NameHolds::AnotherFile || fstat(claimed, &now) != 0)
        return asClaimed;
    if (WhatNameHolds(name, now) != NameHolds::TheFile)
        return NameHolds::AnotherFile;
    return HoldsFirstBytesOf(name, draft, written) ? NameHolds::TheFile : NameHolds::AnotherFile;
}

/// Claims the free name with a new file of our own, made in one step that fails with EEXIST where the name is taken,
/// and copies the named draft at `draft` into it, then syncs it: no rename is made, so nothing is replaced. The file is
/// ours from the moment it exists, with the rights of a new file; while it is copied, the name shows it growing from
/// empty to whole. Should another save put its file at the name meanwhile, that file stands, as if it had come after
/// ours.
///
/// Where the file system may let an open file follow its name (some FUSE ones), the rest of the copy would go into
/// that other file, so the copy is made only under the folder's lock, held alone, which keeps the renames of this
/// library's saves away; where the lock cannot be had by the deadline, no name is claimed and the save fails. Another
/// program's file renamed over the name there may take in the rest of the copy: the name then counts as taken
/// (EEXIST), and the draft, which is still whole, goes on to the next. When the copy fails, the claimed file is
/// removed only where that lock keeps this library's saves away and the name still holds it. Elsewhere another save
/// may have put its file there after any check, and the claimed file is left.
bool ClaimNameWithSyncedCopy(const std::string& draft, const std::string& name, detail::Deadline giveUpAt)
{
    OpenFolder folder(FolderOf(name));
    const FolderLock lock = folder.LockWhereHandlesFollowNames(LOCK_EX, giveUpAt);
    if (lock == FolderLock::NotHad)
        return false;
    const int claimed = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (claimed < 0)
        return false;
    struct stat atClaim {};
    const bool isClaimKnown = fstat(claimed, &atClaim) == 0;
    // The draft is read through a handle of its own: a FUSE file system may give wrong bytes back through the handle
    // that wrote them.
    const int source = open(draft.c_str(), O_RDONLY | O_CLOEXEC);
    bool isCopiedAndSynced = source >= 0 && CopyWholeFile(source, claimed) && fsync(claimed) == 0;
    int error = errno;
    if (source >= 0)
        close(source);
    // Only the folder's lock keeps this library's saves away from the name; the name is looked at while the claimed
    // file is still open.
    const bool isGuarded = lock != FolderLock::NotNeeded;
    const off_t written = lseek(claimed, 0, SEEK_CUR); // the copy writes from the start
    const NameHolds held = isGuarded ? WhatClaimedNameHolds(name, claimed, isClaimKnown ? &atClaim : nullptr, draft,
                                                            std::max<off_t>(written, 0))
                                     : NameHolds::CannotBeTold;
    if (close(claimed) != 0 && isCopiedAndSynced) {
        isCopiedAndSynced = false;
        error = errno;
    }
    if (isCopiedAndSynced) {
        if (!isGuarded || held != NameHolds::AnotherFile)
            return true;
        errno = EEXIST;
        return false;
    }
    if (isGuarded && held == NameHolds::TheFile)
        unlink(name.c_str());
    errno = error; // the cause, never EEXIST: the name was ours, and the save ends here
    return false;
}

/// Gives the named draft at `from` the new name, which must not be taken: a name that is fails with EEXIST. Each step
/// replaces nothing and is tried where the file system, or a sandbox, refuses the one before. The last one copies the
/// draft and removes it, and waits for the folder's lock until the deadline at most.
bool MoveOrCopyWithoutReplacing(const std::string& from, const std::string& name, detail::Deadline giveUpAt)
{
    // 1. A rename that must not replace.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // 2. A link, which cannot replace; once it is made, the file is in place and the draft's name goes.
    if (IsRefused(errno) && link(from.c_str(), name.c_str()) == 0) {
        static_cast<void>(unlink(from.c_str()) == 0);
        return true;
    }
    // 3. A new file that claims the name, and a copy into it; once it is whole, the draft goes.
    if (!IsRefused(errno) || !ClaimNameWithSyncedCopy(from, name, giveUpAt))
        return false;
    static_cast<void>(unlink(from.c_str()) == 0);
    return true;
}

} // namespace

bool CanReplaceFile(const CString& path)
{
    struct stat earlier {};
    bool isThere = false;
    return MayReplace(ResolvedTarget(NativePath(path)), earlier, isThere);
}

DraftFile::DraftFile(const CString& target) : m_givenTarget(target), m_target(ResolvedTarget(NativePath(target)))
{
    bool isThere = false;
    if (!JudgeTarget(isThere))
        return;
    // A new file gets the rights that the user's file-creation mask gives; a replacement is private until it takes
    // over those of the file that it replaces.
    Open(m_target, m_replacesFile ? S_IRUSR | S_IWUSR : 0666);
}

DraftFile::DraftFile(FreeNames names) : m_freeNames(std::move(names))
{
    const std::string first = m_freeNames ? NativePath(m_freeNames(0)) : std::string();
    if (!first.empty() && MayWriteIn(FolderOf(first)))
        Open(first, 0666);
}

void DraftFile::Open(const std::string& beside, unsigned mode)
{
    // An unnamed file is linked through /proc, without which it would never get a name. Older kernels and some file
    // systems make no files without a name. It is opened for reading too, so that where links are refused, what was
    // written can still move into a named draft.
    static const bool canLinkUnnamed = access("/proc/self/fd", X_OK) == 0;
    if (canLinkUnnamed && !areLinksRefused)
        m_file = open(FolderOf(beside).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (m_file < 0)
        OpenNamed(beside, mode);
}

void DraftFile::OpenNamed(const std::string& beside, unsigned mode)
{
    for (int i = 0; i < kDraftNameTries && m_file < 0 && (i == 0 || errno == EEXIST); ++i) {
        std::string path = DraftName(beside);
        m_file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_file >= 0)
            m_path = std::move(path); // only a file of our own is ever removed
    }
}

DraftFile::~DraftFile()
{
    Discard();
}

bool DraftFile::Write(std::string_view bytes)
{
    if (!IsOpen())
        return false;
    if (m_buffer.size() + bytes.size() > kBufferSize && !Flush())
        return false;
    m_buffer += bytes;
    return m_buffer.size() < kBufferSize || Flush();
}

bool DraftFile::Write(std::span<const std::uint8_t> bytes)
{
    return Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool DraftFile::Flush()
{
    if (!IsOpen())
        return false;
    m_isWhole = WriteAll(m_file, m_buffer);
    m_buffer.clear();
    return m_isWhole;
}

bool DraftFile::Commit()
{
    const bool isStored = IsOpen() && Flush() && (m_freeNames ? TakeFreeName() : ReplaceTarget());
    Discard();
    return isStored;
}

bool DraftFile::ReplaceTarget()
{
    bool isThere = false;
    if (!JudgeTarget(isThere) || !Seal())
        return false;
    // A new file is linked straight to its name, so that not even a kill leaves a draft behind.
    if (!isThere && m_path.empty() && LinkUnnamed(m_file, m_target))
        return Stored(m_givenTarget, OpenFolder(FolderOf(m_target)));
    // A link cannot replace a file, so a draft without a name gets a hidden one for the rename, for a moment only.
    // Where links are refused, it is copied into one, which takes a while, and the target may change meanwhile.
    bool wasCopied = false;
    if (!LinkOrCopyToHiddenNameNotingRefusal(m_target, wasCopied))
        return false;
    // A new target takes the draft with a rename that must not replace, so that a file that another program made there
    // after the judgement fails it with EEXIST. Where that rename is refused, nothing tells whether a file has
    // appeared.
    bool mayTargetHaveChanged = wasCopied;
    if (!isThere) {
        if (renameat2(AT_FDCWD, m_path.c_str(), AT_FDCWD, m_target.c_str(), RENAME_NOREPLACE) == 0)
            return Stored(m_givenTarget, OpenFolder(FolderOf(m_target)));
        mayTargetHaveChanged = true;
    }
    // The rename that may replace waits while a save of this library copies into a name that it has claimed there,
    // which may change the target too.
    OpenFolder folder(FolderOf(m_target));
    const FolderLock lock = folder.LockWhereHandlesFollowNames(LOCK_SH);
    if (lock == FolderLock::NotHad)
        return false;
    if ((mayTargetHaveChanged || lock == FolderLock::HeldAfterWaiting) && !JudgeTargetAgain())
        return false;
    return rename(m_path.c_str(), m_target.c_str()) == 0 && Stored(m_givenTarget, folder);
}

bool DraftFile::JudgeTarget(bool& isThere)
{
    // At Commit the target may have changed since the draft began: a file that has lost its write bits, or one that
    // has appeared in the meantime, may have to be left alone, and its rights are kept.
    struct stat now {};
    if (!MayReplace(m_target, now, isThere))
        return false;
    if (isThere) {
        m_replacesFile = true;
        m_earlierMode = now.st_mode & ACCESSPERMS;
        m_earlierOwner = now.st_uid;
        m_earlierGroup = now.st_gid;
    }
    return true;
}

bool DraftFile::JudgeTargetAgain()
{
    const auto rights = [this] { return std::tuple(m_replacesFile, m_earlierMode, m_earlierOwner, m_earlierGroup); };
    const auto judged = rights();
    bool isThere = false;
    return JudgeTarget(isThere) && (rights() == judged || Seal());
}

bool DraftFile::Seal()
{
    if (m_replacesFile) {
        // Failures are harmless: a file system without owners or rights refuses these, and only the superuser may
        // give a file away.
        if (m_earlierOwner != geteuid() || m_earlierGroup != getegid())
            static_cast<void>(fchown(m_file, m_earlierOwner, m_earlierGroup) == 0);
        fchmod(m_file, m_earlierMode);
    }
    // The contents reach the disk before the name does, so that after a crash the target holds either file whole.
    return fsync(m_file) == 0;
}

bool DraftFile::LinkOrCopyToHiddenNameNotingRefusal(const std::string& beside, bool& wasCopied)
{
    for (int i = 0; i < kDraftNameTries && m_path.empty() && (i == 0 || errno == EEXIST); ++i) {
        std::string path = DraftName(beside);
        if (LinkUnnamed(m_file, path))
            m_path = std::move(path);
    }
    if (!m_path.empty())
        return true;
    if (!IsRefused(errno))
        return false;
    if (AreLinksRefusedEverywhere(errno))
        areLinksRefused = true;
    wasCopied = true;
    return MoveIntoNamedDraft(beside);
}

bool DraftFile::MoveIntoNamedDraft(const std::string& beside)
{
    const int unnamed = std::exchange(m_file, -1);
    struct stat status {};
    if (fstat(unnamed, &status) == 0)
        OpenNamed(beside, status.st_mode & ACCESSPERMS);
    const bool isCopiedWhole = IsOpen() && CopyWholeFile(unnamed, m_file);
    close(unnamed);
    return isCopiedWhole && Seal();
}

bool DraftFile::TakeFreeName()
{
    if (!Seal())
        return false;
    const detail::Deadline giveUpAt = detail::FolderLockDeadline(); // for all the names together
    for (int number = 0;; ++number) {
        const CString name = m_freeNames(number);
        const std::string native = NativePath(name);
        if (native.empty())
            return false;
        if (ClaimFreeName(native, giveUpAt))
            return Stored(name, OpenFolder(FolderOf(native)));
        if (errno != EEXIST)
            return false;
    }
}

bool DraftFile::ClaimFreeName(const std::string& name, detail::Deadline giveUpAt)
{
    if (m_path.empty()) {
        if (LinkUnnamed(m_file, name))
            return true;
        bool wasCopied = false; // a free name replaces nothing, so nothing is judged again
        if (errno == EEXIST || !LinkOrCopyToHiddenNameNotingRefusal(name, wasCopied))
            return false;
    }
    return MoveOrCopyWithoutReplacing(m_path, name, giveUpAt);
}

bool DraftFile::Stored(const CString& path, const OpenFolder& folder)
{
    m_path.clear();
    m_storedPath = path;
    return folder.Sync(m_file);
}

void DraftFile::Discard()
{
    if (m_file >= 0)
        close(std::exchange(m_file, -1));
    if (!m_path.empty())
        unlink(std::exchange(m_path, {}).c_str());
    m_isWhole = false;
}

bool WriteWholeFile(const CString& path, std::span<const std::uint8_t> bytes)
{
    DraftFile file(path);
    return file.Write(bytes) && file.Commit();
}

} // namespace zyr
