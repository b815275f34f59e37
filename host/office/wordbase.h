// CWordBase: writes a word-processor document at a cursor. CMSWord and CMSWordRTF (msword.h) choose the file format.

#pragma once

#include "framework/array.h"

#include <array>
#include <memory>
#include <optional>

namespace zyr::office {
class DocumentEditor;
struct DocumentFormat;
struct ParagraphStyle;
} // namespace zyr::office

struct D_WDTABSTOP_INFO {
    float position = 0.0F; ///< centimetres from the left margin; a stop at 0 or less is left out
    int alignment = 0;     ///< 0 left, 1 centred, 2 right
    int leader = 0;        ///< non-zero: dots lead up to the stop
};

struct D_WDLISTLEVEL_INFO {
    enum NumberStyle { Arabic = 0, Bullet = 23 };

    CString numberFormat;        ///< the bullet, or a text in which "%1" to "%9" stand for the levels' numbers
    float numberPosition = 0.0F; ///< centimetres from the left margin
    float textPosition = 0.0F;   ///< centimetres from the left margin to the text's further lines
    int numberStyle = Arabic;
    int trailingCharacter = 0; ///< after the number: 0 a tab to the text position, any other value a space
    int resetOnHigher = 0;     ///< non-zero: the count restarts after a paragraph of a higher level
    int startAt = 1;
    CString linkedStyle; ///< paragraphs of this style belong to the level; an unknown name links none
};

/// The page is A4 with a text width of 440 points. Define the styles, the header and the list; write from top to
/// bottom; end with SetVisible and SaveAs.
///
/// The cursor stands at the end of the document or in a cell of the last table. Calls that name a style which was not
/// added do nothing. Text is only ever text, save for the equation fields of WriteString.
class CWordBase {
public:
    enum enMergeType {
        MergeNone = 0,
        MergeEmptyCells = 1, ///< in every row, a cell that is left empty joins the cell on its left
        MergeColumn = 2,     ///< one column is a single cell over all rows; it shows what any of its cells were given
    };
    enum Alignment { AlignLeft = 0, AlignCenter = 1, AlignRight = 2, AlignJustify = 3 };
    enum Unit { UnitCharacter = 1, UnitLine = 5, UnitDocument = 6, UnitCell = 12 };
    enum Extend { Move = 0, Select = 1 };
    enum ViewType { NormalView = 1, PrintView = 3 };
    enum Border {
        BorderTop = -1,
        BorderLeft = -2,
        BorderBottom = -3,
        BorderRight = -4,
        BorderInsideHorizontal = -5,
        BorderInsideVertical = -6,
    };
    enum LineStyle { LineNone = 0, LineSingle = 1, LineDotted = 2, LineDashed = 3, LineDouble = 7 };
    static constexpr int kPageBreak = 7;
    static constexpr int kBodyTextLevel = 10;

    /// A document that was made visible, but on which SaveAs was never called, is saved under a unique name in the
    /// user's temporary folder (the current folder when there is none) and opened.
    virtual ~CWordBase();

    virtual bool IsRTF() const = 0;
    /// Always true for the RTF writer; otherwise as set in zyr::Office(). While false, nothing can be saved.
    bool IsExistWordApplication() const;
    /// The application's version, such as "16.0", as set in zyr::Office().
    CString GetVersion() const;

    // Saving and showing

    /// Non-zero: the file is opened for the user as soon as it has been saved.
    void SetVisible(int visible) { m_isVisible = visible != 0; }
    /// Writes the document to `path` with ".docx" or ".rtf" appended (unless it ends so), and opens it if the document
    /// is visible. With `overwrite` 0 it fails when anything has that name by the time the document is written, also
    /// a document that another process saves there at the same moment, and it never replaces another process's file
    /// (see zyr::DraftFile for what a kill may leave). On false nothing is opened and an earlier file of that name is
    /// left whole (unless only the folder's sync failed, see zyr::DraftFile::Commit).
    bool SaveAs(const CString& path, int overwrite = 1);

    /// The view type starts as PrintView, and the RTF writer always reports that. It leaves no trace in the file.
    virtual int GetViewType() const { return m_viewType; }
    void SetViewType(int viewType) { m_viewType = viewType; }
    /// These arrange the window of a running application and leave no trace in a file.
    void SetPercentage(int) {}
    void SetPageFit(int) {}
    void SetShowFieldCodes(int) {}
    void BringWindowToTop() {}

    // Styles

    /// Adds a paragraph style that is based on "Normal" (Arial, 10 points). A style of that name is kept as it is.
    void AddStyle2(const CString& name);
    /// "Normal"; but CMSWord gives an empty text for "Normal" itself and for a style that was not added.
    virtual CString GetBaseStyleName(const CString& style) const;
    /// The size is in points. An empty face and a size of 0 or less leave those two as they are.
    void SetStyle_Font(const CString& style, const CString& face, float size, bool bold, bool italic, COLORREF color);
    /// A non-zero `underline` draws a single line, always in the colour of the text.
    void SetStyle_FontUnderLine(const CString& style, int underline, COLORREF color);
    /// The outline level is 1 to 9, or kBodyTextLevel. A non-zero `keepTogether` keeps a paragraph on one page.
    void SetStyle_ParaFormat(const CString& style, int alignment, int outlineLevel, int keepTogether);
    /// In centimetres; the first line's indent counts from the left one.
    void SetStyle_ParaFormatIndent(const CString& style, float left, float right, float firstLine);
    /// Rule 0 counts `spacing` in lines and is the only rule. The room before and after a paragraph is in points. The
    /// spacing of "Normal" holds for every style that has none of its own.
    void SetStyle_ParaFormatLineSpace(const CString& style, int rule, float spacing, float before, float after);
    /// The first `count` stops replace those of the style.
    void SetStyle_ParaFormatTapStop(const CString& style, const D_WDTABSTOP_INFO* stops, int count);
    /// Defines the document's list, of up to nine levels; the linked styles must have been added. A paragraph without
    /// text (a blank line, a figure) gets no number or bullet.
    void SetListGallery(const CArray<D_WDLISTLEVEL_INFO>& levels);

