// A steel beam with an opening in its web, in section and in elevation.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/members/steel/deck_ribs.h"

struct ZYRDRAW_SECT;

namespace zyr {

/// Any other value gives an empty picture.
enum class WebOpeningView : int { Section = 0, Elevation = 1, ElevationBeside = 2, ElevationBelow = 3 };

/// Any other value draws no opening.
enum class WebOpeningShape : int { Rectangle = 0, Circle = 1 };

} // namespace zyr

/// Lengths are in the unit that the canvas names.
struct ZYRDRAW_KUSWO {
    zyr::WebOpeningView nDrawType = zyr::WebOpeningView::Section;
    bool bSlab = false;    ///< the beam carries a slab, with studs
    double dSect[16] = {}; ///< depth, flange width, web and flange thickness; the rest is not drawn

    bool bPlate = false;     ///< plates reinforce the opening
    bool bPlateBoth = false; ///< on both faces of the web
    double dPlateThk = 0;
    double dPlateWidth = 0; ///< from the web's centre line to the plate's outer edge

    double dSlabThk = 0;    ///< overall; it sizes the beam's break marks even without a slab
    bool bSlabFull = false; ///< the slab runs on both sides of the beam

    CString strDeckName;
    bool bDeck = false;                                 ///< the slab is cast on a profiled steel deck
    zyr::DeckRibs nDeckDir = zyr::DeckRibs::AcrossBeam; ///< any other value draws neither deck nor slab
    double dDeckHeight = 0;                             ///< of the ribs
    double dDeckPitch = 0;                              ///< of the ribs; without one there is no deck
    double dDeckBottom = 0;                             ///< width of a trough's bottom
    double dDeckTop = 0;                                ///< width of a trough at the top of the ribs
    double dDeckThk = 0;                                ///< of the sheet

    CString strStudName;
    UINT nStudNum = 0;   ///< in a row across the flange; 0 is drawn as 1
    double dStudDia = 0; ///< of the shank
    double dStudHeadDia = 0;
    double dStudHeadThk = 0;
    double dStudLength = 0;  ///< overall, head included
    double dStudSpacing = 0; ///< of the rows along the beam

    zyr::WebOpeningShape nOpenType = zyr::WebOpeningShape::Rectangle;
    double dOpenEcc = 0;    ///< height of the opening's centre above the beam's mid-depth
    double dOpenDia = 0;    ///< of a circle
    double dOpenWidth = 0;  ///< of a rectangle
    double dOpenHeight = 0; ///< of a rectangle
    double dOpenRadius = 0; ///< of a rectangle's corners
};

/// Draws the section through the opening, the elevation of the beam around it, or both, with plates, slab and studs.
class CZyrDrawBase_WebOpen : public CZyrDrawBase_Common {
public:
    void DRAW_KUSWO(CDC* dc, const ZYRDRAW_KUSWO& beam);

    /// Whether later drawings take the margins of a small preview. Off at first.
    void SetPreviewType(bool preview) { m_isPreview = preview; }
    void Set_EntityFormat() override;

private:
    using Points = CArray<T_ZYR_POINT>;

    /// The two faces of a run of deck ribs.
    struct DeckProfile {
        Points lower;
        Points upper;
    };

    void SetFormatObj();
    void SetFormatDim();

    void SetData();
    bool IsSectionDraw() const;
    bool IsElevationDraw() const;
    T_ZYR_POINT ElevationOrigin() const;
    zyr::Margins FittingMargins() const;

    void GetOpenSize(double& width, double& height) const;
    double GetBeamLength() const;
    double GetSlabLength() const;
    double GetSlabThick() const { return m_beam.bSlab ? m_beam.dSlabThk : 0; }
    double GetPlateThick() const { return m_beam.bPlate ? m_beam.dPlateThk : 0; }
    double GetDistanceToPlate() const;
    double GetPlateExtension() const { return m_openWidth / 4; }
    double GetDeckOverlapLength() const;
    /// The opening's box, from its lower-left to its upper-right corner, grown by `gap` all round.
    T_ZYR_RECT_R OpeningBox(const T_ZYR_POINT& origin, double gap) const;

    // Parts of both views

    void GetCuttingLineSize(double& width, double& height, bool small) const;
    void GetCuttingLinePoint(Points& points, const T_ZYR_POINT& at, bool upward) const;
    Points BreakMark(const T_ZYR_POINT& at, bool upward) const;
    void DrawCutLineExtension(const T_ZYR_POINT& at, bool slabMark);
    void GetDeckPoint(Points& points, const T_ZYR_POINT& start, bool last, bool inner) const;
    DeckProfile DeckRun(const T_ZYR_POINT& start, int pitches) const;
    void DrawDeckThickLine(const Points& points);
    void DrawStudBolt(const T_ZYR_POINT& foot);

    // The elevation; its origin lies at the beam's mid-depth, on the upright centre line of the opening.

    void DrawElevation(const T_ZYR_POINT& origin);
    /// The steel that is shown, from its lower-left to its upper-right corner.
    T_ZYR_RECT_R BeamBox(const T_ZYR_POINT& origin) const;
    void DrawElevationSlab(const T_ZYR_POINT& origin);
    void DrawElevationDeck(const T_ZYR_POINT& origin);
    void DrawElevationDeck_Perp(const T_ZYR_POINT& origin);
    void DrawElevationDeck_Para(const T_ZYR_POINT& origin);
    void DrawElevationStud(const T_ZYR_POINT& origin);
    void DrawElevationBeam(const T_ZYR_POINT& origin);
    void DrawElevationPlat(const T_ZYR_POINT& origin);
    void DrawElevationPlat_Rect(const T_ZYR_POINT& origin);
    void DrawElevationPlat_Circ(const T_ZYR_POINT& origin);
    void DrawElevationOpen(const T_ZYR_POINT& origin);
    void DrawElevationOpen_Rect(const T_ZYR_POINT& origin);
    void DrawElevationOpen_Circ(const T_ZYR_POINT& origin);
    void DrawElevationDim(const T_ZYR_POINT& origin);

    // The section, about the centre of the steel beam.

    void DrawSection();
    void DrawSectionSlab();
    void DrawSectionSlab_Full();
    void DrawSectionSlab_Half();
    void DrawSlabOver(Points underside, double left, double right, bool isCutOnLeft);
    void DrawSlabEnd(double x);
    void DrawSectionDeck();
    void DrawSectionDeck_Perp();
    void DrawSectionDeck_PerpUnit(double x, double y, double xEnd, double yTop);
    void DrawSectionDeck_Para();
    void DrawSectionDeck_ParaFull();
    void DrawSectionDeck_ParaHalf();
    CArray<double> GetStudPosition(UINT count) const;
    void DrawSectionStud();
    void DrawSectionBeam();
    void DrawSectionT(const ZYRDRAW_SECT& tee, double x, double y, bool flip);
    void DrawSectionPlat();
    void DrawSectionCircleLine();
    void DrawSectionDim();
    void DrawSectionDim_Beam();
    void DrawSectionDim_Plat();
    void DrawSectionDim_Slab();

    ZYRDRAW_KUSWO m_beam;
    double m_openWidth = 0;
    double m_openHeight = 0;
    bool m_isPreview = false;
};
