/*
 * Runs a report document around one table and a list of embedded items. It switches the table
 * between format and data state, keeps the page, the selection and the current chart in step with
 * it, and replays typed input from the undo ring. Page 0 stands for format state and pages from 1
 * for data state. The selection counts rows and columns from 0, while the table and the undo
 * records count from 1, so values are shifted wherever the two meet. The interpreter is handed
 * plain pointers to the document and its table, which are withdrawn before either is destroyed.
 */
#include "document/ZaqsDoc.h"

#include "command/ShlInterpreter.h"
#include "document/CellAttrCommand.h"
#include "document/CommandStateRules.h"
#include "document/CommandIds.h"
#include "document/DocTemplate.h"
#include "document/DocumentEnvironment.h"
#include "document/DocumentTexts.h"
#include "document/ForeignItem.h"
#include "document/GraphItem.h"
#include "document/IReportView.h"
#include "model/A1Reference.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "model/ReadOnlyOperations.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/TableStructure.h"
#include "model/TableWriteCheck.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The names of the seven read-only operations, by key.
constexpr int kOperationNameIds[] = {63208, 63209, 63212, 63213, 63215, 63216, 63214};
// Bounds the keys that index the list above, so the two must change together.
constexpr int kOperationCount = 7;

CellRect ChartDataArea(const CGraphItem& chart)
{
    // The lines of this rectangle count from 0; UpdateChartsForCell takes 1 off its row and column
    // before testing them against it.
    const ChartSettings& settings = chart.settings;
    return CellRect{settings.FirstRow(), settings.FirstCol(), settings.LastRow(), settings.LastCol()};
}

// Whether the table did what a switch of state asked; a failed write of the report is shown and fails the run,
// a refusal only keeps the state as it is.
bool TableTook(int status)
{
    if (status == TableStatus::kOk)
        return true;
    (void)CheckTableStorage(status);
    return false;
}

} // namespace

CZaqsDoc::CZaqsDoc()
{
    m_archive.creationTime = QDateTime::currentDateTimeUtc();
    InstallCommands();
}

CZaqsDoc::~CZaqsDoc()
{
    // The table is closed here in the body, before the destruction of the members takes the
    // working copy away.
    ReleaseTable();
    // The interpreter forgets a document that goes away; the working copy goes with the member.
    if (CShlInterpreter* interpreter = GetShlInterpreter()) {
        // Another document that has become current in the meantime keeps its place in the
        // interpreter.
        if (interpreter->GetInterpreterDocument() == this) {
            interpreter->SetCurrentDocument(nullptr);
            interpreter->UseDocumentTable();
        }
    }
}

void CZaqsDoc::ReleaseTable()
{
    // A second call finds no table and does nothing, so the destructor may call this after an
    // earlier release.
    if (!m_pTable)
        return;
    CloseTable();
    // The user's file is let go once the working copy is closed.
    if (m_bLockHeld && QFileInfo(m_strReportFile).suffix().compare(u"rep", Qt::CaseInsensitive) == 0 &&
        QFileInfo::exists(m_strReportFile))
        GlobalServices().m_fileService.UnlockReportFile(m_strReportFile);
    m_bLockHeld = false;
}

void CZaqsDoc::CloseTable()
{
    // The interpreter is told to forget the table while the pointer is still valid; after the
    // reset it would be left with the address of a destroyed object.
    CTable* table = m_pTable.get();
    table->DropFormatChanges();
    table->CloseStreams();
    if (CShlInterpreter* interpreter = GetShlInterpreter())
        interpreter->ForgetTable(table);
    m_pTable.reset();
}

void CZaqsDoc::BecomeCurrentDocument()
{
    // Document and table are set separately and have to match. Without a table the interpreter is
    // given a null one.
    if (CShlInterpreter* interpreter = GetShlInterpreter()) {
        interpreter->SetCurrentDocument(this);
        interpreter->SetCurrentTable(m_pTable.get());
    }
}

