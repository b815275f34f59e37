// The records of an enhanced metafile.

#include "graphics/detail/emf_surface.h"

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
    ExtCreatePen = 95,
};

namespace {

constexpr double kUnitsPerMillimetre = 100;
constexpr int kHandleCount = 7; // the reserved 0, and two for each slot
constexpr int kEvenOddFill = 1;
constexpr COLORREF kColorBits = 0xFFFFFF;

Sheet SheetOf(const CRect& frame, double pixelSize)
{
    const double unit = 1 / (pixelSize * kUnitsPerMillimetre);
    return {.box = {frame.left * unit, frame.top * unit, frame.right * unit, frame.bottom * unit},
            .hairline = kPaperHairline / pixelSize,
            .dashUnit = kScreenPixelSize / pixelSize};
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
      m_unitsPerPixel(pixelSize * kUnitsPerMillimetre)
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
    SelectPen(stroke);
    for (const Figure& figure : figures) {
        if (!figure.isClosed) {
            WritePoints(figure.isCurved ? RecordType::PolyBezier : RecordType::Polyline, figure.points);
            continue;
        }
        SelectBrush(fill);
        if (!figure.isCurved)
            WritePoints(RecordType::Polygon, figure.points);
        else if (stroke && fill)
            WriteClosedCurve(figure, RecordType::StrokeAndFillPath);
        else
            WriteClosedCurve(figure, fill ? RecordType::FillPath : RecordType::StrokePath);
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

void EmfSurface::AppendPoints(Bytes& bytes, std::span<const page::Point> points) const
{
    for (const page::Point& point : points)
        Append<4>(bytes, Units(point.x), Units(point.y));
}

void EmfSurface::Write(RecordType type, const Bytes& body)
{
    Append<4>(m_records, static_cast<std::uint32_t>(type), 8 + body.size());
    m_records.insert(m_records.end(), body.begin(), body.end());
    ++m_header.recordCount;
}

void EmfSurface::WritePoints(RecordType type, std::span<const page::Point> points)
{
    const page::Box box = BoxAround(points);
    Bytes body;
    body.reserve(20 + 8 * points.size());
    Append<4>(body, Units(box.left), Units(box.top), Units(box.right), Units(box.bottom), points.size());
    AppendPoints(body, points);
    Write(type, body);
}

void EmfSurface::WriteClosedCurve(const Figure& figure, RecordType paint)
{
    const page::Box box = BoxAround(figure.points);
    Write(RecordType::BeginPath);
    WriteValues(RecordType::MoveTo, Units(figure.points[0].x), Units(figure.points[0].y));
    WritePoints(RecordType::PolyBezierTo, std::span(figure.points).subspan(1));
    Write(RecordType::CloseFigure);
    Write(RecordType::EndPath);
    WriteValues(paint, Units(box.left), Units(box.top), Units(box.right), Units(box.bottom));
}

void EmfSurface::Select(Slot& slot, RecordType creation, Bytes description)
{
    if (description == slot.description)
        return;
    const int previous = std::exchange(slot.handle, slot.firstHandle + (slot.handle == slot.firstHandle ? 1 : 0));
    slot.description = std::move(description);

    Bytes body;
    Append<4>(body, slot.handle);
    body.insert(body.end(), slot.description.begin(), slot.description.end());
    Write(creation, body);
    WriteValues(RecordType::SelectObject, slot.handle);
    if (previous != 0)
        WriteValues(RecordType::DeleteObject, previous);
}

void EmfSurface::SelectPen(const OptionalStroke& stroke)
{
    const page::Stroke pen = stroke.value_or(page::Stroke{.style = PS_NULL});
    Bytes description;
    if (pen.endCap == PS_ENDCAP_ROUND) {
        Append<4>(description, pen.style, Units(pen.width), 0, pen.color & kColorBits);
        Select(m_pen, RecordType::CreatePen, std::move(description));
    } else {
        Append<4>(description, 0, 0, 0, 0); // no pattern bitmap
        Append<4>(description, PS_GEOMETRIC | pen.endCap, Units(pen.width), BS_SOLID, pen.color & kColorBits);
        Append<4>(description, 0, 0, 0); // no hatching, no dash lengths
        Select(m_pen, RecordType::ExtCreatePen, std::move(description));
    }
}

void EmfSurface::SelectBrush(OptionalFill fill)
{
    Bytes description;
    Append<4>(description, fill ? BS_SOLID : BS_NULL, fill.value_or(0) & kColorBits, 0);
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
