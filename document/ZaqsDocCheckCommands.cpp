// The document's commands over its audit and rounding-balance formulas: the checks run through the command
// interpreter, and the dialogs that edit and list the formulas.
#include "document/ZaqsDoc.h"

#include "document/CommandIds.h"
#include "document/ComposedCommand.h"
#include "document/DocumentEnvironment.h"
#include "document/RoundingFormulaText.h"
#include "model/GlobalServices.h"
#include "model/Table.h"

namespace {

const QString kAuditFormulasFailed = QStringLiteral("设置审核公式失败！");
const QString kRoundingFormulasFailed = QStringLiteral("设置舍位平衡公式失败！");

} // namespace

// The handlers capture this document, so they must not run after it is gone.
void CZaqsDoc::InstallCheckCommands()
{
    m_commands.Add(CommandId::RoundingCheck, [this] { OnRoundBalance(); });
    m_commands.Add(CommandId::AuditCheck, [this] { OnRecheck(); });
    m_commands.Add(CommandId::FormulaList, [this] { OnFormulaList(); });
    m_commands.Add(CommandId::EditAuditFormulas, [this] { OnEditAuditFormulas(); });
    m_commands.Add(CommandId::EditRoundingFormulas, [this] { OnEditRoundingFormulas(); });
}

void CZaqsDoc::OnRoundBalance()
{
    // The round command runs only after DoFileSave reports success; otherwise nothing is run and
    // the modified flag is not set here.
    if (!DoFileSave())
        return;
    CComposedCommand::Run(QStringLiteral("round"));
    SetModifiedFlag(true);
}

// Unlike OnRoundBalance this runs without saving first, so unsaved changes stay unsaved.
void CZaqsDoc::OnRecheck()
{
    CComposedCommand::Run(QStringLiteral("recheck"));
    SetModifiedFlag(true);
}

void CZaqsDoc::OnFormulaList()
{
    if (!m_pTable)
        return;
    // The request carries the document itself and a flag that is true in format state, the
    // opposite of m_bDataState.
    DocumentDialogs().ShowFormulaList(FormulaListRequest{this, !m_bDataState});
}

void CZaqsDoc::OnEditAuditFormulas()
{
    if (!m_pTable)
        return;
    const std::optional<AuditFormulaFields> answer =
        DocumentDialogs().AskAuditFormulas(AuditFormulaFields{m_pTable->GetAuditFormulas()});
    // No answer means the dialog was left without accepting; the stored formulas and the modified
    // flag then stay untouched.
    if (!answer)
        return;
    if (m_pTable->SetAuditFormulas(RoundingFormulaText::AuditText(answer->text)) != 0)
        ShowMessageBox(kAuditFormulasFailed);
    SetModifiedFlag(true);
}

// The stored text is parsed into fields for the dialog, and the accepted fields are composed back
// into one text. Parse and Compose must therefore agree on the format, or an edit that changes
// nothing would still alter the formulas.
void CZaqsDoc::OnEditRoundingFormulas()
{
    if (!m_pTable)
        return;
    const std::optional<RoundingFormulaFields> answer =
        DocumentDialogs().AskRoundingFormulas(RoundingFormulaText::Parse(m_pTable->GetRoundingFormulas()));
    if (!answer)
        return;
    if (m_pTable->SetRoundingFormulas(RoundingFormulaText::Compose(*answer)) != 0)
        ShowMessageBox(kRoundingFormulasFailed);
    SetModifiedFlag(true);
}
