// A picture file held in memory, ready to be embedded.

#pragma once

#include "framework/cstring.h"

#include <memory>
#include <string>
#include <string_view>

namespace zyr::office {

enum class PictureKind { Metafile, Png, Jpeg, Bitmap };

struct Picture {
    PictureKind kind = PictureKind::Metafile;
    double width = 0.0;  ///< natural size, points
    double height = 0.0; ///< natural size, points
    std::string file;    ///< the bytes of the whole file

    /// The bytes that the binary formats embed: a bitmap goes without its file header.
    std::string_view Payload() const;
    std::string_view Extension() const;
    std::string_view MediaType() const;
};

using PicturePtr = std::shared_ptr<const Picture>;

/// Null unless the file is an enhanced metafile, a PNG, a JPEG or a BMP file with a size, whatever its name says.
PicturePtr LoadPicture(const CString& path);

} // namespace zyr::office
