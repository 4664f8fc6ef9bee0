#pragma once
// The step rule most spin edits share: the edit's number (read signed; a text that is no number counts as 0)
// moves by `by` per step, up only while below `max` and down only while above `min`, and the result is kept
// within min..max.
#include "dialogs/forms/DialogControls.h"
#include "dialogs/forms/FieldExchange.h"

namespace SpinRule {

inline int Stepped(int value, int step, int by, int min, int max)
{
    const bool moves = (step > 0 && value < max) || (step < 0 && value > min);
    if (!moves)
        return value;
    const long long stepped = (long long)value + (step > 0 ? by : -by);
    return int(stepped < min ? min : stepped > max ? max : stepped);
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
