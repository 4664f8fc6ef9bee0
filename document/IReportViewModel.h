#pragma once
// What a report view reads of its document (and the little it writes): the state, the selection and the cell
// queries by which it draws a cell, and the typed input it stores. CZaqsDoc implements it over its table;
// tests of the view use the in-memory model of tests/fakes/FakeReportViewModel.h.
//
// Rows and columns are 0-based; every query does nothing and answers 0 (false, empty) without a table.
#include "document/PrintSettings.h"
#include "document/ReportViewTypes.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

class CReadOnlyOperations;
class IReportView;

// The page breaks the grid draws.
struct PageBreakMarks
{
    bool shown = false;       // the document shows page breaks
    QList<CellPos> forced;    // the forced slots: a break after row `row`, after column `col`; -1 empty
    QList<CellPos> automatic; // the first row / column of each further printed band; ends at both values < 1
};

// An embedded chart or object as the grid places it: its page (0: every page) and its rectangle in points from
// the table's top-left corner.
struct EmbeddedItemPlacement
{
    int index = -1; // in the report's list of items, drawn first to last
    int page = 0;
    QRect rect;
    bool opaque = true;
    bool border = true;
    bool selected = false;
    // A chart's recorded picture, played into the rectangle; empty for other items.
    QByteArray picture;
};

// What a report keeps of its last print dialog: the page range (0: all), the copies and the collation.
struct StoredPrintChoices
{
    int fromPage = 0;
    int toPage = 0;
    int copies = 0;
    bool collate = false;
};

class IReportViewModel
{
public:
    virtual ~IReportViewModel() = default;

    // --- state
    virtual bool HasTable() const = 0;
    // Data state (true) or format state.
    virtual bool IsDataState() const = 0;
    // The current page (1-based; 0 in format state) and the number of pages as last read from the table.
    virtual int GetCurrentPage() const = 0;
    virtual int GetPageCount() const = 0;
    virtual VarAreaInfo GetVarAreaInfo() const = 0;
    // The table size with the variable area's repeats added; the repeat count less one (0 without an area).
    virtual int GetExpandedTableSize(int& rows, int& cols) const = 0;
    virtual ReportViewState GetViewState() const = 0;
    virtual void SetViewState(const ReportViewState& state) = 0;
    // Every view of the document is asked to update, `sender` (when given) included.
    virtual void UpdateAllViews(IReportView* sender, int hint = 0, const void* hintObject = nullptr) = 0;

    // --- selection
    virtual DocSelection GetSelection() const = 0;
    virtual void SetSelection(const DocSelection& selection) = 0;

    // --- sizes
    // Row and column counts without variable-area repeats; false without a table.
    virtual bool GetTableSize(int& rows, int& cols) const = 0;
    // Checks the size rights, sets the size and resets the selection: 1, or 0 after the refusing message.
    [[nodiscard]] virtual int SetTableSize(int rows, int cols) = 0;
    // One row height or column width in points: 1, or 0 after the message.
    [[nodiscard]] virtual int SetRowHeight(int row, int height) = 0;
    [[nodiscard]] virtual int SetColumnWidth(int col, int width) = 0;
    virtual int GetRowHeight(int row) const = 0;
    virtual int GetColumnWidth(int col) const = 0;

    // --- cell queries
    // The RGB of a palette index 0-15 (entry 0 outside).
    virtual Rgb GetPaletteColor(int index) const = 0;
    virtual Rgb GetCellTextColor(int row, int col) const = 0;
    // Text-drawing flags: horizontal 0 left, 1 centre, 2 right; 0x20 top, 0x24 centred, 0x28 bottom (single
    // line); 0x10 word break.
    virtual int GetCellDrawFormat(int row, int col) const = 0;
    virtual CellNumberFormat GetCellNumberFormat(int row, int col) const = 0;
    // The fill pattern (0-5) and the background colour; returns the colour's palette index.
    virtual int GetCellBackground(int row, int col, int& pattern, Rgb& color) const = 0;
    // 0 or 1 numeric, 2 character, 3 table style.
    virtual int GetCellType(int row, int col) const = 0;
    // Right edge in bits 0-3, left 4-7, bottom 8-11, top 12-15 (styles 0-7).
    virtual int GetCellBorderStyles(int row, int col) const = 0;
    virtual CellFont GetCellFont(int row, int col) const = 0;
    // The cell of keyword kind 0-8; false when not placed.
    virtual bool GetKeywordCellPos(int kind, int& row, int& col) const = 0;
    // The label text of keyword kind 0-8 as the grid shows it; `bare` without its caption.
    virtual QString FormatKeywordText(int kind, bool bare) const = 0;
    // The display offset of keyword kind 0-8 in points, and the palette index of the keyword texts.
    virtual int GetKeywordOffset(int kind) const = 0;
    virtual int GetKeywordColorIndex() const = 0;
    // 0 no formula, 1 a formula, 2 a formula text that is in error.
    virtual int GetCellFormulaState(int row, int col) const = 0;
    virtual bool GetCellFormulaText(int row, int col, QString& text) const = 0;
    // The combined cell that holds (row, col).
    virtual bool GetCombinedCellRange(int row, int col, CellRect& range) const = 0;
    virtual bool IsCombinedCell(int row, int col) const = 0;
    // The text of a table-style cell, of a character cell on the current page, the number of a numeric cell on
    // the current page; false when the cell has another type (or no value).
    virtual bool GetStyleCellText(int row, int col, QString& text) const = 0;
    virtual bool GetCharCellText(int row, int col, QString& text) const = 0;
    virtual bool GetNumericCellValue(int row, int col, double& value) const = 0;
    virtual int GetDiagonalLineCount() const = 0;
    virtual QList<CellDiagonal> GetDiagonalLines() const = 0;
    // The current page's tick-line range; false when none.
    virtual bool GetPageTickLines(CellRect& range) const = 0;

