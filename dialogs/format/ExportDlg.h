#pragma once
// The data-file name of an export to other financial software (dialog 456 "导出报表").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/ExportForm.h"

class CExportDlg : public CFormDialog
{
public:
    CExportDlg(ExportFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CExportForm m_form;
};
