// The document's commands of the audit-office interface: the data correspondence of the report with the
// audit-office lists, and the number of lists.
#include "document/ZaqsDoc.h"

#include "document/CmdUI.h"
#include "document/CommandIds.h"
#include "document/DocumentEnvironment.h"
#include "model/AuditList.h"
#include "model/GlobalServices.h"
#include "model/SystemLanguage.h"

namespace {

const QString kSaveFirst = QStringLiteral("请给表保存一个文件名后,再执此功能.");

} // namespace

void CZaqsDoc::InstallAuditCommands()
{
    m_commands.Add(CommandId::AuditSettings, [this] { OnAuditSettings(); },
                   [](CCmdUI& ui) { ui.Enable(SystemLanguage::IsChineseService()); });
    m_commands.Add(CommandId::AuditListCount, [this] { OnAuditListCount(); });
}

void CZaqsDoc::OnAuditSettings()
{
    if (GetPathName().isEmpty()) {
        ShowMessageBox(kSaveFirst);
        return;
    }
    if (!m_pTable)
        return;
    DocumentDialogs().ShowDataMap(DataMapRequest{m_pTable.get()});
}

void CZaqsDoc::OnAuditListCount()
{
    const CAuditList list(AuditFlavour::Program);
    ShowMessageBox(QString::number(list.GetCount()));
}
