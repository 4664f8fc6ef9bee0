#pragma once
// The password of a protected report being opened (dialog 429 "文件口令"): the file name (1172) and the
// password (1114, at most 100 characters). Comparing it is the caller's.
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

class CFilePasswordForm : public CDialogForm
{
public:
    static constexpr int kPasswordId = 1114;
    static constexpr int kFileNameId = 1172;
    static constexpr int kMaxLength = 100;

    CFilePasswordForm(const FilePasswordRequest& request, QString& password)
        : m_request(request), m_password(password)
    {
    }

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;

private:
    FilePasswordRequest m_request;
    QString& m_password;
};
