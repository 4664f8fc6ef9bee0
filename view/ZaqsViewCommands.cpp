// The report view's own commands: zoom, display style, table size, select all, the page keys, and printing
// (print, print at once, preview, data only, print setup) through one print job.
#include "view/ZaqsView.h"

#include "document/CommandIds.h"
#include "document/GridPalette.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "view/PdfOutput.h"
#include "view/ReportPrintJob.h"
#include "view/ViewUnits.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScopeGuard>

namespace {
// The grid colour the display style dialog chose last, for a grid colour outside the palette.
int s_nLastGridColourIndex = 0;
} // namespace

// Binds each command id to a handler and, for most, to a lambda that sets the enabled state. The
// lambdas capture this view and read the model when they run, so they follow later changes of the
// table, its state and the page-break display. The paging commands and print setup have no
// enabling lambda; StepTablePage checks the state itself.
void CZaqsView::InstallCommands()
{
    // These three rules differ in the state they ask for: the table's size may be changed only in
    // the format state, while printing data only and the HTML export need a data page.
    const auto inFormatState = [this](CCmdUI& ui) { ui.Enable(m_model.HasTable() && !m_model.IsDataState()); };
    const auto withTable = [this](CCmdUI& ui) { ui.Enable(m_model.HasTable()); };
    const auto inDataState = [this](CCmdUI& ui) { ui.Enable(m_model.HasTable() && m_model.IsDataState()); };
    m_commands.Add(CommandId::SelectAll, [this] { OnSelectAll(); UpdateNameBox(true); }, withTable)
        .Add(CommandId::Zoom, [this] { OnZoom(); }, withTable)
        .Add(CommandId::DisplayStyle, [this] { OnDisplayStyle(); }, withTable)
        .Add(CommandId::TableSize, [this] { OnTableSize(); }, inFormatState)
        .Add(kPreviousTablePage, [this] { StepTablePage(-1); })
        .Add(kNextTablePage, [this] { StepTablePage(+1); })
        .Add(CommandId::FilePrint, [this] { OnFilePrint(false); }, withTable)
        .Add(CommandId::PrintDataOnly, [this] { OnFilePrint(true); }, inDataState)
        .Add(CommandId::FilePrintDirect, [this] { OnFilePrintDirect(); }, withTable)
        .Add(CommandId::FilePrintPreview, [this] { OnFilePrintPreview(); }, withTable)
        .Add(CommandId::FilePrintSetup, [this] { OnFilePrintSetup(); })
        .Add(CommandId::ForcePageBreak, [this] { OnForcePageBreak(); }, withTable)
        .Add(CommandId::ShowPageBreaks, [this] { OnShowPageBreaks(); },
             [this](CCmdUI& ui) {
                 // The check mark shows the model's stored flag, so it stays right after a
                 // pagination failure in OnShowPageBreaks has left the breaks hidden.
                 ui.Enable(m_model.HasTable());
                 ui.SetCheck(m_model.GetPageBreaks().shown ? 1 : 0);
             })
        .Add(CommandId::ClearPageBreaks, [this] { OnClearPageBreaks(); }, withTable)
        .Add(CommandId::ExportXml, [this] { OnExportXml(); }, withTable)
        .Add(CommandId::ExportHtml, [this] { OnExportHtml(); }, inDataState)
        .Add(CommandId::InterfaceProgram, [this] { OnInterfaceProgram(); }, inDataState)
        .Add(CommandId::WindowSplit, [this] { if (m_pPaneHost) m_pPaneHost->SplitWindow(); },
             [this](CCmdUI& ui) { ui.Enable(m_pPaneHost != nullptr); });
}

// --- the data-interface program -----------------------------------------------------------------------------

void CZaqsView::OnInterfaceProgram()
{
    GlobalServices().GetAppDialogs()->ShowInterfaceProgram({GlobalServices().m_strInterfaceFilePath});
}

// --- zoom and display style -------------------------------------------------------------------------------------

void CZaqsView::OnZoom()
{
    ZoomFields fields;
    fields.percent = ZoomFields::PercentOfFactor(m_fZoom);
    const std::optional<ZoomFields> chosen = GlobalServices().GetAppDialogs()->AskZoom(fields);
    if (!chosen)
        return;
    // Reached only when the dialog was accepted; cancelling gives an empty optional and leaves
    // both the zoom and the modified mark alone.
    m_model.MarkModified();
    ApplyZoomPercent(chosen->percent);
}

