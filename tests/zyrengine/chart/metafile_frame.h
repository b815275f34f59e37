// Reads the frame from the header of an enhanced metafile.

#pragma once

#include "framework/geometry.h"
#include "support/scratch_folder.h"

#include <cstring>

namespace zyr::test {

/// An empty rectangle when the file is not an enhanced metafile.
inline CRect MetafileFrame(const std::filesystem::path& path)
{
    constexpr std::size_t kFrameOffset = 24;
    constexpr std::size_t kSignatureOffset = 40;
    const std::string bytes = ReadFile(path);
    if (bytes.find(" EMF") != kSignatureOffset)
        return {};
    std::int32_t edges[4];
    std::memcpy(edges, bytes.data() + kFrameOffset, sizeof edges);
    return {edges[0], edges[1], edges[2], edges[3]};
}

} // namespace zyr::test
