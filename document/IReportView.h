#pragma once
// The services of a report view that the document and the interpreter's commands call after they change a
// report. The report view of the windows program implements it; a document keeps its views in creation order
// (CDocumentBase::Views) and has none when no window shows it (headless runs). Rows and columns are 0-based.
#include "document/ReportViewTypes.h"

#include <QString>

class IReportView
{
public:
    // Hints of UpdateAllViews.
    enum Hint
    {
        HintNone = 0,
        HintItemChanged = 1, // an embedded item changed; the hint object is the item
    };

    virtual ~IReportView() = default;

    // The document changed: `sender` is the view that caused it (none when the document did), `hint` and
    // `hintObject` say what changed (HintNone: everything may have).
    virtual void OnUpdate(IReportView* sender, int hint, const void* hintObject) = 0;

    // The row and column counts, scroll positions and scroll ranges again from the table (after changes of the
    // table's size or variable area).
    virtual void ResetScrollRanges() = 0;
    // The edit bar and the font boxes for the current cell; `show` false clears them.
    virtual void UpdateEditBar(bool show) = 0;
    // The name box for the selection; `show` false clears it.
    virtual void UpdateNameBox(bool show) = 0;
    // Makes (row, col) the current cell and the top-left visible cell; with lastRow and lastCol -1 the selection
    // is the cell, otherwise the rectangle from the cell to (lastRow, lastCol).
    virtual void MoveToCell(int row, int col, int lastRow, int lastCol) = 0;
    // Counts the printed pages of the current table page and records the automatic page breaks: 0 to 65535, or
    // -1 on failure.
    [[nodiscard]] virtual int Paginate() = 0;
    // Takes the document's saved display state (header sizes, grid colour, flag, zoom).
    virtual void SetZoomFactor(const ReportViewState& state) = 0;
    // The signed pixel distance from row (column) `from` to `to`, hidden repeats of the variable area counting 0.
    virtual int FirstRowOffset(int from, int to) const = 0;
    virtual int FirstColumnOffset(int from, int to) const = 0;
    // The header sizes in pixels: where the first column and the first row begin.
    virtual int RowHeaderWidth() const = 0;
    virtual int ColumnHeaderHeight() const = 0;
    // Takes the document afresh, as when the view was opened: view state, scroll ranges, embedded items.
    virtual void OnInitialUpdate() {}
    // Gives the view the keyboard focus.
    virtual void GiveFocus() = 0;
    // Moves every embedded item back inside the table's pixel extent and marks the layout for recomputation.
    virtual void ClampItemRects() = 0;
    // Chart editing in place: whether it is on, and ending it (the chart's settings go back into its item).
    virtual bool IsEditingChart() const = 0;
    virtual void LeaveChartEdit() = 0;

    // --- typing in the grid (called by the main frame's edit bar; each with a body that does nothing)
    // Stores typed text into the current cell (entry mode 1 numeric, 2 text in data state, 3 text in format
    // state): the result of the document's store, 1 or 0.
    [[nodiscard]] virtual int StoreCellInput(const QString& text, int entryMode)
    {
        (void)text;
        (void)entryMode;
        return 0;
    }
    // Hides and empties the in-place cell editor without storing.
    virtual void ClearCellEditor() {}
    // Repaints the current cell and handles `key` (a Qt::Key) as if it had been pressed on the grid.
    virtual void RefreshCellAndHandleKey(int key) { (void)key; }
};
