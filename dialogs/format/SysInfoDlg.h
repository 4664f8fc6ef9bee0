#pragma once
// The system information (dialog 479 "ZAQ-系统信息"): seven read-only fields and "确定".
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/SysInfoForm.h"

class CSysInfoDlg : public CFormDialog
{
public:
    CSysInfoDlg(const SystemInformation& information, IMessageSeam& messages, QWidget* parent = nullptr);

    // What this machine tells, with the primary screen's size.
    static SystemInformation ProbeMachine();

private:
    CSysInfoForm m_form;
};
