#pragma once
// The commands on report files: `new`, `open`, `close`, `save` (with `as`), `copy` and `exit`. With a shell of
// documents, `new`, `open`, `close`, `save` and `exit` take the document road (the reports are documents, on
// working copies); otherwise, and for the reports that `save as` and `copy` open, the road for reports that no
// window shows: those reports are kept in CFileCommandsOpenReports.
#include "command/FileCommandsOpenReports.h"
#include "command/ReportTypeConversions.h"

#include <QString>
#include <functional>

class CShlInterpreter;
class CTable;
class IDocumentCommands;
class IShellHost;

class CFileCommands
{
public:
    explicit CFileCommands(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    [[nodiscard]] int CmdNew();
    [[nodiscard]] int CmdOpen();
    [[nodiscard]] int CmdClose();
    [[nodiscard]] int CmdSave();
    [[nodiscard]] int CmdCopy();
    [[nodiscard]] int CmdExit();

    // Called by `exit` once the reports are written back: ends the run of the program.
    void SetExitHandler(std::function<void()> handler) { m_exitHandler = std::move(handler); }

    // Writes back and closes every report the commands opened; there is no current table afterwards (the end of
    // a batch run, `close all` and `exit`).
    void WriteBackCommandFiles();

    // The report at `path` opened as the current report of the commands; none after the run context's message.
    CTable* OpenReportOfAnyType(const QString& path, ReportTypeConversions::WorkbookRoad road =
                                                         ReportTypeConversions::WorkbookRoad::Database);
    // Writes the current report to `path`: 1, or -1 after its message.
    [[nodiscard]] int SaveReportAs(const QString& path, const QString& flushFailedText);
    // Writes page `page` of the current report to `path`, as a report of its own or as a file of another type:
    // 1, or -1 after its message.
    [[nodiscard]] int SavePageAs(const QString& path, int page);

private:
    // The shell when it has documents, else none.
    IShellHost* DocumentRoad() const;
    // The document of the current table when it is the current document's own, else none.
    IDocumentCommands* CurrentDocumentCommands() const;
    [[nodiscard]] int NewDocument(IShellHost& shell);
    // `close` on the document road: true when it took the active document (closed, or kept by the user's answer).
    [[nodiscard]] bool CloseActiveDocument();
    // `close all` and `exit` on the document road: false when a document stays open.
    [[nodiscard]] bool CloseAllDocuments();
    [[nodiscard]] int OpenByName(const QString& path);
    [[nodiscard]] int CopyTo(const QString& path);
    // True for the table of a report made by `new` that no `save as` has named yet.
    static bool IsUnnamedNewReport(const CTable& table);
    // Writes the format of the current report, without pages, to `path` and makes it the current report.
    [[nodiscard]] int CopyStructureTo(const QString& path);
    // Opens the report at `path` (not open elsewhere), deletes every page but `page` (0: every page), writes it
    // and lets it go: 1, or -1 after the message.
    [[nodiscard]] int KeepOnlyPage(const QString& path, int page);
    // `page save as` to an Access, text, Excel, Lotus or dBASE file; the file then opens in a window (not a
    // workbook) when there are windows.
    [[nodiscard]] int SavePageAsOtherType(const QString& path, int page);
    // The current table, its pending changes written, once the overwrite question for `path` has been answered
    // yes; none after the message that says why.
    CTable* FlushedTableFor(const QString& path, const QString& flushFailedText);
    [[nodiscard]] int OpenReport();
    // Asks whether to overwrite `path` when the dialog switch is on and the file exists; true to go on.
    [[nodiscard]] bool MayOverwrite(const QString& question, const QString& path);

    CShlInterpreter& m_interpreter;
    CFileCommandsOpenReports m_reports;
    std::function<void()> m_exitHandler;
};
