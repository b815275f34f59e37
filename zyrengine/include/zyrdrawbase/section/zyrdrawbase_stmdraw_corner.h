// The corner of a reinforced-concrete frame with the strut-and-tie model by which it was designed.

#pragma once

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

/// The vertical member stands on the left, and the horizontal one runs to the right from its top. Lengths are in the
/// canvas's lenUnit; a cover reaches from a face to the centres of its bars. A and C are the nodes on the outer bars of
/// the vertical and of the horizontal member, B and D those on the inner bars.
struct ZYRDRAW_STM_CORNER {
    /// A closing moment puts the outer faces in tension. With any other value only the outline is drawn.
    enum MomentType : int { Closing = 0, Opening = 1 };
    enum StrutAngleType : int { ByGeometry = 0, At45Degrees = 1 };

    struct CornerBar {
        CString name;
        int count = 0;
        double spacing = 0; ///< the label gives the count when this is 0
    };

    CornerBar cornerBars[2]; ///< diagonal bars for a closing moment; the second is drawn if it has a count or spacing
    CString openingBarName;  ///< the bars of each of the two fans for an opening moment
    int openingBarCount = 0;
    double openingBarSpacing = 0;
    double horzDepth = 0;
    double vertDepth = 0;
    double vertOuterCover = 0;
    double vertInnerCover = 0;
    double horzOuterCover = 0;
    double horzInnerCover = 0;
    double haunchHeight = 0; ///< with either leg 0 there is no haunch
    double haunchWidth = 0;
    MomentType momentType = Closing;
    StrutAngleType strutAngleType = ByGeometry;
    double moment = 0; ///< newtons times the length unit
    double widthStrutAB = 0;
    double widthStrutBD = 0;
    double widthStrutCD = 0;
    double widthStrutAC = 0;
    double forceAB = 0; ///< newtons
    double forceAC = 0;
    double forceBD = 0;
    double forceCD = 0;
};

class CZyrDrawBase_STMDraw_Corner : public CZyrDrawBase_SectDraw {
public:
    /// Values of the view mode. Any other value draws the outline alone.
    enum ViewMode : int {
        ModelView = 1, ///< struts and ties, with dimensions and the letters T and C
        StrutView = 2, ///< with strut zones, and forces in newtons
        RebarView = 3, ///< the bars with their labels
        OutlineView = 4,
        SmallModelView = 5, ///< as ModelView, within wider margins
        ForceView = 6,      ///< struts and ties, with forces in kilonewtons
        LargeStrutView = 7, ///< as StrutView, in kilonewtons and within narrower margins
        OtherRebarView = 8, ///< as RebarView, within the margins of ModelView
    };

    /// With a depth or cover that is not positive, sets that field to 0 and draws nothing. Strut zones, bars and the
    /// opening corner's ForceView need a valid model: depths within 2:3 and haunch legs within 1:3 of each other, and
    /// positive lever arms. `numericDimensions` writes figures instead of symbols; `showModel` adds struts, ties and
    /// nodes to any view. An opening model that cannot be formed at 45 degrees is reported in a message box.
    void Draw_Section_Corner(CDC* dc, ZYRDRAW_STM_CORNER& record, int mode, bool numericDimensions, bool showModel);

protected:
    /// The origin is the outer face of the vertical member at its cut end.
    struct CornerPoints {
        T_ZYR_POINT vertOuterEnd;
        T_ZYR_POINT outerCorner;
        T_ZYR_POINT horzOuterEnd;
        T_ZYR_POINT horzInnerEnd;
        T_ZYR_POINT haunchTop;
        T_ZYR_POINT haunchFoot;
        T_ZYR_POINT vertInnerEnd;
        T_ZYR_POINT innerCorner; ///< as if there were no haunch
        T_ZYR_POINT a, b, c, d;
        T_ZYR_POINT outerChord;  ///< on the diagonal from the outer corner, at 0.4 of its length
        T_ZYR_POINT innerChord;  ///< at 0.9
        T_ZYR_POINT diagonalEnd; ///< on the cross line, which passes the inner corner or the haunch
    };

