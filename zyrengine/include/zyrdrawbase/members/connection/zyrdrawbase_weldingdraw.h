// The drawer of welded joints, with its record.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/records/section.h"

namespace zyr {

/// Any other value draws nothing.
enum class WeldedJointType : int { MemberSection = 0, Angles = 1, BeamToColumn = 2 };

} // namespace zyr

/// A weld as two bands, each centred on a level or upright line that runs rightward or upward. The points count from
/// the middle of the section's box; for an angle from its heel, for a channel from the middle of its back.
struct ZYRDRAW_KUSWE_WELD1 {
    ZYRDRAW_POINT outerStart; ///< of the whole weld
    ZYRDRAW_POINT innerStart; ///< of its effective part
    ZYRDRAW_POINT innerEnd;
    ZYRDRAW_POINT outerEnd;
    ZYRDRAW_POINT reserved; ///< kept for the host
};

/// A welded joint. All lengths are in the canvas's length unit.
struct ZYRDRAW_KUSWE {
    zyr::WeldedJointType type = zyr::WeldedJointType::MemberSection;
    ZYRDRAW_SECT member;       ///< or the beam; "H", "B", "C", "L" and "P" get dimensions
    ZYRDRAW_SECT angle;        ///< the leg along the member and the leg on the plate, then their thicknesses
    ZYRDRAW_SECT column;       ///< with its centroid
    double firstWeldSize = 0;  ///< of level welds; with angles, of all welds in the section
    double secondWeldSize = 0; ///< of upright welds; with angles, of all welds in the elevation
    int angleCount = 0;        ///< 1: right of the web; 2: on both sides
    double angleLength = 0;
    double plateThickness = 0; ///< of the plate that the angles are welded to; also limits a pipe's weld
    double gap = 0;            ///< from that plate to the member's end
    bool stiffeners = false;   ///< the column has stiffeners at the beam's flanges
    double stiffenerThickness = 0;
    double stiffenerWidth = 0;              ///< from the column's centre line
    CArray<ZYRDRAW_KUSWE_WELD1> welds;      ///< with angles, those of the elevation, from the plate's face
    CArray<ZYRDRAW_KUSWE_WELD1> angleWelds; ///< those of the section with angles; for a channel from its web's middle
    double viewLength = 0;                  ///< what is drawn of the member
};

/// Draws the welds around a member's section, a member with welded angles in elevation and section, or a beam on a
/// column's flange in plan, elevation and side view. Call `Set_Canvas`, then `DRAW_KUSWE`.
class CZyrDrawBase_WeldingDraw : public CZyrDrawBase_Common {
public:
    void DRAW_KUSWE(CDC* dc, const ZYRDRAW_KUSWE& joint);
    /// A preview leaves more room below the picture. It holds until it is set again.
    void SetPreviewType(bool isPreview) { m_isPreview = isPreview; }

    void Set_EntityFormat() override;

private:
    enum DrawKey : int {
        AxisLine = 1,
        Hole = 2,
        Member = 3,
        Angle = 4,
        Support = 5,
        SpareFill = 6,
        Stiffener = 7,
        HiddenEnd = 8,
        HiddenFlange = 9,
        HiddenWeb = 10,
        SpareHatch = 11,
        InnerWeld = 12,
        OuterWeld = 13,
        PipeWeld = 14,
    };

    enum DimensionKey : int {
        FarLeft = 1,
        FarRight = 2,
        MiddleLeft = 3,
        OverallSize = 4,
        NearLeft = 5,
        Thickness = 6,
        ThicknessBeforeStart = 7,
        Arrowed = 8,
    };

    /// The sizes of an H, a box or a channel, and as far as they go of any other shape.
    struct Sizes {
        double H = 0;
        double B = 0;
        double tw = 0;
        double tf = 0;

        static Sizes Of(const ZYRDRAW_SECT& section);
    };

