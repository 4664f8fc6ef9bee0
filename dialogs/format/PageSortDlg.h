#pragma once
// Sorts of pages or of the variable area (dialog 191 "表页排序"): three keys, each ascending or descending.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/PageSortForm.h"

class CPageSortDlg : public CFormDialog
{
public:
    CPageSortDlg(PageSortFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CPageSortForm m_form;
};
