#pragma once
// The statistics functions' argument dialog in its three forms (212, 213, 214).
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/StatAreaForm.h"

class CStatAreaDlg : public CFormDialog
{
public:
    // `form` is a StatisticsForm.
    CStatAreaDlg(int form, StatAreaFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CStatAreaForm m_form;
};
