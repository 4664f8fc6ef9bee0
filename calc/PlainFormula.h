#pragma once
// A formula of plain arithmetic over cells of its own report, evaluated on a stack of doubles without
// copying its compiled code: the quick road of a recalculation. It stores exactly what the assignment would
// store. Whatever it does not do the assignment's way (a text, a failing operation, a protected report,
// progress texts) it leaves to the assignment, before it has written anything.
#include "calc/Assignment.h"
#include "model/Table.h"

#include <optional>
#include <vector>

class IShlInterpreter;

class CPlainFormula
{
public:
    // The plain form of `statement`: one assignment to cells of the fixed part of the current report,
    // no conditions or relations, a source of numbers, + - * / ^, negation and such cells. Nothing when
    // the statement holds anything else.
    static std::optional<CPlainFormula> From(const AssignmentStatement& statement);

    // Runs the formula on the interpreter's calculation page: true when its values are stored, false when
    // the assignment has to run it (nothing was written then).
    bool Run(IShlInterpreter& interpreter);

private:
    enum class Op : quint8
    {
        Constant,
        Operand,
        Add,
        Subtract,
        Multiply,
        Divide,
        Negate,
        Power,
    };

    struct Step
    {
        Op op = Op::Constant;
        double constant = 0.0;
        int operand = 0; // index into m_Operands
    };

    // A cell or an area of the current report, 0-based; an area gives its elements one by one.
    struct Operand
    {
        int firstRow = 0;
        int firstColumn = 0;
        int lastRow = 0;
        int lastColumn = 0;
        bool single = true;
        // Where each cell's number lies, row by row; none for a cell read the table's way. Placed on the
        // first page the formula runs on: the format does not change while a recalculation runs.
        std::vector<std::optional<CTable::NumberSlot>> slots;
    };

    static bool IsPlainReference(const CodeItem& item);
    bool AddSourceItem(const CodeItem& item, int& depth, int& deepest);
    // Value of element `n` of the source on `page`: false when the assignment must compute it.
    bool Evaluate(CTable& table, quint32 page, int n, double& result) const;
    bool ReadOperand(CTable& table, quint32 page, const Operand& operand, int n, double& value) const;
    bool HasAreaOperands() const;
    void PlaceOperands(CTable& table, quint32 page);

    std::vector<Step> m_Steps;
    std::vector<Operand> m_Operands;
    Operand m_Target;
    bool m_bSingleTarget = true;
    const CTable* m_pPlacedFor = nullptr; // the table the operands' slots were placed in
    mutable std::vector<double> m_Values; // the values of an area target, all computed before the first is stored
};
