// The result views of base plates and embedded plates: plate forces, beam forces, bearing and tension.

#pragma once

#include "zyrdrawbase/members/plate/result_picture.h"

namespace zyr::plates {

constexpr bool IsPlateDiagram(PlateView view)
{
    return view >= PlateView::PlateMoment1 && view <= PlateView::PlateShear2;
}

constexpr bool IsBeamDiagram(PlateView view)
{
    return view == PlateView::BeamMoment || view == PlateView::BeamShear;
}

constexpr bool IsBearingDiagram(PlateView view)
{
    return view == PlateView::Bearing;
}

constexpr bool IsTensionDiagram(PlateView view)
{
    return view == PlateView::Tension;
}

constexpr bool ShowsResult(PlateView view)
{
    return view >= PlateView::PlateMoment1 && view <= PlateView::Tension;
}

/// Makes the format the template of the view's colour bands: areas for plate forces, else lines.
void SetFormatForDiagram(T_ZYR_DRAW_FORMAT& format, PlateView view);

/// What is always the same in one drawer's result views.
struct PlateResultStyle {
    int meshKey;
    int memberKey;
    int ribKey;
    std::optional<int> wingKey; ///< none where the model has no wing plates
    int anchorKey;
    int negativeMarkKey;
    int positiveMarkKey;
    int markTextKey;
    int messageTextKey;
    bool unloadedBeamIsLine; ///< a beam without forces is drawn by its two ends instead of a flat diagram
};

/// What one picture takes from the drawer and its record.
struct PlateResultOptions {
    PlateView view;
    double plateWidth;
    double plateHeight;
    double anchorDiameter;
    double leastReaction; ///< smaller ones count as none
    bool hasStiffeners;   ///< else the beam views have no diagrams
    bool wingsInRange;    ///< the wing plates' forces count for the colour bands
    bool hasAnchors;      ///< else the tension view has no range
    bool showContours;
    bool showLegend;
    bool showMesh;
    bool isReport = false;
};

class PlateResultPicture : private ResultPicture {
public:
    PlateResultPicture(CZyrDrawBase_Common& drawer, const ZYRDRAW_BASEPLATE_RESULT& result,
                       const PlateResultStyle& style, const PlateResultOptions& options);

    /// A result without nodes adds nothing.
    void DrawResult();

private:
    using Beam = ZYRDRAW_RESULT_MODEL_BEAM;
    using CornerValues = std::span<const double, 4>;

    // The numbers of entries that have their partner in the parallel array, and the values of the view.
    int PlateCount() const;
    int BeamCount() const;
    int ReactionCount() const;
    CornerValues PlateValues(int index) const;
    const CArray<double>& BeamValues(int index) const;
    static bool IsColumnMember(const Beam& beam);

    void SetMinMaxValue_Plate();
    void SetMinMaxValue_Beam();
    void SetMinMaxValue_Reaction(int& largest, int& smallest);
    void SetMinMaxValue_Tension();
    void ModifyMaxMinValue();
    int GetFormatIDbyValues(std::span<const double> values) const;
    double GetScaleFactor() const;

    void DrawAnalysisModel() const;
    void DrawGirderAndRibPL() const;
    void DrawRibWingColumn(int wingKey) const;
    void DrawMemberLines(Beam::Kind firstKind, Beam::Kind lastKind, int key) const;
    void DrawAnchorBolt() const;

    void DrawPlateDiagram() const;
    void DrawDiagramRectangle(const Plate& plate, CornerValues values) const;
    void DrawDiagramTriangle(const Plate& plate, CornerValues values) const;
    void DrawDiagramUnit(const Corners& corners, CornerValues values) const;

    void DrawBeamDiagram() const;
    std::optional<T_ZYR_POLYLINE_R> GetPolyLineInfo(const Beam& beam, const CArray<double>& values, double scale) const;

    void DrawReactionDiagram(int largest, int smallest) const;
    void DrawTensionDiagram() const;
    void DrawNodeReaction(int index, double size, bool withText) const;
    double GetReactionSymbolSize() const;
    double GetMaxLengthOfPlate(const Plate& plate) const;

    void DrawMaxInfo() const;
    void DrawMaxInfo1(const ZYRDRAW_BASEPLATE_RESULT_MAX1& mark) const;

    const ZYRDRAW_BASEPLATE_RESULT& m_result;
    PlateResultStyle m_style;
    PlateResultOptions m_options;
};

} // namespace zyr::plates
