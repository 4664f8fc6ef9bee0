/*
 * Pairs the SUBSTR form with its window; the form lives inside the dialog.
 */
#pragma once
// SUBSTR's arguments (dialog 400 "取子串函数：").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/SubstrArgForm.h"

class CSubstrArgDlg : public CFormDialog
{
public:
    CSubstrArgDlg(SubstrFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CSubstrArgForm m_form;
};
