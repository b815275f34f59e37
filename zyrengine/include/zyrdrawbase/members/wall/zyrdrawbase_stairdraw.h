// A straight stair of reinforced concrete or of steel, and its analysis model.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/members/wall/detail_drawer.h"
#include "zyrdrawbase/records/result_model.h"

#include <cstdint>

namespace zyr {

/// Any other value draws the concrete stair, whatever `bSteel` says.
enum class StairView : int { Stair = 0, Moment = 1, Shear = 2 };

/// The two values mean different things in concrete and in steel. Any other value draws no supports and no framing.
enum class StairSupport : int {
    SideWalls = 0,     ///< concrete: the landings rest on walls along their long sides
    Ends = 1,          ///< concrete: the stair spans between its two ends
    FullStringers = 0, ///< steel: the stringers run the full length, the joists across the landings
    CrossBeams = 1,    ///< steel: flight stringers span between cross beams, the joists run along the landings
};

/// The support at one end of a stair; drawn white, black and grey.
enum class StairEnd : int { None = 0, Pinned = 1, Fixed = 2, Roller = 3 };

} // namespace zyr

/// The bars of a landing or of the flight. Here and below, all lengths share one unit.
struct ZYRDRAW_EACHREBAR_STAIR {
    CString strLabelTop;         ///< label of the top longitudinal bars
    CString strLabelBot;         ///< label of the bottom longitudinal bars
    CString strCrossTop;         ///< label of the top cross bars
    double dCrossTopSpacing = 0; ///< in the flight, the spacing of both layers
    CString strCrossBot;         ///< label of the bottom cross bars
    double dCrossBotSpacing = 0;
};

/// The extra cross bars at each junction of a landing and the flight.
struct ZYRDRAW_STAIR_REBAR_END {
    bool bUse = false;       ///< the bars are drawn; their room is kept free in any case
    std::int64_t nCount = 0; ///< in the top and the bottom row together
    double dGap = 0;         ///< clear gap between neighbours
    CString strBar;          ///< such as "D16"
};

/// The forces of one element at equally spaced stations from its node i to its node j.
struct ZYRDRAW_STAIR_FORCE {
    CArray<double> arShear;
    CArray<double> arMoment;
};

struct ZYRDRAW_STAIR_STL_MEMBER {
    CString strShape;     ///< steel shape code, such as "H"
    double dDim[26] = {}; ///< the section's sizes that go with the code
    double dDepth = 0;    ///< overall depth
    double dBreadth = 0;  ///< overall width
    CString strName;      ///< written in labels
    double dSpacing = 0;  ///< of joists; of a column, its angle in plan in degrees
};

struct ZYRDRAW_STAIR {
    zyr::StairView nDrawType = zyr::StairView::Stair;
    zyr::StairSupport nSupportType = zyr::StairSupport::SideWalls;
    zyr::StairEnd nLeftEndType = zyr::StairEnd::None;  ///< at the lower landing
    zyr::StairEnd nRightEndType = zyr::StairEnd::None; ///< at the upper landing
    int nBarRadius = 0;                                ///< of every drawn bar
    double dLandingThick = 0;
    double dWaistThick = 0; ///< of the flight, square to its slope
    double dCover = 0;      ///< from the faces to the longitudinal bars
    double dWallThick = 0;  ///< of the supporting walls
    double dLanding1 = 0;   ///< length of the lower landing
    double dLanding2 = 0;   ///< length of the upper landing
    double dRun = 0;        ///< horizontal length of the flight
    double dHeight = 0;     ///< of the storey; a concrete stair climbs it in one flight, a steel stair in two
    double dWidth = 0;      ///< the depth of the plan
    double dLeaderUnit = 0; ///< base length of the section's leaders

    CArray<ZYRDRAW_EACHREBAR_STAIR> arRebar; ///< lower landing, upper landing, flight; a concrete stair needs all three
    ZYRDRAW_STAIR_REBAR_END EndRebar;

