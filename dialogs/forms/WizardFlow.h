#pragma once
// The steps of a wizard without windows: its pages in order, the page shown, the states of Back, Next and
// Finish, and the moves between pages, each of which the page may refuse (its box shown, its field focused).
// A page starts (Init and the loading exchange) the first time it is shown and is told each time it becomes
// active. Finish is offered on every page; the wizard ends with 12325 when the page accepts it.
#include "dialogs/forms/DialogForm.h"

#include <vector>

namespace WizardButton {
inline constexpr int kCancel = 2;
inline constexpr int kApply = 3000;
inline constexpr int kBack = 12323;
inline constexpr int kNext = 12324;
inline constexpr int kFinish = 12325;
} // namespace WizardButton

// Which of Back, Next and Finish a page offers.
struct WizardButtons
{
    bool back = true;
    bool next = true;
    bool finish = true;
};

// One page of a wizard: a form with the wizard's moves. The moves "take the data" themselves (Save) when
// their page asks for it.
class CWizardPageForm : public CDialogForm
{
public:
    // The page is shown: it sets the buttons it offers.
    virtual void OnSetActive(IDialogControls& controls, WizardButtons& buttons)
    {
        (void)controls;
        (void)buttons;
    }
    // The moves; false keeps the page.
    virtual bool OnWizardBack(IDialogControls& controls)
    {
        (void)controls;
        return true;
    }
    virtual bool OnWizardNext(IDialogControls& controls)
    {
        (void)controls;
        return true;
    }
    virtual bool OnWizardFinish(IDialogControls& controls)
    {
        (void)controls;
        return true;
    }
};

class CWizardFlow
{
public:
    void AddPage(CWizardPageForm& form, IDialogControls& controls);

    // Shows the first page.
    void Start();
    int CurrentPage() const { return m_nCurrent; }
    int PageCount() const { return int(m_pages.size()); }
    const WizardButtons& Buttons() const { return m_buttons; }
    // A page's own change of the buttons while it is shown.
    WizardButtons& ButtonsToChange() { return m_buttons; }

    // The moves of the buttons: true when the page changed (Back, Next) or the wizard ended (Finish, then
    // Result() is 12325). A button that is disabled does nothing.
    bool Back();
    bool Next();
    bool Finish();
    // 12325 after Finish, 2 after Cancel, 0 while running.
    int Result() const { return m_nResult; }
    void Cancel() { m_nResult = WizardButton::kCancel; }

private:
    struct Page
    {
        CWizardPageForm* form;
        IDialogControls* controls;
        bool started = false;
    };
    void Show(int index);

    std::vector<Page> m_pages;
    int m_nCurrent = -1;
    int m_nResult = 0;
    WizardButtons m_buttons;
};
