#include "dialogs/forms/FilePasswordForm.h"

void CFilePasswordForm::Init(IDialogControls& controls)
{
    controls.SetText(kFileNameId, m_request.fileName);
    controls.Focus(kPasswordId);
}

void CFilePasswordForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kPasswordId, m_password, kMaxLength);
}
