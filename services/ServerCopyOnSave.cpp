/*
 * Brings a saved report to the file server as the mode asks. The bytes go up first, then the
 * record is written, and an older copy is deleted only after both have worked, so a failed upload
 * leaves the earlier copy in place.
 */
#include "services/ServerCopyOnSave.h"

#include "model/ConfigProfile.h"
#include "model/GlobalServices.h"
#include "services/ServerFileLogin.h"
#include "services/ServerFileTable.h"

namespace {

const QString kSection = QStringLiteral("FileSync");
const QString kEntry = QStringLiteral("SaveFileToServer");

} // namespace

int ServerCopyOnSave::ModeFromSettings()
{
    CConfigProfile* profile = GlobalServices().GetPersonalProfile();
    return profile ? profile->GetProfileInt(kSection, kEntry, kLocalOnly) : kLocalOnly;
}

bool ServerCopyOnSave::SaveServerCopy(const QString& localPath, int mode, IServerFileLogin& login,
                                      const CFileServerClient::HostCheck& hostAnswers)
{
    if (mode != kUpload && mode != kReplaceLatest && mode != kReplaceOperatorsLatest)
        return true;
    CFileServerClient client(login, hostAnswers);
    if (!client.IsReady())
        return false;
    CServerFileTable table(login);
    const QString fileServer = client.FileServerName();
    QString latest;
    // This must come before InsertRecord, or the newest record could be the one of this very
    // upload. An empty user id looks among the copies of any operator.
    if (mode != kUpload)
        latest = table.FindLatestServerName(localPath, fileServer, mode == kReplaceOperatorsLatest ? login.UserId() : QString());

    QString serverName;
    if (!client.AddFile(localPath, serverName))
        return false;
    if (!table.InsertRecord(localPath, serverName, fileServer)) {
        // No copy without its record; the save fails either way, taking the copy back only tidies.
        (void)client.WithdrawFile(serverName);
        return false;
    }
    // Either the mode is kUpload or no earlier copy was found, so nothing is to be replaced.
    if (latest.isEmpty())
        return true;
    // The record goes only after its file: when the deletion fails, the copy is still listed.
    return client.DeleteFile(latest) && table.DeleteRecord(latest, fileServer);
}
