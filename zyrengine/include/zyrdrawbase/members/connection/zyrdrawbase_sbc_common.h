// The base of the drawers of bolted connections: their formats, bolts, holes, cut members and dimension chains.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/members/connection/connection_records.h"

#include <concepts>

struct ZYRDRAW_KESMC;

namespace zyr {

/// The records besides `ZYRDRAW_BOLTCON` that describe a bolt. Theirs sits in a standard hole.
template <class Record>
concept BoltSource = std::same_as<Record, ZYRDRAW_SBC_EC_BOLT> || std::same_as<Record, ZYRDRAW_KESMC>;

/// The side that `DrawRectOpen` leaves out. Any other value leaves out none.
enum class OpenSide : int { Left = 1, Right = 2, Bottom = 3, Top = 4 };

/// A level or upright line on which the points of a dimension chain lie. Positions count from its origin.
struct ChainLine {
    T_ZYR_POINT origin;
    bool vertical = false;

    static constexpr ChainLine Level(double x, double y) { return {{x, y}, false}; }
    static constexpr ChainLine Upright(double x, double y) { return {{x, y}, true}; }

    constexpr T_ZYR_POINT At(double position) const
    {
        return origin + (vertical ? T_ZYR_POINT{0, position} : T_ZYR_POINT{position, 0});
    }
};

} // namespace zyr

/// Every Draw operation adds units in real coordinates. Angles are degrees, counter-clockwise.
class CZyrDrawBase_SBC_Common : public CZyrDrawBase_Common {
public:
    enum DrawKey : int {
        FmtAxisLine = 1,
        FmtOutline = 2,
        FmtBackground = 3,
        FmtConcrete = 4,
        FmtSteel = 5,
        FmtSteelSection = 6,
        FmtPlate = 7,
        FmtPlate2 = 8,
        FmtBolt = 9,
        FmtBoltHole = 10,
        FmtSteelHidden = 11,
        FmtPlateHidden = 12,
        FmtPlate2Hidden = 13,
        FmtBoltHidden = 14,
        FmtPlainOutline = 15,
        FmtHiddenLine = 16,
        FmtStiffener = 17,
        FmtEndPlate = 18,
        FmtForceArrow = 19,
    };

    enum TextKey : int { TxtFmtGrey = 5, TxtFmtLeft = 6 };

    /// A dimension lies on the left of the direction from its first point to its second, with "Neg" on the right.
    /// A figure that does not fit moves out past the second point with "A", past the first with "B".
    enum DimensionKey : int {
        DimFmtFar = 1,
        DimFmtFarNeg = 2,
        DimFmtMid = 3,
        DimFmtMidNeg = 4,
        DimFmtNear = 5,
        DimFmtNearNeg = 6,
        DimFmtNearA = 7,
        DimFmtNearB = 8,
        DimFmtNearNegA = 9,
        DimFmtNearNegB = 10,
        DimFmtMidB = 11,
    };

    void Set_EntityFormat() override;

protected:
    // Bolts from the side. At angle 0 the head points up; each part is built on `base` and turned about `centre`.

    void Draw_HTBolt_Head(const T_ZYR_POINT& centre, const T_ZYR_POINT& base, const ZYRDRAW_BOLTCON& bolt, double angle,
                          int key);
    /// Washer, nut and the bolt's end, hanging from `base`.
    void Draw_HTBolt_Tail(const T_ZYR_POINT& centre, const T_ZYR_POINT& base, const ZYRDRAW_BOLTCON& bolt, double angle,
                          int key);
    /// A whole bolt through plies of total thickness `grip`, whose middle is `centre`.
    void DrawSection_HTBolt(const T_ZYR_POINT& centre, const ZYRDRAW_BOLTCON& bolt, double grip, double angle,
                            bool hiddenShank, int key);
    void DrawSection_HTNut(const T_ZYR_POINT& centre, const T_ZYR_POINT& base, double width, double height,
                           double angle, bool upwards, int key);
    /// The threaded end that hangs beyond a nut.
    void DrawSection_HTNutCap(const T_ZYR_POINT& centre, const T_ZYR_POINT& base, double width, double length,
                              double angle, int key);
    void DrawSection_AnchorNutCap(const T_ZYR_POINT& centre, const T_ZYR_POINT& base, double width, double length,
                                  double angle, int key);

    // Bolts and holes end-on; `horizontal` is the direction of a slot.

    void Draw_HTBolt_Plan(const T_ZYR_POINT& centre, const ZYRDRAW_BOLTCON& bolt, int key, bool horizontal);
    void DrawBoltHoleDimension(const T_ZYR_POINT& centre, const ZYRDRAW_BOLTCON& bolt, bool horizontal);

