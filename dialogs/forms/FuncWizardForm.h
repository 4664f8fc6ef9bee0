#pragma once
// The function wizard (dialog 207 "函数向导"): the account-function servers and the nine fixed categories,
// the functions of the chosen one, and "下一步", which runs the chosen function's argument dialog and ends the
// wizard with 1 (the dialog's OK), 888 (a function without arguments) or 2 (cancelled). The argument dialog's
// "上一步" comes back to the wizard with the same choice. Enter is "下一步".
#include "dialogs/forms/DialogForm.h"
#include "dialogs/forms/FunctionCallFields.h"
#include "dialogs/forms/FunctionProvider.h"

#include <functional>
#include <vector>

// Runs one of the wizard's argument dialogs (by its id) over the wizard's fields and gives its modal result.
class IArgumentDialogRunner
{
public:
    virtual ~IArgumentDialogRunner() = default;
    virtual int RunArgumentDialog(int dialogId) = 0;
};

namespace WizardResult {
inline constexpr int kChosen = 1;
inline constexpr int kCancelled = 2;
inline constexpr int kWithoutArguments = 888;
inline constexpr int kBack = 1028;
} // namespace WizardResult

class CFuncWizardForm : public CDialogForm
{
public:
    static constexpr int kCategoriesId = 1002;
    static constexpr int kFunctionsId = 1003;
    static constexpr int kTitleId = 1109;
    static constexpr int kBackId = 1028;
    static constexpr int kNextId = 1029;

    // `provider` may be none (no server can be reached); `accountSetNumber` gives the login's account set for
    // the unit-name dialog.
    CFuncWizardForm(FunctionCallFields& fields, IFunctionProvider* provider, IArgumentDialogRunner& dialogs,
                    std::function<QString()> accountSetNumber = {});

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    // Enter: "下一步"; the wizard never closes by its own OK.
    std::optional<int> Confirm(IDialogControls& controls) override;
    // A double-click on the function at `index` of list 1003.
    void OnFunctionDoubleClicked(IDialogControls& controls, int index);

    // The argument dialog that "下一步" runs for the current choice; 0 for none (the wizard ends with 888).
    int ArgumentDialogId() const;
    const QString& CategoryText() const { return m_categoryText; }

private:
    void OnCategoryChanged(IDialogControls& controls, int index);
    void OnFunctionChanged(IDialogControls& controls, int index);
    void Next(IDialogControls& controls);
    // Hands dialog 441 the selected server function; false after a provider failure.
    bool PrepareAccountFunction(IDialogControls& controls);
    void AfterArgumentDialog(IDialogControls& controls, int result);
    QStringList ServerFunctionEntries(int serverIndex);
    bool IsLedgerServer(int serverIndex) const;
    // Runs `step`, which talks to the provider; a failure shows 62198 after the server's name. False then.
    template <class Step>
    bool Guarded(IDialogControls& controls, const QString& serverName, Step step);

    FunctionCallFields& m_fields;
    IFunctionProvider* m_provider;
    IArgumentDialogRunner& m_dialogs;
    std::function<QString()> m_accountSetNumber;
    std::vector<FunctionServerRecord> m_servers;
    QString m_categoryText;
    int m_categoryIndex = 0;
    int m_functionIndex = 0;
    int m_serverIndex = 0;
};
