// Cross-section of a slab that is strengthened with FRP strips.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"

/// One layer of bars, in which two sizes may alternate. Here and below, all lengths share one unit.
struct ZYRDRAW_REBAR_SLAB {
    CString nameA; ///< the names are kept for the host; they are not drawn
    CString nameB;
    double diameterA = 0; ///< cut bars of this size are circles; 0 for none
    double diameterB = 0; ///< cut bars of this size are crosses, midway between the circles; 0 for none
    double spacing = 0;   ///< between bars of one size
};

/// The strips on one face.
struct ZYRDRAW_KUFSL_FRP_PART {
    bool used = false;
    double space = 0; ///< from centre to centre
    double size = 0;  ///< the width of a strip
};

struct ZYRDRAW_KUFSL {
    /// The section cuts the outer layers and runs along the inner ones.
    enum Layer { TopOuter = 0, TopInner = 1, BottomOuter = 2, BottomInner = 3 };

    double thickness = 0;
    double cover = 0;           ///< from a face to its outer layer
    ZYRDRAW_REBAR_SLAB bars[4]; ///< by `Layer`
    ZYRDRAW_KUFSL_FRP_PART topFrp;
    ZYRDRAW_KUFSL_FRP_PART bottomFrp;
};

/// Draws a length of slab with its four bar layers, two strips on each strengthened face, and the dimensions.
class CZyrDrawBaseUFSL : public CZyrDrawBase_Common {
public:
    /// False, with nothing painted, when strips in use have no size or no spacing.
    bool DRAW_KUFSL(CDC* dc, const ZYRDRAW_KUFSL& slab);

    void Set_EntityFormat() override;

protected:
    /// Empties the model for a new picture on the context.
    void SetData(CDC* dc) { BeginDrawing(dc); }
    void SetData(const ZYRDRAW_KUFSL& slab) { m_slab = slab; }

    // `centre` is the middle of the drawn length, in the slab's mid-plane.
    void DrawSect(const T_ZYR_POINT& centre);
    void DrawSectBack(const T_ZYR_POINT& centre);
    void DrawSectLine(const T_ZYR_POINT& centre);
    void DrawSectDims(const T_ZYR_POINT& centre);
    void DrawRBar(const T_ZYR_POINT& centre);
    void DrawRBarLine(const T_ZYR_POINT& centre);
    /// The bars stop half the drawn length from x = 0, wherever the centre lies.
    void DrawRBarSect(const T_ZYR_POINT& centre);
    bool DrawFRP(const T_ZYR_POINT& centre);
    bool DrawFRPTop(const T_ZYR_POINT& centre);
    bool DrawFRPBot(const T_ZYR_POINT& centre);

    double GetSlabLength() const;

private:
    enum class BarMark { Circle = 0, Cross = 1 };

    void SetDrawFormat();
    void SetTextFormat();
    void SetDimFormat();

    void DrawCutline(const T_ZYR_POINT& centre);
    void DrawLevelLine(const T_ZYR_POINT& middle, int key);
    void DrawCutLayer(const T_ZYR_POINT& centre, ZYRDRAW_KUFSL::Layer layer);
    /// A run of marks to both sides of `first`, as far as x = ±limit.
    void DrawMainBar(const T_ZYR_POINT& first, double diameter, double spacing, double limit, BarMark mark);
    void DrawMainBarByType(const T_ZYR_POINT& centre, double diameter, BarMark mark);
    void DrawStrips(const ZYRDRAW_KUFSL_FRP_PART& strips, const T_ZYR_POINT& topMiddle);
    void DrawLevelDimension(const T_ZYR_POINT& middle, double length, int key);

    double GetCutlineHeight() const { return 0.15 * m_slab.thickness; }
    double GetCutlineWidth() const { return 0.65 * m_slab.thickness; }
    double GetFRPThick() const { return m_slab.thickness / 30; }
    double GetHorizontalCover() const { return m_slab.cover; }
    const ZYRDRAW_REBAR_SLAB& GetRebarData(ZYRDRAW_KUFSL::Layer layer) const { return m_slab.bars[layer]; }
    double GetRebarSpace(ZYRDRAW_KUFSL::Layer layer) const { return GetRebarData(layer).spacing; }
    /// The larger of the layer's two diameters.
    double GetRebarDia(ZYRDRAW_KUFSL::Layer layer) const;
    bool IsValidFRPInfo(const ZYRDRAW_KUFSL_FRP_PART& strips) const;
    /// The top strips repeat no dimension of the bottom ones.
    bool IsDimRequiredForTopSize() const;
    bool IsDimRequiredForTopSpace() const;

    ZYRDRAW_KUFSL m_slab;
};
