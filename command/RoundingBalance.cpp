#include "command/RoundingBalance.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Above this many smallest units a figure no longer fits a 64-bit integer safely.
constexpr double kLargestExactUnits = 9.0e15;

struct PartEntry
{
    int part = 0;
    int adjustments = 0;
    double weight = 0.0;
    double priority = 0.0;
};

// The number of units of 10^-decimals in |difference|: a remainder of more than 10^-decimals of a unit
// counts as one more unit, so that what is left after the whole units is never lost.
long long UnitCount(double difference, int decimals)
{
    const double units = std::fabs(difference) * std::pow(10.0, decimals);
    const double whole = std::floor(units);
    const double fraction = units - whole;
    return static_cast<long long>(whole) + (fraction > std::pow(10.0, -decimals) ? 1 : 0);
}

std::vector<PartEntry> WeightedEntries(const std::vector<BalancePart>& parts, int decimals)
{
    std::vector<PartEntry> entries(parts.size());
    double total = 0.0;
    for (size_t i = 0; i < parts.size(); ++i) {
        entries[i].part = int(i);
        entries[i].weight = parts[i].decimals == decimals ? std::fabs(parts[i].sourceValue) : 0.0;
        total += entries[i].weight;
    }
    for (PartEntry& entry : entries) {
        entry.weight = total < CRoundingBalance::kTolerance ? 1.0 : entry.weight / total;
        entry.priority = entry.weight;
    }
    // Equal weights keep the order of the items in the equation.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PartEntry& a, const PartEntry& b) { return a.weight > b.weight; });
    return entries;
}

// The first entry's priority has fallen: it moves back behind every entry of a higher priority.
void SinkFirstEntry(std::vector<PartEntry>& entries)
{
    for (size_t i = 0; i + 1 < entries.size() && entries[i].priority < entries[i + 1].priority; ++i)
        std::swap(entries[i], entries[i + 1]);
}

// A new figure within the tolerance of zero counts as zero, or the noise of the binary step would let an item
// reach 0.00 where it should have kept its sign.
bool ChangesSign(double value, double newValue)
{
    const double t = CRoundingBalance::kTolerance;
    return (value < 0 && newValue > -t) || (value > 0 && newValue < t);
}

} // namespace

double CRoundingBalance::RoundToUnit(double value, int decimals, int digits)
{
    if (value == 0.0)
        return value;
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    const double cellScale = std::pow(10.0, decimals);
    const double smallestUnits = std::round(std::fabs(value) * cellScale);
    double rounded = 0.0;
    if (smallestUnits < kLargestExactUnits) {
        const long long units = static_cast<long long>(smallestUnits);
        const long long divisor = static_cast<long long>(std::llround(std::pow(10.0, digits)));
        const long long quotient = units / divisor;
        const long long remainder = units % divisor;
        rounded = double(remainder * 2 >= divisor ? quotient + 1 : quotient);
    } else {
        rounded = std::floor(smallestUnits / std::pow(10.0, digits) + 0.5);
    }
    return std::copysign(rounded / cellScale, value);
}

bool CRoundingBalance::BalanceEquation(double left, double right, std::vector<BalancePart>& parts,
                                       const StorePart& store)
{
    if (parts.empty())
        return true;
    const double difference = left - right;
    const int decimals =
        std::max_element(parts.begin(), parts.end(), [](const BalancePart& a, const BalancePart& b) {
            return a.decimals < b.decimals;
        })->decimals;
    if (decimals < 0)
        return true;

    for (size_t i = 0; i < parts.size(); ++i) {
        if (std::fabs(parts[i].value) < kTolerance) {
            parts[i].value = 0.0;
            if (!store(int(i), 0.0))
                return false;
        }
    }
    const auto finest = std::count_if(parts.begin(), parts.end(),
                                      [&](const BalancePart& part) { return part.decimals == decimals; });
    if (std::fabs(difference) < kTolerance || finest == 0)
        return true;
    const long long units = UnitCount(difference, decimals);
    if (units == 0)
        return true;
    const double step = difference / double(units);

    std::vector<PartEntry> entries = WeightedEntries(parts, decimals);
    double applied = 0.0;
    // Every store takes one unit and every retirement one item, so the loop ends even when rounding errors
    // keep the priorities from reaching 0 exactly.
    long long turnsLeft = units + static_cast<long long>(parts.size());
    while (turnsLeft-- > 0) {
        PartEntry& entry = entries.front();
        BalancePart& part = parts[size_t(entry.part)];
        if (entry.priority <= 0.0 || part.decimals != decimals)
            break;
        const double newValue = part.value + step * part.sign;
        ++entry.adjustments;
        if (ChangesSign(part.value, newValue)) {
            entry.priority = 0.0;
        } else {
            if (!store(entry.part, newValue))
                return false;
            part.value = newValue;
            applied += std::fabs(step);
            entry.priority = (1.0 - std::fabs(entry.adjustments * step / difference)) * entry.weight;
        }
        SinkFirstEntry(entries);
        if (std::fabs(applied - std::fabs(difference)) < kTolerance)
            break;
    }
    return true;
}
