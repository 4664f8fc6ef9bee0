#pragma once
// Font, colours, pattern and alignment of an area with a live sample (dialog 199 "单元风格").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/CellStyleForm.h"

class CCellStyleDlg : public CFormDialog
{
public:
    CCellStyleDlg(CellStyleFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CCellStyleForm m_form;
};
