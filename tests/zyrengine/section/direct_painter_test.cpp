// The direct section painter, on a recording context. Records are in metres, so section coordinates are millimetres.

#include "graphics/recording.h"
#include "zyrdrawbase/section/zyrdrawbase_sectionfunc.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace zyr;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// The first two are unit codes for Set_Canvas and kOverall is a layout code. kMetres and kOverall
// are both 2 but fill different parameters, so neither can stand in for the other.
constexpr int kMillimetres = 0;
constexpr int kMetres = 2;
constexpr int kOverall = 2;

using Texts = std::vector<std::string>;
using PagePoints = std::vector<page::Point>;

// The sizes go into dDim in the order given, height before width where a shape has both: SB with
// {0.6, 0.4} is 600 high and 400 wide. The copy checks no bounds, so the list must not be longer
// than dDim.
ZYRDRAW_SECT Shape(const wchar_t* code, std::initializer_list<double> sizes, double centroidX = 0, double centroidY = 0)
{
    ZYRDRAW_SECT sect{.strShape = code, .dCentroidX = centroidX, .dCentroidY = centroidY};
    std::ranges::copy(sizes, sect.dDim);
    return sect;
}

/// Works in device units.
class DirectPrimitives : public testing::Test, protected CZyrDrawBase_SectionFunc {
protected:
    // The canvas is wider than it is high, so a square box is limited by the height. A box of 1000
    // by 1000 takes 130 of the 200 units, a scale of 0.13.
    DirectPrimitives() { UseCanvas({0, 0, 400, 200}); }

    // Each call sets the metafile flag, axis mode and layout together. A test that changes one has
    // to pass the others again, or they fall back to 0.
    void UseCanvas(const CRect& canvas, int emfFlag = 0, int axisMode = 0, int layout = 0)
    {
        Set_Canvas(canvas, emfFlag, axisMode, layout, 12, 4, kMetres, kMillimetres, kMetres);
    }

    // The result depends on the last fit, so a test has to make the fit it wants before it maps a
    // point.
    Points Mapped(const Points& section) const
    {
        Points device;
        MappingCoord(section, device);
        return device;
    }

    // Lists polylines in the order of drawing. Polygons are separate records and do not appear
    // here, so outlines never mix with axes, ticks and crosses.
    std::vector<PagePoints> Strokes() const
    {
        std::vector<PagePoints> strokes;
        for (const page::Polyline& line : dc.All<page::Polyline>())
            strokes.push_back(line.points);
        return strokes;
    }

    // Records pile up over successive draws until Clear is called. Tests that draw more than once
    // either clear in between or count on the sum.
    RecordingDC dc;
};

/// Reads what is drawn back into section coordinates, from a canvas so large that none is lost.
class DirectPictures : public DirectPrimitives {
protected:
    // With hundreds of device units to a millimetre, cutting a device coordinate to an integer is
    // far too small an error to change a rounded millimetre.
    static constexpr int kSide = 1'000'000;

    DirectPictures() { UseLayout(0); }

    void UseLayout(int layout, int axisMode = 0) { UseCanvas({0, 0, kSide, kSide}, 0, axisMode, layout); }

    /// "x,y x,y"
    std::string InSection(const PagePoints& points) const
    {
        // Inverts the current mapping from two mapped points: the origin gives the offset and a
        // point 1000 further right gives the scale. Before any fit both fall on one spot and the
        // scale would be 0, so a fit has to come first.
        const Points unit = Mapped({{0, 0}, {1000, 0}});
        const double scale = (unit[1].x - unit[0].x) / 1000.0;
        CString text;
        // The y difference is taken the other way round because device y grows downwards on a
        // screen canvas. For a metafile canvas the sign would be wrong.
        for (const auto& [x, y] : points)
            text += Format(L" %d,%d", Round((x - unit[0].x) / scale), Round((unit[0].y - y) / scale));
        // Drops the leading space; with no points the result stays an empty string.
        return ToUtf8(text.Mid(1));
    }

    // Outer outline first, then the hole where there is one, as that is the order in which they
    // are drawn.
    Texts Outlines() const
    {
        Texts outlines;
        for (const page::Polygon& polygon : dc.All<page::Polygon>())
            outlines.push_back(InSection(polygon.points));
        return outlines;
    }

