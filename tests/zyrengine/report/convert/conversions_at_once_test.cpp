// Reports that two hosts convert into one folder at the same moment.

#include "conversion.h"
#include "support/at_once.h"
#include "support/scratch_folder.h"

namespace {

using namespace zyr;
using namespace zyr::test;

class ConversionsAtOnce : public Conversion {
protected:
    /// Long enough that the files take a while to write. The members' lines differ in length, and so do their files.
    void FillReport(int member)
    {
        Units().RemoveAll();
        for (int line = 0; line < 3000; ++line)
            Units().Add(Plain(Format(L"Member %d, check %d: %s", member, line, CString(L'x', member + 1))));
    }
};

TEST_F(ConversionsAtOnce, EachGetsAFileOfItsOwnAndOpensIt)
{
    for (const int device : {ReportToTxt, ReportToXls, ReportToLibXL}) {
        const auto convert = [&](int member, const std::function<void()>& meet) {
            FillReport(member);
            meet();
            return Convert(device).string();
        };
        const std::vector<std::string> opened = RunAtOnce(2, convert);
        EXPECT_NE(opened[0], opened[1]) << device;
        // A workbook holds the time at which it was written, so its size tells whose report it is.
        for (int member = 0; member < 2; ++member) {
            FillReport(member);
            const std::filesystem::path alone = Convert(device);
            std::error_code noFile;
            EXPECT_EQ(std::filesystem::file_size(opened[member], noFile), std::filesystem::file_size(alone))
                << device << " " << opened[member];
            EXPECT_NE(opened[member], alone) << device;
        }
        EXPECT_NE(std::filesystem::file_size(opened[0]), std::filesystem::file_size(opened[1])) << device;
    }
}

} // namespace
