// The base of the report converters: their settings, the walk over a report, and the services they share.

#pragma once

#include "framework/draft_file.h"
#include "framework/geometry.h"
#include "framework/path.h"
#include "zyrdrawbase/report/report_progress.h"
#include "zyrdrawbase/report/report_records.h"

#include <functional>
#include <optional>

class CZyrDrawBase_TextPageDraw;

/// One piece of a line that was split at its fractions.
struct ZYR_FRACTION_DATA {
    CString numerator;   ///< or the text of a plain piece
    CString denominator; ///< empty in a plain piece

    bool operator==(const ZYR_FRACTION_DATA&) const = default;
};

namespace zyr {

struct MarkupDialect;
struct ScriptNotation;

/// An operand that was cut from one end of a text.
struct MarkupOperand {
    CString text;
    CString rest; ///< what stood before or after it

    bool operator==(const MarkupOperand&) const = default;
};

/// The picture that the host draws for every chapter. Lengths are page units.
struct ReportPreview {
    bool isShown = false;
    double width = 0;
    double height = 0;
    double left = 0;
    double top = 0;
};

/// A picture that is to go into the report. Its file is missing when drawing it failed.
struct ReportPicture {
    TextUnitKind kind = TextUnitKind::Preview;
    CString path;
    CSize size; ///< 0.01 mm
};

/// Where the formats differ in what they share.
struct ConverterRules {
    bool alwaysTitlesChapter = false;   ///< otherwise a chapter of several zones leaves its title to them
    bool dropsBracketNeighbour = false; ///< the character beside an operand's bracket is lost, whatever it is
    bool refusesNegativeIndex = false;  ///< a unit with one throws CInvalidArgException; otherwise it is skipped
    int sectionsBeforePreview = 2;
    double magnification = 1; ///< of figures, from page units to 0.01 mm
};

} // namespace zyr

/// A converter serves one conversion: give it the settings and the report, then call its entry. None of the pointers
/// is owned.
class CZyrDrawBase_ConverterBase {
public:
    CZyrDrawBase_ConverterBase(const CZyrDrawBase_ConverterBase&) = delete;
    CZyrDrawBase_ConverterBase& operator=(const CZyrDrawBase_ConverterBase&) = delete;
    virtual ~CZyrDrawBase_ConverterBase() = default;

    // Settings

    /// False for null.
    bool SetData(const ZYRDRAW_TEXT_REPORT* report);
    /// The engine's hooks write the host's pictures; without an engine no figure is written. Null is ignored.
    void SetTextPageDraw(CZyrDrawBase_TextPageDraw* engine);
    void SetProgressInterface(D_XL_PROGRESS_INTERFACE* progress) { m_progress = progress; }
    /// A path without extension.
    void SetOutputName(const CString& outputBase) { m_outputBase = outputBase; }
    void SetPreviewData(const zyr::ReportPreview& preview) { m_preview = preview; }
    /// Marks the conversion as part of a regression run.
    void SetForcedText(bool isForcedText) { m_isForcedText = isForcedText; }
    const CReportOpt* GetReportOpt() const { return m_options; }

    // Texts and records

    /// Both count UTF-16 code units; a wide one takes two columns.
    static int GetWideCharCount(const CString& text);
    static int GetDisplayWidth(const CString& text);
    /// Empty, or one space.
    static bool IsBlankText(const CString& text);
    CString GetDefaultFontName() const;
    static CString GetConvertingMessage(int module);
    static bool HasSeveralZones(const ZYRDRAW_TEXT_PAGE& page);
    /// Whether a table unit carries on the table before it.
    static bool IsTableContinuation(zyr::TextUnitKind previous, zyr::TextUnitKind kind, zyr::TextUnitKind next,
                                    bool isLast);

    // Files and pictures

