#pragma once
// The running figures of one aggregate function (total, avg, max, min, std, var, count), shared by the area,
// page and group families.
#include "model/CellValue.h"

enum class AggregateKind
{
    Total,
    Average,
    Max,
    Min,
    Std,
    Var,
    Count,
};

class CAggregateAccumulator
{
public:
    // Start values of max and min; they stay when no value takes part.
    static constexpr double kMaxStart = -1.7e308;
    static constexpr double kMinStart = 1.7e308;

    // The kind of a function id of any of the three families; false for another id.
    static bool KindOfFunction(int functionId, AggregateKind& kind);

    explicit CAggregateAccumulator(AggregateKind kind) : m_kind(kind) {}

    // One cell: numbers take part in every function; count takes every cell that is not a table-style cell.
    void Add(const CellValue& value, int cellType);
    double Result() const;

private:
    AggregateKind m_kind;
    int m_nValues = 0;
    int m_nCounted = 0;
    double m_sum = 0.0;
    double m_sumOfSquares = 0.0;
    double m_max = kMaxStart;
    double m_min = kMinStart;
};
