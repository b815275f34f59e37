// Readers of our files that we did not write.

#include "support/readers.h"

#include "support/scratch_folder.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zyr::test {
namespace {

/// A drawing of one page, which a picture fills. Opened by itself, a picture would be centred on A4.
constexpr LPCWSTR kDrawing = LR"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.graphics">
<office:automatic-styles><style:page-layout style:name="layout">
<style:page-layout-properties fo:page-width="%gin" fo:page-height="%gin"
 fo:margin-top="0in" fo:margin-bottom="0in" fo:margin-left="0in" fo:margin-right="0in"/>
</style:page-layout></office:automatic-styles>
<office:master-styles><style:master-page style:name="master" style:page-layout-name="layout"/></office:master-styles>
<office:body><office:drawing><draw:page draw:master-page-name="master">
<draw:frame svg:x="0in" svg:y="0in" svg:width="%gin" svg:height="%gin">
<draw:image><office:binary-data>%s</office:binary-data></draw:image></draw:frame>
</draw:page></office:drawing></office:body></office:document>)";

std::string ShellQuoted(const std::string& argument)
{
    std::string quoted = "'";
    for (const char character : argument)
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return quoted + "'";
}

} // namespace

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
    while (const std::size_t size = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), size);
    if (pclose(pipe) != 0)
        throw std::runtime_error("failed: " + command + "\n" + output);
    return output;
}

std::filesystem::path ConvertWithLibreOffice(const std::filesystem::path& file, const std::string& format)
{
    static const ScratchFolder profile;
    const std::string output = RunProgram({"soffice", "-env:UserInstallation=file://" + profile.Path().string(),
                                           "--headless", "--convert-to", format, "--outdir", file.parent_path(), file});
    auto converted = std::filesystem::path(file).replace_extension(format.substr(0, format.find(':')));
    if (!std::filesystem::exists(converted))
        throw std::runtime_error("LibreOffice cannot convert " + file.string() + "\n" + output);
    return converted;
}

CBitmap RenderWithLibreOffice(const std::filesystem::path& metafile, CSize size)
{
    const ScratchFolder folder;
    const double width = size.cx / 96.0;
    const double height = size.cy / 96.0;
    const CString picture = FromUtf8(RunProgram({"base64", metafile}));
    std::ofstream(folder / "picture.fodg") << ToUtf8(Format(kDrawing, width, height, width, height, picture));
    return RenderPdfPage(ConvertWithLibreOffice(folder / "picture.fodg", "pdf"), 1, size);
}

CBitmap RenderPdfPage(const std::filesystem::path& pdf, int page, CSize size)
{
    using std::to_string;
    std::istringstream pixmap(RunProgram({"pdftoppm", "-r", "96", "-f", to_string(page), "-l", to_string(page), "-W",
                                          to_string(size.cx), "-H", to_string(size.cy), pdf}));
    std::string signature;
    int width = 0;
    int height = 0;
    int white = 0;
    (pixmap >> signature >> width >> height >> white).ignore();

    CBitmap bitmap;
    if (!bitmap.CreateBitmap(width, height))
        throw std::runtime_error("no page " + to_string(page) + " in " + pdf.string());
    for (std::uint32_t& pixel : bitmap.Pixels()) {
        for (int channel = 0; channel < 3; ++channel)
            pixel = pixel << 8 | pixmap.get();
    }
    return bitmap;
}

} // namespace zyr::test
