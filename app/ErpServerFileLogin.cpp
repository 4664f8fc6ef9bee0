/*
 * Answers the file store's login questions from the ERP login service, which is looked up once at
 * construction and not owned here.
 */
#include "app/ErpServerFileLogin.h"

#include "app/startup/ErpLoginService.h"
#include "model/GlobalServices.h"

CErpServerFileLogin::CErpServerFileLogin()
    : m_pLogin(dynamic_cast<CErpLoginService*>(GlobalServices().GetLoginService()))
{
}

QString CErpServerFileLogin::ConnectionText()
{
    return m_pLogin ? m_pLogin->GetAccountDbName() : QString();
}

std::optional<QString> CErpServerFileLogin::FileServerInfo()
{
    QString text;
    // No value means there is no file server, which differs from an empty text.
    if (!m_pLogin || !m_pLogin->GetFileServerInfo(text))
        return std::nullopt;
    return text;
}

bool CErpServerFileLogin::HasRight(const QString& taskId)
{
    return m_pLogin && m_pLogin->CheckTaskRight(taskId);
}

QString CErpServerFileLogin::UserId()
{
    return m_pLogin ? m_pLogin->Properties().userCode : QString();
}

QString CErpServerFileLogin::UserName()
{
    return m_pLogin ? m_pLogin->Properties().operatorName : QString();
}
