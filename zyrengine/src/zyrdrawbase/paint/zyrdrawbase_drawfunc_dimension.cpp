// The painter's linear dimensions, angular dimensions and leaders.

#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include "base/mathfunc.h"
#include "zyrdrawbase/paint/page_frame.h"
#include "zyrdrawbase/paint/paint_objects.h"

#include <algorithm>
#include <cmath>
#include <vector>

using zyr::EndMark;
using zyr::PageFrame;
using zyr::Round;

namespace {

// Used by InwardReach when the format gives a negative outside length.
constexpr double kDefaultOutsideLength = 2.0; // mark lengths
// Angular dimensions use this always; extLength1 and extLength2 apply to linear ones.
constexpr double kOutsideArcLength = 3.0;     // mark lengths
constexpr double kShoulderGaps = 4.0;         // text gaps by which a shoulder exceeds its text
constexpr int kHalfTurn = 1800;               // tenths of a degree
constexpr int kSteepestText = 1000;           // tenths of a degree: a text turned further stands on its head

// Where the text goes: about the middle of the line, on a bent leader, beside an extension line,
// or outside one end. Unknown stands for a type outside kPlacements.
enum class Manner { Centred, OnLeader, AlongExtension, BeyondEnd, Unknown };
// Left unscoped with these values because the side is used as a factor: -1, 0 or 1 times the
// distance from line to text.
enum Side { Near = -1, InLine = 0, Far = 1 };
// Also a factor: it points a distance along the line towards the first or the second end.
enum End { First = -1, Neither = 0, Second = 1 };

// A dimension type split into independent choices, so the painting code need not distinguish the
// thirteen types.
struct Placement {
    Manner manner;
    Side side;
    End end;

    // For a painter that does not know this manner: the centred placement on the same side.
    Placement Without(Manner unsupported) const
    {
        // Unknown passes through unchanged, unless it is the manner asked about, and each painter
        // deals with it itself.
        return manner == unsupported ? Placement{Manner::Centred, side, Neither} : *this;
    }

    // Whether the dimension line is drawn in two pieces.
    bool SplitsLine() const { return manner == Manner::BeyondEnd || (manner == Manner::Centred && side == InLine); }
};

// In the order of ZYR_DIMENSION_TYPE.
constexpr Placement kPlacements[] = {
    {Manner::Centred, Far, Neither},          {Manner::Centred, InLine, Neither},
    {Manner::Centred, Near, Neither},         {Manner::OnLeader, InLine, First},
    {Manner::OnLeader, InLine, Second},       {Manner::AlongExtension, InLine, First},
    {Manner::AlongExtension, InLine, Second}, {Manner::BeyondEnd, Far, First},
    {Manner::BeyondEnd, Far, Second},         {Manner::BeyondEnd, InLine, First},
    {Manner::BeyondEnd, InLine, Second},      {Manner::BeyondEnd, Near, First},
    {Manner::BeyondEnd, Near, Second},
};

// A negative type turns into a huge index and so also ends as Unknown.
Placement PlacementOf(ZYR_DIMENSION_TYPE type)
{
    const auto index = static_cast<size_t>(type);
    return index < std::size(kPlacements) ? kPlacements[index] : Placement{Manner::Unknown, Far, Neither};
}

// Turns over a figure that would stand on its head or read from the left, where 6 reads as 9. Its box stays where
// it is. The turns kept, from above -80 up to 100 degrees, span half a turn, so every figure reads from the bottom or
// from the right, and a dimension reads the same whichever of its ends is listed first.
int Upright(int escapement)
{
    // Reduces any number of full turns to the range from -1800 to 1800.
    const double turn = std::remainder(escapement, 2 * kHalfTurn);
    // A turn of 1700 becomes -100 and -900 becomes 900, while 1000 stays. The lower bound is
    // inclusive, so -800 becomes 1000 and of two opposite directions exactly one is kept.
    const bool isOver = turn > kSteepestText || turn <= kSteepestText - kHalfTurn;
    return isOver ? Round(turn - std::copysign(kHalfTurn, turn)) : escapement;
}

// What the three kinds of dimension share: the format's distances in device units, the texts, which are painted at
// once, and the lines, which are collected and painted over them.
class DimensionSheet {
public:
    // The font is selected for as long as the sheet lives, because Measure depends on it. The draw
    // methods create one sheet per call, fill it with all records, and then call PaintLines once.
    DimensionSheet(const CZyrDrawBase_DrawFunc& painter, CDC& dc, const T_ZYR_DIMENSION_FORMAT& dimensionFormat)
        : format(dimensionFormat), m_painter(painter), m_dc(dc),
          m_font(dc, zyr::MakeFont(format.fontName, format.textHeight, format.isNarrow, 0))
    {
    }

