#pragma once
// The framework part of a document: its path and title, its own modified flag, its views in creation order
// and the steps the document template and the File commands take with it (new, open, save, close). The report
// document (CZaqsDoc) fills the steps in; this class holds what every document shares.
#include "document/CommandTable.h"
#include "model/UiHost.h"

#include <QString>

#include <vector>

class CDocTemplate;
class IReportView;

class CDocumentBase : public ICommandTarget
{
public:
    CDocumentBase() = default;
    ~CDocumentBase() override;
    CDocumentBase(const CDocumentBase&) = delete;
    CDocumentBase& operator=(const CDocumentBase&) = delete;

    // --- path, title and modified flag
    const QString& GetPathName() const { return m_strPathName; }
    // Stores the full path and makes the title the file name; `addToRecent` puts it on the recent-file list.
    virtual void SetPathName(const QString& path, bool addToRecent = true);
    const QString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const QString& title) { m_strTitle = title; }
    virtual bool IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // --- views
    // Views come and go with their windows; the document never owns them.
    void AddView(IReportView* view);
    void RemoveView(IReportView* view);
    const std::vector<IReportView*>& Views() const { return m_views; }
    // The first view made, or none.
    IReportView* FirstView() const { return m_views.empty() ? nullptr : m_views.front(); }
    // Tells every view but `sender` that the document changed.
    void UpdateAllViews(IReportView* sender, int hint = 0, const void* hintObject = nullptr);

    // --- the steps of the template and the File commands; each returns false when it failed or was refused
    [[nodiscard]] virtual bool OnNewDocument();
    [[nodiscard]] virtual bool OnOpenDocument(const QString& path);
    [[nodiscard]] virtual bool OnSaveDocument(const QString& path);
    // Lets the document go: its contents are deleted; the template destroys it afterwards.
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    // The File Save command: false when nothing was saved.
    [[nodiscard]] virtual bool DoFileSave();
    // Asks whether to keep the changes of a modified document ("是否保存对%1的修改？", Yes, No or Cancel; where
    // nobody can answer, `unattended`) and saves after Yes. False when the document is to stay open: Cancel, or
    // a save that failed.
    [[nodiscard]] virtual bool SaveModified(IUiHost::Answer unattended = IUiHost::Answer::No);
    // Whether the document's window may close now (no window of its own that forbids it).
    virtual bool CanCloseFrame() { return true; }

    CDocTemplate* GetDocTemplate() const { return m_pTemplate; }
    void SetDocTemplate(CDocTemplate* docTemplate) { m_pTemplate = docTemplate; }

    const CCommandTable& GetCommandTable() const override { return m_commands; }

protected:
    CCommandTable m_commands;

private:
    QString m_strPathName;
    QString m_strTitle;
    bool m_bModified = false;
    std::vector<IReportView*> m_views;
    CDocTemplate* m_pTemplate = nullptr;
};
