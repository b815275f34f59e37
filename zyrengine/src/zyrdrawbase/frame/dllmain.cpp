// What happens when the library is loaded and unloaded.

#include "framework/module.h"
#include "zyrdrawbase/frame/tmpzyrdrawlibimpl.h"
#include "zyrdrawbase/frame/zyrdrawbaseinternallibimpl.h"

namespace {

AFX_EXTENSION_MODULE g_extension;

} // namespace

/// Registers the library with the framework, or unregisters it. 0 when the framework refuses it.
extern "C" int DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(g_extension, instance))
            return 0;
        g_extension.link = std::make_unique<CDynLinkLibrary>(instance);
    } else if (reason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(g_extension);
    }
    return 1;
}

namespace {

/// The loader knows nothing of `DllMain`, so this object's life stands for the library's. The interface objects
/// publish themselves before the registration, and outlast it.
class LoadedLibrary {
public:
    LoadedLibrary() { DllMain(this, DLL_PROCESS_ATTACH, nullptr); }
    ~LoadedLibrary() { DllMain(this, DLL_PROCESS_DETACH, nullptr); }

private:
    CZyrDrawBaseInternalLibImpl m_pictures;
    CTmpZyrDrawLibImpl m_services;
};

LoadedLibrary g_library;

} // namespace
