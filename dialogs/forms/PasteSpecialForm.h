#pragma once
// Paste special ("选择性粘贴"): list 1000 offers what the clipboard can give the report, the first entry chosen;
// label 1001 says what the chosen entry does. OK or a double-click on an entry gives the chosen entry.
#include "dialogs/forms/DialogForm.h"
#include "model/PasteSpecialFields.h"

class CPasteSpecialForm : public CDialogForm
{
public:
    static constexpr int kListId = 1000;
    static constexpr int kResultId = 1001;

    explicit CPasteSpecialForm(PasteSpecialFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    void ShowResult(IDialogControls& controls);

    PasteSpecialFields& m_fields;
};
