// Pictures in memory, and their files.

#pragma once

#include "framework/cstring.h"
#include "framework/geometry.h"
#include "framework/types.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

/// A handle to a picture of 32-bit pixels. Copies share the pixels, which live as long as any handle or any context
/// that they are selected into. To draw on one, select it into a memory context, or use zyr::BitmapDC.
class CBitmap {
public:
    static constexpr int kMaxSide = 32767;

    /// Makes a new picture of one colour. False, and empty, unless both sides are 1 to kMaxSide pixels.
    bool CreateBitmap(int width, int height, COLORREF color = 0);
    /// Lets go of the pixels.
    void DeleteObject() { *this = {}; }

    bool IsEmpty() const { return !m_pixels; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    /// The size of the picture on paper in 0.1 mm, of which the width counts; (0, 0), the start, stands for pixels of
    /// the screen. Lines drawn on the picture are then as thick, and the dots of thin pens as long, as on a printed
    /// page. This handle and the copies made of it later keep the size. Gives the previous one.
    CSize SetBitmapDimension(int width, int height) { return std::exchange(m_dimension, CSize(width, height)); }
    CSize GetBitmapDimension() const { return m_dimension; }

    /// CLR_INVALID outside the picture.
    COLORREF GetPixel(int x, int y) const;
    /// Does nothing outside the picture.
    void SetPixel(int x, int y, COLORREF color);
    /// All pixels as 0x..RRGGBB, row by row from the top. The highest byte means nothing.
    std::span<const std::uint32_t> Pixels() const { return {m_pixels.get(), PixelCount()}; }
    std::span<std::uint32_t> Pixels() { return {m_pixels.get(), PixelCount()}; }

    /// A separate picture of the part of `area` that lies within this one.
    CBitmap Copy(const CRect& area) const;

    // Each of these is false when the picture is empty or the file cannot be written.
    /// 32 bits per pixel, uncompressed, rows from the bottom.
    bool SaveBmp(const CString& path) const;
    bool SavePng(const CString& path) const;
    /// A baseline JPEG; the quality runs from 1 to 100.
    bool SaveJpeg(const CString& path, int quality) const;

    /// Reads an uncompressed BMP file of 24 or 32 bits per pixel. False, and unchanged, for anything else.
    bool LoadBmp(const CString& path);

private:
    std::size_t PixelCount() const { return m_pixels ? static_cast<std::size_t>(m_width) * m_height : 0; }
    bool Contains(int x, int y) const { return m_pixels && x >= 0 && x < m_width && y >= 0 && y < m_height; }

    std::shared_ptr<std::uint32_t[]> m_pixels;
    int m_width = 0;
    int m_height = 0;
    CSize m_dimension;
};

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
