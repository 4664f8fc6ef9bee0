#pragma once
// The display style of a view (dialog 388 "显示风格"): headers, type colours and the grid colour.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/DisplayStyleForm.h"

class CDisplayStyleDlg : public CFormDialog
{
public:
    CDisplayStyleDlg(DisplayStyleFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CDisplayStyleForm m_form;
};
