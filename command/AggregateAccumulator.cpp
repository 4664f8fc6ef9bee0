/*
 * Maps function ids to kinds of aggregate and computes the aggregate in one pass, without storing
 * the cells. Add updates all running figures whatever the kind, and Result only picks or finishes
 * the one that m_kind asks for, so it can be read at any time and adding can go on afterwards.
 */
#include "command/AggregateAccumulator.h"

#include <cmath>

namespace {

// Several ids share a kind: 1, 49 and 20 all give Average, one for each family.
struct FunctionKind
{
    int functionId;
    AggregateKind kind;
};

// Function ids of the area (avg ... var), page (pavg ... pvar) and group (gavg ... gvar) aggregates.
constexpr FunctionKind kFunctionKinds[] = {
    {1, AggregateKind::Average},  {7, AggregateKind::Count},   {39, AggregateKind::Max},   {42, AggregateKind::Min},
    {67, AggregateKind::Std},     {72, AggregateKind::Total},  {76, AggregateKind::Var},   {49, AggregateKind::Average},
    {50, AggregateKind::Count},   {51, AggregateKind::Max},    {52, AggregateKind::Min},   {53, AggregateKind::Std},
    {54, AggregateKind::Total},   {55, AggregateKind::Var},    {20, AggregateKind::Average}, {21, AggregateKind::Count},
    {23, AggregateKind::Max},     {24, AggregateKind::Min},    {25, AggregateKind::Std},   {26, AggregateKind::Total},
    {27, AggregateKind::Var},
};

} // namespace

// A plain search through the table; for an unknown id `kind` is left as the caller had it.
bool CAggregateAccumulator::KindOfFunction(int functionId, AggregateKind& kind)
{
    for (const FunctionKind& entry : kFunctionKinds) {
        if (entry.functionId == functionId) {
            kind = entry.kind;
            return true;
        }
    }
    return false;
}

void CAggregateAccumulator::Add(const CellValue& value, int cellType)
{
    // Counting comes before the number test, so a text cell raises the count but leaves the sum
    // and the spread alone.
    if (cellType != CellValue::TableStyle)
        ++m_nCounted;
    if (value.type != CellValue::Number)
        return;
    const double x = value.number;
    ++m_nValues;
    m_sum += x;
    // The deviation is taken from the old mean, and the product below uses the old and the new
    // one, so the order of these lines matters. For 2, 4, 6 the mean goes 2, 3, 4 and the squared
    // deviations 0, 2, 8. m_nValues is already raised, so the division is never by zero.
    const double deviation = x - m_mean;
    m_mean += deviation / m_nValues;
    m_squaredDeviations += deviation * (x - m_mean);
    // The first number is taken unconditionally; otherwise the initial 0 would win as maximum over
    // negative numbers, and as minimum over positive ones.
    if (m_nValues == 1 || x > m_max)
        m_max = x;
    if (m_nValues == 1 || x < m_min)
        m_min = x;
}

double CAggregateAccumulator::Result() const
{
    const double n = m_nValues;
    switch (m_kind) {
    case AggregateKind::Total: return m_sum;
    case AggregateKind::Average: return m_nValues > 0 ? m_sum / n : 0.0;
    case AggregateKind::Max: return m_max;
    case AggregateKind::Min: return m_min;
    case AggregateKind::Count: return m_nCounted;
    // Needs two numbers, since it divides by n - 1: for 2, 4, 6 it gives sqrt(8 / 2) = 2. Equal
    // numbers give 0.
    case AggregateKind::Std:
        // The sample standard deviation.
        return m_nValues >= 2 && m_squaredDeviations > 0.0 ? std::sqrt(m_squaredDeviations / (n - 1.0)) : 0.0;
    // Divides by n, so one number is enough, and the root is taken here too: 2, 4, 6 give sqrt(8 /
    // 3), about 1.63.
    case AggregateKind::Var:
        // The language's var: the standard deviation of the population.
        return m_nValues >= 1 && m_squaredDeviations > 0.0 ? std::sqrt(m_squaredDeviations / n) : 0.0;
    }
    return 0.0;
}
