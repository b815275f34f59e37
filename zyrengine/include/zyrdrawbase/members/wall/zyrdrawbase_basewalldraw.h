// A basement wall: its section, its soil-pressure maps and its moment and shear diagrams.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/members/wall/basement_wall_records.h"

/// Draws the picture that a record's `nDrawKind` names. Of the canvas it reads the rectangle, the metafile switch, the
/// text height and the background and line colours.
class CZyrDrawBase_BaseWallDraw : public CZyrDrawBase_Common {
public:
    /// `withDetail` adds the checks to a section. `forOutput` leaves out its bars, and a soil-pressure map needs it to
    /// go into a metafile. A mesh without lines shows a message; a bad node number of a plate, or a plate without
    /// forces, throws the invalid-argument exception.
    void Draw_Section_BaseWall(CDC* dc, const ZYRDRAW_BASEWALL& wall, bool withDetail, bool forOutput);

    void Set_EntityFormat() override;
    /// The thirteen colour bands: fills if the last wall drawn was a mesh, else lines.
    void Set_EntityFormat_DiagrmColor();

    // Each adds one unit. A rectangle given by its sizes hangs from its top left corner.

    void DrawRect(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, int key) { AddRect(key, p1, p2); }
    void DrawRect(const T_ZYR_POINT& topLeft, double width, double height, int key);
    /// A polygon unit.
    void DrawRect2(const T_ZYR_POINT& topLeft, double width, double height, int key);
    void DrawCircle(const T_ZYR_POINT& centre, double radius, int key) { AddCircle(key, centre, radius); }
    void DrawTextW(const T_ZYR_POINT& position, const CString& text, int key) { AddText(key, text, position); }
    void DrawArrowLine(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int key) { AddArrow(key, from, to); }
    void DrawDimension(const T_ZYR_POINT& from, const T_ZYR_POINT& to, const CString& text, int key);
    /// A vertical break line.
    void DrawEllipsis(const T_ZYR_POINT& top, const T_ZYR_POINT& bottom, double halfHeight, double halfWidth, int key);

private:
    using Designs = CArray<ZYRDRAW_BASEWALL_RESULT_DESIGN>;
    using Model = ZYRDRAW_RESULT_MODEL_BASEWALL;
    struct Floor;
    struct Bar;

    void SetDrawFormat();
    void SetTextFormat();
    void SetDimsFormat();

    double SlabLength() const;
    CString TopLevelName() const;
    std::vector<Floor> Floors(double topLevel, const Designs* designs = nullptr) const;
    std::vector<Bar> VisibleBars(const Floor& floor) const;

    void DrawArrowLeaderLine(const T_ZYR_POINT& tip, const CString& text, bool left, int key);
    void DrawArrowLeaderLine2(const T_ZYR_POINT& tip, const CString& text, double across, double along, bool up,
                              bool left, int key);
    void DrawCircleLeaderLine(const T_ZYR_POINT& centre, double radius, const CString& text, bool left, int key);
    void DrawResultEach(const T_ZYR_POINT& position, double moment, double shear, double gap, int momentKey,
                        int shearKey);
    void DrawCheck(const T_ZYR_POINT& position, const zyr::BasementCheck& check, double gap, int passKey);
    void DrawCenterLine(const Floor& floor, double left, double right);
    void DrawStoryHeight(const Floor& floor, double x);
    void DrawLevels(double groundX, double waterX);
    void DrawGroundLevel(const T_ZYR_POINT& position);
    void DrawWaterLevel(const T_ZYR_POINT& position, const CString& label);

    void DrawSection1Way(const Designs& designs, bool withDetail);
    void Draw1WayOutLine(const Floor& floor);
    void DrawSlabEnd(double top, double bottom);
    void Draw1WayRebarEach(const Floor& floor, const Bar& bar);
    void DrawCutBar(const Floor& floor, const Bar& bar);
    void DrawVerticalBar(const Floor& floor, const Bar& bar);
    void Draw1WayShear(const Floor& floor);
    void Draw1WayResult(const Floor& floor);
    void Draw1WayFoot(const Floor& floor);

    void DrawSection2Way(const Designs& designs, bool withDetail);
    double HalfOverallWidth() const { return m_wall.dPanelWidth / 2 + 1.5 * m_wall.dSupportWidth; }
    void Draw2WayOutLine(const Floor& floor, double& openHeight);
    void DrawPanelZones(const Floor& floor);
    void DrawPanelSupports(const Floor& floor);
    void DrawZoneDimensions(const Floor& floor);
    void Draw2WayRebar(const Floor& floor);
    void DrawPanelBarVertical(const Floor& floor, const Bar& bar);
    void DrawPanelBarHorizontal(const Floor& floor, const Bar& bar);
    void Draw2WayResult(const Floor& floor);

    void DrawResults(zyr::BasementPicture kind);
    void WidenRange(double value);
    int BandKey(double value) const;
    void DrawBeamDiagram(const Model& model, zyr::BasementPicture kind);
    void DrawBeamDiagram(const Model& model, int element, zyr::BasementPicture kind, bool governing);
    void DrawBeamSupports(const Model& model);
    void DrawForceInfo(const T_ZYR_POINT& point, zyr::BasementPicture kind, double value, int position);
    void DrawMeshDiagram(const Model& model, double topLevel, zyr::BasementPicture kind);
    void DrawDiagramInnLine(const Model& model, zyr::BasementPicture kind);
    void DrawDiagramFloorLevel(double length, double topLevel);
    void DrawDiagramBoundary(double length, double topLevel, double footLevel);

    ZYRDRAW_BASEWALL m_wall;
    bool m_forOutput = false;
    double m_minValue = 0; ///< of the force being drawn; the range always holds 0
    double m_maxValue = 0;
    CArray<double> m_supportLevels; ///< of the beam being drawn
};
