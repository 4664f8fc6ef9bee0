#pragma once
// The properties of an embedded object (dialog 460 "属性").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/ObjectPropForm.h"

class CObjectPropDlg : public CFormDialog
{
public:
    CObjectPropDlg(ObjectPropFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CObjectPropForm m_form;
};
