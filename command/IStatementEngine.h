#pragma once
// What the interpreter needs of the evaluator and the run context: showing run errors, variables, evaluating
// compiled expressions and conditions, running an assignment, and binding the operands of a check statement to
// pages and records. The calculation library implements it over its run context; the interpreter owns the one
// it is given.
#include "calc/CompiledExpr.h"
#include "calc/ErrorCodes.h"
#include "calc/EvalValue.h"

#include <QString>
#include <vector>

class CTable;
class ICompileEnvironment;
struct StatementRecord;

class IStatementEngine
{
public:
    virtual ~IStatementEngine() = default;

    // The compiler's view of the run context (variables, error state, texts).
    virtual ICompileEnvironment& CompileEnvironment() = 0;

    // Records `code` as the last error, shows its text in the status bar ("单元公式：" and the current formula
    // first in recalculation mode) and returns -1.
    virtual int ShowRunError(int code) = 0;
    // Shows the text of string `id` as a run error (prefixed like ShowRunError); -1.
    virtual int ShowRunErrorById(int id) = 0;
    // The copy of the statement that errors name while a recalculation runs; an empty text frees it.
    virtual void SetCurrentFormula(const QString& statement) = 0;
    // Appends a line to the error log "zaqerr.log".
    virtual void WriteErrorLog(const QString& line) = 0;

    // Reports opened by commands: the table of a report opened (or borrowed from its window) as a reference;
    // none when it cannot be opened. Closing gives it back; releasing ends a command run (every report opened
    // by a command is written back and the current one shown in a window).
    virtual CTable* OpenCommandFile(const QString& path) = 0;
    virtual void CloseCommandFile(CTable* table) = 0;
    virtual void ReleaseCommandFiles() = 0;

    // Stores `value` in the variable `name` ("&" included), made when it does not exist (at most 80); the
    // store's result (0 or more, -1 after its message).
    [[nodiscard]] virtual int StoreVariable(const QString& name, const EvalValue& value) = 0;

    // A deep copy of `source` that binding and the replacement of aggregates may change, never the compiled
    // statement; its records live until FreeWorkingCopies (or the engine's end).
    // An engine without working copies refuses them.
    virtual CompiledExpr CopyExpression(const CompiledExpr& source)
    {
        Q_UNUSED(source);
        ThrowRunError(ERR_INTERNAL);
    }
    // Binds the references of `expression` to `page` and `record` and clamps its variable-area operands to the
    // records in use: 1 bound, 0 an operand lies wholly beyond the used records (skip it here), -1 failed.
    [[nodiscard]] virtual int BindPageAndRecord(CompiledExpr& expression, int page, int record)
    {
        Q_UNUSED(expression);
        Q_UNUSED(page);
        Q_UNUSED(record);
        return -1;
    }
    // Releases the copies of CopyExpression.
    virtual void FreeWorkingCopies() {}
    // The value of an expression whose aggregates are replaced already; errors are thrown as run errors.
    virtual EvalValue EvaluateExpression(const CompiledExpr& expression) = 0;
    // 1 when the page condition holds on `page` of `table` (an empty condition holds everywhere).
    [[nodiscard]] virtual int TestPageCondition(CTable* table, int page, const CompiledExpr& condition) = 0;
    // 1 when the record condition holds for the 0-based variable-area `record` on `page` of `table` (an empty
    // condition holds everywhere).
    [[nodiscard]] virtual int TestRecordCondition(CTable* table, int page, int record,
                                                  const CompiledExpr& condition) = 0;
    // Three-way comparison: texts after trimming blanks, numbers within the decimals of the values.
    [[nodiscard]] virtual int CompareValues(const EvalValue& left, const EvalValue& right) = 0;

    // Runs a calculate statement over the selected pages and records; 0 or more, or -1 after its message.
    [[nodiscard]] virtual int ExecuteAssignment(StatementRecord& statement) = 0;

    // Recalculates `page` of `table` (a page recalculation that the command window deferred, or a page that a
    // command appended); 0 done, otherwise it failed after its message.
    [[nodiscard]] virtual int RecalcPage(CTable* table, int page) = 0;

    // Before and after a statement over several reports: list and open the other reports that the statement's
    // expressions name. 0, or -1 when one cannot be opened.
    [[nodiscard]] virtual int OpenStatementFiles(StatementRecord& statement) = 0;
    virtual void FreeStatementFiles() = 0;
    // The page loop of a statement: the next page after `page` (0 to begin) chosen by the page condition; -1 at
    // the end.
    [[nodiscard]] virtual int NextSelectedPage(const CompiledExpr& pageCondition, int page) = 0;
    // One side of a check item on `page`: a working copy of `expression` is bound to the page, its operands are
    // clamped to the records in use and its aggregates replaced; `cells` receives its value, or one value per
    // cell (row by row) of an area expression, where `recordCondition` (when not empty) holds.
    // 1 evaluated, 0 an operand lies wholly beyond the records in use (nothing to compare here), -1 failed.
    [[nodiscard]] virtual int EvaluateCheckOperand(const CompiledExpr& expression, const CompiledExpr& recordCondition,
                                                   int page,
                                                   std::vector<EvalValue>& cells) = 0;
};
