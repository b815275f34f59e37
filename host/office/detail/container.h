// The containers that office files come in: zip archives and compound files.

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zyr::office {

/// The bytes of a finished file; nothing when it could not be made.
using FileImage = std::optional<std::string>;

struct ContainerEntry {
    std::string name; ///< in a zip archive, folders are separated by "/"
    std::string_view content;
};

FileImage MakeZipArchive(std::span<const ContainerEntry> entries);
FileImage MakeCompoundFile(std::span<const ContainerEntry> entries);

} // namespace zyr::office
