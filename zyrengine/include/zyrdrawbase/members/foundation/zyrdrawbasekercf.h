// A reinforced-concrete footing under a row of columns: plan, section, soil bearing, moments and shears.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/records/result_model.h"

#include <vector>

namespace zyr {

enum class KercfView : UINT {
    PlanAndSection = 0,
    Plan = 1,
    Section = 2,
    FirstBearing = 3,
    SecondBearing = 4,
    Moment = 5,
    Shear = 6,
};

/// Any other value gives a column without size and outline.
enum class KercfColumnShape : UINT { Rectangle = 0, Circle = 1 };

/// Decides where a column's shear perimeters are open. Any other value draws none.
enum class KercfColumnPosition : UINT { Interior = 0, Edge = 1, Corner = 2 };

} // namespace zyr

/// Here and below, x runs along the footing, and all lengths share one unit.
struct ZYRDRAW_KERCF_COLM {
    CString name;
    zyr::KercfColumnShape shape = zyr::KercfColumnShape::Rectangle;
    zyr::KercfColumnPosition position = zyr::KercfColumnPosition::Interior;
    double width = 0;    ///< along the footing, or the diameter
    double depth = 0;    ///< across the footing; of a rectangle
    double distance = 0; ///< from the previous column's centre; not read for the first column

    void Init() { *this = {}; }
};

struct ZYRDRAW_KERCF_BAR {
    CString name;
    double diameter = 0;
    double spacing = 0;
    double layer = 0; ///< in a span between columns: above 0 for the bottom layer, else the top layer

    void Init() { *this = {}; }
};

/// A linear soil pressure. Distances are from the footing's left end.
struct ZYRDRAW_KERCF_SOIL {
    double q1 = 0; ///< at the left end
    double q2 = 0; ///< at the right end
    double x0 = 0; ///< where contact ends, if q2 is 0
    double x1 = 0; ///< where contact begins, if q1 is 0

    void Init() { *this = {}; }
};

/// Where design values are written, from the footing's left end. Each must be the first node of an element.
struct ZYRDRAW_KERCF_DESIGN_POS {
    CArray<double> moments;
    CArray<double> firstShears;  ///< written to the right
    CArray<double> secondShears; ///< written to the left

    void Init() { *this = {}; }
};

struct ZYRDRAW_RESULT_MODEL_KERCF {
    ZYRDRAW_KERCF_SOIL firstBearing;
    ZYRDRAW_KERCF_SOIL secondBearing;
    ZYRDRAW_KERCF_DESIGN_POS designPositions;
    CArray<ZYRDRAW_RESULT_MODEL_NODE> nodes; ///< x is the distance from the footing's left end
    CArray<ZYRDRAW_RESULT_MODEL_BEAM> elements;
    CArray<ZYRDRAW_RESULT_MODEL_BEAM_FORCE> forces; ///< one for each element

    void Init() { *this = {}; }
};

struct ZYRDRAW_KERCF {
    CArray<ZYRDRAW_KERCF_COLM> columns; ///< from left to right
    double thickness = 0;
    double width = 0;          ///< across the row
    double cover = 0;          ///< to the centre of the bars
    double leftExtension = 0;  ///< from the left end to the first column's centre
    double rightExtension = 0; ///< from the last column's centre to the right end
    double groundValue = 0;    ///< written on the ground, such as a surcharge
    double soilDepth = 0;      ///< of the ground above the footing's top
    CString groundUnit;        ///< written after the ground value
    /// Longitudinal bars, 2 n + 1 for n columns: the left overhang, column zones and spans in turn, the right overhang.
    CArray<ZYRDRAW_KERCF_BAR> segmentBars;
    /// For each column, the transverse bars of its zone. Their diameter also sizes the column's own bars.
    CArray<ZYRDRAW_KERCF_BAR> columnBars;
    CArray<double> shearMultipliers;     ///< offsets of the shear perimeters, in effective depths
    CArray<double> governingMultipliers; ///< for each column, the one among them that governs
    zyr::KercfView view = zyr::KercfView::PlanAndSection;
    bool showDimensions = false;
    bool showColumnNames = false;
    bool showBars = false; ///< in the section
    bool showShearPerimeters = false;
    bool showDiagramValues = false;
    CString dimensionFont; ///< empty for "Arial Narrow"
    ZYRDRAW_RESULT_MODEL_KERCF result;

    void Init() { *this = {}; }
};

/// A value that is written beside a diagram.
struct ZYRDRAW_TEXT_INFO {
    CString text;
    double x = 0;
    double y = 0;
    int formatKey = 0;
};

