#pragma once
// The run context of statements: the operations the command language and the interpreter call on the state
// of a run, which lives in named parts: the error state (CRunErrors), the user's variables (CRunVariables),
// the reports that commands and formulas opened by name (COpenedReports), the find and sort state
// (FindSortState) and the hooks into the program around it (CRunContextHooks). It also answers what the compiler
// asks of the program around it. One for the program, made on first use by the services object and kept to the
// end (InstallRunContext).
#include "calc/CompileEnvironment.h"
#include "calc/EvalValue.h"
#include "calc/FindSortState.h"
#include "calc/OpenedReports.h"
#include "calc/RunContextHooks.h"
#include "calc/RunErrors.h"
#include "calc/RunVariables.h"
#include "model/IRunContext.h"

#include <QString>

#include <functional>
#include <memory>
#include <new>
#include <utility>

class CTable;
class IShlInterpreter;

class CRunContext : public IRunContext, public ICompileEnvironment
{
public:
    static constexpr int kMaxReferences = 100;     // references gathered from the expressions of one formula

    // Window flags of a command-opened report.
    static constexpr int kNoWindow = COpenedReports::kNoWindow;
    static constexpr int kShowInWindow = COpenedReports::kShowInWindow;
    static constexpr int kNoCurrentFile = 0xFFFF;
    using CommandFile = COpenedReports::CommandFile;

    CRunContext();
    ~CRunContext() override;
    CRunContext(const CRunContext&) = delete;
    CRunContext& operator=(const CRunContext&) = delete;

    // --- errors and messages (the state is in Errors())
    // Records the code as the last error, shows its message and returns -1.
    int ShowRunError(int code);
    // Shows the text of a string id (a %s in it filled with `argument`), after the formula being calculated;
    // an id without a text shows the generic "invalid command" text.
    void ShowRunErrorById(int stringId, const QString& argument = QString());
    void ShowCommandError(int stringId, const QString& argument = QString()) { ShowRunErrorById(stringId, argument); }
    void ShowRunText(const QString& text) override;
    int GetLastErrorCode() const override { return m_errors.LastCode(); }
    void SetLastErrorCode(int code) override { m_errors.SetLastCode(code); }
    // The "let" statement of the formula being calculated; the next error display uses it and clears it.
    void SetCurrentFormula(const QString& statement) override { m_errors.SetFormula(statement); }
    CRunErrors& Errors() { return m_errors; }
    const CRunErrors& Errors() const { return m_errors; }
    // Runs `allocate`; false after showing the memory message when it ran out of memory. A template, so that a
    // guard around each formula of a page run costs no call of its own.
    template <typename Allocate>
    bool AllocOrReport(Allocate&& allocate)
    {
        try {
            std::forward<Allocate>(allocate)();
            return true;
        } catch (const std::bad_alloc&) {
            ReportNoMemory();
            return false;
        }
    }
    // Shows the memory message, as AllocOrReport does when it ran out of memory.
    void ReportNoMemory();

    // --- variables (the state is in Variables())
    // The value slot of a variable (without regard to case); none when it does not exist.
    EvalValue* FindVariable(const QString& name) override { return m_variables.Find(name); }
    // Stores a value: into `slot` when it is one of ours, else into the variable `name`, made when missing.
    // 1, or -1 after its message: 61899 when 80 variables exist, 20 for a name longer than the limit.
    int StoreVariableValue(const QString& name, EvalValue* slot, const EvalValue& value);
    // Removes the named variable (1) or reports there is none (0); with no name removes all (1).
    int DeleteVariable(const QString* name);
    // The number of variables of a kind (1 numbers, 2 texts, else all) and one line for each.
    int ListVariables(int kind, QString& lines) const { return m_variables.List(kind, lines); }
    CRunVariables& Variables() { return m_variables; }
    const CRunVariables& Variables() const { return m_variables; }

    // --- reports opened by commands (the list and its ownership are in OpenedReports())
    // The open table of a report path, which is completed in place; none after its message.
    CTable* OpenCommandFile(QString& path, int windowFlag) override;
    // Keeps a report this run opened (0), or -1 when it cannot be listed (the table then goes).
    [[nodiscard]] int AddCommandFile(std::unique_ptr<CTable> table, int windowFlag);
    int CloseCommandFile(CTable* table, int keep) override;
    // The 'close' command: closes the first report shown in a window; kNoCurrentFile when there is none.
    int CloseCurrentFile(CTable*& next);
    void CloseOtherCommandFiles() { m_reports.CloseOthers(); }
    void ReleaseCommandFiles() override;
    void FreeFileList() { m_reports.Clear(); }
    COpenedReports& OpenedReports() { return m_reports; }
    const COpenedReports& OpenedReports() const { return m_reports; }
    // Writes a working copy back into the format of its source file through the hooks' data exchange
    // (CWorkingCopyExport): 1 written, 0 nothing to write or failed (the working copy then stays).
    int ExportWorkingCopy(const QString& workingPath, const QString& sourcePath);
    void NoteSaveFailure() override { m_errors.NoteSaveFailure(); }
    bool SaveFailed() const { return m_errors.SaveFailed(); }

    // What the run context reaches of the program around it (the formula servers made anew on next need).
    void SetHost(RunContextHost host) { m_hooks.Set(std::move(host)); }
    // The copy of the statement being run that the interpreter keeps, set by the statement engine for its life;
    // without it the command buffer's text.
    void SetStatementSource(std::function<QString()> source) { m_statementSource = std::move(source); }

    // --- what the compiler asks of the program around it
    QString LoadText(int id) const override;
    int TestMode(int mask) const override;
    bool ExpectsAs() const override;
    int CalcPage() const override;
    QString CommandText() const override;
    std::optional<CurrentTableFacts> CurrentTable() const override;
    void ApplyGetRecordResults(int page) override;
    CompileErrorState& ErrorState() override { return m_errors.CompileState(); }
    double StateValue() const override { return m_findSort.search.found; }
    QDateTime Now() const override;
    std::optional<QString> ActiveReportPath() const override;
    QString DriveLetterFolder(QChar driveLetter) const override;
    QStringList DataSourceTypes() const override;
    IDataImportService* ImportService() override;
    IServerFunctionHook* ServerFunctions() override { return m_hooks.ServerFunctions(); }

    // --- the find and sort commands' state
    FindSortState& FindSort() { return m_findSort; }

private:
    CRunContextHooks m_hooks;
    std::function<QString()> m_statementSource;

    bool Calculating() const;
    QString CurrentCommandName() const;
    void HandBackToWindow(CommandFile& node);
    IShlInterpreter* Interpreter() const;

    COpenedReports m_reports;
    CRunErrors m_errors;
    CRunVariables m_variables;
    FindSortState m_findSort;
};

// Installs a CRunContext as the program's run context (made on first use by the services object, which owns
// it). The wiring root calls it.
void InstallRunContext();
// The program's run context, made on first use: the CRunContext that InstallRunContext put in place; none when
// the services object holds another IRunContext. Every caller that needs more than IRunContext comes here.
CRunContext* RunContext();
