// Files that appear whole or not at all, and paths that cannot be cut.
#include "framework/draft_file.h"
#include "framework/path.h"
#include "support/at_once.h"
#include "support/file_faults.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
namespace fs = std::filesystem;
using testing::ElementsAre;
using zyr::test::kReadOnly;
using zyr::test::ReadFile;
using zyr::test::RunAtOnce;
using zyr::test::WithNul;

constexpr auto kShared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;

/// Bytes that differ by their place, so that a copy that leaves out, repeats or moves any part of them shows. More
/// than several buffers of a copy hold.
std::string Patterned(std::size_t size = 300'000)
{
    std::string bytes(size, '\0');
    for (std::size_t at = 0; at < size; ++at)
        bytes[at] = static_cast<char>(at % 251);
    return bytes;
}

class DraftFiles : public testing::Test {
protected:
    DraftFiles() { std::ofstream(folder / "report.txt") << "earlier"; }

    CString PathOf(const std::string& name) const { return zyr::FromUtf8((folder / name).string()); }

    /// "new.txt", "new(1).txt" and so on, `count` names in all.
    zyr::FreeNames NewNames(int count) const
    {
        return [this, count](int number) {
            const std::string name = number == 0 ? "new.txt" : "new(" + std::to_string(number) + ").txt";
            return number < count ? PathOf(name) : CString();
        };
    }

    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    zyr::test::ScratchFolder folder;
};

TEST_F(DraftFiles, TheTargetChangesOnlyWhenTheDraftIsCommitted)
{
    {
        zyr::DraftFile dropped(PathOf("report.txt"));
        ASSERT_TRUE(dropped.Write("dropped"sv) && dropped.Flush());
        EXPECT_THAT(Names(), ElementsAre("report.txt")) << "a draft has no name until it is committed";
    }
    EXPECT_EQ(ReadFile(folder / "report.txt"), "earlier");
    EXPECT_THAT(Names(), ElementsAre("report.txt"));

    const std::string large(100'000, 'x'); // more than the buffer holds
    zyr::DraftFile file(PathOf("report.txt"));
    ASSERT_TRUE(file.Write("new "sv) && file.Write(large));
    EXPECT_EQ(ReadFile(folder / "report.txt"), "earlier");
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadFile(folder / "report.txt"), "new " + large);
    EXPECT_THAT(Names(), ElementsAre("report.txt"));
    EXPECT_FALSE(file.Write("late"sv) || file.Commit());

    const std::string longest(255, 'n'); // the draft's name must not be longer
    EXPECT_TRUE(zyr::WriteWholeFile(PathOf(longest), std::vector<std::uint8_t>{'n'}));
    EXPECT_THAT(Names(), ElementsAre(longest, "report.txt"));
}

TEST_F(DraftFiles, AFullDiskLeavesTheEarlierFileWhole)
{
    const std::vector<std::uint8_t> bytes(1000, 'x');
    bool isWritten = true;
    bool isNewWritten = true;
    {
        const zyr::test::FullDisk disk;
        isWritten = zyr::WriteWholeFile(PathOf("report.txt"), bytes);
        isNewWritten = zyr::WriteWholeFile(PathOf("new.txt"), bytes);
    }
    EXPECT_FALSE(isWritten || isNewWritten);
    EXPECT_EQ(ReadFile(folder / "report.txt"), "earlier");
    EXPECT_THAT(Names(), ElementsAre("report.txt"));
}

TEST_F(DraftFiles, WhatMayNotBeWrittenIsLeftAlone)
{
    fs::create_directory(folder / "sub");
    std::ofstream(folder / "read-only.txt") << "earlier";
    fs::permissions(folder / "read-only.txt", kReadOnly);
    std::vector<CString> refused = {
        PathOf("read-only.txt"),          // without a write bit, even for the superuser
        PathOf("sub"),                    // a folder
        L"/dev/null",                     // no regular file, which a rename would replace
        PathOf("missing/new.txt"),        // in no folder
        L"",                              //
        WithNul(PathOf("pa"), L"ge.txt"), // would be "pa"
        WithNul(PathOf("out"), L"/a.txt") // would be "out", in the folder above the one meant
    };
    if (geteuid() != 0) {
        std::ofstream(folder / "sub/theirs.txt") << "earlier";
        fs::permissions(folder / "sub/theirs.txt", kReadOnly | fs::perms::owner_write);
        fs::permissions(folder / "sub", fs::perms::owner_read | fs::perms::owner_exec);
        refused.push_back(PathOf("sub/new.txt"));    // in a folder that we may not write
        refused.push_back(PathOf("sub/theirs.txt")); // a writable file there
    }

    const std::vector<std::uint8_t> bytes{'n', 'e', 'w'};
    for (const CString& path : refused) {
        EXPECT_FALSE(zyr::CanReplaceFile(path)) << path;
        EXPECT_FALSE(zyr::DraftFile(path).IsOpen()) << path;
        EXPECT_FALSE(zyr::WriteWholeFile(path, bytes)) << path;
        EXPECT_FALSE(zyr::RenameFile(PathOf("report.txt"), path)) << path;
    }
    fs::permissions(folder / "sub", fs::perms::owner_all);
    EXPECT_THAT(Names(), ElementsAre("read-only.txt", "report.txt", "sub"));
    EXPECT_EQ(ReadFile(folder / "read-only.txt"), "earlier");
    EXPECT_EQ(ReadFile(folder / "report.txt"), "earlier");
    EXPECT_EQ(fs::status(folder / "read-only.txt").permissions(), kReadOnly);
}

TEST_F(DraftFiles, AReplacedFileKeepsItsRightsAndItsLink)
{
    fs::permissions(folder / "report.txt", kShared);
    fs::create_symlink("report.txt", folder / "link.txt");
    EXPECT_TRUE(zyr::WriteWholeFile(PathOf("link.txt"), std::vector<std::uint8_t>{'n', 'e', 'w'}));
    EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));
    EXPECT_EQ(ReadFile(folder / "report.txt"), "new");
    EXPECT_EQ(fs::status(folder / "report.txt").permissions(), kShared);
    EXPECT_THAT(Names(), ElementsAre("link.txt", "report.txt"));
}

