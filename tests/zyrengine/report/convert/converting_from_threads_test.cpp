// Reports that several threads of one host convert into office files at the same moment.

#include "conversion.h"
#include "support/fresh_process.h"
#include "support/office_facts.h"

#include <algorithm>
#include <deque>
#include <latch>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace {

using namespace zyr;
using namespace zyr::test;
using testing::IsEmpty;

constexpr int kThreads = 8;
constexpr int kLines = 40;

/// The member whose report the current thread converts.
thread_local int convertingMember = -1;

CString Line(int member, int line)
{
    return Format(L"Member%dLine%d", member, line);
}

/// A host and the report of one member, whose lines name the member.
struct MemberReport {
    explicit MemberReport(int member)
    {
        for (int line = 0; line < kLines; ++line)
            report.pages[0].paras[0].units.Add(Plain(Line(member, line)));
    }

    PictureHost host;
    ZYRDRAW_TEXT_REPORT report{.nLanguage = 1,
                               .pages = {{.nPreviewKey = 7, .strTitle = L"T", .paras = {{.strTitle = L"S"}}}}};
};

/// The first conversions of their device in the process: the threads start them together. Then one more, alone, as
/// member 8. Gives how many were converted, then the file opened for each member, one a line.
std::string ConvertFromThreads(int device, const std::string& folder)
{
    CFileCtrl::SetVELDOFolder(FromUtf8(folder)); // where the workbooks go
    std::mutex lock;
    std::vector<CString> opened(kThreads + 1);
    const ShellOpenHandler former = SetShellOpenHandler([&](const CString& path) {
        const std::scoped_lock locked(lock);
        opened.at(convertingMember) = path;
        return true;
    });
    const auto convert = [&](MemberReport& member, int index) {
        convertingMember = index;
        member.host.SetFileName(FromUtf8(folder) + Format(L"/member%d", index));
        member.host.SetReportDevice(device);
        return member.host.ConvertTextReport(member.report, nullptr);
    };

    std::deque<MemberReport> members;
    for (int member = 0; member <= kThreads; ++member)
        members.emplace_back(member);
    std::latch start(kThreads);
    std::atomic<int> converted = 0;
    {
        std::vector<std::jthread> threads;
        for (int member = 0; member < kThreads; ++member)
            threads.emplace_back([&, member] {
                start.arrive_and_wait();
                converted += convert(members[member], member) ? 1 : 0;
            });
    }
    const bool convertedAfter = convert(members[kThreads], kThreads);
    SetShellOpenHandler(former);

    std::string answer = std::to_string(converted) + " of " + std::to_string(kThreads) + ", then " +
                         (convertedAfter ? "converted" : "refused") + "\n";
    for (const CString& path : opened)
        answer += ToUtf8(path) + "\n";
    return answer;
}

/// Whether any text that the reader found is the given one.
bool Holds(const OfficeFacts& facts, const CString& text)
{
    return std::ranges::any_of(facts, [&](const auto& fact) { return fact.second == ToUtf8(text); });
}

class ConvertingFromThreads : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(, ConvertingFromThreads, testing::Values(ReportToDoc, ReportToXls, ReportToLibXL),
                         [](const auto& test) { return "device" + std::to_string(test.param); });

// Threads that start together do not meet in a library's first use in every host, so several hosts try.
TEST_P(ConvertingFromThreads, EveryThreadGetsAWholeFileOfItsOwnAndSoDoesTheNextConversion)
{
    constexpr int kHosts = 8;
    const ScratchFolder folder;
    const int device = GetParam();
    const std::vector<FreshAnswer> hosts =
        RunInFreshProcesses(kHosts, folder.Path(), [&](const std::string& argument, int host) {
            const std::filesystem::path own = std::filesystem::path(argument) / ("host" + std::to_string(host));
            std::filesystem::create_directory(own);
            return ConvertFromThreads(device, own);
        });

    std::vector<std::filesystem::path> files;
    std::vector<int> members;
    for (int host = 0; host < kHosts; ++host) {
        EXPECT_THAT(hosts[host].errors, IsEmpty()) << "host " << host;
        std::istringstream lines(hosts[host].answer);
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, "8 of 8, then converted") << "host " << host;
        const std::filesystem::path own = folder / ("host" + std::to_string(host));
        std::set<std::filesystem::path> opened;
        for (int member = 0; member <= kThreads && std::getline(lines, line); ++member) {
            if (line.empty())
                continue;
            files.push_back(NativePath(FromUtf8(line)));
            members.push_back(member);
            opened.insert(files.back());
            EXPECT_EQ(files.back().parent_path(), own) << line;
        }
        EXPECT_EQ(opened.size(), kThreads + 1) << "host " << host;
    }
    const std::vector<OfficeFacts> facts = ReadOfficeFiles(files);
    for (std::size_t file = 0; file < files.size(); ++file) {
        const int member = members[file];
        SCOPED_TRACE(files[file]);
        ExpectFacts(facts[file], {{"refused", ""}});
        for (int text = 0; text < kLines; ++text)
            EXPECT_TRUE(Holds(facts[file], Line(member, text))) << text;
        EXPECT_FALSE(Holds(facts[file], Line((member + 1) % (kThreads + 1), 0)));
    }
}

} // namespace
