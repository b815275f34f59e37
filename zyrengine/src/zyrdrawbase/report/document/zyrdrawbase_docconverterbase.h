// Writes the headings, lines, tables and figures of a report into a word-processor document.

#pragma once

#include "office/wordbase.h"
#include "zyrdrawbase/report/convert/markup_dialect.h"
#include "zyrdrawbase/report/convert/zyrdrawbase_converterbase.h"
#include "zyrdrawbase/report/document/style_sheet.h"

class CZyrDrawBase_DocConverterBase : public CZyrDrawBase_ConverterBase {
public:
    /// Rewrites a piece without tabs and "=" signs. True when it held markup: it is then an equation field, "EQ ...".
    bool ConvertToEquation(CString& text) const;

protected:
    explicit CZyrDrawBase_DocConverterBase(const CReportOpt* options);

    /// False without a word processor, which a message box tells.
    bool BeginDocument(bool isRtf, bool isLarge);
    /// Shows the document and, unless the path is empty, saves it there. False when that fails.
    bool FinishDocument(const CString& path);

private:
    void FinishChapter(const ZYRDRAW_TEXT_PAGE& page) override;
    void WriteChapterTitle(const CString& title) override;
    void WriteSectionTitle(const CString& title) override;
    void WriteNumberedLine(const ZYRDRAW_TEXT_UNIT& unit) override { WriteListLine(unit, m_styles.numbered); }
    void WriteBulletLine(const ZYRDRAW_TEXT_UNIT& unit) override { WriteListLine(unit, m_styles.bullet); }
    void WritePageBreakLine(const ZYRDRAW_TEXT_UNIT&) override { m_pWord->InsertBreak(CWordBase::kPageBreak); }
    void ConvertText(const ZYRDRAW_TEXT_UNIT& unit) override;
    void WriteReferenceCode(const CString& code, bool hasBracket, CodePlace place) override;
    bool ConvertTableData(const ZYRDRAW_TABLE& table, const ZYRDRAW_TEXT_UNIT& unit) override;
    void JoinTable(const ZYRDRAW_TABLE& table) override;
    void WriteFigure(const zyr::ReportPicture& picture) override;
    void WriteMetaFile(const zyr::ReportPicture& picture, int previewNo) override;
    void WritePagePreview(const zyr::ReportPicture& picture) override { WriteFigure(picture); }

    void WriteUserCompanyHeader();
    void WriteCompanyHeader();

    /// One of the styles that the host cannot rename.
    void ApplyReportStyle(const CString& shortName);
    /// For a line, picture or message that sets no style of its own. It would otherwise take the style of the paragraph
    /// before it: the number of a heading or list line, the indent of a reference code, the height of a table's gap.
    void ApplyBodyText();
    void WriteListLine(const ZYRDRAW_TEXT_UNIT& unit, const CString& style);
    void WriteBlankLine();
    void WriteLine(const CString& text);
    void WriteText(const CString& text);
    void WriteTabText(const CString& line);
    void WriteAlignedText(const CString& piece);
    void WriteEquationOrText(const CString& piece);
    using PieceWriter = void (CZyrDrawBase_DocConverterBase::*)(const CString&);
    void WritePieces(const CStringArray& pieces, LPCWSTR separator, PieceWriter write);
    void WritePictureOrMessage(const zyr::ReportPicture& picture);
    void InsertPictureFile(const CString& path);

    bool CreateTable(const ZYRDRAW_TABLE& table);
    void WriteTableRow(const ZYRDRAW_TABLE& table, int row);
    void WriteEmptyRow(int cellCount);
    void WriteTableCell(const ZYRDRAW_TABLE_CELL& cell, int row, int column);
    void ApplyCellStyle(const ZYRDRAW_TABLE_CELL& cell);
    void WriteTableGap(bool endsParagraph);

    zyr::MarkupDialect m_fieldDialect;
    CString m_fieldSeparator;
    zyr::DocumentStyles m_styles;
    std::unique_ptr<CWordBase> m_pWord;
};
