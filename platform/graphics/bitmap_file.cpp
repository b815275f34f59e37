// Bitmaps as BMP, PNG and JPEG files.

#include "graphics/bitmap.h"

#include "framework/draft_file.h"
#include "framework/path.h"
#include "graphics/detail/binary.h"
#include "graphics/detail/cairo_surface.h"

#include <array>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <jpeglib.h>

using namespace zyr::detail;

namespace {

constexpr int kBmpSignature = 0x4D42; // "BM"
constexpr int kBmpHeadersSize = 14 + kDibHeaderSize;

// Puts the value together from its lowest byte up, whatever the byte order of the machine: 0x42,
// 0x4D gives 0x4D42. The size may be at most 4.
std::uint32_t Field(const std::uint8_t* bytes, int size)
{
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= std::uint32_t{bytes[i]} << 8 * i;
    return value;
}

// A short read sets the stream's fail state, so this is false unless the whole span was filled.
bool Read(std::ifstream& file, std::span<std::uint8_t> bytes)
{
    return file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)).good();
}

struct BmpLayout {
    std::int64_t pixelOffset = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool isTopDown = false;
    int pixelSize = 0; ///< bytes

    // Each row is padded to a multiple of 4 bytes: 3 pixels of 3 bytes take 9 bytes, stored as 12.
    // The 64-bit fields keep the product from overflowing before the sides are checked.
    std::int64_t RowSize() const { return (width * pixelSize + 3) / 4 * 4; }
};

/// None unless the file is a BMP that we can read and holds all the rows that it announces.
std::optional<BmpLayout> ReadBmpLayout(std::ifstream& file)
{
    std::array<std::uint8_t, kBmpHeadersSize> header{};
    if (!Read(file, header))
        return {};
    const auto field = [&](int offset, int size) { return Field(&header[offset], size); };
    // The cast comes before the widening, so 0xFFFFFFFE is read as -2: two rows, stored from the
    // top. In 64 bits even the lowest 32-bit height has an absolute value.
    const std::int64_t height = static_cast<std::int32_t>(field(22, 4));
    const std::uint32_t bitCount = field(28, 2);
    const std::uint32_t compression = field(30, 4);
    const BmpLayout layout{field(10, 4), field(18, 4), std::abs(height), height < 0, static_cast<int>(bitCount / 8)};

    const bool isKnown = field(0, 2) == kBmpSignature && field(14, 4) >= kDibHeaderSize && compression == 0 &&
                         (bitCount == 24 || bitCount == 32);
    // The width is read without a sign, so a negative one turns up as a huge number and fails
    // here. A side of 0 passes and is refused later by CreateBitmap. The last test leaves the file
    // at its end, so the caller must seek before it reads pixels.
    if (!isKnown || layout.width > CBitmap::kMaxSide || layout.height > CBitmap::kMaxSide ||
        layout.pixelOffset + layout.height * layout.RowSize() > file.seekg(0, std::ios::end).tellg())
        return {};
    return layout;
}

/// Compresses into memory. The library reports an error by a call that must not return, hence the long jump.
class JpegEncoder {
public:
    JpegEncoder()
    {
        m_codec.err = jpeg_std_error(&m_errors);
        // The error handler captures nothing, as the library takes a plain function pointer; it
        // finds its encoder through this field.
        m_codec.client_data = this;
        m_errors.error_exit = [](j_common_ptr codec) {
            std::longjmp(static_cast<JpegEncoder*>(codec->client_data)->m_onError, 1);
        };
    }
    // The codec points at this object and its error manager, and the object owns the output
    // buffer, so a copy would refer to the wrong encoder and free the buffer twice.
    JpegEncoder(const JpegEncoder&) = delete;
    JpegEncoder& operator=(const JpegEncoder&) = delete;

    ~JpegEncoder()
    {
        jpeg_destroy_compress(&m_codec);
        std::free(m_data);
    }

