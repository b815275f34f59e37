// The drawer of bolted splices, shear-connection details and bolt holes.

#pragma once

#include "zyrdrawbase/members/connection/zyrdrawbase_sbc_common.h"

/// Draws the splice of an H girder or column with its flange and web plates, the bolted end of an H beam or a pipe, or
/// one bolt in its hole. Call `Set_Canvas`, then one of the entry points.
///
/// A view that lacks its bolts gets no dimensions, and the views after it are left out.
class CZyrDrawBase_BoltConnectionDraw : public CZyrDrawBase_SBC_Common {
public:
    /// With margins that suit the type and the view.
    void Draw_BoltConnection(CDC* dc, const ZYRDRAW_BOLTCON& connection);
    /// With margins that suit the picture's proportions.
    void Draw_BoltConnectionForReport(CDC* dc, const ZYRDRAW_BOLTCON& connection);
    /// A bolt end-on, with the sizes of its hole.
    void DrawBoltHole(CDC* dc, const ZYRDRAW_BOLT_HOLE& hole);

private:
    using Point = T_ZYR_POINT;
    struct SpliceAxis;

    void Draw_BoltConnection_Detail(const ZYRDRAW_BOLTCON& connection);
    void SetVariables();
    void AdjustImageSize();
    void AdjustReportSize();
    /// What is drawn of a member, from the joint to its break symbol.
    double GetMemberLength() const;
    bool ShowsView(zyr::ConnectionView view) const { return zyr::Shows(viewMode, view); }

    static void GetBoltConnData(ZYRDRAW_BOLTCON& out, const ZYRDRAW_BOLT_HOLE& hole);
    void ChangeEntityFormatForBoltHole();
    void DrawBoltHoleDetail(const ZYRDRAW_BOLT_HOLE& hole);

    // Each view takes the point where the member's axis meets the joint. Steel is false for a member of the wrong
    // shape, HTBolt_Dim for a view without bolts, and a view when either is.

    bool DrawDetail_GirderSplice(const Point& origin);
    bool DrawDetail_GirderSplice_Elevation(const Point& joint);
    bool DrawDetail_GirderSplice_Elevation_Steel(const Point& joint);
    void DrawDetail_GirderSplice_Elevation_Plate_Web(const Point& joint);
    void DrawDetail_GirderSplice_Elevation_Plate_Flange(const Point& joint);
    void DrawDetail_GirderSplice_Elevation_HTBolt(const Point& joint);
    void DrawDetail_GirderSplice_Elevation_SteelHidden(const Point& joint);
    bool DrawDetail_GirderSplice_Elevation_HTBolt_Dim(const Point& joint);
    bool DrawDetail_GirderSplice_Plan(const Point& joint);
    bool DrawDetail_GirderSplice_Plan_Steel(const Point& joint);
    void DrawDetail_GirderSplice_Plan_Plate_Flange(const Point& joint);
    void DrawDetail_GirderSplice_Plan_Plate_Web(const Point& joint);
    void DrawDetail_GirderSplice_Plan_SteelHidden(const Point& joint);
    void DrawDetail_GirderSplice_Plan_HTBolt(const Point& joint);
    bool DrawDetail_GirderSplice_Plan_HTBolt_Dim(const Point& joint);
    bool DrawDetail_GirderSplice_SectView(const Point& joint);
    bool DrawDetail_GirderSplice_SectView_Steel(const Point& joint) { return DrawSectionOfH(joint); }
    void DrawDetail_GirderSplice_SectView_Plate_Web(const Point& joint) { DrawSectionWebPlates(joint); }
    void DrawDetail_GirderSplice_SectView_Plate_Flange(const Point& joint) { DrawSectionFlangePlates(joint); }
    void DrawDetail_GirderSplice_SectView_HTBolt(const Point& joint) { DrawSectionBolts(joint, false); }
    bool DrawDetail_GirderSplice_SectView_HTBolt_Dim(const Point& joint);

    bool DrawDetail_ColumnSplice(const Point& origin);
    bool DrawDetail_ColumnSplice_Elevation(const Point& joint);
    bool DrawDetail_ColumnSplice_Elevation_Steel(const Point& joint);
    void DrawDetail_ColumnSplice_Elevation_Plate_Flange(const Point& joint);
    void DrawDetail_ColumnSplice_Elevation_Plate_Web(const Point& joint);
    void DrawDetail_ColumnSplice_Elevation_HTBolt(const Point& joint);
    void DrawDetail_ColumnSplice_Elevation_SteelHidden(const Point& joint);
    bool DrawDetail_ColumnSplice_Elevation_HTBolt_Dim(const Point& joint);
    bool DrawDetail_ColumnSplice_Plan(const Point& joint);
    bool DrawDetail_ColumnSplice_Plan_Steel(const Point& joint) { return DrawSectionOfH(joint); }
    void DrawDetail_ColumnSplice_Plan_Plate_Web(const Point& joint) { DrawSectionWebPlates(joint); }
    void DrawDetail_ColumnSplice_Plan_Plate_Flange(const Point& joint) { DrawSectionFlangePlates(joint); }
    void DrawDetail_ColumnSplice_Plan_HTBolt(const Point& joint) { DrawSectionBolts(joint, true); }
    bool DrawDetail_ColumnSplice_Plan_HTBolt_Dim(const Point& joint);
    bool DrawDetail_ColumnSplice_RightView(const Point& joint);
    bool DrawDetail_ColumnSplice_RightView_Steel(const Point& joint);
    void DrawDetail_ColumnSplice_RightView_Plate_Web(const Point& joint);
    void DrawDetail_ColumnSplice_RightView_Plate_Flange(const Point& joint);
    void DrawDetail_ColumnSplice_RightView_HTBolt(const Point& joint);
    void DrawDetail_ColumnSplice_RightView_SteelHidden(const Point& joint);
    bool DrawDetail_ColumnSplice_RightView_HTBolt_Dim(const Point& joint);

