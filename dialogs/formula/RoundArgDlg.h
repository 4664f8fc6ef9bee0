/*
 * Declares the ROUND step, whose form works on the RoundFields of the caller.
 */
#pragma once
// ROUND's arguments (dialog 347 "数学函数——ROUND").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/RoundArgForm.h"

class CRoundArgDlg : public CFormDialog
{
public:
    CRoundArgDlg(RoundFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CRoundArgForm m_form;
};
