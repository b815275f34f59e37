// Spoils a sample's record, one field at a time, to see that no input crashes or hangs a drawer.

#include "samples/alteration.h"

namespace zyr::samples {

bool Alteration::IsDue(const char* change)
{
    if (m_remaining == kNone || m_remaining-- > 0)
        return false;

    m_description = "field ";
    const char* separator = "";
    for (const int step : m_path) {
        m_description.append(step > 0 ? separator : "[").append(std::to_string(step > 0 ? step : -1 - step));
        m_description.append(step > 0 ? "" : "]");
        separator = ".";
    }
    m_description.append(" ").append(change);
    return true;
}

} // namespace zyr::samples
