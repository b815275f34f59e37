// Sections of footings with their bars, the analysis model, and the views of a spread footing in its ground.

#pragma once

#include "zyrdrawbase/members/foundation/footing_drawer_base.h"
#include "zyrdrawbase/members/foundation/footing_shape.h"

#include <optional>
#include <span>

/// Call `Set_Canvas`, then an entry point; each draws one picture. Switches without a name are not read. An array that
/// lacks an entry which the picture needs raises the invalid-argument exception, and nothing is painted.
class CZyrDrawBase_FdnDraw : public zyr::FootingDrawerBase {
public:
    using Shape = ZYRDRAW_FOUND_SHAPE_FDN;

    void Set_EntityFormat() override;

    // Sections

    /// A section "SB", "T", "SR" or "STRK", with its check points.
    void Draw_Section(CDC* dc, const ZYRDRAW_SECT_FDN& sect, bool bShape, bool bDims, bool bFill, bool bChkPoint);
    /// bRebarDims adds the covers, bByKind fills the bar marks, and nMode is a zyr::FdnBarLayers.
    void Draw_Section_Found(CDC* dc, const ZYRDRAW_SECT_FOUND_FDN& found, bool bShape, bool bRebar, bool bDims,
                            bool bRebarDims, bool bFill, bool bByKind, int nMode);
    /// A row of named sections at one scale: the outlines of `sects` with the bars of `founds`.
    void Draw_Strip_Section_List(CDC* dc, const CArray<CString>& names, const CArray<ZYRDRAW_SECT_FDN>& sects,
                                 const CArray<ZYRDRAW_SECT_FOUND_FDN>& founds, bool bShape, bool bRebar, bool bDims,
                                 bool bRebarDims, bool bFill, bool bByKind, int nMode);

    /// The sizes of its circles and axes are taken from the canvas, so the model's length should be near its width.
    void Draw_Anlysis_Model_Shape(CDC* dc, const ZYRDRAW_ANALYSIS_MODEL& model, bool bShape, bool, bool, bool, bool,
                                  bool, int);

    // Views of a spread footing. Without bShape they only empty the model. A rectangle replaces the canvas.

    void Draw_Section_FoundShape_OnFront(CDC* dc, const Shape& shape, bool bShape, bool, bool bDims, bool, bool bFill,
                                         bool, int);
    void Draw_Section_FoundShape_OnSide(CDC* dc, const Shape& shape, bool bShape, bool, bool bDims, bool, bool bFill,
                                        bool, int);
    void Draw_Section_FoundShape_OnTop(CDC* dc, const Shape& shape, bool bShape, bool, bool bDims, bool, bool bFill,
                                       bool, int);
    /// The plan of the piles with their spacings.
    void Draw_Section_PileArray(CDC* dc, const Shape& shape, bool bShape, bool, bool bDims, bool, bool bFill, bool,
                                int);
    /// The footing in its coloured soil layers.
    void Draw_Section_GeologicalColm(CDC* dc, CRect rect, const Shape& shape, bool bShape, bool, bool bDims, bool,
                                     bool bFill, bool, int);
    /// The same with the soils' properties, N values and a depth scale; bKilonewtons converts them to kN and m.
    void Draw_Section_GeologicalColm_Detail(CDC* dc, CRect rect, const Shape& shape, bool bShape, bool, bool bDims,
                                            bool, bool bFill, bool, int, bool bKilonewtons);
    /// The figure of the bearing check. Its layer lines run beyond the sides of a narrow rectangle.
    void Draw_Found_Shape_TopAndGeoLayer(CDC* dc, CRect rect, const Shape& shape, bool bShape, bool, bool, bool);
    /// The figure of the settlement check; likewise.
    void Draw_Found_Shape_GeologicalColm(CDC* dc, CRect rect, const Shape& shape, bool bShape, bool, bool, bool);

    // The builders of those pictures add units and fit the paper; they neither empty the model nor paint.