    /// The two edges of a strut, each as a piece of an unbounded line.
    struct StrutEdges {
        T_ZYR_LINE_R positive;
        T_ZYR_LINE_R negative;
    };

    void GetData(const ZYRDRAW_STM_CORNER& record, int mode);
    /// False when nothing can be drawn; lesser findings only clear `modelValid`.
    bool CheckData(ZYRDRAW_STM_CORNER& record);
    void DrawSection();

    void GetStrutAndTiePoint_Close();
    void GetStrutAndTiePoint_Open();
    void GetStrutAndTiePoint_Open45();
    void GetStrutAndTiePoint_OpenR();

    void DrawStrutAndTie();
    void ShowNodes();
    void ShowStrutForce(const ZYRDRAW_STM_CORNER& record, int mode);
    /// The strut zones as polygons.
    void DrawStrutArea_Close2(const ZYRDRAW_STM_CORNER& record);
    void DrawStrutArea_Open2(const ZYRDRAW_STM_CORNER& record);
    /// The strut zones as edge lines, with their widths.
    void DrawStrutArea_Close(const ZYRDRAW_STM_CORNER& record);
    void DrawStrutArea_Open(const ZYRDRAW_STM_CORNER& record);
    /// Also adds the dimension of the width, further out with `farDimension`.
    StrutEdges GetStrutLineDim(const T_ZYR_POINT& from, const T_ZYR_POINT& to, double width, bool farDimension);

    void DrawLoads_Close();
    void DrawLoads_Open();
    void DrawDimensionBase(bool numeric);
    void DrawDimension_Close();
    void DrawDimension_Open();

    void DrawRebarBase();
    void DrawRebar_Close();
    void DrawRebar_Close_Dim();
    void DrawRebar_Open();

    static constexpr double openingCrackSlope = 1.0; ///< of the opening model's cross line

    ZYRDRAW_STM_CORNER m_corner; ///< the record being drawn; without a haunch, both of its legs are 0
    CornerPoints points;
    int viewMode = ModelView;
    double tieForce = 0;
    bool haunchFlag = false;
    double crackSlope = 0; ///< of the closing model's cross line
    double diagonalLength = 0;
    double maxDepth = 0;
    bool modelValid = false;

private:
    void PlaceNodes();
    void DrawView(bool numericDimensions);
    void DrawLoads(bool outerBarsInTension, double forceTextReach);
    T_ZYR_LINE_R SecondCornerBar() const;

    bool IsModelView() const { return viewMode == ModelView || viewMode == SmallModelView; }
    bool IsRebarView() const { return viewMode == RebarView || viewMode == OtherRebarView; }
    static bool InKilonewtons(int mode) { return mode == ForceView || mode == LargeStrutView; }

    // Where the four rows of main bars leave the picture.
    T_ZYR_POINT VertOuterBar() const { return {m_corner.vertOuterCover, 0}; }
    T_ZYR_POINT VertInnerBar() const { return {m_corner.vertDepth - m_corner.vertInnerCover, 0}; }
    T_ZYR_POINT HorzOuterBar() const { return points.horzOuterEnd - T_ZYR_POINT{0, m_corner.horzOuterCover}; }
    T_ZYR_POINT HorzInnerBar() const { return points.horzInnerEnd + T_ZYR_POINT{0, m_corner.horzInnerCover}; }

    // Degenerate nodes give figures without finite coordinates, which these adders leave out.
    void AddSoundLines(int key, const T_ZYR_LINE_R_GROUP& lines);
    void AddSoundZone(CArray<T_ZYR_POINT> vertices);
    void AddSoundLabel(const CString& text, const T_ZYR_POINT& onBar, const T_ZYR_POINT& bend);
};
