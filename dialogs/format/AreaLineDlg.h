#pragma once
// Lines of the selected area (dialog 145 "区域画线"): the line style and which lines.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/AreaLineForm.h"

class CAreaLineDlg : public CFormDialog
{
public:
    CAreaLineDlg(AreaLineFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CAreaLineForm m_form;
};
