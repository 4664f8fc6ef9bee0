/*
 * Makes the balance formulas hold on an already rounded report, one chosen page after another, and
 * deletes the unchosen pages that lie before a chosen one. For each page a formula is copied,
 * bound to the page and its references are pinned to fixed cells, once for a plain equation or
 * once per element for areas. Both sides are evaluated, the cells of the right side are collected
 * with their unrounded source figures, and the difference is spread over them by storing into the
 * target. Because only the target loses pages, m_nSourcePage keeps the matching page number of the
 * source.
 */
#include "command/RoundingBalancePass.h"

#include "calc/CmdCompiler.h"
#include "calc/ErrorCodes.h"
#include "calc/ExpressionWalk.h"
#include "command/ShlInterpreter.h"
#include "model/CommandBuffer.h"
#include "model/GlobalServices.h"
#include "model/Table.h"
#include "model/TableStructure.h"

#include <QHash>

namespace {

const QString kBalancingPage = QStringLiteral("正在平衡第%1页！");
const QString kBalanceDone = QStringLiteral("舍位平衡完毕！");
const QString kRemoveTextFailed = QStringLiteral("设置舍位平衡公式失败！");

bool IsCellReference(const AreaDescriptor& area)
{
    // Keyword references carry their kind with the single-value bit; they are no cells to adjust.
    return !(area.IsSingleValue() && area.Kind() != 0) && !area.NamesOtherReport();
}

// The sign with which each top-level reference of `expression` enters its value: the right operand of a
// subtraction and a negation flip it. References nested in function arguments are not listed (they count +1).
QHash<const AreaDescriptor*, int> SignsOfReferences(const CompiledExpr& expression)
{
    using Operand = std::vector<std::pair<const AreaDescriptor*, int>>;
    // One entry per operand value, holding the references in it with their signs. For a - (b - c)
    // the inner subtraction gives b +1 and c -1; the outer one flips them, leaving a +1, b -1, c
    // +1.
    std::vector<Operand> stack;
    auto pop = [&stack] {
        Operand top;
        if (!stack.empty()) {
            top = std::move(stack.back());
            stack.pop_back();
        }
        return top;
    };
    for (const CodeItem& item : expression.Items()) {
        if (item.kind == CodeKind::Reference) {
            stack.push_back({{item.payload.area, 1}});
        } else if (item.kind != CodeKind::Operator) {
            // Other items push an empty entry, so that each later operator still pops the operands
            // belonging to it.
            stack.emplace_back();
        } else if (item.payload.operatorCode == OP_NEGATE || item.payload.operatorCode == OP_NOT) {
            Operand operand = pop();
            if (item.payload.operatorCode == OP_NEGATE)
                for (auto& entry : operand)
                    entry.second = -entry.second;
            stack.push_back(std::move(operand));
        } else {
            Operand right = pop();
            Operand left = pop();
            // Only subtraction flips the right operand; every other two-operand operator merges
            // its references with their signs unchanged.
            for (auto& entry : right)
                left.emplace_back(entry.first, item.payload.operatorCode == OP_SUBTRACT ? -entry.second : entry.second);
            stack.push_back(std::move(left));
        }
    }
    // The keys are descriptor addresses, so the map can be used only with the expression it was
    // built from.
    QHash<const AreaDescriptor*, int> signs;
    for (const Operand& operand : stack)
        for (const auto& [area, sign] : operand)
            signs.insert(area, sign);
    return signs;
}

double NumberOrZero(const CellValue& value)
{
    return value.type == CellValue::Number ? value.number : 0.0;
}

} // namespace

CRoundingBalancePass::CRoundingBalancePass(CShlInterpreter& interpreter, CTable& source, CTable& target)
    : m_interpreter(interpreter), m_source(source), m_target(target)
{
}

void CRoundingBalancePass::BalanceRoundedPages(const RoundCommandRecord& record)
{
    // A run error is shown and ends the balancing, but the steps after the block still run,
    // including the removal of the rounding text.
    try {
        IStatementEngine& engine = m_interpreter.Engine();
        const int currentPage = int(qMax(1u, m_target.GetCurrentPage()));
        // A trial binding of every formula on the current page, made before any page is deleted or
        // any figure changed.
        for (const BalanceFormula& formula : record.formulas) {
            CompiledExpr left = engine.CopyExpression(formula.left);
            CompiledExpr right = engine.CopyExpression(formula.right);
            if (engine.BindPageAndRecord(left, currentPage, 0) < 0 || engine.BindPageAndRecord(right, currentPage, 0) < 0)
                return; // the target stays rounded and keeps its rounding text
        }

        // `counter` is the next target page to balance, `deleted` the number of pages removed so
        // far. With pages 2 and 5 chosen, page 1 is deleted and old page 2 is balanced as page 1;
        // old page 5 is then page 4, pages 2 and 3 go, and it is balanced as page 2.
        int counter = 1;
        int deleted = 0;
        // The page arithmetic needs the chosen pages in ascending order without repeats. The list
        // is built once, before the first deletion shifts any page.
        for (const int chosen : ChosenPages(record)) {
            const int page = chosen - deleted;
            if (counter < page) {
                if (!DeletePages(counter, page - counter))
                    break;
                deleted += page - counter;
            }
            ShowStatusText(kBalancingPage.arg(counter));
            m_nSourcePage = chosen;
            bool failed = false;
            for (const BalanceFormula& formula : record.formulas) {
                if (!BalanceFormulaOnPage(formula, counter)) {
                    failed = true;
                    break;
                }
            }
            if (failed)
                break;
            ++counter;
        }
    } catch (const CRunError& error) {
        m_interpreter.Engine().ShowRunError(error.Code());
    }
    m_interpreter.Engine().FreeWorkingCopies();

    if (m_target.SetRoundingFormulas(QString()) != 0)
        ShowMessageBox(kRemoveTextFailed);
    GlobalServices().GetCommandBuffer()->SetCommandText(QString());
    ShowStatusText(kBalanceDone);
}