    /// A break symbol, which reaches halfLength along the cut edge and halfDepth across it.
    struct Notch {
        double overhang = 0;
        double halfLength = 0;
        double halfDepth = 0;
    };

    void SetFormatObj();
    void SetFormatDim();
    void SetData();
    zyr::Margins PictureMargins() const;

    // The member's section

    void DrawSection_Dir(const T_ZYR_POINT& centre);
    void DrawSectionWeld(const T_ZYR_POINT& centre);
    void DrawWelds(const T_ZYR_POINT& centre, const CArray<ZYRDRAW_KUSWE_WELD1>& welds, double offset);
    void DrawWeldHatch(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int key);
    void DrawSectionSect(const T_ZYR_POINT& centre);
    /// With an angle, EVERY unit drawn so far is then turned about the origin.
    void DrawSectionGen(const ZYRDRAW_SECT& section, int key, const T_ZYR_POINT& lowerLeft, bool flip, double angle);
    void DrawDimension(const T_ZYR_POINT& centre);
    void DrawDimensionH(const T_ZYR_POINT& centre);
    void DrawDimensionB(const T_ZYR_POINT& centre);
    void DrawDimensionC(const T_ZYR_POINT& centre);
    void DrawDimensionL(const T_ZYR_POINT& heel);
    void DrawDimensionP(const T_ZYR_POINT& left);
    void DimensionOpenSection(const T_ZYR_POINT& centre, double webLeft);
    void DimensionBox(const T_ZYR_POINT& lowerLeft);
    T_ZYR_DIMENSION_R Rising(const T_ZYR_POINT& from, double size) const;
    T_ZYR_DIMENSION_R Falling(const T_ZYR_POINT& to, double size) const;
    T_ZYR_DIMENSION_R Rightward(const T_ZYR_POINT& from, double size) const;

    // A member with angles

    void DrawSection_Ang(const T_ZYR_POINT& origin);
    void DrawAngleElev(const T_ZYR_POINT& end);
    void DrawAngleWeld(const T_ZYR_POINT& centre);
    void DrawAngleSect(const T_ZYR_POINT& centre);
    void DrawAngleSect_Each(const T_ZYR_POINT& heel, bool toRight);

    // A beam on a column; `centre` is where their axes cross.

    void DrawSection_Col(const T_ZYR_POINT& origin);
    void DrawColmPlan(const T_ZYR_POINT& centre);
    void DrawColmElev(const T_ZYR_POINT& centre);
    void DrawColmElev_Column(const T_ZYR_POINT& centre);
    void DrawColmElev_Stiff(const T_ZYR_POINT& centre);
    void DrawColmElev_Beam(const T_ZYR_POINT& centre);
    void DrawColmSect(const T_ZYR_POINT& centre);

    // Members from the side. At angle 0 they rise from `foot`.

    void DrawMemberElevation(const T_ZYR_POINT& end);
    void DrawColumnOutline(const T_ZYR_POINT& centre, double width);
    /// The break symbol of a face of the given width.
    Notch NotchOf(double width, double web) const;
    void DrawCuttingRect(const Notch& notch, double width, double length, const T_ZYR_POINT& foot, double angle,
                         int key);
    void DrawCuttingRect_2Way(const Notch& notch, double width, double length, const T_ZYR_POINT& centre, double angle,
                              int key);
    /// The inner faces of the flanges, and the hidden faces of the webs. False for a shape that has neither.
    bool DrawSteelElev(const ZYRDRAW_SECT& section, double angle, const T_ZYR_POINT& foot, double length);
    bool DrawSteelPlan(const ZYRDRAW_SECT& section, double angle, const T_ZYR_POINT& foot, double length);

    ZYRDRAW_KUSWE m_data;
    Sizes m_member;
    double m_levelWeld = 0; ///< half the width of a level weld's band
    double m_uprightWeld = 0;
    bool m_isPreview = false;
};
