// The records of a Windows metafile. Their fields are 16 bits wide, and most pairs are stored with y first.

#include "graphics/detail/wmf_player.h"

#include "framework/codepage.h"
#include "graphics/detail/binary.h"

#include <algorithm>
#include <set>
#include <variant>

namespace zyr::detail {
namespace {

// Replays the records of a Windows metafile on a CMetaFileDC, whose finished picture is the
// result. Each record gets a reader over its own fields and is tried as a change of state, then as
// an operation on the object table, and last as a drawing. State and objects are kept in the
// player; the context receives the whole state just before a drawing. Records lean on earlier ones
// through the current state, the saved states and the numbered objects, so they must be played in
// file order.
enum class WmfRecord : std::uint16_t {
    End = 0x0000,
    SaveDC = 0x001E,
    CreatePalette = 0x00F7,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    RestoreDC = 0x0127,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    CreateDibPatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    OffsetWindowOrg = 0x020F,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    CreatePen = 0x02FA,
    CreateFont = 0x02FB,
    CreateBrush = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    CreateRegion = 0x06FF,
    ExtTextOut = 0x0A32,
};

/// Hundredths of a millimetre in a pixel of the metafile context.
constexpr int kPixel = Round(CMetaFileDC::kDefaultPixelSize * 100);

int ReadInt(ByteReader& fields)
{
    // The signed type matters: the bytes of 0xFFFF must come out as -1, not 65535.
    return fields.Read<std::int16_t>();
}

std::size_t ReadCount(ByteReader& fields)
{
    return fields.Read<std::uint16_t>();
}

COLORREF ReadColor(ByteReader& fields)
{
    // The top byte of a COLORREF is not part of the colour, so 0x020000FF is read as plain red,
    // 0x0000FF.
    return fields.Read<std::uint32_t>() & 0xFFFFFF;
}

CPoint ReadYX(ByteReader& fields)
{
    // y needs a statement of its own, because the braces below evaluate from left to right and
    // would read x first.
    const int y = ReadInt(fields);
    return {ReadInt(fields), y};
}

// Unlike single points, those in a list are stored with x first. Three points take 12 bytes, cut
// off beforehand so that the loop ends with the list and not with the record.
std::vector<CPoint> ReadPoints(ByteReader& fields, std::size_t count)
{
    ByteReader list(fields.Take(4 * count));
    std::vector<CPoint> points;
    while (list.Remaining() > 0)
        points.push_back({ReadInt(list), ReadInt(list)});
    return points;
}

constexpr int kWesternCodePage = 1252;

/// A font, and the code page of the texts that are written in it.
struct CodedFont {
    CFont font;
    int codePage = kWesternCodePage;
};

int CodePageOf(int characterSet)
{
    constexpr std::pair<int, int> kCodePages[] = {
        {128, 932},  // Japanese
        {129, 949},  // Korean
        {130, 1361}, // Korean, Johab
        {134, 936},  // simplified Chinese
        {136, 950},  // traditional Chinese
        {161, 1253}, // Greek
        {162, 1254}, // Turkish
        {163, 1258}, // Vietnamese
        {177, 1255}, // Hebrew
        {178, 1256}, // Arabic
        {186, 1257}, // Baltic
        {204, 1251}, // Cyrillic
        {222, 874},  // Thai
        {238, 1250}, // Central European
    };
    // A character set without a row falls back to the Western code page: 204 gives 1251, while 0
    // gives 1252.
    const auto* const row = std::ranges::find(kCodePages, characterSet, &std::pair<int, int>::first);
    return row == std::end(kCodePages) ? kWesternCodePage : row->second;
}

/// Up to the first null.
CString TextOf(std::span<const std::uint8_t> bytes, int codePage)
{
    return FromCodePage({bytes.begin(), std::ranges::find(bytes, 0)}, codePage);
}

CPen ReadPen(ByteReader& fields)
{
    // The mask drops the bits for caps and joins. Styles from PS_SOLID to PS_NULL are kept, and
    // higher ones are drawn solid.
    const int style = ReadInt(fields) & PS_STYLE_MASK;
    const int width = ReadInt(fields);
    fields.Take(2); // the width is the x of a point
    return {style > PS_NULL ? PS_SOLID : style, width, ReadColor(fields)};
}

/// Hatched brushes become solid ones.
CBrush ReadBrush(ByteReader& fields)
{
    const int style = ReadInt(fields);
    const COLORREF color = ReadColor(fields);
    return style == BS_NULL ? CBrush::Hollow() : CBrush(color);
}

CodedFont ReadFont(ByteReader& fields)
{
    constexpr std::size_t kLongestFace = 32;
    // Designated initializers are evaluated in the order written, which must stay the order of the
    // fields in the record.
    LOGFONT font{.lfHeight = ReadInt(fields), .lfWidth = ReadInt(fields), .lfEscapement = ReadInt(fields)};
    fields.Take(2); // the orientation
    font.lfWeight = ReadInt(fields);
    font.lfItalic = fields.Read<std::uint8_t>() != 0;
    font.lfUnderline = fields.Read<std::uint8_t>() != 0;
    fields.Take(1); // strike-out
    // The face name below is stored in the font's own character set, so the code page has to be
    // known first.
    const int codePage = CodePageOf(fields.Read<std::uint8_t>());
    fields.Take(4); // precisions, quality and pitch
    // The name may be cut off by the end of the record; asking for all 32 bytes would then make
    // the record count as too short.
    font.lfFaceName = TextOf(fields.Take(std::min(fields.Remaining(), kLongestFace)), codePage);
    return {CFont(font), codePage};
}

class WmfPlayer {
public:
    WmfPlayer(CDC& dc, CSize size, const std::optional<CRect>& window) : m_dc(dc), m_size(size)
    {
        m_state.windowOrigin = window ? window->TopLeft() : CPoint();
        // One logical unit is one pixel here: a width of 21000 gives 600 units of 0.35 mm.
        m_state.windowExtent = window ? window->Size() : CSize(size.cx / kPixel, size.cy / kPixel);
    }

