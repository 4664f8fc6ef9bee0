/*
 * Lets the interpreter work on report documents through a document template, either the shell's
 * own or one handed in. Documents come back from the template as the base type and pass through
 * AsReport, which gives null for a document of another type. Both ways of closing, one document or
 * all, end in Close, which asks, saves and records a failed save in a flag that CloseAllDocuments
 * reads.
 */
#include "document/DocumentShell.h"

#include "document/DocumentTexts.h"
#include "document/ZaqsDoc.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"

#include <algorithm>

namespace {

CZaqsDoc* AsReport(CDocumentBase* document)
{
    return dynamic_cast<CZaqsDoc*>(document);
}

} // namespace

// m_pOwnTemplate is declared before m_template and so is built first; swapping the two members
// would bind the reference through an empty pointer.
CDocumentShell::CDocumentShell()
    : m_pOwnTemplate(std::make_unique<CDocTemplate>(QStringLiteral("Zaqs"), [] { return std::make_unique<CZaqsDoc>(); }))
    , m_template(*m_pOwnTemplate)
{
}

CDocumentShell::CDocumentShell(CDocTemplate& documents) : m_template(documents) {}

CDocumentShell::~CDocumentShell() = default;

CTable* CDocumentShell::TableOfDocument(CZaqsDoc* document) const
{
    return document ? document->GetTable() : nullptr;
}

CZaqsDoc* CDocumentShell::FindDocumentOfTable(CTable* table) const
{
    // A null table is refused first, because a report that has no table would otherwise match it.
    if (!table)
        return nullptr;
    // The active document first, as the windows are walked.
    if (CZaqsDoc* active = ActiveDocument(); active && active->GetTable() == table)
        return active;
    for (CDocumentBase* document : m_template.Documents()) {
        CZaqsDoc* report = AsReport(document);
        if (report && report->GetTable() == table)
            return report;
    }
    return nullptr;
}

int CDocumentShell::CurrentRow(CZaqsDoc* document) const
{
    return document ? document->GetSelection().active.row : 0;
}

int CDocumentShell::CurrentColumn(CZaqsDoc* document) const
{
    return document ? document->GetSelection().active.col : 0;
}

void CDocumentShell::PlaceCursor(CZaqsDoc* document, int row, int column)
{
    if (!document)
        return;
    DocSelection selection = document->GetSelection();
    selection.active = {qint16(row), qint16(column)};
    // The selected area is kept while the new active cell lies inside it; otherwise the selection
    // shrinks to that one cell, so the active cell is never outside the selection.
    if (!selection.Rect().Contains(selection.active.row, selection.active.col))
        selection = DocSelection::AtCell(row, column);
    document->SetSelection(selection);
}

void CDocumentShell::CloseDocumentWindow(CZaqsDoc* document)
{
    // Where nobody can answer, No applies: the changes are dropped and the document closes.
    if (document)
        (void)Close(document, IUiHost::Answer::No, false); // a document that stays open keeps its window
}

void CDocumentShell::SwitchDocumentState(CZaqsDoc* document, bool toFormatState)
{
    if (!document)
        return;
    // A switch the document refuses leaves it in the state it is in; the command goes on with its table.
    if (toFormatState)
        (void)document->EnterFormatDesign(false);
    else
        (void)document->SwitchToDataState(true);
}

void CDocumentShell::MarkDocumentModified(CZaqsDoc* document)
{
    if (!document)
        return;
    document->SetModifiedFlag(true);
    document->NotifyServerItems();
}

void CDocumentShell::RefreshPageTabs(CZaqsDoc* document, CTable* table, bool redraw)
{
    // Page tabs are refreshed only for the table the document currently holds. A redraw also
    // counts as a change to the document, while a call without it just brings the pages in line.
    if (!document || document->GetTable() != table)
        return;
    document->SyncPagesFromTable();
    if (redraw) {
        document->SetModifiedFlag(true);
        document->UpdateAllViews(nullptr);
    }
}

CZaqsDoc* CDocumentShell::NewDocument()
{
    return AsReport(m_template.NewDocument());
}

CZaqsDoc* CDocumentShell::OpenDocumentFile(const QString& path)
{
    return AsReport(m_template.OpenDocumentFile(path));
}

CZaqsDoc* CDocumentShell::ActiveDocument() const
{
    return AsReport(m_template.ActiveDocument());
}

bool CDocumentShell::CloseActiveDocument(IUiHost::Answer unattended)
{
    CZaqsDoc* active = ActiveDocument();
    return active && Close(active, unattended, false);
}

bool CDocumentShell::CloseAllDocuments(IUiHost::Answer unattended)
{
    // The flag is cleared for the length of this call, so that the result tells of failures in
    // this run alone, then joined with the earlier value, so that SaveFailedOnClose still reports
    // older ones.
    const bool failedBefore = m_bSaveFailedOnClose;
    m_bSaveFailedOnClose = false;
    bool closedAll = true;
    // Documents go from the last to the first, and the loop relies on CloseDocument taking each
    // off the list. A Cancel or a refused CanCloseFrame stops it, leaving the remaining documents
    // open.
    while (closedAll && !m_template.Documents().empty())
        closedAll = Close(AsReport(m_template.Documents().back()), unattended, true);
    const bool failedNow = m_bSaveFailedOnClose;
    m_bSaveFailedOnClose = failedBefore || failedNow;
    return closedAll && !failedNow;
}

bool CDocumentShell::Close(CZaqsDoc* document, IUiHost::Answer unattended, bool closeAnyway)
{
    if (!document->CanCloseFrame())
        return false;
    // A report that never had a file of its own has nothing to keep its changes in when nobody can choose one.
    const bool untitled = document->GetPathName().isEmpty();
    if (document->IsModified() && !(closeAnyway && untitled)) {
        const QString question = LoadResString(DocumentText::kSaveChanges).arg(document->GetTitle());
        const std::optional<IUiHost::Answer> answer = GlobalServices().GetUiHost()->AskYesNoCancel(question, unattended);
        if (!answer)
            return false;
        // A No goes straight on to the closing below. After a Yes, a failed save is recorded in
        // both modes, but holds the document open only when closeAnyway is off.
        if (*answer == IUiHost::Answer::Yes && !document->DoFileSave()) {
            m_bSaveFailedOnClose = true;
            if (!closeAnyway)
                return false;
        }
    }
    m_template.CloseDocument(document);
    return true;
}

IDocumentCommands* CDocumentShell::CommandsOf(CZaqsDoc* document)
{
    return document;
}
