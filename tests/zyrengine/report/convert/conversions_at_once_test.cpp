// Reports that two hosts convert into one folder at the same moment.

#include "conversion.h"
#include "support/at_once.h"
#include "support/scratch_folder.h"

namespace {

using namespace zyr;
using namespace zyr::test;

class ConversionsAtOnce : public Conversion {
protected:
    /// Long enough that the files take a while to write. Each member's report differs in every line.
    void FillReport(int member)
    {
        Units().RemoveAll();
        for (int line = 0; line < 3000; ++line)
            Units().Add(Plain(Format(L"Member %d, check %d: ratio 0.%d", member, line, member)));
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
        for (int member = 0; member < 2; ++member) {
            FillReport(member);
            const std::filesystem::path alone = Convert(device);
            EXPECT_EQ(ReadFile(opened[member]), ReadFile(alone)) << device << " " << opened[member];
            EXPECT_NE(opened[member], alone) << device;
        }
    }
}

} // namespace
