#include "document/DocTemplate.h"

#include "document/DocumentBase.h"
#include "document/DocumentTexts.h"
#include "document/FileIdentity.h"
#include "document/IReportView.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"

#include <algorithm>

CDocTemplate::CDocTemplate(QString documentName, DocumentFactory makeDocument, FrameFactory makeFrame,
                           ViewFactory makeView)
    : m_strDocumentName(std::move(documentName))
    , m_makeDocument(std::move(makeDocument))
    , m_makeFrame(std::move(makeFrame))
    , m_makeView(std::move(makeView))
{
}

CDocTemplate::~CDocTemplate()
{
    // Documents still open at the end go newest first, as their windows would.
    while (!m_order.empty())
        CloseDocument(m_order.back());
}

CDocumentBase* CDocTemplate::OpenDocumentFile(const QString& path)
{
    if (!path.isEmpty()) {
        if (CDocumentBase* open = FindDocumentOfFile(path)) {
            ActivateDocument(open);
            return open;
        }
    }
    if (int(m_documents.size()) >= kMaxDocuments) {
        ShowMessageBox(LoadResString(DocumentText::kTooManyFiles));
        return nullptr;
    }
    std::unique_ptr<CDocumentBase> document = m_makeDocument();
    if (!document)
        return nullptr;
    document->SetDocTemplate(this);
    IDocumentFrame* frame = m_makeFrame ? m_makeFrame(*document, *this) : nullptr;
    bool ready = false;
    if (path.isEmpty()) {
        document->SetTitle(m_strDocumentName + QString::number(++m_nUntitledCount));
        ready = document->OnNewDocument();
    } else {
        ready = document->OnOpenDocument(path);
        if (ready)
            document->SetPathName(path);
    }
    if (!ready) {
        Destroy(std::move(document), frame);
        return nullptr;
    }
    CDocumentBase* opened = document.get();
    m_documents.push_back({std::move(document), frame});
    m_order.push_back(opened);
    if (frame)
        frame->InitialUpdateFrame();
    ActivateDocument(opened);
    return opened;
}

CDocumentBase* CDocTemplate::ActiveDocument() const
{
    return m_activation.empty() ? nullptr : m_activation.back();
}

void CDocTemplate::ActivateDocument(CDocumentBase* document)
{
    if (!document || !Find(document))
        return;
    m_activation.erase(std::remove(m_activation.begin(), m_activation.end(), document), m_activation.end());
    m_activation.push_back(document);
    if (IDocumentFrame* frame = FrameOf(document))
        frame->ActivateFrame();
    if (m_activated)
        m_activated(*document);
}

CDocumentBase* CDocTemplate::FindDocumentOfFile(const QString& path) const
{
    for (CDocumentBase* document : m_order) {
        if (IsSameFile(document->GetPathName(), path))
            return document;
    }
    return nullptr;
}

IDocumentFrame* CDocTemplate::FrameOf(const CDocumentBase* document) const
{
    const OpenDocument* open = Find(document);
    return open ? open->frame : nullptr;
}

void CDocTemplate::CloseDocument(CDocumentBase* document)
{
    auto it = std::find_if(m_documents.begin(), m_documents.end(),
                           [document](const OpenDocument& open) { return open.document.get() == document; });
    if (it == m_documents.end())
        return;
    std::unique_ptr<CDocumentBase> closing = std::move(it->document);
    IDocumentFrame* frame = it->frame;
    m_documents.erase(it);
    m_order.erase(std::remove(m_order.begin(), m_order.end(), document), m_order.end());
    m_activation.erase(std::remove(m_activation.begin(), m_activation.end(), document), m_activation.end());
    closing->OnCloseDocument();
    Destroy(std::move(closing), frame);
    // The window activated before it becomes the active one again.
    if (CDocumentBase* next = ActiveDocument())
        ActivateDocument(next);
}

bool CDocTemplate::CloseDocumentAsked(CDocumentBase* document, IUiHost::Answer unattended)
{
    if (!document || !Find(document))
        return false;
    if (!document->CanCloseFrame() || !document->SaveModified(unattended))
        return false;
    CloseDocument(document);
    return true;
}

IReportView* CDocTemplate::CreateView(CDocumentBase& document, IDocumentFrame& frame)
{
    IReportView* view = m_makeView ? m_makeView(document, frame) : nullptr;
    if (view)
        document.AddView(view);
    return view;
}

void CDocTemplate::AddToRecentFileList(const QString& path) const
{
    if (m_recentFiles)
        m_recentFiles(path);
}

CDocTemplate::OpenDocument* CDocTemplate::Find(const CDocumentBase* document)
{
    for (OpenDocument& open : m_documents) {
        if (open.document.get() == document)
            return &open;
    }
    return nullptr;
}

const CDocTemplate::OpenDocument* CDocTemplate::Find(const CDocumentBase* document) const
{
    for (const OpenDocument& open : m_documents) {
        if (open.document.get() == document)
            return &open;
    }
    return nullptr;
}

void CDocTemplate::Destroy(std::unique_ptr<CDocumentBase> document, IDocumentFrame* frame)
{
    if (frame)
        frame->DestroyFrame();
    document.reset();
}
