#pragma once
// Format lock (dialog 161 "格式加锁"): a new format password typed twice, masked.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/FormatLockForm.h"

class CFormatLockDlg : public CFormDialog
{
public:
    CFormatLockDlg(QString& password, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CFormatLockForm m_form;
};
