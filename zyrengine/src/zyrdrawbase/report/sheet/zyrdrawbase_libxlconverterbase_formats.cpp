// The binary workbook: the formats of its cells.

#include "zyrdrawbase/report/sheet/zyrdrawbase_libxlconverterbase.h"

using namespace zyr;

namespace {

xl::AlignH ToAlignH(int alignment)
{
    switch (alignment) {
    case CMSExcel::Left:
        return xl::AlignH::Left;
    case CMSExcel::Center:
        return xl::AlignH::Center;
    case CMSExcel::Right:
        return xl::AlignH::Right;
    default:
        return xl::AlignH::General;
    }
}

xl::BorderStyle ToBorderStyle(CellEdge edge)
{
    switch (edge) {
    case CellEdge::Solid:
        return xl::BorderStyle::Thin;
    case CellEdge::Dotted:
        return xl::BorderStyle::Dotted;
    case CellEdge::Dashed:
        return xl::BorderStyle::Dashed;
    default:
        return xl::BorderStyle::None;
    }
}

struct BorderSetters {
    LIBXL_FORMAT_INFO::Border LIBXL_FORMAT_INFO::*border;
    void (xl::Format::*setStyle)(xl::BorderStyle);
    void (xl::Format::*setColor)(xl::Color);
};

constexpr BorderSetters kBorders[] = {
    {&LIBXL_FORMAT_INFO::left, &xl::Format::setBorderLeft, &xl::Format::setBorderLeftColor},
    {&LIBXL_FORMAT_INFO::right, &xl::Format::setBorderRight, &xl::Format::setBorderRightColor},
    {&LIBXL_FORMAT_INFO::top, &xl::Format::setBorderTop, &xl::Format::setBorderTopColor},
    {&LIBXL_FORMAT_INFO::bottom, &xl::Format::setBorderBottom, &xl::Format::setBorderBottomColor},
};

void SetEmphasis(LIBXL_FORMAT_INFO::Font& font, COLORREF color, bool isBold, bool isItalic, bool isUnderline)
{
    font.color = color;
    font.isBold = isBold;
    font.isItalic = isItalic;
    font.isUnderline = isUnderline;
}

} // namespace

LIBXL_FORMAT_INFO CZyrDrawBase_LibXLConverterBase::GetStyleFormat(StyleKind kind, int alignment) const
{
    const ZYRDRAW_TEXT_STYLE& style = GetStyleFont(kind);
    return {.alignment = alignment,
            .font = {.size = Truncate(style.dSize),
                     .color = style.clrText,
                     .isBold = style.bFlags[ZYRDRAW_TEXT_STYLE::Bold],
                     .isItalic = style.bFlags[ZYRDRAW_TEXT_STYLE::Italic],
                     .isUnderline = style.bFlags[ZYRDRAW_TEXT_STYLE::Underline],
                     .isStrikeOut = style.bFlags[ZYRDRAW_TEXT_STYLE::StrikeOut],
                     .face = style.strFace}};
}

LIBXL_FORMAT_INFO CZyrDrawBase_LibXLConverterBase::GetUnitFormat(StyleKind kind, int alignment,
                                                                 const ZYRDRAW_TEXT_UNIT* unit) const
{
    LIBXL_FORMAT_INFO info = GetStyleFormat(kind, alignment);
    if (unit)
        SetEmphasis(info.font, unit->clrText, unit->bBold, unit->bItalic, unit->bUnderline);
    return info;
}

LIBXL_FORMAT_INFO CZyrDrawBase_LibXLConverterBase::GetFractionFormat(COLORREF color, bool isNumerator) const
{
    LIBXL_FORMAT_INFO info = GetStyleFormat(StyleKind::Bullet, CMSExcel::Center);
    info.font.color = color;
    LIBXL_FORMAT_INFO::Border& bar = isNumerator ? info.bottom : info.top;
    bar = {CellEdge::Solid, color};
    return info;
}

LIBXL_FORMAT_INFO CZyrDrawBase_LibXLConverterBase::GetTableCellFormat(const ZYRDRAW_TABLE_CELL& cell, bool isFirstLine,
                                                                      bool isLastLine) const
{
    LIBXL_FORMAT_INFO info = GetStyleFormat(StyleKind::Table, GetAlignment(cell.alignment));
    SetEmphasis(info.font, cell.textColor, cell.isBold, cell.isItalic, cell.isUnderline);
    info.fill = cell.backColor;
    info.left = {cell.border.leftStyle, cell.border.leftColor};
    info.right = {cell.border.rightStyle, cell.border.rightColor};
    if (isFirstLine)
        info.top = {cell.border.topStyle, cell.border.topColor};
    if (isLastLine)
        info.bottom = {cell.border.bottomStyle, cell.border.bottomColor};
    return info;
}

xl::Color CZyrDrawBase_LibXLConverterBase::Packed(COLORREF color) const
{
    return m_book->colorPack(GetRValue(color), GetGValue(color), GetBValue(color));
}

const xl::Font* CZyrDrawBase_LibXLConverterBase::GetFont(const LIBXL_FORMAT_INFO::Font& info)
{
    xl::Font*& font = m_fonts[info];
    if (font)
        return font;
    font = m_book->addFont();
    font->setName(info.face);
    font->setSize(info.size);
    font->setBold(info.isBold);
    font->setColor(Packed(info.color));
    font->setItalic(info.isItalic);
    font->setStrikeOut(info.isStrikeOut);
    if (info.isUnderline)
        font->setUnderline(xl::Underline::Single);
    return font;
}

const xl::Format* CZyrDrawBase_LibXLConverterBase::GetFormat(const LIBXL_FORMAT_INFO& info)
{
    xl::Format*& format = m_formats[info];
    if (format)
        return format;
    format = m_book->addFormat();
    format->setFont(GetFont(info.font));
    format->setAlignH(ToAlignH(info.alignment));
    format->setAlignV(xl::AlignV::Center);
    if (info.fill) {
        format->setPatternForegroundColor(Packed(*info.fill));
        format->setFillPattern(xl::FillPattern::Solid);
    }
    for (const BorderSetters& side : kBorders) {
        if (const auto [style, color] = info.*side.border; style != CellEdge::None) {
            (format->*side.setStyle)(ToBorderStyle(style));
            (format->*side.setColor)(Packed(color));
        }
    }
    return format;
}
