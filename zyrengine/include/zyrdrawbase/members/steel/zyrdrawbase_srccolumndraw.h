// Cross-section of a steel-reinforced concrete column.

#pragma once

#include "base/zyrbase_secttool.h"
#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/records/section.h"

/// Steel and concrete share their centre, to which the bar positions refer too.
struct ZYRDRAW_SECT_SRCCOLUMN {
    ZYRDRAW_SECT sectSteel; ///< "H", "B" or "P"
    /// "SR" or "SB". The bars are those of arGenBar; the first ring of arMainBar only gives their depth, for the tie.
    ZYRDRAW_SECT_COLUMN sectConc;
    ZYRDRAW_SECT_STUDBOLT studWeb;    ///< on each face of a web or side of a box, or around a pipe
    ZYRDRAW_SECT_STUDBOLT studFlange; ///< on the top and on the bottom face
    bool bFillSteel = false;          ///< a box or pipe is filled with concrete
};

/// Draws the concrete, the encased steel with its studs, and the bars with their tie.
class CZyrDrawBase_SRCColumnDraw : public CZyrDrawBase_Common {
public:
    /// `drawSection` stands for the concrete, the steel and the studs.
    void Draw_Section_SRCColumn(CDC* dc, const ZYRDRAW_SECT_SRCCOLUMN& column, bool drawSection, bool drawRebar,
                                bool drawDims);
    void Set_EntityFormat() override;

private:
    /// A pipe has its diameter as depth and width, and its wall as web and flange. An unknown shape has no sizes.
    struct Steel {
        int shape = ZYR_SECT_SHAPE::H;
        double depth = 0;
        double width = 0;
        double web = 0;
        double flange = 0;
        double radius = 0;
    };
    struct Concrete {
        int shape = ZYR_SECT_SHAPE::SB;
        double depth = 0;
        double width = 0;
        double barDiameter = 0;
        double tieDiameter = 0;
    };

    void SetEntityFormatDraw();
    void SetEntityFormatText();
    void SetEntityFormatDims();
    void SetVariables(const ZYRDRAW_SECT_SRCCOLUMN& column);

    void DrawSectRCC(bool drawDims);
    void DrawSectSTL(bool drawDims, bool filled);

    void DrawStudSec(const ZYRDRAW_SECT_SRCCOLUMN& column, bool drawDims);
    void DrawStudCir(const ZYRDRAW_SECT_STUDBOLT& stud, bool drawDims);
    void DrawStudFlg(const ZYRDRAW_SECT_STUDBOLT& stud, bool drawDims);
    void DrawStudWeb(const ZYRDRAW_SECT_STUDBOLT& stud);
    void DrawStudBolt(const ZYRDRAW_SECT_STUDBOLT& stud, const T_ZYR_POINT& foot, double angle, bool label);

    void DrawRbarCirc(const ZYRDRAW_SECT_COLUMN& sect);
    void DrawRbarRect(const ZYRDRAW_SECT_COLUMN& sect, bool drawDims);
    void DrawMainBars(const ZYRDRAW_SECT_COLUMN& sect);
    double TieCover(const ZYRDRAW_MBAR_COLUMN& outerRing) const;

    Steel m_steel;
    Concrete m_concrete;
};
