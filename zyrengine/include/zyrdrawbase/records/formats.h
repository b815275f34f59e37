// How units look: the format records that a model stores by key, and the mapping onto the paper.
// Widths, heights and sizes are device units unless said otherwise.

#pragma once

#include "framework/cstring.h"
#include "framework/types.h"

/// Mark at the end of an arrow line, arc or dimension line. Other values draw none.
enum class ZYR_ARROW_TYPE : int { None = 0, Filled = 1, Open = 2, Diamond = 3, Dot = 4 };

/// Mark of a point. Other values draw none.
enum class ZYR_POINT_TYPE : int {
    None = 0,
    Dot = 1,
    Square = 2,
    Diamond = 3,
    Triangle = 4,
    Circle = 5,
    Cross = 6,
    Star = 7,
    Plus = 8,
    Dash = 9,
    BoldSquare = 10,
    BoldDiamond = 11,
    BoldTriangle = 12,
    BoldCircle = 13,
    BoldCross = 14,
    BoldStar = 15,
    BoldPlus = 16,
    BoldDash = 17,
    FlatRectangle = 18,
};

/// The point of a text's box that lies on the text's position.
enum class ZYR_POSITION_TYPE : int {
    LeftTop = 1,
    LeftMiddle = 2,
    LeftBottom = 3,
    CentreTop = 4,
    CentreMiddle = 5,
    CentreBottom = 6,
    RightTop = 7,
    RightMiddle = 8,
    RightBottom = 9,
};

/// Pattern that hatches a rectangle. Other values draw none.
enum class ZYR_HATCHING_TYPE : int {
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    Rising = 3, ///< from lower left to upper right on the page
    Falling = 4,
    Grid = 5,
    DiagonalGrid = 6,
    Dots = 7, ///< as large as hatchWidth, so invisible at width 0
    Discs = 8,
    Blocks = 9,
    Rings = 10,
    DoubleHorizontal = 11,
    DoubleVertical = 12,
    DoubleRising = 13,
    DoubleFalling = 14,
    DoubleGrid = 15,
    DoubleDiagonalGrid = 16,
    RingPairs = 19,
    Crosses = 21,
    Dashes = 22,
    Checkerboard = 23,
    Bricks = 24,
    Gravel = 25,
    HorizontalCylinder = 26, ///< 26 to 29: lines that crowd towards two edges, as on a round bar
    VerticalCylinder = 27,
    HorizontalCylinderEdges = 28,
    VerticalCylinderEdges = 29,
    RingsAndDashes = 30,
    RisingWithCrosses = 101,
    DoubleRisingWithCrosses = 102,
    TripleRisingWithCrosses = 103,
    HorizontalWithBlocks = 111,
    VerticalWithBlocks = 112,
    RisingWithBlocks = 113,
    FallingWithBlocks = 114,
    HorizontalWithSmallBlocks = 115,
    VerticalWithSmallBlocks = 116,
    RisingWithSmallBlocks = 117,
    FallingWithSmallBlocks = 118,
    RisingWithTicks = 121,
    FallingWithTicks = 122,
    GravelAndSand = 131,
};

/// Where the text of a dimension stands. On a linear dimension "Far" is the side of the line towards which positive
/// offsets (ratio2 to ratio4) move it, left of the way from the first point to the second; so with negative offsets a
/// "Far" text lies between the line and the measured points. On an angle "Far" is away from the centre.
enum class ZYR_DIMENSION_TYPE : int {
    Far = 0,
    InLine = 1,
    Near = 2,
    LeaderToFirst = 3,
    LeaderToSecond = 4,
    AlongFirstExtension = 5, ///< angles only
    AlongSecondExtension = 6,
    FarBeyondFirst = 7, ///< 7 to 12: beyond an end as the fallback placement, else as Far, InLine and Near
    FarBeyondSecond = 8,
    InLineBeyondFirst = 9,
    InLineBeyondSecond = 10,
    NearBeyondFirst = 11,
    NearBeyondSecond = 12,
};

namespace zyr {

using EndMark = ZYR_ARROW_TYPE;
using PointMark = ZYR_POINT_TYPE;
using TextAnchor = ZYR_POSITION_TYPE;
using Hatch = ZYR_HATCHING_TYPE;
using TextPlacement = ZYR_DIMENSION_TYPE;

inline constexpr COLORREF kBlack = 0x000000;
inline constexpr COLORREF kWhite = 0xFFFFFF;

/// Values of `T_ZYR_DRAW_FORMAT::lineStyle` and the other pen styles.
enum LineStyle : int { SolidLine = 0, DashLine = 1, DotLine = 2, DashDotLine = 3, DashDotDotLine = 4, NoLine = 5 };

/// Values of `T_ZYR_DRAW_FORMAT::extPenStyle`.
enum LineEnds : int { PlainPen = -1, RoundEnds = 0x10000, FlatEnds = 0x10200 };

inline constexpr int kDefaultNation = 1;
inline constexpr int kJapan = 4;

/// The display font of a nation or language code.
constexpr const wchar_t* FontOfNation(int nationCode)
{
    return nationCode == kJapan ? L"MS UI Gothic" : L"Arial";
}

} // namespace zyr

