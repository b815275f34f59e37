// The library loaded at run time, and one request for each of its pictures. Lengths are millimetres.

#include "zyrengine/frame/loaded_library.h"

#include "link/izyrdrawbaseinternallib.h"
#include "zyrdrawbase/members/rc/zyrdrawbase2dslab.h"
#include "zyrdrawbase/members/rc/zyrdrawbasekursw.h"
#include "zyrdrawbase/members/rc/zyrdrawbaseufco.h"
#include "zyrdrawbase/records/pm_curve.h"
#include "zyrdrawbase/records/section.h"

#include <dlfcn.h>

namespace zyr::test {

namespace {

// Asks for the instance at every call and keeps no pointer, since the object goes away with each
// unload. The caller must hold a LoadedLibrary, or this dereferences null.
IZyrDrawBaseInternalLib& Pictures()
{
    return *IZyrDrawBaseInternalLib::Instance();
}

bool MakeBeams(const CString& path, const ZYRDRAW_CANVAS_OPTION& option)
{
    const ZYRDRAW_SECT_BEAM beam{.strShape = L"SB",
                                 .dDim = {700, 400, 0, 150},
                                 .arTopBar = {{.dCount = 4, .dDepth = 62.5, .dAux = 25}},
                                 .arBotBar = {{.dCount = 3, .dDepth = 62.5, .dAux = 25}},
                                 .dTopDimDepth = 40,
                                 .dBotDimDepth = 40,
                                 .sbSkin1 = {.dCountLeft = 2},
                                 .dStirrupLegs = 2};
    // The same section serves all three positions. "Middle" is the text that the beam request
    // expects to find in the picture.
    return Pictures().Make_EmfFile_Beam(path, {L"End-I", L"Middle", L"End-J"}, {beam, beam, beam}, option);
}

bool MakeColumn(const CString& path, const ZYRDRAW_CANVAS_OPTION& option)
{
    ZYRDRAW_UFCO_RCS column{.width = 400, .height = 450, .cover = 45, .bars = {.mainBarDiameter = 25}};
    // The bars lie symmetrically about the centre, each 63 from the two nearest faces: 400 / 2 -
    // 137 and 450 / 2 - 162.
    column.bars.mainBars = {{-137, -162, 25}, {137, -162, 25}, {137, 162, 25}, {-137, 162, 25}};
    return Pictures().Make_EmfFile_Column(path, column, option);
}

bool MakeWall(const CString& path, const ZYRDRAW_CANVAS_OPTION& option)
{
    const ZYRDRAW_KURSW wall{.thickness = 250,
                             .cover = 40,
                             .length = 6000,
                             .webBar = {L"D13", 13, 200},
                             .horizontalBar = {L"D10", 10, 250},
                             .endBar = {L"D22", 22, 100, 6}};
    return Pictures().Make_EmfFile_ShearWall(path, wall, option);
}

bool MakeSlab(const CString& path, const ZYRDRAW_CANVAS_OPTION& option)
{
    // An empty record is enough here: the picture still has to show "Unit Length".
    return Pictures().Make_EmfFile_Slab(path, {}, option);
}

ZYRDRAW_PMCURVE_D Interaction()
{
    // The values fit together. Capacity is 1.4 times the demand in both directions (2800 / 2000
    // and 336 / 240), and the balanced point 650 / 2750 gives the eccentricity 0.236 m, or 236 mm.
    // The curve runs from pure compression through that point, number 3, to pure tension.
    return {.dPu = 2000,
            .dMu = 240,
            .dPhiPn = 2800,
            .dPhiMn = 336,
            .dPhiPnMax = 4450,
            .dPemin = 4450,
            .dMemin = 140,
            .dEmin = 30,
            .dPb = 2750,
            .dMb = 650,
            .dEb = 236,
            .strLenUnit = L"mm",
            .strForceUnit = L"kN",
            .strMomentUnit = L"kN·m",
            .curvePoints = {{0, {0.65, 8560, 0, 0}},
                            {1, {0.65, 6850, 300, 300}},
                            {2, {0.65, 4310, 517, 517}},
                            {3, {0.65, 2750, 650, 650}},
                            {4, {0.85, 1000, 590, 590}},
                            {5, {0.85, 0, 450, 450}},
                            {6, {0.85, -2350, 0, 0}}}};
}

auto MakeInteraction(bool large)
{
    // The flag is captured by value because the function outlives this call. The option is not
    // passed on, so the frames listed for these two requests have to match the sizes that the
    // library chooses itself.
    return [large](const CString& path, const ZYRDRAW_CANVAS_OPTION&) {
        return Pictures().Make_EmfFile_PMCurve(path, Interaction(), large);
    };
}

} // namespace

// RTLD_NOW resolves every function at once, so an unresolved one fails here and not in the middle
// of a test. After a throw the destructor does not run, so it has no null handle to close.
LoadedLibrary::LoadedLibrary() : m_handle(dlopen(ZYR_LIBRARY_FILE, RTLD_NOW))
{
    if (!m_handle)
        throw std::runtime_error(dlerror());
}

LoadedLibrary::~LoadedLibrary()
{
    dlclose(m_handle);
}

bool LoadedLibrary::IsInMemory()
{
    // RTLD_NOLOAD yields a handle only when the library is already loaded. That handle counts as a
    // further reference and must be closed, or the query itself would keep the library in memory.
    void* handle = dlopen(ZYR_LIBRARY_FILE, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

void* LoadedLibrary::Symbol(const char* name) const
{
    // Gives null for an unknown name. The address is good only while the library stays loaded.
    return dlsym(m_handle, name);
}

ZYRDRAW_CANVAS_OPTION OptionFor(const CRect& frame)
{
    // The colours stand in the order of the roles, starting with role 1. Neighbours may differ by
    // only one, as 0x000084 and 0x000085 do, but they must stay distinct so that a search can tell
    // the roles apart.
    return {.frame = frame,
            .emfFlag = 1,
            .textHeight = 300,
            .colors = {0xFFFFFF, 0xD0F0F0, 0xC8B4FA, 0x000084, 0x000085, 0x000086, 0x000087, 0x080808, 0xC8C8FF,
                       0x0000FF, 0xC8C8C8, 0x0000C8, 0xFF0000, 0xB4B4B4}};
}

std::vector<PictureRequest> PictureRequests()
{
    // The beams must stay first, because a test takes them with front(). The names also serve as
    // file names, so they must differ.
    return {{"beams", {0, 0, 18000, 6000}, u"Middle", MakeBeams},
            {"column", {0, 0, 9000, 9000}, u"450", MakeColumn},
            {"wall", {0, 0, 15000, 5000}, u"250", MakeWall},
            {"slab", {0, 0, 18000, 8000}, u"Unit Length", MakeSlab},
            {"pm_small", {0, 0, 10500, 7425}, u"kN", MakeInteraction(false)},
            {"pm_large", {0, 0, 21000, 11880}, u"kN", MakeInteraction(true)}};
}

} // namespace zyr::test
