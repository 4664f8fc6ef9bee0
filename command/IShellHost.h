#pragma once
// What the interpreter needs of the document windows: the application implements it over its documents,
// frames and views, the headless program over documents without windows (CDocumentShell). Without a shell
// there is no document, and every window operation takes the road the interpreter has for "no window shows
// the table".
#include "model/UiHost.h"

#include <QString>

class CTable;
class CZaqsDoc;
class IDocumentCommands;

class IShellHost
{
public:
    virtual ~IShellHost() = default;

    // The table that `document` shows.
    virtual CTable* TableOfDocument(CZaqsDoc* document) const = 0;
    // The document whose window shows `table`: the windows are walked in window order, starting with the active
    // one, and the walk ends at the first frame without an active view. None when no window shows it.
    virtual CZaqsDoc* FindDocumentOfTable(CTable* table) const = 0;
    // False when no document window is left.
    virtual bool HasDocumentWindows() const = 0;

    // The document's current cell, 0-based.
    virtual int CurrentRow(CZaqsDoc* document) const = 0;
    virtual int CurrentColumn(CZaqsDoc* document) const = 0;
    // Makes (row, column) the current cell; the selection collapses to it when it lies outside, and every
    // view moves its cursor there.
    virtual void PlaceCursor(CZaqsDoc* document, int row, int column) = 0;

    // Closes the frame of `document`.
    virtual void CloseDocumentWindow(CZaqsDoc* document) = 0;
    // Sends the frame of `document` its format-state or data-state command and redraws its view at once.
    virtual void SwitchDocumentState(CZaqsDoc* document, bool toFormatState) = 0;
    // Marks `document` modified and tells its server items.
    virtual void MarkDocumentModified(CZaqsDoc* document) = 0;
    // Gives the frame of `document` fresh page tabs from `table` (page count and current page in data state,
    // the document's own in format state); with `redraw` the document is also marked modified, its splitter
    // laid out anew and its views updated.
    virtual void RefreshPageTabs(CZaqsDoc* document, CTable* table, bool redraw) = 0;

    // --- the application's documents: the document road of `new`, `open`, `close`, `save`, `exit`, the format
    // commands and `recal`. A shell that keeps these defaults has no documents, and those commands keep the road
    // for reports that no window shows.
    virtual bool HasDocumentRoad() const { return false; }
    // File New: the new document, current to the interpreter; none after the message that says why.
    virtual CZaqsDoc* NewDocument() { return nullptr; }
    // The file at `path` opened as a document (or the document that has it open already, activated); none after
    // the message that says why.
    virtual CZaqsDoc* OpenDocumentFile(const QString& path)
    {
        (void)path;
        return nullptr;
    }
    // The document whose window is active, or none.
    virtual CZaqsDoc* ActiveDocument() const { return nullptr; }
    // Closes the active document as its Close command does; a modified one asks first (where nobody can answer,
    // `unattended`). False when none is open or it stays open.
    [[nodiscard]] virtual bool CloseActiveDocument(IUiHost::Answer unattended)
    {
        (void)unattended;
        return false;
    }
    // Closes every document, newest first, asking as the File Close command asks (where nobody can answer,
    // `unattended`). False when one stays open or a save failed.
    [[nodiscard]] virtual bool CloseAllDocuments(IUiHost::Answer unattended)
    {
        (void)unattended;
        return true;
    }
    // What the commands have `document` do; none without documents.
    virtual IDocumentCommands* CommandsOf(CZaqsDoc* document)
    {
        (void)document;
        return nullptr;
    }
};
