#pragma once
// A chart title (dialog 225 "编辑标题"): the prompt (static 1070) names the title, the edit (1000) holds at most
// 255 characters.
#include "dialogs/forms/DialogForm.h"
#include "model/ChartDialogFields.h"

class CEditTitleForm : public CDialogForm
{
public:
    static constexpr int kPromptId = 1070;
    static constexpr int kTextId = 1000;
    static constexpr int kMaxLength = 255;

    explicit CEditTitleForm(EditTitleFields& fields) : m_fields(fields) {}

    // The prompt for a title kind: the main title keeps the dialog's own.
    static QString PromptOf(int kind);

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;

private:
    EditTitleFields& m_fields;
};