    /// Empty on failure.
    std::span<const std::uint8_t> Encode(const CBitmap& bitmap, int quality)
    {
        // Returns 0 at first, and 1 when any library call below fails. The jump runs no
        // destructors, so nothing that needs one may be alive between here and those calls.
        if (setjmp(m_onError)) {
            m_data = nullptr; // the library may already have replaced and freed the buffer it named here
            return {};
        }
        Start(bitmap, quality);
        for (int y = 0; y < bitmap.Height(); ++y) {
            // The library wants a pointer to non-const data but only reads the row when it
            // compresses.
            auto row = reinterpret_cast<JSAMPROW>(const_cast<std::uint32_t*>(&bitmap.Pixels()[y * bitmap.Width()]));
            jpeg_write_scanlines(&m_codec, &row, 1);
        }
        jpeg_finish_compress(&m_codec);
        // The bytes belong to the encoder and go with it. SaveJpeg may use a temporary encoder
        // because that lives until the whole expression, with the writing of the file, is done.
        return {m_data, m_size};
    }

private:
    void Start(const CBitmap& bitmap, int quality)
    {
        // Clears the codec except for its error manager and client data, so what the constructor
        // set survives.
        jpeg_create_compress(&m_codec);
        jpeg_mem_dest(&m_codec, &m_data, &m_size);
        m_codec.image_width = bitmap.Width();
        m_codec.image_height = bitmap.Height();
        m_codec.input_components = 4;
        // A pixel 0x..RRGGBB lies in memory as blue, green, red, unused on a little-endian
        // machine, and in the opposite order on a big-endian one.
        m_codec.in_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
        // The defaults depend on the colour space, and would overwrite the quality and the
        // sampling factors if they were set earlier.
        jpeg_set_defaults(&m_codec);
        jpeg_set_quality(&m_codec, quality, TRUE);
        // Colour at full resolution, or thin coloured lines would fade.
        m_codec.comp_info[0].h_samp_factor = m_codec.comp_info[0].v_samp_factor = 1;
        jpeg_start_compress(&m_codec, TRUE);
    }

    jpeg_compress_struct m_codec{};
    jpeg_error_mgr m_errors{};
    std::jmp_buf m_onError{};
    unsigned char* m_data = nullptr;
    unsigned long m_size = 0;
};

bool Save(const CString& path, std::span<const std::uint8_t> bytes)
{
    // An encoder reports failure by an empty span, which stops here before the path is touched.
    return !bytes.empty() && zyr::WriteWholeFile(path, bytes);
}

} // namespace

bool CBitmap::SaveBmp(const CString& path) const
{
    if (IsEmpty())
        return false;
    Bytes bytes;
    Append<2>(bytes, kBmpSignature);
    // The file size, a reserved zero, and the offset of the pixels, which follow the headers
    // directly.
    Append<4>(bytes, kBmpHeadersSize + Pixels().size_bytes(), 0, kBmpHeadersSize);
    AppendDib(bytes, Pixels(), m_width, m_height);
    return Save(path, bytes);
}

bool CBitmap::SavePng(const CString& path) const
{
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        Bytes& bytes = *static_cast<Bytes*>(target);
        bytes.insert(bytes.end(), data, data + size);
        return CAIRO_STATUS_SUCCESS;
    };
    Bytes png;
    return !IsEmpty() &&
           cairo_surface_write_to_png_stream(WrapPixels(*this).get(), append, &png) == CAIRO_STATUS_SUCCESS &&
           Save(path, png);
}

bool CBitmap::SaveJpeg(const CString& path, int quality) const
{
    return !IsEmpty() && Save(path, JpegEncoder().Encode(*this, quality));
}

bool CBitmap::LoadBmp(const CString& path)
{
    std::ifstream file(zyr::NativePath(path), std::ios::binary);
    const std::optional<BmpLayout> layout = ReadBmpLayout(file);
    // Reading goes into a separate picture, so a file that fails midway leaves this one as it was.
    // The final assignment also resets the bitmap dimension.
    CBitmap loaded;
    if (!layout || !loaded.CreateBitmap(static_cast<int>(layout->width), static_cast<int>(layout->height)))
        return false;

    file.seekg(layout->pixelOffset);
    // The buffer includes the padding, so each read ends exactly at the start of the next row.
    Bytes row(layout->RowSize());
    for (int i = 0; i < loaded.m_height; ++i) {
        if (!Read(file, row))
            return false;
        // Of 3 rows stored from the bottom, the first one read goes to y = 2.
        const int y = layout->isTopDown ? i : loaded.m_height - 1 - i;
        for (int x = 0; x < loaded.m_width; ++x)
            loaded.m_pixels[y * loaded.m_width + x] = Field(&row[x * layout->pixelSize], 3);
    }
    *this = loaded;
    return true;
}
