// What the soil-pressure map, the basement wall and the buttress wall have in common.

#pragma once

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/wall/soil_map_records.h"
#include "zyrdrawbase/members/wall/wall_colors.h"
#include "zyrdrawbase/paint/zyrdrawbase_tool.h"
#include "zyrdrawbase/records/result_model.h"

#include <cstdint>
#include <numbers>
#include <utility>

class CZyrDrawBase_DrawCtrl;

namespace zyr::earth_wall {

using namespace wall_colors;

/// The name of the level on top of a wall.
inline constexpr const wchar_t* kGroundFloor = L"1F";

inline CString FormatNum(double value)
{
    return CZyrDrawBase_Tool::FormatNum(value);
}

/// Narrow figures on a line with dots at its ends, `distance` text heights away.
T_ZYR_DIMENSION_FORMAT DottedDimensionFormat(COLORREF color, int canvasTextHeight, int figureHeight, double distance);

/// A triangle that stands on its tip at the water level, over lines that get shorter, with a label on its right.
struct WaterMark {
    int drawKey = 0;
    int textKey = 0;
    double height = 0;                  ///< of the triangle
    double slope = std::numbers::sqrt3; ///< of its sides
    int lineCount = 5;

    void Draw(CZyrDrawBase_DrawCtrl& model, const T_ZYR_POINT& tip, const CString& label) const;
};

/// The position of a node by its number from 1; throws the invalid-argument exception when there is none.
T_ZYR_POINT NodePoint(const CArray<ZYRDRAW_RESULT_MODEL_NODE>& nodes, std::int64_t number);

/// The shears or the moments at an element's first and second node.
inline std::pair<double, double> EndForces(const ZYRDRAW_RESULT_MODEL_BEAM_FORCE& force, bool isShear)
{
    return isShear ? std::pair(force.dShearI, force.dShearJ) : std::pair(force.dMomentI, force.dMomentJ);
}

/// A wall's soil-pressure map but for the wall's own stories.
template <class Wall, class Options, class Static, class Seismic>
ZYRDRAW_SOILMAP SoilMapWithoutWall(const Wall& wall, const Options& options, const Static& stat,
                                   const Seismic& increment, const Seismic& total)
{
    return {.soil = wall.soil,
            .seis = wall.seis,
            .dFootingDepth = wall.dFootingDepth,
            .stat = {stat.arrForc, stat.arrPres},
            .seisInc = {increment.arrStat, increment.arrSeis},
            .seisTotal = {total.arrStat, total.arrSeis},
            .text = {options.nTextOption, options.strTitle, options.strWaterLevel, options.strUnit, options.strUnit2,
                     options.strUnitWeight, options.strVs, options.strKH}};
}

/// Draws a `SoilMapKind` through a drawer of its own, so the caller's model stays as it is.
void DrawSoilMap(CDC* dc, const CRect& canvas, int textHeight, bool metafile, const ZYRDRAW_SOILMAP& map, int kind);

} // namespace zyr::earth_wall
