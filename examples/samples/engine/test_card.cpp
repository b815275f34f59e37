// A picture of everything that a device context can draw.

#include "samples/engine/test_card.h"

#include "graphics/dc.h"
#include "samples/catalogue.h"

#include <vector>

namespace zyr::samples {
namespace {

// Draws a card that exercises pens, shapes, arcs, pixels, bitmaps and texts of a device context.
// DrawTestCard wraps the context and two scales in a TestCard, whose Draw runs the sections in a
// fixed order. Coordinates go through X and Y and angles through Turned, so one set of numbers
// serves both y directions. The sections share the state of the context, so a section that changes
// text alignment or colour has to put it back for the next.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(210, 30, 30);
constexpr COLORREF kGreen = RGB(0, 130, 60);
constexpr COLORREF kBlue = RGB(20, 70, 200);
constexpr COLORREF kYellow = RGB(255, 220, 90);

/// Its methods take the units of the card, y down.
class TestCard {
public:
    TestCard(CDC& dc, double scaleX, double scaleY) : m_dc(dc), m_scaleX(scaleX), m_scaleY(scaleY) {}

    void Draw()
    {
        m_dc.SetBkMode(TRANSPARENT);
        // This font serves the sections that select none of their own, such as DrawPenStyles and
        // DrawAnchors.
        Selection font(m_dc, Font({.lfHeight = 16}));
        DrawTitle();
        DrawPenStyles();
        DrawLineEnds();
        DrawBoxes();
        DrawPolygons();
        DrawArcs();
        DrawPixels();
        DrawAnchors();
        DrawTurnedTexts();
        DrawFonts();
    }

private:
    int X(int x) const { return Round(x * m_scaleX); }
    int Y(int y) const { return Round(y * m_scaleY); }
    // A negative y scale mirrors the card, so angles change sign to keep their turn: 20 becomes
    // -20.
    int Turned(int angle) const { return m_scaleY < 0 ? -angle : angle; }
    CPen Pen(int style, int width, COLORREF color) const { return {style, X(width), color}; }
    void Text(int x, int y, const CString& text) { m_dc.TextOutW(X(x), Y(y), text); }
    void Line(int x1, int y1, int x2, int y2) { m_dc.Polyline(Points({{x1, y1}, {x2, y2}})); }

    // Takes a copy, so the points can be scaled in place and braced lists can be passed directly.
    std::vector<CPoint> Points(std::vector<CPoint> points) const
    {
        for (CPoint& point : points)
            point = {X(point.x), Y(point.y)};
        return points;
    }

    CFont Font(LOGFONT font) const
    {
        // The height is scaled by X and not Y, so it stays positive on a mirrored card. GDI reads
        // the sign of a font height as a choice between cell height and character height.
        font.lfHeight = X(font.lfHeight);
        font.lfWidth = X(font.lfWidth);
        font.lfEscapement = Turned(font.lfEscapement);
        if (font.lfFaceName.IsEmpty())
            font.lfFaceName = L"Arial";
        return CFont(font);
    }

