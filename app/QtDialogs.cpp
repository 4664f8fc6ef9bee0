#include "app/QtDialogs.h"

#include "app/MyFileDlg.h"
#include "app/QtFileChoices.h"
#include "calc/AccountSetLogin.h"
#include "dialogs/base/QtMessageBoxes.h"
#include "dialogs/format/ApplyFormatDlg.h"
#include "dialogs/format/AreaChartDlg.h"
#include "dialogs/format/DataGroupDlg.h"
#include "dialogs/format/EditTitleDlg.h"
#include "dialogs/format/OpenChartDlg.h"
#include "dialogs/format/PasteSpecialDlg.h"
#include "dialogs/format/AreaLineDlg.h"
#include "dialogs/format/CellAttrDlg.h"
#include "dialogs/format/CancelKeywordDlg.h"
#include "dialogs/format/CellStyleDlg.h"
#include "dialogs/format/CombineCellsDlg.h"
#include "dialogs/format/CountDlg.h"
#include "dialogs/format/CurrencySymbolDlg.h"
#include "dialogs/format/DailyTipDlg.h"
#include "dialogs/format/DeleteDlg.h"
#include "dialogs/format/DisplayStyleDlg.h"
#include "dialogs/format/FilePasswordDlg.h"
#include "dialogs/format/FindDlg.h"
#include "dialogs/format/VariablesDlg.h"
#include "dialogs/format/ImportDlg.h"
#include "dialogs/format/ExportDlg.h"
#include "dialogs/format/CustomMenuDlg.h"
#include "dialogs/format/FormulaReplaceDlg.h"
#include "dialogs/format/FormatLockDlg.h"
#include "dialogs/format/FormatReadOnlyDlg.h"
#include "dialogs/format/FormatPasswordDlg.h"
#include "dialogs/format/InputKeywordDlg.h"
#include "dialogs/format/KeywordOffsetDlg.h"
#include "dialogs/format/LineSizeDlg.h"
#include "dialogs/format/LocateDlg.h"
#include "dialogs/format/LogFileDlg.h"
#include "dialogs/format/NoticeDlg.h"
#include "dialogs/format/ObjectLookDlg.h"
#include "dialogs/format/OldVersionDlg.h"
#include "dialogs/format/ObjectPropDlg.h"
#include "dialogs/format/PageNumberDlg.h"
#include "dialogs/format/ReadOnlyEditDlg.h"
#include "dialogs/format/PageSortDlg.h"
#include "dialogs/format/ReplaceDlg.h"
#include "dialogs/format/ResetVarAreaDlg.h"
#include "dialogs/format/SetFilePasswordDlg.h"
#include "dialogs/format/SetKeywordDlg.h"
#include "dialogs/format/SwapDlg.h"
#include "dialogs/format/SysInfoDlg.h"
#include "dialogs/format/TableSizeDlg.h"
#include "dialogs/services/DataMapDlg.h"
#include "dialogs/services/InterfaceProgDlg.h"
#include "dialogs/format/TitleFontDlg.h"
#include "dialogs/format/VarAreaDlg.h"
#include "dialogs/format/ZoomDlg.h"
#include "dialogs/forms/FormulaServerFunctionProvider.h"
#include "dialogs/forms/AccountHelpPage.h"
#include "dialogs/forms/ZaqDictionary.h"
#include "app/HelpWindow.h"
#include "exchange/DataImportService.h"
#include "dialogs/formula/AuditFormulaDlg.h"
#include "dialogs/formula/DefineFormulaDlg.h"
#include "dialogs/formula/RoundBalanceDlg.h"
#include "calc/AccountSetLogin.h"
#include "document/ComposedCommand.h"
#include "view/PageSetupDlg.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QElapsedTimer>

CQtDialogs::CQtDialogs(IMessageSeam& messages, QWidget* parent) : m_messages(messages), m_parent(parent) {}

CQtDialogs::CQtDialogs(QWidget* parent)
    : m_ownMessages(std::make_unique<CQtMessageBoxes>(parent)), m_messages(*m_ownMessages), m_parent(parent)
{
}

CQtDialogs::~CQtDialogs() = default;

int CQtDialogs::Run(QDialog& dialog)
{
    return m_runner ? m_runner(dialog) : dialog.exec();
}

template <class Value, class Make>
std::optional<Value> CQtDialogs::RunOver(Value value, Make make)
{
    auto dialog = make(value);
    if (Run(dialog) != DialogResult::kOk)
        return std::nullopt;
    return value;
}

