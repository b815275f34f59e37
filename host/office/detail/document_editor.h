// Writes into a document at a cursor, which stands at the end of the body or in a cell of the last table.

#pragma once

#include "office/detail/document.h"

namespace zyr::office {

class DocumentEditor {
public:
    Document& Content() { return m_document; }

    int Style() { return Current().style; }
    bool IsInTable() const { return m_cell.has_value(); }

    /// These three hold from the cursor on, until another style is applied or the cursor enters another cell.
    void ApplyStyle(int style);
    void SetAlignment(Alignment alignment) { Current().alignment = alignment; }
    CharacterFormat& Format() { return m_format; }

    /// "\n" ends a paragraph.
    void WriteText(std::wstring_view text);
    void WriteField(Field field);
    void WritePicture(const PicturePtr& picture);
    void BreakPage();

    /// Gives the table `rowCount` rows of empty cells and puts the cursor into the first.
    void BeginTable(Table table, int rowCount);
    /// The table begun last; null when there is none, or after ForgetTable.
    Table* LastTable();
    void ForgetTable();

    /// For a cursor that is in a table.
    void NextCell();
    void NextCharacter();
    void LeaveTable();
    /// Removes the paragraph before the last table, if it is empty and follows another table.
    void JoinLastTables();

private:
    /// The column after the last is the mark that ends the row.
    struct CellPosition {
        std::size_t row = 0;
        std::size_t column = 0;
    };

    TableCell* CurrentCell();
    Paragraph& Current();
    void EndParagraph();
    void EnterCell(CellPosition position);
    int AvailableWidth();

    Document m_document;
    CharacterFormat m_format;
    std::optional<std::size_t> m_table; ///< position in the body
    std::optional<CellPosition> m_cell;
};

} // namespace zyr::office
