// A section drawer that is ready for its painters: one device unit is one millimetre, and a bar's radius is 2.

#pragma once

#include "support/units.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include <gmock/gmock.h>

namespace zyr::test {

class BarPainterTest : public testing::Test, protected CZyrDrawBase_SectDraw {
protected:
    BarPainterTest()
    {
        Set_Canvas({.canvas = {0, 0, 1000, 800}, .textHeight = 10, .barMarkSize = 4, .markSize = 6, .lenUnit2 = 2});
        Clear();
    }

    void Clear()
    {
        RemoveDrawData();
        Set_EntityFormat();
    }

    /// Circle units read "circle 7: (0, 0) (10, 0)": the radius of a bar is left out.
    std::vector<std::string> Drawn(const std::string& prefix = {}) const
    {
        std::vector<std::string> units = Units(*this, prefix);
        for (std::string& unit : units) {
            for (std::size_t at; (at = unit.find(") r 2;")) != std::string::npos;)
                unit.replace(at, 6, ")");
            if (unit.ends_with(") r 2"))
                unit.resize(unit.size() - 4);
        }
        return units;
    }

    std::string Order() const { return UnitOrder(*this); }

    template <UnitKind Kind>
    auto RecordsOfKey(int key) const
    {
        return Records<Kind>(*this, key);
    }
};

} // namespace zyr::test
