// Cross-section of a reinforced-concrete beam that is cast with a slab: the base of the beam and buttress drawers.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"

namespace zyr {

/// Indices into `ZYRDRAW_KUFBE::frp`. The drawing numbers them from (1).
enum BeamFrpPosition : int {
    FrpBeamBottom = 0, ///< flexural strip under the web; its size is its width
    FrpBeamSides = 1,  ///< shear strips centred on both web faces; their height
    FrpSideBottom = 2, ///< flexural strips on both web faces, from the bottom up; their height
    FrpSideTop = 3,    ///< the same, from the slab down
    FrpSlabBottom = 4, ///< flexural strips under the slab on both sides of the web; their width
    FrpBeamTop = 5,    ///< flexural strip on the slab over the web; its width
};

} // namespace zyr

/// One layer of main bars. Here and below, all lengths share one unit.
struct ZYRDRAW_REBAR {
    int count = 0;
    double depth = 0; ///< from the layer's face to the bar centres
    double diameter = 0;
};

/// The strips at one position. Those on the web are cut to its size.
struct ZYRDRAW_KUFBE_FRP {
    bool used = false;
    double size = 0;
};

struct ZYRDRAW_KUFBE {
    static constexpr double kUpperHalf = -1;
    static constexpr double kLowerHalf = 1;

    double webWidth = 0;
    double height = 0;   ///< from the bottom face to the top of the slab
    double topCover = 0; ///< from the face to the outside of the stirrup; the smaller cover also holds at the sides
    double bottomCover = 0;
    double slabThickness = 0;
    double flangeWidth = 0;           ///< kept for the host; not drawn
    bool isTee = false;               ///< the slab belongs to the section; else its outline is dashed
    CArray<ZYRDRAW_REBAR> topBars;    ///< from the face inward. No bars are drawn unless both faces have a layer.
    CArray<ZYRDRAW_REBAR> bottomBars; ///< from the face inward
    UINT stirrupLegs = 0;             ///< upright legs; 2 or fewer for the closed stirrup alone
    double stirrupDiameter = 0;
    UINT skinBarCount = 0;          ///< on each web face
    bool skinOverFullDepth = false; ///< between the innermost layers; else over one half of the depth
    double skinBarDiameter = 0;
    double skinBarHalf = 0;                                   ///< negative for the upper half, else the lower
    CArray<ZYRDRAW_KUFBE_FRP> frp = {{}, {}, {}, {}, {}, {}}; ///< by `zyr::BeamFrpPosition`
};

/// The steps that draw a beam section. `foot` is the centre of the web's bottom face.
///
/// They throw CInvalidArgException for fewer than six FRP entries, for skin bars when the first top layer has no bars,
/// and for more than 10,000 bars or legs in a row.
class CZyrDrawBaseRcBeam : public CZyrDrawBase_Common {
public:
    void Set_EntityFormat() override;

protected:
    enum DrawKey {
        Body = 0,
        Outline = 1,
        SlabOutline = 2,
        MainBar = 3,
        Stirrup = 4,
        SkinBar = 5,
        FlexuralStrip = 6,
        ShearStrip = 7,
        Soil = 8,
        RowExtent = 9,
    };

    /// `strengthened` sets the three switches below.
    explicit CZyrDrawBaseRcBeam(bool strengthened = true);

    /// Empties the model for a new picture on the context.
    void SetData(CDC* dc) { BeginDrawing(dc); }
    void SetData(const ZYRDRAW_KUFBE& beam) { m_beam = beam; }

    /// The concrete, and the name below it unless that is empty.
    void DrawSect(const T_ZYR_POINT& foot, const CString& name, bool withDims);
    /// Main bars, stirrup and skin bars.
    void DrawRBar(const T_ZYR_POINT& foot);
    void DrawFRP(const T_ZYR_POINT& foot);
    /// A band of soil on the slab.
    void DrawSoil(const T_ZYR_POINT& foot);
    /// How far the slab is drawn beyond each web face.
    double GetSlabLength() const;

    bool m_showFrpLabels;
    bool m_showFrpDimensions;
    bool m_contrastMainBars; ///< main bars take the third bar colour instead of the stirrup's

private:
    /// The edges of the section in the drawing.
    struct Edges {
        double centre, webLeft, webRight, slabLeft, slabRight;
        double bottom, soffit, top;
    };

    void SetDrawFormat();
    void SetTextFormat();
    void SetDimFormat();

    Edges EdgesAt(const T_ZYR_POINT& foot) const;
    void DrawSectBack(const Edges& edges);
    void DrawSectLine(const Edges& edges);
    void DrawSectDims(const Edges& edges);
    void DrawCutline(const T_ZYR_POINT& centre);
    double GetCutlineHeight() const { return 0.2 * m_beam.slabThickness; }
    double GetCutlineWidth() const { return 0.75 * m_beam.slabThickness; }

    double GetHorizontalCover() const;
    /// Between the centres of a layer's outer bars.
    double BarSpan(const ZYRDRAW_REBAR& layer) const;
    /// Of a layer's bars from the web's centre line, left to right.
    CArray<double> BarOffsets(const ZYRDRAW_REBAR& layer) const;
    void DrawMainBar(const T_ZYR_POINT& foot);
    void DrawMainBar(const ZYRDRAW_REBAR& layer, const T_ZYR_POINT& middle);
    void DrawStirrup(const T_ZYR_POINT& foot);
    void DrawStirrupOver3(const T_ZYR_POINT& foot);
    void DrawStirrup(const T_ZYR_POINT& foot, double topOffset, double bottomOffset);
    void DrawBend(const T_ZYR_POINT& centre, double start, double sweep, double radius);
    void DrawSkinBar(const T_ZYR_POINT& foot);

    void DrawFRPMnBeamBot(const Edges& edges, double size);
    void DrawFRPVnBeamSid(const Edges& edges, double size);
    void DrawFRPMnSideBot(const Edges& edges, double size);
    void DrawFRPMnSideTop(const Edges& edges, double size);
    void DrawFRPMnSlabBot(const Edges& edges, double size);
    void DrawFRPMnBeamTop(const Edges& edges, double size);
    void DrawSideStrip(zyr::BeamFrpPosition position, double left, double bottom, double top);
    void DrawFrpLabel(zyr::BeamFrpPosition position, const T_ZYR_POINT& anchor, int key);
    void DrawFrpDimension(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int key);
    /// Strips are drawn this thick, whatever their real thickness.
    double GetFRPThick() const;
    double GetFRPSize(zyr::BeamFrpPosition position) const;

    ZYRDRAW_KUFBE m_beam;
};
