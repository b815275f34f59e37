// A steel floor beam that acts together with its slab: section, internal forces and floor vibration.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/members/steel/composite_beam_records.h"

#include <map>

/// Draws the section with slab, deck, bars and shear connectors; the same section in grey with its internal forces; or
/// the chart of peak acceleration over frequency with the acceptance curves.
///
/// Once a drawer has drawn the forces, its later sections have no dimensions and no label on a channel.
class CZyrDrawBase_CompositeBeamDraw : public CZyrDrawBase_Common {
public:
    explicit CZyrDrawBase_CompositeBeamDraw(bool heavyForceLines) : m_heavyForceLines(heavyForceLines) {}

    /// The flags apply to the vibration chart: `point` marks the result, and `pointText` writes its values there.
    void DRAW_COMP_BEAM(CDC* dc, const ZYRDRAW_SECT_COMPOSITEBEAM& beam, bool pointText, bool point);
    /// The vibration chart, always with the result marked.
    void DRAW_VIBRATION(CDC* dc, const ZYRDRAW_VIB& vibration, bool pointText);

    void Set_EntityFormat() override;

private:
    using Points = CArray<T_ZYR_POINT>;

    void SetDrawFormat();
    void SetTextFormat();
    void SetDimmFormat();

    void DRAW_SECT();
    void DRAW_DIAG();
    void DRAW_VIBR(bool pointText, bool point);
    void SetScaleForSectAndDiagram();

    // Beam, slab and deck

    void DrawSectBeam();
    void DrawConcrete();
    void DrawSectSlab();
    void DrawSectDeck();
    void DrawDeckFull();
    void DrawDeckHalf();
    void DrawDeckFullPerpendi() { DrawSlabFull(true); }
    void DrawDeckHalfPerpendi() { DrawSlabHalf(true); }
    void DrawSlabFull(bool deckLines);
    void DrawSlabHalf(bool deckLines);
    void DrawDeckFullParallel();
    void DrawDeckHalfParallel();
    void CalcDeckPosition(Points& right, Points& left, double slabMiddle) const;
    void DimensionSlab(double x);
    void DimensionDeck(double x);
    void DimensionAboveBeam(double x, double height, int key);

    // Bars and shear connectors

    void DrawSlabRbar();
    void DrawSlabRebar(const Points& bars, const ZYRDRAW_COMPBEAM_SLAB_BAR& layer, bool upwards, bool label);
    void DrawSectStud();
    void DrawConnectorStud(const T_ZYR_POINT& foot, double leaderHeight, bool label);
    void DrawSectChnl();
    void DrawConnectorChnl(const T_ZYR_POINT& centre);
    void DrawLeaderCircle(const T_ZYR_POINT& centre, double diameter, double run, double rise, const CString& text);
    void DrawLeaderArrow(const T_ZYR_POINT& tip, double run, double rise, const CString& text);
    void DrawLeader(const T_ZYR_POINT& start, const T_ZYR_POINT& end, const CString& text);
    double GetLeaderHeightForConnector() const;
    static bool IsRebarExist(const ZYRDRAW_SECT_COMPOSITEBEAM& beam);

    // Internal forces

    void DrawDiagram();
    void DrawDiagramForce(const ZYRDRAW_COMPBEAM_FORC& force, const CString& unit, double scale, const CString& label,
                          bool schematic);
    void DrawCentroid(const ZYRDRAW_COMPBEAM_FORC& axis, const CArray<ZYRDRAW_COMPBEAM_FORC>& forces, double scale);

    // Vibration chart

    void MakeLocationData();
    double GetFreqPosFromValue(double frequency) const;
    double GetAccePosFromValue(double acceleration) const;
    T_ZYR_POINT ChartPoint(double frequency, double acceleration) const;
    void DrawVibrChart(const ZYRDRAW_VIB& vibration);
    void DrawVibrFrame();
    void DrawFrequencyTicks();
    void DrawAccelerationTicks();
    void DrawVibrBoundary();
    void DrawVibrGuideLine(const ZYRDRAW_VIB& vibration);
    void DrawVibrPoint(const ZYRDRAW_VIB& vibration, bool pointText);

    double GetUnitFactorLeng() const { return Cng_UnitLen(m_nDimLenUnit); }
    static CString GetValue(double value);

    ZYRDRAW_SECT_COMPOSITEBEAM m_beam;
    bool m_showDimensions = true;
    bool m_heavyForceLines;
    std::map<double, double> m_frequencyTicks; ///< from a tick's value to its place in the chart
    std::map<double, double> m_accelerationTicks;
};
