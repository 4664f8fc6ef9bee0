#pragma once
// An account function of a server (dialog 441 "账务函数").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/AccountFuncForm.h"

class CAccountFuncDlg : public CFormDialog
{
public:
    CAccountFuncDlg(AccountFuncFields& fields, IFunctionProvider* provider, std::function<void(int)> showHelp,
                    IMessageSeam& messages, QWidget* parent = nullptr);

protected:
    // F1: the help page of the function's server.
    void keyPressEvent(QKeyEvent* event) override;

private:
    CAccountFuncForm m_form;
};
