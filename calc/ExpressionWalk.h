#pragma once
// Walks the references and function calls of an expression and of the expressions nested in its argument
// blocks, without recursion (the compiler bounds nesting, but a walk never needs the call stack).
#include "calc/ArgumentBlocks.h"
#include "calc/CompiledExpr.h"
#include "calc/KeywordTables.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace ExpressionWalk {

inline int ClassOf(const CodeItem& item)
{
    return item.payload.call.function ? item.payload.call.function->functionClass : -1;
}

// Calls `visitItem` for every item of `root` and of the nested expressions, and `visitArea` for the areas
// and condition cells that argument blocks hold besides their expressions.
inline void ForEachItem(CompiledExpr& root, const std::function<void(CodeItem&)>& visitItem,
                        const std::function<void(AreaDescriptor&)>& visitArea = {})
{
    std::vector<CompiledExpr*> pending{&root};
    while (!pending.empty()) {
        CompiledExpr* expression = pending.back();
        pending.pop_back();
        for (CodeItem& item : expression->Items()) {
            visitItem(item);
            if (item.kind != CodeKind::FunctionCall || item.payload.call.arguments == nullptr)
                continue;
            ArgumentBlock* block = item.payload.call.arguments;
            if (auto* single = dynamic_cast<SingleExprArgs*>(block)) {
                pending.push_back(&single->argument);
            } else if (auto* area = dynamic_cast<AreaAggregateArgs*>(block)) {
                if (visitArea)
                    visitArea(area->area);
                pending.push_back(&area->condition);
            } else if (auto* page = dynamic_cast<PageAggregateArgs*>(block)) {
                if (visitArea) {
                    visitArea(page->area);
                    if (!page->condition.value.IsEmpty())
                        visitArea(page->condition.cell);
                }
                pending.push_back(&page->condition.value);
            } else if (auto* iff = dynamic_cast<IffArgs*>(block)) {
                pending.push_back(&iff->condition);
                pending.push_back(&iff->whenTrue);
                pending.push_back(&iff->whenFalse);
            } else if (auto* roundSubstr = dynamic_cast<RoundSubstrArgs*>(block)) {
                pending.push_back(&roundSubstr->argument);
            }
        }
    }
}

// Every reference: reference items and the areas of argument blocks.
inline void ForEachReference(CompiledExpr& root, const std::function<void(AreaDescriptor&)>& visit)
{
    ForEachItem(
        root,
        [&](CodeItem& item) {
            if (item.kind == CodeKind::Reference)
                visit(*item.payload.area);
        },
        visit);
}

// True when the expression or a nested one calls a function of one of the classes.
inline bool HasCallsOfClass(CompiledExpr& expression, std::initializer_list<int> classes)
{
    bool found = false;
    ForEachItem(expression, [&](CodeItem& item) {
        if (item.kind == CodeKind::FunctionCall && std::find(classes.begin(), classes.end(), ClassOf(item)) != classes.end())
            found = true;
    });
    return found;
}

} // namespace ExpressionWalk
