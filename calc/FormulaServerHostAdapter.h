#pragma once
// The formula-server manager's view of the program: message boxes, status bar, Esc and questions go through
// the interface seam of the program-wide services, server calls into the error log "zaqerr.log", and the
// logging switch is the user's option.
#include "calc/FormulaServerHost.h"

#include <functional>

class CGlobalServices;

class CFormulaServerHostAdapter : public IFormulaServerHost
{
public:
    // Logs in to another account set with a temporary login service and logs out again; true when the login
    // succeeded. The application installs it, since only it can make such a login service.
    using AccountSetLogin = std::function<bool(const AccountSetLoginRequest& request)>;

    explicit CFormulaServerHostAdapter(CGlobalServices& services);

    void SetAccountSetLogin(AccountSetLogin login) { m_accountSetLogin = std::move(login); }

    void ShowMessageBox(const QString& text) override;
    void ShowStatusText(const QString& text) override;
    void AppendErrorLog(const QString& text) override;
    [[nodiscard]] bool TakeEscapeKey() override;
    [[nodiscard]] bool AskYesNo(const QString& question) override;
    bool RecordServerCalls() const override;
    // Without an installed login nobody can vouch for another account set: refused.
    [[nodiscard]] bool LoginToAccountSet(const AccountSetLoginRequest& request) override;

private:
    CGlobalServices& m_services;
    AccountSetLogin m_accountSetLogin;
};
