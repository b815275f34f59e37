// The bending-moment diagram of a member, in strips that are coloured by their moment.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"

struct ZYRDRAW_MOMENT_CURVE {
    double length = 0;
    std::array<double, 5> moments{}; ///< at the ends and the quarter points, in order; positive is drawn below
};

/// Call `Set_Canvas`, then `Draw_MomentCurve`. The strips run from red at the least moment to blue at the largest.
class CZyrDrawBase_MomentCurveDraw : public CZyrDrawBase_Common {
public:
    void Draw_MomentCurve(CDC* dc, const ZYRDRAW_MOMENT_CURVE& curve);
    void Set_EntityFormat() override;

private:
    void SetMinMaxValue();
    /// The drawn length of a unit moment.
    double GetScaleFactor() const;
    int GetFormatIDbyValue(double moment) const;

    void DrawCurve();
    void DrawContour();
    void DrawMember();
    void DrawTextW();
    void DrawTick(const T_ZYR_POINT& centre, double size);

    ZYRDRAW_MOMENT_CURVE m_curve;
    double m_maximum = 0;
    double m_minimum = 0;
};
