#pragma once
// The step rule most spin edits share: the edit's number (read signed; a text that is no number counts as 0)
// moves by `by` per step, up only while below `max` and down only while above `min`, and stops at both ends.
#include "dialogs/forms/DialogControls.h"
#include "dialogs/forms/FieldExchange.h"

namespace SpinRule {

inline int Stepped(int value, int step, int by, int min, int max)
{
    if (step > 0 && value < max)
        return value + by < max ? value + by : max;
    if (step < 0 && value > min)
        return value - by > min ? value - by : min;
    return value;
}

// Steps the number in control `id` and writes it back.
inline void StepWithin(IDialogControls& controls, int id, int step, int by, int min, int max)
{
    const int value = CFieldExchange::ReadInteger(controls.Text(id)).value_or(0);
    const int stepped = Stepped(value, step, by, min, max);
    if (stepped != value || !CFieldExchange::ReadInteger(controls.Text(id)))
        controls.SetText(id, QString::number(stepped));
}

} // namespace SpinRule
