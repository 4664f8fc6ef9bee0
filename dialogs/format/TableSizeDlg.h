#pragma once
// Table size (dialog 144 "表尺寸"): the row and column counts.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/TableSizeForm.h"

class CTableSizeDlg : public CFormDialog
{
public:
    CTableSizeDlg(TableSizeFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CTableSizeForm m_form;
};
