#pragma once
// Format lock (dialog 161 "格式加锁"): a new password (edit 1000 "新口令") and its confirmation (edit 1004
// "确认口令"), both masked, at most 9 characters. The confirmation must equal the password exactly (every check
// of the password compares exactly, so a case slip would store a spelling never confirmed): 62088.
//
// Format password (dialog 162 "验证格式口令"): the caption, the prompt (label 1069) and the password (edit
// 1000, masked, at most 9 characters); the caller compares it.
#include "dialogs/forms/DialogForm.h"
#include "document/IDocDialogs.h"

class CFormatLockForm : public CDialogForm
{
public:
    static constexpr int kPasswordId = 1000;
    static constexpr int kConfirmationId = 1004;
    static constexpr int kMaxLength = 9;

    explicit CFormatLockForm(QString& password) : m_password(password) {}

    void Exchange(CFieldExchange& exchange) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    QString& m_password;
    QString m_confirmation;
};

class CFormatPasswordForm : public CDialogForm
{
public:
    static constexpr int kPasswordId = 1000;
    static constexpr int kPromptId = 1069;
    static constexpr int kMaxLength = 9;

    CFormatPasswordForm(const FormatPasswordRequest& request, QString& password)
        : m_request(request), m_password(password)
    {
    }

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;

private:
    FormatPasswordRequest m_request;
    QString& m_password;
};