void CZaqsDoc::InstallCommands()
{
    // The handlers capture `this`, so the command list must not be used after the document is
    // gone.
    m_commands.Add(CommandId::FileClose, [this] { OnFileClose(); });
    // A save that fails says so itself.
    m_commands.Add(CommandId::FileSave, [this] { (void)DoFileSave(); });
    m_commands.Add(CommandId::FileSaveAs, [this] { (void)DoSave(QString()); });
    m_commands.Add(CommandId::SavePageAs, [this] { OnSavePageAs(); },
                   [this](CCmdUI& ui) { ui.Enable(HasTable() && m_bDataState); });
    m_commands.Add(CommandId::EditUndo, [this] { OnEditUndo(); });
    m_commands.Add(CommandId::EditRedo, [this] { OnEditRedo(); });
    InstallRecalcCommands();
    InstallCheckCommands();
    m_commands.Add(CommandId::ImportReportXml, [this] { OnImportReportXml(); });
    m_commands.Add(CommandId::ImportSpreadsheetXml, [this] { OnImportSpreadsheetXml(); });
    m_commands.Add(CommandId::ExportOtherSoftware, [this] { OnExportOtherSoftware(); },
                   [this](CCmdUI& ui) { ui.Enable(HasTable()); });
    CCellAttrCommand::AddCommand(m_commands, *this);
    InstallStructureCommands();
    InstallFormatCommands();
    InstallPageCommands();
    InstallAuditCommands();
    InstallFillCommands();
    InstallSortLineCommands();
    InstallDeleteLineCommands();
    InstallLayoutCommands();
    InstallCollectCommands();
    InstallKeywordCommands();
    InstallLedgerCommands();
    InstallFormulaCommands();
    InstallFindCommands();
    InstallCellStyleCommands();
    InstallApplyFormatCommands();
    InstallConsolidationCommands();
    InstallTemplateCommands();
    CCommandStateRules::AddTo(m_commands, *this);
    // The object verbs keep the state their item gives them.
    m_commands.AddUpdate({CommandId::OleVerbFirst}, [](CCmdUI&) {});
}

void CZaqsDoc::RefreshAfterImport()
{
    RefreshStructure();
    (void)SwitchToDataState(false); // an import that the table refused to leave format state with stays there
}

void CZaqsDoc::OnImportReportXml()
{
    // The data pass runs after the refresh and changes the report again.
    if (GlobalServices().GetDataExchange()->ImportReportXml(m_pTable.get(), [this] { RefreshAfterImport(); }) != 0)
        SetModifiedFlag(true);
}

void CZaqsDoc::OnImportSpreadsheetXml()
{
    // A spreadsheet that does not load has been shown and leaves the report as it was.
    (void)GlobalServices().GetDataExchange()->ImportSpreadsheetXml(m_pTable.get(), [this] { RefreshAfterImport(); });
}

void CZaqsDoc::OnExportOtherSoftware()
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::OpenOrName;
    request.title = LoadResString(DocumentText::kExportSetTitle);
    request.filter = LoadResString(DocumentText::kExportSetFilter);
    request.defaultExtension = QStringLiteral("ini");
    IAppDialogs& dialogs = *GlobalServices().GetAppDialogs();
    const std::optional<QString> index = dialogs.ChooseFile(request);
    if (!index)
        return;
    // The second dialog is given the folder of the chosen index file. Cancelling either dialog
    // ends the command before the state is switched or anything is exported.
    const std::optional<QString> dataFile = dialogs.AskExportFileName(QFileInfo(*index).absolutePath());
    if (!dataFile || !HasTable())
        return;
    // The export writes the pages' values: the document leaves format state with its table.
    if (!m_bDataState) {
        // No recalculation is asked for on the way to data state. When the table refuses to leave
        // format state, nothing is exported.
        if (SwitchToDataState(false) == 0)
            return;
        UpdateAllViews(nullptr);
    }
    // An index or data file that cannot be written has been shown by the export.
    (void)GlobalServices().GetDataExchange()->ExportReportToSet(m_pTable.get(), *index, *dataFile);
}