    /// "text: from to"; a dimension's line follows its text.
    Texts Dimensions() const
    {
        Texts dimensions;
        for (std::size_t i = 0; i < dc.Primitives().size(); ++i) {
            if (const auto* text = std::get_if<page::Text>(&dc.Primitives()[i])) {
                // Both accesses throw when the text is the last record or is followed by something
                // other than a polyline, so a changed drawing order fails the test instead of
                // yielding a wrong pair.
                const auto& line = std::get<page::Polyline>(dc.Primitives().at(i + 1));
                dimensions.push_back(ToUtf8(text->text) + ": " + InSection(line.points));
            }
        }
        return dimensions;
    }

    /// The dots in the bars' colour.
    std::string Bars() const
    {
        PagePoints centres;
        for (const page::Ellipse& dot : dc.All<page::Ellipse>()) {
            // Dots of another colour are passed over. A bar drawn as a cross consists of polylines
            // and is not listed either. The pen is dereferenced unchecked, so each recorded
            // ellipse must have an outline.
            if (dot.stroke->color == RGB(128, 0, 0))
                centres.push_back(dot.box.Center());
        }
        return InSection(centres);
    }

    /// The section point in the middle of the canvas, which shows the room that the fit has kept.
    std::string Middle() const { return InSection({{kSide / 2, kSide / 2}}); }

    void Paint(const ZYRDRAW_SECT& sect, bool bDim = true)
    {
        // Without this the outlines and dimensions of the shape before would be read together with
        // the new ones.
        dc.Clear();
        Draw_Shape(&dc, sect, bDim, true);
    }

    // Serves the entry points whose parameters are a record and six flags, with the same flags for
    // each. Entries with a further parameter, such as the column's angle or the strip's face, have
    // to be called directly.
    template <class Record>
    void PaintMember(void (CZyrDrawBase_SectionFunc::*entry)(CDC*, const Record&, bool, bool, bool, bool, bool, bool),
                     const Record& record)
    {
        dc.Clear();
        (this->*entry)(&dc, record, true, true, false, true, true, true);
    }

    void PaintBeam(const ZYRDRAW_SECT_BEAM& beam) { PaintMember(&CZyrDrawBase_SectionFunc::Draw_Section_Beam, beam); }

    void PaintColumn(const ZYRDRAW_SECT_COLUMN& column)
    {
        // Draws at angle 0 and otherwise with the flags of PaintMember, so column and beam results
        // can be compared.
        dc.Clear();
        Draw_Section_Column(&dc, column, 0, true, true, false, true, true, true);
    }
};

TEST_F(DirectPrimitives, TheFitCentresTheBoxOnAScreenAndInAMetafile)
{
    EXPECT_TRUE(CalcScaleFactor(0, 1000, 1000, 0));
    // The box's middle goes to the canvas's middle. Its corner lies 500 x 0.13 = 65 to the right
    // and 65 up, which is y = 100 - 65 = 35.
    EXPECT_THAT(Mapped({{500, 500}, {1000, 1000}}), ElementsAre(CPoint(200, 100), CPoint(265, 35)));
    // A box without width is refused and the earlier mapping stays in force: the origin still maps
    // to 200 - 65 = 135 and 100 + 65 = 165.
    EXPECT_FALSE(CalcScaleFactor(0, 1000, 0, 0));
    EXPECT_THAT(Mapped({{0, 0}}), ElementsAre(CPoint(135, 165)));

    UseCanvas({100, 50, 500, 250}, 1);
    EXPECT_TRUE(CalcCanvasRange(500, 500, -1, 0, 0, 1));
    // In a metafile y is negated and grows upwards, so the canvas centre (300, 150) becomes (300,
    // -150), and 500 units up lead to -150 + 65 = -85.
    EXPECT_THAT(Mapped({{0, 500}, {500, 1000}}), ElementsAre(CPoint(300, -150), CPoint(365, -85)));
}

TEST_F(DirectPrimitives, BeforeAnyFitEverythingLiesOnOneSpotAndHugeValuesSaturate)
{
    // The scale is still 0, so any section point falls on the canvas's lower left corner.
    EXPECT_THAT(Mapped({{700, 900}}), ElementsAre(CPoint(0, 200)));
    CalcScaleFactor(0, 1e-3, 1e-3, 0);
    // The scale is 130 / 0.001 = 130,000, which takes a coordinate of 1,000,000 to 1.3e11, far
    // beyond an int. It is held at the limits, with y at the lower one because up is negative.
    EXPECT_THAT(Mapped({{1'000'000, 1'000'000}}), ElementsAre(CPoint(INT_MAX, INT_MIN)));

    Points moved;
    // -3 + 0.5 = -2.5 is cut towards zero to -2, and a NaN coordinate becomes 0.
    OffsetCoord({{-3, 5}}, moved, 0.5, NAN);
    EXPECT_THAT(moved, ElementsAre(CPoint(-2, 0)));
}

