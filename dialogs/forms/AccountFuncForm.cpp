/*
 * Shows a server function's details and exchanges the argument text the user types. Clicks on the
 * reference button go to FetchReference, which fills the same edit from the provider; other events
 * go to the base, which handles the step back.
 */
#include "dialogs/forms/AccountFuncForm.h"

#include "dialogs/forms/FunctionProvider.h"
#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

#include <exception>

namespace {
constexpr int kServiceFailureId = 62198;
}

void CAccountFuncForm::Init(IDialogControls& controls)
{
    controls.SetCaption(m_fields.caption);
    controls.SetText(kNameId, m_fields.functionName);
    controls.SetText(kFormatId, m_fields.form);
    controls.SetText(kDescriptionId, m_fields.description);
    controls.SetEnabled(kReferenceId, m_fields.kind == kLedgerKind);
}

void CAccountFuncForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kFunctionTextId, m_fields.argumentText);
}

void CAccountFuncForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id == kReferenceId && event == ControlEvent::Clicked)
        FetchReference(controls);
    else
        CArgumentForm::OnControl(controls, id, event);
}

void CAccountFuncForm::ShowHelp()
{
    // Calling an empty std::function throws, so help without a handler does nothing.
    if (m_showHelp)
        m_showHelp(m_fields.helpOffset);
}

void CAccountFuncForm::FetchReference(IDialogControls& controls)
{
    if (m_fields.kind != kLedgerKind || !m_provider)
        return;
    try {
        // When the provider throws, SetText is not reached and the typed argument text stays as it
        // was.
        controls.SetText(kFunctionTextId, m_provider->FunctionReference(m_fields.identity));
    } catch (const std::exception&) {
        controls.Messages().Tell(m_fields.caption + u' ' + LoadResString(kServiceFailureId));
    }
}