    void Draw_Analysis_Model_Shape_View(const ZYRDRAW_ANALYSIS_MODEL& model, bool = true, bool = true, bool = true);
    void Draw_Found_Shape_FrontView(const Shape& shape, bool, bool bFill, bool = true);
    void Draw_Found_Shape_SideView(const Shape& shape, bool, bool, bool = true);
    void Draw_Found_Shape_TopView(const Shape& shape, bool bDims, bool, bool = true);
    void Draw_Found_PilePositionView(const Shape& shape, bool, bool bFill, bool = true);
    void Draw_Found_GeologicalColm(const Shape& shape, bool, bool bFill, bool = true);
    void Draw_Found_GeologicalColm_Detail(const Shape& shape, bool, bool bFill, bool, bool bKilonewtons);
    void Draw_Found_Shape_TopAndGeoLayerView(const Shape& shape, bool = true, bool = true, bool = true, bool = true);
    void Draw_Found_Shape_GeologicalColm_DetailView(const Shape& shape, bool = true, bool = true, bool = true,
                                                    bool = true);

    /// Marks and numbers the check points in a model that has been fitted.
    void Draw_ChkPoint(const ZYRDRAW_SECT_FDN& sect);

    /// Turns five pairs of components into the direction at `degrees` (selector 0) or into the one at right angles to
    /// it, and returns the last result.
    static double ConvertToCodeDatabyAngle(const double a[5], const double b[5], double degrees, double out[5],
                                           int selector);

protected:
    /// Where the rows of bars lie across a section.
    struct BarZone {
        double left = 0;
        double width = 0;
        double sideCover = 0;    ///< kept free at both ends when the bars are given by count
        double extraBars = 0;    ///< added to such a count
        double leastSpacing = 0; ///< a row with a smaller spacing is left out
    };

    /// Fills the two section records from a foundation and its reinforcement of that kind. False for a kind above 2.
    static bool ConvertZyrDraw(int kind, const ZYRDRAW_SECT_FOUNDATION& foundation, ZYRDRAW_SECT_FDN& sect,
                               ZYRDRAW_SECT_FOUND_FDN& found);

    // Outlines centred on the origin, with their dimensions

    void Draw_Shape(const ZYRDRAW_SECT_FDN& sect, bool bDims, bool bFill, bool bFit);
    void Draw_Shape_sRect(const ZYRDRAW_SECT_FDN& sect, bool bDims, bool bFill, bool bFit);
    void Draw_Shape_sTrck(const ZYRDRAW_SECT_FDN& sect, bool bDims, bool bFill, bool bFit);
    void Draw_Shape_sCirc(const ZYRDRAW_SECT_FDN& sect, bool bDims, bool bFill, bool bFit);
    void Draw_Found(const ZYRDRAW_SECT_FOUND_FDN& found, bool bDims, bool bFill);
    void Draw_Found_Rect(const ZYRDRAW_SECT_FOUND_FDN& found, bool bDims, bool bFill);
    void Draw_Found_UWidth(const ZYRDRAW_SECT_FOUND_FDN& found, bool bDims);

    // Outlines with their lower-left corner at (x0, y0); each writes the extent of what it adds

    /// bSwap exchanges x and y of an outline of the base library, and bDash draws it in dash-dot lines.
    void Draw_Shape_Sect(const ZYRDRAW_SECT_FDN& sect, ZYR_GSEC_BOX& extent, double x0, double y0, bool bFill,
                         bool bAxes = false, bool bSwap = false, bool bDash = false);
    void Draw_Shape_Sect_sCirc(const ZYRDRAW_SECT_FDN& sect, ZYR_GSEC_BOX& extent, double x0, double y0, bool bFill,
                               bool bDash = false);
    void Draw_Shape_Sect_vCirc(const ZYRDRAW_SECT_FDN& sect, ZYR_GSEC_BOX& extent, double x0, double y0, bool bFill);

    // Reinforcement

    virtual void Draw_Rebar_Found(const ZYRDRAW_SECT_FOUND_FDN& found, bool bRebarDims, bool bByKind, int nMode);
    virtual void Draw_Rebar_Found_Rect(const ZYRDRAW_SECT_FOUND_FDN& found, bool bRebarDims, bool bByKind, int nMode);
    void Draw_Rebar_Found_UWidth(const ZYRDRAW_SECT_FOUND_FDN& found, bool bRebarDims, bool bByKind, int nMode);