void CZaqsDoc::OnFileClose()
{
    if (CDocTemplate* docTemplate = GetDocTemplate())
        (void)docTemplate->CloseDocumentAsked(this, IUiHost::Answer::No); // kept open when the user says so
}

bool CZaqsDoc::CanCloseFrame()
{
    // A running calculation refuses the close silently, while an open chart window says why.
    if (m_bCalculating)
        return false;
    if (m_bChartWindowOpen) {
        ShowMessageBox(LoadResString(DocumentText::kChartWindowOpen));
        return false;
    }
    return true;
}

void CZaqsDoc::DeleteContents()
{
    // The chart index and the selected pointer refer into the list, so they are reset together
    // with it.
    m_archive.items.clear();
    m_nCurrentChart = -1;
    m_pSelectedItem = nullptr;
}

// --- state ------------------------------------------------------------------------------------------------

int CZaqsDoc::SwitchToFormatState()
{
    // Returns 1 once format state holds and 0 when there is no table or it refuses. The selection
    // is folded before the switch, and the state flag and page change only after the table has
    // agreed.
    if (!m_pTable)
        return 0;
    // Rows (columns) among the variable area's later repeats move to the area's start: format state shows
    // one repeat only.
    const VarAreaInfo area = GetVarAreaInfo();
    if (area.kind != VarAreaInfo::None) {
        auto fold = [&area](qint16& line) {
            if (line > area.firstLine && line < area.firstLine + area.repeatCount)
                line = qint16(area.firstLine);
        };
        const bool rows = area.kind == VarAreaInfo::Rows;
        for (CellPos* cell : {&m_selection.active, &m_selection.start, &m_selection.end})
            fold(rows ? cell->row : cell->col);
    }
    // A table already in format state is not asked again, but the fields below are still brought
    // in line with it.
    if (!m_pTable->IsInFormatState() && !TableTook(m_pTable->EnterFormatState()))
        return 0;
    m_bDataState = false;
    // CreateComItem recognises format state by this 0 and refuses to make a chart.
    m_nCurrentPage = 0;
    ClampSelection();
    return 1;
}

int CZaqsDoc::EnterFormatDesign(bool askPassword)
{
    // The questions come before the switch, so each refusal leaves the state as it was. Cockpit
    // mode ends the attempt, whereas the consolidation client kind only shows its message and goes
    // on.
    if (!m_pTable)
        return 0;
    if (GlobalServices().m_fileService.m_bCockpitMode) {
        ShowMessageBox(LoadResString(DocumentText::kCockpitNoDesign));
        return 0;
    }
    if (m_nFileKind == kConsClientFileKind)
        ShowMessageBox(LoadResString(DocumentText::kConsClientDesign));
    const QString password = m_pTable->GetPassword(0);
    // An empty password means that there is nothing to ask for, even when the caller wants the
    // question.
    if (askPassword && !password.isEmpty()) {
        const std::optional<QString> typed = DocumentDialogs().AskFormatPassword({});
        // A cancelled dialog ends without a message; only a wrong entry is reported.
        if (!typed)
            return 0;
        if (*typed != password) {
            ShowMessageBox(LoadResString(DocumentText::kWrongFormatPassword));
            return 0;
        }
    }
    return SwitchToFormatState();
}

