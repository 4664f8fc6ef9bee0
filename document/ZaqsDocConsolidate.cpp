// The commands that compose consolidation and pivot texts for the command interpreter, and the reset of the
// variable area's size.
#include "document/ZaqsDoc.h"

#include "document/CmdUI.h"
#include "document/CommandIds.h"
#include "document/ComposedCommand.h"
#include "document/ComposedCommandText.h"
#include "document/DocumentEnvironment.h"
#include "document/DocumentTexts.h"
#include "document/EditRules.h"
#include "document/IReportView.h"
#include "document/KeywordChoices.h"
#include "model/A1Reference.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/Table.h"

namespace {

const QString kInvalidPath = QStringLiteral("无效的路径或文件名!");
constexpr int kVarAreaPages = 50;

// The wizards' offers: the keyword values of the pages and the variable area's fields.
ConsolidationWizardFields WizardOffers(CTable& table, int maxPages)
{
    const KeywordChoices choices = KeywordChoices::OfTable(table, maxPages);
    ConsolidationWizardFields fields;
    for (int kind = 0; kind < ConsolidationWizardFields::KeywordCount; ++kind)
        fields.keywordFlags[size_t(kind)] = choices.placed[size_t(kind)];
    fields.customKeywordName = choices.customName;
    fields.unitNames = choices.unitNames;
    fields.unitNumbers = choices.unitNumbers;
    fields.years = choices.years;
    fields.quarters = choices.quarters;
    fields.months = choices.months;
    fields.days = choices.days;
    fields.customValues = choices.customValues;
    fields.varAreaKind = choices.varAreaKind;
    fields.keyChoiceCount = choices.varFieldCount;
    return fields;
}

} // namespace

void CZaqsDoc::OnTableConsolidation()
{
    if (!m_pTable)
        return;
    RefreshCustomKeywordName();
    ConsolidationWizardFields offers = WizardOffers(*m_pTable, -1);
    offers.destinationKind = 0;
    offers.byPosition = 1;
    const std::optional<ConsolidationWizardFields> answer = DocumentDialogs().AskTableConsolidation(offers);
    if (!answer)
        return;
    ComposedCommandText::TableConsolidation parts;
    parts.toOtherFile = answer->destinationKind == 1;
    parts.path = answer->newReportName;
    parts.byKey = answer->byPosition != 1;
    parts.key = answer->key;
    parts.condition = answer->pageCondition;
    const std::optional<QString> text = ComposedCommandText::Total(parts);
    if (!text) {
        ShowMessageBox(kInvalidPath);
        return;
    }
    CComposedCommand::Run(*text);
    SetModifiedFlag(true);
    if (!parts.toOtherFile && m_pTable && m_pTable->GetPageCount() > 0)
        SetCurrentPage(int(m_pTable->GetPageCount()));
}

void CZaqsDoc::OnVarAreaConsolidation()
{
    if (!m_pTable)
        return;
    RefreshCustomKeywordName();
    const std::optional<ConsolidationWizardFields> answer =
        DocumentDialogs().AskVarAreaConsolidation(WizardOffers(*m_pTable, kVarAreaPages));
    if (!answer)
        return;
    CComposedCommand::Run(ComposedCommandText::GTotal(answer->pageCondition, answer->varAreaCondition));
    SetModifiedFlag(true);
}

void CZaqsDoc::OnPivot()
{
    if (!m_pTable)
        return;
    const CellRect rect = m_selection.Rect();
    MultiAreaPivotFields fields;
    fields.areas = AreaName(CellArea{rect.firstCol, rect.firstRow, rect.lastCol, rect.lastRow});
    const std::optional<MultiAreaPivotFields> answer = DocumentDialogs().AskMultiAreaPivot(fields);
    if (!answer)
        return;
    CComposedCommand::Run(ComposedCommandText::Browse(answer->areas, answer->titles));
}

void CZaqsDoc::InstallConsolidationCommands()
{
    m_commands.Add(CommandId::ResetVarArea, [this] { OnResetVarArea(); },
                   [this](CCmdUI& ui) { OnUpdateResetVarArea(ui); });
    m_commands.Add(CommandId::TableConsolidation, [this] { OnTableConsolidation(); });
    m_commands.Add(CommandId::VarAreaConsolidation, [this] { OnVarAreaConsolidation(); },
                   [this](CCmdUI& ui) { OnUpdateVarAreaConsolidation(ui); });
    m_commands.Add(CommandId::Pivot, [this] { OnPivot(); });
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
    const std::optional<ResetVarAreaFields> answer =
        DocumentDialogs().AskResetVarArea(ResetVarAreaFields{m_pTable->VarArea().capacity});
    if (answer && m_pTable->SetVarAreaSize(answer->count) != 0)
        ShowMessageBox(LoadResString(DocumentText::kResizeVarAreaFailed));
    // Whatever the answer, the views and the forced breaks follow the area as it now stands.
    for (IReportView* view : Views())
        view->ResetScrollRanges();
    if (const CTable::VarAreaShape area = m_pTable->VarArea(); area.kind != 0)
        ClearForcedBreaksOfVarArea(area.kind == 1, area.start, area.capacity);
    if (IReportView* first = FirstView(); first && m_bPageBreaksShown)
        RefreshShownBreaks(*first);
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}
