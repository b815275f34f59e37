// A believable analysis of a rectangular plate under compression and bending, for the result pictures.

#pragma once

#include "zyrdrawbase/members/plate/plate_records.h"

#include <array>
#include <utility>

namespace zyr::samples {

/// The names of the eight result views.
inline constexpr std::array<std::pair<const char*, PlateView>, 8> kPlateResultViews{{
    {"moment_1", PlateView::PlateMoment1},
    {"moment_2", PlateView::PlateMoment2},
    {"shear_1", PlateView::PlateShear1},
    {"shear_2", PlateView::PlateShear2},
    {"rib_moment", PlateView::BeamMoment},
    {"rib_shear", PlateView::BeamShear},
    {"bearing", PlateView::Bearing},
    {"tension", PlateView::Tension},
}};

/// A mesh of 50 mm squares around the origin, pressed down along its bottom edge and lifted along its top edge.
/// Members and anchors must lie on its lines.
class PlateAnalysis {
public:
    PlateAnalysis(double width, double height);

    void AddMember(const ZYRDRAW_POINT& root, const ZYRDRAW_POINT& tip, ZYRDRAW_RESULT_MODEL_BEAM::Kind kind);
    void AddHSection(double depth, double width);
    void AddAnchor(const ZYRDRAW_POINT& position);

    const ZYRDRAW_BASEPLATE_RESULT& Result() const { return m_result; }

private:
    int NodeAt(double x, double y) const;
    double Pressure(double y) const;
    void AddPlate(double left, double bottom);

    double m_width;
    double m_height;
    ZYRDRAW_BASEPLATE_RESULT m_result;
};

} // namespace zyr::samples
