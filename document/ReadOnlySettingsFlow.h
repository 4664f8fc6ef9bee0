#pragma once
// The two read-only commands of a report window: the settings (which operations stay allowed, the password)
// and the cells that stay editable. Both are guarded by the read-only password when one is set. A report
// that has no protection gets one only when the user confirms a dialog.
#include "model/EditDialogFields.h"

class CReadOnlyOperations;
class IAppDialogs;
class IReportViewModel;

class CReadOnlySettingsFlow
{
public:
    CReadOnlySettingsFlow(IReportViewModel& report, IAppDialogs& dialogs) : m_report(report), m_dialogs(dialogs) {}

    // The settings dialog, asked again with what was typed while its OK is refused.
    void EditSettings();
    // The editable cells; the dialog checks the list itself.
    void EditCells();

private:
    // True when there is no password or the user typed it.
    [[nodiscard]] bool ProvePassword();
    // The new password typed again until both agree: false when the user cancels.
    [[nodiscard]] bool ConfirmNewPassword(const QString& password);
    ReadOnlySettingsFields OpeningFields();
    // Whether OK with these fields may store them; asks for the confirmation of a new password.
    [[nodiscard]] bool MayStore(const ReadOnlySettingsFields& fields, const QString& stored);
    void Store(const ReadOnlySettingsFields& fields);

    IReportViewModel& m_report;
    IAppDialogs& m_dialogs;
};
