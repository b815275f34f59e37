// Recognises picture files by their signature and reads their size.

#include "office/detail/picture.h"

#include "office/detail/storage.h"

#include <cmath>
#include <optional>

namespace zyr::office {
namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMetresPerInch = 0.0254;
constexpr double kScreenDpi = 96.0;
constexpr std::size_t kBitmapFileHeaderSize = 14;

struct Extent {
    double width = 0.0;
    double height = 0.0;
    double dpi = 0.0; ///< 0 when the file does not say
};

/// Reads fields at byte offsets; whatever lies beyond the end is zero.
struct Reader {
    std::string_view data;

    bool Has(std::size_t offset, std::string_view text) const
    {
        return offset <= data.size() && data.substr(offset).starts_with(text);
    }

    std::uint32_t Byte(std::size_t offset) const
    {
        return offset < data.size() ? static_cast<unsigned char>(data[offset]) : 0;
    }

    std::uint32_t Big16(std::size_t offset) const { return Byte(offset) << 8 | Byte(offset + 1); }
    std::uint32_t Big32(std::size_t offset) const { return Big16(offset) << 16 | Big16(offset + 2); }
    std::uint32_t Little16(std::size_t offset) const { return Byte(offset) | Byte(offset + 1) << 8; }

    double Signed32(std::size_t offset) const
    {
        return static_cast<std::int32_t>(Little16(offset) | Little16(offset + 2) << 16);
    }
};

std::optional<Extent> MeasureMetafile(const Reader& file)
{
    if (file.Signed32(0) != 1 || !file.Has(40, " EMF"))
        return std::nullopt;
    constexpr double kFrameUnitsPerInch = 2540.0;
    return Extent{file.Signed32(32) - file.Signed32(24), file.Signed32(36) - file.Signed32(28), kFrameUnitsPerInch};
}

std::optional<Extent> MeasurePng(const Reader& file)
{
    if (!file.Has(0, "\x89PNG\r\n\x1A\n"))
        return std::nullopt;
    Extent extent{static_cast<double>(file.Big32(16)), static_cast<double>(file.Big32(20))};
    for (std::size_t chunk = 8; chunk < file.data.size(); chunk += std::size_t{12} + file.Big32(chunk)) {
        if (file.Has(chunk + 4, "pHYs") && file.Byte(chunk + 16) == 1)
            extent.dpi = file.Big32(chunk + 8) * kMetresPerInch;
    }
    return extent;
}

bool IsJpegFrameHeader(std::uint32_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<Extent> MeasureJpeg(const Reader& file)
{
    if (!file.Has(0, "\xFF\xD8\xFF"))
        return std::nullopt;
    const bool statesDpi = file.Has(6, "JFIF") && file.Byte(13) == 1;
    const double dpi = statesDpi ? file.Big16(14) : 0.0;
    for (std::size_t segment = 2; file.Byte(segment) == 0xFF;) {
        const std::uint32_t marker = file.Byte(segment + 1);
        if (IsJpegFrameHeader(marker))
            return Extent{static_cast<double>(file.Big16(segment + 7)), static_cast<double>(file.Big16(segment + 5)),
                          dpi};
        segment += marker == 0xFF ? 1 : 2 + file.Big16(segment + 2);
    }
    return std::nullopt;
}

std::optional<Extent> MeasureBitmap(const Reader& file)
{
    constexpr int kInfoHeaderSize = 40;
    const double headerSize = file.Signed32(kBitmapFileHeaderSize);
    if (!file.Has(0, "BM") || headerSize < kInfoHeaderSize || headerSize > static_cast<double>(file.data.size()))
        return std::nullopt;
    return Extent{file.Signed32(18), std::abs(file.Signed32(22)), file.Signed32(38) * kMetresPerInch};
}

struct FileType {
    PictureKind kind;
    std::string_view extension;
    std::string_view mediaType;
    std::optional<Extent> (*measure)(const Reader&);
};

constexpr FileType kFileTypes[] = {
    {PictureKind::Metafile, "emf", "image/x-emf", MeasureMetafile},
    {PictureKind::Png, "png", "image/png", MeasurePng},
    {PictureKind::Jpeg, "jpeg", "image/jpeg", MeasureJpeg},
    {PictureKind::Bitmap, "bmp", "image/bmp", MeasureBitmap},
};

} // namespace

std::string_view Picture::Payload() const
{
    return std::string_view(file).substr(kind == PictureKind::Bitmap ? kBitmapFileHeaderSize : 0);
}

std::string_view Picture::Extension() const
{
    return kFileTypes[static_cast<int>(kind)].extension;
}

std::string_view Picture::MediaType() const
{
    return kFileTypes[static_cast<int>(kind)].mediaType;
}

PicturePtr LoadPicture(const CString& path)
{
    std::string file = LoadFile(path);
    for (const FileType& type : kFileTypes) {
        const std::optional<Extent> extent = type.measure({file});
        if (!extent || extent->width <= 0.0 || extent->height <= 0.0)
            continue;
        const double scale = kPointsPerInch / (extent->dpi > 1.0 ? extent->dpi : kScreenDpi);
        return std::make_shared<Picture>(
            Picture{type.kind, extent->width * scale, extent->height * scale, std::move(file)});
    }
    return nullptr;
}

} // namespace zyr::office
