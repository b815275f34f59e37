// Office files that several threads of one host save at the same moment, each under its own name.

#include "office/msexcel.h"
#include "office/msword.h"
#include "office/workbook_library.h"
#include "support/fresh_process.h"
#include "support/office_facts.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <latch>
#include <thread>

namespace {

using namespace zyr::test;
using testing::IsEmpty;

constexpr int kThreads = 8;

/// A file of the kind that holds its name as its only text, ready to be saved as `folder/NAME.KIND`. Saving it gives
/// whether it was saved.
std::function<bool()> Prepare(const std::string& kind, const std::filesystem::path& folder, const std::string& name)
{
    const CString path = zyr::FromUtf8((folder / name).string());
    const CString text = zyr::FromUtf8(name);
    if (kind == "docx") {
        auto word = std::make_shared<CMSWord>();
        word->WriteString(text);
        return [word, path] { return word->SaveAs(path); };
    }
    if (kind == "xlsx") {
        auto excel = std::make_shared<CMSExcel>();
        excel->AddBook();
        excel->SetValue(0, 0, text);
        return [excel, path] { return excel->SaveAs(excel->GetBookName(), path, L""); };
    }
    std::shared_ptr<zyr::xl::Book> book(xlCreateBookW(), zyr::xl::BookReleaser());
    book->addSheet(L"Sheet1")->writeStr(0, 0, text);
    return [book, path] { return book->save(path + L".xls"); };
}

std::string Name(int thread)
{
    return "thread" + std::to_string(thread);
}

/// The first saves of their kind in the process: the threads start them together. Then one more save, alone.
std::string SaveFromThreads(const std::string& kind, const std::filesystem::path& folder)
{
    std::vector<std::function<bool()>> saves;
    for (int thread = 0; thread < kThreads; ++thread)
        saves.push_back(Prepare(kind, folder, Name(thread)));
    std::latch start(kThreads);
    std::atomic<int> saved = 0;
    {
        std::vector<std::jthread> threads;
        for (const std::function<bool()>& save : saves)
            threads.emplace_back([&] {
                start.arrive_and_wait();
                saved += save() ? 1 : 0;
            });
    }
    const bool savedAfter = Prepare(kind, folder, "after")();
    return std::to_string(saved) + " of " + std::to_string(kThreads) + ", then " + (savedAfter ? "saved" : "refused");
}

class SavingFromThreads : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(, SavingFromThreads, testing::Values("docx", "xlsx", "xls"),
                         [](const auto& test) { return test.param; });

// Threads that start together do not meet in a library's first use in every host, so several hosts try.
TEST_P(SavingFromThreads, EveryThreadSavesItsOwnFileAndSoDoesTheNextSave)
{
    constexpr int kHosts = 8;
    const ScratchFolder folder;
    const std::string kind = GetParam();
    const std::vector<FreshAnswer> hosts =
        RunInFreshProcesses(kHosts, folder.Path(), [&](const std::string& argument, int host) {
            const std::filesystem::path own = std::filesystem::path(argument) / ("host" + std::to_string(host));
            std::filesystem::create_directory(own);
            return SaveFromThreads(kind, own);
        });

    std::vector<std::filesystem::path> files;
    std::vector<std::string> names;
    for (int host = 0; host < kHosts; ++host) {
        EXPECT_EQ(hosts[host].answer, "8 of 8, then saved") << "host " << host;
        EXPECT_THAT(hosts[host].errors, IsEmpty()) << "host " << host;
        for (int thread = 0; thread <= kThreads; ++thread) {
            names.push_back(thread < kThreads ? Name(thread) : "after");
            files.push_back(folder / ("host" + std::to_string(host)) / (names.back() + "." + kind));
        }
    }
    const std::vector<OfficeFacts> facts = ReadOfficeFiles(files);
    for (std::size_t file = 0; file < files.size(); ++file)
        ExpectFacts(facts[file], {{kind == "docx" ? "p0" : "Sheet1!A1", names[file]}, {"refused", ""}});
}

} // namespace