TEST_F(DraftFiles, ATargetThatChangesWhileTheDraftIsWrittenIsJudgedAsItIsAtTheEnd)
{
    zyr::DraftFile madeReadOnly(PathOf("report.txt"));
    zyr::DraftFile madeMeanwhile(PathOf("theirs.txt"));
    zyr::DraftFile sharedMeanwhile(PathOf("shared.txt"));
    ASSERT_TRUE(madeReadOnly.Write("new"sv) && madeMeanwhile.Write("new"sv) && sharedMeanwhile.Write("new"sv));
    fs::permissions(folder / "report.txt", kReadOnly);
    std::ofstream(folder / "theirs.txt") << "theirs";
    fs::permissions(folder / "theirs.txt", kReadOnly);
    std::ofstream(folder / "shared.txt") << "earlier";
    fs::permissions(folder / "shared.txt", kShared);

    EXPECT_FALSE(madeReadOnly.Commit());
    EXPECT_FALSE(madeMeanwhile.Commit());
    EXPECT_TRUE(sharedMeanwhile.Commit());
    EXPECT_EQ(ReadFile(folder / "report.txt"), "earlier");
    EXPECT_EQ(ReadFile(folder / "theirs.txt"), "theirs");
    EXPECT_EQ(ReadFile(folder / "shared.txt"), "new");
    EXPECT_EQ(fs::status(folder / "shared.txt").permissions(), kShared);
    EXPECT_THAT(Names(), ElementsAre("report.txt", "shared.txt", "theirs.txt"));
}