void CZaqsView::OnDisplayStyle()
{
    ReportViewState state = m_model.GetViewState();
    DisplayStyleFields fields;
    // Bit 0 of the flags holds the standard-colours choice. Hidden headers have no flag of their
    // own: a stored height or width of 0 means hidden.
    fields.standardColors = (state.flags & 1) ? 1 : 0;
    fields.hideColumnHeaders = state.columnHeaderHeight == 0 ? 1 : 0;
    fields.hideRowHeaders = state.rowHeaderWidth == 0 ? 1 : 0;
    // A negative index means the current grid colour is not in the palette, so the dialog opens on
    // the colour chosen last instead of on an invalid entry.
    const int index = GridPaletteIndex(m_gridColour);
    fields.gridColor = index >= 0 ? index : s_nLastGridColourIndex;
    const std::optional<DisplayStyleFields> chosen = GlobalServices().GetAppDialogs()->AskDisplayStyle(fields);
    if (!chosen)
        return;
    ApplyDisplayStyle(*chosen);
}

// Writes the dialog's choices into a fresh copy of the view state and hands the whole state back
// to the model, so that fields the dialog doesn't cover keep their values.
void CZaqsView::ApplyDisplayStyle(const DisplayStyleFields& style)
{
    ReportViewState state = m_model.GetViewState();
    // Only bit 0 changes: flags of 6 become 7 with standard colours, and 7 goes back to 6 without
    // them.
    state.flags = quint8(style.standardColors ? (state.flags | 1) : (state.flags & ~1));
    // An index outside the palette keeps the state's present colour and the remembered index, so
    // the palette is never read out of range.
    if (style.gridColor >= 0 && style.gridColor < kGridPaletteSize) {
        s_nLastGridColourIndex = style.gridColor;
        state.gridColor = GridPaletteColor(style.gridColor);
    }
    // Showing a header again can't restore its old size, since hiding stored a 0; the size is
    // worked out anew from the current zoom factor.
    state.columnHeaderHeight = quint16(style.hideColumnHeaders ? 0 : ViewUnits::ColumnHeaderHeight(m_fZoom));
    state.rowHeaderWidth = quint16(style.hideRowHeaders ? 0 : ViewUnits::RowHeaderWidth(m_fZoom));
    m_model.SetViewState(state);
    SetZoomFactor(state);
    m_model.UpdateAllViews(nullptr);
    m_model.MarkModified();
}

// --- table size ---------------------------------------------------------------------------------------------------

void CZaqsView::OnTableSize()
{
    // Repeats the command's enabling rule, so a call that comes by another way than an enabled
    // command also stops here.
    if (!m_model.HasTable() || m_model.IsDataState())
        return;
    TableSizeFields fields;
    fields.rows = m_nRowCount;
    fields.columns = m_nColumnCount;
    const std::optional<TableSizeFields> chosen = GlobalServices().GetAppDialogs()->AskTableSize(fields);
    if (chosen)
        ApplyTableSize(chosen->rows, chosen->columns);
}

// Returns true only when the model took the new size. The steps after that bring the view back
// inside the new table: first the counts, then scrolling and selection, then scroll ranges, items
// and page breaks, which depend on the new geometry.
bool CZaqsView::ApplyTableSize(int rows, int columns)
{
    // The document decides first: a refused size leaves the view as it was.
    if (m_model.SetTableSize(rows, columns) != 1)
        return false;
    // The counts are read back from the model, so the view holds the size that is really in force
    // and not merely the one asked for.
    m_model.GetTableSize(m_nRowCount, m_nColumnCount);
    const CGridGeometry geometry = Geometry();
    // After shrinking, the first visible line may no longer exist. With a last row index of 9, a
    // view scrolled to row 30 goes back to row 9.
    if (m_nFirstVisibleRow > geometry.Rows().LastIndex())
        SetFirstVisibleRow(geometry.Rows().LastIndex());
    if (m_nFirstVisibleColumn > geometry.Columns().LastIndex())
        SetFirstVisibleColumn(geometry.Columns().LastIndex());
    // The old selection may lie outside a smaller table, so the first cell is selected in either
    // case.
    m_model.SetSelection(CellSelection(0, 0));
    ResetScrollRanges();
    StoreTableExtent();
    // Items are limited to the sheet's size, so this has to come after the model has its new size.
    ClampItemRects();
    m_bPaneSyncPending = 1;
    if (m_model.GetPageBreaks().shown)
        Paginate();
    m_model.UpdateAllViews(nullptr);
    return true;
}

// --- page keys ----------------------------------------------------------------------------------------------------

void CZaqsView::StepTablePage(int step)
{
    if (!m_model.HasTable() || !m_model.IsDataState())
        return;
    const int page = m_model.GetCurrentPage() + step;
    if (page < 1 || page > m_model.GetPageCount())
        return;
    m_model.ShowPage(page);
    m_model.UpdateAllViews(nullptr);
    UpdateEditBar(true);
    UpdateNameBox(true);
}

