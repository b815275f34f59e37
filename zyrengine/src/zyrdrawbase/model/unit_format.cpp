// Finds the format of a stored unit, and converts the unit with it.

#include "zyrdrawbase/model/unit_format.h"

namespace zyr {
namespace {

// Picks a unit's format by its format type and key, falls back on shared defaults when the table
// has no such key, and hands the result to the unit's Convert. A FormatRef only points into the
// model's table or at a static default, so it owns nothing and must not outlive the table entry.
template <class Format>
Format MakeDefaults(int nationCode)
{
    Format format;
    if constexpr (std::is_same_v<Format, T_ZYR_TEXT_FORMAT>)
        format.fontName = FontOfNation(nationCode);
    else if constexpr (!std::is_same_v<Format, T_ZYR_DRAW_FORMAT>)
        format.Init(nationCode);
    return format;
}

template <class Format>
const Format* FindOrDefaults(const CMap<int, Format>& table, int formatKey, int nationCode)
{
    if (const Format* format = table.Find(formatKey))
        return format;
    // Each format type has its own pair of defaults, built once on first need. Any nation code
    // other than kJapan gets the usual set.
    static const Format kUsual = MakeDefaults<Format>(kDefaultNation);
    static const Format kJapanese = MakeDefaults<Format>(kJapan);
    return nationCode == kJapan ? &kJapanese : &kUsual;
}

} // namespace

FormatRef FindFormat(const CZyrDrawBase_DrawCtrl& model, const CZyrDrawClass_Base& unit, int nationCode)
{
    switch (unit.GetFormatType()) {
    case FormatType::Text:
        return FindOrDefaults(model.m_textFormats, unit.m_nFormatKey, nationCode);
    case FormatType::Dimension:
        return FindOrDefaults(model.m_dimensionFormats, unit.m_nFormatKey, nationCode);
    case FormatType::Chart:
        return FindOrDefaults(model.m_chartFormats, unit.m_nFormatKey, nationCode);
    default:
        return FindOrDefaults(model.m_drawFormats, unit.m_nFormatKey, nationCode);
    }
}

void ConvertUnit(CZyrDrawBase_DrawCtrl& model, CZyrDrawClass_Base& unit, bool toPaper, int nationCode)
{
    unit.Convert(toPaper, &model.m_painter, &model.m_paperFormat, FindFormat(model, unit, nationCode));
    // The cached box belongs to the paper records, so it is refreshed after they are rebuilt and
    // left alone on the way back.
    if (toPaper)
        unit.UpdateBoundary();
}

} // namespace zyr