TEST_F(DirectPrimitives, BarsMustLieWhollyOnTheCanvas)
{
    // A dot reaches 2 units from its centre. The one at (2, 198) just touches the canvas's edges
    // and stays, while (1, 100) would reach x = -1 and (100, 199) would reach y = 201, so both are
    // dropped.
    Draw_Rebar(&dc, {{2, 198}, {1, 100}, {100, 199}, {50, 60}}, false, true);
    ASSERT_EQ(dc.All<page::Ellipse>().size(), 1u);
    EXPECT_EQ(dc.All<page::Ellipse>()[0].box, (page::Box{0, 196, 4, 200}));
    EXPECT_EQ(dc.All<page::Ellipse>()[0].fill, 0xFFFFFFu);
    // The last flag marks the last bar as an added end bar, which is drawn as a cross of two
    // strokes instead of a dot.
    EXPECT_THAT(Strokes(), ElementsAre(PagePoints{{48, 60}, {52, 60}}, PagePoints{{50, 58}, {50, 62}}));

    dc.Clear();
    // With the first flag set as well, the end bar is left out altogether, so a lone one leaves
    // nothing.
    Draw_Rebar(&dc, {{50, 60}}, true, true);
    EXPECT_TRUE(dc.Primitives().empty());

    UseCanvas({0, 0, 400, 200}, 1);
    // A metafile canvas covers y from -200 to 0, so here the bar at +60 lies outside and the one
    // at -60 inside.
    Draw_Rebar(&dc, {{50, 60}, {50, -60}}, true, false);
    ASSERT_EQ(dc.All<page::Ellipse>().size(), 1u);
    EXPECT_EQ(dc.All<page::Ellipse>()[0].box.Center(), (page::Point{50, -60}));
}

TEST_F(DirectPrimitives, ADimensionsTextStandsAboveOrLeftOfItsLine)
{
    const auto textOf = [this](int emfFlag, const Points& ends) {
        // The canvas is set again for each call and keeps the last flag. The strokes checked below
        // are therefore those of the last call, the vertical dimension on a screen.
        UseCanvas({0, 0, 400, 200}, emfFlag);
        dc.Clear();
        Draw_Dimension(&dc, ends, L"300", ByEnds);
        const page::Text text = dc.All<page::Text>().at(0);
        return std::tuple(text.position.x, text.position.y, text.font.lfEscapement);
    };
    // The line's middle is (150, 50); the text starts 9 to the left of it and 14 above. For a
    // vertical line the same two distances change places, giving 100 - 14 = 86 and 150 + 9 = 159.
    EXPECT_EQ(textOf(0, {{100, 50}, {200, 50}}), std::tuple(141, 36, 0));
    EXPECT_EQ(textOf(1, {{100, -50}, {200, -50}}), std::tuple(141, -36, 0));
    // Escapement is in tenths of a degree. Its sign is reversed in a metafile because the page
    // turns y over, so the text still reads upwards.
    EXPECT_EQ(textOf(1, {{100, -50}, {100, -250}}), std::tuple(86, -159, -900));
    EXPECT_EQ(textOf(0, {{100, 50}, {100, 250}}), std::tuple(86, 159, 900));
    // The line itself comes first, then a tick at each end reaching 6 units to both sides.
    EXPECT_THAT(Strokes(), ElementsAre(PagePoints{{100, 50}, {100, 250}}, PagePoints{{106, 50}, {94, 50}},
                                       PagePoints{{106, 250}, {94, 250}}));

    dc.Clear();
    // A slanting dimension gets no text, and a dot of radius 2 marks its end at (30, 40).
    Draw_Dimension(&dc, {{0, 0}, {30, 40}}, L"50", ByEnds);
    EXPECT_THAT(dc.All<page::Text>(), IsEmpty());
    EXPECT_EQ(dc.All<page::Ellipse>().at(1).box, (page::Box{28, 38, 32, 42}));
    // A dimension needs two ends; a single point is an error, not an empty drawing.
    EXPECT_ANY_THROW(Draw_Dimension(&dc, {{0, 0}}, L"", ByEnds));
}

