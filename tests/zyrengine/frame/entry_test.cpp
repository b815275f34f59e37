// The library as a host sees it that loads it at run time and knows only the interfaces.

#include "framework/module.h"
#include "link/itmpzyrdrawlib.h"
#include "link/izyrdrawbaseinternallib.h"
#include "support/scratch_folder.h"
#include "zyrdrawbase/chart/zyrdrawbase_pmdiagram.h"
#include "zyrdrawbase/records/section.h"
#include "zyrdrawbase/records/string_record.h"
#include "zyrengine/frame/loaded_library.h"

#include <gmock/gmock.h>

using namespace zyr::test;
using zyr::link::ITmpZyrDrawLib;

namespace {

/// The bytes of a metafile, read without the library's help.
class EmfBytes {
public:
    explicit EmfBytes(const std::filesystem::path& path) : m_bytes(ReadFile(path)) {}

    /// It has the signature, and its records lead up to an end record that ends the file.
    bool IsValid() const
    {
        constexpr int kEndRecord = 14;
        // The size is tested first because substr throws when it starts past the end. An EMF
        // header takes at least 88 bytes and has its signature at offset 40.
        if (m_bytes.size() < 88 || m_bytes.substr(40, 4) != " EMF")
            return false;
        // Each record starts with its type and its size in bytes, four bytes each, so adding the
        // size leads to the next record. A size below 8 cannot be right and stops the walk; a size
        // of zero would otherwise keep it in place for ever.
        std::size_t record = 0;
        while (IntAt(record) != kEndRecord && IntAt(record + 4) >= 8)
            record += IntAt(record + 4);
        // An end record of 20 bytes at offset 1000 needs a file of exactly 1020 bytes; bytes after
        // it make the file invalid.
        return record + IntAt(record + 4) == m_bytes.size();
    }

    // The header keeps the frame at offsets 24 to 39 as left, top, right and bottom, in hundredths
    // of a millimetre.
    CRect Frame() const { return {IntAt(24), IntAt(28), IntAt(32), IntAt(36)}; }
    // The text is sought as raw UTF-16, two bytes for each unit, so it must stand in the file in
    // one piece.
    bool HasText(std::u16string_view text) const { return Holds(text.data(), 2 * text.size()); }
    bool HasColor(COLORREF color) const { return Holds(&color, sizeof color); }

private:
    int IntAt(std::size_t offset) const
    {
        // Starting from zero leaves missing bytes zero when fewer than four remain. An offset past
        // the end makes copy throw.
        int value = 0;
        m_bytes.copy(reinterpret_cast<char*>(&value), sizeof value, offset);
        return value;
    }

    bool Holds(const void* bytes, std::size_t size) const
    {
        // Passing the size explicitly keeps zero bytes, which UTF-16 text and colours contain,
        // from ending the search pattern.
        return m_bytes.find(static_cast<const char*>(bytes), 0, size) != std::string::npos;
    }

    std::string m_bytes;
};

TEST(LibraryLife, ObjectsAndRegistrationLastFromEachLoadToItsUnload)
{
    // Gathers all signs of a loaded library, so that one comparison shows whether any of them lags
    // behind the others.
    const auto state = [] {
        return std::tuple(LoadedLibrary::IsInMemory(), IZyrDrawBaseInternalLib::Instance() != nullptr,
                          ITmpZyrDrawLib::Instance() != nullptr, CDynLinkLibrary::Chain().size());
    };
    const ScratchFolder folder;
    // The second round shows that the first unload left nothing behind that would disturb a new
    // load.
    for (int load = 0; load < 2; ++load) {
        EXPECT_THAT(state(), testing::FieldsAre(false, false, false, 0u));
        const LoadedLibrary library;
        // An assertion, because the requests below dereference the instance and would crash
        // without it.
        ASSERT_THAT(state(), testing::FieldsAre(true, true, true, 1u));
        for (const PictureRequest& request : PictureRequests()) // drawing must not pin the library either
            request.make(zyr::FromUtf8((folder / "picture.emf").string()), OptionFor(request.frame));
    }
    EXPECT_THAT(state(), testing::FieldsAre(false, false, false, 0u));
}

// Gives each test a freshly loaded library and a folder for its files. The locals of a test body
// are destroyed before the fixture, so objects filled by the library are gone before it is
// unloaded.
class LibraryEntry : public testing::Test {
protected:
    CString PathOf(const char* name) const { return zyr::FromUtf8((folder / name).string()); }