    /// The user's own, with its final separator; empty when there is none. The files and folders that the converters
    /// make in it go into the current folder then.
    static CString GetTempFolder() { return zyr::TempFolder(); }
    static bool IsFileExist(const CString& path) { return zyr::PathExists(path); }
    static bool CanOpenFile(const CString& path) { return zyr::CanReadFile(path); }
    /// Creates the folders up to the path's last separator.
    static bool CreateFolderPath(const CString& path);
    static CString CombinePath(CString folder, CString name);
    /// Leaves a free path, and that of a readable file, alone; otherwise numbers the name until it is free.
    static bool MakeUniqueFileName(CString& path);
    /// The names that MakeUniqueFileName numbers, the name itself first, in the temporary folder (made if missing), for
    /// a new file that takes the first one free when it is complete. They are taken from the root when they are made.
    /// None when the folder cannot be made or the name has no extension.
    static zyr::FreeNames GetTempFileNames(const CString& name);
    /// The path of a figure, with no file at it, in a folder of this conversion's own that the first figure makes in
    /// the temporary folder, so that conversions at once never share a picture. The folder and its pictures are
    /// removed when the conversion ends: the formats hold the bytes of every picture that they placed by then. Empty
    /// when the folder cannot be made.
    CString GetReportImagePath(int index, bool isPMCurve);
    /// From page units to 0.01 mm, at most 160 mm wide.
    static CSize GetReportImageSize(double width, double height, double magnification);

    // Splitting of the markup

    static bool HasFraction(const CString& text);
    static bool IsFraction(const ZYR_FRACTION_DATA& piece);
    static const CString& GetLongerText(const ZYR_FRACTION_DATA& piece);
    /// Puts a space inside every bracket, unless the text holds "forcebrace@", which is then removed.
    static void AddBracketSpaces(CString& text);
    static void RemoveDoubleSpaces(CString& text);
    /// Trims white space, but keeps a tab at either end.
    static void TrimOperand(CString& text);
    /// The pieces are trimmed; a separator at the very end adds none.
    static CStringArray SplitText(const CString& text, const CString& separator);
    /// The same at "=", of which none is lost: one at the end adds an empty piece.
    static CStringArray SplitAtEquals(const CString& text);
    /// Words and brace groups. A group keeps its opening brace only.
    static CStringArray SplitTokens(CString text);
    /// Takes the tab-stop number from before each tab, and gives the numbers.
    static CArray<double> SplitTabStops(CString& line);
    /// The place that closes the bracket at the start: 0 when the text starts with none, -1 when it is never closed.
    static int FindMatchingBrace(const CString& text);
    static int FindMatchingParenthesis(const CString& text);
    CArray<ZYR_FRACTION_DATA> SplitFractions(CString line) const;
    /// Of the texts before and after "over$".
    zyr::MarkupOperand GetLastOperand(CString text) const;
    zyr::MarkupOperand GetFirstOperand(CString text) const;
    /// Of the texts before and after "_" or "^".
    static zyr::MarkupOperand GetScriptBase(CString text);
    zyr::MarkupOperand GetScriptOperand(CString text) const;

protected:
    /// Whether a reference code comes before everything else in its section.
    enum class CodePlace { Leading, Inner };

    CZyrDrawBase_ConverterBase(const CReportOpt* options, const zyr::ConverterRules& rules);

    /// Walks the report. False without one; true, with nothing written, when it has no chapters.
    bool ConvertReport();

    // What the walk asks of a format

    virtual bool BeginReport() = 0;
    virtual bool FinishReport() = 0;
    virtual void BeginChapter() {}
    virtual void FinishChapter(const ZYRDRAW_TEXT_PAGE&) {}
    virtual void WriteChapterTitle(const CString& title) = 0;
    virtual void WriteSectionTitle(const CString& title) = 0;
    virtual void WriteNumberedLine(const ZYRDRAW_TEXT_UNIT& unit) = 0;
    virtual void WriteBulletLine(const ZYRDRAW_TEXT_UNIT& unit) = 0;
    virtual void WritePageBreakLine(const ZYRDRAW_TEXT_UNIT& unit) { ConvertText(unit); }
    virtual void ConvertText(const ZYRDRAW_TEXT_UNIT& unit) = 0;
    virtual void WriteReferenceCode(const CString& code, bool hasBracket, CodePlace place) = 0;
    /// True when a table came of it.
    virtual bool ConvertTableData(const ZYRDRAW_TABLE& table, const ZYRDRAW_TEXT_UNIT& unit) = 0;
    /// Follows a table that carries on the one before it.
    virtual void JoinTable(const ZYRDRAW_TABLE&) {}
    virtual void WriteFigure(const zyr::ReportPicture&) {}
    /// The picture's path is the host's own, and `RequestPictureFile` asks the host to write it.
    virtual void WriteMetaFile(const zyr::ReportPicture&, int /*previewNo*/) {}
    virtual void WritePagePreview(const zyr::ReportPicture&) {}

