#pragma once
// The keyword values of the current page (dialog 200 "录入关键字").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/InputKeywordForm.h"

class CInputKeywordDlg : public CFormDialog
{
public:
    CInputKeywordDlg(InputKeywordFields& fields, CInputKeywordForm::Clock today, IMessageSeam& messages,
                     QWidget* parent = nullptr);

private:
    CInputKeywordForm m_form;
};
