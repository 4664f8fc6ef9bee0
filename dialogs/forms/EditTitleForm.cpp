/*
 * Shows a prompt that suits the kind of title and exchanges its text under a length limit.
 */
#include "dialogs/forms/EditTitleForm.h"

#include "model/StringTable.h"

namespace {
constexpr int kAxisPrompts[] = {62730, 62731, 62732}; // "x轴标题: ", "y轴标题: ", "z轴标题: "
} // namespace

QString CEditTitleForm::PromptOf(int kind)
{
    // The subtraction needs the axis kinds to be consecutive and in the order of kAxisPrompts.
    if (kind >= EditTitleFields::kXTitle && kind <= EditTitleFields::kZTitle)
        return LoadResString(kAxisPrompts[kind - EditTitleFields::kXTitle]);
    return QStringLiteral("请输入标题：");
}

void CEditTitleForm::Init(IDialogControls& controls)
{
    controls.SetText(kPromptId, PromptOf(m_fields.kind));
    // Set here for any title, as the exchange limits the control only when the member is empty.
    controls.SetMaxLength(kTextId, kMaxLength);
}

void CEditTitleForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kTextId, m_fields.text, kMaxLength);
}
