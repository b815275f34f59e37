// What the drawers of steel-plate concrete slabs and walls share.

#pragma once

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include <array>

namespace zyr {

/// Draws a repeating strip of the member as a schematic: always three ribs wide, with its plates 2.5 times as thick as
/// they are. x runs along the member from the strip's left end, y through it from the outer face of the first plate.
///
/// The rib's shape code decides what the sizes dRibA to dRibF of a record mean. Any other code draws no ribs.
///
///            A       B                  C                     D                     E                    F
///     "H"    height  tip flange width   web thickness         tip flange thickness  foot flange width    its thickness
///     "C"    height  tip flange width   tip flange thickness  web thickness         foot flange width    its thickness
///     "T"    height  flange width       both thicknesses
///     "L"    height  flange width       web thickness         flange thickness
class SteelPlateDrawer : public CZyrDrawBase_SectDraw {
protected:
    struct Strip {
        double thickness = 0;
        double plateThickness = 0;
        double studHeight = 0;
        double studSpacing = 0;
        double ribSpacing = 0;

        double DrawnPlate() const { return 2.5 * plateThickness; }
        double EndMargin() const { return 2 * ribSpacing * 0.15 * 1.2; }
        double LeftRib() const { return EndMargin(); }
        double MiddleRib() const { return LeftRib() + ribSpacing; }
        double RightRib() const { return MiddleRib() + ribSpacing; }
        double Width() const { return RightRib() + EndMargin(); }
        /// The x of a pair of studs between each two ribs, from left to right.
        std::array<double, 4> PairedStuds() const;
    };

    struct Rib {
        Points outline;     ///< about its foot, upward; empty for an unknown shape
        double tipLeft = 0; ///< the x of the two corners of its tip
        double tipRight = 0;
    };

    /// The inner face of a plate, and the direction in y in which ribs and studs point from it.
    struct PlateFace {
        double y = 0;
        double inward = 1;
    };

    template <class Record>
    void ReadStrip(const Record& data)
    {
        m_strip = {data.dThick, data.dPlateThick, data.dStudHeight, data.dStudSpacing, data.dRibSpacing};
        m_rib = RibOf(data.strRibShape, {data.dRibA, data.dRibB, data.dRibC, data.dRibD, data.dRibE, data.dRibF});
    }

    /// A whole number as it is, any other with two decimals.
    static CString Get_Value4Text(double value);

    PlateFace NearFace() const { return {m_strip.DrawnPlate(), 1}; }
    /// The two ends and the three ribs at a height, from left to right.
    Points Stations(double y) const;

    void AddPlate(double bottom);
    /// At both ends; their straight parts reach from the near plate to `top`, and beyond both.
    void AddBreakMarks(double top);
    void AddRibs(const PlateFace& face);
    void AddStud(const PlateFace& face, double x);
    void AddStudPairs(const PlateFace& face);
    void AddSize(const SizeRow& row, bool bValueText);
    /// The spacings of the ribs and of a pair of studs.
    void AddSpacings(int key, double y, bool bValueText);

    Strip m_strip;
    Rib m_rib;

private:
    static Rib RibOf(const CString& shape, const std::array<double, 6>& sizes);
    void AddOnFace(Points outline, const PlateFace& face, double x);
};

} // namespace zyr
