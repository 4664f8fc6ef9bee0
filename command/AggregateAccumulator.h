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
    // The kind of a function id of any of the three families; false for another id.
    [[nodiscard]] static bool KindOfFunction(int functionId, AggregateKind& kind);

    explicit CAggregateAccumulator(AggregateKind kind) : m_kind(kind) {}

    // One cell: numbers take part in every function; count takes every cell that is not a table-style cell.
    void Add(const CellValue& value, int cellType);
    // With no number taking part every function but count gives 0.
    double Result() const;

private:
    AggregateKind m_kind;
    int m_nValues = 0;
    int m_nCounted = 0;
    double m_sum = 0.0;
    // The running mean and the sum of squared deviations from it (Welford): the spread of 100000001,
    // 100000002, 100000003 is not lost to cancellation as it is in n*sum(x^2) - sum(x)^2.
    double m_mean = 0.0;
    double m_squaredDeviations = 0.0;
    double m_max = 0.0;
    double m_min = 0.0;
};
