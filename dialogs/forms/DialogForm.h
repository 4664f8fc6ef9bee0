#pragma once
// The window-free part of a dialog: its members, the exchange of them with the controls, the checks, the
// messages and whatever it composes. A Qt dialog builds the controls, hands them to the form through
// IDialogControls and forwards their events; the tests drive a form the same way without a window.
//
// The life of a form: Start (Init, then the loading exchange) when the dialog opens; OnControl for each event;
// OnSpin for each step of a spin edit; Ok when the user confirms: the saving exchange, its first failure shown
// and focused, then Confirm, which closes with a modal result or keeps the dialog open.
#include "dialogs/forms/DialogControls.h"
#include "dialogs/forms/FieldExchange.h"

#include <optional>

namespace DialogResult {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
} // namespace DialogResult

class CDialogForm
{
public:
    virtual ~CDialogForm() = default;

    // Fills lists, sets captions and the states of controls, before the members are shown.
    virtual void Init(IDialogControls& controls) { (void)controls; }
    // Both directions of the member exchange.
    virtual void Exchange(CFieldExchange& exchange) { (void)exchange; }
    // A control's event.
    virtual void OnControl(IDialogControls& controls, int id, ControlEvent event)
    {
        (void)controls;
        (void)id;
        (void)event;
    }
    // One step of the spin edit `id`: +1 up, -1 down. The form writes the new text itself.
    virtual void OnSpin(IDialogControls& controls, int id, int step)
    {
        (void)controls;
        (void)id;
        (void)step;
    }
    // After a successful saving exchange on OK: the modal result that closes the dialog, or nothing to keep it
    // open (the form has shown its message and placed the focus).
    virtual std::optional<int> Confirm(IDialogControls& controls)
    {
        (void)controls;
        return DialogResult::kOk;
    }

    // Opens the dialog: Init, then shows the members.
    void Start(IDialogControls& controls);
    // The saving exchange; its first failure is shown in a box and the field focused. False on a failure.
    bool Save(IDialogControls& controls);
    // OK: the saving exchange and Confirm. The modal result, or nothing while the dialog stays open.
    std::optional<int> Ok(IDialogControls& controls);
};