int CZaqsDoc::SwitchToDataState(bool recalc)
{
    if (!m_pTable)
        return 0;
    // The interpreter gets this document and table before LeaveFormatState, which may be asked to
    // recalculate.
    BecomeCurrentDocument();
    if (m_pTable->IsInFormatState() && !TableTook(m_pTable->LeaveFormatState(recalc ? 1 : 0)))
        return 0;
    m_nPageCount = int(m_pTable->GetPageCount());
    // Data state needs a page to show, so a table without pages is given one. When that fails, the
    // method returns before the document's own flag is set.
    if (m_nPageCount == 0) {
        if (!TableTook(m_pTable->AppendRowsColsPages(1, TableStructure::kPages)))
            return 0;
        m_nPageCount = int(m_pTable->GetPageCount());
        DocumentMainFrame().SetPageTabs(1, 1, true);
    }
    // Coming from format state, page 0 becomes 1; with three pages, a remembered page 5 becomes 3.
    m_nCurrentPage = std::clamp(m_nCurrentPage, 1, std::max(1, m_nPageCount));
    m_bDataState = true;
    ApplyCurrentPage();
    IMainFrameHost& frame = DocumentMainFrame();
    // The format bar is hidden in data state, except in the special startup mode.
    if (!CDocumentEnvironment::Instance().settings.specialStartupMode &&
        frame.IsControlBarVisible(IMainFrameHost::FormatBar))
        frame.ShowControlBar(IMainFrameHost::FormatBar, false);
    return 1;
}

void CZaqsDoc::ApplyCurrentPage()
{
    if (!m_pTable)
        return;
    m_nCurrentPage = std::max(1, m_nCurrentPage);
    // The page is set only when it differs, which saves the table a needless change.
    if (m_pTable->GetCurrentPage() != quint32(m_nCurrentPage))
        CheckTableWrite(m_pTable->SetCurrentPage(quint32(m_nCurrentPage))); // the table stays on the page it had
    // The page is read back from the table, because after a refused change the table's page
    // counts, not the one asked for. A table page of 0 is raised to 1.
    m_nCurrentPage = int(std::max<quint32>(1, m_pTable->GetCurrentPage()));
    m_bCurrentPageCalculated = m_pTable->IsCurrentPageCalculated() != 0;
}

void CZaqsDoc::SetCurrentPage(int page)
{
    // Format state has no pages to choose from, so the request is ignored there.
    if (!m_pTable || !m_bDataState)
        return;
    m_nCurrentPage = std::clamp(page, 1, std::max(1, m_nPageCount));
    ApplyCurrentPage();
    DocumentMainFrame().SetChildPageTabs(*this, m_nPageCount, m_nCurrentPage, true);
    UpdateAllViews(nullptr);
}

void CZaqsDoc::SyncPagesFromTable()
{
    if (!m_pTable)
        return;
    // Works the other way round from the switches above: here the table's page count, state and
    // page are taken over into the document. The selection is clamped afterwards because the
    // table's size may have changed too.
    m_nPageCount = int(m_pTable->GetPageCount());
    m_bDataState = !m_pTable->IsInFormatState();
    if (m_bDataState) {
        m_nCurrentPage = int(m_pTable->GetCurrentPage());
        ApplyCurrentPage();
    } else {
        m_nCurrentPage = 0;
    }
    ClampSelection();
    DocumentMainFrame().SetChildPageTabs(*this, m_nPageCount, m_nCurrentPage, m_bDataState);
}

void CZaqsDoc::ApplyPageSetup()
{
    if (!m_pTable)
        return;
    std::array<qint32, 12> values{};
    m_pTable->GetPageSetup(values);
    m_printSettings = PrintSettings::FromTableRecord(values);
    // The page setup goes into the print settings, while the views take their zoom from the view
    // state.
    for (IReportView* view : Views())
        view->SetZoomFactor(GetViewState());
}

void CZaqsDoc::ShowSelectionName(bool show)
{
    QString text;
    if (show && m_pTable) {
        const CellRect rect = m_selection.Rect();
        // CellArea takes the column before the row, so the fields are passed in another order than
        // in CellRect. On page 3 of data state, "@3" is added to the name.
        text = AreaName(CellArea{rect.firstCol, rect.firstRow, rect.lastCol, rect.lastRow});
        if (m_bDataState)
            text += u'@' + QString::number(m_nCurrentPage);
    }
    DocumentMainFrame().SetNameBoxText(text);
}

void CZaqsDoc::SetSelection(const DocSelection& selection)
{
    m_selection = selection;
    ClampSelection();
}

