// The page engine, which lays out the chapters of a calculation report on A4 pages.

#pragma once

#include "base/point.h"
#include "graphics/metafile.h"
#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"
#include "zyrdrawbase/report/report_records.h"

#include <array>

class CScrollView;
struct D_XL_PROGRESS_INTERFACE;

namespace zyr {

enum class ReportWordKind : int { Plain = 0, SquareRoot = 1, Fraction = 2, Tab = 3, CubeRoot = 4, HalfSpace = 5 };

/// Values of the engine's `SetMainProgram` and `SetNationCode` that it tells apart.
inline constexpr UINT kMainProgramVomu = 3;
inline constexpr UINT kNationUnitedStates = 1;

} // namespace zyr

/// One word of a line. A single word keeps a blank after it; the text of a group is as it stood between the braces.
struct T_WORD_D {
    zyr::ReportWordKind kind = zyr::ReportWordKind::Plain;
    CString text;       ///< the word, radicand or numerator
    CString secondText; ///< the denominator

    bool operator==(const T_WORD_D&) const = default;
};

/// Draws chapters on the host's window or printer, or into one file for each page:
///
///     CZyrDrawBase_TextPageDraw engine;
///     engine.SetReportDevice(zyr::ReportToEmf);
///     engine.SetFileName(L"out/column");
///     for (const ZYRDRAW_TEXT_PAGE& chapter : report.pages)
///         engine.DrawTextPage(chapter); // out/column.emf, or out/column_01.emf, out/column_02.emf ...
///
/// Lengths are tenths of a millimetre times the page scale, with y up; the origin lies at the left and top margins. A
/// window or printer is handed over by `SetCDC`, already mapped in that way, and the host opens and closes the print
/// document. A host that shows pictures of its own derives a class and overrides the hooks.
class CZyrDrawBase_TextPageDraw : public CZyrDrawBase_DrawCtrl {
public:
    CZyrDrawBase_TextPageDraw();

    // Hooks

    /// Draws a single preview below `GetPosY()`, and takes room for it with `SetPosY`.
    virtual void DrawPreviewUnit(double x, double width, double height, int previewNo, bool flag);
    /// Draws the chapter's preview, with the scaled values of `SetPreview`.
    virtual void InsertPreview(long top, long left, long width, long height);
    /// Draws one page, counted from 1, of a multi-page preview. True when it took its room.
    virtual bool InsertPreviewNoOne(const CString& name, long y, long x, long width, long height, int pageNo);
    /// Write the picture of a preview unit, and of the chapter, for the converters. True when the file was written. The
    /// path lies in the conversion's own folder, which goes with the picture when the conversion ends.
    virtual bool CreateEMFFileForConverter(const CString& path, std::int64_t previewKey, long width, long height,
                                           int previewNo);
    virtual bool CreateEMFFileForConverterDetail(const CString& path, std::int64_t previewKey, long width, long height);

    // Work

