#pragma once
// Ties the references of an expression to a table, a page, a variable-area record and absolute cells, and
// reads single references as values. References are 0-based; -2 stands for the last row, column or page and
// -1 for the current one.
#include "calc/AreaDescriptor.h"
#include "calc/CompiledExpr.h"
#include "calc/EvalValue.h"

#include <QString>

#include <span>
#include <vector>

class CRunContext;
class CTable;
class IShlInterpreter;

// What binding needs to know of a table's extent, in expanded coordinates.
struct TableShape
{
    int rows = 0;
    int columns = 0;
    int varAreaKind = 0;     // 0 none, 1 rows, 2 columns
    int varAreaStart = 0;    // 0-based first row or column of the variable area
    int varAreaCapacity = 0;

    static TableShape Of(const CTable& table);
};

class COperandBinding
{
public:
    // Page of a `select` that found no page: the reference reads as 0.
    static constexpr qint32 kNoPageFound = -3;

    COperandBinding(IShlInterpreter& interpreter, CRunContext& context);

    IShlInterpreter& Interpreter() { return m_interpreter; }
    CRunContext& Context() { return m_context; }

    // The table a reference works on; none (after its message, for another report) when it cannot be had.
    CTable* TableOfOperand(const AreaDescriptor& area);
    // 0 when the two report paths name the same file, else -1.
    [[nodiscard]] static int CompareFileNames(const QString& first, const QString& second);
    // True when the reference names a report other than the current table's.
    bool NamesOtherFile(const AreaDescriptor& area) const;

    // Makes the page and the last-row, last-column and variable-area markers absolute.
    static void ResolveOperandArea(CTable& table, AreaDescriptor& area);
    // The page a reference reads, made absolute; kNoPageFound stays.
    static qint32 AbsolutePage(const CTable& table, const AreaDescriptor& area);
    // Reads the first cell (or the keyword) of a resolved reference; 0, or the table's status code.
    [[nodiscard]] int ReadReferenceValue(CTable& table, const AreaDescriptor& area, EvalValue& value);
    // The value of a single-value reference; the error value when its table cannot be had.
    EvalValue ResolveReferenceValue(const AreaDescriptor& area);

    // 1 when the reference lies inside the table once absolute (it is made so), else 0.
    [[nodiscard]] int ValidateArea(CTable& table, AreaDescriptor& area);
    // 0 when valid; else "指定的区域无效！" and -1. The descriptor is left as it was.
    [[nodiscard]] int CheckAreaOperand(CTable& table, const AreaDescriptor& area);
    static void NormalizeArea(AreaDescriptor& area);

    // The references of the expressions (all of them, or only those of the current table); their number, or
    // -1 after "表达式太复杂！" when they are more than a formula may hold.
    [[nodiscard]] int CollectReferences(std::span<CompiledExpr* const> expressions, std::vector<AreaDescriptor*>& list,
                                        bool all);

    // Binds the references of the current table (path empty) or of the report `path` to a page (mode non-zero)
    // or a variable-area record (mode 0); record-number and page-number functions become numbers.
    void BindPageAndRecord(CompiledExpr& expression, const QString& path, int page, int record, int mode);
    // Page-bound references to other reports: page 1 of another report (opened here), `page` for `table`'s
    // own references (`statementPage` when `page` is below 1); -1 when a report cannot be opened.
    [[nodiscard]] int SetReferencePages(CTable* table, CompiledExpr& expression, int page, int statementPage);
    // 0 when a variable-area operand lies wholly beyond the records in use, else 1 (operands clamped).
    [[nodiscard]] int ClampOperandsToUsedRecords(CompiledExpr& expression);
    [[nodiscard]] int ClampToUsedRecords(AreaDescriptor& area);
    // Number of variable-area records in use on a page.
    [[nodiscard]] static int UsedRecords(CTable& table, int page);

    // Opens every other report the expressions name; -1 after the message when one is missing or bad.
    [[nodiscard]] int OpenReferencedFiles(std::span<CompiledExpr* const> expressions);

private:
    bool TakesCursor(const CTable& table) const;

    IShlInterpreter& m_interpreter;
    CRunContext& m_context;
};
