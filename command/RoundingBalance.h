#pragma once
// The arithmetic of a rounded report: a figure expressed in a unit 10^n times larger, and one equation
// (a total equal to its items) made to hold again on rounded figures by moving the difference onto the items,
// one unit of the last decimal place at a time. It works on plain figures; the command reads and writes cells.
#include <functional>
#include <vector>

// One item of the right side of an equation.
struct BalancePart
{
    double value = 0.0;       // the rounded figure
    int decimals = 0;         // decimals of the item's number format
    double sourceValue = 0.0; // the unrounded figure: items with larger figures take the units first
    int sign = 1;             // -1 when the item enters the right side subtracted
};

class CRoundingBalance
{
public:
    static constexpr double kTolerance = 1e-7;
    static constexpr int kMaxDecimals = 7;

    // `value`, already rounded to `decimals`, divided by 10^digits and rounded half up in magnitude at the
    // same decimals. The division works on the whole number of the cell's smallest units, so no binary
    // fraction decides a half: 0.285 at three decimals and one digit gives 0.029.
    static double RoundToUnit(double value, int decimals, int digits);

    // Stores one item's new figure; false when it cannot be stored.
    using StorePart = std::function<bool(int part, double value)>;

    // Makes `left` equal to the right side whose value is `right` by changing `parts` (their figures are
    // updated and each change goes through `store`). False only when a store failed; an equation that cannot
    // be balanced (text, no items, every item retired) is left as it is and gives true.
    [[nodiscard]] static bool BalanceEquation(double left, double right, std::vector<BalancePart>& parts,
                                              const StorePart& store);
};
