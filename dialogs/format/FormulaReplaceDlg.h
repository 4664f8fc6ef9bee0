#pragma once
// Replacing inside one formula by hand (dialog 548 "替换").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/FormulaReplaceForm.h"

class CFormulaReplaceDlg : public CFormDialog
{
public:
    CFormulaReplaceDlg(FormulaReplaceFields& fields, CConfigProfile& profile, IMessageSeam& messages,
                       QWidget* parent = nullptr);

private:
    CFormulaReplaceForm m_form;
};