// --- printing -----------------------------------------------------------------------------------------------------

QPrinter& CZaqsView::Printer()
{
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        UseDefaultPrinter(*m_pPrinter);
    }
    return *m_pPrinter;
}

// Runs one job and returns whether it was printed or written. The caller must have read copies and
// collation into the options beforehand, because the printer's own settings for them are reset
// here.
bool CZaqsView::RunPrintJob(QPrinter& printer, const PrintJobOptions& options)
{
    CReportPrintJob job(m_model, options);
    // The program prints the copies itself.
    printer.setCopyCount(1);
    printer.setCollateCopies(false);
    bool printed = false;
    QString error;
    // With the PDF format and a file name the output goes through PdfOutput, which reports
    // failures by its own result and text; any other target is painted by the job directly.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        printed = PdfOutput::WritePdf(job, printer.outputFileName(), error) == PdfOutput::Result::Written;
    } else {
        printed = job.Run(printer);
        error = job.ErrorText();
    }
    // A failure without an error text shows no message; the caller learns of it only from the
    // return value.
    if (!printed && !error.isEmpty())
        ShowMessageBox(error);
    m_bPaginationFailed = 0;
    m_model.UpdateAllViews(nullptr);
    return printed;
}

// Translates the printer's settings into job options. Without a page range the options keep their
// default pages; otherwise the first page is at least 1 and the last is never before the first, so
// 5 to 3 becomes 5 to 5 and 0 to 0 becomes 1 to 1.
PrintJobOptions CZaqsView::OptionsOf(const QPrinter& printer, bool dataOnly) const
{
    PrintJobOptions options;
    options.copies = qMax(1, printer.copyCount());
    options.collate = printer.collateCopies();
    options.dataOnly = dataOnly;
    // Holds the single item that PrintItem asks for, or -1 when the report itself is printed.
    options.item = m_nPrintedItem;
    if (printer.printRange() == QPrinter::PageRange) {
        options.fromPage = qMax(1, printer.fromPage());
        options.toPage = qMax(options.fromPage, printer.toPage());
    }
    return options;
}

void CZaqsView::OnFilePrint(bool dataOnly)
{
    QPrinter& printer = Printer();
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The options are built while the printer still has the dialog's copy count; RunPrintJob sets
    // it to 1 afterwards, so 3 copies come from the job and are not multiplied by the printer.
    RunPrintJob(printer, OptionsOf(printer, dataOnly));
}

void CZaqsView::OnFilePrintDirect()
{
    // The report's stored choices give the range, the copies and the collation; where the output goes is the
    // printer's own business, never the report's.
    const StoredPrintChoices stored = m_model.GetStoredPrintChoices();
    PrintJobOptions options;
    // A stored copy count of 0 means there are no stored choices, and the job then runs with the
    // default options.
    if (stored.copies > 0) {
        options.copies = stored.copies;
        options.collate = stored.collate;
        options.fromPage = stored.fromPage;
        options.toPage = stored.toPage;
    }
    QPrinter& printer = Printer();
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        // The PDF printer without a file asks for none here: there is nowhere to print at once.
        ShowMessageBox(PdfOutput::FailureText());
        return;
    }
    RunPrintJob(printer, options);
}

void CZaqsView::OnFilePrintPreview()
{
    QPrinter& printer = Printer();
    QPrintPreviewDialog dialog(&printer, this);
    // The dialog can ask for painting more than once, for instance after a change of paper or
    // orientation, so each request builds a new job with options read from the printer it passes.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        CReportPrintJob job(m_model, OptionsOf(*target, false));
        if (!job.Run(*target) && !job.ErrorText().isEmpty())
            ShowMessageBox(job.ErrorText());
    });
    dialog.exec();
    // Pagination runs again once the preview has closed, but not when it is already marked as
    // failed, which avoids repeating the failure.
    if (!m_bPaginationFailed)
        Paginate();
    m_model.UpdateAllViews(nullptr);
}

// Prints or previews one item by setting m_nPrintedItem, which OptionsOf copies into the job's
// options. The guard puts -1 back on every way out, a cancelled dialog included; without it the
// next report print would still be limited to this item.
void CZaqsView::PrintItem(int item, bool preview)
{
    m_nPrintedItem = item;
    const auto printReportAgain = qScopeGuard([this] { m_nPrintedItem = -1; });
    if (preview)
        OnFilePrintPreview();
    else
        OnFilePrint(false);
}

