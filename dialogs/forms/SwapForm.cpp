/*
 * Lets the user enter two index lists of equal length, with one dialog serving three kinds of
 * exchange. The kind in the fields picks the labels in Init and the way Confirm reads the lists.
 * Confirm works on the texts that Exchange put into the fields.
 */
#include "dialogs/forms/SwapForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/IndexList.h"
#include "model/StringTable.h"

namespace {
constexpr int kColumns = 2;
constexpr int kPages = 3;
constexpr int kCountsDifferId = 62102;
} // namespace

void CSwapForm::Init(IDialogControls& controls)
{
    // Caption, source label and target label are three string ids in a row: 62103 to 62105 for
    // columns, 62106 to 62108 for pages. For another kind 0 remains and the dialog keeps its own
    // texts.
    int first = 0;
    if (m_fields.kind == kColumns)
        first = 62103;
    else if (m_fields.kind == kPages)
        first = 62106;
    if (first == 0)
        return;
    controls.SetCaption(LoadResString(first));
    controls.SetText(kSourceLabelId, LoadResString(first + 1));
    controls.SetText(kTargetLabelId, LoadResString(first + 2));
}

void CSwapForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kSourceId, m_fields.source);
    exchange.Text(kTargetId, m_fields.target);
}

std::optional<int> CSwapForm::Confirm(IDialogControls& controls)
{
    const IndexListKind kind = m_fields.kind == kColumns ? IndexListKind::ColumnLetters : IndexListKind::Numbers;
    const IndexListCheck source = CheckIndexList(m_fields.source, kind);
    // The target is checked only once the source is accepted. Otherwise an empty result stands in,
    // and the source's message and edit are used below.
    const IndexListCheck target = source.accepted ? CheckIndexList(m_fields.target, kind) : IndexListCheck{};
    if (!source.accepted || !target.accepted) {
        controls.Messages().Tell(LoadResString(source.accepted ? target.messageId : source.messageId));
        controls.Focus(source.accepted ? kTargetId : kSourceId);
        return std::nullopt;
    }
    // Entries are exchanged in pairs, so 3 sources against 2 targets would leave one without a
    // partner.
    if (source.count != target.count) {
        controls.Messages().Tell(LoadResString(kCountsDifferId));
        controls.Focus(kSourceId);
        return std::nullopt;
    }
    return DialogResult::kOk;
}