    bool DrawDetail_ShearConnect(const Point& origin);
    bool DrawDetail_ShearConnect_Elevation(const Point& joint);
    bool DrawDetail_ShearConnect_Elevation_Steel(const Point& joint);
    void DrawDetail_ShearConnect_Elevation_Plate_Web(const Point& joint);
    void DrawDetail_ShearConnect_Elevation_HTBolt(const Point& joint);
    void DrawDetail_ShearConnect_Elevation_SteelHidden(const Point& joint);
    bool DrawDetail_ShearConnect_Elevation_HTBolt_Dim(const Point& joint);
    bool DrawDetail_ShearConnect_SectView(const Point& joint);
    bool DrawDetail_ShearConnect_SectView_Steel(const Point& joint) { return DrawSectionOfH(joint); }
    void DrawDetail_ShearConnect_SectView_Plate_Web(const Point& joint) { DrawShearPlates(joint, m_data.tw); }
    void DrawDetail_ShearConnect_SectView_HTBolt(const Point& joint) { DrawShearBolts(joint, m_data.tw); }
    bool DrawDetail_ShearConnect_SectView_HTBolt_Dim(const Point& joint);
    bool DrawDetail_ShearConnect_Pipe_Elevation(const Point& joint);
    bool DrawDetail_ShearConnect_Pipe_Elevation_Steel(const Point& joint);
    void DrawDetail_ShearConnect_Pipe_Elevation_Plate_Web(const Point& joint);
    void DrawDetail_ShearConnect_Pipe_Elevation_HTBolt(const Point& joint);
    bool DrawDetail_ShearConnect_Pipe_Elevation_HTBolt_Dim(const Point& joint);
    bool DrawDetail_ShearConnect_Pipe_SectView(const Point& joint);
    bool DrawDetail_ShearConnect_Pipe_SectView_Steel(const Point& joint);
    void DrawDetail_ShearConnect_Pipe_SectView_Plate_Web(const Point& joint);
    void DrawDetail_ShearConnect_Pipe_SectView_HTBolt(const Point& joint) { DrawShearBolts(joint, m_data.B); }
    bool DrawDetail_ShearConnect_Pipe_SectView_HTBolt_Dim(const Point& joint);

    // A splice from the side of its web, and of its flange

    bool DrawWebFaceMembers(const SpliceAxis& axis);
    void DrawWebFaceWebPlate(const SpliceAxis& axis);
    void DrawWebFaceFlangePlates(const SpliceAxis& axis);
    void DrawWebFaceBolts(const SpliceAxis& axis);
    bool DrawFlangeFaceMembers(const SpliceAxis& axis);
    void DrawFlangeFaceFlangePlates(const SpliceAxis& axis);
    void DrawFlangeFaceWebPlates(const SpliceAxis& axis);
    void DrawFlangeFaceBolts(const SpliceAxis& axis);
    bool DrawMemberPair(const SpliceAxis& axis, double width, double breakDepth);
    void DrawMirroredBolts(const SpliceAxis& axis, const CArray<ZYRDRAW_POINT>& bolts, bool slotsAlong);

    // Cross-sections. `core` is the thickness that shear plates are bolted to.

    bool DrawSectionOfH(const Point& centre);
    void DrawSectionWebPlates(const Point& centre);
    void DrawSectionFlangePlates(const Point& centre);
    /// `reversed` turns every bolt end for end.
    void DrawSectionBolts(const Point& centre, bool reversed);
    void DrawShearPlates(const Point& centre, double core);
    void DrawShearBolts(const Point& centre, double core);

    // What all types share

    /// A member that leaves `end` upward at angle 0, up to a break symbol.
    void DrawMember(const Point& end, double width, double breakDepth, double angle);
    /// Edge distances and pitches across the web plate, and its height; the line's origin is on the member's axis.
    void DimensionWebRows(const zyr::ChainLine& line, int key, int totalKey);
    /// The same across the flange plate, with its width.
    void DimensionGauges(const zyr::ChainLine& line, int key, int totalKey);
    void DimensionPlateThicknesses(const Point& centre);
    void DimensionDepth(const Point& centre, double offset, int key);
    void DimensionFlangeAndWeb(const Point& centre, int webKey);
    /// Edge distances and pitches along a shear plate, from the line's origin. Gives the position of the chain's end.
    double DimensionShearColumns(const zyr::ChainLine& line);

    ZYRDRAW_BOLTCON m_data;
};
