#pragma once
// The prompts of `getint` (30725, "请输入一个数：") and `getstr` (30726, "请输入一串字符："): one edit (1000),
// the caption the call's title or the program's name. The entry becomes part of the command, so the number
// prompt takes only a decimal number and the text prompt (at most 255 characters) no quote or line break.
#include "dialogs/forms/DialogForm.h"
#include "model/FormulaToolFields.h"

class CInputPromptForm : public CDialogForm
{
public:
    static constexpr int kEntryId = 1000;
    static constexpr int kMaxText = 255;

    CInputPromptForm(const PromptRequest& request, QString& entry) : m_request(request), m_entry(entry) {}

    // "请输入一个数：" or "请输入一串字符：".
    QString PromptText() const;

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    const PromptRequest& m_request;
    QString& m_entry;
};
