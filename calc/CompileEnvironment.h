#pragma once
// What the compiler needs to know of the program around it while it compiles a statement: the command
// interpreter's mode, the current table, the run context's variables and error state, the string table and
// the services that functions evaluated at compile time reach. The interpreter and run context implement it.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

struct EvalValue;
struct FunctionEntry;
class IDataImportService;
class IServerFunctionHook;

// Error context numbers: what was being compiled when an error was thrown.
enum ErrorContext : int
{
    CTX_EXPRESSION = 2,
    CTX_FUNCTION_CALL = 3,
    CTX_AREA_REFERENCE = 5,
    CTX_PAGE_CONDITION = 11,
    CTX_FILTER = 12,
    CTX_CONDITION = 13,
    CTX_RELATION = 16,
    CTX_RELATION_ITEM = 17,
};

// The run context's record of where an error arose; it turns code, context and function into the message.
struct CompileErrorState
{
    int context = 0;
    const FunctionEntry* function = nullptr;
};

// Facts of the interpreter's current table that compiling reads.
struct CurrentTableFacts
{
    QString customKeywordCaption; // caption of the custom keyword; may be empty
    int currentPage = 0;          // 1-based; 0 when the table has no current page
    int pageCount = 0;
};

// Mode bits of the command interpreter.
enum InterpreterMode : int
{
    MODE_COMMAND = 0x01,    // a command works on the current document's table
    MODE_PROGRESS = 0x02,   // progress texts are wanted
    MODE_CALCULATE = 0x04,  // formulas are being calculated
    MODE_RUN_MASK = MODE_COMMAND | MODE_PROGRESS | MODE_CALCULATE, // none set: a syntax check only
    MODE_NO_QUERIES = 0x08, // the query functions are not executed and yield 0
};

class ICompileEnvironment
{
public:
    virtual ~ICompileEnvironment() = default;

    // Text of a string-table entry (the words users type for keywords).
    virtual QString LoadText(int id) const = 0;

    // The interpreter's mode bits under `mask`.
    virtual int TestMode(int mask) const = 0;
    // True while the interpreter has asked for the keyword `as`.
    virtual bool ExpectsAs() const = 0;
    // The page being calculated.
    virtual int CalcPage() const = 0;
    // The statement being run (its target cell names the default area of getrecord).
    virtual QString CommandText() const = 0;

    // The current table, when there is one.
    virtual std::optional<CurrentTableFacts> CurrentTable() const = 0;
    // Writes the records fetched by getrecord into the current table (page as for the table's operation).
    virtual void ApplyGetRecordResults(int page) = 0;

    // The value slot of a run-context variable, found without regard to case; null when it does not exist.
    virtual EvalValue* FindVariable(const QString& name) = 0;
    // The run context's error context and current function.
    virtual CompileErrorState& ErrorState() = 0;
    // The run context's state value (the function `state`).
    virtual double StateValue() const = 0;

    // Clock of the functions day, month, year ... evaluated at compile time.
    virtual QDateTime Now() const = 0;

    // Path of the report the user works on: the active window's document, or, when no window can be reached,
    // the report opened last by a command. Empty when that report was never saved; none when neither exists.
    virtual std::optional<QString> ActiveReportPath() const = 0;
    // Folder that a drive letter of a formula's report path stands for; empty when the letter is not mapped.
    virtual QString DriveLetterFolder(QChar driveLetter) const = 0;

    // The data-source types (upper case) that indbsql accepts besides the file types.
    virtual QStringList DataSourceTypes() const = 0;
    // The data-import service; null when none is available (a query then fails).
    virtual IDataImportService* ImportService() = 0;
    // The account functions of the external formula servers; null when none are loaded.
    virtual IServerFunctionHook* ServerFunctions() = 0;
};
