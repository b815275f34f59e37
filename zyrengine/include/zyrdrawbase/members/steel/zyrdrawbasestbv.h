// A steel beam with a pair of braces that meet it from below in an inverted V.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"

struct ZYRDRAW_KSTBV_MEMB {
    int nKind = 0; ///< a brace of kind 0 is filled blue, any other pink
    /// An index of `ZYR_SECT_SHAPE` from angle to solid rectangle, the lipped channel, or 51 to 54 for further shapes
    /// of one plate thickness. A member of any other shape is drawn without depth.
    int nShape = 0;
    CString strName;       ///< the label
    double dSize[16] = {}; ///< in the order of the shape
    double dAngle = 0;     ///< of a brace, in degrees below the beam; written in the label unless it is 0
};

struct ZYRDRAW_KSTBV {
    ZYRDRAW_KSTBV_MEMB beam;
    ZYRDRAW_KSTBV_MEMB brace1; ///< on the left
    ZYRDRAW_KSTBV_MEMB brace2; ///< on the right
};

/// Draws the elevation of the joint: the three members from the point where their axes meet, each broken off and
/// labelled, and a web stiffener wherever the edge of a brace meets the beam's bottom flange.
class CZyrDrawBaseStBV : public CZyrDrawBase_Common {
public:
    void DRAW_KSTBV(CDC* dc, const ZYRDRAW_KSTBV& joint);

    void Set_EntityFormat() override;

private:
    /// A member as it is drawn. It is laid out upward from `start`, its depth along x, and then turned about `start`.
    struct Strip {
        const ZYRDRAW_KSTBV_MEMB& member;
        double length;
        T_ZYR_POINT start;
        double angle;
        double topSide = -1; ///< the sign of x on the side of the top flange, before turning

        T_ZYR_POINT At(double across, double along) const;
    };

    void SetDrawFormat();
    void SetTextFormat();
    void SetDimFormat();

    double GetBeamLength() const;
    double GetBraceLength() const;
    double GetBraceAngle1() const { return m_joint.brace1.dAngle + 90; }
    double GetBraceAngle2() const { return 270 - m_joint.brace2.dAngle; }
    std::array<Strip, 2> BeamHalves(const T_ZYR_POINT& origin) const;
    std::array<Strip, 2> Braces(const T_ZYR_POINT& origin) const;

    void DrawPreview();
    void DrawBrace(const T_ZYR_POINT& origin);
    void DrawBeam(const T_ZYR_POINT& origin);
    void DrawStiff(const T_ZYR_POINT& origin);
    void DrawInfo(const T_ZYR_POINT& origin);

    void DrawMemb(const Strip& strip, int polygonKey, int lineKey);
    void DrawSectBack(const Strip& strip, int polygonKey, int lineKey);
    void DrawSectLine(const Strip& strip, int lineKey);
    void DrawMembInfo(const Strip& strip, int textKey);
    static void AddPointToPolyLine(T_ZYR_POLYLINE_R& outline, const T_ZYR_POINT& centre, const T_ZYR_POINT& point,
                                   double angle);

    CArray<double> GetStiffPos(const T_ZYR_POINT& origin) const;
    CArray<double> GetStiffPos(const Strip& brace) const;

    ZYRDRAW_KSTBV m_joint;
};
