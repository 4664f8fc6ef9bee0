/*
 * Declares the currency symbol dialog, which holds its form by value for its whole lifetime.
 */
#pragma once
// The program-wide currency symbol (dialog 392 "设置常用货币符号").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/CurrencySymbolForm.h"

class CCurrencySymbolDlg : public CFormDialog
{
public:
    CCurrencySymbolDlg(CurrencySymbolFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CCurrencySymbolForm m_form;
};