TEST_F(DirectPrimitives, AxesGoByTheModeAndThePrincipalOneByTheLastEntry)
{
    UseCanvas({0, 0, 400, 200}, 0, 4);
    // Mode 4 draws no axes, whereas mode 2 below draws both axes and the principal one.
    Draw_AxisYZOnly(&dc);
    EXPECT_TRUE(dc.Primitives().empty());

    UseCanvas({0, 0, 400, 200}, 0, 2);
    // With an empty record and no flags nothing is drawn; the call only leaves its angle behind
    // for Draw_AxisYZOnly.
    Draw_Section_Column(&dc, {}, 0.5, false, false, false, false, false, false);
    Draw_AxisYZOnly(&dc);
    // The axis rises to the right: its ends lie 79 tan 0.5 = 43.2 above and 80 tan 0.5 = 43.7 below the crossing.
    EXPECT_THAT(Strokes(), ElementsAre(PagePoints{{120, 100}, {279, 100}}, PagePoints{{200, 179}, {200, 20}},
                                       PagePoints{{279, 56}, {120, 143}}));
    EXPECT_EQ(dc.All<page::Polyline>()[2].stroke.style, PS_DASH);
    EXPECT_EQ(dc.All<page::Text>().at(0).position, (page::Point{285, 94}));
    EXPECT_EQ(dc.All<page::Text>().at(1).position, (page::Point{197, 8}));

    // The beam's entry has no angle parameter and resets the stored one, so the principal axis
    // lies level again and does not keep the column's 0.5.
    Draw_Section_Beam(&dc, {}, false, false, false, false, false, false);
    Draw_AxisYZOnly(&dc);
    EXPECT_EQ(Strokes().back(), (PagePoints{{279, 100}, {120, 100}}));
}

TEST_F(DirectPrimitives, AMetafileShowsThePrincipalAxisAsTheScreenDoes)
{
    // A metafile's y grows upwards, so the drawing lies at negative device y and the page turns it over.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1, -1);
    dc.SetViewportExt(1, 1);
    UseCanvas({0, 0, 400, 200}, 1, 2);
    Draw_Section_Column(&dc, {}, 0.5, false, false, false, false, false, false);
    Draw_AxisYZOnly(&dc);
    EXPECT_THAT(Strokes(), ElementsAre(PagePoints{{120, 100}, {279, 100}}, PagePoints{{200, 179}, {200, 20}},
                                       PagePoints{{279, 56}, {120, 143}}));
    EXPECT_EQ(dc.All<page::Text>().at(0).position, (page::Point{285, 94}));
}

TEST_F(DirectPrimitives, AMaterialSetsTheColoursForLaterCallsAndTheContextIsLeftAsItWas)
{
    UseCanvas({0, 0, 400, 200}, 0, 2);
    Set_CanvasColor(1, 2, 3);
    ZYRDRAW_SECT box = Shape(L"B", {0.4, 0.4, 0.02, 0.02}, 0.2);
    // Nothing is cleared between the draws, so the four boxes leave eight polygons, each an
    // outline followed by a white hole.
    for (const int material : {3, 1, 2, 3}) {
        box.nType = material;
        Draw_Section(&dc, box, true, true, true);
    }
    std::vector<COLORREF> fills;
    for (const page::Polygon& polygon : dc.All<page::Polygon>()) {
        fills.push_back(*polygon.fill);
        EXPECT_EQ(polygon.stroke->color, 3u);
    }
    // Material 3 brings no colour of its own: it takes the 1 from Set_CanvasColor at first, and
    // the 128 left by material 2 at the end. The order of the materials is thus part of the test.
    EXPECT_THAT(fills, ElementsAre(1, 0xFFFFFF, 0xD7FFFF, 0xFFFFFF, 128, 0xFFFFFF, 128, 0xFFFFFF));

    EraseBkgnd(&dc);
    EXPECT_EQ(dc.All<page::Rectangle>().at(0).box, (page::Box{0, 0, 400, 200}));
    // Pen, brush and font compare equal to default ones only if each draw has put back what it
    // selected.
    EXPECT_TRUE(dc.GetCurrentPen() == CPen() && dc.GetCurrentBrush() == CBrush() && dc.GetCurrentFont() == CFont());
}

