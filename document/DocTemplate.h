#pragma once
// Makes, keeps and lets go of the documents of one kind: the report documents of the program, with the
// factories of their document, window and view. New documents are titled with the document name and a
// running number ("Zaqs1", "Zaqs2" ...); at most 20 documents are open at once ("打开文件个数超过限制！"); a
// file that is open already (the same file, however it is named) activates its document instead of opening it
// again. Without a frame factory (headless runs) documents have no window and no view.
#include "model/UiHost.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CDocumentBase;
class IReportView;

// The window of a document, as the template sees it.
class IDocumentFrame
{
public:
    virtual ~IDocumentFrame() = default;
    // Shows the window after its document opened, with its views updated for the first time.
    virtual void InitialUpdateFrame() = 0;
    // Makes the window the active one.
    virtual void ActivateFrame() = 0;
    // Destroys the window and its views (the document closed).
    virtual void DestroyFrame() = 0;
};

class CDocTemplate
{
public:
    static constexpr int kMaxDocuments = 20;

    using DocumentFactory = std::function<std::unique_ptr<CDocumentBase>()>;
    // The window of a new document; its views come from CreateView.
    using FrameFactory = std::function<IDocumentFrame*(CDocumentBase& document, CDocTemplate& docTemplate)>;
    using ViewFactory = std::function<IReportView*(CDocumentBase& document, IDocumentFrame& frame)>;

    CDocTemplate(QString documentName, DocumentFactory makeDocument, FrameFactory makeFrame = {},
                 ViewFactory makeView = {});
    ~CDocTemplate();
    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;

    // File New with an empty path, else the file at `path` opened as a document. The document (made active),
    // or none after the message that says why.
    CDocumentBase* OpenDocumentFile(const QString& path);
    CDocumentBase* NewDocument() { return OpenDocumentFile(QString()); }

    // Open documents in opening order.
    const std::vector<CDocumentBase*>& Documents() const { return m_order; }
    // The document whose window is active (the one activated last), or none.
    CDocumentBase* ActiveDocument() const;
    void ActivateDocument(CDocumentBase* document);
    // The open document of the file at `path` (by file identity; by the full path when the file is gone).
    CDocumentBase* FindDocumentOfFile(const QString& path) const;
    IDocumentFrame* FrameOf(const CDocumentBase* document) const;

    // Lets the document go: OnCloseDocument, its window destroyed, the document destroyed.
    void CloseDocument(CDocumentBase* document);
    // The File Close road: asks the document (CanCloseFrame, SaveModified with `unattended` where nobody can
    // answer) and closes it; false when it stays open.
    [[nodiscard]] bool CloseDocumentAsked(CDocumentBase* document, IUiHost::Answer unattended);

    // A view for a window of `document` (the frames call it for each pane); none without a view factory.
    IReportView* CreateView(CDocumentBase& document, IDocumentFrame& frame);

    // Told of each path a document puts on the recent-file list (the application keeps the list).
    void SetRecentFileHandler(std::function<void(const QString&)> handler) { m_recentFiles = std::move(handler); }
    void AddToRecentFileList(const QString& path) const;
    // Told after a document became active.
    void SetActivationHandler(std::function<void(CDocumentBase&)> handler) { m_activated = std::move(handler); }

private:
    struct OpenDocument
    {
        std::unique_ptr<CDocumentBase> document;
        IDocumentFrame* frame = nullptr;
    };

    OpenDocument* Find(const CDocumentBase* document);
    const OpenDocument* Find(const CDocumentBase* document) const;
    void Destroy(std::unique_ptr<CDocumentBase> document, IDocumentFrame* frame);

    QString m_strDocumentName;
    DocumentFactory m_makeDocument;
    FrameFactory m_makeFrame;
    ViewFactory m_makeView;
    std::vector<OpenDocument> m_documents;
    std::vector<CDocumentBase*> m_order;       // opening order
    std::vector<CDocumentBase*> m_activation;  // activated last at the back
    int m_nUntitledCount = 0;
    std::function<void(const QString&)> m_recentFiles;
    std::function<void(CDocumentBase&)> m_activated;
};
