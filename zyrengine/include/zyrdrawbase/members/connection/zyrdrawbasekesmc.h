// The drawer of an end-plate moment connection with a bracket, column stiffeners and bolt forces.

#pragma once

#include "zyrdrawbase/members/connection/kesmc_record.h"
#include "zyrdrawbase/members/connection/zyrdrawbase_sbc_common.h"

/// Draws a girder whose end plate is bolted to a column's flange: the elevation, the plan above it and the side view on
/// its right; or one of them; or the elevation with the force of each bolt row. Call `Set_Canvas`, then `DRAW_KESMC`.
class CZyrDrawBaseKESMC : public CZyrDrawBase_SBC_Common {
public:
    /// Always true.
    bool DRAW_KESMC(CDC* dc, const ZYRDRAW_KESMC& connection);

private:
    using Section = ZYRDRAW_KESMC_STLSECT;
    using Stiffener = ZYRDRAW_KESMC_STIF_FLG;
    using Doubler = ZYRDRAW_KESMC_STIF_WEB;

    enum class ColumnPart { Both = 0, Below = 1, Above = 2 };
    enum class ZoneLevel { Foot = 0, GirderBottom = 1, GirderTop = 2, Head = 3 };
    enum class SectionSize { Depth = 0, Width = 1, Web = 2, Flange = 3, Radius = 4 };
    /// How a point of a level girder follows the girder's slope.
    enum class VertexMode { Fixed = 0, Turned = 1, OnEndPlate = 2 };

    void SetData(CDC* dc, const ZYRDRAW_KESMC& connection);
    void SetDataForCommon(const Section& section) { SetCurrentMember(section); }
    /// Makes the bolts' heights count from the foot of the connection zone.
    void MoveBoltBasePointToFlangeBottom();
    void DrawPreviewToDC();

    // Sizes

    double GetGirderBracketHeight() const;
    double GetGirderLength() const;
    double GetGirderExtension() const;
    /// The column that is drawn beyond the connection zone.
    double GetColumnExtension(ColumnPart part) const;
    double GetColumnLength() const;
    /// A level's height above the column's lower cut.
    double GetDistanceFromCompressZone(ZoneLevel level) const;
    double GetColumnSize(bool first, SectionSize size) const;
    double GetGirderSize(bool first, SectionSize size) const;
    static double GetSectionSize(const Section& section, SectionSize size);
    static double GetStiffenerWidth(const Stiffener& stiffener);
    static ZYRDRAW_CUTLINE GetCuttingLineSize(const Section& section);

    /// The point of the column's centre line at a level, in a view whose origin is the column's lower cut.
    T_ZYR_POINT AtLevel(const T_ZYR_POINT& origin, ZoneLevel level) const;
    /// From the column's centre line to the end plate's outer face.
    double GirderStart() const;
    /// The column's flange and the end plate.
    double Grip() const;

    // Plan; the origin is the column's axis. `lower` picks the side of the web.

    void DRAW_PLAN();
    void DrawPlanStiffener(const T_ZYR_POINT& origin);
    void DrawPlanStifFLG(const T_ZYR_POINT& origin, const Stiffener& stiffener, bool lower, int key, bool edgeOnly);
    void DrawPlanStifWEB(const T_ZYR_POINT& origin, const Doubler& plate, bool lower, int key, bool linesOnly);
    void DrawPlanColumn(const T_ZYR_POINT& origin, bool first);
    void DrawPlanGirder(const T_ZYR_POINT& origin);
    void DrawPlanBracket(const T_ZYR_POINT& origin);
    void DrawPlanEndPlate(const T_ZYR_POINT& origin);
    void DrawPlanBolt(const T_ZYR_POINT& origin);

    // Elevation; `top` is where the girder's top meets the end plate.

    void DRAW_ELEV(bool withForces);
    void DrawElevColumn(const T_ZYR_POINT& origin);
    void DrawElevStiffener(const T_ZYR_POINT& origin);
    void DrawElevStifFLG(const T_ZYR_POINT& face, const Stiffener& stiffener, bool isTop);
    /// False when the bracket's tip does not meet the girder.
    bool DrawElevBracket(const T_ZYR_POINT& top);
    void DrawElevGirder(const T_ZYR_POINT& top) { DrawCuttingRectExtend(top, m_data.girder, FmtSteel); }
    void DrawCuttingRectExtend(const T_ZYR_POINT& top, const ZYRDRAW_KESMC_SECT1& member, int key);
    void DrawElevEndPlate(const T_ZYR_POINT& origin);
    void DrawElevBolt(const T_ZYR_POINT& origin, bool withForces);
    double CalcScaleFactorBoltForce() const;
    void DrawBoltForce(const T_ZYR_POINT& start, const ZYRDRAW_KESMC_BOLT_POINT1& row, double scale);
    void DrawBoltForceArrow(const T_ZYR_POINT& tip, double angle);
    static T_ZYR_POINT Sloped(const T_ZYR_POINT& base, T_ZYR_POINT point, double angle, VertexMode mode);
    static void AddEditVertex(const T_ZYR_POINT& base, T_ZYR_POLYLINE_R& polyline, const T_ZYR_POINT& point,
                              double angle, VertexMode mode);

    // Side view

    void DRAW_SIDE();
    /// The outline, or else the hidden web.
    void DrawSideColumn(const T_ZYR_POINT& origin, bool outline);
    void DrawSideEndPlate(const T_ZYR_POINT& origin);
    void DrawSideStiffener(const T_ZYR_POINT& origin);
    void DrawSideStifFLG(const T_ZYR_POINT& face, const Stiffener& stiffener, bool isTop, bool left);
    void DrawSideStifWEB(const T_ZYR_POINT& origin, const Doubler& plate, bool left);
    void DrawSideBracket(const T_ZYR_POINT& origin);
    void DrawSideGirder(const T_ZYR_POINT& origin);
    void DrawSideBolt(const T_ZYR_POINT& origin);

    // What the views share

    void DrawColumnOutline(const T_ZYR_POINT& origin, double width);
    void DrawColumnLines(const T_ZYR_POINT& origin, double offset, int key);
    /// Draws nothing unless the section is an H; `shape` and `depth` may make a tee of it.
    void DrawRolledSection(const T_ZYR_POINT& centre, const Section& section, const CString& shape, double depth,
                           int key, double angle);
    /// These two draw only while dimensions are on.
    void Dimension(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int key);
    void DimensionPitches(const zyr::ChainLine& line, const CArray<ZYRDRAW_KESMC_BOLT_POINT1>& bolts, int key);

    ZYRDRAW_KESMC m_data;
    bool m_showDimensions = true;
};