    /// Draws a chapter, from a new page to the end of its last one. Page numbers go on from chapter to chapter. Throws
    /// CInvalidArgException for a bad index in the records, and for a line that starts with "over$".
    ///
    /// True when every page was put out whole: each page file written (and the first renamed to number 1 once a
    /// second follows), or each printer page begun and ended. False when any was not; the chapter is drawn to its end
    /// all the same, and a file of an earlier report that this one could not replace stays where it was, whole (unless
    /// only the folder's sync failed, see zyr::DraftFile::Commit). On the window, and on a device of converted reports,
    /// there is nothing to put out, and the result is true. In a regression run (see `ConvertTextReport`) it tells
    /// whether the text was written.
    bool DrawTextPage(const ZYRDRAW_TEXT_PAGE& page);
    /// Draws the sections from the writing position on, without beginning or ending the chapter's pages.
    void WriteText(const ZYRDRAW_TEXT_PAGE& page);
    /// Finishes the open page and begins the next. False on a device without pages, and when the device fails.
    bool Draw_NewPage();
    /// Makes the context current and fills the canvas with the background colour.
    void EraseBkgnd(CDC* dc);
    /// Makes the context current and estimates the height of the chapter, for the scroll range of a window.
    double CalcTextPageHeight(CDC* dc, const ZYRDRAW_TEXT_PAGE& page);
    /// Writes the whole report as the document, workbook or text that the device names, and opens it for the user. A
    /// document takes the file name; a workbook goes into the host's folder, a text into the temporary one.
    ///
    /// In a regression run (the options say so, or the registry value "Regression" is "yes") it is always a text,
    /// takes the file name and is not opened. With that value, `DrawTextPage` too writes a text in place of pages.
    ///
    /// True when the report was written whole, or when it has no chapter and so needs no file. False when the device
    /// has no converter, when the file cannot be written (a folder that cannot be made, a full disk, a name that is
    /// too long or holds a NUL), and when a chapter does not fit its sheet: a binary workbook (.xls) has 65,536 rows,
    /// and a longer chapter is refused whole rather than cut. No report file is then left, and an earlier file of
    /// that name stays as it was (unless only the folder's sync failed, see zyr::DraftFile::Commit). A message box is
    /// shown only for a missing application and a lack of memory.
    ///
    /// Throws CInvalidArgException for a bad index in the records; nothing else leaves it.
    bool ConvertTextReport(const ZYRDRAW_TEXT_REPORT& report, const CReportOpt* options);
    /// Whether a report for that device goes through `ConvertTextReport`.
    bool IsTypeForConvertedReport(int device) const;

    // Settings

    /// The arguments are those of the drawers; all but the rectangle and the flag are kept for the P-M figures.
    void Set_Canvas(const CRect& canvas, int emfFlag, int axisMode, int axisStyle, int dimLevel, int drawKind,
                    int textHeight, int rebarPosiMode, int barMarkSize, int penWidth, int markSize, int lenUnit,
                    int dimLenUnit, int lenUnit2, double areaRatio, const CString& fontName, int textAnchor);
    /// Of these, pages use the background and, for bullets and root signs, the line colour.
    void Set_CanvasColor(COLORREF background, COLORREF concrete, COLORREF steel, COLORREF bar, COLORREF secondBar,
                         COLORREF thirdBar, COLORREF fourthBar, COLORREF line, COLORREF barZone, COLORREF guide,
                         COLORREF faint, COLORREF centreLine, COLORREF mark, COLORREF secondFaint);
    /// Takes the two font sizes from `SetFontInfo`; every `DrawTextPage` does so.
    void Set_EntityFormat();
    void SetTitleFontSize(int size) { m_nTitleFontSize = size; }
    void SetContFontSize(int size) { m_nContFontSize = size; }

    /// A zyr::ReportDevice.
    void SetReportDevice(int device) { m_nReportDevice = device; }
    void SetReportCtrlData(const ZYR_REPORT_CTRL_D* control);
    void SetReportCtrlData(const VOMU_REPORT_CTRL_D* control);

    void SetScale(int scale);
    int GetScale() const { return m_nScale; }
    /// The footer follows the margins only at the next `SetScale`.
    void SetMarginX(double margin) { m_dMarginX = margin; }
    void SetMarginYTop(double margin) { m_dMarginYTop = margin; }
    void SetMarginYBot(double margin) { m_dMarginYBot = margin; }
    double GetMarginX() const { return m_dMarginX; }
    double GetMarginYTop() const { return m_dMarginYTop; }
    double GetMarginYBot() const { return m_dMarginYBot; }
    int GetReportWidth() const { return m_nReportWidth; }
    /// The width of a table that fills the line, in page units.
    static constexpr int GetTableWidth() { return 1500; }

    /// The path, without extension, of every file that is written.
    void SetFileName(const CString& path) { m_strFileName = path; }
    CString GetFileName() const { return m_strFileName; }
    /// The title in the page header.
    void SetTitle(const CString& title) { m_strTitle = title; }
    CString GetTitle() const { return m_strTitle; }
    /// The product and version in the page footer.
    void SetProductVer(const CString& text) { m_strProductVer = text; }
    /// The user's company, which replaces the built-in one in the page header while `isShown`.
    void SetUserInfor(bool isShown, const CString& name, const CString& address, const CString& telephone,
                      const CString& fax);

