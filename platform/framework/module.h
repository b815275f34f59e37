// How a library that extends the framework makes itself known while it is loaded.
#pragma once

#include "framework/types.h"

#include <memory>
#include <vector>

/// Identifies a loaded library: an address inside it.
using HINSTANCE = const void*;

/// Why a library's `DllMain` is called.
enum : DWORD { DLL_PROCESS_DETACH = 0, DLL_PROCESS_ATTACH = 1 };

/// Keeps a library in the application's chain of extension libraries for as long as it lives.
class CDynLinkLibrary {
public:
    explicit CDynLinkLibrary(HINSTANCE instance);
    ~CDynLinkLibrary();
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    /// In the order of their loading.
    static std::vector<HINSTANCE> Chain();

private:
    HINSTANCE m_instance;
};

/// What the framework knows of one extension library; the library owns it.
struct AFX_EXTENSION_MODULE {
    HINSTANCE instance = nullptr;
    std::unique_ptr<CDynLinkLibrary> link;
};

/// Refuses a null instance, and then changes nothing.
bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& extension, HINSTANCE instance);
/// Takes the library out of the chain.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& extension);
