#include "dialogs/forms/FormatReadOnlyForm.h"

void CFormatReadOnlyForm::Init(IDialogControls& controls)
{
    controls.SetItems(kOperations, QStringList(m_fields.operationNames.begin(), m_fields.operationNames.end()));
    for (int key = 0; key < ReadOnlySettingsFields::kOperationCount; ++key)
        controls.SetItemChecked(kOperations, key, m_fields.allowed[size_t(key)]);
    controls.SetMaxLength(kPassword, kPasswordLength);
    controls.Focus(kPassword);
    m_formatPassword = m_fields.formatPassword ? 1 : 0;
}

void CFormatReadOnlyForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kPassword, m_fields.password, kPasswordLength);
    exchange.Check(kFormatPassword, m_formatPassword);
}

std::optional<int> CFormatReadOnlyForm::Confirm(IDialogControls& controls)
{
    for (int key = 0; key < ReadOnlySettingsFields::kOperationCount; ++key)
        m_fields.allowed[size_t(key)] = controls.IsItemChecked(kOperations, key);
    m_fields.formatPassword = m_formatPassword != 0;
    return DialogResult::kOk;
}
