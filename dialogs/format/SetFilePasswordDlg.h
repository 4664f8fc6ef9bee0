#pragma once
// Setting, changing or cancelling the file password (dialog 428 "设置文件口令").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/SetFilePasswordForm.h"

class CSetFilePasswordDlg : public CFormDialog
{
public:
    CSetFilePasswordDlg(SetFilePasswordFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CSetFilePasswordForm m_form;
};