    // A reference, so the caller's format must outlive the sheet. It is declared before m_font,
    // whose initialiser already reads it.
    const T_ZYR_DIMENSION_FORMAT& format;

    int DownSign() const { return zyr::DownSign(m_painter.Is_EMF()); }
    // The ratios are multiples of the text height or plain device units, depending on
    // byTextHeight.
    double Unit() const { return format.byTextHeight ? format.textHeight : 1.0; }
    double TextGap() const { return Unit() * format.ratio1; }
    // Gap plus half the text height: the distance at which the text's edge clears the line by one
    // gap.
    double LineToTextCentre() const { return TextGap() + format.textHeight * 0.5; }
    // The three distances from the measured point build on each other. With text height 20 as the
    // unit and ratios 0.5, 2 and 0.5, the extension starts at 10, the dimension line lies at 50
    // and the extension ends at 60.
    double ExtensionStart() const { return Unit() * format.ratio2; }
    double LineOffset() const { return Unit() * (format.ratio2 + format.ratio3); }
    double ExtensionEnd() const { return Unit() * (format.ratio2 + format.ratio3 + format.ratio4); }
    // arrowLength counts in line widths, so a wider line gets longer marks.
    double MarkLength() const { return format.lineWidth * format.arrowLength; }
    // Adds half the text height in whole units as breathing space: width 50 and height 15 give 57.
    double PaddedWidth(int textWidth) const { return textWidth + std::trunc(format.textHeight / 2.0); }
    CSize Measure(const CString& text) const { return zyr::MeasureText(m_dc, text, m_painter.Is_EMF()); }

    // The escapement, as seen on the page, of a text that runs from one point to another.
    int EscapementAlong(const CPoint& from, const CPoint& to) const
    {
        const zyr::PageVector way = zyr::ToVector(to) - zyr::ToVector(from);
        // In tenths of a degree. DownSign makes up for y growing the other way in an EMF.
        return DownSign() * Round(10.0 * zyr_math_lib::angle_2d(way.x, way.y));
    }

    // Paints at once, whereas the Add methods below only collect. The centre is the anchor, so
    // turning the text by half a turn leaves it in place.
    void PaintText(const CString& text, const CPoint& centre, int escapement) const
    {
        const T_ZYR_TEXT_FORMAT textFormat{.color = format.textColor,
                                           .height = format.textHeight,
                                           .isNarrow = format.isNarrow,
                                           .fontName = format.fontName,
                                           .position = zyr::TextAnchor::CentreMiddle,
                                           .escapement = escapement};
        m_painter.Draw_Text(&m_dc, textFormat, T_ZYR_TEXT{text, centre});
    }

    // Callers hand over both lines regardless; the format's two switches decide here.
    void AddExtensions(const T_ZYR_LINE& first, const T_ZYR_LINE& second)
    {
        if (format.isExtLine1)
            m_extensions.push_back(first);
        if (format.isExtLine2)
            m_extensions.push_back(second);
    }

    // A whole dimension line has marks at both ends, a half at its start only.
    void AddWhole(const T_ZYR_LINE& line) { m_whole.lines.push_back(line); }
    void AddWhole(const T_ZYR_ARC& arc) { m_whole.arcs.push_back(arc); }
    // The start must be the point on the extension line, as the mark is put there.
    void AddHalf(const T_ZYR_LINE& line) { m_halves.lines.push_back(line); }
    void AddHalf(const T_ZYR_ARC& arc) { m_halves.arcs.push_back(arc); }
    void AddTextLeader(CArray<CPoint> points) { m_textLeaders.push_back({std::move(points)}); }
    void AddMarkedLeader(CArray<CPoint> points) { m_markedLeaders.push_back({std::move(points)}); }

    // Call once, after the last record: the collected lists are not cleared, so a second call
    // would paint them again.
    void PaintLines() const
    {
        const T_ZYR_DRAW_FORMAT startMarked = LineFormat(EndMark::None);
        m_painter.Draw_Line(&m_dc, startMarked, m_extensions);
        // Without isArrow the dimension lines and arcs are left out altogether, not just their
        // marks. Extension lines and leaders are still painted.
        if (format.isArrow) {
            Paint(m_halves, startMarked);
            // Whole lines get the mark type at the end too; halves keep None there, since their
            // inner or outer end stands free.
            Paint(m_whole, LineFormat(format.arrowType));
        }
        m_painter.Draw_Polyline(&m_dc, startMarked, m_textLeaders);
        m_painter.Draw_ArrowPolyline(&m_dc, startMarked, m_markedLeaders);
    }

private:
    struct DimensionLines {
        std::vector<T_ZYR_LINE> lines;
        std::vector<T_ZYR_ARC> arcs;
    };