    // Header and footer, made up when the document is saved

    /// The first two texts are the lines of the header. The other four, run together, are the footer, in which "\n"
    /// ends a line; empty lines are left out.
    void SetCompanyData(const CString& name, const CString& secondLine, const CString& footerStart, const CString& web,
                        const CString& telephone, const CString& fax);
    /// The footer's last line shows the product name, or else the program name, and the page number.
    void SetProductName(const CString& name) { m_productName = name; }
    void SetMainProgramName(const CString& name);
    /// Gives every page the header and the footer, in these styles.
    void WriteHeader(const CString& headerStyle, const CString& footerStyle);

    // Text

    /// Gives the paragraph at the cursor, and those that follow, the style, and ends SetAlignment, SetBold and
    /// SetColor. False for a style that was not added.
    bool ApplyStyle(const CString& style);
    /// The style of the paragraph at the cursor.
    CString GetStyleName() const;
    /// Of the paragraph at the cursor and those that follow; but it is not handed on after a picture.
    void SetAlignment(int alignment);
    /// Of the text written from now on. All three also end when the cursor leaves a cell.
    void SetBold(bool bold);
    void SetColor(COLORREF color);

    /// Writes the text at the cursor: "\n" ends a paragraph and "\t" is a tab. The RTF writer reads "##" as "#".
    ///
    /// When one call's text begins with "EQ ", its first line becomes an equation field, which also holds a readable
    /// result. It may use "\F( a, b )", "\R( x )", "\R( 3, x )" (with "," or ";" and a space between the elements),
    /// "\b\bc( x )", "Sub(x,i)", "Sup(, 2)", "\," for a comma, and the other switches of such fields. When a switch is
    /// unknown, is not closed or has the wrong number of elements, the whole text is written as it stands.
    void WriteString(const CString& text);
    /// Reads an enhanced metafile, PNG, JPEG or BMP file at once, so the file may be overwritten afterwards, and sets
    /// it into the line at its own size, reduced if need be to fit the page or the cell. False for any other file.
    bool AddPicture(const CString& path);
    /// kPageBreak: what follows starts a new page; in a table, the cursor's row does. Other types do nothing.
    void InsertBreak(int type);

    // Tables

    /// Adds a table at the end of the document, with thin black lines, and puts the cursor into its first cell. Cells
    /// start in the current style. `widths` holds one width per column, in points; columns never fit themselves to
    /// their content, whatever `autoFit` says. `mergeColumn` counts from 1 and matters for MergeColumn only.
    /// Without a row or a column the result is false, and the table calls that follow do nothing.
    bool MakeMergeTableEx(int rows, int columns, const float* widths, int autoFit, enMergeType mergeType,
                          int mergeColumn);
    /// Sets one Border of the last table. An unknown LineStyle is a single line; the width is in eighths of a point,
    /// and 0 gives half a point.
    void SetTableBorder(int border, int lineStyle, int lineWidth, COLORREF color);
    /// Fills a cell of the last table evenly, whatever `texture` says. Row and column count from 1.
    void SetCellShading(int row, int column, COLORREF color, int texture);

    /// Moves through a table, visiting merged cells one by one; outside a table it does nothing. UnitCell goes to the
    /// next cell, row after row. UnitCharacter goes to the next cell of the row; from a row's last cell to the end of
    /// the row; and from there to the next row or, after the last, out of the table. No row is ever added.
    void MoveRight(int count, int unit, int extend);
    /// Returns to the end of the document. This also leaves a table whose last cell was never reached.
    void MoveEnd(int unit, int extend);
    /// These three serve one purpose: after a MoveUp, and before MoveEnd, Delete removes the empty paragraph between
    /// the last table and the table before it, so that they join. Nothing else is ever deleted, the RTF writer deletes
    /// nothing, and the place where text is written does not move.
    void MoveUp(int count, int unit, int extend);
    void MoveDown(int, int, int) {}
    void Delete(int unit, int count);

protected:
    explicit CWordBase(const zyr::office::DocumentFormat& format);

private:
    zyr::office::ParagraphStyle* FindStyle(const CString& name) const;
    void ComposeHeaderAndFooter();

    const zyr::office::DocumentFormat& m_format;
    std::unique_ptr<zyr::office::DocumentEditor> m_editor;
    CString m_headerText;
    CString m_footerText;
    CString m_productName;
    std::optional<std::array<int, 2>> m_marginStyles; ///< of the header and the footer
    int m_viewType = PrintView;
    bool m_isVisible = false;
    bool m_wasAskedToSave = false;
    bool m_hasMovedUp = false;
};

/// Applies, at the end of its scope, the style that the writer had at its start.
class CStyleSaver {
public:
    explicit CStyleSaver(CWordBase& writer) : m_writer(writer), m_style(writer.GetStyleName()) {}
    ~CStyleSaver() { m_writer.ApplyStyle(m_style); }
    CStyleSaver(const CStyleSaver&) = delete;
    CStyleSaver& operator=(const CStyleSaver&) = delete;

private:
    CWordBase& m_writer;
    CString m_style;
};
