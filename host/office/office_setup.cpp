// What the office classes report about themselves.

#include "office/office_setup.h"

namespace zyr {

OfficeSetup& Office()
{
    static OfficeSetup setup;
    return setup;
}

} // namespace zyr
