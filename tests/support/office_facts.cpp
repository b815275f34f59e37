// What readers that we did not write find in workbooks and documents.

#include "support/office_facts.h"

#include "support/readers.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zyr::test {

OfficeFacts ReadOfficeFile(const std::filesystem::path& file)
{
    if (file.extension() == ".rtf") {
        const ScratchFolder folder;
        std::filesystem::copy_file(file, folder / "copy.rtf");
        return ReadOfficeFile(ConvertWithLibreOffice(folder / "copy.rtf", "docx"));
    }

    // The distribution's packages of the readers are installed for this interpreter, not for any other on the path.
    std::istringstream output(RunProgram({"/usr/bin/python3", ZYR_OFFICE_FACTS_SCRIPT, file}));
    OfficeFacts facts;
    for (std::string key; std::getline(output, key, '\0');)
        std::getline(output, facts[key], '\0');
    return facts;
}

void ExpectFacts(const OfficeFacts& found, const OfficeFacts& expected)
{
    for (const auto& [key, value] : expected)
        EXPECT_EQ(found.contains(key) ? found.at(key) : "", value) << key;
}

std::vector<std::string> ReadPageTexts(const std::filesystem::path& pdf)
{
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
