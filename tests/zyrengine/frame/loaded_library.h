// The library loaded at run time, and one request for each of its pictures.

#pragma once

#include "framework/cstring.h"
#include "framework/geometry.h"
#include "zyrdrawbase/records/canvas_option.h"

#include <functional>
#include <vector>

namespace zyr::test {

/// Keeps the library loaded for a scope. Throws when it cannot be loaded.
class LoadedLibrary {
public:
    LoadedLibrary();
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    static bool IsInMemory();
    void* Symbol(const char* name) const;

private:
    void* m_handle;
};

/// Texts 3 mm high, and a colour of its own for each role.
ZYRDRAW_CANVAS_OPTION OptionFor(const CRect& frame);

struct PictureRequest {
    const char* name;
    CRect frame;
    std::u16string_view text; ///< one that the picture shows
    std::function<bool(const CString& path, const ZYRDRAW_CANVAS_OPTION& option)> make;
};

/// They need the library loaded only while `make` runs.
std::vector<PictureRequest> PictureRequests();

} // namespace zyr::test
