// The check of a reinforced-concrete column as a report. Values are newtons and millimetres until they are printed.

#include "samples/report/column_report.h"

#include "samples/chart/column_curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace zyr::samples {
namespace {

constexpr double kSide = 500;
// Effective depth, 62.5 less than the side. Both shear terms grow in proportion to it.
constexpr double kDepth = 437.5;
constexpr double kArea = kSide * kSide;
// Twelve bars of radius 12.5, about 5890 mm². The count and the diameter are repeated as fixed
// text in the "Main bars" item, so change both together.
constexpr double kBarArea = 12 * std::numbers::pi * 12.5 * 12.5;
// Four legs of radius 5, about 314 mm², for one set of hoops. The "Hoops" item repeats the count
// and the size as text.
constexpr double kHoopArea = 4 * std::numbers::pi * 5 * 5;
constexpr double kHoopSpacing = 150;
constexpr double kConcreteStrength = 30;
constexpr double kYieldStrength = 400;
constexpr double kLength = 3200;
constexpr double kShear = 310e3;
constexpr double kKilo = 1e3;
constexpr double kMega = 1e6;

constexpr COLORREF kPassBlue = RGB(0, 0, 200);
constexpr COLORREF kFailRed = RGB(200, 0, 0);
constexpr COLORREF kCodeGreen = RGB(0, 110, 60);
constexpr COLORREF kHeadingNavy = RGB(20, 45, 100);
constexpr COLORREF kHeadGrey = RGB(228, 232, 238);

ZYRDRAW_TABLE_CELL Cell(const CString& text)
{
    return {.textHeight = 30, .text = text};
}

ZYRDRAW_TABLE_CELL HeadCell(const CString& text)
{
    return {.textHeight = 30, .isBold = true, .isFill = true, .backColor = kHeadGrey, .text = text};
}

// Formats the value as it comes, so callers divide by kKilo or kMega first. The margin keeps
// right-aligned figures off the border.
ZYRDRAW_TABLE_CELL NumberCell(LPCWSTR format, double value)
{
    ZYRDRAW_TABLE_CELL cell = Cell(Format(format, value));
    cell.alignment = CellAlignment::Right;
    cell.margin = 30;
    return cell;
}

ZYRDRAW_TABLE_CELL VerdictCell(double ratio)
{
    // A ratio of exactly 1 passes, as in Chapter::Verdict; the two limits must agree, or the
    // summary could contradict the text. A ratio that is not a number fails, because the
    // comparison is then false.
    const bool passes = ratio <= 1;
    return {.textHeight = 30,
            .isBold = true,
            .textColor = passes ? kPassBlue : kFailRed,
            .text = passes ? L"OK" : L"NG",
            .style = passes ? TableCellStyle::SimpleTableOK : TableCellStyle::SimpleTableNG};
}

// The column count is taken from the widths, so the two cannot disagree. The table starts without
// rows, and AddRow is what fills it.
ZYRDRAW_TABLE Table(CArray<double> columnWidths)
{
    ZYRDRAW_TABLE table{.start = {.x = 60}, .columnCount = columnWidths.GetSize(), .columnWidths = columnWidths};
    table.borderStyles.fill(1);
    return table;
}

// Keeps the rows, their heights and the row count in step; adding to one of them alone would break
// the table. The number of cells is not compared with the number of columns, so the caller must
// pass one cell for each.
void AddRow(ZYRDRAW_TABLE& table, CArray<ZYRDRAW_TABLE_CELL> cells, double height = 56)
{
    table.rows.Add({std::move(cells)});
    table.rowHeights.Add(height);
    ++table.rowCount;
}

/// Writes a chapter from top to bottom.
class Chapter {
public:
    // Add gives the index of the new page, and the chapter keeps a reference to that page. Adding
    // another page may move the stored ones, so a chapter must be finished before the next is
    // begun.
    Chapter(ZYRDRAW_TEXT_REPORT& report, const CString& title)
        : m_page(report.pages[report.pages.Add({.nModule = 102, .nPreviewKey = 1, .strTitle = title})])
    {
    }

