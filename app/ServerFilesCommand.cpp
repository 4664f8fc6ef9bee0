#include "app/ServerFilesCommand.h"

#include "app/ErpServerFileLogin.h"
#include "dialogs/services/ServerFilesDlg.h"
#include "services/HostPinger.h"
#include "services/ServerCopyOnSave.h"

namespace {

bool HostAnswers(const QString& host)
{
    return CHostPinger().Ping(host);
}

} // namespace

void ShowServerFiles(QWidget* parent, const std::function<void(const QString& path)>& openReport)
{
    CErpServerFileLogin login;
    CServerFilesDlg dialog(login, &HostAnswers, openReport, parent);
    dialog.exec();
}

void CopySavedReportToServer(const QString& reportPath)
{
    const int mode = ServerCopyOnSave::ModeFromSettings();
    if (mode == ServerCopyOnSave::kLocalOnly)
        return;
    CErpServerFileLogin login;
    // The local save stands either way; a missing right or connection has been shown by the file-server client.
    (void)ServerCopyOnSave::SaveServerCopy(reportPath, mode, login, &HostAnswers);
}