    CArray<ZYRDRAW_RESULT_MODEL_NODE> arNode; ///< in the x-z plane
    CArray<ZYRDRAW_RESULT_MODEL_BEAM> arBeam; ///< node numbers are positions in arNode, from 1
    CArray<ZYRDRAW_STAIR_FORCE> arForce;      ///< one for each element

    bool bSteel = false;
    ZYRDRAW_STAIR_STL_MEMBER ST1; ///< stringer
    ZYRDRAW_STAIR_STL_MEMBER ST2; ///< cross beam
    ZYRDRAW_STAIR_STL_MEMBER ST3; ///< flight stringer between cross beams
    ZYRDRAW_STAIR_STL_MEMBER ST4; ///< landing joist
    double dPlateT = 0;           ///< thickness of the tread plate
    double dPlateH1 = 0;          ///< height of its first edge; 0 for no upstand
    double dPlateH2 = 0;          ///< height of its second edge; 0 for no upstand
    double dPlateW = 0;           ///< its width, and the pitch of the treads
    bool bColumn = false;         ///< columns stand at the outer ends of the landings
    ZYRDRAW_STAIR_STL_MEMBER COL;
};

/// Draws a stair's section above its plan, or the moment or shear diagram of its analysis model.
///
/// `Draw_Stair` makes a whole picture. The other operations add its parts, in the layout of the last `Draw_Shape`:
/// x runs from the outer end of the lower landing, y up from the upper floor, and angles are degrees. A missing entry
/// of `arRebar` or `arForce`, or a node number below 1, throws the invalid-argument exception.
class CZyrDrawBase_StairDraw : public zyr::DetailDrawer<CZyrDrawBase_Common> {
public:
    /// A compact picture has no bar labels and bar marks, and a margin only at the bottom.
    void Draw_Stair(CDC* dc, const ZYRDRAW_STAIR& stair, bool compact);

    void Set_EntityFormat() override;
    void Draw_Shape(const ZYRDRAW_STAIR& stair);
    void Draw_Section(const ZYRDRAW_STAIR& stair);
    void Draw_Section_Stl(const ZYRDRAW_STAIR& stair);
    void Draw_Moment(const ZYRDRAW_STAIR& stair);
    void Draw_Shear(const ZYRDRAW_STAIR& stair);

    /// As `CZyrDrawBase_Tool` writes numbers.
    static CString FormatNum(double value, bool zeroAsNumber, bool trimZeros);
    static CString RemoveZeroUnderDecimalPoint(double value);
    static void RemoveZeroUnderDecimalPoint(CString& text);

protected:
    using Point = T_ZYR_POINT;

    enum ResultKind { Moment = 1, Shear = 2 };

    struct Layout {
        double start = 0;       ///< x of the lower landing's outer end
        double flightStart = 0; ///< x of the flight's foot
        double flightEnd = 0;   ///< x of the flight's head
        double end = 0;         ///< x of the upper landing's outer end
        double upperFloor = 0;  ///< y in the section
        double lowerFloor = 0;  ///< y in the section
        double planTop = 0;     ///< y in the plan
        double planBottom = 0;  ///< y in the plan
        double planMiddle = 0;  ///< y in the plan
        double barRadius = 0;
        double landingThick = 0;
        double cover = 0;
        double flightThick = 0;
        double leaderUnit = 0;
        double labelOffset = 0;   ///< of a force value from its diagram
        double barOffset = 0;     ///< between the lines of the top and the bottom bars in plan
        double halfWell = 0;      ///< half the gap along the middle of the plan
        double axisExtension = 0; ///< of the centre lines beyond the stair
        double slope = 0;

        double PlanWidth() const { return planTop - planBottom; }
        /// Of the circles and slots that mark bars in plan.
        double MarkRadius() const { return 5 * barOffset / 12; }
    };

    // Frame and concrete section