    // The start always takes the format's mark, so callers choose only the end.
    T_ZYR_DRAW_FORMAT LineFormat(EndMark endMark) const
    {
        return {.lineColor = format.lineColor,
                .lineWidth = format.lineWidth,
                .arrowLength = format.arrowLength,
                .arrowWidth = format.arrowWidth,
                .arrowStart = format.arrowType,
                .arrowEnd = endMark};
    }

    void Paint(const DimensionLines& collected, const T_ZYR_DRAW_FORMAT& lineFormat) const
    {
        m_painter.Draw_Arrow(&m_dc, lineFormat, collected.lines);
        m_painter.Draw_Arc(&m_dc, lineFormat, collected.arcs);
    }

    const CZyrDrawBase_DrawFunc& m_painter;
    CDC& m_dc;
    // Keeps the font selected in m_dc, declared above it, until the sheet is destroyed.
    zyr::Selection<CFont> m_font;
    std::vector<T_ZYR_LINE> m_extensions;
    DimensionLines m_halves;
    DimensionLines m_whole;
    std::vector<T_ZYR_POLYLINE> m_textLeaders;
    std::vector<T_ZYR_POLYLINE> m_markedLeaders;
};

// One linear dimension. "Along" runs from the first measured point to the second, "out" to the left of that.
class LinearDimension {
public:
    // The initialisers depend on each other: the frame needs m_isShort, which needs m_length, and
    // ChoosePlacement needs the length and the text width. The member order below must keep to
    // that.
    LinearDimension(DimensionSheet& sheet, const T_ZYR_DIMENSION& record)
        : m_sheet(sheet), m_record(record), m_length(zyr::Distance(record.p1, record.p2)),
          m_isShort(record.isShort && m_length <= zyr::kShortDimension),
          m_frame(m_isShort ? PageFrame::Turned(record.angle, sheet.DownSign())
                            : PageFrame::Along(record.p1, record.p2, sheet.DownSign())),
          m_textWidth(sheet.Measure(record.text).cx), m_placement(ChoosePlacement())
    {
    }

    void Paint()
    {
        // AddLeader also collects the leader line, so it must run exactly once per dimension.
        const CPoint centre = m_placement.manner == Manner::OnLeader ? AddLeader() : TextCentre();
        // The rounded ends of a short dimension give a poor direction, so its stored angle is
        // used: 30.5 degrees become 305.
        const int direction =
            m_isShort ? Round(10.0 * m_record.angle) : m_sheet.EscapementAlong(m_record.p1, m_record.p2);
        m_sheet.PaintText(m_record.text, centre, Upright(direction));
        m_sheet.AddExtensions(Extension(m_record.p1), Extension(m_record.p2));
        // A split line leaves room for text in the line, or carries marks that point in from
        // outside.
        if (m_placement.SplitsLine()) {
            AddHalfLine(First);
            AddHalfLine(Second);
        } else {
            m_sheet.AddWhole(zyr::LineBetween(OnLine(m_record.p1, 0.0), OnLine(m_record.p2, 0.0)));
        }
    }

private:
    Placement ChoosePlacement() const
    {
        const T_ZYR_DIMENSION_FORMAT& format = m_sheet.format;
        // Mark 12 and text 50 do not fit a length of 60, since 62 > 60, so dimType2 takes over.
        // With dimOption off dimType1 is kept at any length.
        const bool isCramped = format.dimOption && m_sheet.MarkLength() + m_textWidth > m_length;
        // Text beyond an end is accepted only from dimType2 in a cramped dimension; from dimType1
        // it is moved to the middle, on the same side.
        const Placement placement =
            isCramped ? PlacementOf(format.dimType2) : PlacementOf(format.dimType1).Without(Manner::BeyondEnd);
        return placement.Without(Manner::AlongExtension);
    }

    // Steps from a measured point out to the dimension line, then along it, positive towards the
    // second end.
    CPoint OnLine(const CPoint& measured, double along) const
    {
        return m_frame.At(measured, along, m_sheet.LineOffset());
    }

    CPoint FromMiddle(double along, double out) const
    {
        // Halved as doubles and rounded once at the end: x values 10 and 15 give 12.5, not 12,
        // before the offset is added.
        const zyr::PageVector sum = zyr::ToVector(m_record.p1) + zyr::ToVector(m_record.p2);
        return (zyr::PageVector{sum.x * 0.5, sum.y * 0.5} + m_frame.Offset(along, out)).Rounded();
    }

