#pragma once
// The find dialog (369 "查找"): the scope, the first condition under "查找内容", the conjunction and the second
// condition under "查找条件", and "查找", "下一个", "取消". It stays open while the user searches.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/FindForm.h"

class CFindDlg : public CFormDialog
{
public:
    CFindDlg(const FindFields& fields, CFindForm::Runner run, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CFindForm m_form;
};
