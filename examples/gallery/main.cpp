// gallery FOLDER [FILTER]: plays the host. Draws each sample whose path contains FILTER into FOLDER/gallery, as a
// picture and as a metafile, and writes a page to browse them. The sample report goes into FOLDER/report.

#include "framework/path.h"
#include "framework/shell.h"
#include "graphics/dc.h"
#include "report.h"
#include "samples/catalogue.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;
using zyr::samples::Sample;

namespace {

// Appends the extension instead of replacing one, so a dot in a sample's name survives: "wall.2"
// becomes "wall.2.png", not "wall.png".
CString FileOf(const fs::path& folder, const Sample& sample, const char* extension)
{
    return zyr::PathFromNative((folder / sample.Path()).native() + extension);
}

// Reports failure by throwing, which Run turns into a message and a count. Files written before
// the failure stay in the folder.
void WritePictures(const fs::path& folder, const Sample& sample)
{
    fs::create_directories(folder / sample.family);
    zyr::BitmapDC dc(sample.size.cx, sample.size.cy);
    if (!sample.Draw(dc))
        throw std::runtime_error("the drawer reported a failure");
    if (!dc.GetCurrentBitmap().SavePng(FileOf(folder, sample, ".png")))
        throw std::runtime_error("cannot write the picture");
    if (!WriteMetafile(sample, FileOf(folder, sample, ".emf")))
        throw std::runtime_error("cannot write the metafile");
}

/// Lists every sample that has a picture, from this run or an earlier one.
bool WriteIndex(const fs::path& folder)
{
    std::ofstream page(folder / "index.html");
    page << "<!DOCTYPE html>\n<meta charset=\"utf-8\">\n<title>ZyrDrawBase gallery</title>\n"
            "<style>body { font-family: sans-serif } figure { display: inline-block; margin: 8px }"
            " img { height: 270px; border: 1px solid #ccc }</style>\n<h1>ZyrDrawBase gallery</h1>\n";
    std::string family;
    for (const Sample& sample : zyr::samples::Catalogue()) {
        const std::string picture = sample.Path() + ".png";
        // Tests the disk rather than this run's results, so a filtered run keeps the pictures of
        // earlier runs on the page.
        if (!fs::exists(folder / picture))
            continue;
        // The exchange returns the previous family and stores the new one, so the heading names
        // the new one. Samples of a family have to stand together in the catalogue, or its heading
        // is repeated.
        if (std::exchange(family, sample.family) != sample.family)
            page << "<h2>" << family << "</h2>\n";
        page << "<figure><a href=\"" << picture << "\"><img loading=\"lazy\" src=\"" << picture << "\"></a><figcaption>"
             << sample.name << " (<a href=\"" << sample.Path() << ".emf\">emf</a>)</figcaption></figure>\n";
    }
    // Flushing first brings errors of buffered writes into the result. A page that could not be
    // opened also gives false.
    return page.flush().good();
}

/// Runs one job with a line of progress; false when it throws.
template <class Job>
bool Run(const std::string& name, const Job& job)
{
    // endl flushes, so the name is on the screen even if the job then crashes.
    std::cout << name << std::endl;
    try {
        job();
        return true;
    } catch (const std::exception& error) {
        std::cerr << name << " FAILED: " << error.what() << '\n';
        return false;
    }
}

} // namespace

// Returns 2 for wrong arguments, 1 when something failed or nothing matched, and 0 otherwise.
int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: gallery FOLDER [FILTER]\n";
        return 2;
    }
    const fs::path folder = fs::absolute(argv[1]) / "gallery";
    const std::string filter = argc > 2 ? argv[2] : "";
    // Requests to open a file are answered with success and nothing is opened. Messages go to the
    // console, so the run does not wait for a user.
    zyr::SetShellOpenHandler([](const CString&) { return true; });
    zyr::SetMessageBoxHandler([](const CString& text, UINT) { std::cout << "  message: " << text << '\n'; });

    int done = 0;
    int failed = 0;
    for (const Sample& sample : zyr::samples::Catalogue()) {
        // The conditional yields one of the two counters itself, which ++ then raises.
        if (sample.Path().find(filter) != std::string::npos)
            ++(Run(sample.Path(), [&] { WritePictures(folder, sample); }) ? done : failed);
    }
    // The filter is matched against the word "report" as against a sample's path: "rep" selects
    // the report, "reports" does not.
    if (std::string("report").find(filter) != std::string::npos) {
        const std::filesystem::path reportFolder = folder.parent_path() / "report";
        ++(Run("report pages", [&] { WriteReportPages(reportFolder); }) ? done : failed);
        ++(Run("converted reports", [&] { WriteConvertedReports(reportFolder); }) ? done : failed);
    }
    if (done + failed == 0) {
        std::cerr << "No sample matches \"" << filter << "\".\n";
        return 1;
    }
    // Needed when the filter matches only the report, since WritePictures has then made no folder.
    fs::create_directories(folder);
    // A page that cannot be written counts as a failure and so reaches the exit code.
    failed += WriteIndex(folder) ? 0 : 1;
    std::cout << done << " drawn, " << failed << " failed. Open " << (folder / "index.html").string() << '\n';
    return failed == 0 ? 0 : 1;
}