    // --- input
    // Stores typed text into the current cell: type 1 numeric, 2 character, 3 table style; 1, or 0 when refused.
    [[nodiscard]] virtual int SetCurrentCellValue(const QString& text, int type) = 0;
    // Whether read-only protection locks operation `key` (0-6) at the current cell.
    virtual bool IsOperationLocked(int key) const = 0;

    // --- report view and frames (each with a default body, so the document adds them as its work brings them)
    // The view asks for sizes and cells by its own indexes, the variable area expanded.
    // The whole-row and whole-column marking of the selection, which the headers show.
    virtual bool IsWholeRowsMarked() const { return false; }
    virtual bool IsWholeColumnsMarked() const { return false; }
    virtual PageBreakMarks GetPageBreaks() const { return {}; }
    // Printing: the table's page setup, and the automatic page breaks of the last pagination (each entry as
    // PageBreakMarks::automatic holds them), which replace the earlier ones.
    virtual PrintSettings GetPageSetup() const { return {}; }
    virtual void SetAutomaticPageBreaks(const QList<CellPos>& breaks) { (void)breaks; }
    // The forced page-break slots (each as PageBreakMarks::forced holds them) and the show flag.
    virtual void SetForcedPageBreaks(const QList<CellPos>& slots) { (void)slots; }
    virtual void SetPageBreaksShown(bool shown) { (void)shown; }
    virtual QList<EmbeddedItemPlacement> GetEmbeddedItems() const { return {}; }
    // The item that the report's views have selected (its EmbeddedItemPlacement::index), -1 none.
    virtual int GetSelectedItem() const { return -1; }
    virtual void SetSelectedItem(int index) { (void)index; }
    // Moves or resizes item `index` to `rect` (the units of EmbeddedItemPlacement::rect) and marks the report
    // modified; false when it stays (no such item, or another program's object). Not a status: an item that
    // stays is no failure to report.
    virtual bool SetEmbeddedItemRect(int index, const QRect& rect)
    {
        (void)index;
        (void)rect;
        return false;
    }
    // Keeps the table's total width and height in pixels (the first view's, at its zoom).
    virtual void SetTableExtent(int width, int height)
    {
        (void)width;
        (void)height;
    }
    // The state switches of the child frame (CZaqsDoc::SwitchToDataState, CZaqsDoc::EnterFormatDesign with its
    // password question): true when the document is in the state asked for afterwards.
    [[nodiscard]] virtual bool SwitchToDataState() { return IsDataState(); }
    [[nodiscard]] virtual bool EnterFormatDesign() { return !IsDataState(); }
    // Makes `page` the current and shown page in data state and applies it (CZaqsDoc::ApplyCurrentPage).
    virtual void ShowPage(int page) { (void)page; }
    // The chart window of this report is open: the report window does not close meanwhile.
    virtual bool IsChartWindowOpen() const { return false; }
    // The report's read-only protection; none while it has none, unless `make` asks for one to be made.
    virtual CReadOnlyOperations* GetReadOnlyOperations(bool make)
    {
        (void)make;
        return nullptr;
    }
    // The report's window became active (the interpreter's commands act on this document and its table) or
    // lost activation (they act on none).
    virtual void SetInterpreterCurrent(bool current) { (void)current; }

    // --- typing, mouse and keys in the grid, printing
    // The report's file; empty while it has never been saved.
    virtual QString GetReportPath() const { return {}; }
    // The document has changed (the view's zoom and display style are saved with it).
    virtual void MarkModified() {}
    // The print choices the report keeps for printing at once: copies 0 when it keeps none.
    virtual StoredPrintChoices GetStoredPrintChoices() const { return {}; }
    // Marks the selection as whole rows, whole columns or neither (the headers show the marking).
    virtual void SetWholeLineMarks(bool rows, bool columns)
    {
        (void)rows;
        (void)columns;
    }
    // The fill drag: fills `range` from `source` (the selection it was dragged from); `mode` 1 continues
    // series. 1, or 0 when nothing was filled.
    [[nodiscard]] virtual int AutoFillByDrag(const CellRect& range, const CellRect& source, int mode)
    {
        (void)range;
        (void)source;
        (void)mode;
        return 0;
    }
    // The formula dialog of the current cell.
    virtual void OnEditCellFormula() {}
    // The clearing-by-key flag, set while the Delete key's Clear command runs.
    virtual void SetClearingByKey(bool on) { (void)on; }
};