    // Starts a new paragraph, marked as a zone. Units added afterwards would land in it, so the
    // writers below open a section straight after.
    void Zone(const CString& title) { m_page.paras.Add({.strTitle = title, .bZone = true}); }
    void Section(const CString& title) { m_page.paras.Add({.strTitle = title}); }
    // Appends to the latest paragraph, so Zone or Section must have been called before; an empty
    // page has no last paragraph to take the unit.
    void Add(ZYRDRAW_TEXT_UNIT unit) { m_page.paras.GetLast().units.Add(std::move(unit)); }

    void BlankLine() { Add({.strText = L" "}); }
    void Item(const CString& text) { Add({.strText = text, .nKind = TextUnitKind::NumberedLine, .nLevel = 2}); }
    void Bullet(const CString& text, COLORREF color = 0)
    {
        Add({.strText = text,
             .nKind = TextUnitKind::BulletLine,
             .nLevel = 3,
             .nBullet = BulletShape::SmallCircle,
             .clrText = color});
    }
    // The comparison is made twice, once for the words and once for the colour, and both must use
    // the same limit. The ratio is printed to three places but judged unrounded: 1.0004 reads
    // 1.000 and is still NG.
    void Verdict(const CString& formula, double ratio)
    {
        Bullet(Format(L"%s = %.3f 1300\t %s", formula, ratio, ratio <= 1 ? L"≤ 1.000 → OK" : L"> 1.000 → NG"),
               ratio <= 1 ? kPassBlue : kFailRed);
    }
    void Clause(const CString& code)
    {
        Add({.strText = code,
             .nKind = TextUnitKind::ReferenceCode,
             .clrText = kCodeGreen,
             .bItalic = true,
             .bBracket = true});
    }
    // The table itself is stored in the page, and the text unit holds just the index that Add
    // returns. Curves and clusters work the same way, so removing or reordering stored records
    // would leave units pointing at the wrong one.
    void AddTable(ZYRDRAW_TABLE table)
    {
        Add({.nKind = TextUnitKind::Table, .nTable = m_page.tables.Add(std::move(table))});
    }
    void AddCurve(const ZYRDRAW_PMCURVE& figure)
    {
        Add({.nKind = TextUnitKind::PMCurve, .nPMCurve = m_page.pmCurves.Add(figure)});
    }
    void AddCluster(const ZYRDRAW_CLUSTER& cluster)
    {
        Add({.nKind = TextUnitKind::Cluster, .nCluster = m_page.clusters.Add(cluster)});
    }

private:
    // Being a reference, it lets the writers take a Chapter by value: a copy still writes to the
    // same page. The report must outlive it.
    ZYRDRAW_TEXT_PAGE& m_page;
};

/// The points of the interaction curve, beside a cell that spans them all.
ZYRDRAW_TABLE CurveTable(const ZYRDRAW_PMCURVE_D& curve)
{
    ZYRDRAW_TABLE table = Table({160, 260, 260, 160, 260, 260, 140});
    table.mergeType = TableMerge::Column;
    // Counted from one: the table has seven columns, and this is the last.
    table.mergeColumn = 7;
    table.spanCell = Cell(Format(L"Neutral\naxis at\n%.0f°", curve.dNAAngle * 180 / std::numbers::pi));
    // The last cell repeats the text of the spanning cell. The row is 90 high instead of 56
    // because its headings take two lines.
    AddRow(table,
           {HeadCell(L"Point"), HeadCell(L"P_n$\n(kN)"), HeadCell(L"M_n$\n(kN·m)"), HeadCell(L"ø"),
            HeadCell(L"øP_n$\n(kN)"), HeadCell(L"øM_n$\n(kN·m)"), Cell(table.spanCell.text)},
           90);
    // The points are looked up by number, so the keys must run from 0 without gaps. The table
    // prints them from 1.
    for (int row = 0; row < curve.curvePoints.GetCount(); ++row) {
        ZYRDRAW_PMCURVE_UNIT point;
        curve.curvePoints.Lookup(row, point);
        // Moments lose their sign. The reduced axial strength is cut off at the greatest value
        // allowed, whereas P_n is shown uncut, so near pure compression several rows can share one
        // øP_n. The last cell stays empty because the spanning cell covers it.
        AddRow(table, {Cell(Format(L"%d", row + 1)), NumberCell(L"%.0f", point.dPn / kKilo),
                       NumberCell(L"%.1f", std::abs(point.dMn) / kMega), Cell(Format(L"%.2f", point.dPhi)),
                       NumberCell(L"%.0f", std::min(point.dPhi * point.dPn, curve.dPhiPnMax) / kKilo),
                       NumberCell(L"%.1f", point.dPhi * std::abs(point.dMn) / kMega), Cell({})});
    }
    return table;
}

void WriteConditions(Chapter chapter, const ZYRDRAW_PMCURVE_D& curve)
{
    chapter.Zone(L"Column C1, ground floor");
    chapter.Section(L"General information");
    chapter.Item(L"Design code 450\t : Concrete Code, strength design");
    chapter.Item(L"Units 450\t : N, mm");
    chapter.Item(L"Member 450\t : 철근콘크리트 기둥 단면 검토");

    chapter.Section(L"Materials");
    chapter.Item(Format(L"Concrete 450\t : f_ck$ = %.0f MPa", kConcreteStrength));
    chapter.Item(Format(L"Reinforcement 450\t : f_y$ = %.0f MPa", kYieldStrength));
    chapter.Item(L"Modulus of elasticity");
    chapter.Clause(L"Clause 4.3.3");
    // The formula in the text and the expression beside it are separate and must be changed
    // together. For 30 MPa it gives 8500 times the cube root of 34, about 27537 MPa.
    chapter.Bullet(Format(L"E_c$ = 8500 $$ rtn3$ {f_ck$ + 4} = %.0f MPa", 8500 * std::cbrt(kConcreteStrength + 4)));

    chapter.Section(L"Section");
    chapter.Item(Format(L"Size 450\t : %.0f × %.0f mm, 900\t A_g$ = %.0f mm^2$", kSide, kSide, kArea));
    chapter.Item(Format(L"Main bars 450\t : 12-D25, 900\t A_st$ = %.0f mm^2$", kBarArea));
    chapter.Item(Format(L"Hoops 450\t : 4-D10 at %.0f mm, 900\t A_v$ = %.0f mm^2$", kHoopSpacing, kHoopArea));
    chapter.Item(L"Reinforcement ratio");
    // The limits 0.01 and 0.08 are fixed text. The ratio here is 5890 / 250000 = 0.0236; after a
    // change to the bars or the side, check that the statement still holds.
    chapter.Bullet(Format(L"0.01 ≤ ρ = A_st$ over$ A_g$ = %.4f ≤ 0.08", kBarArea / kArea));
    chapter.Add({.nKind = TextUnitKind::Preview, .dPreviewX = 400, .dPreviewWidth = 830, .dPreviewHeight = 700});
    chapter.BlankLine();

    chapter.Section(L"Factored forces");
    ZYRDRAW_TABLE forces = Table({510, 330, 330, 330});
    AddRow(forces,
           {HeadCell(L"Combination"), HeadCell(L"P_u$ (kN)"), HeadCell(L"M_u$ (kN·m)"), HeadCell(L"V_u$ (kN)")});
    // The forces are shares of the design forces: one factor for the axial force, one for both
    // moment and shear. The second combination has 1.0 twice and so shows the forces that the
    // checks use; the first gives a shear of 0.3 × 310 = 93 kN. Naming the tuple in the first
    // entry fixes the type for the plain braces after it.
    for (const auto& [name, axial, lateral] :
         {std::tuple{L"1.2 D + 1.6 L", 0.95, 0.3}, {L"1.2 D + 1.0 L + 1.0 E", 1.0, 1.0}, {L"0.9 D + 1.3 W", 0.55, 0.6}})
        AddRow(forces,
               {Cell(name), NumberCell(L"%.0f", axial * curve.dPu / kKilo),
                NumberCell(L"%.1f", lateral * curve.dMu / kMega), NumberCell(L"%.0f", lateral * kShear / kKilo)});
    chapter.AddTable(forces);
}

void WriteBending(Chapter chapter, const ZYRDRAW_PMCURVE_D& curve)
{
    // For a square, the root of (b⁴ / 12) / b² is b / √12, here 144.3 mm.
    const double radius = kSide / std::sqrt(12.0);
    chapter.Zone(L"Axial force and bending");
    chapter.Section(L"Slenderness");
    chapter.Clause(L"Clause 6.5.1");
    chapter.Item(L"Slenderness of a braced column");
    chapter.Bullet(Format(L"r = $$ sqrt$ {I_g$ over$ A_g$} = %.1f mm", radius));
    // The factor 1.0 and the comparison with 34 are fixed text. The sample gives 3200 / 144.3 =
    // 22.2, so the statement holds; a longer column or a smaller side could make it untrue.
    chapter.Bullet(
        Format(L"{k L_u$} over$ r = {1.0 × %.0f} over$ %.1f = %.1f < 34", kLength, radius, kLength / radius));

    chapter.Section(L"Strength");
    chapter.Clause(L"Clause 6.2.2");
    chapter.Item(L"Greatest axial strength");
    chapter.Bullet(
        Format(L"øP_n,max$ = 0.80 ø [ 0.85 f_ck$ ( A_g$ − A_st$ ) + f_y$ A_st$ ] = %.0f kN", curve.dPhiPnMax / kKilo));
    chapter.Item(L"Strength at the eccentricity of the load");
    // The ratio is passed unscaled, since both moments are in N·mm; the formula shows them in
    // kN·m.
    chapter.Verdict(Format(L"M_u$ over$ øM_n$ = %.1f over$ %.1f", curve.dMu / kMega, curve.dPhiMn / kMega),
                    curve.dMu / curve.dPhiMn);
    chapter.BlankLine(); // the diagram writes its titles and numbers outside its rectangle
    chapter.AddCurve({.curve = curve, .dLeft = 200, .dRight = 1500, .dHeight = 944});
    chapter.BlankLine();
    chapter.Item(L"Points of the interaction curve");
    chapter.AddTable(CurveTable(curve));

    chapter.Section(L"Eccentricity");
    chapter.Clause(L"Clause 6.5.6");
    chapter.Item(L"Of the load");
    // N·mm over N gives mm, so no scaling is needed here.
    chapter.Bullet(Format(L"e = M_u$ over$ P_u$ = %.1f mm", curve.dMu / curve.dPu));
    chapter.Item(L"Least value");
    chapter.Bullet(Format(L"e_min$ = 15 + 0.03 h = %.1f mm", curve.dEmin));
    chapter.Item(L"At balanced strains");
    // The sign and the conclusion are fixed text, so they depend on a curve whose balanced
    // eccentricity exceeds that of the load.
    chapter.Bullet(Format(L"e_b$ = M_b$ over$ P_b$ = %.1f over$ %.0f × 10^3$ = %.1f mm > e, so compression governs",
                          curve.dMb / kMega, curve.dPb / kKilo, curve.dEb));
}

void WriteShear(Chapter chapter, const ZYRDRAW_PMCURVE_D& curve)
{
    // Stress times area, in newtons. Without the axial term it is √30 / 6 × 500 × 437.5, about
    // 199.7 kN; compression raises it.
    const double concrete = (1 + curve.dPu / (14 * kArea)) * std::sqrt(kConcreteStrength) / 6 * kSide * kDepth;
    // The spacing divides the depth to give the number of hoops a crack crosses: 314.2 × 400 ×
    // 437.5 / 150 is about 366.5 kN.
    const double hoops = kHoopArea * kYieldStrength * kDepth / kHoopSpacing;
    // The 0.75 is repeated in the item "Check, with ø = 0.75" and must match it. The ratio is kept
    // because the verdict and the summary both use it.
    const double shearRatio = kShear / (0.75 * (concrete + hoops));
    chapter.Zone(L"Shear and summary");
    chapter.Section(L"Shear strength");
    chapter.Clause(L"Clause 7.3.1");
    chapter.Item(L"Carried by the concrete");
    chapter.Bullet(
        Format(L"V_c$ = ( 1 + P_u$ over$ {14 A_g$} ) {sqrt$ f_ck$} over$ 6 b d = %.1f kN", concrete / kKilo));
    chapter.Item(L"Carried by the hoops");
    chapter.Bullet(Format(L"V_s$ = {A_v$ f_y$ d} over$ s = %.1f kN", hoops / kKilo));
    // Printed for comparison and not part of the ratio: about 798.8 kN, against 366.5 kN from the
    // hoops.
    chapter.Bullet(Format(L"V_s,max$ = 2 over$ 3 $$ sqrt$ f_ck$ b d = %.1f kN",
                          2.0 / 3 * std::sqrt(kConcreteStrength) * kSide * kDepth / kKilo));
    chapter.Item(L"Check, with ø = 0.75");
    chapter.Verdict(L"V_u$ over$ {ø ( V_c$ + V_s$ )}", shearRatio);

    // Every ratio is written so that 1 or less passes. Least reinforcement is therefore required
    // over provided, 2500 / 5890 = 0.42. The hoop spacing is 150 over a quarter of the side, 150 /
    // 125 = 1.2, and is the one that fails by these constants alone.
    const ZYRDRAW_CLUSTER ratios{
        .dHeight = 360,
        .dLabelWidth = 575,
        .items = {{.strLabel1 = L"Axial force", .dRatio = curve.dPu / curve.dPhiPnMax},
                  {.strLabel1 = L"Axial force and bending", .dRatio = curve.dMu / curve.dPhiMn},
                  {.strLabel1 = L"Shear", .dRatio = shearRatio},
                  {.strLabel1 = L"Least reinforcement", .dRatio = 0.01 * kArea / kBarArea},
                  {.strLabel1 = L"Hoop spacing at the ends", .dRatio = kHoopSpacing / (kSide / 4)}}};
    chapter.Section(L"Summary");
    chapter.AddCluster(ratios);
    ZYRDRAW_TABLE summary = Table({800, 350, 350});
    AddRow(summary, {HeadCell(L"Check"), HeadCell(L"Ratio"), HeadCell(L"Result")});
    // The table is filled from the items of the chart, so both show the same names and ratios.
    for (const ZYRDRAW_CLUSTER_ITEM& check : ratios.items)
        AddRow(summary, {Cell(check.strLabel1), Cell(Format(L"%.3f", check.dRatio)), VerdictCell(check.dRatio)});
    chapter.AddTable(summary);
    chapter.Add({}); // in a document, a plain line right after a table would be as small as the gap below it
    // Fixed text that answers the failed spacing check: 125 mm is a quarter of the side. Adjust it
    // along with kSide or kHoopSpacing.
    chapter.Add({.strText = L"Close the hoops to 125 mm over 550 mm at each end.", .clrText = kFailRed, .bBold = true});
}

} // namespace

