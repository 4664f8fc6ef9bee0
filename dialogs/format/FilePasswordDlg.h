#pragma once
// The password of a protected report being opened (dialog 429 "文件口令").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/FilePasswordForm.h"

class CFilePasswordDlg : public CFormDialog
{
public:
    CFilePasswordDlg(const FilePasswordRequest& request, QString& password, IMessageSeam& messages,
                     QWidget* parent = nullptr);

private:
    CFilePasswordForm m_form;
};
