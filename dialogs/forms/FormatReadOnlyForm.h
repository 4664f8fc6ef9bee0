#pragma once
// The read-only settings (dialog 130 "格式只读设置"): the password edit 1000 (at most 9 characters), the list
// 1004 of the seven operations, a tick meaning the operation stays allowed, and the check 1320 "对于没有只读
// 功能的版本作为格式密码". Whether OK may store what was typed is the caller's question.
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

class CFormatReadOnlyForm : public CDialogForm
{
public:
    static constexpr int kPassword = 1000;
    static constexpr int kOperations = 1004;
    static constexpr int kFormatPassword = 1320;
    static constexpr int kPasswordLength = 9;

    explicit CFormatReadOnlyForm(ReadOnlySettingsFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    ReadOnlySettingsFields& m_fields;
    int m_formatPassword = 1;
};
