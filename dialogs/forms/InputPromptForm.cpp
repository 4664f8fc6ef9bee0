/*
 * Asks for one number or one string and writes it straight into the caller's QString. The
 * request's number flag selects the prompt, the length limit, the check and the message alike.
 * Confirm judges the stored entry, not the edit, so Exchange must have saved the edit first.
 */
#include "dialogs/forms/InputPromptForm.h"

#include "command/PromptEntry.h"
#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

namespace {
constexpr int kProgramNameId = 62062; // "Tarvik软件"
} // namespace

QString CInputPromptForm::PromptText() const
{
    return m_request.number ? QStringLiteral("请输入一个数：") : QStringLiteral("请输入一串字符：");
}

void CInputPromptForm::Init(IDialogControls& controls)
{
    controls.SetCaption(m_request.title.isEmpty() ? LoadResString(kProgramNameId) : m_request.title);
}

void CInputPromptForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kEntryId, m_entry, m_request.number ? 0 : kMaxText);
}

std::optional<int> CInputPromptForm::Confirm(IDialogControls& controls)
{
    const bool accepted =
        m_request.number ? PromptEntry::IsDecimalNumber(m_entry) : PromptEntry::IsQuotableText(m_entry);
    if (accepted) {
        // Blanks around an accepted number are dropped before it joins the command; in a string
        // they may matter and stay.
        if (m_request.number)
            m_entry = m_entry.trimmed();
        return DialogResult::kOk;
    }
    controls.Messages().Tell(m_request.number ? PromptEntry::NotNumberMessage() : PromptEntry::UnquotableTextMessage());
    controls.Focus(kEntryId);
    return std::nullopt;
}
