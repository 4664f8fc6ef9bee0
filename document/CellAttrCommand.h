#pragma once
// The cell-attributes command of the report view (32797): it gathers the attributes of every cell of the
// selected rectangle into the members of the four pages of the cell-attributes sheet (an attribute on which
// the cells disagree is undetermined, -1), asks the sheet, and applies the pages the user opened to the
// table. Undetermined attributes stay as each cell has them; a cell whose change the table refuses keeps its
// attributes and the other cells go on.
//
// The selection is the document's, 0-based; the table is called with 1-based rows and columns.
#include "document/ReportViewTypes.h"
#include "model/CellAttrFields.h"

#include <QString>

#include <functional>

class CCommandTable;
class CTable;
class CZaqsDoc;
class IAppDialogs;

class CCellAttrCommand
{
public:
    using MessageFunction = std::function<void(const QString& text)>;

    // `showMessage`: the boxes of the command (the program's message box when none is given).
    CCellAttrCommand(CTable& table, const CellRect& selection, MessageFunction showMessage = {});

    // The sheet's members from the cells.
    CellAttrFields Read();
    // What the sheet shows of the program: the font-name table, the currency choice, the percent setting.
    static void AddProgramSettings(CellAttrFields& fields);
    // Applies the visited pages.
    void Apply(const CellAttrFields& fields);
    // Read (with the program's settings unless told otherwise), the sheet, Apply: true when the sheet ended
    // with OK (the caller then updates its views).
    [[nodiscard]] bool Run(IAppDialogs& dialogs, bool withProgramSettings = true);

    // The command 32797 of a document's views in `commands`: enabled while the document allows operation 1
    // (modify cell attributes), that is in format state unless the read-only protection locks it; it runs the
    // sheet of the program's dialogs on the document's selection and, after OK, marks the document changed and
    // updates its views.
    static void AddCommand(CCommandTable& commands, CZaqsDoc& doc);
    // The command itself: true when the sheet ended with OK.
    [[nodiscard]] static bool RunOnDocument(CZaqsDoc& doc, IAppDialogs& dialogs);

private:
    // The value of property `code` of the cell at 1-based (row, col); -1 when the table refuses the read.
    int Property(int code, int row, int col);
    // The common value of `read` over the cells of the 1-based block, -1 when they differ; `empty` when the
    // block holds no cell.
    int Common(int firstRow, int firstCol, int lastRow, int lastCol, const std::function<int(int, int)>& read,
               int empty = 0);
    int CommonProperty(int code, int firstRow, int firstCol, int lastRow, int lastCol);
    void ReadBorders(CellAttrFields::FramePage& frame);
    void ReadDiagonals(CellAttrFields::FramePage& frame);
    bool SelectionHoldsKeywordCell();
    void SetIfDiffers(int code, int wanted, int row, int col);
    void ApplyToCell(const CellAttrFields& fields, int row, int col);
    void ApplyFrame(const CellAttrFields::FramePage& frame);

    CTable& m_table;
    // The selection, 1-based.
    int m_nFirstRow;
    int m_nFirstCol;
    int m_nLastRow;
    int m_nLastCol;
    MessageFunction m_showMessage;
};
