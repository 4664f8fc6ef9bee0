/*
 * Fixes the order in which a form's overridable steps run.
 */
#include "dialogs/forms/DialogForm.h"

#include "dialogs/forms/MessageSeam.h"

void CDialogForm::Start(IDialogControls& controls)
{
    // Init must come first: a list needs its items before the loading exchange can select one of
    // them.
    Init(controls);
    CFieldExchange exchange(controls, CFieldExchange::Direction::Load);
    Exchange(exchange);
}

bool CDialogForm::Save(IDialogControls& controls)
{
    CFieldExchange exchange(controls, CFieldExchange::Direction::Save);
    Exchange(exchange);
    if (!exchange.Failed())
        return true;
    // Fields exchanged before the failing one have already been written to their members.
    const FieldFailure& failure = *exchange.Failure();
    controls.Messages().Tell(failure.message);
    controls.Focus(failure.controlId);
    return false;
}

std::optional<int> CDialogForm::Ok(IDialogControls& controls)
{
    if (!Save(controls))
        return std::nullopt;
    return Confirm(controls);
}
