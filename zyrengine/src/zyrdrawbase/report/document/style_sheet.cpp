// The paragraph styles and the list of a converted document. Sizes are points, positions centimetres.

#include "zyrdrawbase/report/document/style_sheet.h"

#include "zyrdrawbase/report/convert/markup_dialect.h"

namespace zyr {
namespace {

using Styles = DocumentStyles;

constexpr LPCWSTR kCellStylePrefix = L"EngineStyle_";
// MakeBulletTwin and MakeListGallery both add this to the bullet style's name; the list level
// finds its style by it.
constexpr LPCWSTR kBulletTwinSuffix = L"A";
constexpr float kBulletTwinTabStop = 10.5F;
constexpr int kLastHeadingLevel = 4;

// A COLORREF holds blue in its high byte and red in its low one, so 0xFF0000 is blue and 0x0000FF
// red.
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kDarkBlue = 0x8B0000;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kTeal = 0x808000;
constexpr COLORREF kGrey = 0x646464;

constexpr int kCentre = CWordBase::AlignCenter;
constexpr int kRight = CWordBase::AlignRight;

// The defaults describe a plain, black, left-aligned body style of 9 points, so a row names just
// what differs. The name and font reach MakeStyle through a record, the paragraph settings
// straight from the row.
struct StyleRow {
    LPCWSTR shortName;
    double size = 9;
    COLORREF color = 0;
    bool isBold = false;
    bool isItalic = false;
    LPCWSTR face = nullptr; ///< null: the default face
    int alignment = CWordBase::AlignLeft;
    int outlineLevel = CWordBase::kBodyTextLevel;
    float indent = 0;
    float tabStop = 0;                 ///< the style's only one
    float numberTabStop = 0;           ///< the style has the outline's tab stops; version 12.0 needs this one too
    std::optional<int> record;         ///< the host's record that replaces the name and the font
    CString Styles::*madeAs = nullptr; ///< where the name is kept
};

// clang-format off
constexpr StyleRow kReportStyles[] = {
    {.shortName = L"Body Text"},
    {.shortName = L"Header", .size = 11, .alignment = kCentre, .record = 17, .madeAs = &Styles::header},
    {.shortName = L"Footer", .size = 7, .alignment = kCentre, .record = 18, .madeAs = &Styles::footer},
    {.shortName = L"Outline 1", .size = 11, .isBold = true, .outlineLevel = 1, .numberTabStop = 0.5F, .record = 0,
     .madeAs = &Styles::chapter},
    {.shortName = L"Outline 2", .size = 10, .isBold = true, .outlineLevel = 2, .numberTabStop = 0.8F, .record = 1,
     .madeAs = &Styles::section},
    {.shortName = L"Outline 3", .outlineLevel = 3, .numberTabStop = 1.2F, .record = 2, .madeAs = &Styles::numbered},
    {.shortName = L"Outline 4", .outlineLevel = 4, .numberTabStop = 1.5F, .record = 3, .madeAs = &Styles::bullet},
    {.shortName = L"OK", .color = kBlue, .outlineLevel = 8, .numberTabStop = 1.6F, .record = 10, .madeAs = &Styles::ok},
    {.shortName = L"NG", .color = kRed, .outlineLevel = 9, .numberTabStop = 1.6F, .record = 11, .madeAs = &Styles::ng},
    {.shortName = L"CH", .color = kTeal, .outlineLevel = 9, .numberTabStop = 1.6F, .record = 12,
     .madeAs = &Styles::check},
    {.shortName = L"LoadComb", .outlineLevel = 5, .tabStop = 12},
    {.shortName = L"Table Body", .alignment = kCentre, .record = 13},
    {.shortName = L"Table Body (OK)", .alignment = kCentre, .record = 14},
    {.shortName = L"Table Body (NG)", .color = kRed, .alignment = kCentre, .record = 15},
    {.shortName = L"Table Gap", .size = 1},
    {.shortName = L"Table Left"},
    {.shortName = L"List Result", .isBold = true, .alignment = kCentre},
    {.shortName = L"List (OK)", .alignment = kCentre},
    {.shortName = L"List (CH)", .color = kDarkBlue, .alignment = kCentre},
    {.shortName = L"List (NG)", .size = 7, .color = kRed, .alignment = kCentre},
    {.shortName = L"RefCode1", .color = kGrey, .isItalic = true, .indent = 1.8F},
    {.shortName = L"RefCode2", .color = kGrey, .isItalic = true, .indent = 3.2F},
};

/// In the order of TableCellStyle.
constexpr StyleRow kCellStyles[] = {
    {.shortName = L"Table Cell Empty", .size = 3},
    {.shortName = L"Table Cell SubTitle"},
    {.shortName = L"Table Cell Body", .indent = 1.8F},
    {.shortName = L"Table Cell Body2", .indent = 2.7F},
    {.shortName = L"Table Cell Body3", .indent = 3.6F},
    {.shortName = L"Table Cell Ref Code", .size = 7, .color = kGrey, .isItalic = true, .face = L"Arial",
     .alignment = kRight},
    {.shortName = L"Table Cell Simple Table", .size = 7, .alignment = kCentre},
    {.shortName = L"Table Cell Simple Table NG", .size = 7, .color = kRed, .alignment = kCentre},
    {.shortName = L"Table Cell Simple Table OK", .size = 7, .color = kBlue, .alignment = kCentre},
    {.shortName = L"Table Cell Small Head", .size = 7, .isBold = true, .alignment = kCentre},
    {.shortName = L"Table Cell Small Body", .size = 7, .alignment = kRight},
};
// clang-format on

ZYRDRAW_TEXT_STYLE DefaultRecord(const StyleRow& row, const CString& prefix, const CString& defaultFace)
{
    // A face set in the row wins over the document's default face.
    const CString face = row.face ? CString(row.face) : defaultFace;
    return {prefix + row.shortName, face, row.size, row.color, {row.isBold, row.isItalic}};
}

ZYRDRAW_TEXT_STYLE Prefixed(ZYRDRAW_TEXT_STYLE record)
{
    // The prefix is looked for anywhere in the name, so a host name that already holds it isn't
    // given a second one.
    if (!Contains(record.strName, kReportStylePrefix))
        record.strName.Insert(0, kReportStylePrefix);
    return record;
}

CArray<D_WDTABSTOP_INFO> TabStopsOf(const StyleRow& row, const CWordBase& word)
{
    // The outline's stops take precedence over a single `tabStop`. "Outline 1" ends its six stops
    // with 0.5 in version 12.0 and with 0 in others.
    if (row.numberTabStop > 0)
        return {{5.0F}, {7.0F}, {8.5F}, {10.0F}, {11.5F}, {word.GetVersion() == L"12.0" ? row.numberTabStop : 0.0F}};
    if (row.tabStop > 0)
        return {{row.tabStop}};
    return {};
}

void MakeStyle(CWordBase& word, const ZYRDRAW_TEXT_STYLE& record, const StyleRow& row)
{
    const CString& name = record.strName;
    // The style is added first, because the calls below address it by name.
    word.AddStyle2(name);
    word.SetStyle_Font(name, record.strFace, static_cast<float>(record.dSize), record.bFlags[ZYRDRAW_TEXT_STYLE::Bold],
                       record.bFlags[ZYRDRAW_TEXT_STYLE::Italic], record.clrText);
    if (record.bFlags[ZYRDRAW_TEXT_STYLE::Underline])
        word.SetStyle_FontUnderLine(name, 1, 0);
    // Outline levels 1 to 4 set the last flag; OK, NG, CH and LoadComb, at 5 to 9, and body text
    // do not.
    word.SetStyle_ParaFormat(name, row.alignment, row.outlineLevel, row.outlineLevel <= kLastHeadingLevel);
    // A row without tab stops gives an empty array, and the style's stops are then left alone.
    if (const CArray<D_WDTABSTOP_INFO> stops = TabStopsOf(row, word); !stops.IsEmpty())
        word.SetStyle_ParaFormatTapStop(name, stops.GetData(), stops.GetSize());
    if (row.indent > 0)
        word.SetStyle_ParaFormatIndent(name, row.indent, 0, 0);
}

/// The bullet style again, with a single tab stop far to the right.
void MakeBulletTwin(CWordBase& word, ZYRDRAW_TEXT_STYLE record, const StyleRow& bullet)
{
    // The record is a copy, so the suffix doesn't reach the caller's name.
    record.strName += kBulletTwinSuffix;
    // The font comes from the bullet's record and the outline level from its row. `numberTabStop`
    // stays 0 here, which is what makes TabStopsOf return the single stop at 10.5 instead of the
    // outline's six.
    MakeStyle(word, record, {.outlineLevel = bullet.outlineLevel, .tabStop = kBulletTwinTabStop});
}

// The bullet levels share their sign and positions, and differ in the level that restarts them and
// in the linked style.
D_WDLISTLEVEL_INFO BulletLevel(int resetOnHigher, const CString& style)
{
    return {L"ㆍ", 0.8F, 1.25F, D_WDLISTLEVEL_INFO::Bullet, 0, resetOnHigher, 1, style};
}

} // namespace

DocumentStyles MakeStyleSheet(CWordBase& word, const ZYRDRAW_TEXT_REPORT& report, const CString& defaultFace)
{
    DocumentStyles styles;
    for (const StyleRow& row : kReportStyles) {
        // A host record counts when it names a face. "Header" thus takes record 17 if that has
        // one, and otherwise the row's own 11 points in the default face. Alignment, outline level
        // and tab stops come from the row in both cases.
        const bool isHostStyle = row.record && !report.styles[*row.record].strFace.IsEmpty();
        const ZYRDRAW_TEXT_STYLE record =
            isHostStyle ? Prefixed(report.styles[*row.record]) : DefaultRecord(row, kReportStylePrefix, defaultFace);
        MakeStyle(word, record, row);
        // The name is stored as it was made, since a host record may have changed it;
        // MakeListGallery links its levels through these names.
        if (row.madeAs)
            styles.*row.madeAs = record.strName;
        // The member pointer serves as the mark of the bullet row, "Outline 4".
        if (row.madeAs == &Styles::bullet)
            MakeBulletTwin(word, record, row);
    }
    // Cell styles have no host records, so their names are fixed and CellStyleName can rebuild
    // them.
    for (const StyleRow& row : kCellStyles)
        MakeStyle(word, DefaultRecord(row, kCellStylePrefix, defaultFace), row);
    return styles;
}

void MakeListGallery(CWordBase& word, const DocumentStyles& styles)
{
    // The styles must exist by now, so MakeStyleSheet runs first and supplies the names. The place
    // in the list is the level: "%2." shows the number of the second level, and "(%3)" that of the
    // third, so moving an entry means changing its pattern too. LoadComb isn't kept in
    // DocumentStyles; its name is put together here and must match its row in kReportStyles.
    word.SetListGallery({
        {L"■", 0.0F, 0.5F, D_WDLISTLEVEL_INFO::Bullet, 0, 0, 1, styles.chapter},
        {L"%2.", 0.5F, 0.6F, D_WDLISTLEVEL_INFO::Arabic, 2, 1, 1, styles.section},
        {L"(%3)", 0.95F, 1.1F, D_WDLISTLEVEL_INFO::Arabic, 2, 2, 1, styles.numbered},
        BulletLevel(3, styles.bullet),
        BulletLevel(3, styles.bullet + kBulletTwinSuffix),
        BulletLevel(4, styles.ok),
        BulletLevel(5, styles.ng),
        BulletLevel(5, styles.check),
        BulletLevel(5, CString(kReportStylePrefix) + L"LoadComb"),
    });
    // The spacing is set on the style that the OK style is based on, and so reaches the styles
    // that inherit from it. Without a base nothing is changed.
    if (const CString base = word.GetBaseStyleName(styles.ok); !base.IsEmpty())
        word.SetStyle_ParaFormatLineSpace(base, 0, 1.0F, 0.0F, 0.0F);
}

CString CellStyleName(TableCellStyle style)
{
    // A page break has no row of its own and borrows the style of an empty cell.
    const int index = static_cast<int>(style == TableCellStyle::PageBreak ? TableCellStyle::Empty : style);
    // A value outside the table, negative ones included, gives an empty name rather than a read
    // past the rows.
    if (index < 0 || index >= std::ssize(kCellStyles))
        return {};
    // The enumerator's value is the row number, so a new cell style must take the same place in
    // TableCellStyle and in kCellStyles.
    return CString(kCellStylePrefix) + kCellStyles[index].shortName;
}

} // namespace zyr
