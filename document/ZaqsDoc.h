#pragma once
// The document of one open report. It owns the report table, built on a private working copy of the user's
// file; the selection its views show and edit; the state (format or data state, current page, read-only and
// lock marks); the print settings, the forced page breaks and the print choices kept in the report's OTHERS
// stream; the embedded items; the undo states of typed input. Opening copies the user's file to the working
// copy; saving writes the working copy back beside the user's file and renames it over, the old file kept as
// ".rbk". Every command that changes the report marks the document modified and refreshes its views.
//
// Rows and columns of the selection are 0-based, pages 1-based.
#include "command/IDocumentCommands.h"
#include "document/CalcDialogFields.h"
#include "document/ComItem.h"
#include "document/ChartData.h"
#include "document/GraphItem.h"
#include "document/IReplaceTarget.h"
#include "document/DocumentArchive.h"
#include "document/DocumentBase.h"
#include "document/EditRules.h"
#include "document/IConsClientCompanion.h"
#include "document/IReportViewModel.h"
#include "document/ItemPageBinding.h"
#include "document/PrintSettings.h"
#include "document/UndoRing.h"
#include "document/WorkingCopy.h"
#include "model/CellRange.h"
#include "model/FormatDialogFields.h"
#include "model/OthersStream.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class CCmdUI;
class QMimeData;
struct NativeCellRecord;
class CReadOnlyOperations;
class CTable;
struct LedgerPageKeywords;

// One forced page break: kind 0 for a free slot, the row and the column (-1 for none).
struct ForcedPageBreak
{
    quint8 kind = 0;
    qint16 row = -1;
    qint16 col = -1;
};

