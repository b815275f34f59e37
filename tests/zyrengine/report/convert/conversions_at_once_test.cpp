// Reports that two hosts convert into one folder at the same moment.

#include "conversion.h"
#include "support/at_once.h"
#include "support/scratch_folder.h"

#include <cmath>
#include <numbers>

namespace {

using namespace zyr;
using namespace zyr::test;
using testing::IsEmpty;

/// A member's P-M figure: a higher member's curve has more points, and its picture is larger.
ZYRDRAW_PMCURVE Figure(int member)
{
    ZYRDRAW_PMCURVE figure{.dRight = 600.0 + 300 * member, .dHeight = 500.0 + 250 * member};
    figure.curve = {.dPu = 400, .dMu = 150, .dPhiPnMax = 2000, .strForceUnit = L"kN", .strMomentUnit = L"kN·m"};
    const int points = 8 + 40 * member;
    for (int point = 0; point < points; ++point) {
        const double angle = std::numbers::pi * point / (points - 1);
        figure.curve.curvePoints[point] = {0.65, 1500 * std::cos(angle) + 500, 300 * std::sin(angle)};
    }
    return figure;
}

/// What the conversions left in the temporary folder of their pictures.
std::vector<std::string> PictureLeftovers()
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(NativePath(TempFolder()))) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("ZyrReport") || entry.path().extension() == ".EMF")
            found.push_back(name);
    }
    return found;
}

class ConversionsAtOnce : public Conversion {
protected:
    /// Long enough that the files take a while to write. The members' lines differ in length, and so do their files.
    void FillReport(int member)
    {
        Units().RemoveAll();
        for (int line = 0; line < 3000; ++line)
            Units().Add(Plain(Format(L"Member %d, check %d: %s", member, line, CString(L'x', member + 1))));
    }

    /// The host's picture, then the member's P-M figure many times over.
    void FillFigures(int member)
    {
        Units() = {Preview(100 + 50 * member, 50)};
        Chapter().pmCurves.RemoveAll();
        for (int figure = 0; figure < 40; ++figure)
            Units().Add({.nKind = TextUnitKind::PMCurve, .nPMCurve = Chapter().pmCurves.Add(Figure(member))});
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

TEST_F(ConversionsAtOnce, EachReportHoldsItsOwnMembersPicturesAndLeavesNoneBehind)
{
    for (const int device : {ReportToRtf, ReportToDoc, ReportToXls, ReportToLibXL}) {
        // The conversions meet once the host has written its picture, so that they draw theirs at the same moments.
        const auto convert = [&](int member, const std::function<void()>& meet) {
            FillFigures(member);
            host.SetFileName(Format(L"%smember%d", TempFolder(), member));
            host.afterWriting = meet;
            return Convert(device).string();
        };
        const std::vector<std::string> opened = RunAtOnce(2, convert);
        EXPECT_THAT(PictureLeftovers(), IsEmpty()) << device;
        // The pictures take most of each file, so its size tells whose they are.
        for (int member = 0; member < 2; ++member) {
            std::error_code noFile;
            const std::uintmax_t size = std::filesystem::file_size(opened[member], noFile);
            FillFigures(member);
            EXPECT_EQ(size, std::filesystem::file_size(Convert(device))) << device << " " << opened[member];
        }
    }
}

} // namespace
