#include "app/AppCommands.h"

#include "dialogs/forms/DailyTipForm.h"
#include "model/ConfigProfile.h"
#include "model/IAppDialogs.h"
#include "model/StringTable.h"

#include <QDir>

namespace {

struct Tool
{
    int command;
    const char16_t* entry;
};

constexpr Tool kTools[] = {
    {33077, u"Calc"},  {33091, u"Write"},    {33076, u"Cardfile"},
    {33090, u"Clock"}, {33043, u"Calendar"}, {33261, u"ZaqUp80"},
};

} // namespace

const QString CAppCommands::kToolsSection = QStringLiteral("Tools");
const QString CAppCommands::kHomePageEntry = QStringLiteral("HomePage");
const QString CAppCommands::kEditorName = QStringLiteral("zaqedit");

std::vector<int> CAppCommands::ToolCommands()
{
    std::vector<int> commands;
    for (const Tool& tool : kTools)
        commands.push_back(tool.command);
    return commands;
}

std::optional<QString> CAppCommands::ToolCommandText(int command) const
{
    for (const Tool& tool : kTools) {
        if (tool.command != command)
            continue;
        const QString entry = QString::fromUtf16(tool.entry);
        return m_env.profile ? m_env.profile->GetProfileString(kToolsSection, entry, entry) : entry;
    }
    return std::nullopt;
}

bool CAppCommands::StartTool(int command) const
{
    const std::optional<QString> text = ToolCommandText(command);
    if (!text)
        return false;
    const CProgramStarter::Result result = m_env.starter.Start(*text);
    if (result != CProgramStarter::Result::Started)
        m_env.showBox(LoadResString(int(result)));
    return result == CProgramStarter::Result::Started;
}

bool CAppCommands::StartEditor() const
{
    const QString editor = QDir(m_env.programDir).filePath(kEditorName);
    if (m_env.starter.Start(editor, {m_env.languageCode}) == CProgramStarter::Result::Started)
        return true;
    m_env.showBox(LoadResString(int(CProgramStarter::Result::PathNotFound)));
    return false;
}

bool CAppCommands::OpenHomePage() const
{
    const QString address =
        m_env.profile ? m_env.profile->GetProfileString(kToolsSection, kHomePageEntry).trimmed() : QString();
    const QUrl url(address);
    if (address.isEmpty() || !url.isValid())
        return false;
    m_env.openUrl(url);
    return true;
}

void CAppCommands::ShowDailyTip() const
{
    DailyTipFields fields;
    if (m_env.profile)
        CDailyTipForm::LoadSettings(*m_env.profile, fields);
    fields.tipsPath = CDailyTipForm::TipsPath(m_env.workDir, m_env.languageCode);
    const std::optional<DailyTipFields> kept = m_env.dialogs.ShowDailyTip(fields);
    if (kept && m_env.profile)
        CDailyTipForm::StoreSettings(*m_env.profile, *kept);
}

void CAppCommands::ShowLog() const
{
    m_env.dialogs.ShowLogFile(LogFileRequest{m_env.errorLogPath});
}
