// Cross-section of a cantilever retaining wall.

#pragma once

#include "zyrdrawbase/frame/canvas_drawer.h"

namespace zyr {

/// Any other value draws nothing.
enum class RetainingWallView : int { Section = 0, SelfWeight = 1 };

enum class RetainingWallBase : int { WithToe = 0, WithoutToe = 1 };

} // namespace zyr

/// The toe is in front, on the left; the backfill rests on the heel. All lengths share one unit.
struct ZYRDRAW_SECT_URRW {
    zyr::RetainingWallView nDrawType = zyr::RetainingWallView::Section;
    zyr::RetainingWallBase nWallType = zyr::RetainingWallBase::WithToe;
    double dWallHeight = 0;     ///< from the underside of the base slab to the top of the stem
    bool bSlope = false;        ///< the backfill rises from the top of the stem
    double dSlopeRatio = 0;     ///< its run per unit rise
    double dSlopeMaxHeight = 0; ///< its largest rise; beyond that it is level
    double dStemTopWidth = 0;
    double dStemBaseWidth = 0;
    double dBackBatter = 0; ///< how far the stem's back face leans towards the front
    double dBaseThick = 0;  ///< of the slab at its ends
    double dHaunch = 0;     ///< its extra thickness at the stem
    double dToeLength = 0;
    double dHeelLength = 0;
    bool bShearKey = false; ///< a key hangs below the slab
    double dKeyPos = 0;     ///< from the toe's end to the key's front face
    double dKeyDepth = 0;
    double dKeyWidth = 0;
};

/// Draws a retaining wall with its dimensions, alone or with the soil on its heel and the weights of both.
/// The origin is the front lower corner of the base slab.
class CZyrDrawBase_RetainWallDraw : public zyr::CanvasDrawer {
public:
    /// The two switches are not read.
    void Draw_RetainWall(CDC* dc, const ZYRDRAW_SECT_URRW& wall, bool = false, bool = false);

    void Set_EntityFormat() override;

protected:
    using Outline = T_ZYR_POLYLINE_R;

    /// 13 vertices, clockwise from the origin; those of a missing key lie at the origin.
    static void GetConcPolygon(const ZYRDRAW_SECT_URRW& wall, Outline& out);
    /// 6 vertices, counter-clockwise from the foot of the stem's back face.
    static void GetSoilPolygon(const ZYRDRAW_SECT_URRW& wall, Outline& out);
    static double GetLength(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2);

    void Draw_Section(const Outline& concrete, const Outline& soil, const T_ZYR_POINT& origin);
    void Draw_SelfWeight(const Outline& concrete, const Outline& soil, const T_ZYR_POINT& origin);
    void Draw_Polygon(const Outline& outline, const T_ZYR_POINT& origin, int key);
    /// A labelled arrow down from the centroid; nothing for an outline without area.
    void Draw_PolygonSelfWeight(const Outline& outline, const T_ZYR_POINT& origin, const CString& label, int arrowKey,
                                int textKey);

    // These take outlines with the vertices named above; shorter ones throw the invalid-argument exception.
    void Draw_Dimension(const Outline& concrete, const Outline& soil, bool withSoil);
    void Draw_Dimension_Top(const Outline& concrete, const Outline& soil);
    void Draw_Dimension_Bot(const Outline& concrete);
    void Draw_Dimension_Left(const Outline& concrete);
    void Draw_Dimension_Right(const Outline& concrete, const Outline& soil, bool withSoil);

private:
    void SetDrawFormats();
};
