/*
 * Builds a working copy of compiled code that can be rewritten while the source stays as it is.
 * CopyFrom copies the item list flat, then DeepenItem swaps the record pointers that must not be
 * shared, and CopyArguments leads back into CopyNested for the expressions inside function
 * arguments. The new records of all levels go into one list, so running out of memory at any depth
 * is undone by a single Free.
 */
#include "calc/ExpressionCopy.h"

#include "calc/ArgumentBlocks.h"
#include "calc/EvalValue.h"
#include "calc/RunContext.h"
#include "model/GlobalServices.h"

#include <new>

namespace {

// A copied value record enters an empty entry in the error log: the first one of a run writes the run's header
// line, later ones write nothing.
void MarkRunInErrorLog()
{
    if (CLogWriter* log = GlobalServices().GetLogWriter())
        log->WriteErrorLog(QString());
}

} // namespace

bool CExpressionCopy::CopyFrom(const CompiledExpr& source)
{
    // The old records go before the new ones are made, so `source` must not be this copy's own
    // expression or a part of it.
    Free();
    try {
        // Most items own one record, besides the item list itself.
        m_owned.reserve(size_t(source.count) + 1);
        CopyNested(m_expr, source);
    } catch (const std::bad_alloc&) {
        // A failure deep inside a nested argument can leave items that still point into the
        // source; Free drops the half-built list together with them.
        Free();
        return false;
    }
    return true;
}

void CExpressionCopy::CopyNested(CompiledExpr& target, const CompiledExpr& source)
{
    target.resultKind = source.resultKind;
    target.count = source.count;
    target.items = nullptr;
    if (source.count == 0)
        return;
    // This first copy is flat: the items still point at the source's records until DeepenItem
    // replaces them. The vector must keep its size from here on, since `target.items` points
    // straight into its storage.
    auto* items = Make<std::vector<CodeItem>>(source.items, source.items + source.count);
    target.items = items->data();
    for (CodeItem& item : *items)
        DeepenItem(item);
}

void CExpressionCopy::DeepenItem(CodeItem& item)
{
    switch (item.kind) {
    case CodeKind::Reference:
        item.payload.area = Make<AreaDescriptor>(*item.payload.area);
        break;
    case CodeKind::Text:
        item.payload.text = Make<QString>(*item.payload.text);
        break;
    case CodeKind::Value:
        item.payload.value = Make<EvalValue>(*item.payload.value);
        MarkRunInErrorLog();
        break;
    case CodeKind::ResolvedReference:
        // The copy gets an empty value record that element binding fills.
        item.kind = CodeKind::Value;
        item.payload.value = Make<EvalValue>();
        MarkRunInErrorLog();
        break;
    case CodeKind::FunctionCall:
        item.payload.call.arguments = CopyArguments(item.payload.call.arguments);
        break;
    default:
        break;
    }
}

ArgumentBlock* CExpressionCopy::CopyArguments(const ArgumentBlock* block)
{
    // A null block fails every cast below and comes back as null.
    if (const auto* single = dynamic_cast<const SingleExprArgs*>(block)) {
        auto* copy = Make<SingleExprArgs>();
        CopyNested(copy->argument, single->argument);
        return copy;
    }
    if (const auto* area = dynamic_cast<const AreaAggregateArgs*>(block)) {
        auto* copy = Make<AreaAggregateArgs>();
        copy->area = area->area;
        CopyNested(copy->condition, area->condition);
        CopyNested(copy->secondExpr, area->secondExpr);
        return copy;
    }
    if (const auto* page = dynamic_cast<const PageAggregateArgs*>(block)) {
        auto* copy = Make<PageAggregateArgs>();
        copy->area = page->area;
        copy->condition.relation = page->condition.relation;
        copy->condition.cell = page->condition.cell;
        CopyNested(copy->condition.value, page->condition.value);
        return copy;
    }
    if (const auto* iff = dynamic_cast<const IffArgs*>(block)) {
        auto* copy = Make<IffArgs>();
        CopyNested(copy->condition, iff->condition);
        CopyNested(copy->whenTrue, iff->whenTrue);
        CopyNested(copy->whenFalse, iff->whenFalse);
        return copy;
    }
    if (const auto* roundSubstr = dynamic_cast<const RoundSubstrArgs*>(block)) {
        auto* copy = Make<RoundSubstrArgs>();
        CopyNested(copy->argument, roundSubstr->argument);
        copy->first = roundSubstr->first;
        copy->second = roundSubstr->second;
        return copy;
    }
    // Blocks that nothing rewrites are shared with the source.
    return const_cast<ArgumentBlock*>(block);
}

void CExpressionCopy::Free()
{
    // The expression is emptied first, so that it never points at records already released.
    m_expr = CompiledExpr();
    m_owned.clear();
}

bool CopyOrReport(CRunContext& context, CExpressionCopy& copy, const CompiledExpr& source)
{
    return context.AllocOrReport([&] {
        // CopyFrom turns the lack of memory into false; it is thrown again here because the
        // callback has no result that could carry the failure to AllocOrReport.
        if (!copy.CopyFrom(source))
            throw std::bad_alloc();
    });
}
