// The records of an enhanced metafile.

#include "graphics/detail/emf_surface.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zyr::detail {

enum class EmfSurface::RecordType : std::uint32_t {
    PolyBezier = 2,
    Polygon = 3,
    Polyline = 4,
    PolyBezierTo = 5,
    End = 14,
    SetBkMode = 18,
    SetPolyFillMode = 19,
    SetTextAlign = 22,
    SetTextColor = 24,
    MoveTo = 27,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrush = 39,
    DeleteObject = 40,
    BeginPath = 59,
    EndPath = 60,
    CloseFigure = 61,
    FillPath = 62,
    StrokeAndFillPath = 63,
    StrokePath = 64,
    StretchDiBits = 81,
    CreateFont = 82,
    TextOut = 84,
};

namespace {

constexpr double kUnitsPerMillimetre = 100;
constexpr int kHandleCount = 7; // the reserved 0, and two for each slot
constexpr int kEvenOddFill = 1;
constexpr COLORREF kColorBits = 0xFFFFFF;
constexpr std::uint32_t kStockObject = 0x80000000;
constexpr std::uint32_t kNullBrush = 5;
constexpr std::uint32_t kNullPen = 8;

/// A flat-ended line up to this many hairlines wide is drawn with a round-ended pen whose ends are drawn back by half
/// its width. Such an end misses only the corners of a flat one, by at most 0.42 of the half width, whereas a filled
/// outline of so thin a line could fall between the pixel centres of a screen and vanish. A line no wider than a
/// screen pixel keeps its ends: at ordinary zoom a screen draws its pen as a line of one pixel without round ends,
/// which drawn-back ends would leave a pen width short, whereas readers that draw the round ends lengthen it by that
/// width, a pixel at most.
constexpr double kThinLine = 2;
/// How far the chords of a flattened Bézier may stray from it, in pixels.
constexpr double kChordTolerance = 0.05;
constexpr int kMaxChords = 64;

Sheet SheetOf(const CRect& frame, double pixelSize)
{
    const double unit = 1 / (pixelSize * kUnitsPerMillimetre);
    return {.box = {frame.left * unit, frame.top * unit, frame.right * unit, frame.bottom * unit},
            .hairline = kPaperHairline / pixelSize,
            .dashUnit = kScreenPixelSize / pixelSize};
}

page::Point Lerp(page::Point a, page::Point b, double t)
{
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

double Distance(page::Point a, page::Point b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

/// A start, then three points for each cubic Bézier, become chords.
std::vector<page::Point> Chords(std::span<const page::Point> beziers)
{
    std::vector<page::Point> chords{beziers[0]};
    for (std::size_t i = 0; i + 3 < beziers.size(); i += 3) {
        const page::Point* p = &beziers[i];
        // The chords of n equal steps stray at most 3/4 of the largest second difference of the controls over n².
        const double bend = std::max(Distance(p[1], Lerp(p[0], p[2], 0.5)), Distance(p[2], Lerp(p[1], p[3], 0.5)));
        const int count = std::clamp(Truncate(std::ceil(std::sqrt(1.5 * bend / kChordTolerance))), 1, kMaxChords);
        for (int step = 1; step <= count; ++step) {
            const double t = 1.0 * step / count;
            const page::Point a = Lerp(p[0], p[1], t), b = Lerp(p[1], p[2], t), c = Lerp(p[2], p[3], t);
            const page::Point d = Lerp(a, b, t), e = Lerp(b, c, t);
            chords.push_back(Lerp(d, e, t));
        }
    }
    return chords;
}

/// Moves the first point of a line along it by `distance`, which is no longer than the line, and drops the vertices
/// that it passes: a dash on the chords of a curve often begins with a piece far shorter than its pen is wide.
void DrawFrontBack(std::vector<page::Point>& points, double distance)
{
    std::size_t passed = 0;
    page::Point front = points[0];
    while (passed + 2 < points.size() && Distance(front, points[passed + 1]) <= distance) {
        distance -= Distance(front, points[passed + 1]);
        front = points[++passed];
    }
    if (const double length = Distance(front, points[passed + 1]); length > 0)
        front = Lerp(front, points[passed + 1], std::min(distance, length) / length);
    points.erase(points.begin(), points.begin() + passed);
    points.front() = front;
}

/// Moves the ends of a line along it towards its inside by `distance`, yet never beyond the middle of its length.
void DrawEndsBack(std::vector<page::Point>& points, double distance)
{
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += Distance(points[i - 1], points[i]);
    distance = std::min(distance, length / 2);
    DrawFrontBack(points, distance);
    std::ranges::reverse(points);
    DrawFrontBack(points, distance);
    std::ranges::reverse(points);
}

/// The rectangle that a flat-ended segment covers; none for a segment of no length.
std::vector<page::Point> SegmentOutline(page::Point from, page::Point to, double halfWidth)
{
    const double length = Distance(from, to);
    if (length == 0)
        return {};
    const double dx = (to.y - from.y) / length * halfWidth, dy = (from.x - to.x) / length * halfWidth;
    return {{from.x + dx, from.y + dy}, {to.x + dx, to.y + dy}, {to.x - dx, to.y - dy}, {from.x - dx, from.y - dy}};
}

void AppendRect(Bytes& bytes, const CRect& rect)
{
    Append<4>(bytes, rect.left, rect.top, rect.right, rect.bottom);
}

/// Pads with nulls to `count` units, and then to a multiple of four bytes.
void AppendText(Bytes& bytes, std::u16string text, std::size_t count)
{
    text.resize(count + count % 2);
    for (const char16_t unit : text)
        Append<2>(bytes, unit);
}

Bytes HeaderRecord(const MetafileHeader& header, std::size_t otherRecordsSize)
{
    constexpr int kType = 1;
    constexpr int kSignature = 0x464D4520; // " EMF"
    constexpr int kVersion = 0x10000;
    constexpr int kFixedSize = 108;
    constexpr CSize kDevice(320, 240); // millimetres

    const std::u16string description = ToUtf16(header.description);
    const std::size_t length = description.empty() ? 0 : description.size() + 2; // two nulls end it
    const std::size_t size = kFixedSize + 2 * (length + length % 2);

    Bytes bytes;
    Append<4>(bytes, kType, size);
    AppendRect(bytes, header.frame); // the bounds in device pixels
    AppendRect(bytes, header.frame);
    Append<4>(bytes, kSignature, kVersion, size + otherRecordsSize, header.recordCount);
    Append<2>(bytes, kHandleCount, 0);
    Append<4>(bytes, length, length > 0 ? kFixedSize : 0, 0); // no palette
    Append<4>(bytes, kDevice.cx * 100, kDevice.cy * 100, kDevice.cx, kDevice.cy);
    Append<4>(bytes, 0, 0, 0, kDevice.cx * 1000, kDevice.cy * 1000); // no pixel format; the device in micrometres
    AppendText(bytes, description, length);
    return bytes;
}

} // namespace

void EmfSurface::WriteValues(RecordType type, std::integral auto... values)
{
    Bytes body;
    Append<4>(body, values...);
    Write(type, body);
}

EmfSurface::EmfSurface(const CRect& frame, const CString& description, double pixelSize)
    : FigureSurface(SheetOf(frame, pixelSize)), m_header{.frame = frame, .description = description, .recordCount = 1},
      m_unitsPerPixel(pixelSize * kUnitsPerMillimetre), m_hairline(kPaperHairline / pixelSize),
      m_screenPixel(kScreenPixelSize / pixelSize)
{
    WriteValues(RecordType::SetBkMode, TRANSPARENT);
    WriteValues(RecordType::SetTextAlign, TA_LEFT | TA_BASELINE);
    WriteValues(RecordType::SetPolyFillMode, kEvenOddFill);
}

Metafile EmfSurface::Finish()
{
    WriteValues(RecordType::End, 0, 16, 20); // no palette, where it would start, the size of this record
    Bytes bytes = HeaderRecord(m_header, m_records.size());
    bytes.insert(bytes.end(), m_records.begin(), m_records.end());
    return {m_header, std::move(bytes)};
}

void EmfSurface::PutFigures(std::span<const Figure> figures, const OptionalStroke& stroke, OptionalFill fill)
{
    for (const Figure& figure : figures) {
        if (figure.isClosed) {
            PutClosedFigure(figure, stroke, fill);
        } else if (stroke && stroke->endCap == PS_ENDCAP_FLAT) {
            PutFlatEnded(figure, *stroke);
        } else {
            SelectPen(stroke);
            WritePoints(figure.isCurved ? RecordType::PolyBezier : RecordType::Polyline, figure.points,
                        RoundingOf(figure));
        }
    }
}

/// A closed figure has no ends, and plain pens join alike, round, whatever their ends.
void EmfSurface::PutClosedFigure(const Figure& figure, const OptionalStroke& stroke, OptionalFill fill)
{
    SelectPen(stroke);
    SelectBrush(fill);
    if (!figure.isCurved)
        WritePoints(RecordType::Polygon, figure.points, RoundingOf(figure));
    else if (stroke && fill)
        WriteClosedCurve(figure, RecordType::StrokeAndFillPath);
    else
        WriteClosedCurve(figure, fill ? RecordType::FillPath : RecordType::StrokePath);
}

/// Not every reader plays pens with flat ends made by ExtCreatePen, so these lines use plain pens and fills alone.
void EmfSurface::PutFlatEnded(const Figure& figure, const page::Stroke& stroke)
{
    std::vector<page::Point> points = figure.isCurved ? Chords(figure.points) : figure.points;
    if (stroke.width > kThinLine * m_hairline) {
        PutOutline(points, stroke);
        return;
    }
    if (stroke.width > m_screenPixel)
        DrawEndsBack(points, stroke.width / 2);
    SelectPen(stroke);
    WritePoints(RecordType::Polyline, points);
}

/// A rectangle for each segment, and a disc at each corner, where the pens of other lines join round.
void EmfSurface::PutOutline(std::span<const page::Point> points, const page::Stroke& stroke)
{
    const double halfWidth = stroke.width / 2;
    SelectPen({});
    SelectBrush(stroke.color);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (const auto rectangle = SegmentOutline(points[i], points[i + 1], halfWidth); !rectangle.empty())
            WritePoints(RecordType::Polygon, rectangle);
    }
    for (const page::Point& corner : points.subspan(1, points.size() - 2)) {
        const page::Arc disc{.center = corner, .radiusX = halfWidth, .radiusY = halfWidth, .sweep = 360};
        WriteClosedCurve({ToBeziers(disc), true, true}, RecordType::FillPath);
    }
}

void EmfSurface::PutText(const PlacedText& text)
{
    constexpr int kCompatibleMode = 1;
    constexpr int kTextOffset = 76;
    constexpr auto kUnscaled = std::bit_cast<std::uint32_t>(1.0f);

    SelectFont(text);
    if (std::exchange(m_textColor, text.source.color) != text.source.color)
        WriteValues(RecordType::SetTextColor, text.source.color & kColorBits);

    const std::u16string units = ToUtf16(text.source.text);
    Bytes string;
    AppendText(string, units, units.size());

    const page::Box box = BoxAround(StripOfText(text.source, 0, text.source.height));
    Bytes body;
    AppendPoints(body, {{{box.left, box.top}, {box.right, box.bottom}}});
    Append<4>(body, kCompatibleMode, kUnscaled, kUnscaled);
    AppendPoints(body, {&text.origin, 1});
    Append<4>(body, units.size(), kTextOffset, 0); // no options
    AppendRect(body, {0, 0, -1, -1});              // no clipping
    Append<4>(body, kTextOffset + string.size());
    body.insert(body.end(), string.begin(), string.end());
    for (const int advance : Spacing(text))
        Append<4>(body, advance);
    Write(RecordType::TextOut, body);
}

/// One advance per UTF-16 unit, rounded so that the errors do not add up.
std::vector<int> EmfSurface::Spacing(const PlacedText& text) const
{
    std::vector<int> spacing;
    double position = 0;
    for (int i = 0; i < text.source.text.GetLength(); ++i) {
        const int start = Units(position);
        position += text.shaped.advances[i] * text.emWidth;
        spacing.push_back(SaturatingSubtract(Units(position), start));
        if (const wchar_t character = text.source.text[i]; character > 0xFFFF && character <= 0x10FFFF)
            spacing.push_back(0);
    }
    return spacing;
}

void EmfSurface::PutImage(const page::Image& image)
{
    constexpr int kDibOffset = 80;
    const auto& [bitmap, box] = image;

    Bytes body;
    AppendPoints(body, {{{box.left, box.top}, {box.right, box.bottom}, {box.left, box.top}}}); // bounds, target
    Append<4>(body, 0, 0, bitmap.Width(), bitmap.Height());
    Append<4>(body, kDibOffset, kDibHeaderSize, kDibOffset + kDibHeaderSize, bitmap.Pixels().size_bytes());
    Append<4>(body, 0, SRCCOPY, Units(box.Width()), Units(box.Height())); // true colours
    AppendDib(body, bitmap.Pixels(), bitmap.Width(), bitmap.Height());
    Write(RecordType::StretchDiBits, body);
}

int EmfSurface::Units(double pixels, Rounding rounding) const
{
    constexpr double kProductError = 1e-6; // units
    const double units = pixels * m_unitsPerPixel;
    return rounding == Rounding::Down ? Truncate(std::floor(units + kProductError)) : Round(units);
}

void EmfSurface::AppendPoints(Bytes& bytes, std::span<const page::Point> points, Rounding rounding) const
{
    for (const page::Point& point : points)
        Append<4>(bytes, Units(point.x, rounding), Units(point.y, rounding));
}

void EmfSurface::Write(RecordType type, const Bytes& body)
{
    Append<4>(m_records, static_cast<std::uint32_t>(type), 8 + body.size());
    m_records.insert(m_records.end(), body.begin(), body.end());
    ++m_header.recordCount;
}

void EmfSurface::WritePoints(RecordType type, std::span<const page::Point> points, Rounding rounding)
{
    const page::Box box = BoxAround(points);
    Bytes body;
    body.reserve(20 + 8 * points.size());
    AppendPoints(body, {{{box.left, box.top}, {box.right, box.bottom}}}, rounding);
    Append<4>(body, points.size());
    AppendPoints(body, points, rounding);
    Write(type, body);
}

void EmfSurface::WriteClosedCurve(const Figure& figure, RecordType paint)
{
    const Rounding rounding = RoundingOf(figure);
    const page::Box box = BoxAround(figure.points);
    Bytes start, bounds;
    AppendPoints(start, {figure.points.data(), 1}, rounding);
    AppendPoints(bounds, {{{box.left, box.top}, {box.right, box.bottom}}}, rounding);
    Write(RecordType::BeginPath);
    Write(RecordType::MoveTo, start);
    WritePoints(RecordType::PolyBezierTo, std::span(figure.points).subspan(1), rounding);
    Write(RecordType::CloseFigure);
    Write(RecordType::EndPath);
    Write(paint, bounds);
}

void EmfSurface::Select(Slot& slot, RecordType creation, Bytes description)
{
    if (description == slot.description)
        return;
    const int handle = slot.firstHandle + (slot.handle == slot.firstHandle ? 1 : 0);
    Bytes body;
    Append<4>(body, handle);
    body.insert(body.end(), description.begin(), description.end());
    Write(creation, body);
    SelectSlot(slot, std::move(description), handle, handle);
}

/// Some readers keep the previous brush when a null brush that the file made itself is selected; none does with the
/// stock one.
void EmfSurface::SelectStock(Slot& slot, std::uint32_t index)
{
    const std::uint32_t handle = kStockObject | index;
    Bytes description;
    Append<4>(description, handle);
    if (description != slot.description)
        SelectSlot(slot, std::move(description), handle, 0);
}

/// Deletes the object made before only once it is no longer selected. `made` is 0 for a stock object.
void EmfSurface::SelectSlot(Slot& slot, Bytes description, std::uint32_t handle, int made)
{
    WriteValues(RecordType::SelectObject, handle);
    slot.description = std::move(description);
    if (const int previous = std::exchange(slot.handle, made); previous != 0)
        WriteValues(RecordType::DeleteObject, previous);
}

void EmfSurface::SelectPen(const OptionalStroke& stroke)
{
    if (!stroke) {
        SelectStock(m_pen, kNullPen);
        return;
    }
    Bytes description;
    Append<4>(description, PS_SOLID, Units(stroke->width), 0, stroke->color & kColorBits);
    Select(m_pen, RecordType::CreatePen, std::move(description));
}

void EmfSurface::SelectBrush(OptionalFill fill)
{
    if (!fill) {
        SelectStock(m_brush, kNullBrush);
        return;
    }
    Bytes description;
    Append<4>(description, BS_SOLID, *fill & kColorBits, 0);
    Select(m_brush, RecordType::CreateBrush, std::move(description));
}

void EmfSurface::SelectFont(const PlacedText& text)
{
    constexpr int kDefaultCharset = 1;
    constexpr int kSansSerifFamily = 0x20;
    constexpr int kFaceNameLength = 32;
    constexpr int kExtensionSize = 228; // full name, style and classification, all left empty

    const LOGFONT& font = text.source.font;
    const bool isStretched = std::abs(text.emWidth / text.emHeight - 1) > 0.05;
    const int width = isStretched ? Units(text.emWidth * text.shaped.metrics.letterWidth) : 0;
    const int escapement = (Round(text.source.angle * 10) % 3600 + 3600) % 3600;
    const CString face = font.lfFaceName.IsEmpty() ? CString(L"Arial") : font.lfFaceName;

    Bytes description;
    Append<4>(description, -std::max(Units(text.emHeight), 1), width, escapement, escapement,
              IsBold(font) ? FW_BOLD : FW_NORMAL);
    Append<1>(description, font.lfItalic, 0, 0, kDefaultCharset, 0, 0, 0, kSansSerifFamily);
    AppendText(description, ToUtf16(face).substr(0, kFaceNameLength - 1), kFaceNameLength);
    description.resize(description.size() + kExtensionSize);
    Select(m_font, RecordType::CreateFont, std::move(description));
}

} // namespace zyr::detail
