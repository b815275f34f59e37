// The records of a boring log, of the pile beside it and of a pile group.
// Lengths are metres. Depths grow downward, from a datum that all records share unless said otherwise.

#pragma once

#include "base/point.h"
#include "framework/array.h"

#include <array>

namespace zyr {

/// Chooses a layer's symbol, and its name among `ZYRDRAW_GRND_STR_MSG::soilNames`.
enum class BoringSoil : int {
    Topsoil = 0,
    Backfill = 1,
    Loam = 2,
    Silt = 3,
    Clay = 4,
    SandySoil = 5,
    VeryFineSand = 6,
    FineSand = 7,
    MediumSand = 8,
    CoarseSand = 9,
    SandyGravel = 10,
    Gravel = 11,
    CementedSoil = 12,
    Rock = 13,
    Humus = 14,
    Pumice = 15,
};

/// Any other value counts as `Described`.
enum class BoringPileKind : int {
    Reinforced = 0, ///< labelled with its bars; the head and the tip may be enlarged
    Described = 1,  ///< labelled with a text for each segment
};

/// The result of a standard penetration test.
struct PenetrationTest {
    double depth = 0; ///< below the top of the boring
    double nValue = 0;
};

struct BoringLayer {
    double bottom = 0; ///< below the top of the boring
    BoringSoil soil = BoringSoil::Topsoil;
};

} // namespace zyr

struct ZYRDRAW_GRND_SECT {
    double topDepth = 0; ///< of the boring
    bool showWater = false;
    double waterDepth = 0;
    bool showEra = false;
    double eraDepth = 0;    ///< of the boundary between the alluvial and the diluvial layer
    bool useWindow = false; ///< draw only the depths from windowTop to windowBottom
    double windowTop = 0;
    double windowBottom = 0;
    CArray<zyr::PenetrationTest> nValues;
    CArray<zyr::BoringLayer> layers; ///< from the top down
};

struct ZYRDRAW_FOUN_SECT {
    double thickness = 0;
    double bottomDepth = 0;
};

/// A segment of a pile.
struct ZYRDRAW_PILE_DETAIL {
    double bottom = 0; ///< below the pile head
    double diameter = 0;
    int enlargedEnd = 0; ///< not 0: the head or the tip widens to endDiameter
    double endDiameter = 0;
    double endLength = 0; ///< below the head, or above the tip
    CString mainBarName;
    int mainBarCount = 0;
    CString hoopName;
    double hoopSpacing = 0;
    std::array<CString, 6> texts; ///< the second labels a described pile; the others are the host's
};

struct ZYRDRAW_PILE_SECT {
    zyr::BoringPileKind kind = zyr::BoringPileKind::Reinforced;
    CArray<ZYRDRAW_PILE_DETAIL> segments; ///< head, middle and tip; with any other number no pile is drawn
};

struct ZYRDRAW_PILE_ARRANGE {
    double capWidth = 0;
    double capDepth = 0;
    double pileDiameter = 0;
    int highlightedPile = 0;     ///< an index from 0
    CArray<T_ZYR_POINT> centres; ///< from the cap's centre, y downward
};

/// The labels of a boring log, in Korean at first. The headings of narrow columns have one character to a line.
struct ZYRDRAW_GRND_STR_MSG {
    CString rulerHeading = L"표\b시";
    CString depthHeading = L"심\n도\nm";
    CString thicknessHeading = L"층\n후\nm";
    CString symbolHeading = L"토\n질\n기\n호";
    CString soilNameHeading = L"토\n질\n종\n별";
    CString upperEraHeading = L"층\n적";
    CString lowerEraHeading = L"홍\n적";
    CString alluvialLayer = L"충\n적\n층";
    CString diluvialLayer = L"홍\n적\n층";
    CString waterHeading = L"지\n하\n수\n위";
    CString graphHeading = L"표준관입시험";
    CString nHeading = L"N 치";
    /// In the order of `zyr::BoringSoil`.
    CArray<CString> soilNames = {L"표토",           L"되메임\n흙", L"롬",       L"실트",     L"점토",     L"사질토",
                                 L"매우가는\n모래", L"가는모래",   L"중간모래", L"굵은모래", L"모래자갈", L"자갈",
                                 L"고결토",         L"암반",       L"부식토",   L"화상석"};
    CString pileHeading = L"적용 말뚝";
    CString diameterMark = L"Θ";
    CString mainBarWord = L"주근";
    CString countSeparator = L"-";
    CString hoopWord = L"후프근";
    CString spacingMark = L"@";
};