TEST_F(DraftFiles, AKilledSaveLeavesNothingBehind)
{
    const auto killedWhileWriting = [this](int, const std::function<void()>&) {
        zyr::DraftFile file(PathOf("report.txt"));
        static_cast<void>(file.Write(std::string(100'000, 'x')) && file.Flush());
        std::raise(SIGKILL);
        return std::string("not killed");
    };
    EXPECT_THAT(RunAtOnce(1, killedWhileWriting), ElementsAre("failed"));
    EXPECT_THAT(Names(), ElementsAre("report.txt"));
    EXPECT_EQ(ReadFile(folder / "report.txt"), "earlier");
}

TEST_F(DraftFiles, ANewFileTakesTheFirstFreeNameAndReplacesNothing)
{
    std::ofstream(folder / "new.txt") << "earlier";
    fs::create_directory(folder / "new(1).txt");
    fs::create_symlink("missing.txt", folder / "new(2).txt");
    const std::set<std::string> taken = Names();

    zyr::DraftFile file(NewNames(5));
    ASSERT_TRUE(file.Write("new"sv) && file.Flush());
    EXPECT_EQ(Names(), taken) << "a draft has no name until it is committed";
    EXPECT_EQ(file.StoredPath(), L"");
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(file.StoredPath(), PathOf("new(3).txt"));
    EXPECT_EQ(ReadFile(folder / "new(3).txt"), "new");
    EXPECT_EQ(ReadFile(folder / "new.txt"), "earlier");
    EXPECT_FALSE(fs::exists(folder / "missing.txt")) << "a link is a name taken, not a way through";

    zyr::DraftFile allTaken(NewNames(4));
    ASSERT_TRUE(allTaken.Write("lost"sv));
    EXPECT_FALSE(allTaken.Commit());
    EXPECT_EQ(allTaken.StoredPath(), L"");
    const std::set<std::string> before = Names();
    for (const zyr::FreeNames& refused : {zyr::FreeNames(), zyr::FreeNames([](int) { return CString(); }),
                                          zyr::FreeNames([this](int) { return PathOf("missing/new.txt"); })})
        EXPECT_FALSE(zyr::DraftFile(refused).IsOpen());
    EXPECT_EQ(Names(), before);
}

TEST_F(DraftFiles, DraftsCommittedAtOnceEachTakeANameOfTheirOwn)
{
    constexpr int kCount = 4;
    std::ofstream(folder / "new.txt") << "earlier";
    // Where a file system refuses the steps that claim a name in one move, the fallback must not replace either.
    using namespace zyr::test;
    for (const unsigned refused : {0U, kUnnamedFiles, kLinks, kLinks | kRenamesWithoutReplacing, kAsFatThroughFuse}) {
        const auto save = [this, refused](int index, const std::function<void()>& meet) {
            if (refused != 0 && !zyr::test::Refuse(refused))
                return std::string("steps cannot be refused");
            zyr::DraftFile file(NewNames(10));
            const bool isWritten = file.Write("from " + std::to_string(index)) && file.Flush();
            meet(); // all have chosen their names by now, if they choose before they are done
            return isWritten && file.Commit() ? zyr::ToUtf8(file.StoredPath()) : "failed";
        };
        const std::vector<std::string> paths = RunAtOnce(kCount, save);
        EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), kCount) << refused;
        for (int index = 0; index < kCount; ++index)
            EXPECT_EQ(ReadFile(paths[index]), "from " + std::to_string(index)) << refused << ": " << paths[index];
        EXPECT_EQ(ReadFile(folder / "new.txt"), "earlier") << refused;
        EXPECT_THAT(Names(),
                    ElementsAre("new(1).txt", "new(2).txt", "new(3).txt", "new(4).txt", "new.txt", "report.txt"))
            << refused;
        for (int number = 1; number <= kCount; ++number)
            fs::remove(folder / ("new(" + std::to_string(number) + ").txt"));
    }
}

TEST_F(DraftFiles, WhereStepsAreRefusedTheDraftIsAHiddenOne)
{
    fs::permissions(folder / "report.txt", kShared);
    std::ofstream(folder / "new.txt") << "earlier";
    enum Kind { Replacing, NewTarget, FreeName };
    using namespace zyr::test;
    const std::string bytes = Patterned(); // copied whole where links are refused, and at the last step of a free name
    // Each save is the first of its process, which has not yet found out that links are refused.
    for (const unsigned refused : {kUnnamedFiles, kLinks, kRenamesWithoutReplacing, kLinks | kRenamesWithoutReplacing,
                                   kAsFatThroughFuse, kLinksOfOneFolder}) {
        for (const auto& [kind, stored] :
             {std::pair{Replacing, "report.txt"}, {NewTarget, "target.txt"}, {FreeName, "new(1).txt"}}) {
            const auto save = [this, refused, kind, &bytes](int, const std::function<void()>&) {
                if (!zyr::test::Refuse(refused))
                    return std::string("steps cannot be refused");
                zyr::DraftFile file = kind == FreeName    ? zyr::DraftFile(NewNames(2))
                                      : kind == NewTarget ? zyr::DraftFile(PathOf("target.txt"))
                                                          : zyr::DraftFile(PathOf("report.txt"));
                if (!(file.Write(bytes) && file.Commit()))
                    return std::string("not stored");
                std::string seen = "stored at " + fs::path(zyr::ToUtf8(file.StoredPath())).filename().string();
                // Once a link was refused for every folder, a draft has a name from the start, which a kill leaves.
                const std::size_t names = Names().size();
                zyr::DraftFile dropped(PathOf("report.txt"));
                if (dropped.Write("dropped"sv) && dropped.Flush())
                    seen += Names().size() > names ? ", named while written" : ", unnamed while written";
                return seen;
            };
            const bool startsNamed = (refused & (kUnnamedFiles | kLinks)) != 0;
            const std::string expected =
                "stored at "s + stored + (startsNamed ? ", named while written" : ", unnamed while written");
            EXPECT_THAT(RunAtOnce(1, save), ElementsAre(expected)) << refused << ", " << stored;
            EXPECT_TRUE(ReadFile(folder / stored) == bytes) << refused << ", " << stored;
            EXPECT_EQ(fs::status(folder / "report.txt").permissions(), kShared) << refused << ", " << stored;
            EXPECT_EQ(ReadFile(folder / "new.txt"), "earlier") << refused << ", " << stored;
            std::set<std::string> names = {"new.txt", "report.txt", stored};
            EXPECT_EQ(Names(), names) << refused << ", " << stored;
            fs::remove(folder / "new(1).txt");
            fs::remove(folder / "target.txt");
            std::ofstream(folder / "report.txt") << "earlier";
        }
    }
}

TEST_F(DraftFiles, AFileThatAppearsWhileADraftIsCopiedIsJudgedAsItIsAtTheRename)
{
    // Where links are refused, a draft without a name is copied into a named one, which takes a while.
    for (const auto rights : {kReadOnly, kShared}) {
        const auto save = [this, rights](int, const std::function<void()>&) {
            const auto appear = [this, rights] {
                std::ofstream(folder / "theirs.txt") << "theirs";
                fs::permissions(folder / "theirs.txt", rights);
            };
            if (!zyr::test::Refuse(zyr::test::kLinks) || !zyr::test::AtCopyRead(1, appear))
                return std::string("steps cannot be refused");
            return zyr::WriteWholeFile(PathOf("theirs.txt"), std::vector<std::uint8_t>{'n', 'e', 'w'}) ? "stored"s
                                                                                                       : "not stored"s;
        };
        const bool mayReplace = rights == kShared;
        EXPECT_THAT(RunAtOnce(1, save), ElementsAre(mayReplace ? "stored" : "not stored"));
        EXPECT_EQ(ReadFile(folder / "theirs.txt"), mayReplace ? "new" : "theirs");
        EXPECT_EQ(fs::status(folder / "theirs.txt").permissions(), rights);
        EXPECT_THAT(Names(), ElementsAre("report.txt", "theirs.txt"));
        fs::remove(folder / "theirs.txt");
    }
}

TEST_F(DraftFiles, AReplacementJudgesItsTargetAgainOnlyWhereItsDraftWasCopied)
{
    // Once as the draft begins and once as it is committed. Where links are refused, the draft is copied into a named
    // one, which takes a while, and the target is judged once more just before the rename.
    for (const auto& [refused, judged] : {std::pair{0U, "judged 2 times"}, {zyr::test::kLinks, "judged 3 times"}}) {
        const auto save = [this, refused](int, const std::function<void()>&) {
            const auto checks = zyr::test::CountWriteChecks((folder / "report.txt").string());
            if (!checks || (refused != 0 && !zyr::test::Refuse(refused)))
                return std::string("calls cannot be watched");
            if (!zyr::WriteWholeFile(PathOf("report.txt"), std::vector<std::uint8_t>{'n', 'e', 'w'}))
                return std::string("not stored");
            return "judged " + std::to_string(checks->load()) + " times";
        };
        EXPECT_THAT(RunAtOnce(1, save), ElementsAre(judged)) << refused;
        EXPECT_EQ(ReadFile(folder / "report.txt"), "new") << refused;
        std::ofstream(folder / "report.txt") << "earlier";
    }
}

TEST_F(DraftFiles, ASaveKilledAtItsRenameLeavesAWholeDraftOnlyWhereItReplacesAFile)
{
    const auto save = [this](const std::string& name) {
        return [this, name](int, const std::function<void()>&) {
            if (!zyr::test::KillAtRename())
                return std::string("renames cannot be watched");
            return zyr::WriteWholeFile(PathOf(name), std::vector<std::uint8_t>{'n', 'e', 'w'}) ? "stored"s
                                                                                               : "not stored"s;
        };
    };
    EXPECT_THAT(RunAtOnce(1, save("new.txt")), ElementsAre("stored")) << "a new file needs no rename";
    EXPECT_THAT(Names(), ElementsAre("new.txt", "report.txt"));
    EXPECT_EQ(ReadFile(folder / "new.txt"), "new");

    EXPECT_THAT(RunAtOnce(1, save("report.txt")), ElementsAre("failed"));
    EXPECT_EQ(ReadFile(folder / "report.txt"), "earlier");
    std::set<std::string> names = Names();
    ASSERT_EQ(names.size(), 3);
    names.erase("new.txt");
    names.erase("report.txt");
    EXPECT_THAT(*names.begin(), testing::StartsWith(".report.txt."));
    EXPECT_EQ(ReadFile(folder / *names.begin()), "new");
}

TEST_F(DraftFiles, WhereNoStepCanClaimANameTheDraftIsCopiedIntoAFileThatClaimsIt)
{
    // A failing disk may fail a copy, its sync or the reading of a status; another program may save at the name
    // meanwhile. The copy takes the folder's lock only where open files may follow their names, and only there does it
    // remove a failed copy, and tell that another file took its name.
    using namespace zyr::test;
    struct Outcome {
        const char* result;
        std::optional<std::string> atName;     ///< what new.txt holds at the end
        std::optional<std::string> atNextName; ///< what new(1).txt holds
    };
    struct Case {
        const char* name;
        unsigned failedStatus;
        bool isDiskFull;
        bool isSyncFailed; ///< the sync of the claimed file
        bool isSavedMeanwhile;
        Outcome onKernel;
        Outcome onFuse;
    };
    const std::string bytes = Patterned();
    const std::string theirs = "theirs";
    const std::string firstBytes = bytes.substr(0, FullDisk::kRoom);
    const Outcome storedWhole = {"stored at new.txt", bytes, std::nullopt};
    const Outcome storedBeforeTheirs = {"stored at new.txt", theirs, std::nullopt};
    const Outcome storedAtTheNextName = {"stored at new(1).txt", theirs, bytes};
    const Outcome notStored = {"not stored", std::nullopt, std::nullopt};
    const Outcome theirsKept = {"not stored", theirs, std::nullopt};
    const Outcome partialLeft = {"not stored", firstBytes, std::nullopt};
    const Outcome wholeLeft = {"not stored", bytes, std::nullopt};
    const Case cases[] = {
        {"as it is", 0, false, false, false, storedWhole, storedWhole},
        {"failing lstat", kStatusOfNames, false, false, false, storedWhole, storedWhole},
        {"failing fstat", kStatusOfHandles, false, false, false, storedWhole, storedWhole},
        // Ours counts as stored before theirs, which replaced it; where their file took in the rest of ours, ours
        // takes the next name.
        {"saved meanwhile", 0, false, false, true, storedBeforeTheirs, storedAtTheNextName},
        {"full disk", 0, true, false, false, partialLeft, notStored},
        {"failing sync", 0, false, true, false, wholeLeft, notStored},
        {"full disk, saved meanwhile", 0, true, false, true, theirsKept, theirsKept},
        // Whether the name still holds our file cannot be told: it is left there.
        {"full disk, failing fstat", kStatusOfHandles, true, false, false, partialLeft, partialLeft},
        {"full disk, failing lstat", kStatusOfNames, true, false, false, partialLeft, partialLeft},
    };
    for (const bool asFuse : {false, true}) {
        for (const Case& test : cases) {
            const auto save = [this, &test, &bytes, &theirs, asFuse](int, const std::function<void()>&) {
                // Another program, which takes no lock, renames its file over the name.
                const auto saveTheirs = [this, &theirs] {
                    std::ofstream(folder / "theirs.tmp") << theirs;
                    std::error_code error;
                    fs::rename(folder / "theirs.tmp", folder / "new.txt", error);
                };
                // The draft, named from the start, is synced first, and the claimed file next.
                // On FUSE, the handle of the claimed file follows its name, as on some such file systems.
                if (!Refuse(kAsFatThroughFuse) ||
                    (asFuse && !(ReportFileSystemsAsFuse() && FollowNamesWithHandles())) ||
                    (test.failedStatus != 0 && !FailStatusReads(test.failedStatus, EIO)) ||
                    (test.isSyncFailed && !AtFileSync(
                                              2, [] {}, EIO)) ||
                    (test.isSavedMeanwhile && !AtCopyRead(1, saveTheirs)))
                    return std::string("steps cannot be refused");
                zyr::DraftFile file(NewNames(30)); // numbered names, as the converters give, may not run out
                if (!(file.Write(bytes) && file.Flush()))
                    return std::string("not written");
                std::optional<FullDisk> disk;
                if (test.isDiskFull)
                    disk.emplace();
                return file.Commit() ? "stored at " + fs::path(zyr::ToUtf8(file.StoredPath())).filename().string()
                                     : "not stored"s;
            };
            const std::string kind = asFuse ? "FUSE, " : "";
            const Outcome& outcome = asFuse ? test.onFuse : test.onKernel;
            EXPECT_THAT(RunAtOnce(1, save), ElementsAre(outcome.result)) << kind << test.name;
            std::set<std::string> names = {"report.txt"};
            for (const auto& [name, held] :
                 {std::pair{"new.txt", outcome.atName}, {"new(1).txt", outcome.atNextName}}) {
                if (held) {
                    names.insert(name);
                    EXPECT_TRUE(ReadFile(folder / name) == *held) << kind << test.name << ", " << name;
                }
            }
            EXPECT_EQ(Names(), names) << kind << test.name;
            fs::remove(folder / "new.txt");
            fs::remove(folder / "new(1).txt");
        }
    }
}

TEST_F(DraftFiles, AClaimedFileThatIsNumberedAnewOnceItHoldsDataIsStillKnownAsOurs)
{
    // Some FUSE file systems number a file by its first block, which an empty one lacks. A save that took its own file
    // for another's would go on through every free name; a failed copy would be left.
    using namespace zyr::test;
    for (const bool isDiskFull : {false, true}) {
        const auto save = [this, isDiskFull](int, const std::function<void()>&) {
            if (!Refuse(kAsFatThroughFuse) || !ReportFileSystemsAsFuse() || !NumberEmptyFilesApart())
                return std::string("steps cannot be refused");
            zyr::DraftFile file(NewNames(30));
            if (!(file.Write(Patterned()) && file.Flush()))
                return std::string("not written");
            std::optional<FullDisk> disk;
            if (isDiskFull)
                disk.emplace();
            return file.Commit() ? "stored at " + fs::path(zyr::ToUtf8(file.StoredPath())).filename().string()
                                 : "not stored"s;
        };
        EXPECT_THAT(RunAtOnce(1, save), ElementsAre(isDiskFull ? "not stored" : "stored at new.txt")) << isDiskFull;
        std::set<std::string> names = {"report.txt"};
        if (!isDiskFull)
            names.insert("new.txt");
        EXPECT_EQ(Names(), names) << isDiskFull;
        fs::remove(folder / "new.txt");
    }
}

TEST_F(DraftFiles, ASaveKilledWhileItCopiesIntoTheClaimedNameLeavesAPartialNewFileAndTheWholeDraft)
{
    using namespace zyr::test;
    const std::string bytes = Patterned();
    constexpr auto kNewFileRights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                    fs::perms::others_read; // those that the file-creation mask 022 leaves
    // At the first read of the copy nothing is copied yet; at the second, one buffer is.
    for (const auto& [read, copied] : {std::pair{1, std::size_t{0}}, {2, std::size_t{64 * 1024}}}) {
        const auto save = [this, read, &bytes](int, const std::function<void()>&) {
            umask(022);
            if (!Refuse(kAsFatThroughFuse) || !AtCopyRead(read, [] { std::raise(SIGKILL); }))
                return std::string("steps cannot be refused");
            zyr::DraftFile file(NewNames(2));
            return file.Write(bytes) && file.Commit() ? "not killed"s : "not stored"s;
        };
        EXPECT_THAT(RunAtOnce(1, save), ElementsAre("failed")) << read;
        std::set<std::string> names = Names();
        ASSERT_EQ(names.size(), 3) << read;
        names.erase("new.txt");
        names.erase("report.txt");
        EXPECT_THAT(*names.begin(), testing::StartsWith(".new.txt.")) << read;
        EXPECT_TRUE(ReadFile(folder / *names.begin()) == bytes) << read;
        EXPECT_TRUE(ReadFile(folder / "new.txt") == bytes.substr(0, copied)) << read;
        EXPECT_EQ(fs::status(folder / "new.txt").permissions(), kNewFileRights) << read;
        // A save over what was left hands a new file's rights on, not a draft's.
        EXPECT_TRUE(zyr::WriteWholeFile(PathOf("new.txt"), std::vector<std::uint8_t>{'n', 'e', 'w'}));
        EXPECT_EQ(fs::status(folder / "new.txt").permissions(), kNewFileRights) << read;
        fs::remove(folder / *names.begin());
        fs::remove(folder / "new.txt");
    }
}

TEST_F(DraftFiles, ASaveThatReplacedAFileIsNeverUndoneByOneThatTakesAFreeNameAtOnce)
{
    // Where no step can claim a name in one move, a replacing save may land on a name that a free-name save has just
    // claimed. Whichever comes last stands, and each returned true only where its file is still there.
    constexpr int kRounds = 300;
    const std::string fresh = "fresh " + Patterned(10'000);
    int lost = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto save = [this, &fresh](int index, const std::function<void()>& meet) {
            if (!zyr::test::Refuse(zyr::test::kAsFatThroughFuse))
                return std::string("steps cannot be refused");
            zyr::DraftFile file = index == 0 ? zyr::DraftFile(NewNames(3)) : zyr::DraftFile(PathOf("new.txt"));
            const bool isWritten = file.Write(index == 0 ? fresh : "replacing"s) && file.Flush();
            meet();
            return isWritten && file.Commit() ? zyr::ToUtf8(file.StoredPath()) : "not stored"s;
        };
        const std::vector<std::string> stored = RunAtOnce(2, save);
        const std::string target = (folder / "new.txt").string();
        // Neither save has a reason to fail. Only the replacing one may replace, and only the other's file.
        const bool isReplacedKept = stored[1] == target && ReadFile(target) == "replacing";
        const bool isFreshKept = stored[0] == target || ReadFile(stored[0]) == fresh;
        lost += isReplacedKept && isFreshKept ? 0 : 1;
        ASSERT_NE(stored[0], "steps cannot be refused");
        for (const std::string name : {"new.txt", "new(1).txt", "new(2).txt"})
            fs::remove(folder / name);
    }
    EXPECT_EQ(lost, 0) << "of " << kRounds << " rounds";
    EXPECT_THAT(Names(), ElementsAre("report.txt"));
}

TEST_F(DraftFiles, AReplacingSaveWaitsForTheCopyIntoAClaimedNameOnlyWhereOpenFilesMayFollowTheirNames)
{
    // Where a file system's handles follow their names, as some FUSE ones do, a rename over the claimed name while the
    // draft is copied would let the rest of the copy into the file that replaced it. Elsewhere the copy goes on into
    // its own file, and the rename need not wait. A page that takes its number is renamed over its name as well.
    const auto pipeEnds = [] {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0)
            throw std::runtime_error("no pipe");
        return ends;
    };
    const auto hasSent = [](int end, int milliseconds) {
        pollfd ready{.fd = end, .events = POLLIN};
        char mark = 0;
        return poll(&ready, 1, milliseconds) == 1 && read(end, &mark, 1) == 1;
    };
    const std::string bytes = Patterned();
    const std::pair<const char*, std::function<bool()>> replacements[] = {
        {"a save",
         [this] {
             return zyr::WriteWholeFile(PathOf("new.txt"), std::vector<std::uint8_t>{'n', 'e', 'w'});
         }},
        {"a page taking its number", [this] { return zyr::RenameFile(PathOf("page.txt"), PathOf("new.txt")); }},
    };
    for (const auto& [kind, replace] : replacements) {
        for (const bool asFuse : {false, true}) {
            std::ofstream(folder / "page.txt") << "new";
            const std::array<int, 2> started = pipeEnds();
            const std::array<int, 2> done = pipeEnds();
            const auto save = [&](int index, const std::function<void()>&) {
                if (asFuse && !zyr::test::ReportFileSystemsAsFuse())
                    return std::string("calls cannot be watched");
                if (index == 1) {
                    // The other save begins while the first copies, and says when it is done.
                    if (!hasSent(started[0], 10'000))
                        return std::string("not started");
                    const bool isStored = replace();
                    static_cast<void>(write(done[1], "d", 1) == 1);
                    return isStored ? "stored"s : "not stored"s;
                }
                bool isDoneWhileCopying = false;
                const auto startTheOther = [&] {
                    static_cast<void>(write(started[1], "s", 1) == 1);
                    isDoneWhileCopying = hasSent(done[0], 300);
                };
                if (!zyr::test::Refuse(zyr::test::kAsFatThroughFuse) || !zyr::test::AtCopyRead(1, startTheOther))
                    return std::string("steps cannot be refused");
                zyr::DraftFile file(NewNames(2));
                const bool isStored = file.Write(bytes) && file.Commit();
                return std::string(isStored ? "stored" : "not stored") +
                       (isDoneWhileCopying ? ", the other meanwhile" : "");
            };
            const std::string first = asFuse ? "stored" : "stored, the other meanwhile";
            EXPECT_THAT(RunAtOnce(2, save), ElementsAre(first, "stored")) << kind << asFuse;
            EXPECT_EQ(ReadFile(folder / "new.txt"), "new") << kind;
            fs::remove(folder / "page.txt");
            EXPECT_THAT(Names(), ElementsAre("new.txt", "report.txt")) << kind;
            fs::remove(folder / "new.txt");
            for (const int end : {started[0], started[1], done[0], done[1]})
                close(end);
        }
    }
}

TEST_F(DraftFiles, AReplacingSaveThatWaitedForACopyJudgesItsTargetAgain)
{
    // The target is made read-only while the replacing save waits for the copy into a claimed name beside it: once it
    // has judged its target and found the folder's lock taken. A page that takes its number is renamed over it as well.
    const std::pair<const char*, std::function<bool()>> replacements[] = {
        {"a save",
         [this] {
             return zyr::WriteWholeFile(PathOf("report.txt"), std::vector<std::uint8_t>{'n', 'e', 'w'});
         }},
        {"a page taking its number", [this] { return zyr::RenameFile(PathOf("page.txt"), PathOf("report.txt")); }},
    };
    const auto hasSent = [](int end) {
        pollfd ready{.fd = end, .events = POLLIN};
        char mark = 0;
        return poll(&ready, 1, 10'000) == 1 && read(end, &mark, 1) == 1;
    };
    for (const auto& [kind, replace] : replacements) {
        std::ofstream(folder / "page.txt") << "page";
        std::array<int, 2> started{};
        std::array<int, 2> waiting{};
        ASSERT_EQ(pipe(started.data()), 0);
        ASSERT_EQ(pipe(waiting.data()), 0);
        const auto save = [&, this](int index, const std::function<void()>&) {
            // So that the replacing draft is named and not copied, and that the folder's lock is taken.
            if (!zyr::test::Refuse(zyr::test::kAsFatThroughFuse) || !zyr::test::ReportFileSystemsAsFuse())
                return std::string("steps cannot be refused");
            if (index == 1) {
                const auto sayItWaits = [&] { static_cast<void>(write(waiting[1], "w", 1) == 1); };
                if (!hasSent(started[0]) || !zyr::test::AtFileLock(1, sayItWaits))
                    return std::string("not started");
                return replace() ? "stored"s : "not stored"s;
            }
            const auto startTheOtherThenMakeItsTargetReadOnly = [&, this] {
                static_cast<void>(write(started[1], "s", 1) == 1);
                if (hasSent(waiting[0]))
                    fs::permissions(folder / "report.txt", kReadOnly);
            };
            if (!zyr::test::AtCopyRead(1, startTheOtherThenMakeItsTargetReadOnly))
                return std::string("steps cannot be refused");
            zyr::DraftFile file(NewNames(2));
            return file.Write(Patterned()) && file.Commit() ? "stored"s : "not stored"s;
        };
        EXPECT_THAT(RunAtOnce(2, save), ElementsAre("stored", "not stored")) << kind;
        EXPECT_EQ(ReadFile(folder / "report.txt"), "earlier") << kind;
        EXPECT_EQ(fs::status(folder / "report.txt").permissions(), kReadOnly) << kind;
        EXPECT_THAT(Names(), ElementsAre("new.txt", "page.txt", "report.txt")) << kind;
        for (const int end : {started[0], started[1], waiting[0], waiting[1]})
            close(end);
        fs::remove(folder / "new.txt");
        fs::remove(folder / "page.txt");
        fs::permissions(folder / "report.txt", kShared);
    }
}

/// A folder's lock, held by another process or by the host itself, that lets go of it only when the object goes, or
/// after half a minute, so that a save that waits without bound shows rather than hangs.
class HeldFolderLock {
public:
    enum Holder { AnotherProcess, TheHost };

    HeldFolderLock(const fs::path& folder, int kind, Holder holder) : m_folder(folder)
    {
        const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (holder == TheHost) {
            if (handle < 0 || flock(handle, kind) != 0)
                return;
            m_hostHandle = handle;
            m_hostLettingGo = std::thread([this] {
                std::unique_lock lock(m_mutex);
                m_toLetGo.wait_for(lock, std::chrono::seconds(30), [this] { return m_isLettingGo; });
                close(std::exchange(m_hostHandle, -1));
            });
            return;
        }
        std::array<int, 2> held{};
        if (handle < 0 || pipe(held.data()) != 0)
            return;
        m_child = fork();
        if (m_child == 0) {
            const char mark = flock(handle, kind) == 0 ? 'h' : 'n';
            static_cast<void>(write(held[1], &mark, 1) == 1);
            sleep(30);
            _exit(0);
        }
        char mark = 0;
        const bool isHeld = m_child > 0 && read(held[0], &mark, 1) == 1 && mark == 'h';
        for (const int end : {handle, held[0], held[1]})
            close(end);
        if (!isHeld)
            LetGo();
    }
    ~HeldFolderLock() { LetGo(); }
    HeldFolderLock(const HeldFolderLock&) = delete;
    HeldFolderLock& operator=(const HeldFolderLock&) = delete;

    /// Whether the lock was taken, and is held still.
    bool IsHeld() const
    {
        if (!m_hostLettingGo.joinable() && m_child <= 0)
            return false;
        const int probe = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool isTaken = flock(probe, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        close(probe);
        return isTaken;
    }

private:
    void LetGo()
    {
        if (m_hostLettingGo.joinable()) {
            {
                const std::lock_guard lock(m_mutex);
                m_isLettingGo = true;
            }
            m_toLetGo.notify_one();
            m_hostLettingGo.join();
        }
        if (m_child > 0) {
            kill(m_child, SIGKILL);
            waitpid(std::exchange(m_child, 0), nullptr, 0);
        }
    }

    fs::path m_folder;
    int m_hostHandle = -1;
    std::thread m_hostLettingGo;
    std::mutex m_mutex;
    std::condition_variable m_toLetGo;
    bool m_isLettingGo = false;
    pid_t m_child = 0;
};

/// The three kinds of save that may take a folder's lock, each in a folder of its own beneath `root`, which holds
/// report.txt and page.txt to begin with. The free-name save copies into the name that it claims.
enum class LockingSave { Replacing, PageTakingItsNumber, FreeNameCopied, NewTargetRenamedWithoutReplacing };

/// Runs the save in its folder, and tells whether it was stored, and whether a lock that was held is held still.
std::string SaveBeside(const fs::path& folder, LockingSave kind, const HeldFolderLock* lock = nullptr)
{
    const auto pathOf = [&folder](const char* name) { return zyr::FromUtf8((folder / name).string()); };
    bool isStored = false;
    if (kind == LockingSave::Replacing) {
        isStored = zyr::WriteWholeFile(pathOf("report.txt"), std::vector<std::uint8_t>{'n', 'e', 'w'});
    } else if (kind == LockingSave::PageTakingItsNumber) {
        isStored = zyr::RenameFile(pathOf("page.txt"), pathOf("report.txt"));
    } else if (kind == LockingSave::NewTargetRenamedWithoutReplacing) {
        isStored = zyr::WriteWholeFile(pathOf("new.txt"), std::vector<std::uint8_t>{'n', 'e', 'w'});
    } else {
        zyr::DraftFile file([&pathOf](int number) { return number == 0 ? pathOf("new.txt") : CString(); });
        isStored = file.Write(Patterned()) && file.Commit();
    }
    const char* const held = lock == nullptr ? "" : lock->IsHeld() ? " while held" : " once let go";
    return std::string(isStored ? "stored" : "not stored") + held;
}

/// What the folder holds: each file's name and first bytes.
std::string Contents(const fs::path& folder)
{
    std::string contents;
    for (const auto& name : std::set<fs::path>(fs::directory_iterator(folder), fs::directory_iterator()))
        contents += name.filename().string() + "=" + ReadFile(name).substr(0, 7) + " ";
    return contents;
}

TEST_F(DraftFiles, ASaveWaitsForAFolderLockOnlyWhereOpenFilesMayFollowTheirNamesAndThenAtMostAFewSeconds)
{
    // Any process that may read a folder may lock it, the host too, and hold the lock for as long as it likes.
    using Holder = HeldFolderLock::Holder;
    struct Case {
        const char* name;
        Holder holder;
        int kind;
        LockingSave save;
        const char* onKernel; ///< on a file system that keeps an open file with its file
        const char* onFuse;
    };
    const char* const stored = "stored while held";
    const char* const notStored = "not stored while held";
    const Case cases[] = {
        {"another process alone, replacing", Holder::AnotherProcess, LOCK_EX, LockingSave::Replacing, stored,
         notStored},
        {"another process alone, page", Holder::AnotherProcess, LOCK_EX, LockingSave::PageTakingItsNumber, stored,
         notStored},
        {"another process alone, free name", Holder::AnotherProcess, LOCK_EX, LockingSave::FreeNameCopied, stored,
         notStored},
        {"another process shared, replacing", Holder::AnotherProcess, LOCK_SH, LockingSave::Replacing, stored, stored},
        {"another process shared, page", Holder::AnotherProcess, LOCK_SH, LockingSave::PageTakingItsNumber, stored,
         stored},
        {"another process shared, free name", Holder::AnotherProcess, LOCK_SH, LockingSave::FreeNameCopied, stored,
         notStored},
        {"the host, replacing", Holder::TheHost, LOCK_EX, LockingSave::Replacing, stored, notStored},
        {"the host, page", Holder::TheHost, LOCK_EX, LockingSave::PageTakingItsNumber, stored, notStored},
        {"the host, free name", Holder::TheHost, LOCK_EX, LockingSave::FreeNameCopied, stored, notStored},
        // A rename that must not replace cannot meet a copy: it needs no lock.
        {"another process alone, new target", Holder::AnotherProcess, LOCK_EX,
         LockingSave::NewTargetRenamedWithoutReplacing, stored, stored},
        {"the host, new target", Holder::TheHost, LOCK_EX, LockingSave::NewTargetRenamedWithoutReplacing, stored,
         stored},
    };
    for (const bool asFuse : {false, true}) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            fs::create_directory(folder / std::to_string(i));
            std::ofstream(folder / std::to_string(i) / "report.txt") << "earlier";
            std::ofstream(folder / std::to_string(i) / "page.txt") << "page";
        }
        // The cases run at once, each in its folder, so that those that wait do so together.
        const auto save = [this, &cases, asFuse](int index, const std::function<void()>&) {
            const Case& test = cases[index];
            const HeldFolderLock lock(folder / std::to_string(index), test.kind, test.holder);
            using namespace zyr::test;
            // Drafts named from the start, and, but for a new target, no rename that must not replace.
            const bool isNewTarget = test.save == LockingSave::NewTargetRenamedWithoutReplacing;
            const unsigned refused = isNewTarget ? kUnnamedFiles : kAsFatThroughFuse;
            if (!lock.IsHeld() || !Refuse(refused) || (asFuse && !ReportFileSystemsAsFuse()))
                return std::string("cannot be held or refused");
            return SaveBeside(folder / std::to_string(index), test.save, &lock);
        };
        const std::vector<std::string> seen = RunAtOnce(static_cast<int>(std::size(cases)), save);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& test = cases[i];
            const bool isStored = seen[i] == stored;
            EXPECT_EQ(seen[i], asFuse ? test.onFuse : test.onKernel) << asFuse << ", " << test.name;
            // A save that gives up leaves every file as it was, and nothing of its own.
            std::string expected = "page.txt=page report.txt=earlier ";
            if (isStored && test.save == LockingSave::Replacing)
                expected = "page.txt=page report.txt=new ";
            else if (isStored && test.save == LockingSave::PageTakingItsNumber)
                expected = "report.txt=page ";
            else if (isStored && test.save == LockingSave::NewTargetRenamedWithoutReplacing)
                expected = "new.txt=new page.txt=page report.txt=earlier ";
            else if (isStored)
                expected = "new.txt=" + Patterned().substr(0, 7) + " page.txt=page report.txt=earlier ";
            EXPECT_EQ(Contents(folder / std::to_string(i)), expected) << asFuse << ", " << test.name;
            fs::remove_all(folder / std::to_string(i));
        }
    }
}

TEST_F(DraftFiles, WhereTheFolderLockIsNeededAndCannotBeHadNoSaveIsMade)
{
    // Where open files may follow their names, a copy into a claimed name needs the folder's lock, and so does every
    // rename that may replace a file: another process may hold the lock and copy while this one cannot have it.
    const std::pair<const char*, std::function<bool()>> faults[] = {
        {"locks refused", [] { return zyr::test::RefuseFileLocks(ENOLCK); }},
        {"folder unread", [] { return zyr::test::RefuseFolderReading(0); }},
    };
    for (const auto& [fault, bring] : faults) {
        std::ofstream(folder / "page.txt") << "page";
        const auto save = [this, &bring](int, const std::function<void()>&) {
            using namespace zyr::test;
            if (!Refuse(kAsFatThroughFuse) || !ReportFileSystemsAsFuse() || !bring())
                return std::string("cannot be refused");
            std::string seen;
            for (const LockingSave kind : {LockingSave::FreeNameCopied, LockingSave::Replacing})
                seen += SaveBeside(folder.Path(), kind) + ", ";
            return seen + (zyr::RenameFile(PathOf("page.txt"), PathOf("new.txt")) ? "page stored" : "page not");
        };
        EXPECT_THAT(RunAtOnce(1, save), ElementsAre("not stored, not stored, page not")) << fault;
        EXPECT_EQ(Contents(folder.Path()), "page.txt=page report.txt=earlier ") << fault;
    }
}

TEST_F(DraftFiles, AChildForkedWhileACopyHoldsTheFolderLockDoesNotKeepIt)
{
    // A child forked without exec shares the handles of its parent, that of the locked folder among them.
    const auto save = [this](int, const std::function<void()>&) {
        pid_t child = 0;
        const auto forkAChildThatSleeps = [&child] {
            child = fork();
            if (child == 0) {
                sleep(30);
                _exit(0);
            }
        };
        using namespace zyr::test;
        if (!Refuse(kAsFatThroughFuse) || !ReportFileSystemsAsFuse() || !AtCopyRead(1, forkAChildThatSleeps))
            return std::string("cannot be refused");
        zyr::DraftFile file(NewNames(1));
        std::string seen = file.Write(Patterned()) && file.Commit() ? "copied" : "not copied";
        const bool isReplaced = zyr::WriteWholeFile(PathOf("report.txt"), std::vector<std::uint8_t>{'n', 'e', 'w'});
        seen += isReplaced && child > 0 && kill(child, 0) == 0 ? ", replaced while the child lives" : ", not replaced";
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        return seen;
    };
    EXPECT_THAT(RunAtOnce(1, save), ElementsAre("copied, replaced while the child lives"));
    EXPECT_EQ(Contents(folder.Path()), "new.txt=" + Patterned().substr(0, 7) + " report.txt=new ");
}

TEST_F(DraftFiles, AFileThatAppearsAtANewTargetAfterItsJudgementIsJudgedBeforeItIsReplaced)
{
    // Another program makes the target while the draft is synced, after the save found no file there. A draft
    // without a name learns of it from its link, a named one from a rename that must not replace, and where that is
    // refused, nothing tells, and the target is judged in any case.
    using namespace zyr::test;
    for (const unsigned refused : {0U, kUnnamedFiles, kAsFatThroughFuse}) {
        for (const auto rights : {kReadOnly, fs::perms::owner_read | fs::perms::owner_write}) {
            const auto save = [this, refused, rights](int, const std::function<void()>&) {
                const auto appear = [this, rights] {
                    std::ofstream(folder / "theirs.txt") << "theirs";
                    fs::permissions(folder / "theirs.txt", rights);
                };
                if ((refused != 0 && !Refuse(refused)) || !AtFileSync(1, appear))
                    return std::string("steps cannot be refused");
                return zyr::WriteWholeFile(PathOf("theirs.txt"), std::vector<std::uint8_t>{'n', 'e', 'w'})
                           ? "stored"s
                           : "not stored"s;
            };
            const bool mayReplace = rights != kReadOnly;
            EXPECT_THAT(RunAtOnce(1, save), ElementsAre(mayReplace ? "stored" : "not stored")) << refused;
            EXPECT_EQ(ReadFile(folder / "theirs.txt"), mayReplace ? "new" : "theirs") << refused;
            EXPECT_EQ(fs::status(folder / "theirs.txt").permissions(), rights) << refused;
            EXPECT_THAT(Names(), ElementsAre("report.txt", "theirs.txt")) << refused;
            fs::remove(folder / "theirs.txt");
        }
    }
}

TEST_F(DraftFiles, AFolderThatCannotBeSyncedFailsTheSaveOnlyOnADiskThatFails)
{
    // EIO from a disk that fails, EINVAL from a file system that syncs no folders. A folder that may not be read is
    // synced with its whole file system.
    struct Fault {
        const char* name;
        std::function<bool()> bring;
        const char* expected;
    };
    const Fault faults[] = {
        {"EIO", [] { return zyr::test::FailFolderSyncs(EIO); }, "false, false at new.txt"},
        {"EINVAL", [] { return zyr::test::FailFolderSyncs(EINVAL); }, "true, true at new.txt"},
        {"unread folder", [] { return zyr::test::RefuseFolderReading(0); }, "true, true at new.txt"},
        {"unread folder, EIO", [] { return zyr::test::RefuseFolderReading(EIO); }, "false, false at new.txt"},
    };
    for (const Fault& fault : faults) {
        const auto save = [this, &fault](int, const std::function<void()>&) {
            if (!fault.bring())
                return std::string("syncs cannot be watched");
            const bool isReplaced = zyr::WriteWholeFile(PathOf("report.txt"), std::vector<std::uint8_t>{'n', 'e', 'w'});
            zyr::DraftFile fresh(NewNames(2));
            const bool isStored = fresh.Write("fresh"sv) && fresh.Commit();
            return std::string(isReplaced ? "true" : "false") + ", " + (isStored ? "true" : "false") + " at " +
                   fs::path(zyr::ToUtf8(fresh.StoredPath())).filename().string();
        };
        EXPECT_THAT(RunAtOnce(1, save), ElementsAre(fault.expected)) << fault.name;
        // Either way, the files are in place: only their names may not outlast a power cut.
        EXPECT_EQ(ReadFile(folder / "report.txt"), "new") << fault.name;
        EXPECT_EQ(ReadFile(folder / "new.txt"), "fresh") << fault.name;
        EXPECT_THAT(Names(), ElementsAre("new.txt", "report.txt")) << fault.name;
        fs::remove(folder / "new.txt");
        std::ofstream(folder / "report.txt") << "earlier";
    }
}

TEST_F(DraftFiles, APathWithANulNamesNoFile)
{
    const CString cut = WithNul(PathOf("report.txt"), L"/x");
    EXPECT_EQ(zyr::NativePath(cut), "");
    EXPECT_FALSE(zyr::PathExists(cut) || zyr::CanReadFile(cut) || zyr::RemoveFile(cut));
    EXPECT_FALSE(zyr::CreateFolders(WithNul(PathOf("new"), L"/x")));
    EXPECT_THAT(Names(), ElementsAre("report.txt"));
}

} // namespace
