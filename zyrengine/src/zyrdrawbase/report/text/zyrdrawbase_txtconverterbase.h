// Writes the headings, lines and tables of a report as text in fixed columns.

#pragma once

#include "zyrdrawbase/report/convert/zyrdrawbase_converterbase.h"
#include "zyrdrawbase/report/text/zyrdrawbase_unicodetext.h"

/// A table cell as text.
struct D_TEXT_TABLE_CELL {
    CStringArray lines;
    int width = 0; ///< display width of the widest line
    zyr::CellAlignment alignment = zyr::CellAlignment::Centre;
};

using D_TEXT_TABLE_ROW = CArray<D_TEXT_TABLE_CELL>;

/// Hosts compare these files with stored copies, so every space counts. Widths are display widths.
class CZyrDrawBase_TxtConverterBase : public CZyrDrawBase_ConverterBase {
public:
    /// The line in plain characters. `prefix` will stand in front of it, and only shifts the tab stops.
    CString ConvertMarkupLine(CString line, const CString& prefix = {}) const;

protected:
    explicit CZyrDrawBase_TxtConverterBase(const CReportOpt* options);

    /// In a regression run the file lies at the output base; otherwise it is a new one in the temporary folder, which
    /// takes "TextReport.txt" or the first of its numbered variants that is free when it is closed, and is then shown.
    bool OpenTextFile();
    bool CloseTextFile();

private:
    enum class Level { Section, Item, Bullet };

    struct FractionLines {
        CString top;
        CString middle;
        CString bottom;
    };

    void WriteChapterTitle(const CString& title) override;
    void WriteSectionTitle(const CString& title) override;
    void WriteNumberedLine(const ZYRDRAW_TEXT_UNIT& unit) override;
    void WriteBulletLine(const ZYRDRAW_TEXT_UNIT& unit) override;
    void ConvertText(const ZYRDRAW_TEXT_UNIT& unit) override;
    void WriteReferenceCode(const CString& code, bool hasBracket, CodePlace place) override;
    bool ConvertTableData(const ZYRDRAW_TABLE& table, const ZYRDRAW_TEXT_UNIT& unit) override;

    /// The mark of the next line of that level.
    CString GetHeadingPrefix(Level level) const;
    /// That mark, followed by the text in plain characters.
    CString GetItemMark(Level level, const CString& text) const;
    void WriteTextLine(const CString& text);
    static CString Spaces(int count) { return CString(L' ', count); }
    static CString AlignText(const CString& text, int width, zyr::CellAlignment alignment);
    static CString ExpandTabs(const CString& line, const CString& prefix);

    void WriteFractionLines(const ZYRDRAW_TEXT_UNIT& unit);
    void ConvertFractionPieces(CArray<ZYR_FRACTION_DATA>& pieces, CString prefix) const;
    static FractionLines LayoutFractionLines(const CArray<ZYR_FRACTION_DATA>& pieces);

    CArray<D_TEXT_TABLE_ROW> BuildTextTable(const ZYRDRAW_TABLE& table) const;
    D_TEXT_TABLE_CELL BuildTextCell(const ZYRDRAW_TABLE_CELL& source) const;
    void WriteTable(const CArray<D_TEXT_TABLE_ROW>& rows, const CArray<int>& widths);
    void WriteTableRule(const CArray<int>& widths, bool isOuter);
    void WriteTableRow(const D_TEXT_TABLE_ROW& row, const CArray<int>& widths);
    void WriteTableLine(const CString& line);

    CZyrDrawBase_UnicodeText m_file;
    int m_sectionNumber = 1;
    int m_itemNumber = 1;
};
