#pragma once
// Paste special ("选择性粘贴"): the kinds the clipboard can give the report, and what the chosen one does.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/PasteSpecialForm.h"

class CPasteSpecialDlg : public CFormDialog
{
public:
    CPasteSpecialDlg(PasteSpecialFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CPasteSpecialForm m_form;
};