    // What the formats share

    /// Rewrites fractions, roots and scripts in the dialect's notation and removes every "$". True when the text held
    /// any such markup.
    bool RewriteMarkup(CString& text, const zyr::MarkupDialect& dialect) const;
    /// Trims the text, unless it is a line break alone.
    static void TrimLine(CString& text);
    /// Puts the host's temporary commas back, escaped in an equation, and removes the braces.
    static void FinishCommasAndBraces(CString& text, bool isEquation);
    static CString Join(const CStringArray& pieces, const CString& separator);
    static CString ReferenceCodeText(const CString& code, bool hasBracket);

    /// Whether the declared counts are those of the arrays, with at least one column.
    static bool IsConsistent(const ZYRDRAW_TABLE& table);
    static bool IsEmptyRow(const ZYRDRAW_TABLE_ROW& row);
    bool RequestPictureFile(const zyr::ReportPicture& picture, int previewNo) const;
    static CString MissingPictureText(bool isPMCurve = false);
    /// The step's result, or false when it runs out of memory.
    static bool UnlessOutOfMemory(const std::function<bool()>& step, bool showsFailure = false);

    /// An empty one until `SetData`.
    const ZYRDRAW_TEXT_REPORT& Report() const;

    CZyrDrawBase_TextPageDraw* m_engine = nullptr;
    zyr::ReportPreview m_preview;
    CString m_outputBase;
    bool m_isForcedText = false;

private:
    void UpdateProgress(int number, int count, int module) const;
    void ConvertPage(const ZYRDRAW_TEXT_PAGE& page);
    void ConvertPara(const ZYRDRAW_TEXT_PARA& section);
    /// True when the unit became a table.
    bool ConvertTextUnit(const ZYRDRAW_TEXT_UNIT& unit, bool joinsTable);
    void ConvertOutline(const ZYRDRAW_TEXT_UNIT& unit);
    void ConvertReferenceCode(const ZYRDRAW_TEXT_UNIT& unit, CodePlace place);
    bool ConvertTable(const ZYRDRAW_TEXT_UNIT& unit, bool joins);
    void ConvertPMCurve(const ZYRDRAW_TEXT_UNIT& unit);
    void ConvertCluster(const ZYRDRAW_TEXT_UNIT& unit);
    void ConvertPreview(const ZYRDRAW_TEXT_UNIT& unit);
    void ConvertMetaFile(const ZYRDRAW_TEXT_UNIT& unit);
    void ConvertDetailPreview();
    void WritePMCurve(const ZYRDRAW_PMCURVE& figure);
    void WriteCluster(const ZYRDRAW_CLUSTER& cluster);
    bool Refers(std::int64_t index, int count) const;
    std::optional<zyr::ReportPicture> PreparePicture(zyr::TextUnitKind kind, int index, double width, double height);

    void ConvertFractions(CString& text, const zyr::MarkupDialect& dialect) const;
    void ConvertSubscripts(CString& text, const zyr::MarkupDialect& dialect) const;
    void ConvertSuperscripts(CString& text, const zyr::MarkupDialect& dialect) const;
    void ConvertScripts(CString& text, wchar_t mark, const zyr::ScriptNotation& notation) const;
    void TakeWordsIntoFraction(zyr::MarkupOperand& numerator, zyr::MarkupOperand& denominator) const;
    void TakeRootsIntoFraction(zyr::MarkupOperand& numerator, zyr::MarkupOperand& denominator) const;
    zyr::MarkupOperand GetLeadingGroup(const CString& text, int close) const;
    bool IsDroppedBesideBracket(wchar_t character) const;

    const CReportOpt* m_options;
    zyr::ConverterRules m_rules;
    D_XL_PROGRESS_INTERFACE* m_progress = nullptr;
    const ZYRDRAW_TEXT_REPORT* m_pReport = nullptr;
    const ZYRDRAW_TEXT_PAGE* m_pPage = nullptr;
    zyr::PrivateFolder m_pictureFolder; ///< none until the first figure, and none again once the report is written
};
