#pragma once
// A one-argument dialog of the function wizard (331-345, 401, 543), configured by its settings.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/FuncArgForm.h"

class CFuncArgDlg : public CFormDialog
{
public:
    CFuncArgDlg(const FuncArgDialogConfig& config, QString& argument, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CFuncArgForm m_form;
};
