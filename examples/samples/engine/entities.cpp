// Boards of the engine's building blocks: the kinds of unit, marks, text anchors and dimension placements.

#include "samples/catalogue.h"
#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

#include <iterator>

namespace zyr::samples {
namespace {

// Draws boards of captioned cells that show the engine's units and their formats side by side. A
// Board owns one model: Cell moves on to the next place, Add stores a format and a unit shifted to
// that place, and Draw converts and draws everything at once. The functions below fill one board
// each, often by looping over the values of an enumeration, so the number of cells has to suit the
// columns and rows they ask for. Cell must be called before the first Add.
constexpr COLORREF kBlue = RGB(0, 70, 170);
constexpr COLORREF kRed = RGB(210, 30, 30);
constexpr COLORREF kGrey = RGB(150, 150, 150);
constexpr COLORREF kPaleBlue = RGB(205, 225, 250);

constexpr T_ZYR_DRAW_FORMAT kGuide{.lineColor = kGrey};
constexpr T_ZYR_DRAW_FORMAT kStroke{.lineColor = kBlue, .lineWidth = 2, .arrowLength = 7, .arrowWidth = 5};
// End marks are switched off because this format also serves the Arc cell, and arcs take end
// marks, as DrawEndMarks shows.
constexpr T_ZYR_DRAW_FORMAT kFilled{.lineColor = kBlue,
                                    .fillColor = kPaleBlue,
                                    .isFill = true,
                                    .lineWidth = 2,
                                    .arrowStart = EndMark::None,
                                    .arrowEnd = EndMark::None};

/// A grid of captioned cells, filled row by row. Real units are device units, counted from the middle of the cell.
class Board {
public:
    // The cell size is a whole number, so pixels left over by the division stay empty at the right
    // and bottom.
    Board(const Canvas& canvas, int columns, int rows)
        : m_canvas(canvas), m_columns(columns), m_cell(canvas.rect.Width() / columns, canvas.rect.Height() / rows)
    {
        m_model.SetCDC(canvas.dc);
        m_model.m_painter.SetIsEMF(canvas.metafile);
        // Puts the origin in the middle of the first cell. On a canvas of 1000 by 540 with 5
        // columns and 3 rows, cells are 200 by 180 and the origin lies 100 right of and 90 below
        // the corner.
        m_model.m_paperFormat = {canvas.rect.left + m_cell.cx / 2, canvas.rect.top + m_cell.cy / 2};
    }

    /// Goes on to the next cell.
    Board& Cell(const CString& caption)
    {
        // The index must move before the two calls of Add below, or the frame and the caption
        // would land in the previous cell.
        ++m_index;
        // Leaves 3 units between the frame and the edge of the cell, so neighbouring frames do not
        // touch: a width of 200 gives 97.
        const double halfWidth = m_cell.cx / 2 - 3;
        const double halfHeight = m_cell.cy / 2 - 3;
        Add({.lineColor = RGB(220, 220, 220)},
            T_ZYR_RECT_R_GROUP{{{-halfWidth, -halfHeight}, {halfWidth, halfHeight}}});
        return Add({.height = 14}, T_ZYR_TEXT_R_GROUP{{caption, {4 - halfWidth, halfHeight - 3}}});
    }

    // Kind is deduced from the group alone. The format type then follows from it, which lets
    // callers write the format as a plain braced list.
    template <UnitKind Kind, class Record>
    Board& Add(const typename RecordsOf<Kind>::Format& format, Group<Kind, Record> group)
    {
        // Cell 7 on a board of 5 columns is in column 2, row 1. With cells of 200 by 180, its
        // units move by 400 and -180, negative because real y points up.
        const int column = m_index % m_columns;
        const int row = m_index / m_columns;
        // Each unit gets a new key, so a later format never replaces that of an earlier unit.
        Store(++m_formatKey, format);
        m_model.AddDrawUnit(m_formatKey, std::move(group),
                            {.moveX = 1.0 * column * m_cell.cx, .moveY = -1.0 * row * m_cell.cy});
        return *this;
    }