    T_ZYR_LINE Extension(const CPoint& measured) const
    {
        return zyr::LineBetween(m_frame.At(measured, 0.0, m_sheet.ExtensionStart()),
                                m_frame.At(measured, 0.0, m_sheet.ExtensionEnd()));
    }

    // How far a half line reaches inwards; negative when the marks have no room beside the text and go outside.
    double InwardReach(End end) const
    {
        // Half of what the padded text leaves. Length 100 and padded text 60 leave 20 on each
        // side, so a mark of 12 fits and the half line reaches 20 inwards.
        const double room = (m_length - m_sheet.PaddedWidth(m_textWidth)) * 0.5;
        if (m_sheet.MarkLength() < room)
            return room;
        // These lengths count in marks: 1.5 with a mark of 25 gives -37.5. A negative setting asks
        // for the default, here -50.
        const double outside = end == First ? m_sheet.format.extLength1 : m_sheet.format.extLength2;
        return -m_sheet.MarkLength() * (outside < 0.0 ? kDefaultOutsideLength : outside);
    }

    void AddHalfLine(End end)
    {
        // Text beside the line beyond this end is underlined, so the half line is lengthened by
        // its width.
        const bool runsUnderText = m_placement.end == end && m_placement.side != InLine;
        // A positive reach makes this negative and the line runs inwards. A reach of -50 with text
        // 40 above the line gives 50 + 40 = 90 outwards.
        const double outward = (runsUnderText ? m_textWidth : 0) - InwardReach(end);
        const CPoint& measured = end == First ? m_record.p1 : m_record.p2;
        // The factor mirrors the distance for the first end, whose outward direction is against
        // "along".
        m_sheet.AddHalf(zyr::LineBetween(OnLine(measured, 0.0), OnLine(measured, int{end} * outward)));
    }

    CPoint TextCentre() const
    {
        // For a type outside the table the text sits midway between the measured points, not at
        // the dimension line.
        if (m_placement.manner == Manner::Unknown)
            return FromMiddle(0.0, 0.0);
        const double out = m_sheet.LineOffset() + int{m_placement.side} * m_sheet.LineToTextCentre();
        if (m_placement.manner == Manner::Centred)
            return FromMiddle(0.0, out);

        // Text in the line starts a quarter of its height past the line's end; text beside the
        // line needs no such gap.
        const int clearance = m_placement.side == InLine ? m_sheet.format.textHeight / 4 : 0;
        const int halfText = m_textWidth / 2;
        // This manner arises only when cramped, where the room is less than a mark and InwardReach
        // is the outside length, negated. Length 40, outside 50, text 40 and height 20 give 20 +
        // 50 + 20 + 5 = 95 in the line.
        const double beyond = m_length * 0.5 + std::abs(InwardReach(m_placement.end)) + halfText + clearance;
        return FromMiddle(int{m_placement.end} * beyond, out);
    }

    // The leader climbs at 45 degrees until its shoulder and text clear the extension lines. Gives the text's centre.
    CPoint AddLeader()
    {
        const T_ZYR_DIMENSION_FORMAT& format = m_sheet.format;
        // How far the extension lines run past the dimension line.
        const double overshoot = m_sheet.Unit() * format.ratio4;
        const double gap = m_sheet.TextGap();
        // With a negative ratio3 the leader goes the other way. As the text still sits on the same
        // side of the shoulder, the drop also covers its height and two gaps, which leaves one gap
        // free.
        const double rise = format.ratio3 >= 0.0 ? std::max(overshoot, 0.0) + gap
                                                 : std::min(overshoot, 0.0) - (2.0 * gap + format.textHeight);
        const double climb = format.ratio3 >= 0.0 ? rise : -rise;
        const double out = m_sheet.LineOffset() + rise;
        // Moving as far along as out gives the 45 degrees. The end's sign picks the direction.
        const double knee = int{m_placement.end} * climb;
        // With gap 5, overshoot 10 and text 50 the climb is 15, the knee lies at 15 and the tip at
        // 50 + 15 + 20 = 85.
        const double tip = int{m_placement.end} * (m_textWidth + climb + kShoulderGaps * gap);
        m_sheet.AddTextLeader({FromMiddle(0.0, m_sheet.LineOffset()), FromMiddle(knee, out), FromMiddle(tip, out)});
        // Centres the text over the shoulder, leaving two gaps at either end; in the example it
        // lies at 50 along.
        return FromMiddle((knee + tip) * 0.5, out + m_sheet.LineToTextCentre());
    }

