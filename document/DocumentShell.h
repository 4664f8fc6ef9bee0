#pragma once
// The shell of a program without windows: the report documents live in a document template that makes no
// frames and no views, and the interpreter reaches them as it would reach their windows. The headless program
// installs it, so that `new`, `open`, `close`, `save`, `exit`, the format commands and `recal` take the
// document roads: working copies, saves that keep the old file as ".rbk", the in-use lock. The windowed program
// hands it the template whose documents live in the frame's windows, so that the interpreter reaches those.
#include "command/IShellHost.h"
#include "document/DocTemplate.h"

#include <memory>

class CZaqsDoc;

class CDocumentShell : public IShellHost
{
public:
    CDocumentShell();
    // Over the documents of `documents`, which outlives the shell.
    explicit CDocumentShell(CDocTemplate& documents);
    ~CDocumentShell() override;
    CDocumentShell(const CDocumentShell&) = delete;
    CDocumentShell& operator=(const CDocumentShell&) = delete;

    CDocTemplate& Template() { return m_template; }

    // Whether a save on closing failed during the run.
    bool SaveFailedOnClose() const { return m_bSaveFailedOnClose; }

    // --- IShellHost
    CTable* TableOfDocument(CZaqsDoc* document) const override;
    CZaqsDoc* FindDocumentOfTable(CTable* table) const override;
    bool HasDocumentWindows() const override { return !m_template.Documents().empty(); }
    int CurrentRow(CZaqsDoc* document) const override;
    int CurrentColumn(CZaqsDoc* document) const override;
    void PlaceCursor(CZaqsDoc* document, int row, int column) override;
    void CloseDocumentWindow(CZaqsDoc* document) override;
    void SwitchDocumentState(CZaqsDoc* document, bool toFormatState) override;
    void MarkDocumentModified(CZaqsDoc* document) override;
    void RefreshPageTabs(CZaqsDoc* document, CTable* table, bool redraw) override;

    bool HasDocumentRoad() const override { return true; }
    CZaqsDoc* NewDocument() override;
    CZaqsDoc* OpenDocumentFile(const QString& path) override;
    CZaqsDoc* ActiveDocument() const override;
    [[nodiscard]] bool CloseActiveDocument(IUiHost::Answer unattended) override;
    // An untitled document is dropped; one whose save failed still closes (the failure is kept).
    [[nodiscard]] bool CloseAllDocuments(IUiHost::Answer unattended) override;
    IDocumentCommands* CommandsOf(CZaqsDoc* document) override;

private:
    // Closes `document` asking first; a modified document whose save failed closes all the same when
    // `closeAnyway` is set (the failure is kept). False when it stays open.
    [[nodiscard]] bool Close(CZaqsDoc* document, IUiHost::Answer unattended, bool closeAnyway);

    std::unique_ptr<CDocTemplate> m_pOwnTemplate;
    CDocTemplate& m_template;
    bool m_bSaveFailedOnClose = false;
};