void CZaqsDoc::ClampSelection()
{
    int rows = 0, cols = 0;
    // Without a table, or with one that has no cells, the selection falls back to cell 0, 0.
    if (!m_pTable || GetExpandedTableSize(rows, cols) < 0 || rows < 1 || cols < 1) {
        m_selection = DocSelection::AtCell(0, 0);
        return;
    }
    for (CellPos* cell : {&m_selection.active, &m_selection.start, &m_selection.end}) {
        // Clamped as int and narrowed afterwards: in a table of 10 rows, row 12 becomes 9.
        cell->row = qint16(std::clamp(int(cell->row), 0, rows - 1));
        cell->col = qint16(std::clamp(int(cell->col), 0, cols - 1));
    }
    // The active cell has to lie within the selected rectangle. When it does not, the selection
    // shrinks to that one cell.
    if (!m_selection.Rect().Contains(m_selection.active.row, m_selection.active.col))
        m_selection = DocSelection::AtCell(m_selection.active.row, m_selection.active.col);
}

VarAreaInfo CZaqsDoc::GetVarAreaInfo() const
{
    VarAreaInfo info;
    if (!m_pTable)
        return info;
    const CTable::VarAreaShape area = m_pTable->VarArea();
    info.kind = qint16(area.kind);
    info.repeatCount = area.capacity;
    // The table counts the start from 1: a start of 5 gives firstLine 4.
    info.firstLine = area.start - 1;
    // The used lines are read only in data state. Three used lines give 2, and a count that cannot
    // be had gives -1.
    if (area.kind != 0 && m_bDataState)
        info.usedMinusOne = m_pTable->UsedVarAreaLines().value_or(0) - 1;
    return info;
}

int CZaqsDoc::GetExpandedTableSize(int& rows, int& cols) const
{
    // Adds the further repeats of the variable area to the table's size: 10 rows with a repeat
    // count of 5 give 14 rows and the result 4. The result is 0 without such an area and -1 when
    // the size cannot be read.
    rows = cols = 0;
    if (!GetTableSize(rows, cols))
        return -1;
    const VarAreaInfo area = GetVarAreaInfo();
    if (area.kind == VarAreaInfo::None)
        return 0;
    (area.kind == VarAreaInfo::Rows ? rows : cols) += area.repeatCount - 1;
    return area.repeatCount - 1;
}

ReportViewState CZaqsDoc::GetViewState() const
{
    if (!m_pTable)
        return m_savedViewState;
    std::array<quint32, 4> words{};
    m_pTable->GetViewState(words);
    return ReportViewState::FromWords(words);
}

void CZaqsDoc::SetViewState(const ReportViewState& state)
{
    // Kept in the document as well, because GetViewState answers from here when there is no table.
    m_savedViewState = state;
    if (m_pTable)
        m_pTable->SetViewState(state.ToWords());
}

// --- server items -----------------------------------------------------------------------------------------

void CZaqsDoc::NotifyServerItems(int hint)
{
    Q_EMIT serverItemsNotified(hint);
}

// --- undo ---------------------------------------------------------------------------------------------------

UndoRecord CZaqsDoc::CurrentCellRecord() const
{
    UndoRecord record;
    record.page = m_nCurrentPage;
    // The record counts from 1, the selection from 0: the top left cell is recorded as 1, 1.
    record.row = m_selection.active.row + 1;
    record.col = m_selection.active.col + 1;
    if (!m_pTable)
        return record;
    record.cellType = CellProperty(m_selection.active.row, m_selection.active.col, AreaProperty::kDataType, 0);
    // A cell outside the table, or on a page that cannot be read, is recorded empty.
    if (m_pTable->GetCellValue(record.value, record.row, record.col, quint32(std::max(0, m_nCurrentPage))) !=
        TableStatus::kOk)
        record.value = CellValue();
    return record;
}

void CZaqsDoc::RecordUndoBefore()
{
    // Has to run before the input changes the cell, with RecordUndoAfter following once it has.
    // Both read the active cell, so it must not move in between, or the pair would describe two
    // different cells.
    m_undo.RecordBefore(CurrentCellRecord());
}

