#pragma once
// The filter condition of a formula (dialog 152 "筛选条件").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/FilterCondForm.h"

class CFilterCondDlg : public CFormDialog
{
public:
    CFilterCondDlg(QString& condition, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CFilterCondForm m_form;
};
