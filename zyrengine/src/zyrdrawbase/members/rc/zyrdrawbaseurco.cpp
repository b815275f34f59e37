// Cross-section of a plain reinforced-concrete column.

#include "zyrdrawbase/members/rc/zyrdrawbaseurco.h"

bool CZyrDrawBaseURCO::DRAW_KURCO(CDC* dc, const ZYRDRAW_UFCO_RCS& section)
{
    SetDrawType(false);
    return DRAW_KUFCO(dc, {.section = section});
}
