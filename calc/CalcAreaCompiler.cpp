#include "calc/CalcAreaCompiler.h"

#include "calc/ErrorCodes.h"
#include "calc/ExpressionWalk.h"
#include "calc/RunContext.h"
#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"
#include "model/StringTable.h"
#include "model/Table.h"

#include <QDateTime>

void CollectReferences(CompiledExpr& expression, FormulaReferences& references)
{
    ExpressionWalk::ForEachReference(expression, [&](AreaDescriptor& area) { references.push_back(area); });
}

namespace {

// Gathers the references of one expression of a stored formula with the limits its statement's gathering has
// when it runs (more than 99 areas before an expression, more than 100 in all): a formula that could never run
// is refused when it is stored.
void GatherReferences(CompiledExpr& expression, FormulaReferences& references)
{
    if (references.size() >= qsizetype(CRunContext::kMaxReferences))
        ThrowRunError(ERR_EXPRESSION_TOO_COMPLEX);
    CollectReferences(expression, references);
    if (references.size() > qsizetype(CRunContext::kMaxReferences))
        ThrowRunError(ERR_EXPRESSION_TOO_COMPLEX);
}

} // namespace

std::optional<FormulaReferenceList> CCalcAreaCompiler::CompileFormulaReferences(const CellRange& area,
                                                                                const QString& statement,
                                                                                CPlainStatementArena* arena)
{
    if (std::optional<FormulaReferenceList> plain = CompilePlain(area, statement, arena))
        return plain;
    return CompileFull(area, statement);
}

std::optional<FormulaReferenceList> CCalcAreaCompiler::CompilePlain(const CellRange& area, const QString& statement,
                                                                    CPlainStatementArena* arena,
                                                                    qsizetype sourceStart)
{
    m_nLastError = 0;
    ICompileEnvironment& environment = m_Compiler.Environment();
    if (!m_Terms)
        m_Terms = PlainStatementTerms::Of(environment);
    std::shared_ptr<CPlainStatement> plain =
        sourceStart < 0 ? CPlainStatementParser::Parse(statement, *m_Terms, environment.ServerFunctions(), arena)
                        : CPlainStatementParser::Parse(statement, PlainTarget{area, sourceStart}, *m_Terms,
                                                       environment.ServerFunctions(), arena);
    return ReferencesOf(area, std::move(plain));
}

std::optional<FormulaReferenceList> CCalcAreaCompiler::CompilePlain(const CellRange& area, QStringView prefix,
                                                                    const QString& source, CPlainStatementArena* arena,
                                                                    QString& statement)
{
    m_nLastError = 0;
    ICompileEnvironment& environment = m_Compiler.Environment();
    if (!m_Terms)
        m_Terms = PlainStatementTerms::Of(environment);
    return ReferencesOf(area, CPlainStatementParser::Parse(prefix, source, area, *m_Terms,
                                                           environment.ServerFunctions(), arena, statement));
}

std::optional<FormulaReferenceList> CCalcAreaCompiler::ReferencesOf(const CellRange& area,
                                                                    std::shared_ptr<CPlainStatement> plain)
{
    if (!plain)
        return std::nullopt;
    const std::span<const AreaDescriptor> read = plain->SourceAreas();
    return FormulaReferenceList{AreaFromCellRange(area), FormulaReferences(read.begin(), read.end()), std::move(plain),
                                *m_Terms};
}

std::optional<FormulaReferenceList> CCalcAreaCompiler::CompileFull(const CellRange& area, const QString& statement)
{
    m_nLastError = 0;
    std::optional<FormulaReferenceList> result;
    try {
        m_Compiler.Reset();
        m_Compiler.SetSourceText(statement, 0);
        m_Compiler.NextToken();
        m_Compiler.RequireToken(TK_COMMAND);
        m_Compiler.NextToken();
        AreaDescriptor target;
        m_Compiler.ParseArea(target);
        m_Compiler.RequireToken(-TK_EQUAL, ERR_COMMAND);
        m_Compiler.NextToken();
        CompiledExpr expression;
        m_Compiler.CompileExpression(expression);
        FilterExprs filter;
        if (m_Compiler.TokenKind() == TK_FOR) {
            m_Compiler.NextToken();
            m_Compiler.CompileFilter(filter);
        }
        // One assignment and nothing after it: a stored formula never writes a second area.
        m_Compiler.RequireToken(-TK_END_STATEMENT, ERR_COMMAND);
        FormulaReferenceList formula{AreaFromCellRange(area), {}};
        GatherReferences(expression, formula.references);
        GatherReferences(filter.pageCondition, formula.references);
        GatherReferences(filter.recordCondition, formula.references);
        result = std::move(formula);
    } catch (const CRunError& error) {
        m_nLastError = error.Code();
    }
    m_Compiler.FreeAllTracked();
    return result;
}

// ---- CCalcAreaCompileEnvironment

CCalcAreaCompileEnvironment::CCalcAreaCompileEnvironment(CTable* table)
    : m_pTable(table), m_pRunContext(::RunContext())
{
}

EvalValue* CCalcAreaCompileEnvironment::FindVariable(const QString& name)
{
    return m_pRunContext ? m_pRunContext->FindVariable(name) : nullptr;
}

CompileErrorState& CCalcAreaCompileEnvironment::ErrorState()
{
    return m_pRunContext ? m_pRunContext->ErrorState() : m_ErrorState;
}

QString CCalcAreaCompileEnvironment::LoadText(int id) const
{
    return LoadResString(id);
}

int CCalcAreaCompileEnvironment::CalcPage() const
{
    return GlobalServices().GetInterpreter()->GetCalcPage();
}

std::optional<CurrentTableFacts> CCalcAreaCompileEnvironment::CurrentTable() const
{
    if (m_pTable == nullptr)
        return std::nullopt;
    CurrentTableFacts facts;
    facts.customKeywordCaption = customKeywordCaption.isEmpty()
                                     ? GlobalServices().GetInterpreter()->m_strCustomKeywordName
                                     : customKeywordCaption;
    facts.currentPage = m_pTable->IsInFormatState() ? 0 : int(m_pTable->GetCurrentPage());
    facts.pageCount = int(m_pTable->GetPageCount());
    return facts;
}

QDateTime CCalcAreaCompileEnvironment::Now() const
{
    return QDateTime::currentDateTime();
}

std::optional<QString> CCalcAreaCompileEnvironment::ActiveReportPath() const
{
    if (m_pTable == nullptr)
        return std::nullopt;
    return m_pTable->GetPathName();
}
