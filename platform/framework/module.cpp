// How a library that extends the framework makes itself known while it is loaded.
#include "framework/module.h"

#include <algorithm>

namespace {

std::vector<HINSTANCE> g_chain;

} // namespace

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE instance) : m_instance(instance)
{
    g_chain.push_back(instance);
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    g_chain.erase(std::ranges::find(g_chain, m_instance));
}

std::vector<HINSTANCE> CDynLinkLibrary::Chain()
{
    return g_chain;
}

bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& extension, HINSTANCE instance)
{
    if (!instance)
        return false;
    extension.instance = instance;
    return true;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& extension)
{
    extension = {};
}