    DimensionSheet& m_sheet;
    const T_ZYR_DIMENSION& m_record;
    double m_length;
    // Needs both the record's flag and ends that are still close together, so a flag on a long
    // record is ignored.
    bool m_isShort;
    PageFrame m_frame;
    int m_textWidth;
    // Declared last because ChoosePlacement reads the members above.
    Placement m_placement;
};

// One angular dimension. Its text runs radially, so it is the text's height that takes up the arc.
class AngularDimension {
public:
    // The dimension line's offset serves as the arc's radius, so the ratios are measured from the
    // centre. The placement comes last, as it needs radius and text size.
    AngularDimension(DimensionSheet& sheet, const T_ZYR_ANGLE& record, double tolerance)
        : m_sheet(sheet), m_record(record), m_tolerance(tolerance), m_radius(sheet.LineOffset()),
          m_textSize(sheet.Measure(record.text)), m_placement(ChoosePlacement())
    {
    }

    void Paint()
    {
        if (m_placement.manner == Manner::OnLeader)
            PaintTextOnLeader();
        else
            PaintRadialText();
        m_sheet.AddExtensions(Extension(AngleAt(First)), Extension(AngleAt(Second)));
        AddArcs();
    }

private:
    Placement ChoosePlacement() const
    {
        const T_ZYR_DIMENSION_FORMAT& format = m_sheet.format;
        const Placement usual = PlacementOf(format.dimType1);
        // Text along an extension line lies outside the arc's span, so it is never cramped.
        const bool isCramped = format.dimOption && usual.manner != Manner::AlongExtension &&
                               AngleOfChord(m_textSize.cy) > std::abs(m_record.angle2);
        // Text beyond an end is turned into centred text for both types, so here only centred text
        // in the line splits the arc.
        return (isCramped ? PlacementOf(format.dimType2) : usual).Without(Manner::BeyondEnd);
    }

    double AngleOfChord(double chord) const
    {
        const double half = chord / 2.0;
        // A chord longer than the diameter would give a negative root, so it is held at 0. The
        // tolerance then stands in as divisor, and the result is just under 180 degrees.
        const double apothem = std::sqrt(std::max(0.0, m_radius * m_radius - half * half));
        // Radius 50 and chord 20 give atan(10 / 48.99) = 11.5 degrees for one half, so about 23 in
        // all.
        return 2.0 * zyr_math_lib::degree(std::atan(half / std::max(m_tolerance, apothem)));
    }

    // angle2 is a signed sweep, not an end angle: 30 and 60 give 30 for First, 90 for Second and
    // 60 for Neither.
    double AngleAt(End end) const
    {
        if (end == Neither)
            return m_record.angle1 + m_record.angle2 / 2.0;
        return end == First ? m_record.angle1 : m_record.angle1 + m_record.angle2;
    }

    // The frame points from the centre along the angle, so left is a shift across the ray.
    CPoint Polar(double radius, double angle, double left = 0.0) const
    {
        return PageFrame::Turned(angle, m_sheet.DownSign()).At(m_record.centre, radius, left);
    }

    // A negative line offset gives a negative radius. This factor keeps added distances pointing
    // away from the centre then too.
    double Outward() const { return m_radius < 0.0 ? -1.0 : 1.0; }
    // Uses the measured height, where the sheet's method of the same name uses the format's.
    double LineToTextCentre() const { return m_textSize.cy / 2.0 + m_sheet.TextGap(); }

    T_ZYR_LINE Extension(double angle) const
    {
        return zyr::LineBetween(Polar(m_sheet.ExtensionStart(), angle), Polar(m_sheet.ExtensionEnd(), angle));
    }

    void PaintRadialText() const
    {
        // Half the text's width, not its height, because the text runs along the ray.
        const double clearance = Outward() * (m_sheet.PaddedWidth(m_textSize.cx) / 2.0 + m_sheet.TextGap());
        const double angle = AngleAt(m_placement.end);
        // An unknown manner ends up in the line here, in the middle of the arc, although its side
        // is Far.
        const int side = m_placement.manner == Manner::Centred ? m_placement.side : InLine;
        // Beside an extension line the text starts one gap past the arc and is shifted across the
        // ray so that the line does not cross it.
        const CPoint centre = m_placement.manner == Manner::AlongExtension
                                  ? Polar(m_radius + clearance, angle, LineToTextCentre())
                                  : Polar(m_radius + side * clearance, angle);
        m_sheet.PaintText(m_record.text, centre, Upright(Round(10.0 * angle)));
    }

