// What the tests of the footing drawers share.

#pragma once

#include "graphics/recording.h"
#include "support/units.h"
#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

#include <gmock/gmock.h>

namespace zyr::test {

/// A drawer on a canvas of 1000 by 500 without margins, with texts 10 high and bar marks 4 wide.
template <class Drawer>
class FootingFixture : public testing::Test {
protected:
    FootingFixture() { drawer.Set_Canvas(settings); }

    /// The boxes of the polygons in a format, each as "left bottom right top".
    std::vector<std::string> Boxes(int key) const
    {
        std::vector<std::string> boxes;
        for (const T_ZYR_POLYLINE_R& polygon : Records<UnitKind::Polygon>(drawer, key)) {
            double maxX = 0, minX = 0, maxY = 0, minY = 0;
            CZyrDrawBase_Tool::GetBoundary(polygon, maxX, minX, maxY, minY);
            boxes.push_back(ToUtf8(Format(L"%g %g %g %g", Tidy(minX), Tidy(minY), Tidy(maxX), Tidy(maxY))));
        }
        return boxes;
    }

    template <UnitKind Kind = UnitKind::Text>
    std::vector<std::wstring> Texts(int key) const
    {
        std::vector<std::wstring> texts;
        for (const auto& record : Records<Kind>(drawer, key))
            texts.push_back(record.text.GetString());
        return texts;
    }

    std::vector<double> CircleXs(int key) const
    {
        std::vector<double> places;
        for (const T_ZYR_CIRCLE_R& circle : Records<UnitKind::Circle>(drawer, key))
            places.push_back(Tidy(circle.centre.x));
        return places;
    }

    CanvasSettings settings{.canvas = {0, 0, 1000, 500}, .textHeight = 10, .lenUnit2 = 2, .areaRatio = 1};
    Drawer drawer;
    RecordingDC dc;

private:
    static double Tidy(double value) { return Round(value * 1000) / 1000.0; }
};

} // namespace zyr::test
