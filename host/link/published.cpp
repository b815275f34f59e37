// How the host finds the objects that a loaded library offers it.
#include "link/published.h"

#include "link/itmpzyrdrawlib.h"
#include "link/izyrdrawbaseinternallib.h"

namespace zyr::link {

template <class Interface>
Published<Interface>* Published<Interface>::s_instance = nullptr;

template <class Interface>
Published<Interface>::Published()
{
    s_instance = this;
}

template <class Interface>
Published<Interface>::~Published()
{
    if (s_instance == this)
        s_instance = nullptr;
}

template <class Interface>
Interface* Published<Interface>::Instance()
{
    return static_cast<Interface*>(s_instance);
}

template class Published<IZyrDrawBaseInternalLib>;
template class Published<ITmpZyrDrawLib>;

} // namespace zyr::link