std::optional<QString> CQtDialogs::AskFormatPassword(const FormatPasswordRequest& request)
{
    return RunOver(QString(), [&](QString& password) {
        return CFormatPasswordDlg(request, password, m_messages, m_parent);
    });
}

std::optional<LineSizeFields> CQtDialogs::AskRowHeight(const LineSizeFields& fields)
{
    return RunOver(fields, [&](LineSizeFields& value) {
        return CLineSizeDlg(CLineSizeDlg::Kind::RowHeight, value, m_messages, m_parent);
    });
}

std::optional<LineSizeFields> CQtDialogs::AskColumnWidth(const LineSizeFields& fields)
{
    return RunOver(fields, [&](LineSizeFields& value) {
        return CLineSizeDlg(CLineSizeDlg::Kind::ColumnWidth, value, m_messages, m_parent);
    });
}

std::optional<CountFields> CQtDialogs::AskCount(const CountFields& fields)
{
    return RunOver(fields, [&](CountFields& value) { return CCountDlg(value, m_messages, m_parent); });
}

std::optional<SwapFields> CQtDialogs::AskSwap(const SwapFields& fields)
{
    return RunOver(fields, [&](SwapFields& value) { return CSwapDlg(value, m_messages, m_parent); });
}

std::optional<DeleteFields> CQtDialogs::AskDelete(const DeleteFields& fields)
{
    return RunOver(fields, [&](DeleteFields& value) { return CDeleteDlg(value, m_messages, m_parent); });
}

std::optional<CellStyleFields> CQtDialogs::AskCellStyle(const CellStyleFields& fields)
{
    return RunOver(fields, [&](CellStyleFields& value) { return CCellStyleDlg(value, m_messages, m_parent); });
}

std::optional<int> CQtDialogs::AskCombineCells(const CombineCellsRequest& request)
{
    CCombineCellsDlg dialog(request, m_messages, m_parent);
    const int result = Run(dialog);
    if (result == DialogResult::kCancel)
        return std::nullopt;
    return result;
}

std::optional<VarAreaFields> CQtDialogs::AskVarArea(const VarAreaFields& fields)
{
    return RunOver(fields, [&](VarAreaFields& value) { return CVarAreaDlg(value, m_messages, m_parent); });
}

std::optional<ResetVarAreaFields> CQtDialogs::AskResetVarArea(const ResetVarAreaFields& fields)
{
    return RunOver(fields,
                   [&](ResetVarAreaFields& value) { return CResetVarAreaDlg(value, m_messages, m_parent); });
}

std::optional<ApplyFormatFields> CQtDialogs::AskApplyFormat(const ApplyFormatFields& fields)
{
    return RunOver(fields, [&](ApplyFormatFields& value) { return CApplyFormatDlg(value, m_messages, m_parent); });
}

std::optional<QString> CQtDialogs::AskFormatLock(const FormatLockRequest&)
{
    return RunOver(QString(), [&](QString& password) { return CFormatLockDlg(password, m_messages, m_parent); });
}

std::optional<PageSortFields> CQtDialogs::AskPageSort(const PageSortFields& fields)
{
    return RunOver(fields, [&](PageSortFields& value) { return CPageSortDlg(value, m_messages, m_parent); });
}

std::optional<AreaLineFields> CQtDialogs::AskAreaLines(const AreaLineFields& fields)
{
    return RunOver(fields, [&](AreaLineFields& value) { return CAreaLineDlg(value, m_messages, m_parent); });
}

std::optional<LocateFields> CQtDialogs::AskLocate(const LocateFields& fields)
{
    return RunOver(fields, [&](LocateFields& value) { return CLocateDlg(value, m_messages, m_parent); });
}

std::optional<CellAttrFields> CQtDialogs::AskCellAttributes(const CellAttrFields& fields)
{
    return RunOver(fields, [&](CellAttrFields& value) { return CCellAttrDlg(value, m_messages, m_parent); });
}

std::optional<TableSizeFields> CQtDialogs::AskTableSize(const TableSizeFields& fields)
{
    return RunOver(fields, [&](TableSizeFields& value) { return CTableSizeDlg(value, m_messages, m_parent); });
}

std::optional<AreaChartFields> CQtDialogs::AskAreaChart(const AreaChartFields& fields)
{
    return RunOver(fields, [&](AreaChartFields& value) { return CAreaChartDlg(value, m_messages, m_parent); });
}

std::optional<ZoomFields> CQtDialogs::AskZoom(const ZoomFields& fields)
{
    return RunOver(fields, [&](ZoomFields& value) { return CZoomDlg(value, m_messages, m_parent); });
}