    // Declared before the folder, so it is loaded first and unloaded last.
    LoadedLibrary library;
    ScratchFolder folder;
};

TEST_F(LibraryEntry, DllMainFailsOnlyWhenTheFrameworkRefusesTheLibrary)
{
    constexpr DWORD kThreadAttach = 2;
    const auto dllMain = reinterpret_cast<int (*)(HINSTANCE, DWORD, void*)>(library.Symbol("DllMain"));
    ASSERT_TRUE(dllMain);
    // Loading has already attached the library once, so this second attach is the one that is
    // refused. The chain must still hold a single entry afterwards.
    EXPECT_EQ(dllMain(nullptr, DLL_PROCESS_ATTACH, nullptr), 0);
    EXPECT_EQ(dllMain(nullptr, kThreadAttach, nullptr), 1);
    EXPECT_EQ(CDynLinkLibrary::Chain().size(), 1u);
}

TEST_F(LibraryEntry, EveryRequestWritesItsMetafileOrReportsThatItCannot)
{
    for (const auto& [name, frame, text, make] : PictureRequests()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(make(PathOf(name), OptionFor(frame)));
        const EmfBytes file(folder / name);
        ASSERT_TRUE(file.IsValid());
        EXPECT_EQ(file.Frame(), frame);
        EXPECT_TRUE(file.HasText(u"Kwd Enhanced MetaFile Application"));
        EXPECT_TRUE(file.HasText(text));

        // Two different failures: the file in the missing folder cannot be created, while
        // /dev/full can be opened but refuses what is written to it.
        EXPECT_FALSE(make(PathOf("missing/picture.emf"), OptionFor(frame)));
        EXPECT_FALSE(make(L"/dev/full", OptionFor(frame)));
    }
}

TEST_F(LibraryEntry, OptionGivesTheFontAndTheColours)
{
    const PictureRequest beams = PictureRequests().front();
    ZYRDRAW_CANVAS_OPTION option = OptionFor(beams.frame);
    option.fontName = L"Calibri";
    ASSERT_TRUE(beams.make(PathOf("beams.emf"), option));
    const EmfBytes file(folder / "beams.emf");
    EXPECT_TRUE(file.HasText(u"Calibri"));
    // Finding the new font is not enough; no text may still ask for Arial.
    EXPECT_FALSE(file.HasText(u"Arial"));
    using enum zyr::CanvasRole;
    // Roles count from 1 and the colours from 0, hence the subtraction. OptionFor gives no colour
    // twice, so a colour found in the file points to one role.
    for (const zyr::CanvasRole role : {Concrete, Bar, SecondBar, Line})
        EXPECT_TRUE(file.HasColor(option.colors.at(static_cast<int>(role) - 1))) << static_cast<int>(role);
}

TEST_F(LibraryEntry, RecordThatItsDrawerRefusesStillGivesAFile)
{
    // With neither position names nor beam records there is nothing to draw, yet the call reports
    // success and the file is complete.
    EXPECT_TRUE(IZyrDrawBaseInternalLib::Instance()->Make_EmfFile_Beam(PathOf("empty.emf"), {}, {},
                                                                       OptionFor({0, 0, 1000, 1000})));
    EXPECT_TRUE(EmfBytes(folder / "empty.emf").IsValid());
}

TEST_F(LibraryEntry, SectionOutlinesComeThroughInTheirPlaces)
{
    ITmpZyrDrawLib& services = *ITmpZyrDrawLib::Instance();
    // The steel box is 200 wide with walls of 10, and the concrete around it is 400 wide. The
    // widths expected below follow from these numbers.
    const ZYR_GSEC_SHAPE_D encasedBox{
        .nSectKind = 2, .strShape = L"RBC", .dDim = {300, 200, 10, 20}, .dDim2 = {500, 400}};
    zyr::SectionPolygons steel, core, concrete, openings, filling;
    CArray<ZYR_GSEC_LINE> lines;
    CArray<ZYR_GSEC_VERTEXLINE> vertexLines;
    CArray<int> parts;
    ZYR_GSEC_BOX box;
    // Every call below gets another offset, so a box left over from the call before would show up
    // here.
    const auto placement = [&] {
        return std::tuple(box.minX, box.minY, zyr::BoxOf(steel).Width(), zyr::BoxOf(concrete).Width());
    };

    ASSERT_TRUE(services.Get_SectionPolygonData(encasedBox, steel, core, concrete, openings, lines, box, 1, 2));
    EXPECT_THAT(placement(), testing::FieldsAre(1, 2, 200, 400));
    ASSERT_TRUE(services.Get_SectionPolygonData(encasedBox, steel, core, concrete, openings, lines, vertexLines,
                                                filling, box, 3, 4, false));
    EXPECT_THAT(placement(), testing::FieldsAre(3, 4, 200, 400));
    // The filling lies between the walls: 200 - 2 * 10 = 180.
    EXPECT_EQ(zyr::BoxOf(filling).Width(), 180);
    ASSERT_TRUE(services.Get_SectionPolygonDataSOD(encasedBox, parts, steel, core, concrete, openings, lines,
                                                   vertexLines, filling, box, 5, 6, false));
    EXPECT_THAT(placement(), testing::FieldsAre(5, 6, 200, 400));
    EXPECT_THAT(parts, testing::ElementsAre(0, 1));

    const ZYR_GSEC_SHAPE_D plateGirder{.nSectKind = 17, .strShape = L"STLI", .dDim = {1200, 12, 300, 20, 500, 30}};
    ST_SECT_SECTBASE_D values;
    EXPECT_TRUE(services.Get_SectionPolygonDataIsCalcStiffSOD(plateGirder, values));
    // The web and both flanges add up: 1200 + 20 + 30 = 1250.
    EXPECT_EQ(values.dHeight, 1250);
    EXPECT_TRUE(services.IsFillConcret_SRC({L"RBC"}));
    EXPECT_FALSE(services.IsFillConcret_SRC({L"RBO"}));
}

TEST_F(LibraryEntry, ArcsAndBiaxialDiagramsComeThrough)
{
    ITmpZyrDrawLib& services = *ITmpZyrDrawLib::Instance();
    CArray<T_ZYR_POINT> arc;
    // Two circles of radius 5 pass through these ends, about (0, 0) and (0, 6). A middle point at
    // y = 5 shows that the upper arc about the origin was taken.
    ASSERT_TRUE(services.GetArcPolyline_Radius({4, 3}, {-4, 3}, 5, true, 3, true, arc));
    ASSERT_EQ(arc.GetSize(), 3);
    EXPECT_NEAR(arc[1].y, 5, 1e-9);

    services.DrawMMDiagram({PathOf("mm.emf"), L"My (kN·m)", L"Mz (kN·m)"},
                           {.pointX = 100, .pointY = 80, .secondCurve = {{400, 0}, {280, 280}, {0, 400}}});
    const EmfBytes file(folder / "mm.emf");
    EXPECT_TRUE(file.IsValid());
    // The raised dot is not ASCII, so this also shows that the axis label reaches the file without
    // loss.
    EXPECT_TRUE(file.HasText(u"Mz (kN·m)"));
}

} // namespace
