// The bar-cluster figure of a report: one bar for each check ratio, on a scale from 0 to 1.5.

#pragma once

#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"
#include "zyrdrawbase/records/cluster.h"

/// A ratio within the limit is blue and the capacity left over grey; one beyond it is grey up to 1.0 and then red or
/// purple. The figure is 1550 wide and 50 high for each item, and is always drawn for a context whose y axis points up.
class CZyrDrawBase_BarCluster : public CZyrDrawBase_DrawCtrl {
public:
    /// The keys of the text formats.
    enum FORMAT_TEXT : int { ItemLabel = 0, ScaleLabel = 1, RatioValue = 2 };

    void Set_Canvas(const CRect& canvas);

    /// Text heights are meant for units of 0.1 mm, or of 0.01 mm in a `picture`, and are multiplied by `textScale`.
    void Draw_Cluster(CDC* dc, const ZYRDRAW_CLUSTER& cluster, int textScale, bool picture);

private:
    void Set_EntityFormat(bool picture, int textScale);
    void Draw_Value(const ZYRDRAW_CLUSTER& cluster);
    void Draw_Ratio(const ZYRDRAW_CLUSTER& cluster);
    void Draw_Table(const ZYRDRAW_CLUSTER& cluster);

    CRect m_rcCanvas;
};
