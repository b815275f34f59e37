// The check ratios of a member, as the bar-cluster chart and the reports take them.

#pragma once

#include "framework/array.h"
#include "framework/cstring.h"

/// One check. In a label, "_" starts a subscript.
struct ZYRDRAW_CLUSTER_ITEM {
    static constexpr UINT kSecondaryKind = 1;

    bool bShowBar = true; ///< false leaves only the label
    CString strLabel1;
    CString strLabel2;
    double dRatio = 0; ///< demand over capacity; 1.0 is at the limit
    UINT nKind = 0;    ///< kSecondaryKind shows an excess in purple, any other value in red
};

struct ZYRDRAW_CLUSTER {
    bool bFirstLabel = true;            ///< which label the rows show; an empty one gives way to the other
    double dHeight = 0;                 ///< of the figure on a report page, in 0.1 mm
    double dLabelWidth = 0;             ///< wanted for the labels, of the chart's 1550; it becomes 575, 650, 725 or 800
    CArray<ZYRDRAW_CLUSTER_ITEM> items; ///< from top to bottom

    void Init() { *this = {}; }
};
