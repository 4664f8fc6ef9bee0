// The document's work behind the format commands of the command language (clear, draw, insert, size, type,
// varea, varsize, wide, high). Each works on the interpreter's current table, which need not be this
// document's; on the document's own table it refreshes the document and its views.
#include "document/ZaqsDoc.h"

#include "command/ShlInterpreter.h"
#include "document/DocumentEnvironment.h"
#include "document/DocumentTexts.h"
#include "document/IReportView.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStructure.h"
#include "model/TableWriteCheck.h"

#include <algorithm>

namespace {

constexpr int kInsertPagesFailed = 62052;
constexpr int kTypeEmpty = 0;
constexpr int kTypeNumeric = 1;
constexpr int kTypeCharacter = 2;

// Null when there is no interpreter or it has no current table; the commands below then return 0
// without a message.
CTable* CurrentTable()
{
    CShlInterpreter* interpreter = GetShlInterpreter();
    return interpreter ? interpreter->GetCurrentTable() : nullptr;
}

CellRange OneCell(int row, int col)
{
    return CellRange{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
}

// The commands return 1 for success and 0 for failure, while the table's own calls report success
// as 0. Returning 0 here lets a command show its message and fail in one statement.
int Fail(int textId)
{
    ShowMessageBox(LoadResString(textId));
    return 0;
}

} // namespace

// Compares addresses, so it is false for another report's table even if its contents are equal.
bool CZaqsDoc::IsOwnTable() const
{
    return m_pTable && CurrentTable() == m_pTable.get();
}

// Does nothing when the command worked on another table, so callers need no test of their own. The
// structure flag is for changes of size or layout, after which the views' scroll ranges no longer
// fit.
void CZaqsDoc::RefreshAfterChange(bool structure)
{
    if (!IsOwnTable())
        return;
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    if (structure) {
        for (IReportView* view : Views())
            view->ResetScrollRanges();
    }
    NotifyServerItems();
    // A change can move page breaks, so breaks already on display are worked out again.
    if (m_bPageBreaksShown) {
        if (IReportView* first = FirstView())
            RefreshShownBreaks(*first);
    }
}

// Empties values and keeps the format. Numeric and character cells are cleared in different ways,
// and other types, such as table style text, are left alone.
void CZaqsDoc::ClearDataArea(CTable& table, const CellRange& area)
{
    const quint32 page = table.GetCurrentPage();
    for (int row = area.first.row; row <= area.last.row; ++row) {
        for (int col = area.first.col; col <= area.last.col; ++col) {
            int type = 0;
            // A cell whose type cannot be read is passed over, and the rest of the area is still
            // cleared.
            if (AreaPropertyOp(table, 0, AreaProperty::kDataType, type, OneCell(row, col)) != 0)
                continue;
            if (type == kTypeNumeric) {
                // Setting the data type to empty is what removes a number; the paste clears a
                // numeric cell in the same way.
                int empty = kTypeEmpty;
                AreaPropertyOp(table, 1, AreaProperty::kDataType, empty, OneCell(row, col));
            } else if (type == kTypeCharacter) {
                // A storage failure ends the clearing, and the cells after this one keep their
                // values.
                if (!CheckTableStorage(table.SetCellValue(CellValue::OfText(QString()), row, col, page)))
                    return;
                if (&table == m_pTable.get())
                    UpdateChartsForCell(row, col);
            }
        }
    }
}

// Returns 1 for success and stops with 0 at the first failure. There is no rollback: cells and
// attributes already reset stay reset.
int CZaqsDoc::ClearFormatArea(CTable& table, const CellRange& area)
{
    for (int row = area.first.row; row <= area.last.row; ++row) {
        for (int col = area.first.col; col <= area.last.col; ++col) {
            CellFormulaRecord record;
            if (table.GetCellFormula(row, col, record) == 1) {
                // An empty formula over this single cell removes it here; the other cells of the
                // formula's area are dealt with when the loop reaches them, if they lie in the
                // cleared area.
                if (table.SetAreaFormula(OneCell(row, col), QString()) != 0)
                    return Fail(DocumentText::kClearFailed);
            } else {
                int empty = kTypeEmpty;
                if (AreaPropertyOp(table, 1, AreaProperty::kDataType, empty, OneCell(row, col)) != 0)
                    return 0;
            }
        }
    }
    // The attributes go back to those of a new cell, each only while the one before it was written.
    struct Reset
    {
        quint32 property;
        int value;
    };
    // The defaults of a new cell are not all 0: decimals go back to 2, and in the next table font
    // size to 3 and back colour to 1.
    const Reset first[] = {{AreaProperty::kDecimals, 2}, {AreaProperty::kPercent, 0}, {AreaProperty::kThousands, 0},
                           {AreaProperty::kCurrency, 0}, {AreaProperty::kHAlign, 0},  {AreaProperty::kVAlign, 0},
                           {AreaProperty::kFontFace, 0}, {AreaProperty::kFontStyle, 0}};
    const Reset then[] = {{AreaProperty::kForeColor, 0}, {AreaProperty::kPattern, 0}, {AreaProperty::kWrap, 0},
                          {AreaProperty::kFontSize, 3},  {AreaProperty::kBackColor, 1}};
    for (const Reset& reset : first) {
        // AreaPropertyOp takes the value by reference, so the constant entry is copied first.
        int value = reset.value;
        if (AreaPropertyOp(table, 1, reset.property, value, area) != 0)
            return 0;
    }
    for (const Reset& reset : then) {
        int value = reset.value;
        if (AreaPropertyOp(table, 1, reset.property, value, area) != 0)
            return 0;
    }
    return table.SetAreaLines(area, 0, 0) == 0 ? 1 : 0;
}

int CZaqsDoc::CmdClearArea(const CellRange& area)
{
    CTable* table = CurrentTable();
    if (!table)
        return 0;
    CWaitCursor wait(DocumentMainFrame());
    // The table's state decides what clearing means: in format state formulas, types and
    // attributes go, in data state the values of the current page.
    if (table->IsInFormatState()) {
        if (!ClearFormatArea(*table, area))
            return 0;
        RefreshAfterChange(false);
        return 1;
    }
    ClearDataArea(*table, area);
    RefreshAfterChange(false);
    if (IsOwnTable())
        ShowCellContent(true);
    return 1;
}

int CZaqsDoc::CmdDrawAreaLines(const CellRange& area, int position, int style)
{
    CTable* table = CurrentTable();
    if (!table)
        return 0;
    CWaitCursor wait(DocumentMainFrame());
    // SetAreaLines takes the style before the position, the reverse of this method's own
    // parameters.
    if (table->SetAreaLines(area, style, position) != 0)
        return Fail(DocumentText::kDrawFailed);
    RefreshAfterChange(false);
    return 1;
}

int CZaqsDoc::CmdInsert(int position, int count, int kind)
{
    CTable* table = CurrentTable();
    if (!table)
        return 0;
    CWaitCursor wait(DocumentMainFrame());
    if (table->IsInFormatState() && kind != TableStructure::kPages) {
        // Lines go in before the variable area, never between its repeats.
        const CTable::VarAreaShape area = table->VarArea();
        const bool sameKind = (area.kind == 1 && kind == TableStructure::kRows) ||
                              (area.kind == 2 && kind == TableStructure::kColumns);
        // For an area that starts at 5 with capacity 3, positions 6 and 7 become 5, while 5 and 8
        // stay as they are.
        if (sameKind && position > area.start && position < area.start + area.capacity)
            position = area.start;
    }
    // Passed by reference: the table can change the number, so the code below uses inserted and
    // not count.
    int inserted = count;
    if (table->InsertRowsColsPages(position, inserted, kind) != 0) {
        return Fail(kind == TableStructure::kRows      ? DocumentText::kInsertRowsFailed
                    : kind == TableStructure::kColumns ? DocumentText::kInsertColumnsFailed
                                                       : kInsertPagesFailed);
    }
    if (IsOwnTable()) {
        if (kind == TableStructure::kPages) {
            // Goes to the last new page when pages follow position: 3 pages after page 2 make page
            // 5 current. The page must be set before the members below are read back from the
            // table.
            CheckTableWrite(table->SetCurrentPage(quint32(position + inserted)));
            m_nPageCount = int(table->GetPageCount());
            m_nCurrentPage = int(table->GetCurrentPage());
            ApplyCurrentPage();
            DocumentMainFrame().SetPageTabs(m_nPageCount, m_nCurrentPage, m_bDataState);
        } else {
            // The selection moves with the lines by as many as the table took.
            for (CellPos* cell : {&m_selection.active, &m_selection.start, &m_selection.end}) {
                // Inserted rows shift the row of a corner, inserted columns its column; the
                // reference picks which one.
                qint16& line = kind == TableStructure::kRows ? cell->row : cell->col;
                line = qint16(line + inserted);
            }
            // The shift can carry a corner past the table's end, so clamping has to come after it.
            ClampSelection();
        }
    }
    RefreshAfterChange(true);
    return 1;
}

int CZaqsDoc::CmdSetTableSize(int rows, int cols)
{
    CTable* table = CurrentTable();
    if (!table)
        return 0;
    // The size rights are checked for this document's own table alone, and before anything is
    // changed.
    if (IsOwnTable() && !CheckTableSizeRights(rows, cols))
        return 0;
    CWaitCursor wait(DocumentMainFrame());
    quint16 newRows = quint16(rows), newCols = quint16(cols);
    if (table->AccessTableSize(1, newRows, newCols) != 0)
        return Fail(DocumentText::kTableSizeFailed);
    // The old selection could lie outside a smaller table, so it goes back to the first cell.
    if (IsOwnTable())
        m_selection = DocSelection::AtCell(0, 0);
    RefreshAfterChange(true);
    return 1;
}

int CZaqsDoc::CmdSetCellType(int type, const CellRange& area)
{
    CTable* table = CurrentTable();
    if (!table)
        return 0;
    CWaitCursor wait(DocumentMainFrame());
    // A numeric request is stored as type 0, which a numeric cell of type 1 already is.
    const int wanted = type == kTypeNumeric ? kTypeEmpty : type;
    for (int row = area.first.row; row <= area.last.row; ++row) {
        for (int col = area.first.col; col <= area.last.col; ++col) {
            int current = 0;
            if (AreaPropertyOp(*table, 0, AreaProperty::kDataType, current, OneCell(row, col)) != 0)
                continue;
            // This is more than a shortcut: writing type 0 to a numeric cell empties it, as
            // ClearDataArea does, so a cell that is already numeric must be skipped to keep its
            // value.
            if (current == wanted || (wanted == kTypeEmpty && current == kTypeNumeric))
                continue;
            int value = wanted;
            AreaPropertyOp(*table, 1, AreaProperty::kDataType, value, OneCell(row, col));
        }
    }
    RefreshAfterChange(false);
    return 1;
}

// Kind 0 cancels the variable area and another kind sets one. A table has one area at a time, so
// an existing one must be cancelled before a new one is set.
int CZaqsDoc::CmdSetVarArea(int kind, int start, int size)
{
    CTable* table = CurrentTable();
    if (!table)
        return 0;
    CWaitCursor wait(DocumentMainFrame());
    const int existing = table->VarArea().kind;
    if (existing == 0 && kind == 0)
        return Fail(DocumentText::kNoVarArea);
    if (existing != 0 && kind != 0)
        return Fail(DocumentText::kVarAreaExists);
    int newKind = kind, newStart = start, newCount = size;
    if (table->AccessVarArea(1, newKind, newStart, newCount) != 0)
        return Fail(kind == 0 ? DocumentText::kCancelVarAreaFailed : DocumentText::kSetVarAreaFailed);
    // Setting or cancelling the area can change the table's size, so the selection is brought back
    // inside it.
    if (IsOwnTable())
        ClampSelection();
    RefreshAfterChange(true);
    return 1;
}

int CZaqsDoc::CmdResizeVarArea(int size)
{
    CTable* table = CurrentTable();
    if (!table)
        return 0;
    CWaitCursor wait(DocumentMainFrame());
    // Needs an existing area, and its absence gets a message of its own, apart from a size the
    // table refuses.
    if (table->VarArea().kind == 0)
        return Fail(DocumentText::kNoVarAreaForSize);
    if (table->SetVarAreaSize(size) != 0)
        return Fail(DocumentText::kResizeVarAreaFailed);
    if (IsOwnTable())
        ClampSelection();
    RefreshAfterChange(true);
    return 1;
}

int CZaqsDoc::CmdSetColumnWidth(const CellRange& area, int width)
{
    CTable* table = CurrentTable();
    if (!table)
        return 0;
    CWaitCursor wait(DocumentMainFrame());
    for (int col = area.first.col; col <= area.last.col; ++col) {
        // A fresh copy for each column, since the call takes it by reference and could hand back a
        // changed width.
        qint16 value = qint16(width);
        // The second argument is 1 for columns and 0 for rows. A failure stops the loop, and
        // columns already set keep their new width.
        if (table->AccessRowColSize(1, 1, col, value) != 0)
            return Fail(DocumentText::kColumnWidthFailed);
    }
    RefreshAfterChange(true);
    return 1;
}

// Uses the rows of the area and ignores its columns, because a height belongs to the whole row.
int CZaqsDoc::CmdSetRowHeight(const CellRange& area, int height)
{
    CTable* table = CurrentTable();
    if (!table)
        return 0;
    CWaitCursor wait(DocumentMainFrame());
    for (int row = area.first.row; row <= area.last.row; ++row) {
        qint16 value = qint16(height);
        if (table->AccessRowColSize(1, 0, row, value) != 0)
            return Fail(DocumentText::kRowHeightFailed);
    }
    RefreshAfterChange(true);
    return 1;
}