std::optional<PageSetupValues> CQtDialogs::AskPageSetup(const PageSetupRequest& request)
{
    CPageSetupDlg dialog(request, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Values();
}

std::optional<DisplayStyleFields> CQtDialogs::AskDisplayStyle(const DisplayStyleFields& fields)
{
    return RunOver(fields,
                   [&](DisplayStyleFields& value) { return CDisplayStyleDlg(value, m_messages, m_parent); });
}

std::optional<CurrencySymbolFields> CQtDialogs::AskCurrencySymbol(const CurrencySymbolFields& fields)
{
    return RunOver(fields,
                   [&](CurrencySymbolFields& value) { return CCurrencySymbolDlg(value, m_messages, m_parent); });
}

std::optional<PageNumberFields> CQtDialogs::AskPageNumber(const PageNumberFields& fields)
{
    return RunOver(fields, [&](PageNumberFields& value) { return CPageNumberDlg(value, m_messages, m_parent); });
}

std::optional<TitleFontFields> CQtDialogs::AskTitleFont(const TitleFontFields& fields)
{
    return RunOver(fields, [&](TitleFontFields& value) { return CTitleFontDlg(value, m_messages, m_parent); });
}

std::optional<bool> CQtDialogs::ShowDataMap(const DataMapRequest& request)
{
    CDataMapDlg dialog(request.table, m_messages, m_parent);
    if (Run(dialog) != DialogResult::kOk)
        return std::nullopt;
    return true;
}

void CQtDialogs::ShowInterfaceProgram(const InterfaceProgramRequest& request)
{
    CInterpreterCommandRunner runner;
    QElapsedTimer clock;
    clock.start();
    CInterfaceProgram::Environment environment;
    environment.runner = &runner;
    environment.clock = [&clock] { return clock.elapsed(); };
    environment.today = [] { return QDate::currentDate(); };
    environment.seed = unsigned(QDateTime::currentSecsSinceEpoch());
    environment.keepLogPath = [](const QString& path) { GlobalServices().m_strInterfaceLogPath = path; };
    environment.setBusinessDate = [](const QDate& date) { ProgramAccountSetLogin().SetBusinessDate(date); };
    CQtFileChoices files(m_parent);
    // The program's window of its own, as it was made without a parent.
    CInterfaceProgDlg dialog(std::move(environment), request.interfacePath, m_messages, &files, nullptr);
    Run(dialog);
}

namespace {
// The login's account sets with their years, as the login service lists them ("001账套2024年度").
std::vector<LoginAccountSet> LoginAccountSets()
{
    std::vector<LoginAccountSet> accountSets;
    ILoginService* login = GlobalServices().GetLoginService();
    for (const QString& entry : login ? login->GetAccountSets() : QStringList()) {
        if (const auto parsed = CDataImportService::AccountSetOf(entry))
            accountSets.push_back({parsed->first, parsed->second});
    }
    return accountSets;
}
} // namespace

std::optional<CellFormulaFields> CQtDialogs::AskCellFormula(const CellFormulaFields& fields)
{
    CFormulaServerFunctionProvider provider(
        []() -> CFormulaServerManager& { return ProgramAccountSetLogin().GetAccountSetLogin(); });
    CZaqDictionary dictionary([]() -> CAdoConnection* {
        IDataImportService* service = GlobalServices().GetImportService();
        return service ? service->GetErpConnection() : nullptr;
    });
    CQtFileChoices files(m_parent);
    FormulaDialogServices services;
    services.provider = &provider;
    services.dictionary = &dictionary;
    services.importService = GlobalServices().GetImportService();
    services.files = &files;
    services.accountSetNumber = [] { return ProgramAccountSetLogin().LoginAccountSetNumber(); };
    services.accountSets = [] { return LoginAccountSets(); };
    services.showAccountHelp = [this](int offset) { ShowAccountHelp(offset); };
    CellFormulaFields value = fields;
    CDefineFormulaDlg dialog(value, services, m_messages, m_parent);
    if (m_runner)
        dialog.SetRunner(m_runner);
    if (Run(dialog) != DialogResult::kOk)
        return std::nullopt;
    return value;
}

void CQtDialogs::ShowAccountHelp(int offset)
{
    CGlobalServices& services = GlobalServices();
    const QString language = services.GetCodePageConverter()->m_strLanguage;
    const std::optional<QString> page = FindAccountHelpPage(services.GetInstallDir(), language, offset);
    const QString folder = page ? QFileInfo(*page).absolutePath()
                                : QDir(services.GetInstallDir()).filePath(QStringLiteral("help/Tksvr_") + language);
    auto* window = new CHelpWindow(folder, m_parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (page) {
        window->setSource(QUrl::fromLocalFile(*page));
        window->show();
    } else {
        window->ShowTopic(kAccountHelpContextBase + offset);
    }
}

std::optional<AuditFormulaFields> CQtDialogs::AskAuditFormulas(const AuditFormulaFields& fields)
{
    CQtFileChoices files(m_parent);
    return RunOver(fields,
                   [&](AuditFormulaFields& value) { return CAuditFormulaDlg(value.text, files, m_messages, m_parent); });
}

std::optional<RoundingFormulaFields> CQtDialogs::AskRoundingFormulas(const RoundingFormulaFields& fields)
{
    return RunOver(fields, [&](RoundingFormulaFields& value) { return CRoundBalanceDlg(value, m_messages, m_parent); });
}

void CQtDialogs::ShowLogFile(const LogFileRequest& request)
{
    // After "清除" the next entry starts a new file, headed by the run header again.
    const auto logCleared = [] {
        if (CLogWriter* writer = GlobalServices().GetLogWriter())
            writer->m_bRunHeaderWritten = 0;
    };
    CQtFileChoices files(m_parent);
    CLogFileDlg dialog(request.path, logCleared, m_messages, m_parent, &files);
    Run(dialog);
}

std::optional<DailyTipFields> CQtDialogs::ShowDailyTip(const DailyTipFields& fields)
{
    DailyTipFields settings = fields;
    CDailyTipDlg dialog(settings, m_messages, m_parent);
    Run(dialog);
    return settings;
}

void CQtDialogs::ShowSystemInformation()
{
    CSysInfoDlg dialog(CSysInfoDlg::ProbeMachine(), m_messages, m_parent);
    Run(dialog);
}

std::optional<NoticeFields> CQtDialogs::AskNotice(const NoticeFields& fields)
{
    NoticeFields notice = fields;
    CNoticeDlg dialog(notice, m_messages, m_parent);
    const int result = Run(dialog);
    if (result != CNoticeForm::kYesId && result != CNoticeForm::kNoId)
        return std::nullopt;
    return notice;
}

std::optional<ObjectLookFields> CQtDialogs::AskObjectLook(const ObjectLookFields& fields)
{
    return RunOver(fields, [&](ObjectLookFields& value) { return CObjectLookDlg(value, m_messages, m_parent); });
}

std::optional<ObjectPropFields> CQtDialogs::AskObjectProperties(const ObjectPropFields& fields)
{
    return RunOver(fields, [&](ObjectPropFields& value) { return CObjectPropDlg(value, m_messages, m_parent); });
}

std::optional<EditTitleFields> CQtDialogs::AskChartTitle(const EditTitleFields& fields)
{
    return RunOver(fields, [&](EditTitleFields& value) { return CEditTitleDlg(value, m_messages, m_parent); });
}

std::optional<DataGroupFields> CQtDialogs::AskDataGroups(const DataGroupFields& fields)
{
    return RunOver(fields, [&](DataGroupFields& value) { return CDataGroupDlg(value, m_messages, m_parent); });
}

std::optional<OpenChartFields> CQtDialogs::AskOpenChart(const OpenChartFields& fields)
{
    return RunOver(fields, [&](OpenChartFields& value) { return COpenChartDlg(value, m_messages, m_parent); });
}

std::optional<PasteSpecialFields> CQtDialogs::AskPasteSpecial(const PasteSpecialFields& fields)
{
    return RunOver(fields, [&](PasteSpecialFields& value) { return CPasteSpecialDlg(value, m_messages, m_parent); });
}

void CQtDialogs::ShowFind(const FindFields& fields)
{
    CFindDlg dialog(fields, [](const QString& command) { CComposedCommand::Run(command); }, m_messages, m_parent);
    Run(dialog);
}

std::optional<SetKeywordFields> CQtDialogs::AskSetKeyword(const SetKeywordFields& fields)
{
    return RunOver(fields, [&](SetKeywordFields& value) { return CSetKeywordDlg(value, m_messages, m_parent); });
}

std::optional<CancelKeywordFields> CQtDialogs::AskCancelKeyword(const CancelKeywordFields& fields)
{
    return RunOver(fields,
                   [&](CancelKeywordFields& value) { return CCancelKeywordDlg(value, m_messages, m_parent); });
}

std::optional<InputKeywordFields> CQtDialogs::AskInputKeyword(const InputKeywordFields& fields)
{
    return RunOver(fields, [&](InputKeywordFields& value) {
        return CInputKeywordDlg(value, [] { return QDate::currentDate(); }, m_messages, m_parent);
    });
}

std::optional<KeywordOffsetFields> CQtDialogs::AskKeywordOffset(const KeywordOffsetFields& fields)
{
    return RunOver(fields,
                   [&](KeywordOffsetFields& value) { return CKeywordOffsetDlg(value, m_messages, m_parent); });
}

std::optional<QString> CQtDialogs::AskSetFilePassword(const SetFilePasswordFields& fields)
{
    SetFilePasswordFields request = fields;
    CSetFilePasswordDlg dialog(request, m_messages, m_parent);
    if (Run(dialog) != DialogResult::kOk)
        return std::nullopt;
    return request.password;
}

std::optional<QString> CQtDialogs::AskFilePassword(const FilePasswordRequest& request)
{
    return RunOver(QString(), [&](QString& password) {
        return CFilePasswordDlg(request, password, m_messages, m_parent);
    });
}

std::optional<OldVersionFields> CQtDialogs::AskOldVersion(const OldVersionFields& fields)
{
    return RunOver(fields, [&](OldVersionFields& value) { return COldVersionDlg(value, m_messages, m_parent); });
}

std::optional<ReadOnlySettingsFields> CQtDialogs::AskReadOnlySettings(const ReadOnlySettingsFields& fields)
{
    return RunOver(fields,
                   [&](ReadOnlySettingsFields& value) { return CFormatReadOnlyDlg(value, m_messages, m_parent); });
}

std::optional<ReadOnlyCellsFields> CQtDialogs::AskReadOnlyCells(const ReadOnlyCellsFields& fields)
{
    return RunOver(fields, [&](ReadOnlyCellsFields& value) { return CReadOnlyEditDlg(value, m_messages, m_parent); });
}

std::optional<QString> CQtDialogs::AskPassword(const PasswordRequest& request)
{
    return AskFormatPassword(FormatPasswordRequest{request.caption, request.prompt});
}

void CQtDialogs::ShowReplace(const ReplaceDialogRequest& request)
{
    if (!request.target)
        return;
    CReplaceDlg dialog(*request.target, *GlobalServices().GetSystemProfile(), m_messages, m_parent);
    Run(dialog);
}

std::optional<QString> CQtDialogs::AskFormulaReplace(const FormulaReplaceFields& fields)
{
    FormulaReplaceFields edited = fields;
    CFormulaReplaceDlg dialog(edited, *GlobalServices().GetSystemProfile(), m_messages, m_parent);
    if (Run(dialog) != DialogResult::kOk)
        return std::nullopt;
    return edited.formula;
}

std::optional<QString> CQtDialogs::AskExportFileName(const QString& folder)
{
    const std::optional<ExportFields> named =
        RunOver(ExportFields{folder, QString()}, [&](ExportFields& value) { return CExportDlg(value, m_messages, m_parent); });
    return named ? std::optional<QString>(named->fileName) : std::nullopt;
}

std::optional<int> CQtDialogs::AskImportFromSet(const ImportSetRequest& request)
{
    ImportFields fields{request.names, request.paths, request.indexPath, -1};
    const std::optional<ImportFields> chosen =
        RunOver(fields, [&](ImportFields& value) { return CImportDlg(value, m_messages, m_parent); });
    return chosen ? std::optional<int>(chosen->chosen) : std::nullopt;
}

void CQtDialogs::ShowVariables(const VariablesFields& fields)
{
    CVariablesDlg dialog(fields, m_messages, m_parent);
    Run(dialog);
}

std::optional<CustomMenuFields> CQtDialogs::AskCustomMenu(const CustomMenuFields& fields)
{
    // "..." asks the program's file dialog for an existing menu file.
    auto chooseMenuFile = [this]() -> std::optional<QString> {
        CMyFileDlg dialog(true, QStringLiteral("*.mnu"), QString(), LoadResString(62239), m_parent);
        dialog.setWindowTitle(LoadResString(62238)); // "自定义菜单"
        dialog.SetMode(CFileNameCheck::MenuFile);
        if (dialog.exec() != QDialog::Accepted || !dialog.Chosen().accepted)
            return std::nullopt;
        return dialog.Chosen().path;
    };
    return RunOver(fields, [&](CustomMenuFields& value) {
        return CCustomMenuDlg(value, chooseMenuFile, m_messages, m_parent);
    });
}
