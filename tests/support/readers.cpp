// Readers of our files that we did not write.

#include "support/readers.h"

#include "support/scratch_folder.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace zyr::test {
namespace {

/// Puts a value into each place of a page that names it.
std::string Filled(std::string page, const std::string& place, const std::string& value)
{
    // The search resumes behind the inserted value, so a value that contains the place is not
    // filled again and the loop ends.
    for (std::size_t at = page.find(place); at != std::string::npos; at = page.find(place, at + value.size()))
        page.replace(at, place.size(), value);
    return page;
}

std::string Inches(int pixels)
{
    // At 96 pixels to the inch, 120 pixels give "1.25".
    std::array<char, 32> text;
    std::snprintf(text.data(), text.size(), "%g", pixels / 96.0);
    return text.data();
}

std::string ShellQuoted(const std::string& argument)
{
    // Within single quotes the shell takes everything literally except the quote itself, which has
    // to close the text, stand escaped and open it again: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char character : argument)
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return quoted + "'";
}

} // namespace

// Runs the program through the shell, found on the path unless its name has a slash, and returns
// its standard output alone. Any exit status but 0 throws.
std::string RunProgram(const std::vector<std::string>& arguments)
{
    std::string command;
    for (const std::string& argument : arguments)
        command += ShellQuoted(argument) + " ";

    std::FILE* const pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot start " + command);
    std::string output;
    std::array<char, 4096> buffer;
    // Appending by size keeps NUL bytes, which ReadOfficeFile needs as separators.
    while (const std::size_t size = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), size);
    if (pclose(pipe) != 0)
        throw std::runtime_error("failed: " + command + "\n" + output);
    return output;
}

std::filesystem::path ConvertWithLibreOffice(const std::filesystem::path& file, const std::string& format)
{
    // One profile serves all conversions of this process, apart from the user's own. LibreOffice
    // locks a profile while it runs, so conversions must not overlap.
    static const ScratchFolder profile;
    const std::string output = RunProgram({"soffice", "-env:UserInstallation=file://" + profile.Path().string(),
                                           "--headless", "--convert-to", format, "--outdir", file.parent_path(), file});
    // The format may name a filter after a colon, which is no part of the extension:
    // "pdf:draw_pdf_Export" gives "pdf". Without a colon, find returns npos and substr takes it
    // all.
    auto converted = std::filesystem::path(file).replace_extension(format.substr(0, format.find(':')));
    // LibreOffice can exit with 0 and still write nothing, so the file itself is checked.
    if (!std::filesystem::exists(converted))
        throw std::runtime_error("LibreOffice cannot convert " + file.string() + "\n" + output);
    return converted;
}

CBitmap RenderWithLibreOffice(const std::filesystem::path& metafile, CSize size)
{
    std::ifstream file(ZYR_PICTURE_PAGE);
    if (!file)
        throw std::runtime_error("cannot read " ZYR_PICTURE_PAGE);
    std::string page{std::istreambuf_iterator<char>(file), {}};
    page = Filled(Filled(std::move(page), "@WIDTH@", Inches(size.cx)), "@HEIGHT@", Inches(size.cy));

    const ScratchFolder folder;
    // The picture is embedded as base64 on one line. The temporary stream closes at the end of
    // this statement, so the page is fully written before LibreOffice opens it.
    std::ofstream(folder / "picture.fodg")
        << Filled(std::move(page), "@PICTURE@", RunProgram({"base64", "-w0", metafile}));
    return RenderPdfPage(ConvertWithLibreOffice(folder / "picture.fodg", "pdf"), 1, size);
}

CBitmap RenderPdfPage(const std::filesystem::path& pdf, int page, CSize size)
{
    using std::to_string;
    // The resolution of 96 undoes Inches, so a page made for 120 pixels is 120 pixels wide again.
    // Pages count from 1, and -W and -H crop the result instead of scaling it.
    std::istringstream pixmap(RunProgram({"pdftoppm", "-r", "96", "-f", to_string(page), "-l", to_string(page), "-W",
                                          to_string(size.cx), "-H", to_string(size.cy), pdf}));
    std::string signature;
    int width = 0;
    int height = 0;
    // The header's last number is read only to get past it. Exactly one byte is then dropped,
    // because skipping white space could swallow pixel bytes of the same value.
    int white = 0;
    (pixmap >> signature >> width >> height >> white).ignore();

    CBitmap bitmap;
    if (!bitmap.CreateBitmap(width, height))
        throw std::runtime_error("no page " + to_string(page) + " in " + pdf.string());
    // Three bytes follow for each pixel, red first, so 0x12, 0x34, 0x56 end up as 0x123456 in the
    // low 24 bits.
    for (std::uint32_t& pixel : bitmap.Pixels()) {
        for (int channel = 0; channel < 3; ++channel)
            pixel = pixel << 8 | pixmap.get();
    }
    return bitmap;
}

} // namespace zyr::test
