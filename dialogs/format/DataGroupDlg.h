#pragma once
// The data groups of a chart (dialog 228 "定义数据组").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/DataGroupForm.h"

class CDataGroupDlg : public CFormDialog
{
public:
    CDataGroupDlg(DataGroupFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CDataGroupForm m_form;
};