    // The leader leaves the middle of the arc radially and bends into a level shoulder.
    void PaintTextOnLeader()
    {
        // An overshoot pointing back towards the centre is ignored, so the knee always lies
        // outside the arc.
        const double overshoot = m_radius * m_sheet.format.ratio4 >= 0.0 ? m_sheet.Unit() * m_sheet.format.ratio4 : 0.0;
        const double margin = kShoulderGaps * m_sheet.TextGap();
        const CPoint knee = Polar(m_radius + overshoot + Outward() * margin, AngleAt(Neither));
        const PageFrame level = PageFrame::Turned(0.0, m_sheet.DownSign());
        // The end's factor sends the shoulder to the right for Second and to the left for First,
        // whatever the angle is.
        const CPoint tip = level.At(knee, int{m_placement.end} * (m_sheet.PaddedWidth(m_textSize.cx) + margin));
        m_sheet.AddTextLeader({Polar(m_radius, AngleAt(Neither)), knee, tip});
        // The shoulder is level, so the text needs no turning and sits above its middle.
        m_sheet.PaintText(m_record.text, level.At(CRect(knee, tip).CenterPoint(), 0.0, LineToTextCentre()), 0);
    }

    T_ZYR_ARC Arc(double start, double sweep) const
    {
        return {m_record.centre.x, m_record.centre.y, Round(m_radius), static_cast<float>(start),
                static_cast<float>(sweep)};
    }

    void AddArcs()
    {
        if (!m_placement.SplitsLine())
            return m_sheet.AddWhole(Arc(m_record.angle1, m_record.angle2));

        const double markAngle = AngleOfChord(m_sheet.MarkLength());
        // Half of what the text leaves of the sweep. With text 20 and mark 10 degrees, a sweep of
        // 60 leaves 20, so the halves run inwards; a sweep of 30 leaves 5, so they lie 30 degrees
        // outside.
        const double room = (std::abs(m_record.angle2) - AngleOfChord(m_textSize.cy)) * 0.5;
        const double inward = markAngle < room ? room : -kOutsideArcLength * markAngle;
        // Follows the direction of the sweep, so that positive still means inwards for a negative
        // angle2.
        const double sweep = m_record.angle2 >= 0.0F ? inward : -inward;
        m_sheet.AddHalf(Arc(AngleAt(First), sweep));
        // The second half starts at the other end and runs the opposite way, which keeps both
        // marks on the extension lines.
        m_sheet.AddHalf(Arc(AngleAt(Second), -sweep));
    }

    DimensionSheet& m_sheet;
    const T_ZYR_ANGLE& m_record;
    double m_tolerance;
    double m_radius;
    CSize m_textSize;
    Placement m_placement;
};

// Needs at least two points, which Draw_DimLeaderLine checks. The shoulder continues the last
// segment and is as long as the padded text plus two gaps.
void PaintLeader(DimensionSheet& sheet, const T_ZYR_LEADERLINE& leader)
{
    // A copy, because the tip may be added and the points are then moved into the sheet.
    CArray<CPoint> points = leader.points;
    const CPoint knee = points.GetLast();
    const CPoint before = points[points.GetSize() - 2];
    // If the last two points coincide there is no direction to continue, so the shoulder is level
    // and the text is not turned.
    const bool hasDirection = before != knee;
    const PageFrame frame =
        hasDirection ? PageFrame::Along(before, knee, sheet.DownSign()) : PageFrame::Turned(0.0, sheet.DownSign());
    const CPoint tip = frame.At(knee, 2.0 * sheet.TextGap() + sheet.PaddedWidth(sheet.Measure(leader.text).cx));

    // Only the side of dimType1 counts here. Without leaderKind the text runs back towards the
    // knee, so its upper side is the other side of the line; this sign and the half turn below
    // must change together.
    const int side = PlacementOf(sheet.format.dimType1).side * (leader.leaderKind ? 1 : -1);
    const CPoint centre = frame.At(CRect(knee, tip).CenterPoint(), 0.0, side * sheet.LineToTextCentre());
    const int turnOver = leader.leaderKind ? 0 : sheet.DownSign() * kHalfTurn;
    sheet.PaintText(leader.text, centre, hasDirection ? sheet.EscapementAlong(knee, tip) + turnOver : 0);

    // Text in the line takes the place of the shoulder, so the line then stops at the knee.
    if (side != InLine)
        points.Add(tip);
    sheet.AddMarkedLeader(std::move(points));
}

} // namespace

void CZyrDrawBase_DrawFunc::Draw_Dimension(CDC* dc, const T_ZYR_DIMENSION_FORMAT& format,
                                           const T_ZYR_DIMENSION& dimension) const
{
    Draw_Dimension(dc, format, std::span(&dimension, 1));
}

