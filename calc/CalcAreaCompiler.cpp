/*
 * Turns a formula's assignment statement into the list of areas it reads. A quick parser for plain
 * arithmetic is tried first, and the full command compiler takes what that parser leaves. Both
 * take the formula's target from the caller's cell range, not from the text, and both start by
 * clearing the last error. The full compiler fails by exceptions, which are caught here and kept
 * as an error code.
 */
#include "calc/CalcAreaCompiler.h"

#include "calc/ErrorCodes.h"
#include "calc/ExpressionWalk.h"
#include "calc/RunContext.h"
#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"
#include "model/StringTable.h"
#include "model/Table.h"

#include <QDateTime>

// Appends copies and keeps what the list already holds, so that several expressions can be
// gathered into one list.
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
    // Tested even when the expression reads nothing. With the limit of 100, an expression of 100
    // areas passes its own call, and the call for the page condition then refuses the formula; 99
    // areas there and one in the record condition pass.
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
    // An empty result here means not plain, not wrong, so the full compiler decides and the error
    // code left is its own.
    if (std::optional<FormulaReferenceList> plain = CompilePlain(area, statement, arena))
        return plain;
    return CompileFull(area, statement);
}

std::optional<FormulaReferenceList> CCalcAreaCompiler::CompilePlain(const CellRange& area, const QString& statement,
                                                                    CPlainStatementArena* arena,
                                                                    qsizetype sourceStart)
{
    m_nLastError = 0;
    IServerFunctionHook* servers = m_Compiler.Environment().ServerFunctions();
    // Both branches call Terms(), which ReferencesOf relies on. A source position of 0 counts as
    // given; a negative one has the target read too.
    std::shared_ptr<CPlainStatement> plain =
        sourceStart < 0 ? CPlainStatementParser::Parse(statement, Terms(), servers, arena)
                        : CPlainStatementParser::Parse(statement, PlainTarget{area, sourceStart}, Terms(), servers, arena);
    return ReferencesOf(area, std::move(plain));
}

const PlainStatementTerms& CCalcAreaCompiler::Terms()
{
    // Read once and kept, so later changes of the environment do not reach this compiler's terms.
    if (!m_Terms)
        m_Terms = PlainStatementTerms::Of(m_Compiler.Environment());
    return *m_Terms;
}

bool CCalcAreaCompiler::CompilesPlainFromSource(const CellRange& area)
{
    return CPlainStatementParser::ReadsFromAreaAndSource(area, Terms(), m_Compiler.Environment().ServerFunctions());
}

std::optional<FormulaReferenceList> CCalcAreaCompiler::CompilePlainSource(const CellRange& area, const QString& source,
                                                                          CPlainStatementArena* arena)
{
    m_nLastError = 0;
    return ReferencesOf(area, CPlainStatementParser::Parse(area, source, Terms(), arena));
}

std::optional<FormulaReferenceList> CCalcAreaCompiler::ReferencesOf(const CellRange& area,
                                                                    std::shared_ptr<CPlainStatement> plain)
{
    // Made once, in the place the caller returns: the only object returned.
    std::optional<FormulaReferenceList> formula;
    if (plain) {
        FormulaReferenceList& made = formula.emplace();
        made.target = AreaFromCellRange(area);
        // Copied out before `plain` is moved from, because the moved pointer is null and could not
        // be asked.
        const std::span<const AreaDescriptor> read = plain->SourceAreas();
        made.references.append(read.data(), qsizetype(read.size()));
        made.plain = std::move(plain);
        // Dereferenced without a test: Terms() must have run before.
        made.plainTerms = *m_Terms;
    }
    return formula;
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
        // Parsed to get past it and to check its form; the formula's target is built from `area`
        // below.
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
        // The order of the three calls is the order of the list and the one the limit counts in;
        // they run without a filter too.
        FormulaReferenceList formula{AreaFromCellRange(area), {}};
        GatherReferences(expression, formula.references);
        GatherReferences(filter.pageCondition, formula.references);
        GatherReferences(filter.recordCondition, formula.references);
        // Set last, so a throw above leaves the result empty whatever was gathered.
        result = std::move(formula);
    } catch (const CRunError& error) {
        m_nLastError = error.Code();
    }
    // Runs after success and after a caught error alike.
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
    // A table in format state reports page 0 whatever its current page is, but still its real page
    // count.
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
