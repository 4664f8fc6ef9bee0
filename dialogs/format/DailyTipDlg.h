#pragma once
// The tip of the day (dialog 107 "日积月累"): a white band with "你知道吗..." over the tip on white, the box
// "在开始时启动日积月累", "下一个" and "关闭".
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/DailyTipForm.h"

class CDailyTipDlg : public CFormDialog
{
public:
    CDailyTipDlg(DailyTipFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

    // Every end keeps the position of the next tip.
    void done(int result) override;

private:
    CDailyTipForm m_form;
};
