#pragma once
// Which sheets of a workbook to open (dialog 538 "设置页号").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/PageNumberForm.h"

class CPageNumberDlg : public CFormDialog
{
public:
    CPageNumberDlg(PageNumberFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CPageNumberForm m_form;
};
