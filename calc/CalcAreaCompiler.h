#pragma once
// Compiles the assignment statement of one cell formula for the formula set: the target area, the
// expression and an optional page and record filter, and nothing after them. It yields the areas
// the formula reads; a statement that does not compile, or that holds more than the one
// assignment, is refused with the error code of the run context.
#include "calc/CalcAreaList.h"
#include "calc/CmdCompiler.h"
#include "calc/CompileEnvironment.h"
#include "calc/PlainStatementParser.h"

#include <QString>

#include <optional>

class CTable;
struct EvalValue;

class CRunContext;

// The environment of a formula check: no run mode (a syntax check), query functions yield 0, the
// current table's facts come from the table checked. Variables and the error state are those of
// the program's run context when it is the calculation library's.
class CCalcAreaCompileEnvironment : public ICompileEnvironment
{
public:
    explicit CCalcAreaCompileEnvironment(CTable* table);

    QString customKeywordCaption;

    QString LoadText(int id) const override;
    int TestMode(int mask) const override { return MODE_NO_QUERIES & mask; }
    bool ExpectsAs() const override { return false; }
    int CalcPage() const override;
    QString CommandText() const override { return m_strCommandText; }
    std::optional<CurrentTableFacts> CurrentTable() const override;
    void ApplyGetRecordResults(int) override {}
    EvalValue* FindVariable(const QString& name) override;
    CompileErrorState& ErrorState() override;
    double StateValue() const override { return 0; }
    QDateTime Now() const override;
    std::optional<QString> ActiveReportPath() const override;
    QString DriveLetterFolder(QChar) const override { return {}; }
    QStringList DataSourceTypes() const override { return {}; }
    IDataImportService* ImportService() override { return nullptr; }
    IServerFunctionHook* ServerFunctions() override { return nullptr; }

    void SetCommandText(const QString& text) { m_strCommandText = text; }

    // The program's run context when it is the calculation library's; none otherwise.
    CRunContext* RunContext() const { return m_pRunContext; }

private:
    CTable* m_pTable;
    CRunContext* m_pRunContext;
    QString m_strCommandText;
    CompileErrorState m_ErrorState;
};

class CCalcAreaCompiler
{
public:
    explicit CCalcAreaCompiler(ICompileEnvironment& environment) : m_Compiler(environment) {}

    // The references of the formula statement `statement` ("let <area>=<formula>") for `area`
    // (1-based). None when it does not compile; LastErrorCode() says why. A plain statement is
    // compiled the quick way (in `arena` when one is given), and its compilation comes with the references.
    std::optional<FormulaReferenceList> CompileFormulaReferences(const CellRange& area, const QString& statement,
                                                                 CPlainStatementArena* arena = nullptr);
    // The two halves of it: the quick way, none when the statement is not plain arithmetic (LastErrorCode() is
    // 0 then); and the full compiler's.
    // A statement whose target and source the caller wrote (`sourceStart`, the source's position) is read from
    // its source on.
    std::optional<FormulaReferenceList> CompilePlain(const CellRange& area, const QString& statement,
                                                     CPlainStatementArena* arena, qsizetype sourceStart = -1);
    // Whether CompilePlainSource reads the statements of `area`.
    bool CompilesPlainFromSource(const CellRange& area);
    // The quick way for the statement "let ", the cells of `area`, "=" and `source`, which is not written.
    std::optional<FormulaReferenceList> CompilePlainSource(const CellRange& area, const QString& source,
                                                           CPlainStatementArena* arena);
    std::optional<FormulaReferenceList> CompileFull(const CellRange& area, const QString& statement);
    int LastErrorCode() const { return m_nLastError; }

private:
    const PlainStatementTerms& Terms();
    std::optional<FormulaReferenceList> ReferencesOf(const CellRange& area, std::shared_ptr<CPlainStatement> plain);

    CCmdCompiler m_Compiler;
    int m_nLastError = 0;
    std::optional<PlainStatementTerms> m_Terms; // read from the environment on the first statement
};

// Every area an expression reads, its function arguments included, in the order of the items.
void CollectReferences(CompiledExpr& expression, FormulaReferences& references);