ZYRDRAW_TEXT_REPORT ColumnCheckReport()
{
    // Worked out once and shared by the three chapters, so their figures agree.
    const ZYRDRAW_PMCURVE_D curve = ColumnInteraction();
    ZYRDRAW_TEXT_REPORT report{.nLanguage = 1, .bCompanyData = true};
    report.strCompany = {L"Harbour Structures",
                         {},
                         L"Consulting engineers",
                         {},
                         L"12 Quay Street, Port Ellery",
                         L"Tel 555 0142",
                         L"Fax 555 0143",
                         L"Column Check 1.0"};
    // Styles are found by their place in the array, not by their name, so the gap between 4 and 13
    // matters; the places between keep their defaults.
    report.styles[0] = {L"Chapter", L"Calibri", 12, kHeadingNavy, {true}};
    report.styles[1] = {L"Section", L"Calibri", 10, kHeadingNavy, {true}};
    report.styles[2] = {L"Item", L"Calibri", 9};
    report.styles[3] = {L"Step", L"Calibri", 9};
    report.styles[4] = {L"Body", L"Calibri", 9};
    report.styles[13] = {L"Cell", L"Calibri", 9};
    // Each call builds its chapter in place, which adds the page, and drops it on return. The
    // order of these calls is the order of the pages, and no chapter is in use while the next page
    // is added.
    WriteConditions({report, L"C1: Design conditions"}, curve);
    WriteBending({report, L"C1: Axial force and bending"}, curve);
    WriteShear({report, L"C1: Shear and summary"}, curve);
    return report;
}

} // namespace zyr::samples
