// Loading of enhanced, Windows and placeable metafiles.

#include "graphics/detail/binary.h"
#include "graphics/detail/wmf_player.h"
#include "graphics/metafile.h"

#include <cstdlib>
#include <optional>

namespace zyr {

using detail::ByteReader;
using ByteSpan = std::span<const std::uint8_t>;

namespace {

constexpr std::uint32_t kEmfHeaderRecord = 1;
constexpr std::uint32_t kEmfEndRecord = 14;
constexpr std::uint32_t kEmfSignature = 0x464D4520; // " EMF"
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr int kHundredthsPerInch = 2540;

template <class Field>
CRect ReadRect(ByteReader& reader)
{
    return {reader.Read<Field>(), reader.Read<Field>(), reader.Read<Field>(), reader.Read<Field>()};
}

/// The number of records up to the end record; none unless each of them lies within the bytes.
std::optional<std::uint32_t> CountEmfRecords(ByteSpan bytes)
{
    constexpr std::uint32_t kPrefixSize = 8;
    ByteReader reader(bytes);
    for (std::uint32_t count = 1;; ++count) {
        const auto type = reader.Read<std::uint32_t>();
        const auto size = reader.Read<std::uint32_t>();
        if (size < kPrefixSize || size % 4 != 0 || size - kPrefixSize > reader.Remaining())
            return std::nullopt;
        if (type == kEmfEndRecord)
            return count;
        reader.Take(size - kPrefixSize);
    }
}

/// The text up to the first null of a field of `length` UTF-16 units; none unless the field lies within the record.
std::optional<CString> ReadDescription(ByteSpan record, std::uint32_t offset, std::uint32_t length)
{
    if (length == 0)
        return CString();
    ByteReader reader(record);
    reader.Take(offset);
    ByteReader field(reader.Take(2 * std::uint64_t{length}));
    std::u16string units;
    while (const auto unit = field.Read<char16_t>())
        units += unit;
    return reader ? std::optional(FromUtf16(units)) : std::nullopt;
}

} // namespace

Metafile LoadEnhancedMetafile(const CString& path)
{
    constexpr std::uint32_t kShortestHeader = 88;
    detail::Bytes bytes = detail::ReadBinaryFile(path);
    ByteReader reader(bytes);
    const auto type = reader.Read<std::uint32_t>();
    const auto headerSize = reader.Read<std::uint32_t>();
    reader.Take(16); // the bounds in device pixels
    const CRect frame = ReadRect<std::int32_t>(reader);
    const auto signature = reader.Read<std::uint32_t>();
    reader.Take(4); // the version
    const auto size = reader.Read<std::uint32_t>();
    reader.Take(8); // the numbers of records and handles
    const auto descriptionLength = reader.Read<std::uint32_t>();
    const auto descriptionOffset = reader.Read<std::uint32_t>();
    if (type != kEmfHeaderRecord || signature != kEmfSignature || headerSize < kShortestHeader || headerSize > size ||
        size > bytes.size())
        return {};

    bytes.resize(size);
    const auto recordCount = CountEmfRecords(bytes);
    const auto description = ReadDescription(ByteSpan(bytes).first(headerSize), descriptionOffset, descriptionLength);
    if (!recordCount || !description)
        return {};
    return {{frame, *description, *recordCount}, std::move(bytes)};
}

Metafile LoadWindowsMetafile(const CString& path, CSize size)
{
    return detail::ConvertWindowsMetafile(detail::ReadBinaryFile(path), size, std::nullopt);
}

Metafile LoadPlaceableMetafile(const CString& path)
{
    const detail::Bytes bytes = detail::ReadBinaryFile(path);
    ByteReader reader(bytes);
    const auto key = reader.Read<std::uint32_t>();
    reader.Take(2); // a handle
    const CRect box = ReadRect<std::int16_t>(reader);
    const int unitsPerInch = reader.Read<std::uint16_t>();
    reader.Take(6); // a reserved field and the checksum
    if (!reader || key != kPlaceableKey || unitsPerInch == 0)
        return {};

    const CSize size(std::abs(box.Width()) * kHundredthsPerInch / unitsPerInch,
                     std::abs(box.Height()) * kHundredthsPerInch / unitsPerInch);
    return detail::ConvertWindowsMetafile(reader.Take(reader.Remaining()), size, box);
}

} // namespace zyr