void CZaqsDoc::RecordUndoAfter()
{
    m_undo.RecordAfter(CurrentCellRecord());
}

bool CZaqsDoc::RestoreUndoRecord(const UndoRecord& record)
{
    CellRange cell{{0, qint16(record.row), qint16(record.col)}, {0, qint16(record.row), qint16(record.col)}};
    int type = record.cellType;
    // The cell type comes back first. If that fails, format state gives up, while data state still
    // goes on to restore the value.
    if (AreaPropertyOp(*m_pTable, 1, AreaProperty::kDataType, type, cell) != 0 && !m_bDataState)
        return false;
    // An ordinary value is written only in data state, to the page of the record. In format state
    // such a record restores just the cell type.
    if (m_bDataState && record.value.type != CellValue::TableStyle) {
        if (!CheckTableStorage(m_pTable->SetCellValue(record.value, record.row, record.col, quint32(record.page))))
            return false;
    }
    else if (record.value.type == CellValue::TableStyle) {
        // Table style text belongs to the stored cell, so the row and column are mapped first. A
        // position without a stored cell is left alone and still counts as restored.
        int storedRow = 0, storedCol = 0;
        if (m_pTable->File().MapToStoredCell(record.row, record.col, storedRow, storedCol))
            m_pTable->File().SetTableStyleText(storedRow, storedCol, record.value.text);
    }
    return true;
}

