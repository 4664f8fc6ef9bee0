#pragma once
// The main frame's own commands beyond its bars and menus, without a window: running batch files and loading
// menu files (execute, files handed over by the file manager, the start-up batch file), the imports into new
// reports (XML, XML Spreadsheet, another financial software's set), the HTML and PDF conversions, the
// consolidated-statements client, the currency symbol and the help on the account functions. The frame lends
// its dialogs, its reports and its interpreter through IFrameCommandHost; messages and notices go through the
// message seam.
#include "exchange/ExchangeMenuCommands.h"

#include <QString>
#include <QStringList>

#include <functional>

class IUiHost;
class CConfigProfile;
class IAppDialogs;

class IFrameCommandHost
{
public:
    virtual ~IFrameCommandHost() = default;

    // The program's open dialog for one file; empty after Cancel.
    virtual QString ChooseFile(const QString& title, const QString& defaultExtension, const QString& filter,
                               int helpCommand) = 0;
    // The multiple-file chooser; empty after Cancel.
    virtual QStringList ChooseFiles(const QString& filter) = 0;
    // One of `names` picked in a list titled `title`: its index, or -1 after Cancel.
    virtual int ChooseFromList(const QString& title, const QStringList& names) = 0;
    // A new report window (command 57600) whose table an import fills.
    virtual ExchangeMenuCommands::NewReport NewReport() = 0;
    // The active report window's report: whether there is one, the PDF file it goes to (the save dialog;
    // empty after Cancel), and printing it there (false when no PDF was written).
    virtual bool HasActiveReport() const = 0;
    virtual QString ChoosePdfTarget() = 0;
    virtual bool WriteActiveReportPdf(const QString& target) = 0;
    // Runs a composed command of the command language; -1 when it failed.
    virtual int RunCommandText(const QString& command) = 0;
    // Runs a composed command with the interpreter's mode bit `modeBit` set for the run and the mode put back
    // afterwards; -1 when it failed. By default the program's interpreter.
    virtual int RunComposedCommand(const QString& command, quint8 modeBit);
    // Reads a menu file and makes it the menu bar; false after the message.
    virtual bool LoadMenuFile(const QString& path) = 0;
    virtual void OpenReport(const QString& path) = 0;
    // Opens the consolidated-statements client's report at `reportPath` (made anew when it or its sample is
    // missing) and exchanges its data with the client's files.
    virtual void OpenConsClientReport(const QString& reportPath) = 0;
    // The file manager's context menu of `kind`.
    virtual void ShowFileManagerMenu(int kind) = 0;
    virtual void FocusCommandWindow() = 0;
    // The help window over another help folder, at its default page.
    virtual void ShowHelpFolder(const QString& folder) = 0;
};

class CFrameCommands
{
public:
    static constexpr int kMaxPathLength = 255;
    static constexpr int kMaxExtensionLength = 3;
    static constexpr int kCurrencyChoices = 5;

    // Without `ui`, the message seam installed in the program's services at the time of each message.
    explicit CFrameCommands(IFrameCommandHost& host, IUiHost* ui = nullptr) : m_host(host), m_pUi(ui) {}

    // 33078: a batch file runs, a menu file becomes the menu bar; the chosen file's folder becomes current.
    void Execute();
    // Runs `path` as a batch file in batch mode (CAppBatchRunner). False when it did not run or failed.
    bool RunBatchFile(const QString& path);
    // The frequently used batch files: the chosen file runs from its own folder; false when none ran.
    bool RunCommonBatchFile(IAppDialogs& dialogs);
    // A file handed to the main window by the file manager, by the last three characters of its path: "pop"
    // asks for the context menu of `kind`, "rep" opens the report, "shl" runs the batch file, "mnu" loads the
    // menu file. Any other path names a report of the consolidated-statements client once its last three
    // characters are "rep".
    void HandOverFile(const QString& path, int kind);
    // 33324 and 33332: the chosen XML file is imported into a new report (the exchange format, or an XML
    // Spreadsheet); a file of another kind makes no report. 1 when imported.
    int ImportXml();
    int ImportXmlSpreadsheet();
    // 33257: a set's index file, then the report picked from its list, into a new report. 1 when imported.
    int ImportFinanceSet();
    // 33325: the chosen reports (at most 100) are written as HTML pages into "html" beside each; then
    // "文件转换完成". False after Cancel.
    bool ConvertToHtml();
    // 33357: the active report printed to a chosen PDF file, then "PDF转换完成！" or "PDF转换失败!"; true only
    // when the PDF was written. Cancel says nothing.
    bool ConvertToPdf();
    // 33334 and 33335: the consolidated-statements client is not on this platform: "登陆合并报表客户端失败!".
    void RunConsolidationClient();
    // 33228: the currency symbol dialog over `profile`'s "SQF"/"Money" (0 outside 0..4); OK writes it back.
    static bool ChooseCurrencySymbol(CConfigProfile& profile, IAppDialogs& dialogs);
    // 33268: the custom-menu dialog starts with the remembered menu file. OK with a file makes it the remembered
    // file and its folder the current one, then `load`s it; OK with the standard menu forgets the file (the menu
    // bar in use stays). False when cancelled.
    static bool ChooseCustomMenu(IAppDialogs& dialogs, QString& rememberedFile,
                                 const std::function<bool(const QString&)>& load);
    // 33233: the command window takes the focus, then the batch file handed over at start-up runs once.
    void SetStartupBatchFile(const QString& path) { m_strStartupBatch = path; }
    const QString& StartupBatchFile() const { return m_strStartupBatch; }
    void RunStartupBatch();
    // 33353: the account functions' help folder beside the program's own ("ZAQ_" becomes "TkSvr_").
    static QString AccountHelpFolder(const QString& helpFolder);

private:
    IFrameCommandHost& m_host;
    IUiHost& Ui() const;

    IUiHost* m_pUi;
    QString m_strStartupBatch;
};