TEST_F(DirectPictures, ShapesHaveTheirOutlinesRoomAndDimensions)
{
    // Each shape is 600 high and 400 wide, so its mean size is 500.
    const struct {
        // Dimension lines keep a distance that goes with the mean size: 250, 150 and 100 are 0.5,
        // 0.3 and 0.2 times 500. The C has only four sizes, so its bottom flange takes the 30 of
        // the top one. In the B the fifth size runs between web centres: (400 - 300) / 2 = 50, and
        // a web of 20 reaches from 40 to 60.
        ZYRDRAW_SECT sect;
        Texts outlines;
        const char* middle;
        Texts dimensions;
    } cases[] = {
        {Shape(L"SB", {0.6, 0.4}),
         {"0,0 400,0 400,600 0,600"},
         "75,225",
         {"400: 0,-150 400,-150", "600: -250,0 -250,600"}},
        {Shape(L"L", {0.6, 0.4, 0.02, 0.03}),
         {"0,0 0,600 400,600 400,570 20,570 20,0"},
         "150,175",
         {"400: 0,-250 400,-250", "600: -250,0 -250,600", "30: 550,570 550,600", "20: 0,-150 20,-150"}},
        {Shape(L"C", {0.6, 0.4, 0.02, 0.03}),
         {"0,0 0,600 400,600 400,570 20,570 20,30 400,30 400,0"},
         "150,175",
         {"400: 0,-250 400,-250", "600: -250,0 -250,600", "30: 550,570 550,600", "30: 550,30 550,0",
          "20: 0,-150 20,-150"}},
        {Shape(L"H", {0.6, 0.4, 0.02, 0.03, 0.2, 0.04}),
         {"100,0 100,40 190,40 190,570 0,570 0,600 400,600 400,570 210,570 210,40 300,40 300,0"},
         "150,250",
         {"400: 0,750 400,750", "200: 100,-250 300,-250", "600: -250,0 -250,600", "30: 550,570 550,600",
          "40: 550,40 550,0", "20: 190,-150 210,-150"}},
        {Shape(L"T", {0.6, 0.4, 0.1, 0.15}, 0.2),
         {"150,0 250,0 250,450 400,450 400,600 0,600 0,450 150,450"},
         "75,300",
         {"400: 0,-250 400,-250", "600: -250,0 -250,600", "150: 500,450 500,600", "100: 150,-150 250,-150"}},
        {Shape(L"B", {0.6, 0.4, 0.02, 0.03, 0.3}, 0.2),
         {"0,0 400,0 400,30 360,30 360,570 400,570 400,600 0,600 0,570 40,570 40,30 0,30",
          "60,30 60,570 340,570 340,30"},
         "150,175",
         {"400: 0,-250 400,-250", "600: -250,0 -250,600", "20: 40,-150 60,-150", "20: 340,-150 360,-150",
          "30: 550,600 550,570", "30: 550,30 550,0"}},
        // The inner legs are 100 - (2 - sqrt 2) 50 = 70.7.
        {Shape(L"OCT", {0.6, 0.4, 0.1, 0.1, 0.05}, 0.2),
         {"100,0 300,0 400,100 400,500 300,600 100,600 0,500 0,100",
          "120,50 50,120 50,479 120,550 279,550 350,479 350,120 279,50"},
         "75,175",
         {"50: 350,-150 400,-150", "400: 0,-250 400,-250", "600: -250,0 -250,600", "100: 0,-150 100,-150",
          "100: -100,100 -100,0"}},
        {Shape(L"P", {0.5, 0.02}), {}, "175,175", {"500: 0,-150 500,-150", "20: -100,500 -100,480"}},
    };
    for (const auto& [sect, outlines, middle, dimensions] : cases) {
        SCOPED_TRACE(ToUtf8(sect.strShape));
        Paint(sect);
        EXPECT_EQ(Outlines(), outlines);
        EXPECT_EQ(Middle(), middle);
        EXPECT_EQ(Dimensions(), dimensions);
    }
    // Shape codes are case-sensitive, and an unknown one draws nothing, not even dimensions.
    Paint(Shape(L"sb", {0.6, 0.4}));
    EXPECT_TRUE(dc.Primitives().empty());
}

TEST_F(DirectPictures, TracksAreChordsAboutTheCentroid)
{
    // The first chord of an end of radius r reaches 0.2393 r across and 0.0291 r up.
    Paint(Shape(L"TRK", {0.4, 0.6, 0.1}, 0.3, 0.2));
    // Each end is made of 13 chords of 180 / 13 = 13.85 degrees. With radius 200 the first one
    // leads to 400 + 47.9 and 5.8, cut to 447,5. The hole starts at the left and runs the opposite
    // way.
    EXPECT_THAT(Outlines(), ElementsAre(testing::AllOf(StartsWith("400,0 447,5 "), EndsWith(" 152,5 200,0")),
                                        testing::AllOf(StartsWith("200,100 176,102 "), EndsWith(" 423,102 400,100"))));
    // 13 chords need 14 points, and there are two ends.
    EXPECT_EQ(dc.All<page::Polygon>()[0].points.size(), 28u);
    EXPECT_THAT(Dimensions(), ElementsAre("600: 0,-150 600,-150", "400: -250,0 -250,400", "100: -100,0 -100,100"));

    UseLayout(0, 1);
    Paint(Shape(L"HTRK", {0.4, 0.5}, 0.23, 0.2), false);
    EXPECT_THAT(Outlines(), ElementsAre(EndsWith(" 347,394 300,400 0,400 0,0")));
    // The axes cross at the centroid, 230,200, and reach 50 beyond the shape on each side. Without
    // dimensions no room is kept, so the middle of the canvas is that of the shape.
    EXPECT_EQ(InSection(Strokes().at(0)), "-50,200 550,200");
    EXPECT_EQ(InSection(Strokes().at(1)), "230,-50 230,450");
    EXPECT_EQ(Middle(), "250,200");
}

