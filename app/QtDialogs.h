#pragma once
// The dialogs of the windows program behind the two dialog seams: every call of IDocDialogs and IAppDialogs
// that has a Qt dialog builds it over a copy of the request, runs it modally and hands back the members after
// OK (nullopt after Cancel). Calls without a dialog of their own keep the seams' answer, Cancel. Boxes go
// through the message seam; how a dialog is run is a hook, so that tests can drive it without a modal loop.
#include "document/IDocDialogs.h"
#include "model/IAppDialogs.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class IMessageSeam;
class QDialog;

class CQtDialogs : public IDocDialogs, public IAppDialogs
{
public:
    // Runs a dialog to its end and gives its modal result (QDialog::exec unless a test says otherwise).
    using Runner = std::function<int(QDialog& dialog)>;

    // `parent`: the window the dialogs belong to (the main window), none for top-level dialogs.
    explicit CQtDialogs(IMessageSeam& messages, QWidget* parent = nullptr);
    // The same with real message boxes of its own.
    explicit CQtDialogs(QWidget* parent);
    ~CQtDialogs() override;

    void SetRunner(Runner runner) { m_runner = std::move(runner); }
    void SetParent(QWidget* parent) { m_parent = parent; }

    // --- the report document's dialogs
    std::optional<QString> AskFormatPassword(const FormatPasswordRequest& request) override;
    std::optional<LineSizeFields> AskRowHeight(const LineSizeFields& fields) override;
    std::optional<LineSizeFields> AskColumnWidth(const LineSizeFields& fields) override;
    std::optional<CountFields> AskCount(const CountFields& fields) override;
    std::optional<SwapFields> AskSwap(const SwapFields& fields) override;
    std::optional<DeleteFields> AskDelete(const DeleteFields& fields) override;
    std::optional<CellStyleFields> AskCellStyle(const CellStyleFields& fields) override;
    std::optional<int> AskCombineCells(const CombineCellsRequest& request) override;
    std::optional<VarAreaFields> AskVarArea(const VarAreaFields& fields) override;
    std::optional<ResetVarAreaFields> AskResetVarArea(const ResetVarAreaFields& fields) override;
    std::optional<ApplyFormatFields> AskApplyFormat(const ApplyFormatFields& fields) override;
    std::optional<QString> AskFormatLock(const FormatLockRequest& request) override;
    std::optional<PageSortFields> AskPageSort(const PageSortFields& fields) override;
    std::optional<AreaLineFields> AskAreaLines(const AreaLineFields& fields) override;
    std::optional<LocateFields> AskLocate(const LocateFields& fields) override;
    void ShowFind(const FindFields& fields) override;
    void ShowReplace(const ReplaceDialogRequest& request) override;
    std::optional<QString> AskFormulaReplace(const FormulaReplaceFields& fields) override;
    std::optional<SetKeywordFields> AskSetKeyword(const SetKeywordFields& fields) override;
    std::optional<CancelKeywordFields> AskCancelKeyword(const CancelKeywordFields& fields) override;
    std::optional<InputKeywordFields> AskInputKeyword(const InputKeywordFields& fields) override;
    std::optional<KeywordOffsetFields> AskKeywordOffset(const KeywordOffsetFields& fields) override;
    std::optional<QString> AskSetFilePassword(const SetFilePasswordFields& fields) override;
    std::optional<bool> ShowDataMap(const DataMapRequest& request) override;
    std::optional<CellFormulaFields> AskCellFormula(const CellFormulaFields& fields) override;
    std::optional<AuditFormulaFields> AskAuditFormulas(const AuditFormulaFields& fields) override;
    std::optional<RoundingFormulaFields> AskRoundingFormulas(const RoundingFormulaFields& fields) override;

    // --- the program's other dialogs
    std::optional<CellAttrFields> AskCellAttributes(const CellAttrFields& fields) override;
    std::optional<TableSizeFields> AskTableSize(const TableSizeFields& fields) override;
    std::optional<AreaChartFields> AskAreaChart(const AreaChartFields& fields) override;
    std::optional<ZoomFields> AskZoom(const ZoomFields& fields) override;
    std::optional<DisplayStyleFields> AskDisplayStyle(const DisplayStyleFields& fields) override;
    std::optional<PageSetupValues> AskPageSetup(const PageSetupRequest& request) override;
    std::optional<CurrencySymbolFields> AskCurrencySymbol(const CurrencySymbolFields& fields) override;
    std::optional<PageNumberFields> AskPageNumber(const PageNumberFields& fields) override;
    std::optional<TitleFontFields> AskTitleFont(const TitleFontFields& fields) override;

    // --- the small information dialogs and the embedded objects' dialogs
    std::optional<QString> AskPassword(const PasswordRequest& request) override;
    std::optional<ReadOnlySettingsFields> AskReadOnlySettings(const ReadOnlySettingsFields& fields) override;
    std::optional<ReadOnlyCellsFields> AskReadOnlyCells(const ReadOnlyCellsFields& fields) override;
    std::optional<QString> AskFilePassword(const FilePasswordRequest& request) override;
    std::optional<QString> AskExportFileName(const QString& folder) override;
    std::optional<int> AskImportFromSet(const ImportSetRequest& request) override;
    void ShowVariables(const VariablesFields& fields) override;
    std::optional<CustomMenuFields> AskCustomMenu(const CustomMenuFields& fields) override;
    std::optional<OldVersionFields> AskOldVersion(const OldVersionFields& fields) override;
    void ShowLogFile(const LogFileRequest& request) override;
    void ShowInterfaceProgram(const InterfaceProgramRequest& request) override;
    std::optional<DailyTipFields> ShowDailyTip(const DailyTipFields& fields) override;
    void ShowSystemInformation() override;
    std::optional<NoticeFields> AskNotice(const NoticeFields& fields) override;
    std::optional<ObjectLookFields> AskObjectLook(const ObjectLookFields& fields) override;
    std::optional<ObjectPropFields> AskObjectProperties(const ObjectPropFields& fields) override;
    std::optional<EditTitleFields> AskChartTitle(const EditTitleFields& fields) override;
    std::optional<DataGroupFields> AskDataGroups(const DataGroupFields& fields) override;
    std::optional<OpenChartFields> AskOpenChart(const OpenChartFields& fields) override;
    std::optional<PasteSpecialFields> AskPasteSpecial(const PasteSpecialFields& fields) override;

    // --- the formula tools, templates and consolidation wizards (QtFormulaToolDialogs.cpp)
    std::optional<ConsolidationWizardFields> AskTableConsolidation(const ConsolidationWizardFields& fields) override;
    std::optional<ConsolidationWizardFields> AskVarAreaConsolidation(const ConsolidationWizardFields& fields) override;
    void ShowFormulaList(const FormulaListRequest& request) override;
    std::optional<QString> AskReportTemplate() override;
    void ShowCustomTemplateWizard() override;
    std::optional<MultiAreaPivotFields> AskMultiAreaPivot(const MultiAreaPivotFields& fields) override;
    std::optional<QString> AskPromptEntry(const PromptRequest& request) override;
    std::optional<QString> AskCommonBatchFile() override;

private:
    // Runs the dialog that `make` builds over `value` and gives `value` back when it ended with OK.
    template <class Value, class Make>
    std::optional<Value> RunOver(Value value, Make make);
    int Run(QDialog& dialog);
    // The help page of an account function's server.
    void ShowAccountHelp(int offset);

    std::unique_ptr<IMessageSeam> m_ownMessages;
    IMessageSeam& m_messages;
    QPointer<QWidget> m_parent;
    Runner m_runner;
};