/// Draws the one view of a footing that its record asks for.
class CZyrDrawBaseKERCF : public CZyrDrawBase_Common {
public:
    /// False, with nothing painted, for an unknown view, and for a section with bars but fewer than two columns.
    /// A diagram without results is an empty picture. Throws when the section's bars lack a segment.
    bool DRAW_KERCF(CDC* dc, const ZYRDRAW_KERCF& footing);

    void Set_EntityFormat() override;

private:
    struct OpenSides {
        bool left = false;
        bool right = false;
        bool top = false;
        bool bottom = false;
    };

    enum class SegmentPlace { LeftOverhang, Span, RightOverhang };
    enum class LabelSide { BelowRight, BelowLeft, AboveRight, AboveLeft };
    enum class BarMark { Arrow, Ring };

    void SetData(CDC* dc, const ZYRDRAW_KERCF& footing);
    void SetFormatDraw();
    void SetFormatDiagram();
    void SetFormatText();
    void SetFormatDimm();
    bool DrawView();
    bool DrawSECT(const T_ZYR_POINT& centre);
    void DrawToDC();

    void DrawCentreLine(const T_ZYR_POINT& centre);
    void DrawSpacingDimension(const T_ZYR_POINT& centre, int index, double y);
    void DrawExtensionDimensions(const T_ZYR_POINT& centre, double y);

    // The plan. `axis` is the centre of a column.
    void DrawPlanFoot(const T_ZYR_POINT& centre);
    void DrawPlanColm(const T_ZYR_POINT& centre);
    void DrawPlanColmSect(const T_ZYR_POINT& axis, const ZYRDRAW_KERCF_COLM& column);
    void DrawPlanColmRbar(const T_ZYR_POINT& axis, const ZYRDRAW_KERCF_COLM& column, double inset, double diameter);
    void DrawPlanColmCent(const T_ZYR_POINT& axis, const ZYRDRAW_KERCF_COLM& column);
    void DrawPlanZyrInfo(const T_ZYR_POINT& axis, int index);
    void DrawShearOffset(const T_ZYR_POINT& axis, int index, double offset, int key);
    void DrawOpenRect(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, double radius, const OpenSides& open, int key);

    // The section. `centre` and `axis` lie in the footing's top face.
    void DrawSectSoil(const T_ZYR_POINT& centre);
    void DrawSectFoot(const T_ZYR_POINT& centre);
    void DrawSectColm(const T_ZYR_POINT& centre);
    void DrawSectColmSect(const T_ZYR_POINT& axis, const ZYRDRAW_KERCF_COLM& column);
    void DrawSectColmRbar(const T_ZYR_POINT& axis, const ZYRDRAW_KERCF_COLM& column, double inset, double diameter);
    bool DrawSectRbar(const T_ZYR_POINT& centre);
    void DrawSectRbarMidd(double left, double right, const T_ZYR_POINT& axis, const ZYRDRAW_KERCF_BAR& bar,
                          SegmentPlace place);
    void DrawSectRbarColm(double left, double right, const T_ZYR_POINT& axis, const ZYRDRAW_KERCF_BAR& bar, int index);
    void DrawBarInfo(const T_ZYR_POINT& point, const ZYRDRAW_KERCF_BAR& bar, LabelSide side, BarMark mark,
                     double leaderFactor = 1);

    // The diagrams. They stand on y = 0 from the footing's left end at x = 0, and values grow downward.
    void DrawBEAR();
    void DrawBMDX();
    void DrawSFDX();
    void DrawForces(double ZYRDRAW_RESULT_MODEL_BEAM_FORCE::*atI, double ZYRDRAW_RESULT_MODEL_BEAM_FORCE::*atJ);
    void DrawBeamLine();
    void DrawBoundary(const T_ZYR_POINT& point, const CString& name);
    void DrawDiagram(double xi, double xj, double valueI, double valueJ);
    void DrawDesignMu(const T_ZYR_POINT& point, double value);
    void DrawDesignVu(const T_ZYR_POINT& point, double value);
    void AddDiagramText(double value, const T_ZYR_POINT& point, int key);
    void InitDiagramText() { m_diagramTexts.clear(); }
    void DrawDiagramText();
    void DrawCross(double x, double y, double size);
    void SetMaxMinValue();
    double GetBeamDiagramFactor() const;
    int GetDiagramColor(double value) const;

    ZYRDRAW_KERCF m_footing;
    double m_maxValue = 0;
    double m_minValue = 0;
    std::vector<ZYRDRAW_TEXT_INFO> m_diagramTexts;
};
