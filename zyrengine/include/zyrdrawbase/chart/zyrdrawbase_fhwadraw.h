// The slenderness graph of a steel compression member: plate slenderness against column slenderness.

#pragma once

#include "zyrdrawbase/chart/graph_drawer.h"

/// Eight fixed curves of equal strength ratio, from 1.0 to 0.3, and the member's own point among them.
/// Call `Set_Canvas` for the sizes of texts and pens, then `Draw_FHWAGraph`.
class CZyrDrawBase_FhwaDraw : public zyr::GraphDrawer {
public:
    /// The axes run to a column slenderness of 2.0 and a plate slenderness of 1.5; a point beyond them is drawn too.
    /// `value` is written beside the point.
    void Draw_FHWAGraph(CDC* dc, const CRect& canvas, double columnSlenderness, double plateSlenderness, double value);

    void Set_EntityFormat() override;

protected:
    void Draw_FHWAGraphSub(double columnSlenderness, double plateSlenderness, double value);
    void Set_Size();
    void Draw_Axis();
    void Draw_Lambda(double columnSlenderness, double plateSlenderness, double value);
    void Draw_RefLine();
    void Draw_Label();
};
