#pragma once
// Combined cells (dialog 189 "组合单元"): the selected area and one button per operation; the dialog ends with
// the operation's number (1 整体组合, 1028 取消组合, 1029 按行组合, 1030 按列组合, 2 放弃).
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/CombineCellsForm.h"

class CCombineCellsDlg : public CFormDialog
{
public:
    CCombineCellsDlg(const CombineCellsRequest& request, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CCombineCellsForm m_form;
};
