// Files that appear whole or not at all.
#pragma once

#include "framework/cstring.h"

#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace zyr {

namespace detail {
class OpenFolder;
}

/// Whether a file may be written at the path: a regular file that we may write and that has a write bit, or no file
/// at all in a folder that we may write in. A file without any write bit counts as read-only even for the superuser,
/// as the read-only attribute does on the platforms that hosts know. A symbolic link stands for the file it names.
bool CanReplaceFile(const CString& path);

/// The names that a new file may take, in the order in which they are tried: number 0 gives the first. An empty name
/// ends the list. Every name lies in the folder of the first.
using FreeNames = std::function<CString(int number)>;

/// A new file that is written beside its target and takes the target's place only when Commit finds all of it written.
/// Until then, and for good when anything fails (unless only the folder's sync failed, see Commit), an earlier file at
/// the target stays as it was; a draft that is not committed is removed. A replaced file hands its access rights on to
/// the new one.
///
/// Where the file system allows, the draft has no name until Commit, and a new file is linked straight to its name, so
/// that a process killed while saving leaves nothing behind. A replacement gets a hidden name beside the target for the
/// rename, and a kill in that moment leaves it there, whole. Where files without a name cannot be made, the draft is
/// such a hidden file from the start, which a kill leaves there. Where they cannot be linked (a sandbox may refuse
/// links), the first draft of the process still has no name until Commit, which copies it into a hidden file that a
/// kill from then on leaves; where the link was refused with EPERM, ENOSYS or EOPNOTSUPP (as a sandbox, the kernel or a
/// file system refuse it), every later draft of the process is a hidden file from the start. A draft that a kill leaves
/// may be empty or partial, except in the moment of the rename, where it is whole. After Commit the folder is synced as
/// well, so that a file reported stored is still there after a power cut.
///
/// On a file system whose open files may follow their names (FUSE, or one that cannot be told), the rename that
/// replaces a file, or that names a new one where a rename that must not replace is refused, takes a lock on the
/// folder, which a free-name save of this library holds while it copies into a name there (see the other constructor).
/// It waits for whoever holds the lock, at most 5 seconds, and then Commit fails; a kill while it waits leaves its
/// whole hidden draft. Where that lock cannot be had (the folder cannot be read, or a sandbox refuses locks), Commit
/// fails at once. Elsewhere no save waits for anything.
///
///     zyr::DraftFile file(L"out/page.bmp");
///     const bool written = file.Write(bytes) && file.Commit();
class DraftFile {
public:
    /// Refuses a target that CanReplaceFile refuses: IsOpen is then false and nothing is created.
    explicit DraftFile(const CString& target);
    /// A new file that replaces no file, of this process or of another. Commit claims for it, in one step, the first of
    /// the names that no file, link or folder takes at that moment: drafts committed at once, in this process or in
    /// others, each get a name of their own. Refuses an empty first name and a folder that we may not write in.
    ///
    /// Where the file system can neither rename without replacing nor link, Commit claims the name with a new file of
    /// its own, with a new file's rights, and copies the draft into it; no rename is made. The name then shows a file
    /// that grows from empty to whole, and a kill in that time leaves it partial beside the whole draft; the folder
    /// needs room for the file twice meanwhile, and a draft that cannot be removed after a whole copy stays there as a
    /// whole hidden file.
    ///
    /// On a file system whose open files may follow their names (FUSE), the copy is made only under the folder's lock,
    /// which every save of this library that replaces a file in that folder shares, in this process or in others: they
    /// wait for the copy, and it for them, at most 5 seconds over all the names tried, and then Commit fails. Where the
    /// lock cannot be had, no name is claimed and Commit fails. Another program's rename over the name during the copy
    /// may lose that program's file, where the file system lets the rest of the copy into it; the draft then goes on
    /// to the next name, or, where the file system fails the rest of the copy instead, Commit fails. A copy that fails
    /// is removed where the name still holds it (its status can be read).
    ///
    /// Elsewhere no lock is taken. A file that another save puts at the name during the copy stands, as if this draft
    /// had been stored before it, and a copy that fails is left at the name, partial or unsynced, since another save
    /// may have put its file there.
    explicit DraftFile(FreeNames names);
    ~DraftFile();
    DraftFile(const DraftFile&) = delete;
    DraftFile& operator=(const DraftFile&) = delete;

