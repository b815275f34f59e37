// What readers that we did not write find in workbooks and documents.

#include "support/office_facts.h"

#include "support/readers.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace zyr::test {

// Gathers what outside programs see in office files and PDFs, by running them and parsing their
// standard output. Single files go to a Python script, after a detour through LibreOffice for
// .rtf; ReadOfficeFiles spreads that call over threads and turns exceptions into a fact.
// ExpectFacts then compares such a map with the expected one. Page texts come from pdftotext
// instead.
OfficeFacts ReadOfficeFile(const std::filesystem::path& file)
{
    if (file.extension() == ".rtf") {
        const ScratchFolder folder;
        std::filesystem::copy_file(file, folder / "copy.rtf");
        // The converted file lands beside its source, so the scratch copy keeps the caller's
        // folder unchanged. The nested call sees .docx, which ends the recursion, and the folder
        // must outlive it.
        return ReadOfficeFile(ConvertWithLibreOffice(folder / "copy.rtf", "docx"));
    }

    // The distribution's packages of the readers are installed for this interpreter, not for any other on the path.
    std::istringstream output(RunProgram({"/usr/bin/python3", ZYR_OFFICE_FACTS_SCRIPT, file}));
    OfficeFacts facts;
    // Keys and values alternate, each ended by a NUL, so a value may hold line breaks.
    for (std::string key; std::getline(output, key, '\0');)
        std::getline(output, facts[key], '\0');
    return facts;
}

std::vector<OfficeFacts> ReadOfficeFiles(const std::vector<std::filesystem::path>& files)
{
    // Sized before the threads start: each writes only to elements of its own, which needs no
    // lock.
    std::vector<OfficeFacts> facts(files.size());
    std::atomic<std::size_t> next = 0;
    const auto readNext = [&] {
        // The atomic increment hands out each index once, whichever thread asks.
        for (std::size_t file; (file = next++) < files.size();) {
            try {
                if (!std::filesystem::exists(files[file]))
                    throw std::runtime_error("missing");
                if (files[file].extension() == ".rtf")
                    throw std::logic_error("LibreOffice reads one file at a time"); // with one profile
                facts[file] = ReadOfficeFile(files[file]);
            } catch (const std::exception& error) {
                // An exception that left a thread's function would end the whole process.
                facts[file] = {{"refused", error.what()}};
            }
        }
    };
    {
        // hardware_concurrency may return 0, hence the lower bound. The end of this block joins
        // the threads, so the facts are complete before they are returned.
        std::vector<std::jthread> readers(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8));
        for (std::jthread& reader : readers)
            reader = std::jthread(readNext);
    }
    return facts;
}

void ExpectFacts(const OfficeFacts& found, const OfficeFacts& expected)
{
    for (const auto& [key, value] : expected)
        EXPECT_EQ(found.contains(key) ? found.at(key) : "", value) << key;
}

std::vector<std::string> ReadPageTexts(const std::filesystem::path& pdf)
{
    // pdftotext ends each page with a form feed, so a blank page still yields an empty text and
    // keeps later indices right.
    std::istringstream output(RunProgram({"pdftotext", "-layout", pdf, "-"}));
    std::vector<std::string> pages;
    for (std::string page; std::getline(output, page, '\f');) {
        std::istringstream words(page);
        std::string& text = pages.emplace_back();
        for (std::string word; words >> word;)
            text += (text.empty() ? "" : " ") + word;
    }
    return pages;
}

} // namespace zyr::test
