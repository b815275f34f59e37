// A buttress wall: its elevation, its soil-pressure maps and its moment and shear diagrams.

#pragma once

#include "zyrdrawbase/frame/canvas_drawer.h"
#include "zyrdrawbase/members/wall/buttress_records.h"

/// Draws the picture that a record's `nKind` names. Of the canvas it reads the rectangle, the metafile switch, the text
/// height (10 unless a positive one is given) and the background and line colours.
class CZyrDrawBase_ButtressDraw : public zyr::CanvasDrawer {
public:
    CZyrDrawBase_ButtressDraw() { m_nTextHeight = kDefaultTextHeight; }

    /// `forOutput` leaves out the elevation's check ratios, and a soil-pressure map needs it to go into a metafile.
    /// An element or node that the model does not have throws the invalid-argument exception.
    void DRAW_BUTTRESS(CDC* dc, const ZYRDRAW_BUTTRESS& wall, bool forOutput);

    void Set_EntityFormat() override;

protected:
    void ApplyCanvas(const zyr::CanvasSettings& settings) override;

private:
    static constexpr int kDefaultTextHeight = 10;

    using Story = ZYRDRAW_SECT_BUTTRESS_STORY;
    using Model = ZYRDRAW_RESULT_MODEL_BUTTRESS;
    struct Diagram;

    void SetDrawFormat();
    void SetDimsFormat();
    void SetTextFormat();

    void DrawElevation(bool withChecks);
    void DrawStory(const Story& story, double level, double left, double right);
    void DrawEndPiece(double face, double end, double top, double bottom);
    void DrawPanel(const T_ZYR_POINT& topLeft, const T_ZYR_POINT& bottomRight, bool slabAbove, bool slabBelow);
    void DrawLevelMarks();
    void DrawInnerChecks(const CArray<double>& levels);
    void DrawChecks(const Story& story, const ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE& forces, const T_ZYR_POINT& head);
    void DrawCentreLines(const CArray<double>& levels, double left, double right);

    void DrawResults(const Model& model, const CArray<Story>& stories, bool isShear);
    void DrawMesh(const Diagram& diagram);
    void DrawGrid(const Diagram& diagram);
    void DrawSupports(const Diagram& diagram);
    void DrawSupportLine(double x, const CArray<double>& levels);
    /// `outward` is +1 at the top and -1 at the bottom.
    void DrawEndSupport(const T_ZYR_POINT& point, zyr::WallEdgeSupport support, double outward);
    void DrawFloorSupport(const T_ZYR_POINT& point);
    void DrawForces(const Diagram& diagram);
    void DrawDesignValues(const Diagram& diagram);
    void DrawDesignValue(const Diagram& diagram, const ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE_UNIT& forces, double x,
                         bool atFloor);

    ZYRDRAW_BUTTRESS m_wall;
};
