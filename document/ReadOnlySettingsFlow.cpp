/*
 * Runs the dialogs that change a report's read-only protection and writes the result back. Both
 * commands first ask for the stored password, then show the current state, and touch the report
 * only after the user has confirmed. Until then the protection is requested with false, which may
 * yield null; the storing steps request it with true and use the result directly. Each store ends
 * by marking the report modified.
 */
#include "document/ReadOnlySettingsFlow.h"

#include "document/IReportViewModel.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "model/PasswordMatch.h"
#include "model/ReadOnlyOperations.h"
#include "model/StringTable.h"

namespace {

constexpr int kChangeConfirmCaption = 63235; // "密码修改确认"
constexpr int kChangeConfirmPrompt = 63236;  // "请重新输入新的密码"
constexpr int kPasswordsDiffer = 63237;      // "两次密码不一样，无法保存。"
constexpr int kWrongPassword = 63238;        // "密码错误!"
constexpr int kProveCaption = 63239;         // "只读密码验证"
constexpr int kProvePrompt = 63240;          // "请输入只读密码："

// A report without protection counts as one with an empty password, so callers need no null check
// of their own.
QString StoredPassword(const CReadOnlyOperations* protection)
{
    return protection ? protection->GetPassword() : QString();
}

} // namespace

// A wrong password ends the command after the message, with no second try; cancelling ends it
// silently.
bool CReadOnlySettingsFlow::ProvePassword()
{
    const QString stored = StoredPassword(m_report.GetReadOnlyOperations(false));
    if (stored.isEmpty())
        return true;
    const std::optional<QString> typed =
        m_dialogs.AskPassword({LoadResString(kProveCaption), LoadResString(kProvePrompt)});
    if (!typed)
        return false;
    if (!PasswordsMatch(*typed, stored)) {
        ShowMessageBox(LoadResString(kWrongPassword));
        return false;
    }
    return true;
}

ReadOnlySettingsFields CReadOnlySettingsFlow::OpeningFields()
{
    CReadOnlyOperations unprotected; // names the operations of a report that has no protection yet
    CReadOnlyOperations* protection = m_report.GetReadOnlyOperations(false);
    // The local object stands in for a missing protection, so the fields can be filled without
    // creating one in the report.
    CReadOnlyOperations& source = protection ? *protection : unprotected;
    ReadOnlySettingsFields fields;
    for (int key = 0; key < ReadOnlySettingsFields::kOperationCount; ++key) {
        const CReadOnlySimpleOperation& operation = source.GetOperation(key);
        fields.operationNames[size_t(key)] = operation.GetName();
        // The stored switch means locked and the tick means allowed, hence the negation. Until
        // settings have been stored every tick starts empty, whatever the switches say.
        fields.allowed[size_t(key)] = source.IsSettingsStored() && !operation.IsOn();
    }
    fields.password = source.GetPassword();
    fields.formatPassword = source.IsFormatPassword();
    return fields;
}

bool CReadOnlySettingsFlow::ConfirmNewPassword(const QString& password)
{
    const PasswordRequest request{LoadResString(kChangeConfirmCaption), LoadResString(kChangeConfirmPrompt)};
    // A mismatch asks again without limit; only a match or a cancel leaves the loop.
    for (;;) {
        const std::optional<QString> again = m_dialogs.AskPassword(request);
        if (!again)
            return false;
        if (PasswordsMatch(*again, password))
            return true;
        ShowMessageBox(LoadResString(kPasswordsDiffer));
    }
}

// Three cases: with no password typed or stored, OK is refused; a typed password that does not
// match the stored one must be confirmed; anything else passes. Emptying the field while "abc" is
// stored therefore passes without confirmation and removes the password.
bool CReadOnlySettingsFlow::MayStore(const ReadOnlySettingsFields& fields, const QString& stored)
{
    if (fields.password.isEmpty() && stored.isEmpty()) {
        ShowMessageBox(LoadResString(kProvePrompt));
        return false;
    }
    if (!fields.password.isEmpty() && !PasswordsMatch(fields.password, stored))
        return ConfirmNewPassword(fields.password);
    return true;
}

void CReadOnlySettingsFlow::Store(const ReadOnlySettingsFields& fields)
{
    CReadOnlyOperations& protection = *m_report.GetReadOnlyOperations(true);
    // The ticks apply with an emptied password too: the dialog shows a tick as allowed.
    for (int key = 0; key < ReadOnlySettingsFields::kOperationCount; ++key)
        protection.GetOperation(key).SetOn(!fields.allowed[size_t(key)]);
    protection.SetPassword(fields.password);
    // The format-password option is kept only together with a password; with an empty one it is
    // switched off.
    protection.SetFormatPassword(!fields.password.isEmpty() && fields.formatPassword);
    // Without this mark OpeningFields would show every operation as not allowed the next time.
    protection.SetSettingsStored(true);
    m_report.MarkModified();
}

void CReadOnlySettingsFlow::EditSettings()
{
    if (!ProvePassword())
        return;
    // Taken once before the loop: nothing is stored until the loop ends, so each attempt is
    // compared with the same password.
    const QString stored = StoredPassword(m_report.GetReadOnlyOperations(false));
    ReadOnlySettingsFields fields = OpeningFields();
    for (;;) {
        const std::optional<ReadOnlySettingsFields> typed = m_dialogs.AskReadOnlySettings(fields);
        if (!typed)
            return;
        // Keeps the typed values, so a refused OK or a cancelled confirmation reopens the dialog
        // with them instead of the stored ones.
        fields = *typed;
        if (MayStore(fields, stored))
            break;
    }
    Store(fields);
}

void CReadOnlySettingsFlow::EditCells()
{
    if (!ProvePassword())
        return;
    CReadOnlyOperations* protection = m_report.GetReadOnlyOperations(false);
    const QString list = protection ? protection->GetEditableCells().GetCellList() : QString();
    const std::optional<ReadOnlyCellsFields> typed = m_dialogs.AskReadOnlyCells({list});
    // Cancelling or leaving the list unchanged returns here, so neither creates a protection nor
    // marks the report modified.
    if (!typed || typed->cellList == list)
        return;
    // Requested again with true, because the pointer above may be null for a report without
    // protection.
    m_report.GetReadOnlyOperations(true)->GetEditableCells().SetCellList(typed->cellList);
    // Marked modified so that closing asks to save the new list.
    m_report.MarkModified();
}
