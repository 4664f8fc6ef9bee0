#pragma once
// The outside viewer of the ERP ledger that the drill-down from a cell hands its query to.
#include "calc/LedgerQuery.h"

// Shows the ledger of a query; the program registers none unless a ledger component is installed.
class ILedgerViewer
{
public:
    virtual ~ILedgerViewer() = default;
    // Returns when the viewer is closed; the caller keeps its windows disabled meanwhile.
    virtual void ShowLedger(const LedgerQuery& query) = 0;
};

// The program's ledger viewer, or nullptr (nothing is shown).
ILedgerViewer* ProgramLedgerViewer();
void SetProgramLedgerViewer(ILedgerViewer* viewer);
