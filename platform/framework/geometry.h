// Points, sizes and rectangles in whole device or logical units. Their arithmetic saturates.
#pragma once

#include "framework/convert.h"

#include <utility>

// Either side may be negative, as when CRect::Size measures a rectangle with swapped edges.
struct CSize {
    int cx = 0;
    int cy = 0;

    constexpr CSize() = default;
    constexpr CSize(int width, int height) : cx(width), cy(height) {}

    bool operator==(const CSize&) const = default;
};

struct CPoint {
    int x = 0;
    int y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int atX, int atY) : x(atX), y(atY) {}

    // Each coordinate saturates by itself: 2147483647 plus 1 stays 2147483647, where a plain int
    // sum would be undefined.
    constexpr CPoint operator+(CPoint other) const
    {
        return {zyr::SaturatingAdd(x, other.x), zyr::SaturatingAdd(y, other.y)};
    }

    constexpr CPoint operator-(CPoint other) const
    {
        return {zyr::SaturatingSubtract(x, other.x), zyr::SaturatingSubtract(y, other.y)};
    }

    constexpr CPoint operator+(CSize size) const { return *this + CPoint(size.cx, size.cy); }
    constexpr CPoint operator-(CSize size) const { return *this - CPoint(size.cx, size.cy); }
    // Subtracting from the origin lets -2147483648 become 2147483647, since its true negative does
    // not fit an int.
    constexpr CPoint operator-() const { return CPoint() - *this; }
    constexpr CPoint& operator+=(CPoint other) { return *this = *this + other; }
    bool operator==(const CPoint&) const = default;
};

/// The right and bottom edges lie outside the rectangle. Width and height are negative when the edges are swapped.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    // The corners are kept as given; swapped ones stay swapped until NormalizeRect is called.
    constexpr CRect(CPoint topLeft, CPoint bottomRight) : CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y) {}
    // The far corner saturates, so close to the int limits the rectangle can be smaller than
    // `size`.
    constexpr CRect(CPoint topLeft, CSize size) : CRect(topLeft, topLeft + size) {}

    // Edges at -2000000000 and 2000000000 give 2147483647, not the true distance.
    constexpr int Width() const { return zyr::SaturatingSubtract(right, left); }
    constexpr int Height() const { return zyr::SaturatingSubtract(bottom, top); }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    // Swapped edges count as empty too, so normalize first if they may occur.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }

    /// Halves are dropped toward zero.
    constexpr CPoint CenterPoint() const
    {
        // The sum is made in 64 bits, as two large edges could overflow an int. Edges 1 and 4 give
        // 2, and -4 and -1 give -2.
        return {zyr::Saturate((std::int64_t{left} + right) / 2), zyr::Saturate((std::int64_t{top} + bottom) / 2)};
    }

    // The corners saturate separately, so a shift against the int limit shrinks the rectangle:
    // edges 2147483640 and 2147483647 moved by 5 become 2147483645 and 2147483647.
    constexpr void OffsetRect(CPoint shift) { *this = {TopLeft() + shift, BottomRight() + shift}; }
    constexpr void OffsetRect(int dx, int dy) { OffsetRect({dx, dy}); }
    // Both sides move, so the width grows by twice dx: edges 10 and 20 with dx 3 become 7 and 23.
    constexpr void InflateRect(int dx, int dy) { *this = {TopLeft() - CSize(dx, dy), BottomRight() + CSize(dx, dy)}; }
    // Too large an amount swaps the edges: 0 and 10 with dx 6 become 6 and 4, which IsRectEmpty
    // reports as empty.
    constexpr void DeflateRect(int dx, int dy) { *this = {TopLeft() + CSize(dx, dy), BottomRight() - CSize(dx, dy)}; }

    /// Swaps edges so that width and height are not negative.
    constexpr void NormalizeRect()
    {
        // The two axes are put in order independently.
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }

    bool operator==(const CRect&) const = default;
};
