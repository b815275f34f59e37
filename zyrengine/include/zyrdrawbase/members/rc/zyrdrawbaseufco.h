// Cross-section of a reinforced-concrete column, with or without a strengthening layer.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"

namespace zyr {

/// Any other value draws no outline and no hoop.
enum class ColumnShape : int { Rectangle = 0, Circle = 1, Pipe = 3 };

/// Any other value gives a layer without thickness.
enum class ColumnLayer : int { FrpSheets = 0, Jacket = 1 };

} // namespace zyr

/// A main bar. Here and below, positions are relative to the section's centre, and all lengths share one unit.
struct ZYRDRAW_BAR_2D {
    double x = 0;
    double y = 0;
    double diameter = 0;
};

/// A straight tie.
struct ZYRDRAW_UFCO_TBAR {
    T_ZYR_POINT start;
    T_ZYR_POINT end;
};

struct ZYRDRAW_UFCO_BARS {
    bool dottedTies = false;
    double mainBarDiameter = 0;      ///< the hoop's corner radius when there is no corner bar diameter
    double cornerBarDiameter = 0;    ///< bars of this diameter are drawn as corner bars; the hoop's corner radius
    double hoopDiameter = 0;         ///< places the hoop outside the bars when no cover is given
    CArray<ZYRDRAW_BAR_2D> mainBars; ///< four or more
    CArray<ZYRDRAW_UFCO_TBAR> tieBars;
};

/// A column section without strengthening.
struct ZYRDRAW_UFCO_RCS {
    zyr::ColumnShape shape = zyr::ColumnShape::Rectangle;
    double width = 0;  ///< or the diameter
    double height = 0; ///< of a rectangle
    double cornerRadius = 0;
    double cover = 0; ///< from the face to the hoop; derived from the bars unless it lies between 0 and width / 2
    double depth = 0; ///< if not 0, the axes are drawn and this depth is dimensioned from the bottom face
    double wallThickness = 0; ///< of a pipe
    ZYRDRAW_UFCO_BARS bars;
};

/// A strengthened column section.
struct ZYRDRAW_KUFCO {
    zyr::ColumnLayer layerKind = zyr::ColumnLayer::FrpSheets;
    ZYRDRAW_UFCO_RCS section;
    bool hasLayer = false; ///< kept for the host; `SetDrawType` decides what is drawn
    double plyThickness = 0;
    UINT plyCount = 0;
    double jacketThickness = 0;
};

/// Draws a column's section with its bars, ties, hoop and dimensions inside a layer of FRP sheets or a jacket.
class CZyrDrawBaseUFCO : public CZyrDrawBase_Common {
public:
    /// False, with nothing painted, for fewer than four main bars.
    bool DRAW_KUFCO(CDC* dc, const ZYRDRAW_KUFCO& column);

    /// Whether later drawings show the layer, and take the colours and pens that go with it. On at first.
    void SetDrawType(bool strengthened) { m_strengthened = strengthened; }
    /// Empties the model for a new picture on the context.
    void SetData(CDC* dc) { BeginDrawing(dc); }
    void Set_EntityFormat() override;

private:
    void SetDrawFormat();
    void SetTextFormat();
    void SetDimFormat();

    void DrawRFM(const ZYRDRAW_KUFCO& column);
    void DrawReinREC(const ZYRDRAW_UFCO_RCS& section, double thickness, int key);
    void DrawReinCIR(const ZYRDRAW_UFCO_RCS& section, double thickness, int key);

    void DrawSEC(const ZYRDRAW_UFCO_RCS& section);
    void DrawSectREC(const ZYRDRAW_UFCO_RCS& section);
    void DrawSectCIR(const ZYRDRAW_UFCO_RCS& section);
    void DrawSectPIPE(const ZYRDRAW_UFCO_RCS& section);
    void DrawAxes(double width, double height);
    void DrawRoundDepth(const ZYRDRAW_UFCO_RCS& section);

    bool DrawBAR(const ZYRDRAW_UFCO_RCS& section);
    void DrawMBar(const ZYRDRAW_UFCO_BARS& bars);
    void DrawTBar(const ZYRDRAW_UFCO_BARS& bars);
    void DrawHBar(const ZYRDRAW_UFCO_RCS& section);
    void DrawHoopREC(const ZYRDRAW_UFCO_RCS& section);
    void DrawHoopCIR(const ZYRDRAW_UFCO_RCS& section);

    void DrawRectWithRadius(double width, double height, double radius, int key);

    bool m_strengthened = true;
};
