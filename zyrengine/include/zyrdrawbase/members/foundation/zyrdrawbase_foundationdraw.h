// Plan and section of a footing on soil, a pile cap or a strip footing, and its perimeters of punching shear.

#pragma once

#include "zyrdrawbase/members/foundation/zyrdrawbase_fdndraw.h"

/// One case of two-way shear.
struct ZYRDRAW_2WAY_INFO {
    enum Type { Interior = 0, EdgeX = 1, EdgeY = 2, Corner = 3 };

    int type = Interior;
    CString name;
};

/// Call `Set_Canvas`, then an entry point. Neither draws anything for a pile cap without piles.
class CZyrDrawBase_FoundationDraw : public CZyrDrawBase_FdnDraw {
public:
    using Foundation = ZYRDRAW_SECT_FOUNDATION;

    /// The plan with the column and its critical sections, and a schematic section below it.
    void DrawFoundation(CDC* dc, const Foundation& footing);
    /// Four plans side by side, with the interior, the two edge and the corner perimeter. Nothing for a strip footing.
    void Draw2WayShearInfo(CDC* dc, const Foundation& footing);

private:
    struct Levels;
    struct Perimeter;

    void ChangeEntityFormatForShearInfo();
    /// The distinct y of the piles, ascending.
    static CArray<double> PileRows(const Foundation& footing);
    static double GetCenterY(const Foundation& footing);
    /// How far the column and the piles of a three-pile cap are moved in y; 0 for any other footing.
    static double CapShift(const Foundation& footing);

    // Plans, centred on `origin`. `annotated` adds dimensions, cut lines, the perimeter and the critical sections.

    void DrawSoilPlan(const T_ZYR_POINT& origin, const Foundation& footing, bool annotated);
    void DrawPilePlan(const T_ZYR_POINT& origin, const Foundation& footing, bool annotated);
    void DrawLinePlan(const Foundation& footing);
    void DrawColumnPlan(const T_ZYR_POINT& origin, const Foundation& footing, bool annotated);
    void DrawPerimeter(const T_ZYR_POINT& centre, const Foundation& footing);
    void DrawShapePilePlan(const T_ZYR_POINT& origin, const Foundation& footing);

    // Sections, below a plan at the origin

    void DrawSoilSect(const Foundation& footing);
    void DrawPileSect(const Foundation& footing);
    void DrawLineSect(const Foundation& footing);
    void DrawSchematicSection(const Foundation& footing, double breakSize);
    void DrawGround(const Foundation& footing, const Levels& levels);
    void DrawMatSectOut(const Foundation& footing, const Levels& levels, double breakSize);
    void DrawMatSectIn(const Foundation& footing, const Levels& levels);
    void DrawDowels(const Foundation& footing, const Levels& levels);
    void DrawShapePileSect(const Foundation& footing);
    void DrawPileRow(const Foundation& footing, double rowY, int key);

    // Perimeters of two-way shear, from the footing's centre

    void DrawShearLine(const T_ZYR_POINT& origin, const Foundation& footing, const ZYRDRAW_2WAY_INFO& shearCase);
    /// Half the effective depth: the distance of the perimeter from the column's faces.
    static double GetEffectiveDepth(const Foundation& footing);
    static T_ZYR_POLYLINE_R GetPositionIntr(const Foundation& footing);
    static T_ZYR_POLYLINE_R GetPositionEdgX(const Foundation& footing);
    static T_ZYR_POLYLINE_R GetPositionEdgY(const Foundation& footing);
    static T_ZYR_POLYLINE_R GetPositionCorn(const Foundation& footing);

    // Primitives

    void DrawShapeRect(const T_ZYR_POINT& centre, double width, double height, int key, bool withDim = false,
                       bool withHeight = true);
    void DrawShapeRectFilled(const T_ZYR_POINT& centre, double innerWidth, double innerHeight, double radius, int key);
    void DrawShapeCirc(const T_ZYR_POINT& centre, double diameter, int key);
    void DrawCenterLine(const T_ZYR_POINT& origin, const Foundation& footing, bool withDim, bool withCross);
    void DrawRebarColumn(const T_ZYR_POINT& centre, double width, double depth, double barRadius, bool circular);
    /// Lines right across the footing through each of the points, save those that miss it.
    void DrawRebarLine(const T_ZYR_POINT& origin, const Foundation& footing, const CArray<T_ZYR_POINT>& points,
                       int key);
    void DrawCutLines(const Foundation& footing, const T_ZYR_POINT& crossing);
    void DrawRebarWall(double thickness, double length, double barRadius, double x);
    void DrawRebarLineWall(double width, double length);
};
