// A context that lists what is drawn on it, for tests and benchmarks.

#pragma once

#include "graphics/dc.h"
#include "graphics/surface.h"

#include <iosfwd>
#include <variant>
#include <vector>

namespace zyr {

namespace page {

using Primitive = std::variant<Polyline, Polygon, Rectangle, Ellipse, Arc, Pixel, Text, Image>;

std::ostream& operator<<(std::ostream& out, const Point& point);
std::ostream& operator<<(std::ostream& out, const Box& box);

} // namespace page

/// Records primitives in the order of drawing. In MM_TEXT their coordinates are those that the calls were given:
///
///     zyr::RecordingDC dc;
///     dc.Ellipse(10, 10, 30, 20);
///     EXPECT_EQ(dc.All<zyr::page::Ellipse>().at(0).box, (zyr::page::Box{10, 10, 30, 20}));
class RecordingDC : public CDC {
public:
    explicit RecordingDC(TextMetrics metrics = TextMetrics::Fixed);

    const std::vector<page::Primitive>& Primitives() const { return m_primitives; }
    void Clear() { m_primitives.clear(); }

    /// The primitives of one kind.
    template <class Kind>
    std::vector<Kind> All() const
    {
        std::vector<Kind> found;
        for (const page::Primitive& primitive : m_primitives) {
            if (const Kind* match = std::get_if<Kind>(&primitive))
                found.push_back(*match);
        }
        return found;
    }

    /// Draws the record on another surface, such as `*bitmapDC.GetSurface()`.
    void Replay(Surface& target) const;

private:
    std::vector<page::Primitive> m_primitives;
};

/// Resolves every call into primitives and drops them, so that a benchmark times everything but the surface.
class DiscardingDC : public CDC {
public:
    explicit DiscardingDC(TextMetrics metrics = TextMetrics::Fixed);
};

} // namespace zyr
