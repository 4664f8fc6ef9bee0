/*
 * Edits the cell type and number format of one sheet page and keeps a sample number in step with
 * the controls. Exchange moves the values between page and controls; between exchanges the
 * handlers read the controls alone, so the preview shows choices that are not yet saved. Loading
 * ends by setting the enabled state and the preview once.
 */
#include "dialogs/forms/DataTypePageForm.h"

#include "dialogs/forms/SpinRule.h"
#include "model/NumberDisplay.h"
#include "model/StringTable.h"

namespace {
// The order is the list order: position 0 is the numeric type, and the stored type is the position
// plus one.
constexpr int kTypeTextIds[] = {62306, 62307, 62436};
constexpr int kNumericPosition = 0;
constexpr int kMaxDecimals = 7;
} // namespace

void CDataTypePageForm::Init(IDialogControls& controls)
{
    QStringList types;
    for (int id : kTypeTextIds)
        types << LoadResString(id);
    controls.SetItems(kTypeListId, types);
}

void CDataTypePageForm::Exchange(CFieldExchange& exchange)
{
    IDialogControls& controls = exchange.Controls();
    // Marks the page as visited as soon as a save begins, before any value is taken over.
    if (exchange.Saving())
        m_page.visited = true;
    // Stored type 2 selects position 1; a type below 1 selects nothing. Saving reverses this, and
    // no selection is stored as -1.
    int position = m_page.type < 1 ? -1 : m_page.type - 1;
    exchange.Selection(kTypeListId, position);
    if (exchange.Saving())
        m_page.type = position < 0 ? -1 : position + 1;
    else
        EnableNumberFormat(controls);
    exchange.Check(kPercentId, m_page.percent);
    exchange.Check(kThousandsId, m_page.thousands);
    exchange.Check(kCurrencyId, m_page.currency);
    exchange.Integer(kDecimalsId, m_page.decimals, 0, kMaxDecimals);
    // Comes last because the preview reads the check boxes and decimals that the lines above have
    // just loaded.
    if (!exchange.Saving())
        RenewPreview(controls);
}

void CDataTypePageForm::EnableNumberFormat(IDialogControls& controls)
{
    // Everything but the first list entry, no selection included, disables the number format
    // controls.
    const bool numeric = controls.Value(kTypeListId) == kNumericPosition;
    for (int id : {kFormatGroupId, kPreviewGroupId, kPreviewId, kPercentId, kThousandsId, kCurrencyId,
                   kDecimalsLabelId, kDecimalsId})
        controls.SetEnabled(id, numeric);
}

void CDataTypePageForm::RenewPreview(IDialogControls& controls)
{
    const std::optional<int> decimals = CFieldExchange::ReadInteger(controls.Text(kDecimalsId));
    // An empty, unreadable or out-of-range entry, such as 8, keeps the previous preview while the
    // user is still typing.
    if (!decimals || *decimals < 0 || *decimals > kMaxDecimals)
        return;
    NumberFormat format;
    format.decimals = *decimals;
    format.percent = controls.Value(kPercentId) == 1;
    format.thousands = controls.Value(kThousandsId) == 1;
    format.currency = controls.Value(kCurrencyId) == 1;
    NumberDisplaySettings settings;
    // The currency and percent settings belong to the whole sheet's fields, not to this page.
    settings.currencyChoice = m_fields.currencyChoice;
    settings.percentVersion = m_fields.percentVersion;
    controls.SetText(kPreviewId, FormatCellNumber(kPreviewNumber, format, settings));
}

void CDataTypePageForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id == kTypeListId && event == ControlEvent::Changed)
        EnableNumberFormat(controls);
    else if ((id == kDecimalsId && event == ControlEvent::Changed) ||
             ((id == kPercentId || id == kThousandsId || id == kCurrencyId) && event == ControlEvent::Clicked))
        RenewPreview(controls);
}

void CDataTypePageForm::OnSpin(IDialogControls& controls, int id, int step)
{
    if (id != kDecimalsId)
        return;
    SpinRule::StepWithin(controls, id, step, 1, 0, kMaxDecimals);
    RenewPreview(controls);
}
