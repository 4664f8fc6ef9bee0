#pragma once
// Values of another page of this table (dialog 219 "本表他页取数函数").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/OtherPageSelectForm.h"

class COtherPageSelectDlg : public CFormDialog
{
public:
    COtherPageSelectDlg(OtherPageFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    COtherPageSelectForm m_form;
};
