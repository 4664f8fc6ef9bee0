/*
 * Answers the view's questions from public fields and records its requests in lists and counters.
 * A test places cells through At, sets the other fields and reads back what the view changed.
 * Cells are stored sparsely in m_cells: the getters read copies through CellAt, and a cell never
 * touched answers as a default Cell. Setters store silently; views hear of a change only through
 * UpdateAllViews. Switching the state moves dataState, currentPage and pageCount together, with
 * page 0 for the format state.
 */
#pragma once
// An in-memory report for the tests of the view: a grid of cells with their values and properties, the state,
// the selection, the variable area, combined cells, diagonals, tick lines and keywords, all set directly by the
// test. Sizes default to those of a new report (rows 15 points, columns 72 points).
#include "document/CellPalette.h"
#include "document/IReportView.h"
#include "document/IReportViewModel.h"
#include "model/ReadOnlyOperations.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CFakeReportViewModel : public IReportViewModel
{
public:
    // A default cell is numeric but empty: type 1 without hasNumber, so GetNumericCellValue
    // returns false for it. The members do not adjust one another; a test that wants a character
    // cell sets both type and text.
    struct Cell
    {
        int type = 1;            // 0 or 1 numeric, 2 character, 3 table style
        bool hasNumber = false;
        double number = 0.0;
        QString text;            // character or table-style text
        int formulaState = 0;
        QString formulaText;
        int borders = 0;         // packed as GetCellBorderStyles
        int pattern = 0;
        // Like textColorIndex, an index that the getters turn into a colour through PaletteColor.
        int backgroundIndex = 1; // white
        int textColorIndex = 0;
        int drawFormat = 0x28 | 2;
        CellNumberFormat numberFormat;
        CellFont font;
    };

    bool hasTable = true;
    bool dataState = false;
    int currentPage = 0;
    int pageCount = 0;
    int rows = 50;
    int cols = 7;
    // Both lists may be shorter than the table: SizeAt gives the default past their end, and Grow
    // fills the gap when a later row or column is set.
    std::vector<int> rowHeights;    // points; empty: all kDefaultRowHeight
    std::vector<int> columnWidths;  // points; empty: all kDefaultColumnWidth
    VarAreaInfo varArea;
    ReportViewState viewState;
    DocSelection selection;
    QList<CellRect> combined;
    QList<CellDiagonal> diagonals;
    bool hasTickLines = false;
    CellRect tickLines;
    QHash<int, QPair<int, int>> keywordCells; // kind -> (row, col)
    QHash<int, QString> keywordTexts;
    QHash<int, int> keywordOffsets;
    int keywordColorIndex = 0;
    QList<int> lockedOperations;
    // Borrowed pointers: a view must stay alive for as long as it is listed here and
    // UpdateAllViews may run.
    QList<IReportView*> views;
    QList<QPair<QString, int>> storedInputs; // what SetCurrentCellValue received
    int updateAllViewsCalls = 0;

    static constexpr int kDefaultRowHeight = 15;
    static constexpr int kDefaultColumnWidth = 72;

    // Creates the cell if it is not there yet. The reference points into the hash, so use it at
    // once; inserting another cell may make it invalid.
    Cell& At(int row, int col) { return m_cells[Key(row, col)]; }

    bool HasTable() const override { return hasTable; }
    bool IsDataState() const override { return dataState; }
    int GetCurrentPage() const override { return currentPage; }
    int GetPageCount() const override { return pageCount; }
    VarAreaInfo GetVarAreaInfo() const override { return varArea; }
    int GetExpandedTableSize(int& outRows, int& outCols) const override
    {
        // With 50 rows and a row area repeated 5 times this gives 54 rows and returns 4, since one
        // repeat is already part of `rows`. A kind other than None and Rows adds to the columns
        // instead. Without an area the plain size and 0 come back.
        outRows = rows;
        outCols = cols;
        if (varArea.kind == VarAreaInfo::None)
            return 0;
        (varArea.kind == VarAreaInfo::Rows ? outRows : outCols) += varArea.repeatCount - 1;
        return varArea.repeatCount - 1;
    }
    ReportViewState GetViewState() const override { return viewState; }
    void SetViewState(const ReportViewState& state) override { viewState = state; }
    void UpdateAllViews(IReportView* sender, int hint = 0, const void* hintObject = nullptr) override
    {
        ++updateAllViewsCalls;
        // The sender is not skipped: it gets OnUpdate like the others and can tell itself by the
        // pointer.
        for (IReportView* view : views)
            view->OnUpdate(sender, hint, hintObject);
    }

    DocSelection GetSelection() const override { return selection; }
    void SetSelection(const DocSelection& value) override { selection = value; }

    bool GetTableSize(int& outRows, int& outCols) const override
    {
        // The sizes are filled in even when hasTable is false; only the return value tells whether
        // there is a table.
        outRows = rows;
        outCols = cols;
        return hasTable;
    }
    bool refuseTableSize = false; // SetTableSize refuses, as after its message
    int SetTableSize(int newRows, int newCols) override
    {
        // A refusal leaves both the size and the selection as they were.
        if (refuseTableSize)
            return 0;
        rows = newRows;
        cols = newCols;
        // The old selection could lie outside a smaller table, so it returns to the first cell.
        // Cells and sizes beyond the new edge are kept, and the getters still answer for them.
        selection = DocSelection::AtCell(0, 0);
        return 1;
    }
    int SetRowHeight(int row, int height) override
    {
        // The default of -1 matches no real row, so nothing is refused until a test names one. A
        // refused height is counted but not stored; other rows go through.
        if (row == rowHeightRefused) {
            ++sizeRefusals;
            return 0;
        }
        Grow(rowHeights, row, kDefaultRowHeight) = height;
        return 1;
    }
    int SetColumnWidth(int col, int width) override
    {
        Grow(columnWidths, col, kDefaultColumnWidth) = width;
        return 1;
    }
    int rowHeightRefused = -1; // the row whose height SetRowHeight refuses (as after its message)
    int sizeRefusals = 0;
    int GetRowHeight(int row) const override { return SizeAt(rowHeights, row, kDefaultRowHeight); }
    int GetColumnWidth(int col) const override { return SizeAt(columnWidths, col, kDefaultColumnWidth); }

    Rgb GetPaletteColor(int index) const override { return PaletteColor(index); }
    Rgb GetCellTextColor(int row, int col) const override { return PaletteColor(CellAt(row, col).textColorIndex); }
    int GetCellDrawFormat(int row, int col) const override { return CellAt(row, col).drawFormat; }
    CellNumberFormat GetCellNumberFormat(int row, int col) const override { return CellAt(row, col).numberFormat; }
    int GetCellBackground(int row, int col, int& pattern, Rgb& color) const override
    {
        // A cell never touched gives index 1 with pattern 0.
        const Cell cell = CellAt(row, col);
        pattern = cell.pattern;
        color = PaletteColor(cell.backgroundIndex);
        return cell.backgroundIndex;
    }
    int GetCellType(int row, int col) const override { return CellAt(row, col).type; }
    int GetCellBorderStyles(int row, int col) const override { return CellAt(row, col).borders; }
    CellFont GetCellFont(int row, int col) const override { return CellAt(row, col).font; }
    bool GetKeywordCellPos(int kind, int& row, int& col) const override
    {
        // When the keyword has no cell, row and col stay as the caller had them. Texts and offsets
        // are kept separately, so a kind may have a text without a position.
        if (!keywordCells.contains(kind))
            return false;
        row = keywordCells.value(kind).first;
        col = keywordCells.value(kind).second;
        return true;
    }
    QString FormatKeywordText(int kind, bool) const override { return keywordTexts.value(kind); }
    int GetKeywordOffset(int kind) const override { return keywordOffsets.value(kind); }
    int GetKeywordColorIndex() const override { return keywordColorIndex; }
    int GetCellFormulaState(int row, int col) const override { return CellAt(row, col).formulaState; }
    bool GetCellFormulaText(int row, int col, QString& text) const override
    {
        // The text alone decides the answer; formulaState is not consulted, so a test that needs
        // both sets both.
        text = CellAt(row, col).formulaText;
        return !text.isEmpty();
    }
    bool GetCombinedCellRange(int row, int col, CellRect& range) const override
    {
        // The first rectangle that holds the cell wins, so keep the rectangles in `combined` from
        // overlapping. `range` is written only when one is found.
        for (const CellRect& rect : combined) {
            if (rect.Contains(row, col)) {
                range = rect;
                return true;
            }
        }
        return false;
    }
    bool IsCombinedCell(int row, int col) const override
    {
        CellRect range;
        return GetCombinedCellRange(row, col, range);
    }
    bool GetStyleCellText(int row, int col, QString& text) const override
    {
        const Cell cell = CellAt(row, col);
        // The text comes out empty for any other type. GetCharCellText does the same for type 2,
        // so a cell answers at most one of the two.
        text = cell.type == 3 ? cell.text : QString();
        return cell.type == 3;
    }
    bool GetCharCellText(int row, int col, QString& text) const override
    {
        const Cell cell = CellAt(row, col);
        text = cell.type == 2 ? cell.text : QString();
        return cell.type == 2;
    }
    bool GetNumericCellValue(int row, int col, double& value) const override
    {
        const Cell cell = CellAt(row, col);
        value = cell.number;
        // Needs a numeric type, a stored number and a page above 0: on page 0, the format state, a
        // number is held but not reported. `value` is written even when the answer is false.
        return (cell.type == 0 || cell.type == 1) && cell.hasNumber && currentPage > 0;
    }
    int GetDiagonalLineCount() const override { return int(diagonals.size()); }
    QList<CellDiagonal> GetDiagonalLines() const override { return diagonals; }
    bool GetPageTickLines(CellRect& range) const override
    {
        range = tickLines;
        return hasTickLines;
    }

    int SetCurrentCellValue(const QString& text, int type) override
    {
        // Recorded before anything is stored, so an empty text, which clears the cell, is listed
        // as well.
        storedInputs.append({text, type});
        Cell& cell = At(selection.active.row, selection.active.col);
        // An empty text goes before the type: it removes number and text, whatever type was
        // passed, and leaves the cell's own type alone.
        if (text.isEmpty()) {
            cell.hasNumber = false;
            cell.text.clear();
        } else if (type == 1) {
            cell.hasNumber = true;
            cell.number = text.toDouble();
        } else {
            // Only input of type 3 changes the cell's type. After input of type 2 the cell keeps
            // its own, so GetCharCellText finds the text when the test has made it a character
            // cell.
            cell.text = text;
            if (type == 3)
                cell.type = 3;
        }
        return 1;
    }
    bool IsOperationLocked(int key) const override { return lockedOperations.contains(key); }

    // --- report view and frames
    bool wholeRowsMarked = false;
    bool wholeColumnsMarked = false;
    PageBreakMarks pageBreaks;
    PrintSettings pageSetup;
    StoredPrintChoices storedPrintChoices;
    QList<EmbeddedItemPlacement> items; // each with its `index`
    int selectedItem = -1;
    int tableWidth = -1;  // what SetTableExtent received
    int tableHeight = -1;
    // Both switches read this and neither resets it, so switching is refused until the test clears
    // it.
    bool refuseStateSwitch = false; // the next state switch is refused (a wrong format password, say)
    bool chartWindowOpen = false;
    CReadOnlyOperations* readOnly = nullptr;
    // Owns the object that `readOnly` then points to; `readOnly` itself may also point to an
    // object of the test, which is not deleted here.
    std::unique_ptr<CReadOnlyOperations> madeReadOnly; // made on request when `readOnly` is none
    bool interpreterCurrent = false;
    QStringList frameCalls; // "SwitchToDataState", "EnterFormatDesign", "ShowPage 3"

    bool IsWholeRowsMarked() const override { return wholeRowsMarked; }
    bool IsWholeColumnsMarked() const override { return wholeColumnsMarked; }
    PageBreakMarks GetPageBreaks() const override { return pageBreaks; }
    PrintSettings GetPageSetup() const override { return pageSetup; }
    StoredPrintChoices GetStoredPrintChoices() const override { return storedPrintChoices; }
    void SetAutomaticPageBreaks(const QList<CellPos>& breaks) override { pageBreaks.automatic = breaks; }
    void SetForcedPageBreaks(const QList<CellPos>& slots) override { pageBreaks.forced = slots; }
    void SetPageBreaksShown(bool shown) override { pageBreaks.shown = shown; }
    QList<EmbeddedItemPlacement> GetEmbeddedItems() const override
    {
        // The selected flags are worked out on a copy from selectedItem, so flags set in `items`
        // have no effect. An item is matched by its `index`, not by its place in the list.
        QList<EmbeddedItemPlacement> placed = items;
        for (EmbeddedItemPlacement& item : placed)
            item.selected = item.index == selectedItem;
        return placed;
    }
    int GetSelectedItem() const override { return selectedItem; }
    void SetSelectedItem(int index) override { selectedItem = index; }
    bool SetEmbeddedItemRect(int index, const QRect& rect) override
    {
        for (EmbeddedItemPlacement& item : items) {
            if (item.index == index) {
                item.rect = rect;
                // Counts as a modification just as MarkModified does; an unknown index changes
                // nothing and is not counted.
                ++modifiedMarks;
                return true;
            }
        }
        return false;
    }
    void SetTableExtent(int width, int height) override
    {
        tableWidth = width;
        tableHeight = height;
    }
    bool SwitchToDataState() override
    {
        frameCalls << QStringLiteral("SwitchToDataState");
        if (!refuseStateSwitch) {
            dataState = true;
            // The count is raised first because qBound needs an upper limit not below 1. No pages
            // and page 0 become one page and page 1; page 5 of 3 becomes page 3.
            pageCount = qMax(pageCount, 1);
            currentPage = qBound(1, currentPage, pageCount);
        }
        // Tells the state reached, not whether a switch took place: refused while already in the
        // data state, it still returns true.
        return dataState;
    }
    bool EnterFormatDesign() override
    {
        frameCalls << QStringLiteral("EnterFormatDesign");
        if (!refuseStateSwitch) {
            dataState = false;
            // pageCount is kept, so a later SwitchToDataState lands on page 1 of the same pages.
            currentPage = 0;
        }
        return !dataState;
    }
    void ShowPage(int page) override
    {
        frameCalls << QStringLiteral("ShowPage %1").arg(page);
        // Heeds neither refuseStateSwitch nor pageCount: the page is taken as given, without the
        // limits SwitchToDataState applies.
        dataState = true;
        currentPage = page;
    }
    bool IsChartWindowOpen() const override { return chartWindowOpen; }
    CReadOnlyOperations* GetReadOnlyOperations(bool make) override
    {
        // An object made once is returned again by later calls while `readOnly` stays set. With
        // `make` false and none present the answer is null.
        if (!readOnly && make) {
            madeReadOnly = std::make_unique<CReadOnlyOperations>();
            readOnly = madeReadOnly.get();
        }
        return readOnly;
    }
    void SetInterpreterCurrent(bool current) override { interpreterCurrent = current; }

    // --- typing, mouse and keys in the grid
    struct FillCall
    {
        CellRect range;
        CellRect source;
        int mode = 0;
    };
    QList<FillCall> fills;
    int formulaDialogs = 0;
    QList<bool> clearingByKey; // every change of the clearing-by-key flag

    void SetWholeLineMarks(bool rows, bool columns) override
    {
        wholeRowsMarked = rows;
        wholeColumnsMarked = columns;
    }
    int AutoFillByDrag(const CellRect& range, const CellRect& source, int mode) override
    {
        // The fill is only recorded; no cell changes.
        fills.append({range, source, mode});
        return 1;
    }
    void OnEditCellFormula() override { ++formulaDialogs; }
    void SetClearingByKey(bool on) override { clearingByKey.append(on); }
    QString reportPath;
    QString GetReportPath() const override { return reportPath; }
    int modifiedMarks = 0;
    void MarkModified() override { ++modifiedMarks; }

private:
    // Each cell has its own key as long as col stays below 256: row 2, column 3 gives 515, but
    // column 256 of row 0 would share 256 with column 0 of row 1.
    static int Key(int row, int col) { return row * 256 + col; }
    // value() does not insert, so asking for a cell leaves m_cells as it was. Changes to the
    // returned copy are lost; use At to write.
    Cell CellAt(int row, int col) const { return m_cells.value(Key(row, col)); }
    // Setting row 3 in an empty list makes four entries, the first three filled with 15. `index`
    // must not be negative, and the reference holds only until the list grows again.
    static int& Grow(std::vector<int>& sizes, int index, int fill)
    {
        if (int(sizes.size()) <= index)
            sizes.resize(size_t(index) + 1, fill);
        return sizes[size_t(index)];
    }
    static int SizeAt(const std::vector<int>& sizes, int index, int fill)
    {
        // Any index is accepted here, negative ones included: outside the list the default is
        // returned and the list does not grow.
        return index >= 0 && index < int(sizes.size()) ? sizes[size_t(index)] : fill;
    }

    QHash<int, Cell> m_cells;
};
