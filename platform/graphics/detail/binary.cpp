// Little-endian fields and whole files.

#include "graphics/detail/binary.h"

#include "framework/path.h"

#include <filesystem>
#include <fstream>
#include <utility>

namespace zyr::detail {

// AppendDib writes a bitmap in the layout picture formats embed, ByteReader takes such fields
// apart again, and ReadBinaryFile loads the bytes to take apart. Rows go out bottom first, three
// bytes per pixel from the lowest up; the fourth byte stays at the zero that resize gave it. The
// pixels must number at least width times height.
void AppendDib(Bytes& bytes, std::span<const std::uint32_t> pixels, int width, int height)
{
    Append<4>(bytes, kDibHeaderSize, width, height);
    Append<2>(bytes, 1, 32);                              // planes, bits per pixel
    Append<4>(bytes, 0, pixels.size_bytes(), 0, 0, 0, 0); // no compression, size, no resolution, no colour table

    bytes.resize(bytes.size() + pixels.size_bytes());
    std::uint8_t* out = bytes.data() + bytes.size() - pixels.size_bytes();
    for (int y = height - 1; y >= 0; --y) {
        for (const std::uint32_t pixel : pixels.subspan(y * width, width)) {
            for (int i = 0; i < 3; ++i)
                out[i] = static_cast<std::uint8_t>(pixel >> 8 * i);
            out += 4;
        }
    }
}

std::span<const std::uint8_t> ByteReader::Take(std::uint64_t count)
{
    if (count > m_rest.size()) {
        m_isOverrun = true;
        // Dropping the rest makes each later read of one or more bytes fail too, even one short
        // enough to have fitted.
        return m_rest = {};
    }
    return std::exchange(m_rest, m_rest.subspan(count)).first(count);
}

Bytes ReadBinaryFile(const CString& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(NativePath(path), error);
    Bytes bytes(error ? 0 : size);
    std::ifstream file(NativePath(path), std::ios::binary);
    // An open or read that fails, or a file that ends before its measured size, gives no bytes at
    // all.
    return file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)) ? bytes : Bytes();
}

} // namespace zyr::detail