    // The same bolts from the other records

    /// Copies the head type and the six sizes, and leaves the other fields as they are.
    static void GetBoltConData(ZYRDRAW_BOLTCON& out, const ZYRDRAW_SBC_EC_BOLT& bolt);
    static void GetBoltConData(ZYRDRAW_BOLTCON& out, const ZYRDRAW_KESMC& connection);
    /// Copies the six sizes of a bolt from any record that has them.
    template <class Source>
    static void CopyBoltSizes(ZYRDRAW_BOLTCON& out, const Source& source)
    {
        out.headHeight = source.headHeight;
        out.diameter = source.diameter;
        out.headWidth = source.headWidth;
        out.nutHeight = source.nutHeight;
        out.washerDiameter = source.washerDiameter;
        out.washerThickness = source.washerThickness;
    }

    void Draw_HTBolt_Head(const T_ZYR_POINT& centre, const T_ZYR_POINT& base, const zyr::BoltSource auto& bolt,
                          double angle, int key)
    {
        Draw_HTBolt_Head(centre, base, BoltOf(bolt), angle, key);
    }

    void Draw_HTBolt_Tail(const T_ZYR_POINT& centre, const T_ZYR_POINT& base, const zyr::BoltSource auto& bolt,
                          double angle, int key)
    {
        Draw_HTBolt_Tail(centre, base, BoltOf(bolt), angle, key);
    }

    void DrawSection_HTBolt(const T_ZYR_POINT& centre, const zyr::BoltSource auto& bolt, double grip, double angle,
                            bool hiddenShank, int key)
    {
        DrawSection_HTBolt(centre, BoltOf(bolt), grip, angle, hiddenShank, key);
    }

    void Draw_HTBolt_Plan(const T_ZYR_POINT& centre, const zyr::BoltSource auto& bolt, int key, bool horizontal)
    {
        Draw_HTBolt_Plan(centre, BoltOf(bolt), key, horizontal);
    }

    // Cut members. The forms that take no shape use the current member's, and its width as `sectWidth`.

    /// A member that rises from the middle of its end, `foot`, to a break symbol. The symbol reaches breakLength (for
    /// a shape other than "H": sectWidth) and breakDepth to either side.
    void DrawCuttingRect(const T_ZYR_POINT& foot, const ZYRDRAW_CUTLINE_RECT& piece, int key);
    void DrawCuttingRect(double overhang, const ZYRDRAW_CUTLINE& cut, const CString& shape, double width, double height,
                         const T_ZYR_POINT& foot, double angle, int key);
    void DrawCuttingRect(double overhang, const ZYRDRAW_CUTLINE& cut, double width, double height,
                         const T_ZYR_POINT& foot, double angle, int key);
    void DrawCuttingRect(double overhang, double breakLength, double breakDepth, double width, double height,
                         const T_ZYR_POINT& foot, double angle, int key);
    /// A piece with a break symbol at each end. A symbol is breakLength (while the current member is a pipe: twice
    /// sectWidth) by breakDepth overall.
    void DrawCuttingRect2(const T_ZYR_POINT& centre, const ZYRDRAW_CUTLINE_RECT& piece, int key);
    void DrawCuttingRect2(double overhang, const ZYRDRAW_CUTLINE& cut, double width, double height,
                          const T_ZYR_POINT& centre, double angle, int key);
    /// A coped beam whose top edge runs from `top` to the right, up to a break symbol.
    bool DrawElevWithNotch(const ZYRDRAW_STL_SECT& section, const ZYRDRAW_NOTCH& notch, const ZYRDRAW_CUTLINE& cut,
                           const T_ZYR_POINT& top, double length, double angle, int outlineKey, int hiddenKey);
    bool DrawRectOpen(const T_ZYR_POINT& corner, const T_ZYR_POINT& opposite, zyr::OpenSide open, int key);
    /// An overhang that suits the section.
    static double GetExtensionLengthBySection(const ZYRDRAW_STL_SECT& section);

    // Views of steel members. The forms that take no section draw the current member.

