/*
 * Declares a dialog that owns its form and shares it with the base class by reference.
 */
#pragma once
// Keywords to remove (dialog 419 "取消关键字").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/CancelKeywordForm.h"

class CCancelKeywordDlg : public CFormDialog
{
public:
    CCancelKeywordDlg(CancelKeywordFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CCancelKeywordForm m_form;
};