    /// The depths of the outermost rows that were drawn.
    struct LayerDepths {
        std::optional<double> top;
        std::optional<double> bottom;
    };

    bool HasBars(const ZYRDRAW_SECT_FOUND_FDN& found) const;
    LayerDepths DrawBarLayers(const ZYRDRAW_SECT_FOUND_FDN& found, const BarZone& zone, bool bByKind, int nMode);
    void DrawCovers(const ZYRDRAW_SECT_FOUND_FDN& found, double x, int nMode);

private:
    struct GroundColumn;

    void BeginPicture(CDC* dc);
    /// One whole picture, which stays empty without bShape.
    template <class Build>
    void DrawPicture(CDC* dc, bool bShape, Build build)
    {
        BeginPicture(dc);
        if (bShape)
            build();
        ConvertAndDraw();
    }
    template <class Group>
    void AddUnitAt(int key, Group group, const T_ZYR_POINT& shift)
    {
        AddDrawUnit(key, std::move(group), {.moveX = shift.x, .moveY = shift.y});
    }

    void FitSection(double width, double height, bool bDims, double roomOnLeft = 3.5);
    void DrawUprightShape(const ZYRDRAW_SECT_FDN& sect, bool bDims, bool bFill, bool bFit, bool bAxes);
    ZYR_GSEC_BOX DrawGeneralShape(const ZYRDRAW_SECT_FDN& sect, const T_ZYR_POINT& corner, bool bFill);
    ZYR_GSEC_BOX DrawRegularShape(int key, const CString& code, std::span<const double> sizes,
                                  const T_ZYR_POINT& corner, bool bFill = true, bool bSwap = false);
    void DrawBlock(int key, const T_ZYR_POINT& corner, double width, double height);
    double UnitWidth() const;

    std::optional<double> DrawBarLayer(const ZYRDRAW_SECT_FOUND_FDN& found, bool isTop, const BarZone& zone,
                                       bool bByKind);
    void DrawTies(double legs, const BarZone& zone, double top, double bottom);
    void DrawTransverseBar(double halfLength, double y);

    void DrawSupports(const ZYRDRAW_ANALYSIS_MODEL& model);
    void DrawNodesAndElements(const ZYRDRAW_ANALYSIS_MODEL& model);
    void DrawAxisTriad();

    void DrawFootingElevation(const Shape& shape, int key, const wchar_t* letter, double span, double level);
    void DrawColumnsInPlan(const Shape& shape);
    void DrawColumnsOverPiles(const Shape& shape);
    void DrawPiles(const Shape& shape);
    void DimensionPilePlan(const Shape& shape, const T_ZYR_POINT& overhang);
    void DrawSpacingChain(int key, const CArray<double>& spacings, T_ZYR_POINT start, const T_ZYR_POINT& direction,
                          double total);

    GroundColumn LayOutGround(const Shape& shape, bool detailed) const;
    void DrawFootingInGround(const Shape& shape, const GroundColumn& ground, int footingKey, int otherKey);
    CString SoilProperties(const ZYRDRAW_SOIL_LAYER_FDN& layer, bool bKilonewtons) const;
    void DrawSoilTable(const Shape& shape, const GroundColumn& ground);
    void DrawSoilTableHeader(const GroundColumn& ground);
    void DrawDepthScale(const GroundColumn& ground);

    void DrawSoilPressure(const Shape& shape, const T_ZYR_POINT& shift);
    void DrawBearingLayers(const Shape& shape, double lineSpacing, const T_ZYR_POINT& shift);
    CArray<CString> BearingValues(const Shape& shape, int layerIndex) const;
    void DrawWaterTable(double depth, double left, double right, double markerX, const T_ZYR_POINT& shift);
    void DrawLoadLine(const Shape& shape, const T_ZYR_POINT& shift);
    CString LengthNote(const wchar_t* symbol, double length) const;
    CString ForceNote(const wchar_t* symbol, double value, const wchar_t* power) const;
};
