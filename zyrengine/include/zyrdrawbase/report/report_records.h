// A calculation report as the host fills it: chapters of sections of units. Lengths are page units of 0.1 mm.

#pragma once

#include "framework/convert.h"
#include "zyrdrawbase/records/cluster.h"
#include "zyrdrawbase/records/pm_curve.h"
#include "zyrdrawbase/report/report_table.h"

namespace zyr {

/// What a unit of a section is. Any other code is laid out like a plain line.
enum class TextUnitKind : int {
    NumberedLine = 0,
    PlainLine = 1, ///< a document writes it in the body's style, whatever precedes it
    BulletLine = 2,
    Table = 3, ///< followed by half a line of space
    TableWithoutGap = 4,
    PMCurve = 5,
    Preview = 6,          ///< drawn by the host's `DrawPreviewUnit`
    MultiPagePreview = 7, ///< drawn by the host's `InsertPreviewNoOne`
    ReferenceCode = 8,    ///< the clause of a design code
    Cluster = 9,
};

/// Any other code draws no bullet.
enum class BulletShape : int {
    LargeSquare = 0,
    MediumSquare = 1,
    SmallSquare = 2,
    LargeCircle = 3,
    MediumCircle = 4,
    SmallCircle = 5,
};

/// Where a report goes.
enum ReportDevice : int {
    ReportToWindow = 0, ///< the host's context, as one endless page without header and footer
    ReportToPrinter = 1,
    ReportToEmf = 2, ///< this and the next two: one file for each page
    ReportToBmp = 3,
    ReportToJpeg = 4,
    ReportToDoc = 11, ///< from here on: a converted report; 13 and 16 have no converter
    ReportToTxt = 12,
    ReportToXls = 14,
    ReportToLibXL = 15,
    ReportToRtf = 17,
};

} // namespace zyr

/// A line, table, figure or preview.
///
/// The text of a line is made of words separated by blanks, with this markup:
///
///     {a + b}      one word; groups do not nest       M_u$    subscript
///     a over$ b    fraction                           mm^2$   superscript
///     sqrt$ x      square root                        $$      half a space
///     rtn3$ x      cube root                          300\t   go on at x = 300
struct ZYRDRAW_TEXT_UNIT {
    CString strText; ///< of a line or reference code; of a multi-page preview, the name of its picture file
    zyr::TextUnitKind nKind = zyr::TextUnitKind::PlainLine;
    /// For the converters. Numbered and bullet lines: 2 numbered item, 3 bullet item, 4 page break of a document.
    /// Tables: 4 starts in the second column of a sheet.
    std::int64_t nLevel = 0;
    std::int64_t nTable = 0;   ///< index into the chapter's `tables`
    std::int64_t nPMCurve = 0; ///< index into the chapter's `pmCurves`
    std::int64_t nCluster = 0; ///< index into the chapter's `clusters`
    zyr::BulletShape nBullet = zyr::BulletShape::MediumCircle;
    COLORREF clrText = 0;
    bool bBold = false;
    bool bItalic = false;
    bool bUnderline = false;
    bool bBracket = false; ///< a reference code is written in square brackets
    double dPreviewX = 0;  ///< from the writing position
    double dPreviewWidth = 0;
    double dPreviewHeight = 0;
    int nPreviewNo = 0;       ///< the host's number of the picture, handed to its hooks
    bool bPreviewFlag = true; ///< handed to `DrawPreviewUnit`
};

/// A section.
struct ZYRDRAW_TEXT_PARA {
    CString strTitle;   ///< empty: no heading
    bool bZone = false; ///< a heading of higher rank, after which sections count from 1 again; pages skip its units
    CArray<ZYRDRAW_TEXT_UNIT> units;
};

/// A P-M diagram with its place on the page.
struct ZYRDRAW_PMCURVE {
    ZYRDRAW_PMCURVE_D curve;
    double dLeft = 0; ///< both edges count from the writing position
    double dRight = 0;
    double dHeight = 0;
};

/// A chapter.
struct ZYRDRAW_TEXT_PAGE {
    int nModule = 0;              ///< the check that produced it; chooses the converters' progress text
    std::int64_t nPreviewKey = 0; ///< the host's key of the chapter's pictures, handed to its hooks
    CString strTitle;             ///< the converters' chapter heading; pages show the engine's title instead
    CArray<ZYRDRAW_TEXT_PARA> paras;
    CArray<ZYRDRAW_TABLE> tables;
    CArray<ZYRDRAW_PMCURVE> pmCurves;
    CArray<ZYRDRAW_CLUSTER> clusters;
};

/// A paragraph style of a word-processor document.
struct ZYRDRAW_TEXT_STYLE {
    /// The places in `bFlags` that have a meaning.
    enum Flag { Bold = 0, Italic = 1, Underline = 2, StrikeOut = 7 };

    CString strName;
    CString strFace;
    double dSize = 0; ///< points
    COLORREF clrText = 0;
    std::array<bool, 9> bFlags{};
};

/// A whole report. The fields named "Head" are the host's own: they are carried along and never read.
struct ZYRDRAW_TEXT_REPORT {
    int nProduct = 0; ///< 0 to 3 choose the program name of a document
    CString strHeadText1;
    int nHeadValue1 = 0;
    int nHeadValue2 = 0;
    CString strHeadText2;
    int nHeadValue3 = 0;
    int nHeadValue4 = 0;
    bool bHeadFlag1 = false;
    bool bHeadFlag2 = false;
    int nLanguage = 0;         ///< 1: English
    bool bCompanyData = false; ///< `strCompany` replaces the built-in company block of a document
    /// 0 the company's name, 2 a second header line, 4 to 6 further header lines, 7 a product name.
    std::array<CString, 8> strCompany;
    std::array<ZYRDRAW_TEXT_STYLE, 27> styles;
    CArray<ZYRDRAW_TEXT_PAGE> pages;
};

/// What the library reads of the host's report settings.
struct ZYR_REPORT_CTRL_D {
    int nReportDevice = zyr::ReportToWindow;
};

/// The same for the host product VOMU.
struct VOMU_REPORT_CTRL_D {
    int nReportDevice = zyr::ReportToWindow;
};

/// Options of a conversion; wherever they are passed, null means none.
class CReportOpt {
public:
    CReportOpt() { Init(); }
    CReportOpt(const CReportOpt&) = default;
    CReportOpt& operator=(const CReportOpt&) = default;
    virtual ~CReportOpt() = default;

    bool IsBringToTop() const { return m_nBringToTop == 1; }
    bool IsRegression() const { return m_nRegression == 1; }

    int m_nBringToTop; ///< 1: the finished document's window comes to the front
    int m_nRegression; ///< 1: plain text is written, whatever the device

private:
    void Init() { m_nBringToTop = m_nRegression = 0; }
};

namespace zyr {

// What a unit refers to in its chapter. An index outside the array throws CInvalidArgException.

inline const ZYRDRAW_TABLE& TableOf(const ZYRDRAW_TEXT_PAGE& page, const ZYRDRAW_TEXT_UNIT& unit)
{
    return page.tables[Saturate(unit.nTable)];
}

inline const ZYRDRAW_PMCURVE& PMCurveOf(const ZYRDRAW_TEXT_PAGE& page, const ZYRDRAW_TEXT_UNIT& unit)
{
    return page.pmCurves[Saturate(unit.nPMCurve)];
}

inline const ZYRDRAW_CLUSTER& ClusterOf(const ZYRDRAW_TEXT_PAGE& page, const ZYRDRAW_TEXT_UNIT& unit)
{
    return page.clusters[Saturate(unit.nCluster)];
}

} // namespace zyr