std::vector<int> CRoundingBalancePass::ChosenPages(const RoundCommandRecord& record)
{
    const int pages = int(m_target.GetPageCount());
    const CompiledExpr& condition = record.filter.pageCondition;
    std::vector<int> chosen;
    // A condition in the text decides alone, and only a result of 1 admits a page. Without one,
    // interactive and recalculation modes take every page, other modes just the current page; an
    // empty report gives no pages.
    if (!condition.IsEmpty()) {
        for (int page = 1; page <= pages; ++page)
            if (m_interpreter.Engine().TestPageCondition(&m_target, page, condition) == 1)
                chosen.push_back(page);
    } else if (m_interpreter.TestInterpreterMode(CShlInterpreter::kModeInteractive |
                                                 CShlInterpreter::kModeRecalculation)) {
        for (int page = 1; page <= pages; ++page)
            chosen.push_back(page);
    } else if (pages > 0) {
        chosen.push_back(int(qMax(1u, m_target.GetCurrentPage())));
    }
    return chosen;
}

bool CRoundingBalancePass::BalanceFormulaOnPage(const BalanceFormula& formula, int page)
{
    IStatementEngine& engine = m_interpreter.Engine();
    // Binding works on fresh copies because the same formula is bound again for the next page.
    CompiledExpr left = engine.CopyExpression(formula.left);
    CompiledExpr right = engine.CopyExpression(formula.right);
    const int leftBound = engine.BindPageAndRecord(left, page, 0);
    const int rightBound = engine.BindPageAndRecord(right, page, 0);
    if (leftBound < 0 || rightBound < 0)
        return false;
    if (leftBound == 0 || rightBound == 0)
        return true; // an operand lies beyond the records in use: nothing to balance here

    // One side standing for several cells is enough to split the equation into elements.
    const bool byElement =
        left.resultKind == CompiledExpr::kNotSingle || right.resultKind == CompiledExpr::kNotSingle;
    if (!byElement) {
        // With element -1 the references become fixed cells but areas are not narrowed. A
        // reference that cannot be resolved skips the equation without counting as a failure.
        if (!PinReferences(left, page, -1) || !PinReferences(right, page, -1))
            return true;
        return BalanceElementEquation(left, right, page);
    }
    // The left side sets the number of equations. If it has three cells and an area on the right
    // has two, pinning fails for the third element and that one is passed over.
    const int elements = ElementCount(left, page);
    for (int element = 0; element < elements; ++element) {
        CompiledExpr leftElement = engine.CopyExpression(left);
        CompiledExpr rightElement = engine.CopyExpression(right);
        if (!PinReferences(leftElement, page, element) || !PinReferences(rightElement, page, element))
            continue;
        if (!BalanceElementEquation(leftElement, rightElement, page))
            return false;
    }
    return true;
}

bool CRoundingBalancePass::BalanceElementEquation(CompiledExpr& left, CompiledExpr& right, int page)
{
    IStatementEngine& engine = m_interpreter.Engine();
    const EvalValue leftValue = engine.EvaluateExpression(left);
    const EvalValue rightValue = engine.EvaluateExpression(right);
    if (leftValue.IsText() || rightValue.IsText())
        return true;
    // `cells` and `parts` grow together, so the part index given to the callback also finds the
    // cell to store into.
    std::vector<AreaDescriptor> cells;
    std::vector<BalancePart> parts = PartsOf(right, page, cells);
    return CRoundingBalance::BalanceEquation(leftValue.number, rightValue.number, parts, [&](int part, double value) {
        const AreaDescriptor& cell = cells[size_t(part)];
        return m_target.StoreCalcResult(cell.firstRow, cell.firstColumn, quint32(cell.page),
                                        CellValue::OfNumber(value)) == 0;
    });
}

