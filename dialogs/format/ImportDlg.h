#pragma once
// The report of an exchange set to import from other financial software (dialog 30728 "报表导入").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/ImportForm.h"

class CImportDlg : public CFormDialog
{
public:
    CImportDlg(ImportFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CImportForm m_form;
};
