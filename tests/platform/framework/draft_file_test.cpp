// Files that appear whole or not at all, and paths that cannot be cut.
#include "framework/draft_file.h"
#include "framework/path.h"
#include "support/at_once.h"
#include "support/file_faults.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <csignal>
#include <fstream>
#include <set>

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
    for (const unsigned refused : {0U, zyr::test::kUnnamedFiles, zyr::test::kLinks, zyr::test::kAsFatThroughFuse}) {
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
    // Each save is the first of its process, which has not yet found out that links are refused.
    for (const unsigned refused :
         {zyr::test::kUnnamedFiles, zyr::test::kLinks, zyr::test::kAsFatThroughFuse, zyr::test::kLinksOfOneFolder}) {
        for (const auto& [kind, stored] :
             {std::pair{Replacing, "report.txt"}, {NewTarget, "target.txt"}, {FreeName, "new(1).txt"}}) {
            const auto save = [this, refused, kind](int, const std::function<void()>&) {
                if (!zyr::test::Refuse(refused))
                    return std::string("steps cannot be refused");
                zyr::DraftFile file = kind == FreeName    ? zyr::DraftFile(NewNames(2))
                                      : kind == NewTarget ? zyr::DraftFile(PathOf("target.txt"))
                                                          : zyr::DraftFile(PathOf("report.txt"));
                if (!(file.Write("new"sv) && file.Commit()))
                    return std::string("not stored");
                std::string seen = "stored at " + fs::path(zyr::ToUtf8(file.StoredPath())).filename().string();
                // Once a link was refused for every folder, a draft has a name from the start, which a kill leaves.
                const std::size_t names = Names().size();
                zyr::DraftFile dropped(PathOf("report.txt"));
                if (dropped.Write("dropped"sv) && dropped.Flush())
                    seen += Names().size() > names ? ", named while written" : ", unnamed while written";
                return seen;
            };
            const bool startsNamed = refused != zyr::test::kLinksOfOneFolder;
            const std::string expected =
                "stored at "s + stored + (startsNamed ? ", named while written" : ", unnamed while written");
            EXPECT_THAT(RunAtOnce(1, save), ElementsAre(expected)) << refused << ", " << stored;
            EXPECT_EQ(ReadFile(folder / stored), "new") << refused << ", " << stored;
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
            if (!zyr::test::Refuse(zyr::test::kLinks) || !zyr::test::AtFirstCopy(appear))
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