    /// Two line units, `offset` to the left and to the right of x.
    void DrawUprights(double x, double offset, double fromY, double toY, int key);
    /// The inner faces of the flanges, or of a pipe's wall, of a member that rises from `foot`.
    bool DrawSteelElevation_H(double angle, const T_ZYR_POINT& foot, const ZYRDRAW_STL_SECT& section, double length);
    bool DrawSteelElevation_H(double angle, const T_ZYR_POINT& foot, double length);
    bool DrawSteelElevation_P(double angle, const T_ZYR_POINT& foot, double length);
    /// The flange's edges and the hidden web of a member that runs from `start` to the right.
    bool DrawSteelPlan_H(double angle, const T_ZYR_POINT& start, const ZYRDRAW_STL_SECT& section, double length);
    bool DrawSteelPlan_H(double angle, const T_ZYR_POINT& start, double length);
    bool DrawSteelShape_B(const T_ZYR_POINT& centre, const ZYRDRAW_STL_SECT& section, int outerKey, int innerKey);
    bool DrawSteelShape_H(const T_ZYR_POINT& centre, const ZYRDRAW_STL_SECT& section, int key, double angle = 0);
    bool DrawSteelShape_H(const T_ZYR_POINT& centre);
    bool DrawSteelShape_P(const T_ZYR_POINT& centre);

    // Dimension chains

    void DrawSpan(const zyr::ChainLine& line, double from, double to, int key);
    /// One dimension from each position to the next.
    void DrawPitches(const zyr::ChainLine& line, std::span<const double> positions, int key);
    /// The bolts of a plate that reaches from `start` to `end`: edge distance, pitches, edge distance.
    void DrawBoltChain(const zyr::ChainLine& line, double start, double end, double edge, std::span<const double> bolts,
                       int key);
    /// The same, and then the plate's size.
    void DrawBoltChain(const zyr::ChainLine& line, double start, double end, double edge, std::span<const double> bolts,
                       int key, int totalKey);

    // The state, which a drawer sets from each new record

    /// Takes the shape and the sizes of any record that has them.
    template <class Section>
    void SetCurrentMember(const Section& section)
    {
        curShape = section.shape;
        curH = section.H;
        curB = section.B;
        curTw = section.tw;
        curTf = section.tf;
        curR = section.r;
    }

    /// Sets `viewMode` and `allViews`.
    void SetViewMode(zyr::ConnectionView mode);

    double curH = 0; ///< the current member, as in `ZYRDRAW_STL_SECT`
    double curB = 0;
    double curTw = 0;
    double curTf = 0;
    double curR = 0;
    int connType = 0; ///< in the numbering of the drawer's record
    zyr::ConnectionView viewMode = zyr::ConnectionView::All;
    bool singleWebPlate = false;
    bool allViews = true; ///< false when the view mode picks the plan, the elevation or the side view
    CString curShape;

private:
    static ZYRDRAW_BOLTCON BoltOf(const zyr::BoltSource auto& source)
    {
        ZYRDRAW_BOLTCON bolt;
        GetBoltConData(bolt, source);
        return bolt;
    }

    void SetDrawFormats();
    void SetDimensionFormats();

    void DrawRoundHead(const T_ZYR_POINT& centre, const T_ZYR_POINT& base, const ZYRDRAW_BOLTCON& bolt, double angle,
                       int key);
    void DrawHTBoltHoleShape(const T_ZYR_POINT& centre, const ZYRDRAW_BOLTCON& bolt, bool horizontal);
    void DrawHTBoltHoleOversized(const T_ZYR_POINT& centre, const ZYRDRAW_BOLTCON& bolt);
    void DrawHTBoltHoleSlotted(const T_ZYR_POINT& centre, const ZYRDRAW_BOLTCON& bolt, bool horizontal);
    void DrawBoltHoleDimensionOversized(const T_ZYR_POINT& centre, const ZYRDRAW_BOLTCON& bolt);
    void DrawBoltHoleDimensionSlotted(const T_ZYR_POINT& centre, const ZYRDRAW_BOLTCON& bolt, bool horizontal);

    ZYRDRAW_STL_SECT CurrentMember() const;
    ZYRDRAW_CUTLINE_RECT CurrentPiece(double overhang, const ZYRDRAW_CUTLINE& cut, double width, double height,
                                      double angle) const;

    /// Each adds one unit, whose points are given relative to `base` and then turned about `centre`.
    void AddTurnedLines(int key, const T_ZYR_POINT& centre, const T_ZYR_POINT& base, double angle,
                        T_ZYR_LINE_R_GROUP lines);
    void AddTurnedPolygon(int key, const T_ZYR_POINT& centre, double angle, std::initializer_list<T_ZYR_POINT> points);
    static void AddPointToPolyLine(T_ZYR_POLYLINE_R& polyline, const T_ZYR_POINT& centre, const T_ZYR_POINT& point,
                                   double angle);
};