    void SetMainProgram(UINT code) { m_nMainProgram = code; }
    UINT GetMainProgram() const { return m_nMainProgram; }
    bool IsMainProgramVOMU() const { return m_nMainProgram == zyr::kMainProgramVomu; }
    void SetNationCode(UINT code);
    UINT GetNationCode() const { return m_nNationCode; }
    bool IsNationCodeUS() const { return m_nNationCode == zyr::kNationUnitedStates; }

    /// The picture at the head of every chapter. The first two values are only handed on to `InsertPreview`.
    void SetPreview(bool isShown, long top, long left, long width, long height);
    void GetPreview(bool& isShown, long& top, long& left, long& width, long& height) const;
    /// The writing position.
    void SetPosY(double y) { m_dPosY = y; }
    double GetPosY() const { return m_dPosY; }
    /// The number of pages of every multi-page preview.
    void SetMetaFileEA(std::int64_t count) { m_nMetaFileEA = zyr::Saturate(count); }
    int GetMetaFileEA() const { return m_nMetaFileEA; }
    void AddMetaFileNum() { m_nMetaFileEA = zyr::SaturatingAdd(m_nMetaFileEA, 1); }
    /// Neither is owned.
    void SetScrollViewPointer(CScrollView* view) { m_pScrollView = view; }
    void SetProgressDlgForReportConverter(D_XL_PROGRESS_INTERFACE* progress) { m_pProgress = progress; }

    // Aids for the hooks

    /// Makes `font` in the report's face and the scaled size, and selects it and the colour. A weight of 0 follows
    /// `isBold`. The font that it replaces goes to `oldFont`; if that is null, the engine keeps it for the release.
    void SetTextFont(CFont& font, CFont* oldFont, COLORREF color, COLORREF& oldColor, int size, bool isBold,
                     bool isItalic, bool isUnderline, int escapement, int weight);
    void ReleaseTextFont(CFont& font, const CFont* oldFont, COLORREF oldColor);
    /// The outline of a rectangle.
    static void DrawRect(CDC* dc, const CRect& rect, int penStyle, int penWidth, COLORREF color);
    static CRect GetRect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
    static CRect GetRect(double left, double top, double right, double bottom);

    // Markup. Positions are -1 when there is none; `fromEnd` asks for the last item in place of the first

    /// Rewrites the line so that roots and fractions do not nest, and appends its words. True when it has a fraction.
    static bool Divide_Word(CString& line, CArray<T_WORD_D>& words);
    /// Writes the fractions under a root on one line: "sqrt$ {a over$ b}" becomes "sqrt$ {a / b}".
    static void ChangeSqrtIncludingFraction(CString& line);
    /// The same for the first such root with that keyword. True when it changed the line.
    static bool ChangeSqrtIncludingFraction(CString& line, const CString& rootKeyword);
    /// Writes the roots in a fraction as powers.
    static void ChangeFractionIncludingSqrt(CString& line);
    /// The same for the first fraction from `position` on, which moves past it. False when there is none.
    static bool ChangeFractionIncludingSqrt(CString& line, const CString& rootKeyword, UINT& position);
    /// Makes an operand that holds the keyword one group, with powers for its roots. False when it holds none.
    static bool ReplaceSqrtInFraction(CString& item, const CString& rootKeyword);

    enum SeparatorType : UINT { NoSeparator = 0, BlankSeparator = 1, GroupSeparator = 2 };
    static int GetBlankPosition(const CString& text, bool fromEnd);
    static int GetOpenBracketPos(const CString& text, bool fromEnd);
    static int GetCloseBracketPos(const CString& text, bool fromEnd);
    static SeparatorType GetSeperatorType(const CString& text, bool fromEnd);
    /// The first word or group; a group comes with its braces.
    static CString GetTextSeperatedBySpaceOrBracket(const CString& text, bool fromEnd);
    static CString GetTextSurroundedByBracket(const CString& text, bool fromEnd);
    static void RemoveBracket(CString& text);
    static CString GetTextReferenceCodeByBracket(const CString& code, bool bracket);
    /// Appends the words of a line of a table cell; each ends after a "$".
    static void Divide_TableWord(const CString& line, CArray<CString>& words);

protected:
    /// Reads an enhanced, Windows or placeable metafile. Each of the three gives an empty result for any other file.
    static zyr::Metafile ReadMeta(const CString& path);
    static zyr::Metafile ConvertWinToEnh(const CString& path);
    static zyr::Metafile ConvertPlaToEnh(const CString& path);

