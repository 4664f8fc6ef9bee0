/*
 * Keeps a document's path, title, modified flag and list of views, and supplies plain versions of
 * the new, open, save and close steps for a derived document to extend. These versions read and
 * write no file themselves. A save before closing runs from SaveModified through DoFileSave to the
 * virtual OnSaveDocument, with the stored path.
 */
#include "document/DocumentBase.h"

#include "document/DocTemplate.h"
#include "document/DocumentTexts.h"
#include "document/IReportView.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"

#include <QFileInfo>

#include <algorithm>

CDocumentBase::~CDocumentBase() = default;

void CDocumentBase::SetPathName(const QString& path, bool addToRecent)
{
    m_strPathName = QFileInfo(path).absoluteFilePath();
    SetTitle(QFileInfo(path).fileName());
    if (addToRecent && m_pTemplate)
        m_pTemplate->AddToRecentFileList(m_strPathName);
}

void CDocumentBase::AddView(IReportView* view)
{
    // Null and repeated views are dropped here, so an update reaches a view once and the walk
    // meets no null.
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CDocumentBase::RemoveView(IReportView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CDocumentBase::UpdateAllViews(IReportView* sender, int hint, const void* hintObject)
{
    // A view may go away while another redraws: walk a copy.
    const std::vector<IReportView*> views = m_views;
    for (IReportView* view : views) {
        if (view != sender)
            view->OnUpdate(sender, hint, hintObject);
    }
}

bool CDocumentBase::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    // The flag is cleared after DeleteContents, so an override that marks the document modified
    // while emptying it leaves no trace.
    SetModifiedFlag(false);
    return true;
}

bool CDocumentBase::OnOpenDocument(const QString& path)
{
    (void)path;
    DeleteContents();
    SetModifiedFlag(false);
    return true;
}

bool CDocumentBase::OnSaveDocument(const QString& path)
{
    (void)path;
    SetModifiedFlag(false);
    return true;
}

void CDocumentBase::OnCloseDocument()
{
    DeleteContents();
}

bool CDocumentBase::DoFileSave()
{
    return !m_strPathName.isEmpty() && OnSaveDocument(m_strPathName);
}

bool CDocumentBase::SaveModified(IUiHost::Answer unattended)
{
    if (!IsModified())
        return true;
    const QString question = LoadResString(DocumentText::kSaveChanges).arg(m_strTitle);
    const std::optional<IUiHost::Answer> answer = GlobalServices().GetUiHost()->AskYesNoCancel(question, unattended);
    if (!answer)
        return false;
    if (*answer == IUiHost::Answer::No)
        return true;
    // An untitled document fails here even after Yes, since it has no path to save to, and so
    // stays open.
    return DoFileSave();
}
