// The rolled sections and bolts that the samples of connections are built from. Lengths are millimetres.

#pragma once

#include "samples/catalogue.h"
#include "zyrdrawbase/members/connection/connection_records.h"

namespace zyr::samples::stock {

inline ZYRDRAW_STL_SECT HSection(double depth, double width, double web, double flange, double radius)
{
    return {.shape = L"H", .H = depth, .B = width, .tw = web, .tf = flange, .r = radius};
}

inline constexpr ZYRDRAW_SBC_EC_BOLT kM20{
    .headHeight = 13, .diameter = 20, .headWidth = 37, .nutHeight = 20, .washerDiameter = 40, .washerThickness = 4.5};

/// Draws through an entry point on a smaller canvas, which leaves a border for the outermost dimensions.
template <class Drawer, class Result, class Record>
auto WithBorder(Result (Drawer::*entry)(CDC*, const Record&), int border = 40)
{
    return [entry, border](const Canvas& canvas, Record& record) {
        CanvasSettings settings = canvas.Settings();
        settings.canvas.DeflateRect(border, border);
        Drawer drawer;
        drawer.Set_Canvas(settings);
        return (drawer.*entry)(canvas.dc, record);
    };
}

} // namespace zyr::samples::stock
