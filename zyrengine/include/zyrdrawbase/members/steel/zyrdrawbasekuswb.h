// A steel I beam with a corrugated web, in plan and in section.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"

namespace zyr {

/// Any other value draws both views.
enum class CorrugatedBeamView : int { PlanAndSection = 0, Plan = 1, Section = 2 };

/// Any other value draws no web.
enum class WebCorrugation : int { Trapezoidal = 0, Sinusoidal = 1 };

} // namespace zyr

struct ZYRDRAW_KUSWB_FLG_SECT {
    double dThick = 0;
    double dWidth = 0;
};

/// All lengths share one unit, in which they are dimensioned.
struct ZYRDRAW_KUSWB {
    zyr::CorrugatedBeamView nDrawType = zyr::CorrugatedBeamView::PlanAndSection;
    ZYRDRAW_KUSWB_FLG_SECT stTopFlg;
    ZYRDRAW_KUSWB_FLG_SECT stBotFlg;
    double dWebThick = 0;
    double dDepth = 0; ///< of the whole beam
    zyr::WebCorrugation nWebType = zyr::WebCorrugation::Trapezoidal;
    double dSineDepth = 0;    ///< from crest to trough, across the beam
    double dSineHalfWave = 0; ///< from crest to trough, along the beam
    double dTrapFlat = 0;     ///< length of a flat fold
    double dTrapDepth = 0;    ///< between the flat folds, across the beam
    double dTrapIncline = 0;  ///< length of an inclined fold, along the beam
};

/// Draws the plan of five half-waves of the web under the top flange, and below it the section, both dimensioned.
class CZyrDrawBaseKUSWB : public CZyrDrawBase_Common {
public:
    /// Always true.
    bool DRAW_KUSWB(CDC* dc, const ZYRDRAW_KUSWB& beam);

    void Set_EntityFormat() override;

private:
    void SetData(CDC* dc, const ZYRDRAW_KUSWB& beam);
    void SetFormatDraw();
    void SetFormatText();
    void SetFormatDimm();
    void DrawPreviewToDC();

    bool IsDrawPlan() const { return m_beam.nDrawType != zyr::CorrugatedBeamView::Section; }
    bool IsDrawSect() const { return m_beam.nDrawType != zyr::CorrugatedBeamView::Plan; }
    double GetPlanSizeB() const;
    double GetPlanSizeH() const;
    double GetWebSizeB() const;
    double GetWebSizeH() const;

    // A half-wave starts at a point on the beam's axis; `up` when it rises in the plan.

    void DrawPLAN(const T_ZYR_POINT& centre);
    void DrawPlanFlange(const T_ZYR_POINT& centre, double width, double dimensionInset, int key);
    void DrawPlanWebTrap(const T_ZYR_POINT& start, bool up, bool withDims);
    void DrawPlanWebSine(const T_ZYR_POINT& start, bool up, bool withDims);
    void DrawOffsetTrap(const T_ZYR_POINT& start, bool up, double offset);
    void DrawOffsetSine(const T_ZYR_POINT& start, bool up, double offset);
    void DrawSineArc(const T_ZYR_POINT& extreme, const T_ZYR_POINT& crossing);
    std::array<double, 5> GetVertexTrap(const T_ZYR_POINT& start) const;

    void DrawSECT(const T_ZYR_POINT& centre);
    void DrawSectWeb(const T_ZYR_POINT& centre);
    void DrawSectFlg(const T_ZYR_POINT& face, const ZYRDRAW_KUSWB_FLG_SECT& flange, bool isTop);
    bool GetSectWebX(double x, CArray<double>& outer, CArray<double>& inner) const;

    ZYRDRAW_KUSWB m_beam;
};
