// The soil-pressure map of an earth-retaining wall.

#pragma once

#include "zyrdrawbase/frame/canvas_drawer.h"
#include "zyrdrawbase/members/wall/soil_map_records.h"

/// Draws a wall's section down to its footing and, on its right, the pressure diagrams, the soil layers and the water
/// level. The wall's soil-side face is x = 0 and the ground line y = 0. Call both forms of `SetData`, then
/// `DRAW_SOILMAP`; the basement and buttress drawers do so for their hosts.
class CZyrDrawBaseSoilPress : public zyr::CanvasDrawer {
public:
    CZyrDrawBaseSoilPress() { m_nTextHeight = 10; }

    void SetData(const ZYRDRAW_SOILMAP& map) { m_map = map; }
    void SetData(CDC* dc, const CRect& canvas, int textHeight);

    /// Draws a `zyr::SoilMapKind`; only the wall for any other kind or when the kind's results are missing. Always
    /// true.
    bool DRAW_SOILMAP(int kind);

    void Set_EntityFormat() override { SetFormat(); }

private:
    /// The sizes of all symbols follow from the wall, so that the map looks the same in any unit.
    struct Layout {
        bool dense = false; ///< so many layers that their texts alternate sides
        double footingLevel = 0;
        double footingThickness = 0;
        double columnSize = 0;
        double tallestStory = 0;
        double symbolSize = 0;
        double slabThickness = 0;
        double slabLength = 0;
        double soilX = 0; ///< of the soil layers; also the pitch of the combined map's diagrams
    };
    using Segments = CArray<ZYRDRAW_SOILMAP_STAT_PRES>;
    using Points = CArray<ZYRDRAW_SOILMAP_SEIS_SEIS>;

    void SetFormat();
    void SetDrawFormat();
    void SetDimsFormat();
    void SetTextFormat();

    Layout LayoutOf(int kind) const;
    bool HasResults(int kind) const;
    bool UsesDisplacements() const;
    bool ShowsKH() const { return m_map.seis.bUserKH && UsesDisplacements(); }
    bool IsBelowFooting(double depth) const;
    /// The x of a diagram's base line, counted from the wall.
    double BaseLine(int diagram) const { return diagram * m_layout.soilX + m_layout.columnSize / 2; }

    void DrawWall();
    void DrawStory(const ZYRDRAW_SOILMAP_STORY& story, double level, double thicknessAbove, bool first);
    void DrawFooting(double wallThickness);
    void DrawLevelLabel(const CString& name, double level);

    void DrawMap(int kind);
    void DrawSoilLayers(int kind);
    void DrawGroundLine(double left, double layerWidth);
    CString StaticLayerText(const ZYRDRAW_SOILMAP_PROP& layer, double midDepth, bool onLeft) const;
    CString SeismicLayerText(const ZYRDRAW_SOILMAP_PROP& layer, bool onLeft) const;
    void DrawWaterLevel();
    void DrawUnitTexts(int kind);

    Points SeismicPoints(const ZYRDRAW_SOILMAP_RES_SEIS& result) const;
    Points AboveFooting(const Points& points) const;
    double PressureScale(const Segments& segments, double leastPeak) const;
    void DrawSegments(const Segments& segments, double baseX, double cutPressure, double scale);
    void DrawPressure(int key, double pressure, const T_ZYR_POINT& edge);
    void DrawStaticDiagram(double baseX);
    void DrawFloorPressures(double baseX, double scale);
    void DrawSeismicDiagram(const ZYRDRAW_SOILMAP_RES_SEIS& result, double baseX, double widthShare);
    void DrawDisplacement(double baseX, double widthShare);
    void DrawCombinedDiagrams();

    ZYRDRAW_SOILMAP m_map;
    Layout m_layout;
};