    void Draw_CenterLine(const ZYRDRAW_STAIR& stair);
    void Draw_Stair_Sect(const ZYRDRAW_STAIR& stair);
    /// A profile of equal steps that is centred on x = 0 and climbs to the right.
    void Draw_Stair_SectShape(double top, double height, double run, int steps);
    /// The outline of a flight from x1 to x2 with its landings, from the upper outer corner (x3, top) leftward: eight
    /// vertices, or 24 with nine schematic steps.
    void Calcu_Stair_Sect_Point(double x0, double x1, double x2, double x3, double top, double height,
                                double landingThick, double flightThick, T_ZYR_POLYLINE_R& out, bool withSteps) const;
    /// For parallel lines it gives b1 if that lies on the segment a1-a2, else b2. Always true.
    static bool GetCrossPoint(const Point& a1, const Point& a2, const Point& b1, const Point& b2, Point& out);

    // Bars in the section, and leaders

    void Draw_Stair_SectRebar(const ZYRDRAW_STAIR& stair);
    void Draw_Stair_SectRebar_EachRebar_End(const Point& junction, const ZYRDRAW_STAIR_REBAR_END& bars, double depth,
                                            bool left);
    void Draw_Stair_SectRebar_EachRebar_Landing(const Point& first, const CString& text, double length, double spacing,
                                                double rise, bool forward, bool up);
    void Draw_Stair_SectRebar_EachRebar_Stair(const Point& foot, const Point& head, const CString& textTop,
                                              const CString& textBottom, double spacing, bool longLeader);
    /// Appends positions that end a bar diameter short of `to` in x; `forward` when that lies on the right.
    void Calc_RebarPoint(const Point& from, const Point& to, double spacing, CArray<Point>& out, bool forward) const;
    /// A leader that leaves a face inclined by `angle` squarely and then runs along it.
    void Draw_Sect_LeaderLine(const Point& tip, const CString& text, double length, bool up, double angle, int key);
    /// A circled bar of the flight with its leader.
    void Draw_Stair_LeaderLineSect(const Point& bar, const CString& text, double length, bool up);
    /// A circled bar whose leader leaves by (dx, dy), or against it unless `up`.
    void Draw_Floor_LeaderLine(const Point& bar, const CString& text, double radius, double dx, double dy, bool up);
    void Draw_Floor_LeaderLine_Line(const Point& tip, const CString& text, double dx, double dy, double sign);
    /// A bracket `clearance` away from a group of bars, with its right side at x, and the group's label.
    void Draw_Stair_Leader_SectEndBar(double clearance, double width, double x, double top, double height,
                                      const CString& text, int count);

    // Concrete plan

    void Draw_Stair_Floor(const ZYRDRAW_STAIR& stair);
    void Draw_Stair_FloorOutLine(double top, double bottom, double left, double right);
    void Draw_Stair_FloorBoundary(const ZYRDRAW_STAIR& stair);
    void Draw_Stair_FloorRebar_Landing(const ZYRDRAW_EACHREBAR_STAIR& bars, bool lower);
    void Draw_Stair_FloorRebar_Stair(const ZYRDRAW_EACHREBAR_STAIR& bars);
    void Draw_Stair_FloorRebar_Hori(const ZYRDRAW_EACHREBAR_STAIR& bars);
    void Draw_Floor_EndRebar(const ZYRDRAW_STAIR_REBAR_END& bars, bool lower);
    void Draw_Floor_LeaderGroupLine(const Point& point, double span, const CString& text, double dx, double dy,
                                    bool lower);
    /// A level slot below the point that reaches `span` to the left for sign +1; gives its two tips.
    void Draw_Floor_LeaderGroupShape(const Point& point, Point& farEnd, Point& nearEnd, double span, double sign);

    // Analysis model

    void CalcuScaleFactor(const ZYRDRAW_STAIR& stair);
    /// A pass that is not final is drawn white: it only gives both diagrams of a stair the same fit.
    void Draw_ModelBeam(const ZYRDRAW_STAIR& stair, ResultKind kind, bool final);
    void Draw_ResultValue(const ZYRDRAW_STAIR& stair, std::int64_t element, const ZYRDRAW_RESULT_MODEL_NODE& nodeI,
                          const ZYRDRAW_RESULT_MODEL_NODE& nodeJ, ResultKind kind, bool final);
    /// Keeps every second value, and the last.
    static void AdjustValueArray(CArray<double>& values);
    /// False, and nothing drawn, unless the end is pinned or a roller.
    bool Draw_GroundBoundary(const Point& node, zyr::StairEnd type);
    bool Draw_GroundFixPoint(const Point& node, bool vertical, bool flip);

