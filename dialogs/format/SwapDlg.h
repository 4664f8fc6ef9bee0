#pragma once
// The exchange of rows, columns or pages (dialog 183 "交换行"): source and target lists.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/SwapForm.h"

class CSwapDlg : public CFormDialog
{
public:
    CSwapDlg(SwapFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CSwapForm m_form;
};