TEST_F(DirectPictures, TheOverallLayoutLeavesOutDetailsAndTheirRoom)
{
    UseLayout(kOverall);
    Paint(Shape(L"H", {0.6, 0.2, 0.02, 0.03, 0.4}));
    // The width is that of the wider flange, here the bottom one of 400. No room is kept on the
    // right or above: the middle follows from -250 to 400 and from -250 to 600.
    EXPECT_THAT(Dimensions(), ElementsAre("400: 0,-250 400,-250", "600: -250,0 -250,600"));
    EXPECT_EQ(Middle(), "75,175");

    Paint(Shape(L"C", {0.6, 0.2, 0.02, 0.03, 0.4}));
    // A C keeps the dimension of its narrower top flange even in this layout, unlike the H.
    EXPECT_THAT(Dimensions(), ElementsAre("200: 0,750 200,750", StartsWith("400"), StartsWith("600")));
    Paint(Shape(L"OCT", {0.6, 0.4, 0.1, 0.1, 0.05}, 0.2));
    EXPECT_THAT(Dimensions(), ElementsAre(StartsWith("50"), StartsWith("400"), StartsWith("600")));
    // With a wall of 190 an inner leg would be 100 - (2 - sqrt 2) 190 = -11.3, and the wall's
    // dimension is left out.
    Paint(Shape(L"OCT", {0.6, 0.4, 0.1, 0.1, 0.19}, 0.2));
    EXPECT_THAT(Dimensions(), ElementsAre(StartsWith("400"), StartsWith("600")));
}

TEST_F(DirectPictures, AGeneralShapeIsItsFirstOutlineOrItsLines)
{
    // The points count from the centroid, so adding (100, 200) takes the first corner to 0,0. The
    // second outer polygon, beginning at {1, 1}, must not appear.
    ZYRDRAW_SECT sect{.strShape = L"GEN",
                      .dCentroidX = 0.1,
                      .dCentroidY = 0.2,
                      .dGenHeight = 0.6,
                      .dGenWidth = 0.4,
                      .arOuterPoly = {{{{-0.1, -0.2}, {0.3, -0.2}, {-0.1, 0.4}}}, {{{1, 1}, {2, 1}, {2, 2}}}},
                      .arInnerPoly = {{{{0, 0}, {0.05, 0}, {0, 0.05}}}}};
    Paint(sect);
    EXPECT_THAT(Outlines(), ElementsAre("0,0 400,0 0,600", "100,200 150,200 100,250"));
    EXPECT_THAT(Dimensions(), ElementsAre("400: 0,-150 400,-150", "600: -150,0 -150,600"));

    // Lines join points of the outline by index and replace the polygons. {1, 2} runs from 400,0
    // to 0,600, while {0, 3} is dropped because the outline has only points 0 to 2.
    sect.arLine = {{1, 2}, {0, 3}};
    sect.dGenHeight = 0;
    Paint(sect);
    ASSERT_EQ(dc.Primitives().size(), 1u);
    EXPECT_EQ(InSection(Strokes()[0]), "400,0 0,600");
    EXPECT_EQ(dc.All<page::Polyline>()[0].stroke.width, 4);
}

TEST_F(DirectPictures, RowsByCountEndAtTheFirstLayerWithoutADepth)
{
    ZYRDRAW_SECT_BEAM beam{.strShape = L"SB",
                           .dDim = {0.5, 1},
                           .arTopBar = {{.dCount = 1, .dDepth = 0.04}, {.dCount = 2, .dDepth = 0.1}},
                           .arBotBar = {{.dCount = 4, .dDepth = 0.05}, {.dCount = 4}, {.dCount = 4, .dDepth = 0.2}}};
    PaintBeam(beam);
    // The top layer with a single bar places none, yet its depth of 40 is still dimensioned. The
    // lower row has a pitch of 800 / 3 = 266.7 between 100 and 900. The layer after it has no
    // depth, so the third, at 200, is not reached.
    EXPECT_EQ(Bars(), "100,400 900,400 100,50 366,50 633,50 900,50");
    EXPECT_THAT(Dimensions(), ElementsAre("50: -150,0 -150,50", "40: -150,460 -150,500"));

    beam.nBySpace = 1;
    PaintBeam(beam);
    EXPECT_EQ(dc.Primitives().size(), 1u) << "without spacings there is only the outline";
    beam.strShape = L"GEN";
    PaintBeam(beam);
    EXPECT_TRUE(dc.Primitives().empty());
}