void CZyrDrawBase_DrawFunc::Draw_Dimension(CDC* dc, const T_ZYR_DIMENSION_FORMAT& format,
                                           std::span<const T_ZYR_DIMENSION> dimensions) const
{
    if (!dc)
        return;
    // One sheet for all records, so the font is made once and lines are painted over the texts of
    // every record.
    DimensionSheet sheet(*this, *dc, format);
    for (const T_ZYR_DIMENSION& dimension : dimensions) {
        // Coinciding ends give no direction, unless the record is marked short and brings its own
        // angle.
        if (dimension.isShort || dimension.p1 != dimension.p2)
            LinearDimension(sheet, dimension).Paint();
    }
    sheet.PaintLines();
}

void CZyrDrawBase_DrawFunc::Draw_Dimension(CDC* dc, COLORREF textColor, COLORREF lineColor, int textHeight,
                                           const CString& fontName, int lineWidth, double arrowLength,
                                           double arrowWidth, ZYR_ARROW_TYPE arrowType, double ratio1, double ratio2,
                                           double ratio3, double ratio4, ZYR_DIMENSION_TYPE dimType1, bool dimOption,
                                           ZYR_DIMENSION_TYPE dimType2, const T_ZYR_DIMENSION& dimension,
                                           bool byTextHeight, bool isArrow, bool isExtLine1, bool isExtLine2,
                                           bool isNarrow, double extLength1, double extLength2) const
{
    Draw_Dimension(dc, textColor, lineColor, textHeight, fontName, lineWidth, arrowLength, arrowWidth, arrowType,
                   ratio1, ratio2, ratio3, ratio4, dimType1, dimOption, dimType2, std::span(&dimension, 1),
                   byTextHeight, isArrow, isExtLine1, isExtLine2, isNarrow, extLength1, extLength2);
}

void CZyrDrawBase_DrawFunc::Draw_Dimension(CDC* dc, COLORREF textColor, COLORREF lineColor, int textHeight,
                                           const CString& fontName, int lineWidth, double arrowLength,
                                           double arrowWidth, ZYR_ARROW_TYPE arrowType, double ratio1, double ratio2,
                                           double ratio3, double ratio4, ZYR_DIMENSION_TYPE dimType1, bool dimOption,
                                           ZYR_DIMENSION_TYPE dimType2, std::span<const T_ZYR_DIMENSION> dimensions,
                                           bool byTextHeight, bool isArrow, bool isExtLine1, bool isExtLine2,
                                           bool isNarrow, double extLength1, double extLength2) const
{
    // Filled by position, so the values must stay in the order of the record's fields; several
    // neighbours share a type and would swap unnoticed.
    const T_ZYR_DIMENSION_FORMAT format{byTextHeight, isArrow,     isExtLine1, isExtLine2, textColor, lineColor,
                                        lineWidth,    arrowLength, arrowWidth, arrowType,  ratio1,    ratio2,
                                        ratio3,       ratio4,      dimType1,   dimOption,  dimType2,  textHeight,
                                        isNarrow,     fontName,    extLength1, extLength2};
    Draw_Dimension(dc, format, dimensions);
}

void CZyrDrawBase_DrawFunc::Draw_DimAngle(CDC* dc, const T_ZYR_DIMENSION_FORMAT& format, const T_ZYR_ANGLE& angle) const
{
    Draw_DimAngle(dc, format, std::span(&angle, 1));
}

void CZyrDrawBase_DrawFunc::Draw_DimAngle(CDC* dc, const T_ZYR_DIMENSION_FORMAT& format,
                                          std::span<const T_ZYR_ANGLE> angles) const
{
    if (!dc)
        return;
    DimensionSheet sheet(*this, *dc, format);
    for (const T_ZYR_ANGLE& angle : angles) {
        // A sweep this small has no arc to draw or label. The sign does not matter, as negative
        // sweeps are valid.
        if (std::abs(angle.angle2) >= m_dTolerance)
            AngularDimension(sheet, angle, m_dTolerance).Paint();
    }
    sheet.PaintLines();
}

void CZyrDrawBase_DrawFunc::Draw_DimAngle(CDC* dc, COLORREF textColor, COLORREF lineColor, int textHeight,
                                          const CString& fontName, int lineWidth, double arrowLength, double arrowWidth,
                                          ZYR_ARROW_TYPE arrowType, double ratio1, double ratio2, double ratio3,
                                          double ratio4, ZYR_DIMENSION_TYPE dimType1, bool dimOption,
                                          ZYR_DIMENSION_TYPE dimType2, const T_ZYR_ANGLE& angle, bool byTextHeight,
                                          bool isArrow, bool isExtLine1, bool isExtLine2, bool isNarrow) const
{
    Draw_DimAngle(dc, textColor, lineColor, textHeight, fontName, lineWidth, arrowLength, arrowWidth, arrowType, ratio1,
                  ratio2, ratio3, ratio4, dimType1, dimOption, dimType2, std::span(&angle, 1), byTextHeight, isArrow,
                  isExtLine1, isExtLine2, isNarrow);
}

