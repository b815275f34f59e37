// The recording and the discarding context.

#include "graphics/recording.h"

#include <ostream>

namespace zyr {
namespace {

/// Hands every primitive to a function.
template <class Receiver>
class ForwardingSurface : public Surface {
public:
    explicit ForwardingSurface(Receiver receiver) : m_receive(receiver) {}

    void Draw(const page::Polyline& polyline) override { m_receive(polyline); }
    void Draw(const page::Polygon& polygon) override { m_receive(polygon); }
    void Draw(const page::Rectangle& rectangle) override { m_receive(rectangle); }
    void Draw(const page::Ellipse& ellipse) override { m_receive(ellipse); }
    void Draw(const page::Arc& arc) override { m_receive(arc); }
    void Draw(const page::Pixel& pixel) override { m_receive(pixel); }
    void Draw(const page::Text& text) override { m_receive(text); }
    void Draw(const page::Image& image) override { m_receive(image); }

private:
    Receiver m_receive;
};

// Deduces the receiver's type, since a lambda's type cannot be named by the caller.
template <class Receiver>
std::shared_ptr<Surface> ForwardTo(Receiver receiver)
{
    return std::make_shared<ForwardingSurface<Receiver>>(receiver);
}

} // namespace

std::ostream& page::operator<<(std::ostream& out, const Point& point)
{
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& page::operator<<(std::ostream& out, const Box& box)
{
    // Box{10, 10, 30, 20} prints as "(10, 10) to (30, 20)".
    return out << Point{box.left, box.top} << " to " << Point{box.right, box.bottom};
}

RecordingDC::RecordingDC(TextMetrics metrics)
{
    // The generic lambda takes each kind of primitive and appends a copy as the matching variant
    // alternative. It captures this, so the surface must not be drawn on once the context is gone.
    Open(ForwardTo([this](const auto& primitive) { m_primitives.emplace_back(primitive); }), kScreenPixelSize, metrics);
}

void RecordingDC::Replay(Surface& target) const
{
    // The visit recovers the concrete type, which selects the Draw overload. The target must not
    // be this context's own surface: drawing there appends to the list being walked and can
    // invalidate the loop's iterators.
    for (const page::Primitive& primitive : m_primitives)
        std::visit([&](const auto& kind) { target.Draw(kind); }, primitive);
}

DiscardingDC::DiscardingDC(TextMetrics metrics)
{
    Open(ForwardTo([](const auto&) {}), kScreenPixelSize, metrics);
}

} // namespace zyr
