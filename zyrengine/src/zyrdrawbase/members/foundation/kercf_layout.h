// The format keys and the sizes that the views of a footing under a row of columns share.

#pragma once

#include "zyrdrawbase/members/foundation/zyrdrawbasekercf.h"

namespace zyr::kercf {

enum DrawKey {
    CentreLine = 1,
    PlanFooting = 2,
    PlanColumn = 3,
    SectionFooting = 4,
    Stub = 5,
    SectionOutline = 6,
    StubShading = 7,
    ColumnBar = 8,
    ColumnHoop = 9,
    Ground = 10,
    ZoneBar = 11,
    TransverseBar = 12,
    SpanBar = 13,
    BarLeader = 14,
    WholeDepthPerimeter = 15,
    OtherPerimeter = 16,
    GoverningPerimeter = 17,
    BeamLine = 18,
    ColumnMark = 19,
    ValueMark = 20,
    DiagramOutline = 100,
    FirstBand = 101,
};

enum TextKey {
    Caption = 1,
    ColumnName = 2,
    GroundValue = 3,
    BarTextRightward = 4,
    BarTextLeftward = 5,
    ValueAtJ = 6,
    ValueAtI = 7,
    HoggingMoment = 8,
    SaggingMoment = 9,
    FirstShear = 10,
    SecondShear = 11,
};

/// The side on which a dimension that runs rightward or upward is drawn.
enum DimensionKey { AboveOrLeft = 1, Below = 2 };

/// From a hoop to the centre of a column's bar, in bar diameters.
inline constexpr double kBarInset = 1.25;

struct ColumnSize {
    double width = 0;
    double depth = 0;
};

/// The schematic reinforcement of a column.
struct ColumnRebar {
    double inset = 0; ///< of the hoop, from the face
    double diameter = 0;
};

ColumnSize GetColumnSize(const ZYRDRAW_KERCF_COLM& column);
double GetColmSizeMax(const ZYRDRAW_KERCF_COLM& column);
double GetColmSizeMin(const ZYRDRAW_KERCF_COLM& column);
double GetColmSizeMax(const ZYRDRAW_KERCF& footing);
double GetColmSizeMin(const ZYRDRAW_KERCF& footing);
double GetColmSizeMaxY(const ZYRDRAW_KERCF& footing);
/// The height of the column stubs in the section.
double GetColmHeight(const ZYRDRAW_KERCF& footing);
ColumnRebar GetColumnRebar(const ZYRDRAW_KERCF& footing, int index);

/// The footing's length.
double GetFootSize(const ZYRDRAW_KERCF& footing);
/// The columns' distances from the left end; none for a single column.
CArray<double> GetColumnPosition(const ZYRDRAW_KERCF& footing);
/// An index beyond the row gives the last column; a single column stands at the footing's centre.
T_ZYR_POINT GetColumnCenter(const ZYRDRAW_KERCF& footing, const T_ZYR_POINT& centre, int index);

} // namespace zyr::kercf