TEST_F(DirectPictures, ARowEndsInACrossOnlyWhenItsLastBarFallsShort)
{
    CalcScaleFactor(0, 1000, 1000, 0);
    const auto row = [this](double length, double count) {
        Points bars;
        // Starts as true so that a row without bars shows whether the call clears it; a stale
        // value would add a "+" below.
        bool endAdded = true;
        const bool placed = Draw_LineChkRebar_BeamType(true, 0, length, 0, 0, count, bars, endAdded);
        EXPECT_EQ(placed, !bars.IsEmpty());
        PagePoints points;
        for (const CPoint bar : bars)
            points.push_back({1.0 * bar.x, 1.0 * bar.y});
        return InSection(points) + (endAdded ? "+" : "");
    };
    // The pitch is 1000 / (3.5 - 1) = 400. The third bar stands at 800, short of the end, so one
    // more is added at 1000 and flagged.
    EXPECT_EQ(row(1000, 3.5), "0,0 400,0 800,0 1000,0+");
    EXPECT_EQ(row(750, 4), "0,0 250,0 500,0 750,0");
    EXPECT_EQ(row(1000, 1.5), "0,0 1000,0+");
    // The bar belongs at 299.7 and is cut to 299. That loss does not count as falling short, so no
    // end bar is added.
    EXPECT_EQ(row(299.7, 2), "0,0 299,0");
    // One bar or fewer gives no pitch, and a count that is huge, infinite or NaN must not start a
    // loop. Such rows stay empty and unflagged.
    for (const double count : {1.0, 0.5, -3.0, 1e12, HUGE_VAL, std::nan("")})
        EXPECT_EQ(row(1000, count), "") << count;
}

TEST_F(DirectPictures, ATeesRowsLieInItsWeb)
{
    const ZYRDRAW_MBAR_BEAM layer{.dSpacing = 0.2, .dCount = 2, .dDepth = 0.05};
    ZYRDRAW_SECT_BEAM beam{
        .strShape = L"T", .dDim = {0.6, 0.8, 0.4, 0.1}, .dCentroidX = 0.4, .arTopBar = {layer}, .arBotBar = {layer}};
    PaintBeam(beam);
    // The flange is 800 wide but the web reaches only from 200 to 600, and by count the bars keep
    // 50 away from its faces.
    EXPECT_EQ(Bars(), "250,550 550,550 250,50 550,50");
    EXPECT_THAT(Dimensions(), ElementsAre("50: -10,0 -10,50"));

    beam.nBySpace = 1;
    PaintBeam(beam);
    // By spacing the rows begin on the web's face. The lower row keeps the pitch of 200, while the
    // upper one has a bar at each 100.
    EXPECT_EQ(Bars(), "200,550 300,550 400,550 500,550 600,550 200,50 400,50 600,50");
}

TEST_F(DirectPictures, AStripIsOneStripUnitWideBetweenBreakLines)
{
    const CArray<ZYRDRAW_MBAR_BEAM> layers = {{.dSpacing = 0.4, .dDepth = 0.04}};
    Draw_Section_Rcpl(&dc, {0.3, 1, layers, layers}, true, true, true, true, true, true, TopFace);
    EXPECT_THAT(Outlines(), ElementsAre("0,0 1000,0 1000,-58 1000,91 1058,91 941,208 1000,208 1000,358 1000,300 "
                                        "0,300 0,358 0,208 -58,208 58,91 0,91 0,-58"));
    EXPECT_EQ(Middle(), "250,105");
    // Only the face asked for gets bars, at 300 - 40 = 260, although the depths of both are
    // dimensioned. The pitch of 400 ends at 800, and no dot stands at the strip's end.
    EXPECT_EQ(Bars(), "0,260 400,260 800,260");
    EXPECT_THAT(Dimensions(), ElementsAre("1000: 0,-200 1000,-200", "300: -400,0 -400,300", "40: -200,0 -200,40",
                                          "40: -200,260 -200,300"));
}

