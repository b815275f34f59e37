// The format keys of the soil-pressure map.

#pragma once

namespace zyr::soil_map {

enum DrawKey {
    Edge = 1,
    SignStroke = 2,
    Surface = 3,
    FloorPressure = 4,
    OpenFloor = 5,
    GroundLevel = 6,
    Water = 7,
    Concrete = 8,
    Surcharge = 9,
    Displacement = 10,
    FirstLayer = 51,
};

enum TextKey {
    MarkLabel = 1,
    LevelLabel = 2,
    TopPressure = 3,
    BottomPressure = 4,
    RightOfLayer = 6,
    LeftOfLayer = 9,
    FloorValue = 11,
    SurchargeValue = 12,
    UnitHeading = 13,
    UnitText = 14,
};

enum DimensionKey { StoryHeight = 1 };

/// The hatches of the layers repeat after this many.
inline constexpr int kLayerHatches = 10;

} // namespace zyr::soil_map