    /// The part of the report that the window shows, moved down by a twentieth; everything, without a window.
    void GetExtentOfView(CRect& view) const;
    /// When the window does not show the table, moves the writing position past it and gives false.
    bool IsTableExistInView(const ZYRDRAW_TABLE& table);

private:
    class ContentFont;

    // Sections and units
    void WriteSection(const ZYRDRAW_TEXT_PAGE& page, const ZYRDRAW_TEXT_PARA& section, int number);
    void WriteSectionTitle(const CString& title);
    void Draw_ZoneText(const CString& title);
    void WriteUnit(const ZYRDRAW_TEXT_PAGE& page, const ZYRDRAW_TEXT_UNIT& unit);
    void WriteLine(const ZYRDRAW_TEXT_UNIT& unit, CArray<T_WORD_D> words, bool hasFraction);
    void WriteLineMark(const CString& mark);
    double ReferenceCodeX() const;
    void DrawBullet(zyr::BulletShape shape);
    void DrawBullet_NewZone();
    void DrawBulletMark(double size, bool isRound);
    void SetContFont(const ZYRDRAW_TEXT_UNIT& unit);
    void ReleaseContFont();
    /// Whether something of that height would reach below the footer rule.
    bool IsBeyondPage(double height) const { return m_nFooterY > m_dPosY - height; }
    /// Begins a new page in the unit's font, unless the height fits on this one.
    void MakeRoom(double height, const ZYRDRAW_TEXT_UNIT& unit);

    /// Throws CInvalidArgException when the host has given none.
    CDC& Context() const;
    CFont ReportFont(int height, int weight = FW_DONTCARE, bool isItalic = false, bool isUnderline = false) const;
    CSize Measure(const CString& text, const CFont& font) const;
    int Scaled(double length) const;

    // Words and equations, at the writing position
    void Draw_WordText(const T_WORD_D& word);
    void Draw_ContentText(CString text, double& width, double& height, bool draw);
    void Draw_ContentWord(const CString& word, double& width, double& height, bool draw);
    void DrawFraction(const CString& numerator, const CString& denominator);
    void DrawRootSign(zyr::ReportWordKind kind, double x, double width, double height);
    void DrawRoot(const T_ZYR_POINT& origin, double width, double height, double unit, COLORREF color);
    void DrawRootNum(const T_ZYR_POINT& origin, double width, double height, double unit, COLORREF color,
                     const CString& index);
    void ColumnMove(const CString& word);

    // Tables
    void DrawTableText(const ZYRDRAW_TABLE& table);
    void CalcTableStartPt(T_ZYR_POINT& point, ZYRDRAW_TABLE_START start) const;
    static double CalcTableHeight(const ZYRDRAW_TABLE& table);
    double SpanCellBottom(const ZYRDRAW_TABLE& table, double top) const;
    void DrawSpanCell(const ZYRDRAW_TABLE& table, const T_ZYR_POINT& start);
    void DrawTableRow(const ZYRDRAW_TABLE& table, int row, double left, double top, double bottom);
    void DrawRect(const T_ZYR_POINT& leftTop, const T_ZYR_POINT& rightBottom, COLORREF color);
    void DrawBorder(const T_ZYR_POINT& leftTop, const T_ZYR_POINT& rightBottom,
                    const ZYRDRAW_TABLE_CELL_BOLDER& border);
    void DrawCellText(const T_ZYR_POINT& leftTop, const T_ZYR_POINT& rightBottom, const ZYRDRAW_TABLE_CELL& cell);
    void Draw_TableCellText(const T_ZYR_POINT& leftTop, const T_ZYR_POINT& rightBottom, const ZYRDRAW_TABLE_CELL& cell);
    void Draw_TableText(const CString& word, double& width, double& height, double x, double y,
                        const ZYRDRAW_TABLE_CELL& cell, bool draw);
    CFont CellFont(const ZYRDRAW_TABLE_CELL& cell, double sizeFactor) const;

