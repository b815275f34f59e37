// The format keys of the composite-beam drawer.

#pragma once

namespace zyr::composite_beam {

enum DrawKey {
    Slab = 1,
    SteelBeam = 2,
    ChannelFlange = 3,
    Channel = 4,
    ChartFrame = 5,
    Leader = 6,
    BlueGuide = 7,
    RedGuide = 8,
    BlueMark = 9,
    RedMark = 10,
    AcceptanceCurve = 11,
    Stud = 12,
    DeckSheet = 13,
    HiddenDeck = 14,
    BarLine = 15,
    BarSection = 16,
    Compression = 17,
    Tension = 18,
    NeutralAxis = 19,
};

enum TextKey {
    RightLabel = 1,
    LeftLabel = 2,
    FrequencyLabel = 3,
    AccelerationLabel = 4,
    FrequencyTitle = 5,
    AccelerationTitle = 6,
    GreyNote = 7,
    BlueResult = 8,
    RedResult = 9,
    CurveLabel = 10,
    CompressionLabel = 11,
    TensionLabel = 12,
};

/// Named by the side of a dimension that runs upward; for one that runs rightward, left is above.
enum DimensionKey {
    Left = 1,
    Right = 2,
    CloseLeft = 3,
    CloseRight = 4,
    FlangeThickness = 5,
    ThicknessRight = 6,
    WebThickness = 7,
    AxisHeight = 8,
};

} // namespace zyr::composite_beam
