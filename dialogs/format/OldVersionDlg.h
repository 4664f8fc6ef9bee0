#pragma once
// A report of the older version (dialog 445 "旧版本文件"): convert it or open it read-only.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/OldVersionForm.h"

class COldVersionDlg : public CFormDialog
{
public:
    COldVersionDlg(OldVersionFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    COldVersionForm m_form;
};