std::vector<BalancePart> CRoundingBalancePass::PartsOf(CompiledExpr& right, int page,
                                                       std::vector<AreaDescriptor>& cells)
{
    const QHash<const AreaDescriptor*, int> signs = SignsOfReferences(right);
    std::vector<BalancePart> parts;
    ExpressionWalk::ForEachReference(right, [&](AreaDescriptor& area) {
        AreaDescriptor cell;
        // Keyword references and those naming another report are no parts: the difference can only
        // be moved onto cells of the target.
        if (!IsCellReference(area) || !ResolveOnPage(area, page, cell))
            return;
        CellValue target;
        if (m_target.GetCellValue(target, cell.firstRow + 1, cell.firstColumn + 1, quint32(cell.page)) != 0 ||
            target.type == CellValue::Text || target.type == CellValue::TableStyle)
            return;
        CellValue source;
        // Read at m_nSourcePage rather than the cell's page, since deletions have shifted the
        // target's pages. These larger or smaller figures decide which items take units first.
        ThrowIfStorageFailed(
            m_source.GetCellValue(source, cell.firstRow + 1, cell.firstColumn + 1, quint32(m_nSourcePage)));
        parts.push_back({NumberOrZero(target), target.decimals, NumberOrZero(source), signs.value(&area, 1)});
        cells.push_back(cell);
    });
    return parts;
}

bool CRoundingBalancePass::ResolveOnPage(const AreaDescriptor& area, int page, AreaDescriptor& resolved)
{
    resolved = area;
    // An explicit page number in the formula is kept; a missing, non-positive or current-page
    // value becomes the page in hand.
    if (!area.HasPage() || area.page <= 0 || area.page == AreaDescriptor::kCurrent)
        resolved.page = page;
    resolved.flags &= quint8(~AreaDescriptor::kNoPage);
    if (m_interpreter.ResolveAreaReference(&m_target, resolved) != 0)
        return false;
    // The rows are absolute now. PartsOf resolves pinned references again, and with these flags
    // left set they would be treated as relative a second time.
    resolved.flags &= quint8(~(AreaDescriptor::kVariableArea | AreaDescriptor::kRecordNumbers));
    return true;
}

bool CRoundingBalancePass::PinReferences(CompiledExpr& expression, int page, int element)
{
    bool allSingle = true;
    for (CodeItem& item : expression.Items()) {
        if (item.kind != CodeKind::Reference || !IsCellReference(*item.payload.area))
            continue;
        AreaDescriptor pinned;
        // The expression may be partly pinned at this point, so callers drop it when false comes
        // back.
        if (!ResolveOnPage(*item.payload.area, page, pinned))
            return false;
        if (element >= 0 && !pinned.IsSingleValue()) {
            const int width = pinned.lastColumn - pinned.firstColumn + 1;
            const int height = pinned.lastRow - pinned.firstRow + 1;
            if (element >= width * height)
                return false;
            // Elements are numbered along the rows: in an area three columns wide, element 4 is
            // one row down and one column to the right. The row is set before the column, and each
            // assignment reads its own first index before replacing it.
            pinned.firstRow = pinned.lastRow = pinned.firstRow + element / width;
            pinned.firstColumn = pinned.lastColumn = pinned.firstColumn + element % width;
            pinned.flags = quint8((pinned.flags & ~AreaDescriptor::kKindMask) | AreaDescriptor::kSingleValue);
        }
        allSingle = allSingle && pinned.IsSingleValue();
        // The item gets a new descriptor instead of a write through the old pointer, so an
        // expression still holding the old one is unaffected.
        item.payload.area = m_interpreter.Compiler().AllocTracked<AreaDescriptor>(pinned);
    }
    // Without this the narrowed expression would still be marked as standing for several cells.
    if (element >= 0 && allSingle)
        expression.resultKind = CompiledExpr::kPlainValues;
    return true;
}

int CRoundingBalancePass::ElementCount(const CompiledExpr& expression, int page)
{
    // The first area found sets the count: two rows by three columns give 6. An area that cannot
    // be resolved gives 0, so no equation is balanced; single cells alone give 1.
    for (const CodeItem& item : expression.Items()) {
        if (item.kind != CodeKind::Reference || item.payload.area->IsSingleValue())
            continue;
        AreaDescriptor area;
        if (!ResolveOnPage(*item.payload.area, page, area))
            return 0;
        return (area.lastColumn - area.firstColumn + 1) * (area.lastRow - area.firstRow + 1);
    }
    return 1;
}

// The pages after the deleted ones move down in the file while no page record is held (format state lets
// every record go); their long texts go with them.
bool CRoundingBalancePass::DeletePages(int first, int count)
{
    const quint32 pages = m_target.GetPageCount();
    // The count is tested first, so the unsigned comparison never sees a negative one. Deleting 3
    // pages from page 2 needs at least 4 pages.
    if (count <= 0 || first < 1 || quint32(first + count - 1) > pages)
        return false;
    // The table's own page deletion takes the pages' long texts with them.
    if (m_target.DeleteRowsColsPages(first, count, TableStructure::kPages) != 0)
        return false;
    // The page that followed the deleted ones now bears the number `first` and is made current for
    // balancing.
    return m_target.SetCurrentPage(quint32(first)) == 0;
}
