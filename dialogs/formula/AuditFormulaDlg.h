#pragma once
// The audit formulas of a table (dialog 155 "审核公式").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/AuditFormulaForm.h"

class CAuditFormulaDlg : public CFormDialog
{
public:
    CAuditFormulaDlg(QString& formulas, IFileChoiceSeam& files, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CAuditFormulaForm m_form;
};
