// Plays enhanced metafiles into bitmaps through the Windows GDI, to see them as a Windows program would.
// Built for Windows; scripts/readers runs it under Wine.
//
// Usage: readers_player LIST. Each line of LIST is "WIDTH<tab>HEIGHT<tab>METAFILE<tab>BITMAP": the metafile is played
// into the whole of a white WIDTH x HEIGHT picture, which is written as a 24-bit BMP. One failing file does not stop
// the others; the exit status tells whether any failed.

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Job {
    int width = 0;
    int height = 0;
    std::string metafile;
    std::string bitmap;
};

bool ParseJob(const std::string& line, Job& job)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    if (fields.size() != 4)
        return false;
    job = {std::atoi(fields[0].c_str()), std::atoi(fields[1].c_str()), fields[2], fields[3]};
    return job.width > 0 && job.height > 0 && job.width <= 20000 && job.height <= 20000;
}

std::wstring Wide(const std::string& utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring wide(size > 0 ? size : 1, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), size);
    wide.resize(wide.size() - 1);
    return wide;
}

/// Writes top-down 32-bit pixels as a bottom-up 24-bit BMP.
bool WriteBmp(const std::string& path, const unsigned char* pixels, int width, int height)
{
    const int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(stride) * height;
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;

    std::ofstream out(Wide(path).c_str(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    std::vector<char> row(stride, 0);
    for (int y = height - 1; y >= 0; --y) {
        const unsigned char* source = pixels + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x)
            std::memcpy(&row[x * 3], source + x * 4, 3);
        out.write(row.data(), stride);
    }
    return static_cast<bool>(out);
}

bool Play(const Job& job)
{
    HENHMETAFILE metafile = GetEnhMetaFileW(Wide(job.metafile).c_str());
    if (!metafile)
        return false;

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = job.width;
    info.bmiHeader.biHeight = -job.height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = dc ? CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;

    bool written = false;
    if (bitmap) {
        HGDIOBJ before = SelectObject(dc, bitmap);
        std::memset(bits, 0xFF, static_cast<std::size_t>(job.width) * job.height * 4);
        const RECT whole = {0, 0, job.width, job.height};
        // GDI gives false when any record fails; what the others drew is still the picture that a user sees.
        if (!PlayEnhMetaFile(dc, metafile, &whole))
            std::fprintf(stderr, "some records failed: %s\n", job.metafile.c_str());
        GdiFlush();
        written = WriteBmp(job.bitmap, static_cast<const unsigned char*>(bits), job.width, job.height);
        SelectObject(dc, before);
        DeleteObject(bitmap);
    }
    if (dc)
        DeleteDC(dc);
    DeleteEnhMetaFile(metafile);
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: readers_player LIST\n");
        return 2;
    }
    std::ifstream list(argv[1]);
    if (!list) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    int failures = 0;
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        Job job;
        if (!ParseJob(line, job) || !Play(job)) {
            std::fprintf(stderr, "cannot play: %s\n", line.c_str());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
