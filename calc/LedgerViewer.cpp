/*
 * Keeps one program-wide viewer pointer without owning it; setting nullptr unregisters the viewer.
 */
#include "calc/LedgerViewer.h"

namespace {

ILedgerViewer* g_ledgerViewer = nullptr;

} // namespace

ILedgerViewer* ProgramLedgerViewer()
{
    return g_ledgerViewer;
}

void SetProgramLedgerViewer(ILedgerViewer* viewer)
{
    g_ledgerViewer = viewer;
}
