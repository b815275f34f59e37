// Reads the units of a drawing model back, in real coordinates.

#include "support/units.h"

#include "zyrdrawbase/model/entity.h"
#include "zyrdrawbase/model/record_points.h"

#include <array>

namespace zyr::test {

namespace {

// Turns the units of a drawing model into text or plain records that a test can compare. UnitsOf
// gathers the units in key order for Units, UnitOrder and Records. Units joins a Heading, a colon
// and the output of DescribeRecords, which finds the record type of a unit and hands its records
// to Describe. Nothing here changes the model, so a test may read it repeatedly after one drawing.
constexpr std::array kKindNames = {"point",     "line",  "arrow",    "circle",  "donut",         "ellipse",
                                   "rect",      "arc",   "polyline", "polygon", "arrowpolyline", "text",
                                   "dimension", "angle", "leader",   "chart"};

std::string Number(double value)
{
    // The fixed decimals keep a point in the text, which stops the trimming of zeros: 100.000
    // becomes 100, 12.500 becomes 12.5, and -0.0001 becomes -0 and then 0.
    const CString digits = Format(L"%.3f", value).TrimRight(L"0").TrimRight(L".");
    return digits == L"-0" ? "0" : ToUtf8(digits);
}

// Members are looked for at compile time, so one template serves records of different shape. Each
// part brings its own leading space, which the callers rely on when they add just a colon or a
// semicolon.
template <class Record>
std::string Describe(Record record)
{
    std::string line;
    if constexpr (requires { record.text; })
        line += " '" + ToUtf8(record.text) + "'";
    ForEachPoint(record, [&](const T_ZYR_POINT& point) {
        line += " (" + Number(point.x) + ", " + Number(point.y) + (point.z != 0 ? ", " + Number(point.z) : "") + ")";
    });
    if constexpr (requires { record.radius; })
        line += " r " + Number(record.radius);
    if constexpr (requires { record.radius1; })
        line += " r " + Number(record.radius1) + " " + Number(record.radius2);
    if constexpr (requires { record.sweepAngle; })
        line += " from " + Number(record.startAngle) + " by " + Number(record.sweepAngle);
    if constexpr (requires { record.angle1; })
        line += " from " + Number(record.angle1) + " by " + Number(record.angle2);
    if constexpr (requires { record.leaderKind; })
        line += record.leaderKind ? "" : " flipped";
    return line;
}

// Codes are tried upwards from 1 until one equals the class type; a circle matches at 4. Chart
// ends the recursion and is taken without a test, so a type past it must not come here.
template <int Code = 1>
std::string DescribeRecords(const CZyrDrawClass_Base& unit)
{
    constexpr UnitKind kKind{Code};
    if constexpr (kKind != UnitKind::Chart) {
        if (unit.GetClassType() != kKind)
            return DescribeRecords<Code + 1>(unit);
    }
    std::string line;
    for (const auto& record : static_cast<const Entity<kKind>&>(unit).m_real.items)
        line += (line.empty() ? "" : ";") + Describe(record);
    return line;
}

std::string Heading(const CZyrDrawClass_Base& unit)
{
    // The names stand in the order of the kinds, whose values start at 1; at() throws for a value
    // outside 1 to 16.
    return kKindNames.at(static_cast<int>(unit.GetClassType()) - 1) + (" " + std::to_string(unit.m_nFormatKey));
}

std::vector<const CZyrDrawClass_Base*> UnitsOf(const CZyrDrawBase_DrawCtrl& model)
{
    std::vector<const CZyrDrawClass_Base*> units;
    for (UINT key = 1; key <= model.Get_FinalEntityNum(); ++key) {
        if (const CZyrDrawClass_Base* unit = model.Get_DrawClass(key))
            units.push_back(unit);
    }
    return units;
}

} // namespace

std::vector<std::string> Units(const CZyrDrawBase_DrawCtrl& model)
{
    std::vector<std::string> lines;
    for (const CZyrDrawClass_Base* unit : UnitsOf(model))
        lines.push_back(Heading(*unit) + ":" + DescribeRecords(*unit));
    return lines;
}

std::vector<std::string> Units(const CZyrDrawBase_DrawCtrl& model, const std::string& prefix)
{
    std::vector<std::string> lines = Units(model);
    // A prefix of "circle 2" keeps "circle 20:" as well; a colon at its end pins the format key.
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(prefix); });
    return lines;
}

std::string UnitOrder(const CZyrDrawBase_DrawCtrl& model)
{
    std::vector<std::pair<std::string, int>> runs;
    for (const CZyrDrawClass_Base* unit : UnitsOf(model)) {
        // Only neighbours fold: the same heading after another one starts a new run.
        if (runs.empty() || runs.back().first != Heading(*unit))
            runs.emplace_back(Heading(*unit), 0);
        ++runs.back().second;
    }
    std::string order;
    for (const auto& [heading, count] : runs)
        order += (order.empty() ? "" : ", ") + heading + (count > 1 ? " x" + std::to_string(count) : "");
    return order;
}

template <UnitKind Kind>
std::vector<typename RecordsOf<Kind>::Real> Records(const CZyrDrawBase_DrawCtrl& model, int formatKey)
{
    std::vector<typename RecordsOf<Kind>::Real> records;
    for (const CZyrDrawClass_Base* unit : UnitsOf(model)) {
        if (unit->GetClassType() == Kind && (formatKey == kAnyFormat || unit->m_nFormatKey == formatKey)) {
            const auto& items = static_cast<const Entity<Kind>*>(unit)->m_real.items;
            records.insert(records.end(), items.begin(), items.end());
        }
    }
    return records;
}

// The template is defined in this file, so a kind left out of this list would not link in the
// tests.
#define ZYR_INSTANTIATE(Kind)                                                                                          \
    template std::vector<RecordsOf<UnitKind::Kind>::Real> Records<UnitKind::Kind>(const CZyrDrawBase_DrawCtrl&, int);
ZYR_INSTANTIATE(Point)
ZYR_INSTANTIATE(Line)
ZYR_INSTANTIATE(ArrowLine)
ZYR_INSTANTIATE(Circle)
ZYR_INSTANTIATE(Donut)
ZYR_INSTANTIATE(Ellipse)
ZYR_INSTANTIATE(Rect)
ZYR_INSTANTIATE(Arc)
ZYR_INSTANTIATE(Polyline)
ZYR_INSTANTIATE(Polygon)
ZYR_INSTANTIATE(ArrowPolyline)
ZYR_INSTANTIATE(Text)
ZYR_INSTANTIATE(Dimension)
ZYR_INSTANTIATE(DimAngle)
ZYR_INSTANTIATE(DimLeaderline)
ZYR_INSTANTIATE(Chart)
#undef ZYR_INSTANTIATE

} // namespace zyr::test