class CZaqsDoc : public QObject,
                 public CDocumentBase,
                 public IReportViewModel,
                 public IDocumentCommands,
                 public IFormulaListSource
{
    Q_OBJECT

public:
    static constexpr int kForcedPageBreakSlots = 50;
    static constexpr qint32 kConsClientFileKind = 20041014;

    CZaqsDoc();
    ~CZaqsDoc() override;

    CTable* GetTable() const { return m_pTable.get(); }
    const CWorkingCopy& WorkingCopy() const { return m_workingCopy; }
    // The report file the working copy belongs to, and the path given to the last open or save.
    const QString& GetReportFile() const { return m_strReportFile; }
    const QString& GetTargetFile() const { return m_strTargetFile; }
    bool IsReadOnlyOpen() const { return m_bReadOnlyOpen; }
    bool IsLockHeld() const { return m_bLockHeld; }
    bool IsLockedByAnother() const { return m_bLockedByAnother; }
    qint32 GetFileKind() const { return m_nFileKind; }
    void SetFileKind(qint32 kind) { m_nFileKind = kind; }
    bool IsOwnType() const { return m_bOwnType; }
    const PrintSettings& GetPrintSettings() const { return m_printSettings; }
    PrintSettings GetPageSetup() const override { return m_printSettings; }
    const QByteArray& GetPrintChoices() const { return m_printChoices; }
    std::array<ForcedPageBreak, kForcedPageBreakSlots>& ForcedPageBreaks() { return m_forcedBreaks; }
    bool ArePageBreaksShown() const { return m_bPageBreaksShown; }
    void SetPageBreaksShown(bool shown) override { m_bPageBreaksShown = shown; }
    // The page breaks as the views draw and set them (ZaqsDocPrinting.cpp).
    PageBreakMarks GetPageBreaks() const override;
    void SetAutomaticPageBreaks(const QList<CellPos>& breaks) override { m_automaticBreaks = breaks; }
    void SetForcedPageBreaks(const QList<CellPos>& slots) override;
    // The current page takes part in cell-formula calculation.
    bool IsCurrentPageCalculated() const { return m_bCurrentPageCalculated; }
    bool IsChartWindowOpen() const { return m_bChartWindowOpen; }
    void SetChartWindowOpen(bool open) { m_bChartWindowOpen = open; }
    const CUndoRing& UndoStates() const { return m_undo; }

    // --- framework steps (open, save, close)
    void SetPathName(const QString& path, bool addToRecent = true) override;
    bool IsModified() const override { return CDocumentBase::IsModified(); }
    void SetModifiedFlag(bool modified = true) override { CDocumentBase::SetModifiedFlag(modified); }
    void DeleteContents() override;
    [[nodiscard]] bool OnNewDocument() override;
    [[nodiscard]] bool OnOpenDocument(const QString& path) override;
    [[nodiscard]] bool OnSaveDocument(const QString& path) override;
    [[nodiscard]] bool DoFileSave() override;
    // Saves under `path`, or under a name the save dialog asks for when it is empty; with `replace` the
    // document takes the new name. False when nothing was saved.
    [[nodiscard]] bool DoSave(const QString& path, bool replace = true);
    // The consolidated-statements exchange: the companion (made on first use) rebuilds the report from the
    // sample workbook under `reportPath` and its downloaded data. False when there is no companion or it
    // failed (after its message).
    [[nodiscard]] bool ExchangeConsClientData(const QString& reportPath, bool mustCreate, bool formatChanged);
    // The periods of the pages when the report was loaded or last saved ("year-month-day").
    QStringList& ConsClientPageDates() { return m_pageDates; }
    bool CanCloseFrame() override;

    // --- commands
    void OnFileClose();
    void OnSavePageAs();
    void OnEditUndo();
    void OnEditRedo();
    // The whole-report and the current-page recalculation, the page's not-calculated mark and the option that
    // renews the ERP login before a whole-report recalculation (ZaqsDocRecalc.cpp).
    void OnRecalcTable() override;
    void OnRecalcPage() override;
    void OnUpdateRecalc(CCmdUI& ui);
    void OnPageNoCalc();
    void OnUpdatePageNoCalc(CCmdUI& ui);
    void OnAskAccountSetOnCalc();
    void OnUpdateAskAccountSetOnCalc(CCmdUI& ui);
    // The views are shown (`visible`) or hidden; the first showing is noted once.
    void OnShowViews(bool visible);
    // The checks of the audit and rounding-balance formulas and their dialogs (ZaqsDocCheckCommands.cpp).
    void OnRoundBalance();
    void OnRecheck();
    void OnEditAuditFormulas();
    void OnEditRoundingFormulas();
    void OnFormulaList();
    // The XML imports into this (new) report from the pending import path, each followed by the refresh of
    // the structure and data state.
    void OnImportReportXml();
    void OnImportSpreadsheetXml();
    void RefreshAfterImport();
    // The report added to another financial software's set: the index file and the data file's name asked.
    void OnExportOtherSoftware();

    // --- editing commands: structure (ZaqsDocStructure.cpp) and cell formats (ZaqsDocFormatting.cpp)
    // The refresh after a change of the table's shape: scroll ranges, table extent, stale charts, page
    // breaks, edit bar, views, modified flag, server items.
    void RefreshStructure();
    void InsertLines(bool columns);
    void AppendLines(bool columns);
    // Exchange of rows, columns or pages (a kind of TableStructure).
    void SwapLines(int kind);
    void OnCombineCells();
    void OnSetVarArea();
    void OnCancelVarArea();
    // Sets `value` of cell property `property` on the selection, or 0 when every cell has it already.
    void ToggleCellProperty(quint32 property, int value);
    void ToggleFontAttribute(EditRules::FontAttribute attribute);
    void OnFormatLock();
    void OnFormatUnlock();
    // The format password asked and stored: false on Cancel or an empty password.
    [[nodiscard]] bool LockFormat();
    // The format password asked and compared: whether it matched (then it is cleared); none on Cancel.
    std::optional<bool> UnlockFormat();

    // Pages (ZaqsDocPages.cpp).
    void OnInsertPages();
    void OnAppendPages();
    void OnDeletePages();

    // Page setup, row heights and column widths, locate (ZaqsDocLayout.cpp).
    void OnPageSetup();
    void SetLineSizes(bool columns);
    void OnLocate();

    // Data collection (ZaqsDocCollect.cpp): the pages of the chosen file appended; false when nothing was.
    void OnDataCollection();
    [[nodiscard]] bool CollectFrom(const QString& path);
    // The file password: set, changed or removed (an empty text); the dialog never sees the stored one.
    void OnFilePassword();

    // Keywords (ZaqsDocKeywords.cpp): set, cancel and offset in format state, the values of the current page
    // in data state.
    void OnSetKeyword();
    void OnCancelKeyword();
    void OnKeywordOffset();
    void OnInputKeywords();
    // The keyword step of a PDF batch run on the current page, `batchDate` as year-month-day: 1 when every
    // placed keyword was written and the page recalculated, 0 when it stopped (with a line in the log).
    [[nodiscard]] int RunPdfBatchCalculation(const QString& batchDate);
    bool IsKeywordPlaced(int kind) const;

    // Sorts, area lines and tick lines (ZaqsDocSortLines.cpp); deleting rows and columns (ZaqsDocDeleteLines.cpp).
    void OnSortPages();
    void OnSortVarArea();
    void OnDrawAreaLines();
    // Sets the selection as the current page's tick-line area, or removes the area with `clear`.
    void SetTickLines(bool clear);
    void DeleteLines(bool columns);

    // Fills (ZaqsDocFill.cpp): the area fills copy the source edge; with `series` the auto-fills continue it.
    enum class FillDirection
    {
        Down,
        Up,
        Right,
        Left,
    };
    void FillArea(FillDirection direction, bool series);

    // --- cell formulas (ZaqsDocFormulas.cpp); areas 1-based
    void OnEditCellFormula();
    // Sets one formula on every cell of `area` (table-style cells become numeric first): the table's code.
    short SetFormulaOnArea(const CellRange& area, const QString& text);
    // Clears the selected area: 1, or 0 when a step failed. Edit-clear keeps the lines.
    [[nodiscard]] int ClearSelectedArea();
    void OnEditClear();
    // Sets the cell formulas of the `let` statements of a batch file.
    void ImportFormulas(const QString& path) override;
    // `text` with every reference moved by the offsets (a reference that would leave the table stays).
    static void ShiftFormulaReferences(int rowOffset, int colOffset, QString& text);
    // 1 with the text of `kind` (IFormulaListSource::ListKind), 0 without a table.
    int GetFormulaListText(short kind, QString& text) const override;

    // --- clipboard (ZaqsDocClipboard.cpp)
    // With the keyboard focus in the command window's edit box, copy, cut or paste (`id`) act there: true.
    [[nodiscard]] bool ForwardToCommandEdit(int id);
    // The selection as the program's own records (format state only) and as text; none without a table.
    std::unique_ptr<QMimeData> CopySelection();
    // Pastes `data` at the current cell; the data is outside input.
    void PasteFromData(const QMimeData& data);
    // The part of a formula area (1-based) inside the selection (0-based), 1-based.
    static CellRange ClipFormulaArea(const CellRect& selection, const CellRange& area);

    // --- find and replace (ZaqsDocFind.cpp): the walk, test and replacement the replace dialog drives
    void OnFind();
    void OnReplace();
    bool FindNextMatch(const ReplaceRequest& request);
    [[nodiscard]] bool MatchCurrentCell(const ReplaceRequest& request);
    [[nodiscard]] bool ReplaceInCurrentCell(const ReplaceRequest& request);
    // The replaced text; none when it does not hold `find` or the result reaches 255 characters (an empty
    // text stays empty).
    static std::optional<QString> ReplaceInCellText(const QString& text, const QString& find, const QString& replacement);
    static bool CellTextContains(const QString& text, const QString& find);
    // The number as shown with two decimals, when it is not 0.
    static bool CellNumberContains(double number, const QString& find);
    static bool FormulaContains(const QString& formula, const QString& find);
    // Every occurrence replaced without regard to case (or as the formula-replace dialog edits it when the
    // replace settings ask for it); none when there is none or the result is too long.
    static std::optional<QString> ReplaceInFormula(const QString& formula, const QString& find,
                                                   const QString& replacement);

    // --- cell style, auto-sum and decimal places (ZaqsDocCellStyle.cpp)
    void OnCellStyle();
    void OnAutoSumDown();
    void OnAutoSumRight();
    void OnAutoSumBoth();
    void OnMoreDecimals();
    void OnFewerDecimals();
    void OnUpdateDecimals(CCmdUI& ui);

    // --- templates and table styles (ZaqsDocTemplates.cpp, ZaqsDocApplyFormat.cpp)
    // 1 when the file exists and is a compound file, else 0 after the message.
    [[nodiscard]] static int CheckTemplateFile(const QString& path);
    // The template's format becomes the report's, its data gone: 1, or 0 (the report as it was).
    [[nodiscard]] int ApplyTemplate(const QString& path);
    // ApplyTemplate and the refresh of the views after it.
    [[nodiscard]] int ApplyTemplateAndRefresh(const QString& path);
    void OnStyleCatchstyle();

    // --- consolidation, pivot and the variable area's size (ZaqsDocConsolidate.cpp)
    void OnResetVarArea();
    void OnUpdateResetVarArea(CCmdUI& ui);
    void OnUpdateVarAreaConsolidation(CCmdUI& ui);
    void OnTableConsolidation();
    void OnVarAreaConsolidation();
    void OnPivot();
    void OnReportTemplate();

    // --- OLE server side, kept as data: the archive and the server items' notice
    void LoadFromStorage();
    [[nodiscard]] bool SaveToStorage();
    // Tells the server items that the report changed (a signal, for whoever listens).
    void NotifyServerItems(int hint = 0);

    // --- OTHERS stream
    void ReadOthersStream();
    [[nodiscard]] bool WriteOthersBlock();

    // --- undo and operation rights
    void RecordUndoBefore();
    void RecordUndoAfter();
    void EnableFormatCommand(int key, CCmdUI& ui);
    bool IsFormatCommandEnabled(int key) const;
    void ShowOperationRefused(int key);
    // 1 when the new size needs no locked operation; 0 after the refusal naming the last locked one found.
    [[nodiscard]] int CheckTableSizeRights(int rows, int cols);

    // --- embedded items and charts
    std::vector<std::unique_ptr<CComItem>>& Items() { return m_archive.items; }
    // Makes an OLE object item, or a chart item (refused in format state with 62722); none when refused.
    CComItem* CreateComItem(bool ole);
    void DeleteComItem(CComItem* item);
    // The index of the kept block of objects this program cannot read, or -1.
    int ForeignBlockIndex() const;
    int CountCharts() const;
    // Numbers new chart names: raised for each chart made and each chart found when a view is first shown.
    int ChartCounter() const { return m_nChartCounter; }
    void SetChartCounter(int counter) { m_nChartCounter = counter; }
    // The current chart (an index into Items), or -1.
    int GetCurrentChart() const { return m_nCurrentChart; }
    void SetCurrentChart(int index) { m_nCurrentChart = index; }
    // The current chart and the number of pages it draws (1, or the page count at most 12 with all pages);
    // none when the table has no page or there is no current chart.
    const CGraphItem* GetChartSettings(int& pages) const;
    // The items up to the block of objects this program cannot read are referred to by number from it: they
    // may change in place but not be removed. False (after the refusal) for such an item.
    bool CanRemoveComItem(const CComItem* item);
    // The views and the current chart and selection let go of an item about to leave the list.
    void ForgetItem(const CComItem& item);
    // The items as the view draws them; a chart whose picture is stale is drawn again first.
    QList<EmbeddedItemPlacement> GetEmbeddedItems() const override;
    int GetSelectedItem() const override;
    void SetSelectedItem(int index) override;
    bool SetEmbeddedItemRect(int index, const QRect& rect) override;
    [[nodiscard]] bool DeleteCurrentChart();
    // The cells of a chart's data area over `pages` pages (1, or the first pages with all pages set) and
    // their page labels. False, nothing read, when the area does not lie in the table, has fewer than two rows
    // or columns or more than 1000 cells, or the page label keyword is not one of the six.
    [[nodiscard]] bool ReadChartData(const ChartSettings& settings, int pages, ChartData& data);
    // The name field of chart item `index` as stored (a long-text reference is not resolved); empty for an
    // item that is not a chart.
    QString GetChartName(int index) const;
    // Stores `settings` in the current chart and marks the document modified; false without a current chart.
    [[nodiscard]] bool UpdateChartSettings(const ChartSettings& settings);
    void UpdateChartsForCell(int row, int col);
    void MarkChartsInArea(const CellRect& area);

    // --- command work of the format commands (1-based areas of the interpreter's current table); 1 done, 0
    // after the failure message
    [[nodiscard]] int CmdClearArea(const CellRange& area) override;
    [[nodiscard]] int CmdDrawAreaLines(const CellRange& area, int position, int style) override;
    [[nodiscard]] int CmdInsert(int position, int count, int kind) override;
    [[nodiscard]] int CmdSetTableSize(int rows, int cols) override;
    [[nodiscard]] int CmdSetCellType(int type, const CellRange& area) override;
    [[nodiscard]] int CmdSetVarArea(int kind, int start, int size) override;
    [[nodiscard]] int CmdResizeVarArea(int size) override;
    [[nodiscard]] int CmdSetColumnWidth(const CellRange& area, int width) override;
    [[nodiscard]] int CmdSetRowHeight(const CellRange& area, int height) override;
    void CmdProtect(bool lock) override;

    // --- state switches and the boxes of the main frame
    [[nodiscard]] int SwitchToFormatState();
    // Format design: refused in cockpit mode; with `askPassword` a format password is asked for. 1 when the
    // document is in format state afterwards.
    [[nodiscard]] int EnterFormatDesign(bool askPassword);
    // Leaves format state (recalculating afterwards with `recalc`): 1, or 0 when the table refused.
    [[nodiscard]] int SwitchToDataState(bool recalc);
    // The report window's state commands: format design asks the format password, data state recalculates.
    [[nodiscard]] bool EnterFormatDesign() override { return EnterFormatDesign(true) != 0; }
    [[nodiscard]] bool SwitchToDataState() override { return SwitchToDataState(true) != 0; }
    void ApplyCurrentPage();
    void ApplyPageSetup();
    void ShowSelectionName(bool show);
    void ShowCellContent(bool show);
    // Makes page `page` current (data state): the table's current page, the page tabs, the views.
    void SetCurrentPage(int page);
    // Takes the state, the page count and the current page from the table after a command changed them.
    void SyncPagesFromTable();

    // --- IReportViewModel
    bool HasTable() const override { return m_pTable != nullptr; }
    bool IsDataState() const override { return m_bDataState; }
    int GetCurrentPage() const override { return m_nCurrentPage; }
    int GetPageCount() const override { return m_nPageCount; }
    VarAreaInfo GetVarAreaInfo() const override;
    int GetExpandedTableSize(int& rows, int& cols) const override;
    ReportViewState GetViewState() const override;
    void SetViewState(const ReportViewState& state) override;
    void UpdateAllViews(IReportView* sender, int hint = 0, const void* hintObject = nullptr) override
    {
        CDocumentBase::UpdateAllViews(sender, hint, hintObject);
    }
    DocSelection GetSelection() const override { return m_selection; }
    void SetSelection(const DocSelection& selection) override;
    bool GetTableSize(int& rows, int& cols) const override;
    [[nodiscard]] int SetTableSize(int rows, int cols) override;
    [[nodiscard]] int SetRowHeight(int row, int height) override;
    [[nodiscard]] int SetColumnWidth(int col, int width) override;
    int GetRowHeight(int row) const override;
    int GetColumnWidth(int col) const override;
    Rgb GetPaletteColor(int index) const override;
    Rgb GetCellTextColor(int row, int col) const override;
    int GetCellDrawFormat(int row, int col) const override;
    CellNumberFormat GetCellNumberFormat(int row, int col) const override;
    int GetCellBackground(int row, int col, int& pattern, Rgb& color) const override;
    int GetCellType(int row, int col) const override;
    int GetCellBorderStyles(int row, int col) const override;
    CellFont GetCellFont(int row, int col) const override;
    bool GetKeywordCellPos(int kind, int& row, int& col) const override;
    QString FormatKeywordText(int kind, bool bare) const override;
    int GetKeywordOffset(int kind) const override;
    int GetKeywordColorIndex() const override;
    int GetCellFormulaState(int row, int col) const override;
    bool GetCellFormulaText(int row, int col, QString& text) const override;
    bool GetCombinedCellRange(int row, int col, CellRect& range) const override;
    bool IsCombinedCell(int row, int col) const override;
    bool GetStyleCellText(int row, int col, QString& text) const override;
    bool GetCharCellText(int row, int col, QString& text) const override;
    bool GetNumericCellValue(int row, int col, double& value) const override;
    int GetDiagonalLineCount() const override;
    QList<CellDiagonal> GetDiagonalLines() const override;
    bool GetPageTickLines(CellRect& range) const override;
    [[nodiscard]] int SetCurrentCellValue(const QString& text, int type) override;
    bool IsOperationLocked(int key) const override;
    CReadOnlyOperations* GetReadOnlyOperations(bool make) override;
    void MarkModified() override { SetModifiedFlag(true); }
    QString GetReportPath() const override { return GetPathName(); }
    StoredPrintChoices GetStoredPrintChoices() const override;

Q_SIGNALS:
    // The report changed (the server items' notice).
    void serverItemsNotified(int hint);

private:
    // Opening and saving (ZaqsDocFile.cpp).
    [[nodiscard]] bool OpenReportFile(const QString& path);
    [[nodiscard]] bool OpenOtherType(const QString& path, const QString& type);
    [[nodiscard]] bool BuildTable(const QString& path);
    [[nodiscard]] bool SaveReportFile(const QString& path);
    [[nodiscard]] bool SaveOtherType(const QString& path, const QString& type);
    [[nodiscard]] bool WriteReportBeside(const QString& path);
    // The refusal of a Save As target that this process holds or another computer uses.
    bool IsTargetRefused(const QString& path, bool pageSaveAs) const;
    [[nodiscard]] bool SaveCurrentPageAs(const QString& path);
    QString AskSavePath(const QString& title);

    // Recounts the page breaks that `view` shows after a change of the layout (ZaqsDocLayout.cpp).
    static void RefreshShownBreaks(IReportView& view);

    // Command work helpers (ZaqsDocCommands.cpp).
    bool IsOwnTable() const;
    void RefreshAfterChange(bool structure);
    [[nodiscard]] int ClearFormatArea(CTable& table, const CellRange& area);
    void ClearDataArea(CTable& table, const CellRange& area);

    // Cell helpers (ZaqsDocCells.cpp).
    int CellProperty(int row, int col, quint32 property, int fallback, bool* read = nullptr) const;
    UndoRecord CurrentCellRecord() const;
    [[nodiscard]] bool RestoreUndoRecord(const UndoRecord& record);
    void ClampSelection();

    // Recalculation refresh (ZaqsDocRecalc.cpp).
    void RefreshAfterRecalc(bool wholeTable, int page, bool askPassword);
    void InstallRecalcCommands();
    void InstallCheckCommands();

    void InstallCommands();
    void InstallStructureCommands();
    void InstallFormatCommands();
    void InstallPageCommands();
    void InstallAuditCommands();
    // The companion of a report with the consolidation marker, made on first use; none without a maker.
    IConsClientCompanion* ConsClientCompanion();
    // After a save of a consolidated-statements report: its upload files, unless the companion saves itself.
    [[nodiscard]] bool WriteConsClientUploads(const QString& reportPath);
    void OnAuditSettings();
    void OnAuditListCount();
    void InstallFillCommands();
    void InstallSortLineCommands();
    void InstallDeleteLineCommands();
    void InstallLayoutCommands();
    void InstallCollectCommands();
    void InstallKeywordCommands();
    // The drill-down from the current cell to the ledger (ZaqsDocLedger.cpp).
    void InstallLedgerCommands();
    bool CanDrillToLedger() const;
    void DrillToLedger();
    LedgerPageKeywords CurrentLedgerKeywords() const;
    void InstallFormulaCommands();
    void InstallFindCommands();
    void InstallCellStyleCommands();
    void PasteRecord(const NativeCellRecord& record, const QString& text, int row, int col, const CellRect& block);
    // The table-style text of a cell (1-based) of the format.
    void SetTableStyleText(int row, int col, const QString& text);
    void AutoSum(bool down);
    void WriteSumFormula(const CellRect& summed, CellPos total);
    void WriteDataSum(const CellRect& summed, CellPos total, bool down);
    void ChangeDecimals(int step);
    enum class TemplateCopy
    {
        Replaced,
        Refused, // the template's password was not given
        Failed,
    };
    TemplateCopy ReplaceWorkingCopyWith(const QString& templatePath);
    [[nodiscard]] int TakeTemplateFormat();
    void InstallApplyFormatCommands();
    void InstallConsolidationCommands();
    void InstallTemplateCommands();
    bool HasVarArea() const;
    // The message id that refuses `style` on `area` (1-based), or none.
    std::optional<int> CheckStyleArea(int style, const CellRange& area) const;
    [[nodiscard]] bool LayStyle(int style, const CellRange& area);
    void WriteStyleFormulas(int style, const CellRange& area, int varKind);
    void SetStyleFormula(int row, int col, const QString& formula);
    // After keywords were placed or removed: modified, views updated and initialised again, server items told.
    void RefreshAfterKeywords();
    // The sort dialog for pages or for the variable area, the custom keyword's name refreshed first.
    std::optional<PageSortFields> AskSortKeys(bool pages, bool rowVariable);
    // The message id of the first page-sort key that cannot be used, else 0.
    int CheckPageSortKeys(const PageSortFields& fields) const;
    // The charts of the current page drawn again after its lines moved (all marked stale without a page).
    void RedrawChartsOfCurrentPage();
    // Deletes one page with its embedded items; false after the failure message.
    [[nodiscard]] bool DeleteOnePage(int page);
    // The page count and current page from the table, told to the page tabs.
    void TellPageTabs();
    // The interpreter copy of the custom keyword name, the table name while the keyword is placed.
    void RefreshCustomKeywordName();
    void RefreshAfterFormat();
    void BecomeCurrentDocument();
    void ReleaseTable();
    // Closes the table (format changes discarded) without letting the user's file go.
    void CloseTable();
    // Clears the forced breaks on the lines of a variable area (`start` 1-based, `count` repeats).
    void ClearForcedBreaksOfVarArea(bool rows, int start, int count);

    std::unique_ptr<CTable> m_pTable;
    CWorkingCopy m_workingCopy;
    CUndoRing m_undo;
    QString m_strReportFile;
    QString m_strTargetFile;
    qint32 m_nFileKind = 0;
    QStringList m_pageDates;
    std::unique_ptr<IConsClientCompanion> m_pConsClient;
    bool m_bOwnType = true;
    bool m_bReadOnlyOpen = false;
    bool m_bLockHeld = false;
    bool m_bLockedByAnother = false;
    bool m_bCurrentPageCalculated = true;
    bool m_bChartWindowOpen = false;
    bool m_bPageBreaksShown = false;
    bool m_bDataState = false;
    bool m_bSavingEmbedding = false;
    bool m_bCalculating = false; // a whole-report calculation runs: the window stays open
    bool m_bUpdateLinks = true; // until the views are first shown
    bool m_bEditClear = false; // a clearing from edit-clear keeps the area's lines
    bool m_bHasArchive = false;
    int m_nCurrentPage = 0;
    int m_nPageCount = 0;
    int m_nCurrentChart = -1;
    const CComItem* m_pSelectedItem = nullptr; // the item the views have selected
    int m_nChartCounter = 0;
    int m_nFirstColumnOffset = 0;
    int m_nFirstRowOffset = 0;
    QSize m_tableExtent;
    DocSelection m_selection;
    PrintSettings m_printSettings;
    QByteArray m_printChoices = QByteArray(188, '\0');
    std::array<ForcedPageBreak, kForcedPageBreakSlots> m_forcedBreaks{};
    QList<CellPos> m_automaticBreaks; // of the last pagination
    ReportViewState m_savedViewState;
    DocumentArchive m_archive;
    // Told by the table when its pages move; an item of a deleted page is forgotten before it goes.
    CItemPageBinding m_itemPages{m_archive.items, [this](const CComItem& item) { ForgetItem(item); }};
    OthersBlock m_readOthers; // the OTHERS block as the report held it
    QStringList m_oldSchemePasswords;
};
