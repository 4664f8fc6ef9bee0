// The report document's drill-down from the current cell to the ERP ledger.
#include "document/ZaqsDoc.h"

#include "calc/AccountSetLogin.h"
#include "calc/LedgerDrillDown.h"
#include "calc/LedgerViewer.h"
#include "document/CommandIds.h"
#include "document/DocumentEnvironment.h"
#include "document/IMainFrameHost.h"
#include "model/GlobalServices.h"
#include "model/IDataExchange.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"

#include <QScopeGuard>

namespace {

namespace Kind = ReportLayout::KeywordKind;

} // namespace

void CZaqsDoc::InstallLedgerCommands()
{
    m_commands.Add(CommandId::DrillToLedger, [this] { DrillToLedger(); },
                   [this](CCmdUI& ui) { ui.Enable(CanDrillToLedger()); });
}

bool CZaqsDoc::CanDrillToLedger() const
{
    QString formula;
    if (!m_pTable || !m_bDataState || !GetCellFormulaText(m_selection.active.row, m_selection.active.col, formula))
        return false;
    IDataExchange* exchange = GlobalServices().GetDataExchange();
    return exchange && exchange->IsLedgerFormula(formula.toUpper());
}

LedgerPageKeywords CZaqsDoc::CurrentLedgerKeywords() const
{
    LedgerPageKeywords page;
    if (!m_pTable)
        return page;
    const quint32 current = m_pTable->GetCurrentPage();
    auto keyword = [&](int kind) {
        CellValue value;
        if (IsKeywordPlaced(kind) && m_pTable->GetPageKeyword(kind, value, current) != TableStatus::kOk)
            return CellValue(); // the current page is in memory: not reached
        return value;
    };
    auto number = [&](int kind) {
        return IsKeywordPlaced(kind) ? QString::number(keyword(kind).number, 'f', 0) : QString();
    };
    page.year = number(Kind::kYear);
    page.month = number(Kind::kMonth);
    page.quarter = number(Kind::kQuarter);
    page.date = keyword(Kind::kDate).text;
    return page;
}

void CZaqsDoc::DrillToLedger()
{
    QString formula;
    if (!m_pTable || !GetCellFormulaText(m_selection.active.row, m_selection.active.col, formula))
        return;
    CFormulaServerManager& servers = ProgramAccountSetLogin().GetAccountSetLogin();
    const std::optional<LedgerQuery> query =
        CLedgerDrillDown(servers, CurrentLedgerKeywords(), QDate::currentDate()).Compose(formula);
    ILedgerViewer* viewer = ProgramLedgerViewer();
    // Without an installed ledger viewer nothing is shown.
    if (!query || !viewer)
        return;
    IMainFrameHost& frame = DocumentMainFrame();
    frame.EnableMainWindows(false);
    const auto enableAgain = qScopeGuard([&frame] { frame.EnableMainWindows(true); });
    viewer->ShowLedger(*query);
}
