// The commands that compose consolidation and pivot texts for the command interpreter, and the reset of the
// variable area's size.
#include "document/ZaqsDoc.h"

#include "document/CmdUI.h"
#include "document/CommandIds.h"
#include "document/DocumentEnvironment.h"
#include "document/DocumentTexts.h"
#include "document/EditRules.h"
#include "document/IReportView.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/Table.h"

void CZaqsDoc::InstallConsolidationCommands()
{
    m_commands.Add(CommandId::ResetVarArea, [this] { OnResetVarArea(); },
                   [this](CCmdUI& ui) { OnUpdateResetVarArea(ui); });
    m_commands.AddUpdate({CommandId::VarAreaConsolidation}, [this](CCmdUI& ui) { OnUpdateVarAreaConsolidation(ui); });
}

bool CZaqsDoc::HasVarArea() const
{
    return m_pTable && GetVarAreaInfo().kind != VarAreaInfo::None;
}

void CZaqsDoc::OnUpdateVarAreaConsolidation(CCmdUI& ui)
{
    ui.Enable(HasVarArea() && m_bDataState);
}

void CZaqsDoc::OnUpdateResetVarArea(CCmdUI& ui)
{
    ui.Enable(HasVarArea() && !m_bDataState);
}

void CZaqsDoc::ClearForcedBreaksOfVarArea(bool rows, int start, int count)
{
    for (ForcedPageBreak& slot : m_forcedBreaks) {
        qint16& line = rows ? slot.row : slot.col;
        if (line >= 0 && EditRules::IsBreakClearedByVarArea(line, start, count))
            line = -1;
    }
}

void CZaqsDoc::OnResetVarArea()
{
    if (!m_pTable)
        return;
    int kind = 0, start = 0, count = 0;
    m_pTable->AccessVarArea(0, kind, start, count);
    const std::optional<ResetVarAreaFields> answer = DocumentDialogs().AskResetVarArea(ResetVarAreaFields{count});
    if (answer && m_pTable->SetVarAreaSize(answer->count) != 0)
        ShowMessageBox(LoadResString(DocumentText::kResizeVarAreaFailed));
    // Whatever the answer, the views and the forced breaks follow the area as it now stands.
    for (IReportView* view : Views())
        view->ResetScrollRanges();
    m_pTable->AccessVarArea(0, kind, start, count);
    if (kind != 0)
        ClearForcedBreaksOfVarArea(kind == 1, start, count);
    if (IReportView* first = FirstView(); first && m_bPageBreaksShown)
        first->Paginate();
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}
