#pragma once
// Where to move the current cell (dialog 368 "定位"): page, row and column letters.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/LocateForm.h"

class CLocateDlg : public CFormDialog
{
public:
    CLocateDlg(LocateFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CLocateForm m_form;
};
