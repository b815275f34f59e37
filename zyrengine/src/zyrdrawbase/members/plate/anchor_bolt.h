// The pictures of one anchor bolt: its mark in plan, and its head assembly, shaft and end piece in section.

#pragma once

#include "zyrdrawbase/members/plate/plate_aids.h"

namespace zyr::plates {

struct AnchorSizes {
    AnchorKind kind;
    AnchorEnd end;
    double diameter;
    double embedment;
    double hookSize; ///< the leg of an L hook, the bend diameter of a J hook
    double nutWidth;
    double nutHeight;
    double washerWidth;
    double washerThickness;
};

/// Adds the units of anchors of one size to a drawer.
class AnchorBolt {
public:
    /// `markKey` draws what shows above the plate, `shaftKey` what lies hidden below it.
    AnchorBolt(CZyrDrawBase_Common& drawer, const AnchorSizes& sizes, int markKey, int shaftKey);

    /// The straight length of the shaft in the concrete.
    static double Get_Length_AnchorBolt_Hook(AnchorKind kind, AnchorEnd end, double diameter, double hookSize,
                                             double embedment);

    void DrawPlan_AnchorBolt(const T_ZYR_POINT& centre) const;
    /// The washer, two nuts and the bolt's end, standing on `plateTop`.
    void DrawSect_AnchorBolt(const T_ZYR_POINT& plateTop) const;
    /// Appends both edges of a shaft.
    void AddShaft(T_ZYR_LINE_R_GROUP& lines, double x, double top, double bottom) const;
    /// The end piece under the shaft's lower end. A hook turns toward +x unless `turnLeft`.
    void DrawHook_AnchorBolt(const T_ZYR_POINT& end, bool turnLeft) const;

    // The drawer's shapes in the format of the mark.
    void DrawPlan_AnchorCap(const T_ZYR_POINT& seat, double width, double height) const;
    void DrawPlan_AnchorNut(const T_ZYR_POINT& seat, double width, double height, int orientation) const;
    void DrawPlan_HTBoltCap(const T_ZYR_POINT& seat, double width, double height) const;
    void DrawPlan_HTBoltNut(const T_ZYR_POINT& seat, double width, double height) const;

private:
    void DrawLockNutTips(const T_ZYR_POINT& centre, const CArray<T_ZYR_POINT>& nut) const;
    void DrawHook_AnchorBoltCast(const T_ZYR_POINT& end, bool turnLeft) const;
    void DrawHook_AnchorBoltCast_Head_T(const T_ZYR_POINT& end) const;
    void DrawHook_AnchorBoltCast_Hook_L(const T_ZYR_POINT& end, bool turnLeft) const;
    void DrawHook_AnchorBoltCast_Hook_J(const T_ZYR_POINT& end, bool turnLeft) const;
    void DrawHook_AnchorBoltPost(const T_ZYR_POINT& end) const;
    /// One unit of lines that are given relative to the shaft's end.
    void DrawEndLines(const T_ZYR_POINT& end, T_ZYR_LINE_R_GROUP lines) const;

    CZyrDrawBase_Common& m_drawer;
    AnchorSizes m_sizes;
    int m_markKey;
    int m_shaftKey;
};

} // namespace zyr::plates
