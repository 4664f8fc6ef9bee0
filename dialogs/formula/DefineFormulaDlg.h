#pragma once
// The formula of a cell or area (dialog 151 "定义公式"), holding its filter and relation dialogs and the
// function wizard for its whole life.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/DefineFormulaForm.h"
#include "dialogs/forms/FormulaDialogServices.h"
#include "dialogs/forms/FileChoiceSeam.h"

#include <functional>

class CFilterCondDlg;
class CFuncWizardDlg;
class CRelationCondDlg;

class CDefineFormulaDlg : public CFormDialog, private IFormulaStepRunner
{
public:
    using Runner = std::function<int(QDialog& dialog)>;

    CDefineFormulaDlg(CellFormulaFields& fields, const FormulaDialogServices& services, IMessageSeam& messages,
                      QWidget* parent = nullptr);
    ~CDefineFormulaDlg() override;

    // How the steps and the wizard's argument dialogs are run (QDialog::exec unless a test says otherwise).
    void SetRunner(Runner runner);
    CFuncWizardDlg& Wizard() { return *m_wizard; }
    QDialog& StepDialog(int dialogId);

private:
    int RunStep(int dialogId) override;

    CNoFileChoices m_noFiles;
    FormulaStepFields m_steps;
    CDefineFormulaForm m_form;
    CFilterCondDlg* m_filter;
    CRelationCondDlg* m_relation;
    CFuncWizardDlg* m_wizard;
    Runner m_runner;
};