    void Draw()
    {
        // Conversion comes before drawing, and the canvas is given the model last, when it is
        // complete.
        m_model.ConvertDrawData();
        m_model.Draw();
        m_canvas.Keep(m_model);
    }

private:
    // The overloads pick the model's map by the type of the format, so Add needs no branch for
    // each kind of unit.
    void Store(int key, const T_ZYR_DRAW_FORMAT& format) { m_model.m_drawFormats[key] = format; }
    void Store(int key, const T_ZYR_TEXT_FORMAT& format) { m_model.m_textFormats[key] = format; }
    void Store(int key, const T_ZYR_DIMENSION_FORMAT& format) { m_model.m_dimensionFormats[key] = format; }

    Canvas m_canvas;
    CZyrDrawBase_DrawCtrl m_model;
    int m_columns;
    CSize m_cell;
    // Starts before the first cell, so that the first call of Cell gives 0. On a board of several
    // columns, a unit added earlier would fall one column to the left.
    int m_index = -1;
    int m_formatKey = 0;
};

T_ZYR_DIMENSION_FORMAT DimensionFormat(TextPlacement placement = TextPlacement::Far)
{
    return {.lineColor = kBlue, .arrowLength = 8, .arrowWidth = 6, .dimType1 = placement, .textHeight = 14};
}

T_ZYR_DIMENSION_FORMAT AngleFormat(TextPlacement placement = TextPlacement::Far)
{
    // Angles share the look of linear dimensions, so a change to DimensionFormat reaches them too,
    // and only ratio3 is their own.
    T_ZYR_DIMENSION_FORMAT format = DimensionFormat(placement);
    format.ratio3 = 4.0;
    return format;
}

void DrawUnitKinds(const Canvas& canvas)
{
    // The fifteen kinds below fill the grid exactly. One more would need another row, or it would
    // fall below the canvas.
    Board board(canvas, 5, 3);
    board.Cell(L"Point").Add({.lineColor = kBlue, .lineWidth = 10},
                             T_ZYR_POINT_R_GROUP{{-40, -30}, {0, -30}, {40, -30}, {-40, 30}, {40, 30}});
    board.Cell(L"Line");
    // A format applies to a whole group, so every line style needs an Add of its own.
    for (int style = SolidLine; style <= DashDotDotLine; ++style) {
        const double y = 35.0 - 20 * style;
        board.Add({.lineColor = kBlue, .lineStyle = style}, T_ZYR_LINE_R_GROUP{{{-75, y}, {75, y}}});
    }
    board.Cell(L"Arrow line").Add(kStroke, T_ZYR_ARROWLINE_R_GROUP{{{-60, -45}, {60, 40}}});
    board.Cell(L"Circle").Add(kFilled, T_ZYR_CIRCLE_R_GROUP{{{0, 0}, 50}});
    board.Cell(L"Donut").Add(kFilled, T_ZYR_DONUT_R_GROUP{{{0, 0}, 50, 32}});
    board.Cell(L"Ellipse").Add(kFilled, T_ZYR_ELLIPSE_R_GROUP{{{-70, -40}, {70, 40}}});
    board.Cell(L"Rectangle").Add(kFilled, T_ZYR_RECT_R_GROUP{{{-65, -45}, {65, 45}}});
    board.Cell(L"Arc").Add(kFilled, T_ZYR_ARC_R_GROUP{{{0, 0}, 55, 20, 120}, {{0, -25}, 35, 60, -270}});
    board.Cell(L"Polyline")
        .Add(kStroke, T_ZYR_POLYLINE_R_GROUP{{{{-70, 35}, {-70, -30}, {45, -30, 25}, {45, 20}, {10, 20}}}});
    board.Cell(L"Polygon")
        .Add(kFilled, T_ZYR_POLYGON_R_GROUP{
                          {{{-50, -55}, {55, -55}, {55, -35}, {-10, -35, -6}, {-30, -15}, {-30, 40, 10}, {-50, 40}}}});
    board.Cell(L"Arrow polyline")
        .Add(kStroke, T_ZYR_ARROWPOLYLINE_R_GROUP{{{{-70, -40}, {-20, -40}, {20, 30}, {70, 30}}}});
    board.Cell(L"Text").Add(
        {.bkColor = kPaleBlue, .isOpaque = true, .height = 22, .position = TextAnchor::CentreMiddle},
        T_ZYR_TEXT_R_GROUP{{L"f`ck$ = 24 N/mm^2\n12-D25", {0, 0}}});
    // The dimensions repeat the corners of the guide rectangle. Their texts are given and not
    // measured: a width of 100 is labelled 1,000.
    board.Cell(L"Dimension")
        .Add(kGuide, T_ZYR_RECT_R_GROUP{{{-40, -55}, {60, 15}}})
        .Add(DimensionFormat(),
             T_ZYR_DIMENSION_R_GROUP{{L"1,000", {-40, 15}, {60, 15}}, {L"700", {-40, -55}, {-40, 15}}});
    board.Cell(L"Angle").Add(AngleFormat(), T_ZYR_DIMANGLE_R_GROUP{{L"60\u00B0", {-45, -40}, 0, 60}});
    board.Cell(L"Leader").Add(DimensionFormat(),
                              T_ZYR_DIMLEADERLINE_R_GROUP{{L"D10@200", true, {{-70, -15}, {-30, 25}, {-20, 25}}},
                                                          {L"4-D22", false, {{70, -60}, {30, -30}, {20, -30}}}});
    board.Draw();
}

void DrawPointMarks(const Canvas& canvas)
{
    Board board(canvas, 6, 3);
    // Walks the numeric values of the enumeration, so the marks from Dot to FlatRectangle must
    // stay consecutive.
    for (int mark = static_cast<int>(PointMark::Dot); mark <= static_cast<int>(PointMark::FlatRectangle); ++mark) {
        T_ZYR_DRAW_FORMAT format{
            .lineColor = kBlue, .fillColor = kPaleBlue, .lineWidth = 24, .pointType = PointMark{mark}};
        board.Cell(Format(L"Mark %d", mark)).Add(format, T_ZYR_POINT_R_GROUP{{-25, -5}});
        // Changing the format here does not affect the first point, because Add has already stored
        // a copy under its own key.
        format.isFill = true;
        board.Add(format, T_ZYR_POINT_R_GROUP{{25, -5}});
    }
    board.Draw();
}

void DrawEndMarks(const Canvas& canvas)
{
    // The names are looked up by the value of EndMark, so their order must follow it. Their count
    // also sets the number of columns.
    const CArray<CString> names{L"None", L"Filled", L"Open", L"Diamond", L"Dot"};
    Board board(canvas, names.GetSize(), 1);
    for (int mark = 0; mark < names.GetSize(); ++mark) {
        T_ZYR_DRAW_FORMAT format = kStroke;
        format.arrowStart = format.arrowEnd = EndMark{mark};
        board.Cell(names[mark]).Add(format, T_ZYR_ARROWLINE_R_GROUP{{{-70, 110}, {70, 110}}});
        board.Add(format, T_ZYR_ARROWPOLYLINE_R_GROUP{{{{-70, 30}, {-20, 80}, {70, 50}}}});
        // The two arcs turn in opposite directions, 140 and -135, so the marks are seen on both.
        board.Add(format, T_ZYR_ARC_R_GROUP{{{0, -60}, 65, 20, 140}, {{0, -75}, 60, 0, -135}});
    }
    board.Draw();
}

void DrawAnchors(const Canvas& canvas, int escapement)
{
    Board board(canvas, 3, 3);
    // Cells fill row by row, so this order puts anchors 1, 4 and 7 in the top row and 1, 2 and 3
    // down the first column.
    for (const int anchor : {1, 4, 7, 2, 5, 8, 3, 6, 9}) {
        board.Cell(Format(L"Anchor %d", anchor));
        board.Add({.height = 20, .position = TextAnchor{anchor}, .escapement = escapement},
                  T_ZYR_TEXT_R_GROUP{{L"A`s$ = 507 mm^2\nf`y$ = 400", {0, 0}}});
        // The cross marks the very point that the text is anchored to, and it is added later so
        // that it goes over the letters.
        board.Add({.lineColor = kRed, .lineWidth = 14, .pointType = PointMark::Plus}, T_ZYR_POINT_R_GROUP{{0, 0}});
    }
    board.Draw();
}

// Indexed by the value of TextPlacement, so a placement that is inserted or moved there needs the
// same change here.
constexpr const wchar_t* kPlacementNames[] = {L"Far",
                                              L"In line",
                                              L"Near",
                                              L"Leader to first",
                                              L"Leader to second",
                                              L"Along first extension",
                                              L"Along second extension",
                                              L"Far, beyond first",
                                              L"Far, beyond second",
                                              L"In line, beyond first",
                                              L"In line, beyond second",
                                              L"Near, beyond first",
                                              L"Near, beyond second"};

/// In each cell a long dimension, whose text fits, above a short one, whose text does not.
void DrawLinearPlacements(const Canvas& canvas)
{
    // Thirteen placements and the two extra cells after the loop fill the 15 places.
    Board board(canvas, 5, 3);
    for (int placement = 0; placement < std::ssize(kPlacementNames); ++placement) {
        T_ZYR_DIMENSION_FORMAT format = DimensionFormat(TextPlacement{placement});
        format.dimOption = true;
        // Both types get the same placement, so the long and the short dimension each follow the
        // caption.
        format.dimType2 = format.dimType1;
        board.Cell(kPlacementNames[placement])
            .Add(format, T_ZYR_DIMENSION_R_GROUP{{L"1,400", {-70, 5}, {70, 5}}, {L"250.0", {-13, -80}, {13, -80}}});
    }

    // The same two points are given in both orders, which shows how the direction affects the
    // text.
    board.Cell(L"Turned").Add(
        DimensionFormat(), T_ZYR_DIMENSION_R_GROUP{{L"1,080", {-40, -50}, {50, 10}}, {L"1,080", {50, 10}, {-40, -50}}});
    // The points are only 0.2 apart, less than one device unit.
    board.Cell(L"Too short to see")
        .Add(DimensionFormat(TextPlacement::LeaderToSecond), T_ZYR_DIMENSION_R_GROUP{{L"2.3", {30, -30}, {30, -29.8}}});
    board.Draw();
}

void DrawAngleAndLeaderPlacements(const Canvas& canvas)
{
    Board board(canvas, 5, 2);
    // Angles use the first seven names and leaders the first three, which together fill the ten
    // cells.
    for (int placement = 0; placement <= static_cast<int>(TextPlacement::AlongSecondExtension); ++placement)
        board.Cell(kPlacementNames[placement])
            .Add(AngleFormat(TextPlacement{placement}), T_ZYR_DIMANGLE_R_GROUP{{L"70\u00B0", {-45, -50}, 10, 70}});
    for (int placement = 0; placement <= static_cast<int>(TextPlacement::Near); ++placement) {
        board.Cell(kPlacementNames[placement]);
        board.Add(DimensionFormat(TextPlacement{placement}),
                  T_ZYR_DIMLEADERLINE_R_GROUP{{L"D10@200", true, {{-70, 0}, {-30, 40}, {-20, 40}}},
                                              {L"4-D22", false, {{70, -70}, {30, -35}, {20, -35}}}});
    }
    board.Draw();
}

const Family kEntities("engine", [](const Family& engine) {
    engine.Add("unit_kinds", DrawUnitKinds, {1000, 540});
    engine.Add("point_marks", DrawPointMarks, {780, 300});
    engine.Add("end_marks", DrawEndMarks, {1000, 320});
    engine.Add("text_anchors", [](const Canvas& canvas) { DrawAnchors(canvas, 0); }, {900, 450});
    engine.Add("text_anchors_turned", [](const Canvas& canvas) { DrawAnchors(canvas, 300); }, {900, 720});
    engine.Add("dimension_placements", DrawLinearPlacements, {1000, 600});
    engine.Add("angle_and_leader_placements", DrawAngleAndLeaderPlacements, {1000, 400});
});

} // namespace
} // namespace zyr::samples
