// A group of anchor bolts with its plate, grout and concrete.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/members/plate/plate_records.h"

namespace zyr {

/// Any other value gives an empty picture.
enum class AnchorView : int { PlanAndSection = 0, Plan = 1, SectionAlongX = 2, SectionAlongY = 3, Tension = 4 };

} // namespace zyr

/// All lengths share one unit.
struct ZYRDRAW_ANCHOR {
    bool sectionBeside = false; ///< the section stands to the right of the plan; else below it
    zyr::AnchorView view = zyr::AnchorView::PlanAndSection;
    zyr::AnchorKind kind = zyr::AnchorKind::CastIn;
    zyr::AnchorEnd end = zyr::AnchorEnd::BoltHead;
    double diameter = 0;  ///< of the shank
    double embedment = 0; ///< below the top of the concrete
    double hookSize = 0;  ///< the leg of an L hook, the bend diameter of a J hook

    bool showDimensions = false;
    zyr::PlateSides<bool> hasEdge; ///< the concrete ends on that side; else it is broken off there
    bool hasDepth = false;         ///< else the concrete is broken off at twice the embedment
    bool hasGrout = false;
    zyr::PlateSides<double> extent; ///< of the concrete beyond the plate
    double depth = 0;               ///< of the concrete
    double groutThickness = 0;
    zyr::PlateSides<double> edgeDistance; ///< from the outer anchors to the plate's edge
    double plateThickness = 0;
    double sectionOffset = 0; ///< from the lowest anchor row down to the concrete's top in a section below the plan
    double groupWidth = 0;    ///< between the outer anchors, along x
    double groupHeight = 0;   ///< along y

    double nutWidth = 0; ///< across corners
    double nutHeight = 0;
    double washerWidth = 0;
    double washerThickness = 0;

    CArray<ZYRDRAW_RESULT_MODEL_ANCHOR> anchors; ///< tension is negative
    CArray<ZYRDRAW_RESULT_MODEL_NODE> nodes;     ///< of the plate's mesh, from the middle of the group
    CArray<ZYRDRAW_RESULT_MODEL_PLATE> plates;
};

/// Draws an anchor group in plan and in section, or the tension of its anchors over the plate's mesh.
class CZyrDrawBase_AnchorDraw : public CZyrDrawBase_Common {
public:
    void Draw_Anchor(CDC* dc, const ZYRDRAW_ANCHOR& group);

    void Set_EntityFormat() override;

private:
    void DrawSection(const ZYRDRAW_ANCHOR& group);
    void DrawResult(const ZYRDRAW_ANCHOR& group);
    void DrawAnchorBolt(const ZYRDRAW_ANCHOR& group);

    // The plan; its origin is the lower-left anchor.
    void DrawDetail_Plan(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group);
    void DrawDetail_Plan_RC_Section(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group);
    void DrawDetail_Plan_PL_Section(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group);
    void DrawDetail_Plan_AnchorBolt(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group);

    // The section; its origin lies on the concrete's top, at the first row of anchors.
    void DrawDetail_Section(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group);
    void DrawDetail_Section_RC_Section(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group);
    void DrawDetail_Section_PL_Section(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group);
    void DrawDetail_Section_RC_Grout(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group);
    void DrawDetail_Section_AnchorBolt(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group);
};
