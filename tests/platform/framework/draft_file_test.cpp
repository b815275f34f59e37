// Files that appear whole or not at all, and paths that cannot be cut.
#include "framework/draft_file.h"
#include "framework/path.h"
#include "support/file_faults.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <fstream>
#include <set>

namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
namespace fs = std::filesystem;
using testing::ElementsAre;
using zyr::test::kReadOnly;
using zyr::test::ReadFile;
using zyr::test::WithNul;

class DraftFiles : public testing::Test {
protected:
    DraftFiles() { std::ofstream(folder / "report.txt") << "earlier"; }

    CString PathOf(const std::string& name) const { return zyr::FromUtf8((folder / name).string()); }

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
        EXPECT_EQ(Names().size(), 2u) << "the draft lies beside the target";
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
    constexpr auto kShared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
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
    constexpr auto kShared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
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

TEST_F(DraftFiles, APathWithANulNamesNoFile)
{
    const CString cut = WithNul(PathOf("report.txt"), L"/x");
    EXPECT_EQ(zyr::NativePath(cut), "");
    EXPECT_FALSE(zyr::PathExists(cut) || zyr::CanReadFile(cut) || zyr::RemoveFile(cut));
    EXPECT_FALSE(zyr::CreateFolders(WithNul(PathOf("new"), L"/x")));
    EXPECT_THAT(Names(), ElementsAre("report.txt"));
}

} // namespace
