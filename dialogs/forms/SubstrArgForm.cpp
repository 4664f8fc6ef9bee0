/*
 * Ties three edits to the argument fields and decides whether OK may end the dialog. The checks
 * run on the fields and not on the controls, so Exchange must have brought the texts in before
 * Confirm.
 */
#include "dialogs/forms/SubstrArgForm.h"

#include "dialogs/forms/FunctionCatalogue.h"
#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

namespace {
constexpr int kBothEmptyId = 62236;
constexpr int kNotIntegerId = 62237;
constexpr int kProgramCaptionId = 57344;

bool RefuseNotInteger(IDialogControls& controls, const QString& text, int controlId)
{
    // An empty text passes here because one of the two numbers may be left out; Confirm has
    // already refused the case where both are.
    if (text.isEmpty() || IsPlainInteger(text))
        return false;
    controls.Messages().Tell(LoadResString(kNotIntegerId), LoadResString(kProgramCaptionId));
    controls.Focus(controlId);
    return true;
}
} // namespace

void CSubstrArgForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kStringId, m_fields.string);
    exchange.Text(kStartId, m_fields.start);
    exchange.Text(kLengthId, m_fields.length);
}

std::optional<int> CSubstrArgForm::Confirm(IDialogControls& controls)
{
    // The chain stops at the first refusal, so one message is shown and the focus stays on its
    // edit. Start "2" with an empty length passes; start "x" is refused before the length is
    // looked at.
    const bool refused = RefuseEmpty(controls, m_fields.string, kStringId)
                         || (m_fields.start.isEmpty() && m_fields.length.isEmpty()
                             && Refuse(controls, kBothEmptyId, kStartId))
                         || RefuseNotInteger(controls, m_fields.start, kStartId)
                         || RefuseNotInteger(controls, m_fields.length, kLengthId);
    if (refused)
        return std::nullopt;
    return DialogResult::kOk;
}
