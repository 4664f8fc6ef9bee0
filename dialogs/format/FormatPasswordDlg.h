#pragma once
// The format password asked before a guarded operation (dialog 162 "验证格式口令"), masked; the caller may
// give its own caption and prompt.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/FormatLockForm.h"

class CFormatPasswordDlg : public CFormDialog
{
public:
    CFormatPasswordDlg(const FormatPasswordRequest& request, QString& password, IMessageSeam& messages,
                       QWidget* parent = nullptr);

private:
    CFormatPasswordForm m_form;
};
