#pragma once
// The function wizard (dialog 207 "函数向导") with its argument dialogs, which it builds once and keeps for
// its life, so that each shows what it was given last. Its form opens at each run (Restart): only then are the
// servers read.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/FileChoiceSeam.h"
#include "dialogs/forms/FormulaDialogServices.h"
#include "dialogs/forms/FuncWizardForm.h"

#include <functional>
#include <map>
#include <memory>

class CFuncWizardDlg : public CFormDialog, private IArgumentDialogRunner
{
public:
    // Runs a dialog to its end and gives its modal result (QDialog::exec unless a test says otherwise).
    using Runner = std::function<int(QDialog& dialog)>;

    CFuncWizardDlg(FunctionCallFields& fields, const FormulaDialogServices& services, IMessageSeam& messages,
                   QWidget* parent = nullptr);
    ~CFuncWizardDlg() override;

    void SetRunner(Runner runner) { m_runner = std::move(runner); }
    // The argument dialog of `dialogId`; none for a dialog the wizard does not hold.
    QDialog* ArgumentDialog(int dialogId) const;

private:
    int RunArgumentDialog(int dialogId) override;
    void BuildArgumentDialogs(FunctionCallFields& fields, IMessageSeam& messages);

    FormulaDialogServices m_services;
    CNoFileChoices m_noFiles;
    CFuncWizardForm m_form;
    std::map<int, QDialog*> m_argumentDialogs; // children of the wizard
    Runner m_runner;
};
