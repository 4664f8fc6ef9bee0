#pragma once
// The audit formulas of a table (dialog 155 "审核公式"): one multi-line text of fewer than 20,480
// characters. "导入文件" inserts a text file at the caret.
#include "dialogs/forms/DialogForm.h"

#include <functional>

class IFileChoiceSeam;

class CAuditFormulaForm : public CDialogForm
{
public:
    static constexpr int kFormulasId = 1000;
    static constexpr int kImportId = 1183;
    static constexpr int kMaxLength = 20479;

    // `beep` sounds when the chosen file cannot be read.
    CAuditFormulaForm(QString& formulas, IFileChoiceSeam& files, std::function<void()> beep = {})
        : m_formulas(formulas), m_files(files), m_beep(std::move(beep))
    {
    }

    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    void ImportFile(IDialogControls& controls);

    QString& m_formulas;
    IFileChoiceSeam& m_files;
    std::function<void()> m_beep;
};
