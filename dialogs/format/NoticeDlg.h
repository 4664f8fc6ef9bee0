#pragma once
// A notice (dialog 537 "提示"): the caller's text, the box that keeps the answer, "是" and "否".
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/NoticeForm.h"

class CNoticeDlg : public CFormDialog
{
public:
    CNoticeDlg(NoticeFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CNoticeForm m_form;
};