    void DrawTitle()
    {
        Selection brush(m_dc, CBrush::Hollow());
        Selection font(m_dc, Font({.lfHeight = 28, .lfWeight = FW_BOLD}));
        m_dc.Rectangle(X(8), Y(8), X(772), Y(572));
        Line(8, 52, 771, 52);
        // DT_VCENTER works only together with DT_SINGLELINE.
        m_dc.DrawText(L"Test card", {X(8), Y(8), X(772), Y(52)}, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }

    void DrawPenStyles()
    {
        const CString names[] = {L"solid", L"dash", L"dot", L"dash dot", L"dash dot dot", L"null"};
        // The pen styles PS_SOLID to PS_NULL are the numbers 0 to 5 and index the names. The last
        // row shows a name with no line beside it.
        for (int style = PS_SOLID; style <= PS_NULL; ++style) {
            Selection pen(m_dc, Pen(style, 1, kBlack));
            Text(24, 66 + 20 * style, names[style]);
            Line(120, 74 + 20 * style, 280, 74 + 20 * style);
        }
    }

    void DrawLineEnds()
    {
        int y = 78;
        for (const int endCap : {PS_ENDCAP_ROUND, PS_ENDCAP_FLAT}) {
            CPen geometric;
            // End caps apply to geometric pens, hence ExtCreatePen. With a width of 16, the round
            // cap reaches 8 beyond each end of the line, while the flat one stops at it.
            geometric.ExtCreatePen(PS_GEOMETRIC | endCap, X(16), kBlue);
            Selection pen(m_dc, geometric);
            Line(320, y, 440, y);
            y += 28;
        }
        // GDI draws a dashed pen from CreatePen solid once it is wider than one device unit.
        Selection wideDashes(m_dc, Pen(PS_DASH, 5, kGreen));
        m_dc.Polyline(Points({{320, 170}, {350, 132}, {380, 170}, {440, 140}}));
        // A very short line with a pen 50 wide shows as a round dot.
        Selection dot(m_dc, Pen(PS_SOLID, 50, kRed));
        Line(500, 110, 501, 110);
    }

    void DrawBoxes()
    {
        Selection pen(m_dc, Pen(PS_SOLID, 2, kBlue));
        Selection brush(m_dc, CBrush(kYellow));
        // The corners are given from right to left and bottom to top, to show that their order
        // does not matter.
        m_dc.Rectangle(X(640), Y(120), X(560), Y(68));
        m_dc.Ellipse(X(660), Y(68), X(756), Y(120));
        // The negative height makes the fill run upwards, from 180 to 136.
        m_dc.PatBlt(X(560), Y(180), X(20), Y(-44));

        Selection dashes(m_dc, Pen(PS_DASHDOT, 1, kRed));
        Selection hollow(m_dc, CBrush::Hollow());
        m_dc.Rectangle(X(592), Y(136), X(680), Y(180));
        m_dc.Ellipse(X(700), Y(130), X(756), Y(186));
    }

    void DrawPolygons()
    {
        Selection brush(m_dc, CBrush(kYellow));
        // The edges of the star cross, so its centre depends on the fill mode: under GDI's
        // default, ALTERNATE, it stays empty.
        m_dc.Polygon(Points({{80, 204}, {112, 300}, {28, 240}, {132, 240}, {48, 300}}));

        Selection pen(m_dc, Pen(PS_NULL, 0, kBlack));
        Selection green(m_dc, CBrush(kGreen));
        // The two polygons share the edge from (240, 210) to (156, 300). The null pen draws no
        // outline that could hide a gap or an overlap there.
        m_dc.Polygon(Points({{156, 210}, {240, 210}, {156, 300}}));
        m_dc.Polygon(Points({{240, 210}, {240, 270}, {156, 300}}));
        m_dc.Ellipse(X(254), Y(236), X(294), Y(276));
    }

    void DrawArcs()
    {
        Selection pen(m_dc, Pen(PS_SOLID, 3, kRed));
        // AngleArc first draws a line from the current position to the start of the arc. Starting
        // at the centre therefore adds a spoke.
        m_dc.MoveTo(X(370), Y(260));
        m_dc.AngleArc(X(370), Y(260), X(48), Turned(20), Turned(250));

        Selection dashes(m_dc, Pen(PS_DASH, 1, kBlue));
        // Here the current position is already the start of the arc, 90 above its centre, so no
        // joining line appears.
        m_dc.MoveTo(X(450), Y(210));
        m_dc.AngleArc(X(450), Y(300), X(90), Turned(90), Turned(-90));
    }

    void DrawPixels()
    {
        for (int i = 0; i < 36; ++i)
            m_dc.SetPixel(X(572 + i % 6 * 8), Y(216 + i / 6 * 8), kBlack);

        BitmapDC flag(32, 24);
        // All three fills start at the same corner, so they must go from large to small: 32 by 24,
        // 16 by 12, then 8 by 6.
        for (const auto& [color, size] : {std::pair(kYellow, 32), std::pair(kBlue, 16), std::pair(kRed, 8)}) {
            Selection brush(flag, CBrush(color));
            flag.PatBlt(0, 0, size, size * 3 / 4);
        }
        // Enlarges the bitmap three times. The picture differs in every corner direction, so a
        // flip would be noticed.
        m_dc.StretchBlt(X(650), Y(212), X(96), Y(72), &flag, 0, 0, 32, 24);
    }

    void DrawAnchors()
    {
        Selection pen(m_dc, Pen(PS_SOLID, 1, kRed));
        int y = 332;
        for (const UINT vertical : {TA_TOP, TA_BASELINE, TA_BOTTOM}) {
            int x = 32;
            for (const UINT horizontal : {TA_LEFT, TA_CENTER, TA_RIGHT}) {
                // The cross is centred on the point passed to Text, so each word shows its
                // alignment against it.
                Line(x - 8, y, x + 9, y);
                Line(x, y - 8, x, y + 9);
                m_dc.SetTextAlign(horizontal | vertical);
                Text(x, y, L"Anchor");
                x += 100;
            }
            y += 50;
        }
        // Later sections place their texts by the top left corner, so the alignment must be put
        // back.
        m_dc.SetTextAlign(TA_LEFT | TA_TOP);
    }

    void DrawTurnedTexts()
    {
        m_dc.SetTextColor(kBlue);
        for (const int degrees : {0, 45, 90, 150, 210, 300}) {
            // lfEscapement counts tenths of a degree, so 45 becomes 450. All the texts start at
            // one point, and their leading spaces keep the words apart around it.
            Selection font(m_dc, Font({.lfHeight = 18, .lfEscapement = 10 * degrees}));
            Text(380, 410, Format(L"        Fy %d", degrees));
        }
        m_dc.SetTextColor(kBlack);
    }

    void DrawFonts()
    {
        const std::pair<LOGFONT, CString> specimens[] = {
            {{.lfHeight = 20, .lfWeight = FW_BOLD}, L"Bold 12-D25"},
            {{.lfHeight = 20, .lfItalic = true}, L"Italic 500 x 500"},
            {{.lfHeight = 20, .lfUnderline = true}, L"Underlined"},
            {{.lfHeight = 20, .lfWidth = 7}, L"Seven units per letter"},
            {{.lfHeight = 20, .lfFaceName = L"Arial Narrow"}, L"Arial Narrow"},
            {{.lfHeight = 11}, L"Small print: cover 40 mm, D10@150"},
        };
        int y = 322;
        for (const auto& [description, text] : specimens) {
            Selection font(m_dc, Font(description));
            Text(540, y, text);
            y += 28;
        }

        Selection font(m_dc, Font({.lfHeight = 24}));
        Text(24, 500, L"φMn σ ε Δ    90˚ √ ■ ㆍ ㎡");
        // Arial has no Hangul or Japanese characters, so these two lines depend on font
        // substitution.
        Text(24, 534, L"철근 콘크리트 기둥");
        Text(300, 534, L"鉄筋コンクリート");
        // The opaque mode and the yellow background are not put back, so this must stay the last
        // thing that the card draws.
        m_dc.SetBkMode(OPAQUE);
        m_dc.SetBkColor(kYellow);
        Text(540, 534, L" Opaque ");
    }

    CDC& m_dc;
    double m_scaleX;
    double m_scaleY;
};

const Family kCard("engine", [](const Family& engine) {
    // A metafile has y pointing up, so the card is mirrored for it by a scale of -1.
    const auto draw = [](const Canvas& canvas) { DrawTestCard(*canvas.dc, 1, canvas.metafile ? -1 : 1); };
    engine.Add("test_card", draw, kTestCardSize);
});

} // namespace

void DrawTestCard(CDC& dc, double scaleX, double scaleY)
{
    TestCard(dc, scaleX, scaleY).Draw();
}

} // namespace zyr::samples
