#include "dialogs/forms/FormatLockForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

namespace {
constexpr int kConfirmAgainId = 62088;
}

void CFormatLockForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kPasswordId, m_password, kMaxLength);
    exchange.Text(kConfirmationId, m_confirmation, kMaxLength);
}

std::optional<int> CFormatLockForm::Confirm(IDialogControls& controls)
{
    // Both are the user's own texts; the comparison need not hide its timing.
    if (m_password != m_confirmation) {
        controls.Messages().Tell(LoadResString(kConfirmAgainId));
        controls.Focus(kConfirmationId);
        return std::nullopt;
    }
    return DialogResult::kOk;
}

void CFormatPasswordForm::Init(IDialogControls& controls)
{
    if (!m_request.caption.isEmpty())
        controls.SetCaption(m_request.caption);
    if (!m_request.prompt.isEmpty())
        controls.SetText(kPromptId, m_request.prompt);
}

void CFormatPasswordForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kPasswordId, m_password, kMaxLength);
}
