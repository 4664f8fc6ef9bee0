#pragma once
// The server file store's view of the program's ERP login: the account database, the file-server text, the
// rights by task id and the operator. Without an ERP login there is no file server and no right.
#include "services/ServerFileLogin.h"

class CErpLoginService;

class CErpServerFileLogin : public IServerFileLogin
{
public:
    // The program's login service when it is the ERP login, else none.
    CErpServerFileLogin();

    QString ConnectionText() override;
    std::optional<QString> FileServerInfo() override;
    bool HasRight(const QString& taskId) override;
    QString UserId() override;
    QString UserName() override;

private:
    CErpLoginService* m_pLogin;
};