    // Figures and previews
    void DrawPMCurve(const ZYRDRAW_PMCURVE& figure);
    void DrawCluster(const ZYRDRAW_CLUSTER& cluster);
    /// Takes the room of a figure, on a new page if need be, and gives its rectangle with y down.
    CRect PlaceFigure(double left, double right, double height);
    void DrawPreview(const ZYRDRAW_TEXT_UNIT& unit);
    void DrawPreviewPages(const ZYRDRAW_TEXT_UNIT& unit);
    /// When the window does not show that height below the writing position, moves past it and gives false.
    bool IsInViewOrSkip(double height);

    // Devices
    bool HasPages() const;
    bool StartPage();
    bool StartMetafilePage();
    void StartRasterPage();
    bool FinishPage();
    bool SaveRasterPage();
    /// Keeps in mind whether the first page's file was written, and gives the result back.
    bool NotePageFile(bool isWritten);
    void SetPageOrigin();
    CString PageFileName(int pageNo, bool isOnlyPage) const;
    /// Gives the first page its number once a second one follows, if this report wrote it.
    void NumberFirstPageFile();

    // Header and footer
    void Draw_PrintHeader();
    void DrawPrintHeaderCompanyName();
    void DrawPrintHeaderCompanyTel();
    void Draw_PrintHeader_Title();
    void DrawPrintFooterDatePageNum(bool isAboveRule);
    CFont HeaderFont(double sizeFactor) const;

    // Regression runs
    bool IsRegressionMode() const;
    CString GetRegistrySection() const;
    bool WriteTextFile(const ZYRDRAW_TEXT_PAGE& page) const;

    int m_nReportDevice = zyr::ReportToWindow;
    CString m_strFileName;
    D_XL_PROGRESS_INTERFACE* m_pProgress = nullptr;
    CScrollView* m_pScrollView = nullptr;
    UINT m_nMainProgram = 1;
    UINT m_nNationCode = 0;
    bool m_bPreview = false;
    std::array<long, 4> m_nPreview{}; ///< in the order of SetPreview
    int m_nMetaFileEA = 0;

    int m_nPageNo = 0; ///< pages begun so far
    bool m_isPageOpen = false;
    bool m_isFirstPageWritten = false; ///< under the name of an only page
    bool m_isEveryPageWritten = true;  ///< of the chapter being drawn
    int m_nBmpWidth = 2382;
    int m_nBmpHeight = 3402;
    CDC m_dcMem; ///< holds the bitmap of the open raster page
    CMetaFileDC m_dcMeta;

    int m_nParaNo = 0; ///< of the next section
    int m_nItemNo = 0; ///< of the last numbered line
    double m_dPosX = 0;
    double m_dPosY = -20;
    double m_dLineHeight = 0; ///< this and the next: the size of "A" in the content font
    double m_dCharWidth = 0;

    CString m_strFontName;
    int m_nTitleFontSize = 38;
    int m_nContFontSize = 36;
    CFont m_fontCont;
    CFont m_oldContFont;
    COLORREF m_clrOldText = 0;
    CFont m_fontReplaced; ///< by a SetTextFont that was given no place for it

    int m_nScale = 1;
    double m_dMarginX = 150;
    double m_dMarginYTop = 300;
    double m_dMarginYBot = 260;
    int m_nHeaderLeft = 0;
    int m_nReportWidth = 1740;
    int m_nHeaderTop = 120;
    int m_nHeaderBottom = 50;
    int m_nFooterY = -2410;

    CString m_strTitle;
    CString m_strProductVer;
    bool m_bUserInfo = false;
    CString m_strCompanyName;
    CString m_strCompanyAddr;
    CString m_strCompanyTel;
    CString m_strCompanyFax;

    static constexpr int kCanvasTextHeight = 4; ///< its place in m_nCanvasVal
    CRect m_rcCanvas;
    std::array<int, 12> m_nCanvasVal = {0, 0, 0, 0, 36, 1, 4};
    CString m_strCanvasFont;
    int m_nCanvasInt = 5;
    COLORREF m_clrBack = 0xFFFFFF;
    COLORREF m_clrHeader = 0;
    COLORREF m_clrContent = 0;
    std::array<COLORREF, 13> m_clrCanvas{};
};
