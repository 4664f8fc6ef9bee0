#pragma once
// The look of an embedded object (dialog 457 "对象外观").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/ObjectLookForm.h"

class CObjectLookDlg : public CFormDialog
{
public:
    CObjectLookDlg(ObjectLookFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CObjectLookForm m_form;
};