    /// Too short a record makes `fields` false.
    void Play(WmfRecord type, ByteReader& fields)
    {
        // A handler that returns false has read nothing, so the next one still finds the fields at
        // their start.
        if (!PlayState(type, fields) && !PlayObject(type, fields)) {
            ApplyState();
            PlayDrawing(type, fields);
        }
    }

private:
    /// Palettes and regions only hold their place in the table.
    using Object = std::variant<std::monostate, CPen, CBrush, CodedFont>;

    // All that SaveDC stores and RestoreDC brings back. The current position belongs to it too.
    struct State {
        int mapMode = MM_ANISOTROPIC;
        CPoint windowOrigin;
        CSize windowExtent;
        CPoint position;
        CPen pen;
        CBrush brush;
        CodedFont lettering;
        COLORREF textColor = 0;
        COLORREF backColor = 0xFFFFFF;
        int backMode = OPAQUE;
        UINT textAlign = TA_LEFT | TA_TOP;
    };

    bool PlayState(WmfRecord type, ByteReader& fields);
    bool PlayObject(WmfRecord type, ByteReader& fields);
    void PlayDrawing(WmfRecord type, ByteReader& fields);
    void ApplyState();
    void Restore(int level);
    void AddObject(Object object);
    void SelectObject(std::size_t index);
    void DrawPolygons(ByteReader& fields);
    void DrawText(WmfRecord type, ByteReader& fields);