void CZaqsView::OnFilePrintSetup()
{
    // Clearing the mark gives pagination a new try. If it still fails, the dialog isn't opened.
    m_bPaginationFailed = 0;
    if (Paginate() < 0)
        return;
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
    // The paper, margins or orientation may have changed in the dialog, so the breaks are worked
    // out again; this happens after a cancel too.
    Paginate();
    m_model.UpdateAllViews(nullptr);
}

// --- page breaks --------------------------------------------------------------------------------------------------

QList<CellPos> CZaqsView::ForcedBreakSlotsInTable() const
{
    QList<CellPos> slots = m_model.GetPageBreaks().forced;
    while (slots.size() < kForcedPageBreakSlots)
        slots.append(CellPos{-1, -1});
    const CGridGeometry geometry = Geometry();
    for (CellPos& slot : slots) {
        // A break after the last line would have nothing behind it. With a last index of 9, a
        // stored 9 or more becomes -1 and 8 stays.
        if (slot.row >= geometry.Rows().LastIndex())
            slot.row = -1;
        if (slot.col >= geometry.Columns().LastIndex())
            slot.col = -1;
    }
    return slots;
}

bool CZaqsView::CheckForcedPageBreaks() const
{
    const CellRect selected = m_model.GetSelection().Rect();
    for (const CellPos& slot : ForcedBreakSlotsInTable()) {
        // A break before the selection is stored as the line ahead of it: a selection from row 5
        // matches a slot with row 4. The test for 0 or more is needed because a selection from row
        // 0 would otherwise match the free slots, which hold -1.
        if ((slot.row >= 0 && slot.row == selected.firstRow - 1) || (slot.col >= 0 && slot.col == selected.firstCol - 1))
            return true;
    }
    return false;
}

int CZaqsView::BreakBefore(int first, VarAreaInfo::Kind kind) const
{
    // No break inside the shown lines of a variable area, except before its first line.
    const VarAreaInfo area = m_model.GetVarAreaInfo();
    if (area.kind == kind && m_model.IsDataState() && first > area.firstLine &&
        first <= area.firstLine + area.usedMinusOne)
        return -1;
    return first - 1;
}

// Sets or removes the forced breaks right before the selection's first row and column. The slots
// are changed as a local copy and stored in one call, and pagination follows so that it works with
// the new breaks.
void CZaqsView::OnForcePageBreak()
{
    if (!m_model.HasTable())
        return;
    m_model.SetPageBreaksShown(true);
    const CellRect selected = m_model.GetSelection().Rect();
    QList<CellPos> slots = ForcedBreakSlotsInTable();
    // A break right before the selection is taken away again: the command toggles.
    bool removed = false;
    // All slots are searched, and the row and the column are tested separately, so one command can
    // take away a row break and a column break together.
    for (CellPos& slot : slots) {
        if (slot.row >= 0 && slot.row + 1 == selected.firstRow) {
            slot.row = -1;
            removed = true;
        }
        if (slot.col >= 0 && slot.col + 1 == selected.firstCol) {
            slot.col = -1;
            removed = true;
        }
    }
    if (!removed) {
        const int rowBreak = BreakBefore(selected.firstRow, VarAreaInfo::Rows);
        const int columnBreak = BreakBefore(selected.firstCol, VarAreaInfo::Columns);
        const auto place = [&slots](int value, bool row) {
            if (value < 0)
                return;
            for (CellPos& slot : slots) {
                qint16& line = row ? slot.row : slot.col;
                // A slot whose row is taken can still have a free column, so the two breaks may
                // end up in different slots. When no slot is free in the wanted direction, the
                // break isn't added.
                if (line < 0) {
                    line = qint16(value);
                    return;
                }
            }
        };
        place(rowBreak, true);
        place(columnBreak, false);
    }
    m_model.SetForcedPageBreaks(slots);
    Paginate();
    if (!removed)
        m_model.MarkModified();
    m_model.UpdateAllViews(nullptr);
}

void CZaqsView::OnShowPageBreaks()
{
    if (m_model.GetPageBreaks().shown) {
        m_model.SetPageBreaksShown(false);
    } else {
        m_bPaginationFailed = 0;
        // The breaks are shown only if pagination succeeds; a negative result keeps them hidden.
        m_model.SetPageBreaksShown(Paginate() >= 0);
    }
    m_model.UpdateAllViews(nullptr);
}

void CZaqsView::OnClearPageBreaks()
{
    // Each slot is set to -1 in both directions. Whether breaks are shown at all isn't touched, so
    // the automatic ones may still be drawn.
    m_model.SetForcedPageBreaks(QList<CellPos>(kForcedPageBreakSlots, CellPos{-1, -1}));
    Paginate();
    m_model.MarkModified();
    m_model.UpdateAllViews(nullptr);
}
