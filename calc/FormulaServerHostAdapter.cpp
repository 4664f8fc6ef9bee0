#include "calc/FormulaServerHostAdapter.h"

#include "model/GlobalServices.h"

namespace {

const QString kOptionSection = QStringLiteral("Individualing");
const QString kRecordCallsOption = QStringLiteral("Other Product Formula into log file");
constexpr int kRecordCalls = 0; // the option's first choice, "记录"

} // namespace

CFormulaServerHostAdapter::CFormulaServerHostAdapter(CGlobalServices& services) : m_services(services) {}

void CFormulaServerHostAdapter::ShowMessageBox(const QString& text)
{
    m_services.GetUiHost()->ShowMessage(text);
}

void CFormulaServerHostAdapter::ShowStatusText(const QString& text)
{
    m_services.ShowStatusText(text);
}

void CFormulaServerHostAdapter::AppendErrorLog(const QString& text)
{
    m_services.GetLogWriter()->WriteErrorLog(text);
}

bool CFormulaServerHostAdapter::TakeEscapeKey()
{
    return m_services.GetUiHost()->PollEscape();
}

bool CFormulaServerHostAdapter::AskYesNo(const QString& question)
{
    // Esc was pressed; a host that cannot ask anybody takes that as the wish to stop.
    return m_services.GetUiHost()->AskYesNo(question, IUiHost::Answer::Yes) == IUiHost::Answer::Yes;
}

bool CFormulaServerHostAdapter::RecordServerCalls() const
{
    return m_services.GetPersonalProfile()->GetProfileInt(kOptionSection, kRecordCallsOption, kRecordCalls) ==
           kRecordCalls;
}

bool CFormulaServerHostAdapter::LoginToAccountSet(const AccountSetLoginRequest& request)
{
    return m_accountSetLogin && m_accountSetLogin(request);
}
