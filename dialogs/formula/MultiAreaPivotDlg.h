/*
 * Declares the dialog that collects pivot areas and column titles into the caller's fields.
 */
#pragma once
// The multi-area pivot (442 "多区域透视").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/MultiAreaPivotForm.h"

class CMultiAreaPivotDlg : public CFormDialog
{
public:
    CMultiAreaPivotDlg(MultiAreaPivotFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CMultiAreaPivotForm m_form;
};