    CDC& m_dc;
    CSize m_size;
    State m_state;
    std::vector<State> m_saved;
    std::vector<Object> m_objects;
    // Indices into m_objects that DeleteObject has emptied. The set is sorted, so its first
    // element is the lowest free place.
    std::set<std::size_t> m_freePlaces;
};

bool WmfPlayer::PlayState(WmfRecord type, ByteReader& fields)
{
    using enum WmfRecord;
    if (type == SetMapMode) {
        m_state.mapMode = ReadInt(fields);
    } else if (type == SetWindowOrg) {
        m_state.windowOrigin = ReadYX(fields);
    } else if (type == OffsetWindowOrg) {
        m_state.windowOrigin += ReadYX(fields);
    } else if (type == SetWindowExt) {
        const CPoint extent = ReadYX(fields);
        m_state.windowExtent = {extent.x, extent.y};
    } else if (type == MoveTo) {
        m_state.position = ReadYX(fields);
    } else if (type == SetTextColor) {
        m_state.textColor = ReadColor(fields);
    } else if (type == SetBkColor) {
        m_state.backColor = ReadColor(fields);
    } else if (type == SetBkMode) {
        m_state.backMode = ReadInt(fields);
    } else if (type == SetTextAlign) {
        m_state.textAlign = fields.Read<std::uint16_t>();
    } else if (type == SaveDC) {
        m_saved.push_back(m_state);
    } else if (type == RestoreDC) {
        Restore(ReadInt(fields));
    } else {
        return false;
    }
    return true;
}

bool WmfPlayer::PlayObject(WmfRecord type, ByteReader& fields)
{
    if (type == WmfRecord::CreatePen) {
        AddObject(ReadPen(fields));
    } else if (type == WmfRecord::CreateBrush) {
        AddObject(ReadBrush(fields));
    } else if (type == WmfRecord::CreateFont) {
        AddObject(ReadFont(fields));
    } else if (type == WmfRecord::CreatePatternBrush || type == WmfRecord::CreateDibPatternBrush) {
        AddObject(CBrush::Hollow());
    } else if (type == WmfRecord::CreatePalette || type == WmfRecord::CreateRegion) {
        // The empty object still uses up a number. Without it, a brush made after a pen and a
        // palette would land in place 1, while the records call it 2.
        AddObject({});
    } else if (type == WmfRecord::SelectObject) {
        SelectObject(ReadCount(fields));
    } else if (type == WmfRecord::DeleteObject) {
        // Only the table entry is cleared. A pen, brush or font that was selected from it stays in
        // m_state, and deleting the same place twice adds it to the set once.
        if (const std::size_t index = ReadCount(fields); index < m_objects.size()) {
            m_objects[index] = {};
            m_freePlaces.insert(index);
        }
    } else {
        return false;
    }
    return true;
}

void WmfPlayer::PlayDrawing(WmfRecord type, ByteReader& fields)
{
    using enum WmfRecord;
    if (type == LineTo) {
        // MoveTo records change only m_state.position, so the context has to be moved to the start
        // of each line.
        m_dc.MoveTo(m_state.position);
        m_state.position = ReadYX(fields);
        m_dc.LineTo(m_state.position);
    } else if (type == Polyline) {
        m_dc.Polyline(ReadPoints(fields, ReadCount(fields)));
    } else if (type == Polygon) {
        m_dc.Polygon(ReadPoints(fields, ReadCount(fields)));
    } else if (type == PolyPolygon) {
        DrawPolygons(fields);
    } else if (type == Rectangle || type == Ellipse) {
        // The corners are stored as bottom, right, top, left, hence the end before the start.
        const CPoint end = ReadYX(fields);
        const CPoint start = ReadYX(fields);
        (m_dc.*(type == Rectangle ? &CDC::Rectangle : &CDC::Ellipse))(start.x, start.y, end.x, end.y);
    } else if (type == TextOut || type == ExtTextOut) {
        DrawText(type, fields);
    }
}

void WmfPlayer::ApplyState()
{
    // Both extents are in 0.01 mm, since the picture is not a whole number of pixels.
    m_dc.SetMapMode(m_state.mapMode);
    m_dc.SetWindowOrg(m_state.windowOrigin.x, m_state.windowOrigin.y);
    // Window units are scaled by kPixel to match a viewport given in 0.01 mm. With a picture 21000
    // wide and a window of 1000 units, 35000 maps to 21000, so a unit is 0.6 pixels and the window
    // covers all 600 pixels.
    m_dc.SetWindowExt(SaturatingMultiply(m_state.windowExtent.cx, kPixel),
                      SaturatingMultiply(m_state.windowExtent.cy, kPixel));
    m_dc.SetViewportExt(m_size.cx, m_size.cy);
    m_dc.SelectObject(m_state.pen);
    m_dc.SelectObject(m_state.brush);
    m_dc.SelectObject(m_state.lettering.font);
    m_dc.SetTextColor(m_state.textColor);
    m_dc.SetBkColor(m_state.backColor);
    m_dc.SetBkMode(m_state.backMode);
    m_dc.SetTextAlign(m_state.textAlign);
}

/// A negative level counts back from the last state saved, a positive one on from the first.
void WmfPlayer::Restore(int level)
{
    // With three states saved, -1 gives index 2 and 1 gives index 0. Level 0 gives -1 and is
    // ignored, like any level out of range.
    const std::ptrdiff_t index = level < 0 ? std::ssize(m_saved) + level : level - 1;
    if (index < 0 || index >= std::ssize(m_saved))
        return;
    m_state = m_saved[index];
    // The restored state leaves the stack together with all that were saved after it.
    m_saved.resize(index);
}

/// Records refer to an object by the lowest place that was free when it was made.
void WmfPlayer::AddObject(Object object)
{
    if (m_freePlaces.empty())
        m_objects.push_back(std::move(object));
    else
        m_objects[m_freePlaces.extract(m_freePlaces.begin()).value()] = std::move(object);
}

void WmfPlayer::SelectObject(std::size_t index)
{
    // An index outside the table gives null, for which get_if returns null as well. That case and
    // an empty place both leave the selection as it was.
    const Object* object = index < m_objects.size() ? &m_objects[index] : nullptr;
    if (const auto* pen = std::get_if<CPen>(object))
        m_state.pen = *pen;
    else if (const auto* brush = std::get_if<CBrush>(object))
        m_state.brush = *brush;
    else if (const auto* font = std::get_if<CodedFont>(object))
        m_state.lettering = *font;
}

/// The rings are filled as one polygon, so that the inner ones are holes; the lines that join them enclose nothing.
void WmfPlayer::DrawPolygons(ByteReader& fields)
{
    std::vector<std::vector<CPoint>> rings;
    std::vector<CPoint> joined;
    // All the counts come before the first point, so they get a reader of their own while `fields`
    // moves on through the points. Counts of 4 and 3 take 4 bytes, and 16 and 12 bytes of points
    // follow.
    for (ByteReader counts(fields.Take(2 * ReadCount(fields))); counts.Remaining() > 0;) {
        std::vector<CPoint> ring = ReadPoints(fields, ReadCount(counts));
        // front() needs at least one point.
        if (ring.empty())
            continue;
        // Polyline does not close a figure by itself, so the first point is repeated.
        ring.push_back(ring.front());
        joined.insert(joined.end(), ring.begin(), ring.end());
        // Going back to the very first point after each ring makes every joining line run out and
        // back over itself. Rings ABC and DEF give A B C A A D E F D A, where A to D is undone by
        // D to A.
        joined.push_back(joined.front());
        rings.push_back(std::move(ring));
    }
    // The fill goes without a pen, or the joining lines would show. The outlines are then drawn
    // ring by ring with the pen of the state.
    m_dc.SelectObject(CPen(PS_NULL, 0, 0));
    m_dc.Polygon(joined);
    m_dc.SelectObject(m_state.pen);
    for (const std::vector<CPoint>& ring : rings)
        m_dc.Polyline(ring);
}

void WmfPlayer::DrawText(WmfRecord type, ByteReader& fields)
{
    constexpr int kOptionsWithRectangle = 0x6;
    constexpr UINT kAtCurrentPosition = 0x1;
    CPoint at;
    CString text;
    if (type == WmfRecord::TextOut) {
        const std::size_t length = ReadCount(fields);
        text = TextOf(fields.Take(length), m_state.lettering.codePage);
        // A text of odd length is followed by a filler byte, which keeps the position after it on
        // a 16-bit boundary.
        fields.Take(length % 2);
        at = ReadYX(fields);
    } else {
        at = ReadYX(fields);
        const std::size_t length = ReadCount(fields);
        // Either option bit means that a rectangle of four 16-bit numbers stands before the text;
        // it is skipped.
        fields.Take(ReadInt(fields) & kOptionsWithRectangle ? 8 : 0);
        text = TextOf(fields.Take(length), m_state.lettering.codePage);
    }
    if (m_state.textAlign & kAtCurrentPosition)
        at = m_state.position;
    m_dc.TextOutW(at.x, at.y, text);
}

/// True when the header is that of a Windows metafile which is no longer than the bytes.
bool ReadHeader(ByteReader& file)
{
    constexpr int kHeaderWords = 9;
    // Taken before anything is read, since the length in the header counts the header too. It is
    // in 16-bit words: 100 bytes allow at most 50.
    const std::size_t available = file.Remaining();
    const int storage = ReadInt(file);
    const int headerWords = ReadInt(file);
    const int version = ReadInt(file);
    const auto words = file.Read<std::uint32_t>();
    file.Take(8); // the number of objects and the size of the longest record
    return file && (storage == 1 || storage == 2) && headerWords == kHeaderWords &&
           (version == 0x100 || version == 0x300) && words <= available / 2;
}

} // namespace

Metafile ConvertWindowsMetafile(std::span<const std::uint8_t> bytes, CSize size, const std::optional<CRect>& window)
{
    constexpr std::uint32_t kPrefixWords = 3;
    ByteReader file(bytes);
    if (size.cx <= 0 || size.cy <= 0 || !ReadHeader(file))
        return {};

    CMetaFileDC dc;
    // Without a reference context the pixel size is kDefaultPixelSize, the value on which kPixel
    // is based.
    dc.CreateEnhanced(nullptr, CRect(CPoint(), size));
    WmfPlayer player(dc, size, window);
    while (true) {
        const auto words = file.Read<std::uint32_t>();
        const auto type = static_cast<WmfRecord>(file.Read<std::uint16_t>());
        // The length includes the prefix of 3 words, so a record of 5 has 4 bytes of fields. A
        // smaller value than 3 would wrap around in the subtraction below.
        if (words < kPrefixWords)
            return {};
        ByteReader fields(file.Take(2 * std::uint64_t{words - kPrefixWords}));
        player.Play(type, fields);
        // `file` fails when a record runs past the bytes, `fields` when it is too short for its
        // type. Either way all that was drawn so far is dropped.
        if (!file || !fields)
            return {};
        if (type == WmfRecord::End)
            return dc.CloseEnhanced();
    }
}

} // namespace zyr::detail
