// The document's page commands: insert, append and delete table pages (by a list, or by a condition run as a
// composed command on each listed page).
#include "document/ZaqsDoc.h"

#include "document/CommandIds.h"
#include "document/ComposedCommand.h"
#include "document/ConditionCheck.h"
#include "document/DocumentEnvironment.h"
#include "document/EditRules.h"
#include "document/IReportView.h"
#include "model/GlobalServices.h"
#include "model/IndexList.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStructure.h"

#include <algorithm>

namespace {

constexpr int kPageNumberTooHigh = 62704;
constexpr int kDeletePageFailed = 62703;
constexpr int kAppendPagesFailed = 62642;

void ShowText(int textId) { ShowMessageBox(LoadResString(textId)); }

} // namespace

void CZaqsDoc::TellPageTabs()
{
    m_nPageCount = int(m_pTable->GetPageCount());
    m_nCurrentPage = int(m_pTable->GetCurrentPage());
    DocumentMainFrame().SetChildPageTabs(*this, m_nPageCount, m_nCurrentPage, true);
}

void CZaqsDoc::OnInsertPages()
{
    if (!m_pTable)
        return;
    CountFields ask;
    ask.kind = CountFields::InsertPages;
    const std::optional<CountFields> answer = DocumentDialogs().AskCount(ask);
    if (!answer)
        return;
    const int position = std::max(1, m_nCurrentPage);
    int inserted = std::clamp(answer->count, 1, 99998);
    if (const int code = m_pTable->InsertRowsColsPages(position, inserted, TableStructure::kPages); code != 0) {
        ShowText(code == 1035 ? 62050 : code == 1040 ? 62051 : code == 1090 ? 62049 : 62052);
        return;
    }
    m_nCurrentPage = position + inserted;
    ApplyCurrentPage();
    TellPageTabs();
    SetModifiedFlag(true);
    NotifyServerItems();
}

void CZaqsDoc::OnAppendPages()
{
    if (!m_pTable)
        return;
    CWaitCursor wait(DocumentMainFrame());
    CountFields ask;
    ask.kind = CountFields::AppendPages;
    const std::optional<CountFields> answer = DocumentDialogs().AskCount(ask);
    if (!answer)
        return;
    if (m_pTable->AppendRowsColsPages(std::clamp(answer->count, 1, 99998), TableStructure::kPages) != 0) {
        ShowText(kAppendPagesFailed);
        return;
    }
    TellPageTabs();
    SetModifiedFlag(true);
    NotifyServerItems();
}

bool CZaqsDoc::DeleteOnePage(int page)
{
    // The table's page listener takes the page's items with it, or refuses the deletion first.
    if (m_pTable->DeleteRowsColsPages(page, 1, TableStructure::kPages) != 0) {
        ShowText(kDeletePageFailed);
        return false;
    }
    return true;
}

void CZaqsDoc::RefreshCustomKeywordName()
{
    IShlInterpreter* interpreter = GlobalServices().GetInterpreter();
    if (!interpreter)
        return;
    int row = 0, col = 0;
    const bool placed = GetKeywordCellPos(6, row, col);
    interpreter->m_strCustomKeywordName = placed ? m_pTable->File().GetCustomKeywordName() : QString();
}

void CZaqsDoc::OnDeletePages()
{
    if (!m_pTable)
        return;
    DeleteFields ask;
    ask.kind = 3;
    ask.list = QString::number(m_nCurrentPage);
    const std::optional<DeleteFields> answer = DocumentDialogs().AskDelete(ask);
    if (!answer)
        return;
    const QString condition = answer->condition.trimmed();
    QString list = answer->list.trimmed();
    const bool single = list.isEmpty() && condition.isEmpty();
    if (single) {
        if (!DeleteOnePage(m_nCurrentPage))
            return;
    } else {
        if (list.isEmpty())
            list = QString::number(m_nCurrentPage);
        const IndexListCheck check = CheckIndexList(list, IndexListKind::Numbers);
        if (!check.accepted) {
            ShowText(check.messageId);
            return;
        }
        bool tooHigh = false;
        const std::vector<int> pages = EditRules::OrderPagesForDeletion(list, int(m_pTable->GetPageCount()), &tooHigh);
        if (tooHigh) {
            ShowText(kPageNumberTooHigh);
            return;
        }
        if (condition.isEmpty()) {
            for (int page : pages)
                if (!DeleteOnePage(page))
                    return;
        } else {
            RefreshCustomKeywordName();
            if (CConditionCheck::Check(m_pTable.get(), condition) != 0)
                return;
            for (int page : pages)
                CComposedCommand::Run(EditRules::ConditionDeleteText(page, condition));
        }
    }
    const int count = int(m_pTable->GetPageCount());
    m_nCurrentPage = std::clamp(m_nCurrentPage, 1, std::max(1, count));
    ApplyCurrentPage();
    m_nPageCount = count;
    DocumentMainFrame().SetChildPageTabs(*this, m_nPageCount, m_nCurrentPage, true);
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

void CZaqsDoc::InstallPageCommands()
{
    namespace Id = CommandId;
    m_commands.Add(Id::InsertPages, [this] { OnInsertPages(); });
    m_commands.Add(Id::AppendPages, [this] { OnAppendPages(); });
    m_commands.Add(Id::DeletePages, [this] { OnDeletePages(); });
}
