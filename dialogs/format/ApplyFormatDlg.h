#pragma once
// A ready-made table format (dialog 160 "套用格式"): the list of formats and the preview of the chosen one.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/ApplyFormatForm.h"

class CApplyFormatDlg : public CFormDialog
{
public:
    CApplyFormatDlg(ApplyFormatFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CApplyFormatForm m_form;
};
