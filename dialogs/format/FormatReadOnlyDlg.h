#pragma once
// The read-only settings (dialog 130 "格式只读设置").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/FormatReadOnlyForm.h"

class CFormatReadOnlyDlg : public CFormDialog
{
public:
    CFormatReadOnlyDlg(ReadOnlySettingsFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CFormatReadOnlyForm m_form;
};
