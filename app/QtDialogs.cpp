#include "app/QtDialogs.h"

#include "app/QtFileChoices.h"

#include "dialogs/base/QtMessageBoxes.h"
#include "dialogs/format/ApplyFormatDlg.h"
#include "dialogs/format/AreaChartDlg.h"
#include "dialogs/format/AreaLineDlg.h"
#include "dialogs/format/CellAttrDlg.h"
#include "dialogs/format/CellStyleDlg.h"
#include "dialogs/format/CombineCellsDlg.h"
#include "dialogs/format/CountDlg.h"
#include "dialogs/format/CurrencySymbolDlg.h"
#include "dialogs/format/DailyTipDlg.h"
#include "dialogs/format/DeleteDlg.h"
#include "dialogs/format/DisplayStyleDlg.h"
#include "dialogs/format/FormatLockDlg.h"
#include "dialogs/format/FormatPasswordDlg.h"
#include "dialogs/format/LineSizeDlg.h"
#include "dialogs/format/LocateDlg.h"
#include "dialogs/format/LogFileDlg.h"
#include "dialogs/format/NoticeDlg.h"
#include "dialogs/format/ObjectLookDlg.h"
#include "dialogs/format/ObjectPropDlg.h"
#include "dialogs/format/PageNumberDlg.h"
#include "dialogs/format/PageSortDlg.h"
#include "dialogs/format/ResetVarAreaDlg.h"
#include "dialogs/format/SwapDlg.h"
#include "dialogs/format/SysInfoDlg.h"
#include "dialogs/format/TableSizeDlg.h"
#include "dialogs/services/DataMapDlg.h"
#include "dialogs/services/InterfaceProgDlg.h"
#include "dialogs/format/TitleFontDlg.h"
#include "dialogs/format/VarAreaDlg.h"
#include "dialogs/format/ZoomDlg.h"
#include "view/PageSetupDlg.h"
#include "model/GlobalServices.h"

#include <QDateTime>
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
    CQtFileChoices files(m_parent);
    // The program's window of its own, as it was made without a parent.
    CInterfaceProgDlg dialog(std::move(environment), request.interfacePath, m_messages, &files, nullptr);
    Run(dialog);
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