TEST_F(DirectPictures, FootingsAndWallsAreWholeOrStrips)
{
    const CArray<ZYRDRAW_MBAR_BEAM> layers = {{.dCount = 2, .dDepth = 0.04}};
    ZYRDRAW_SECT_WALL wall{.dH = 0.2, .dB = 2, .dAddH = 0.05, .arTopBar = layers};
    PaintMember(&CZyrDrawBase_SectionFunc::Draw_Section_Wall, wall);
    EXPECT_THAT(Outlines(), ElementsAre("0,0 2000,0 2000,250 0,250"));
    // In the whole wall the upper depth is taken from dH, 200 - 40 = 160, although the outline
    // includes dAddH and is 250 high. The strip below takes it from the full height, 250 - 40 =
    // 210, and its bars run from edge to edge.
    EXPECT_EQ(Bars(), "200,160 1800,160");
    EXPECT_THAT(Dimensions(), ElementsAre("40: -400,160 -400,200"));
    wall.bUnitWidth = true;
    PaintMember(&CZyrDrawBase_SectionFunc::Draw_Section_Wall, wall);
    EXPECT_EQ(Bars(), "0,210 1000,210");

    ZYRDRAW_SECT_FOUND footing{.dH = 0.5, .dB = 2, .arBotBar = layers};
    PaintMember(&CZyrDrawBase_SectionFunc::Draw_Section_Found, footing);
    EXPECT_EQ(Bars(), "200,40 1800,40");
    footing.bUnitWidth = true;
    PaintMember(&CZyrDrawBase_SectionFunc::Draw_Section_Found, footing);
    EXPECT_EQ(Bars(), "0,40 1000,40");
}

TEST_F(DirectPictures, ColumnRingsRunCounterClockwiseFromTheTop)
{
    const struct {
        ZYRDRAW_SECT sect;
        ZYRDRAW_MBAR_COLUMN ring;
        const char* bars;
        const char* cover;
    } cases[] = {
        {Shape(L"SB", {0.6, 0.4}),
         {3, 2, 0, 0.05},
         "350,550 200,550 50,550 50,383 50,216 50,50 200,50 350,50 350,216 350,383",
         "50: -100,0 -100,50"},
        {Shape(L"SB", {0.6, 0.4}), {1, 1, 0, 0.05}, "50,300 350,300", "50: -100,0 -100,50"},
        {Shape(L"SR", {0.501}), {3, 0, 0, 0.05}, "250,451 76,150 424,150", "50: -100,0 -100,52"},
        // The runs end 50 tan 22.5 = 20.7 short of the chamfers.
        {Shape(L"SOCT", {0.6, 0.4, 0.1, 0.1}),
         {2, 1, 2, 0.05},
         "279,550 120,550 85,514 50,479 50,120 85,85 120,50 279,50 314,85 350,120 350,479 314,514",
         "50: -100,600 -100,552"},
        {Shape(L"STRK", {0.401, 0.601}),
         {2, 1, 0, 0.05},
         "400,351 200,351 50,200 200,50 400,50 551,200",
         "50: -100,401 -100,353"},
        {Shape(L"HTRK", {0.401, 0.601}),
         {2, 1, 1, 0.05},
         "400,351 50,351 50,200 50,50 400,50 551,200",
         "50: -100,401 -100,353"},
    };
    for (const auto& [sect, ring, bars, cover] : cases) {
        SCOPED_TRACE(ToUtf8(sect.strShape));
        // The middle ring has no depth, so the rings end there and the third is not drawn. Bars
        // and covers are therefore those of a single ring. For the first case the side bars divide
        // 500 into three: 550 - 166.7 = 383 and then 216.
        ZYRDRAW_SECT_COLUMN column{.strShape = sect.strShape, .arMainBar = {ring, {4, 4, 4, 0}, ring}};
        std::copy_n(sect.dDim, std::size(column.dDim), column.dDim);
        PaintColumn(column);
        EXPECT_EQ(Bars(), bars);
        EXPECT_THAT(Dimensions(), ElementsAre(cover));
    }
}

TEST_F(DirectPictures, AGeneralColumnsBarsCountFromItsCentroidUnlessTheyAreAbsolute)
{
    ZYRDRAW_SECT_COLUMN column{.strShape = L"GEN",
                               .dCentroidX = 0.2,
                               .dCentroidY = 0.3,
                               .dGenHeight = 0.6,
                               .dGenWidth = 0.4,
                               .arGenBar = {{0.1, 0.05}}};
    PaintColumn(column);
    // The bar's 100,50 is added to the centroid's 200,300. With nGenBarShift set it is taken as it
    // stands.
    EXPECT_EQ(Bars(), "300,350");
    column.nGenBarShift = 1;
    PaintColumn(column);
    EXPECT_EQ(Bars(), "100,50");
}

} // namespace
