/*
 * Declares the dialog that asks for a single value and works on the caller's entry string.
 */
#pragma once
// The prompt of `getint` (30725) or `getstr` (30726).
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/InputPromptForm.h"

class CInputPromptDlg : public CFormDialog
{
public:
    CInputPromptDlg(const PromptRequest& request, QString& entry, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CInputPromptForm m_form;
};