void CZyrDrawBase_DrawFunc::Draw_DimAngle(CDC* dc, COLORREF textColor, COLORREF lineColor, int textHeight,
                                          const CString& fontName, int lineWidth, double arrowLength, double arrowWidth,
                                          ZYR_ARROW_TYPE arrowType, double ratio1, double ratio2, double ratio3,
                                          double ratio4, ZYR_DIMENSION_TYPE dimType1, bool dimOption,
                                          ZYR_DIMENSION_TYPE dimType2, std::span<const T_ZYR_ANGLE> angles,
                                          bool byTextHeight, bool isArrow, bool isExtLine1, bool isExtLine2,
                                          bool isNarrow) const
{
    // Leaves out the two outside lengths, which AngularDimension does not read: its arcs use
    // kOutsideArcLength.
    const T_ZYR_DIMENSION_FORMAT format{byTextHeight, isArrow,   isExtLine1,  isExtLine2, textColor,
                                        lineColor,    lineWidth, arrowLength, arrowWidth, arrowType,
                                        ratio1,       ratio2,    ratio3,      ratio4,     dimType1,
                                        dimOption,    dimType2,  textHeight,  isNarrow,   fontName};
    Draw_DimAngle(dc, format, angles);
}

void CZyrDrawBase_DrawFunc::Draw_DimLeaderLine(CDC* dc, const T_ZYR_DIMENSION_FORMAT& format,
                                               const T_ZYR_LEADERLINE& leader) const
{
    Draw_DimLeaderLine(dc, format, std::span(&leader, 1));
}

void CZyrDrawBase_DrawFunc::Draw_DimLeaderLine(CDC* dc, const T_ZYR_DIMENSION_FORMAT& format,
                                               std::span<const T_ZYR_LEADERLINE> leaders) const
{
    if (!dc)
        return;
    DimensionSheet sheet(*this, *dc, format);
    for (const T_ZYR_LEADERLINE& leader : leaders) {
        // PaintLeader reads the last two points, so shorter leaders are skipped.
        if (leader.points.GetSize() >= 2)
            PaintLeader(sheet, leader);
    }
    sheet.PaintLines();
}

void CZyrDrawBase_DrawFunc::Draw_DimLeaderLine(CDC* dc, COLORREF textColor, COLORREF lineColor, int textHeight,
                                               const CString& fontName, int lineWidth, double arrowLength,
                                               double arrowWidth, ZYR_ARROW_TYPE arrowType, double ratio1,
                                               double ratio2, double ratio3, double ratio4, ZYR_DIMENSION_TYPE dimType1,
                                               bool dimOption, ZYR_DIMENSION_TYPE dimType2,
                                               const T_ZYR_LEADERLINE& leader, bool byTextHeight, bool isExtLine1,
                                               bool isExtLine2, bool isNarrow) const
{
    Draw_DimLeaderLine(dc, textColor, lineColor, textHeight, fontName, lineWidth, arrowLength, arrowWidth, arrowType,
                       ratio1, ratio2, ratio3, ratio4, dimType1, dimOption, dimType2, std::span(&leader, 1),
                       byTextHeight, isExtLine1, isExtLine2, isNarrow);
}

void CZyrDrawBase_DrawFunc::Draw_DimLeaderLine(CDC* dc, COLORREF textColor, COLORREF lineColor, int textHeight,
                                               const CString& fontName, int lineWidth, double arrowLength,
                                               double arrowWidth, ZYR_ARROW_TYPE arrowType, double ratio1,
                                               double ratio2, double ratio3, double ratio4, ZYR_DIMENSION_TYPE dimType1,
                                               bool dimOption, ZYR_DIMENSION_TYPE dimType2,
                                               std::span<const T_ZYR_LEADERLINE> leaders, bool byTextHeight,
                                               bool isExtLine1, bool isExtLine2, bool isNarrow) const
{
    // isArrow is set to true for want of a parameter and has no effect here: PaintLines paints
    // marked leaders without asking for it.
    const T_ZYR_DIMENSION_FORMAT format{byTextHeight, true,      isExtLine1,  isExtLine2, textColor,
                                        lineColor,    lineWidth, arrowLength, arrowWidth, arrowType,
                                        ratio1,       ratio2,    ratio3,      ratio4,     dimType1,
                                        dimOption,    dimType2,  textHeight,  isNarrow,   fontName};
    Draw_DimLeaderLine(dc, format, leaders);
}