    // Steel section

    void Draw_StlStair_Sect(const ZYRDRAW_STAIR& stair);
    /// The outlines of the two flights that meet at half the height, as `Calcu_Stair_Sect_Point` orders them.
    void Calcu_Stair_Sect_Point_Stl(double x0, double x1, double x2, double x3, double top, double height,
                                    double landingThick, double flightThick, T_ZYR_POLYLINE_R& upper,
                                    T_ZYR_POLYLINE_R& lower) const;
    void Draw_Sect_LeaderBox(const Point& centre, const CString& text, double height, double width, double radius);
    void Draw_StlStair_Plate_Sect(const ZYRDRAW_STAIR& stair);

    // Steel plan

    void Draw_StlStair_Floor(const ZYRDRAW_STAIR& stair);
    void Draw_StlStair_FloorStringer(const ZYRDRAW_STAIR& stair);
    /// One joist on the axis from p1 to p2.
    void Draw_StlStair_FloorStringer4(const Point& p1, const Point& p2, double width, bool alongX);
    void Draw_StlStair_FloorColumn(const ZYRDRAW_STAIR& stair);
    /// Draws nothing: the plates come with the stringers.
    void Draw_StlStair_FloorPlate(const ZYRDRAW_STAIR&) {}

    bool m_bDetail = true; ///< bar labels and bar marks are drawn
    bool m_bSteel = false;
    bool m_bLabel = true;     ///< steel members are labelled
    bool m_bLabelName = true; ///< and once each with their names
    Layout m_layout;
    double m_dCanvasScale = 1; ///< canvas width per length of the stair
    double m_dModelSize = 0;   ///< sizes the support symbols
    double m_dResultScale = 1; ///< drawing length per unit of force

private:
    bool IsSingleMemberStair(zyr::StairSupport support) const;
    void SetLayout(const ZYRDRAW_STAIR& stair);
    void SetDrawFormats();
    void SetDimensionFormats();
    void SetTextFormats();

    void DrawColumnElevations(const ZYRDRAW_STAIR& stair);
    void DrawGrid();
    void DrawOverallDimensions();

    void DrawLandingBars(const ZYRDRAW_STAIR& stair, bool lower);
    void DrawFlightBars(const ZYRDRAW_EACHREBAR_STAIR& bars);
    void DrawLabelledBox(int key, CArray<Point> box, const CString& text, double leaderLength);
    void LabelCrossBars(const ZYRDRAW_EACHREBAR_STAIR& bars, double topX, double bottomX, double y);

    void DrawSupports(const ZYRDRAW_STAIR& stair, int element, const Point& from, const Point& to);

    CString MemberLabel(const CString& code, const ZYRDRAW_STAIR_STL_MEMBER& member) const;
    CString JoistLabel(const ZYRDRAW_STAIR_STL_MEMBER& joist) const;
    void BoxMember(const Point& centre, const ZYRDRAW_STAIR_STL_MEMBER& member, const CString& text);
    void DrawJoistSections(const ZYRDRAW_STAIR& stair);
    void DrawCrossBeamSections(const ZYRDRAW_STAIR& stair);
    void DrawJoistUndersides(const ZYRDRAW_STAIR& stair);
    void DrawPlateProfile(const ZYRDRAW_STAIR& stair, const Point& corner);

    void AddLabel(int key, const CString& text, const Point& position);
    void DrawEdgeStringers(const ZYRDRAW_STAIR& stair);
    void DrawWellStringers(const ZYRDRAW_STAIR& stair);
    void DrawCrossBeams(const ZYRDRAW_STAIR& stair);
    void DrawJoistsAcross(const ZYRDRAW_STAIR& stair);
    void DrawJoistsAlong(const ZYRDRAW_STAIR& stair);
    void DrawLandingPlates(const ZYRDRAW_STAIR& stair);
    void DrawTreads(const ZYRDRAW_STAIR& stair);
};
