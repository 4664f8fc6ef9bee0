#include "calc/CalcAreaCompiler.h"

#include "calc/ArgumentBlocks.h"
#include "calc/ErrorCodes.h"
#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"
#include "model/StringTable.h"
#include "model/Table.h"

#include <QDateTime>

namespace {

// The expressions and areas of one function's arguments, as far as they can read cells.
void ArgumentsOf(const ArgumentBlock* block, std::vector<const CompiledExpr*>& pending,
                 std::vector<AreaDescriptor>& references)
{
    if (const auto* single = dynamic_cast<const SingleExprArgs*>(block)) {
        pending.push_back(&single->argument);
    } else if (const auto* aggregate = dynamic_cast<const AreaAggregateArgs*>(block)) {
        references.push_back(aggregate->area);
        pending.push_back(&aggregate->condition);
        pending.push_back(&aggregate->secondExpr);
    } else if (const auto* pages = dynamic_cast<const PageAggregateArgs*>(block)) {
        references.push_back(pages->area);
        if (!pages->condition.value.IsEmpty())
            references.push_back(pages->condition.cell);
        pending.push_back(&pages->condition.value);
    } else if (const auto* iff = dynamic_cast<const IffArgs*>(block)) {
        pending.push_back(&iff->whenFalse);
        pending.push_back(&iff->whenTrue);
        pending.push_back(&iff->condition);
    } else if (const auto* round = dynamic_cast<const RoundSubstrArgs*>(block)) {
        pending.push_back(&round->argument);
    }
}

} // namespace

void CollectReferences(const CompiledExpr& expression, std::vector<AreaDescriptor>& references)
{
    std::vector<const CompiledExpr*> pending{&expression};
    while (!pending.empty()) {
        const CompiledExpr* next = pending.back();
        pending.pop_back();
        for (const CodeItem& item : next->Items()) {
            if (item.kind == CodeKind::Reference && item.payload.area != nullptr)
                references.push_back(*item.payload.area);
            else if (item.kind == CodeKind::FunctionCall && item.payload.call.arguments != nullptr)
                ArgumentsOf(item.payload.call.arguments, pending, references);
        }
    }
}

std::optional<FormulaReferenceList> CCalcAreaCompiler::CompileFormulaReferences(const CellRange& area,
                                                                                const QString& statement)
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
        CollectReferences(expression, formula.references);
        CollectReferences(filter.pageCondition, formula.references);
        CollectReferences(filter.recordCondition, formula.references);
        result = std::move(formula);
    } catch (const CRunError& error) {
        m_nLastError = error.Code();
    }
    m_Compiler.FreeAllTracked();
    return result;
}

// ---- CCalcAreaCompileEnvironment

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