    /// False once the target was refused or anything written was lost; the later calls then do nothing.
    bool IsOpen() const { return m_file >= 0 && m_isWhole; }

    /// Takes the next bytes, which may wait in a buffer until later. False when they, or earlier ones, were lost.
    bool Write(std::string_view bytes);
    bool Write(std::span<const std::uint8_t> bytes);
    /// Writes out what waits in the buffer, so that a failure shows now. False when anything was lost.
    bool Flush();
    /// Puts the file in the target's place, or under the first free name. False when it is not whole, or cannot be put
    /// there, or the target as it is now is one that CanReplaceFile refuses, or every name is taken, or the folder's
    /// lock was needed and not had (see above); the draft is then removed. False as well when the folder cannot be
    /// synced after (a disk that fails): the file is then in its place already, at StoredPath, and only the folder's
    /// entry may not outlast a power cut, which could bring back the earlier file or no file. A file system that syncs
    /// no folders counts as synced; for a folder that we may write in but not read, the whole file system is synced.
    /// Either way the draft is finished, and the calls above fail from now on.
    bool Commit();
    /// The path at which Commit put the file (the target as it was given, or the name taken); empty before.
    const CString& StoredPath() const { return m_storedPath; }

private:
    void Open(const std::string& beside, unsigned mode);
    void OpenNamed(const std::string& beside, unsigned mode);
    bool ReplaceTarget();
    /// Judges the target as it is now; a file that is there hands its rights on to the draft.
    bool JudgeTarget(bool& isThere);
    /// Judges it once more, and seals the draft again when the file there now hands on other rights.
    bool JudgeTargetAgain();
    /// Gives a replacement the rights that it takes over, and brings the contents to the disk.
    bool Seal();
    /// Gives a draft without a name a hidden one beside `beside` with a link. Where links are refused, what was written
    /// is copied into a named draft instead, and `wasCopied` is set; where a sandbox, the kernel or the file system
    /// refused the link (EPERM, ENOSYS, EOPNOTSUPP), the process then remembers that links are refused, and its later
    /// drafts are named from the start.
    bool LinkOrCopyToHiddenNameNotingRefusal(const std::string& beside, bool& wasCopied);
    bool MoveIntoNamedDraft(const std::string& beside);
    bool TakeFreeName();
    /// Gives the draft the name, which must be free: a name that is taken fails with EEXIST, and nothing is replaced.
    /// Where links are refused, the draft is copied into a named one first, and where no step can claim the name in one
    /// move, it is copied once more into the file that claims it, which waits for the folder's lock until `giveUpAt`
    /// at most.
    bool ClaimFreeName(const std::string& name, std::chrono::steady_clock::time_point giveUpAt);
    /// Notes where the file is now, and syncs its folder.
    bool Stored(const CString& path, const detail::OpenFolder& folder);
    void Discard();

    CString m_givenTarget;
    FreeNames m_freeNames; ///< none for a draft that replaces its target
    std::string m_target;  ///< the native path of the file to replace
    std::string m_path;    ///< the native path of the draft; empty while it has no name
    std::string m_buffer;
    CString m_storedPath;
    int m_file = -1;
    bool m_isWhole = true;
    bool m_replacesFile = false;
    unsigned m_earlierMode = 0;
    unsigned m_earlierOwner = 0;
    unsigned m_earlierGroup = 0;
};

/// The file at the path holds the bytes, or is as it was before. False in the second case.
bool WriteWholeFile(const CString& path, std::span<const std::uint8_t> bytes);

} // namespace zyr
