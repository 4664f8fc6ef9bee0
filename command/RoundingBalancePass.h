#pragma once
// The balancing pass of `round` over the rounded target report: on each chosen page every balance formula is
// bound to the page and each of its element equations is balanced (CRoundingBalance) on the target's
// figures, with the source's unrounded figures as the items' shares. Pages before a chosen page that were
// not chosen themselves are deleted; pages after the last chosen one stay rounded only.
#include "command/RoundingBalance.h"
#include "command/RoundingFormula.h"

#include <vector>

class CShlInterpreter;
class CTable;

class CRoundingBalancePass
{
public:
    CRoundingBalancePass(CShlInterpreter& interpreter, CTable& source, CTable& target);

    // Balances the chosen pages and, at the end, removes the rounding text from the target and shows
    // "舍位平衡完毕！". A failure ends the pass early; the command's result does not depend on it.
    void BalanceRoundedPages(const RoundCommandRecord& record);

private:
    // The pages to balance: where the page condition holds, or without one every page in the command
    // window's and the recalculation's runs, else the current page.
    std::vector<int> ChosenPages(const RoundCommandRecord& record);
    // False when the pass must end.
    [[nodiscard]] bool BalanceFormulaOnPage(const BalanceFormula& formula, int page);
    [[nodiscard]] bool BalanceElementEquation(CompiledExpr& left, CompiledExpr& right, int page);
    // The items of the right side, read on the target (text cells are no items); their signs from the
    // operators they stand under.
    std::vector<BalancePart> PartsOf(CompiledExpr& right, int page, std::vector<AreaDescriptor>& cells);
    // The top-level references of `expression` made absolute on `page`; with `element` >= 0 each area is
    // narrowed to its element-th cell (row by row). False when a reference does not lie inside the target or
    // an area has no such cell.
    [[nodiscard]] bool PinReferences(CompiledExpr& expression, int page, int element);
    // Number of cells of the first area of `expression` on `page`; 1 when it has none.
    [[nodiscard]] int ElementCount(const CompiledExpr& expression, int page);
    // `area` made absolute on `page` of the target (a page it names itself stays); false outside the target.
    [[nodiscard]] bool ResolveOnPage(const AreaDescriptor& area, int page, AreaDescriptor& resolved);
    // Deletes the target's pages `first` to `first + count - 1`; false when it failed.
    [[nodiscard]] bool DeletePages(int first, int count);

    CShlInterpreter& m_interpreter;
    CTable& m_source;
    CTable& m_target;
    int m_nSourcePage = 1; // the source page matching the page being balanced: the items' shares are read there
};
