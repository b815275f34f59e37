// Enhanced metafiles (.emf): the context that writes one, and the finished picture.

#pragma once

#include "graphics/dc.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zyr {

struct MetafileHeader {
    CRect frame;                   ///< the picture's rectangle in 0.01 mm, y down
    CString description;           ///< the name of the application that made it
    std::uint32_t recordCount = 0; ///< the header and the end record included
};

/// Owns a finished enhanced metafile; false when it holds none. Dropping it leaves the file on disk.
class Metafile {
public:
    Metafile() = default;
    Metafile(MetafileHeader header, std::vector<std::uint8_t> bytes)
        : m_header(std::move(header)), m_bytes(std::move(bytes))
    {
    }

    explicit operator bool() const { return !m_bytes.empty(); }
    const MetafileHeader& Header() const { return m_header; }
    /// The contents of the .emf file.
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    MetafileHeader m_header;
    std::vector<std::uint8_t> m_bytes;
};

// Each of these gives an empty result for a file that is missing, of another kind, cut short or corrupt.

/// Reads an .emf file as it is.
Metafile LoadEnhancedMetafile(const CString& path);
/// Converts a .wmf file into a picture of that size, in 0.01 mm. Mappings, pens, brushes, fonts, lines, polygons,
/// rectangles, ellipses and texts are carried over, and all other records are left out.
Metafile LoadWindowsMetafile(const CString& path, CSize size);
/// The same for a .wmf file that starts with a placeable header, which gives the size.
Metafile LoadPlaceableMetafile(const CString& path);

} // namespace zyr

/// Draws into an enhanced metafile. While none is open, drawing on it is harmless.
///
///     CMetaFileDC dc;
///     dc.CreateEnhanced(nullptr, L"plan.emf", CRect(0, 0, 21000, 29700), L"Plan");
///     dc.SetMapMode(MM_HIMETRIC); // the frame now spans (0, 0) to (21000, -29700)
///     ...
///     const bool written = bool(dc.CloseEnhanced());
class CMetaFileDC : public CDC {
public:
    /// Millimetres per device pixel when there is no reference context. Coordinates are kept to 0.01 mm regardless.
    static constexpr double kDefaultPixelSize = 0.35;

    CMetaFileDC();
    /// Closes a metafile that is still open.
    ~CMetaFileDC() override;

    /// Closes any open metafile and starts afresh on a new one. The frame is in 0.01 mm, y down, its corners in any
    /// order; `reference` gives the pixel size and may be null. False when the file may not be written (see
    /// zyr::CanReplaceFile). The file takes its place only when the metafile is closed, whole.
    bool CreateEnhanced(const CDC* reference, const CString& path, const CRect& frame, const CString& description);
    /// The same without a file.
    void CreateEnhanced(const CDC* reference, const CRect& frame, const CString& description = {});
    /// Finishes the metafile. The result is false when none was open or its file could not be written; an earlier
    /// file of that name then stays as it was (unless only the folder's sync failed, see zyr::DraftFile::Commit).
    zyr::Metafile CloseEnhanced();

    bool IsOpen() const { return m_output != nullptr; }

private:
    struct Output;
    std::unique_ptr<Output> m_output;
};