/// Look of points, lines and closed shapes.
struct T_ZYR_DRAW_FORMAT {
    COLORREF lineColor = zyr::kBlack;
    COLORREF fillColor = zyr::kWhite;
    COLORREF hatchColor = zyr::kBlack;
    bool isFill = false;
    bool isLine = true; ///< draw lines and outlines
    bool isHatch = false;
    int lineStyle = zyr::SolidLine;
    int extPenStyle = zyr::PlainPen; ///< end caps of a solid line
    int lineWidth = 1;               ///< also the size of a point mark
    int hatchWidth = 0;              ///< pen width of the pattern
    int hatchSize = 0;               ///< spacing of the pattern; below 1 there is none
    double arrowLength = 4.0;        ///< in line widths
    double arrowWidth = 4.0;         ///< in line widths
    ZYR_ARROW_TYPE arrowStart = ZYR_ARROW_TYPE::Filled;
    ZYR_ARROW_TYPE arrowEnd = ZYR_ARROW_TYPE::Filled;
    ZYR_HATCHING_TYPE hatchType = ZYR_HATCHING_TYPE::None;
    ZYR_POINT_TYPE pointType = ZYR_POINT_TYPE::Dot;

    void Init() { *this = {}; }
};

struct T_ZYR_TEXT_FORMAT {
    COLORREF color = zyr::kBlack;
    COLORREF bkColor = zyr::kWhite;
    bool isOpaque = false; ///< fill the background with bkColor
    int height = 10;       ///< below 1 nothing is drawn
    bool isNarrow = false; ///< characters half as wide as high
    CString fontName = L"Arial";
    ZYR_POSITION_TYPE position = ZYR_POSITION_TYPE::LeftTop;
    int escapement = 0; ///< tenths of a degree, counter-clockwise

    void Init() { *this = {}; }
};

/// Look of linear dimensions, angular dimensions and leaders.
struct T_ZYR_DIMENSION_FORMAT {
    bool byTextHeight = true; ///< the four ratios count text heights, else device units
    bool isArrow = true;      ///< draw the dimension line with its end marks
    bool isExtLine1 = true;   ///< draw the extension line of the first point
    bool isExtLine2 = true;
    COLORREF textColor = zyr::kBlack;
    COLORREF lineColor = zyr::kBlack;
    int lineWidth = 1;
    double arrowLength = 4.0; ///< in line widths
    double arrowWidth = 4.0;  ///< in line widths
    ZYR_ARROW_TYPE arrowType = ZYR_ARROW_TYPE::Filled;
    double ratio1 = 0.2; ///< gap between the dimension line and its text
    double ratio2 = 0.5; ///< gap between a measured point and its extension line
    double ratio3 = 1.5; ///< from the end of that gap to the dimension line
    double ratio4 = 0.5; ///< overshoot of the extension line
    ZYR_DIMENSION_TYPE dimType1 = ZYR_DIMENSION_TYPE::Far;
    bool dimOption = false; ///< a text that does not fit is placed by dimType2
    ZYR_DIMENSION_TYPE dimType2 = ZYR_DIMENSION_TYPE::LeaderToSecond;
    int textHeight = 10;
    bool isNarrow = false;
    CString fontName = L"Arial";
    double extLength1 = -1.0; ///< line outside the first point when the marks go outside, in mark lengths; < 0 is 2
    double extLength2 = -1.0;

    void Init(int nationCode = zyr::kDefaultNation) { *this = {.fontName = zyr::FontOfNation(nationCode)}; }
};

/// A chart's plot frame with the title, or its legend with the series labels.
struct T_ZYR_CHART_BOX_FORMAT {
    COLORREF lineColor = zyr::kBlack;
    COLORREF fillColor = zyr::kBlack;
    bool drawBox = true;
    bool fill = false;
    int penStyle = zyr::SolidLine;
    int width = 1;
    COLORREF textColor = zyr::kBlack;
    int textHeight = 10;
    CString font = L"Arial";

    void Init(int nationCode = zyr::kDefaultNation) { *this = {.font = zyr::FontOfNation(nationCode)}; }
};

struct T_ZYR_CHART_AXIS_FORMAT {
    COLORREF axisColor = zyr::kBlack; ///< the axis line and its ticks
    int axisPenStyle = zyr::SolidLine;
    int axisWidth = 1;
    COLORREF majorGridColor = zyr::kBlack;
    int majorGridPenStyle = zyr::SolidLine;
    int majorGridWidth = 1;
    COLORREF minorGridColor = zyr::kBlack;
    int minorGridPenStyle = zyr::SolidLine;
    int minorGridWidth = 1;
    COLORREF labelColor = zyr::kBlack;
    int labelHeight = 10;
    CString labelFont = L"Arial";
    COLORREF titleColor = zyr::kBlack;
    int titleHeight = 10;
    CString titleFont = L"Arial";
    int labelAngle = 0; ///< tenths of a degree, -900 to 900

    void Init(int nationCode = zyr::kDefaultNation)
    {
        *this = {.labelFont = zyr::FontOfNation(nationCode), .titleFont = zyr::FontOfNation(nationCode)};
    }
};

struct T_ZYR_CHART_FORMAT {
    T_ZYR_CHART_BOX_FORMAT plotBox;
    T_ZYR_CHART_BOX_FORMAT legendBox;
    T_ZYR_CHART_AXIS_FORMAT axisX;
    T_ZYR_CHART_AXIS_FORMAT axisY;
    bool reserved = false; ///< kept for the host; the library does not read it

    void Init(int nationCode = zyr::kDefaultNation)
    {
        plotBox.Init(nationCode);
        legendBox.Init(nationCode);
        axisX.Init(nationCode);
        axisY.Init(nationCode);
        reserved = false;
    }
};

/// Maps real (X, Y) to the paper: x = round(X / scaleX) + originX, y = originY - round(Y / scaleY).
struct T_ZYR_PAPER_FORMAT {
    int originX = 0;
    int originY = 0;
    double scaleX = 1.0; ///< real units per device unit; a negative scale mirrors the axis
    double scaleY = 1.0;

    void Init() { *this = {}; }
};