void CZaqsDoc::OnEditUndo()
{
    if (!m_pTable)
        return;
    const std::optional<UndoRecord> record = m_undo.TakeUndo(m_nCurrentPage);
    if (!record)
        return;
    int rows = 0, cols = 0;
    GetExpandedTableSize(rows, cols);
    // The size is compared with the variable area expanded, since the record may lie in one of its
    // repeats.
    if (record->row > rows || record->col > cols)
        return;
    if (!RestoreUndoRecord(*record))
        return; // the failed write has been shown
    // The restored cell becomes the selection, with the record's 1-based position turned back to
    // 0-based.
    m_selection = DocSelection::AtCell(record->row - 1, record->col - 1);
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

void CZaqsDoc::OnEditRedo()
{
    if (!m_pTable)
        return;
    // The size is needed before the record is taken, because TakeRedo itself checks the cell
    // against it and keeps its position when the cell lies outside.
    int rows = 0, cols = 0;
    GetExpandedTableSize(rows, cols);
    const std::optional<UndoRecord> record = m_undo.TakeRedo(m_nCurrentPage, rows, cols);
    if (!record)
        return;
    if (!RestoreUndoRecord(*record))
        return; // the failed write has been shown
    m_selection = DocSelection::AtCell(record->row - 1, record->col - 1);
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

// --- operation rights -------------------------------------------------------------------------------------------

CReadOnlyOperations* CZaqsDoc::GetReadOnlyOperations(bool make)
{
    // With `make` false, only an existing set of operations is returned, so that a mere query does
    // not create one.
    if (!m_pTable || (!make && !m_pTable->HasReadOnlyOperations()))
        return nullptr;
    return &m_pTable->GetReadOnlyOperations();
}

bool CZaqsDoc::IsOperationLocked(int key) const
{
    // The lock is asked for at the active cell, so the answer can change as the selection moves.
    // Without a table, nothing counts as locked.
    return m_pTable &&
           m_pTable->IsOperationLocked(key, m_selection.active.row + 1, m_selection.active.col + 1) != 0;
}

bool CZaqsDoc::IsFormatCommandEnabled(int key) const
{
    // Format commands need three things at once: a table, format state and no lock on the active
    // cell.
    return m_pTable && !m_bDataState && !IsOperationLocked(key);
}

void CZaqsDoc::EnableFormatCommand(int key, CCmdUI& ui)
{
    ui.Enable(IsFormatCommandEnabled(key));
}

void CZaqsDoc::ShowOperationRefused(int key)
{
    QString name;
    // A key outside the list keeps an empty name here. With a table, the name held by its
    // operation replaces this one.
    if (key >= 0 && key < kOperationCount)
        name = LoadResString(kOperationNameIds[key]);
    if (m_pTable)
        name = m_pTable->GetReadOnlyOperations().GetOperation(key).GetName();
    ShowMessageBox(u'\'' + name + u'\'' + LoadResString(DocumentText::kOperationReadOnly) + QStringLiteral("\r\n"));
}

int CZaqsDoc::CheckTableSizeRights(int rows, int cols)
{
    int oldRows = 0, oldCols = 0;
    // A size that cannot be read refuses the change without a message.
    if (!GetTableSize(oldRows, oldCols))
        return 0;
    int locked = -1;
    auto check = [this, &locked](bool needed, int key) {
        if (needed && IsOperationLocked(key))
            locked = key;
    };
    // Keys 3 and 4 stand for more and fewer rows, 5 and 6 for more and fewer columns. A later lock
    // replaces an earlier one: when adding rows and removing columns are both locked, only key 6
    // is reported.
    check(rows > oldRows, 3);
    check(rows < oldRows, 4);
    check(cols > oldCols, 5);
    check(cols < oldCols, 6);
    if (locked < 0)
        return 1;
    ShowOperationRefused(locked);
    return 0;
}

// --- embedded items ---------------------------------------------------------------------------------------------

CComItem* CZaqsDoc::CreateComItem(bool ole)
{
    // A chart belongs to a data page, so it cannot be made on page 0; an OLE object can.
    if (!ole && m_nCurrentPage == 0) {
        ShowMessageBox(LoadResString(DocumentText::kChartInFormatState));
        return nullptr;
    }
    std::unique_ptr<CComItem> item;
    if (ole) {
        item = std::make_unique<CComItem>(CComItem::OleObject);
    } else {
        auto chart = std::make_unique<CGraphItem>();
        chart->settings.SetPage(m_nCurrentPage);
        item = std::move(chart);
    }
    item->page = m_nCurrentPage;
    // The plain pointer is taken before the move, which empties `item`. The list owns the object
    // from then on, and the caller must not delete it.
    CComItem* made = item.get();
    m_archive.items.push_back(std::move(item));
    if (!ole)
        m_nCurrentChart = int(m_archive.items.size()) - 1;
    return made;
}

int CZaqsDoc::ForeignBlockIndex() const
{
    // Gives the index of the first foreign item, or -1 when the list has none.
    const auto& items = m_archive.items;
    for (size_t i = 0; i < items.size(); ++i)
        if (dynamic_cast<const CForeignItem*>(items[i].get()))
            return int(i);
    return -1;
}

bool CZaqsDoc::CanRemoveComItem(const CComItem* item)
{
    const int foreign = ForeignBlockIndex();
    const auto& items = m_archive.items;
    // Items up to and including the foreign one must stay: with it at index 2, items 0 to 2 are
    // refused and item 3 may go. Without a foreign item the loop does not run.
    for (int i = 0; foreign >= 0 && i <= foreign; ++i) {
        if (items[size_t(i)].get() == item) {
            ShowMessageBox(LoadResString(DocumentText::kItemsFollowUnknownObject));
            return false;
        }
    }
    return true;
}

void CZaqsDoc::ForgetItem(const CComItem& item)
{
    // The views are handed the item itself, so this must run before the item is erased.
    UpdateAllViews(nullptr, IReportView::HintItemChanged, &item);
    // Reset for every kind of item, since an erase may shift the indexes behind it.
    m_nCurrentChart = -1;
    if (m_pSelectedItem == &item)
        m_pSelectedItem = nullptr;
}

void CZaqsDoc::DeleteComItem(CComItem* item)
{
    if (!CanRemoveComItem(item))
        return;
    SetModifiedFlag(true);
    NotifyServerItems();
    ForgetItem(*item);
    auto& items = m_archive.items;
    // The list owns its items, so the erase destroys this one and `item` must not be used
    // afterwards.
    items.erase(std::remove_if(items.begin(), items.end(), [item](const auto& held) { return held.get() == item; }),
                items.end());
}

int CZaqsDoc::CountCharts() const
{
    return int(std::count_if(m_archive.items.begin(), m_archive.items.end(),
                             [](const auto& item) { return item->IsChart(); }));
}

const CGraphItem* CZaqsDoc::GetChartSettings(int& pages) const
{
    // The count stays 0 whenever null is returned.
    pages = 0;
    if (!m_pTable || m_pTable->GetPageCount() == 0 || m_nCurrentChart < 0 ||
        m_nCurrentChart >= int(m_archive.items.size()))
        return nullptr;
    constexpr int kMaxChartPages = 12;
    const auto* chart = dynamic_cast<const CGraphItem*>(m_archive.items[size_t(m_nCurrentChart)].get());
    if (!chart)
        return nullptr;
    // A chart over all pages is limited to 12: a report of 20 pages gives 12, one of 5 gives 5.
    // Any other chart counts as one page.
    pages = chart->settings.AllPages() ? std::min(int(m_pTable->GetPageCount()), kMaxChartPages) : 1;
    return chart;
}

bool CZaqsDoc::DeleteCurrentChart()
{
    auto& items = m_archive.items;
    if (m_nCurrentChart < 0 || m_nCurrentChart >= int(items.size()) ||
        !CanRemoveComItem(items[size_t(m_nCurrentChart)].get()))
        return false;
    const int removed = m_nCurrentChart;
    // Compared while the item still exists, so that the selection does not keep a destroyed
    // object.
    if (m_pSelectedItem == items[size_t(removed)].get())
        m_pSelectedItem = nullptr;
    items.erase(items.begin() + removed);
    SetModifiedFlag(true);
    m_nCurrentChart = -1;
    // The nearest chart before the removed one becomes current; failing that, the last chart in
    // the list. With charts at 1 and 4 only, removing 1 finds none before it and picks the other,
    // now at index 3.
    for (int i = removed - 1; i >= 0 && m_nCurrentChart < 0; --i)
        if (items[size_t(i)]->IsChart())
            m_nCurrentChart = i;
    for (int i = int(items.size()) - 1; i >= 0 && m_nCurrentChart < 0; --i)
        if (items[size_t(i)]->IsChart())
            m_nCurrentChart = i;
    // True means that another chart is now current; false also covers a removal that was refused.
    return m_nCurrentChart >= 0;
}

void CZaqsDoc::UpdateChartsForCell(int row, int col)
{
    for (const auto& item : m_archive.items) {
        auto* chart = dynamic_cast<CGraphItem*>(item.get());
        if (!chart)
            continue;
        // A negative row and column together mean no particular cell, and then only charts over
        // all pages are marked. Otherwise the 1-based cell has to lie in the chart's data area.
        const bool all = row < 0 && col < 0;
        if ((all && chart->settings.AllPages()) || (!all && ChartDataArea(*chart).Contains(row - 1, col - 1))) {
            chart->needsRedraw = true;
            UpdateAllViews(nullptr, IReportView::HintItemChanged, item.get());
        }
    }
}

void CZaqsDoc::MarkChartsInArea(const CellRect& area)
{
    for (const auto& item : m_archive.items) {
        auto* chart = dynamic_cast<CGraphItem*>(item.get());
        if (!chart)
            continue;
        const CellRect data = ChartDataArea(*chart);
        // Two areas meet when neither ends before the other begins, in rows and in columns. Rows 2
        // to 5 and 5 to 8 meet, because a shared edge line counts.
        const bool meets = data.firstRow <= area.lastRow && area.firstRow <= data.lastRow &&
                           data.firstCol <= area.lastCol && area.firstCol <= data.lastCol;
        if (meets) {
            chart->needsRedraw = true;
            UpdateAllViews(nullptr, IReportView::HintItemChanged, item.get());
        }
    }
}

