#pragma once
// The formula list (205 "公式列表").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/FormulaListForm.h"

class CFormulaListDlg : public CFormDialog
{
public:
    CFormulaListDlg(const FormulaListRequest& request, IFileChoiceSeam& files, IMessageSeam& messages,
                    QWidget* parent = nullptr);

private:
    CFormulaListForm m_form;
};
