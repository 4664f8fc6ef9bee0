/*
 * Passes each request to the hook the host supplied, or gives a fixed answer when there is none:
 * opening a window then fails, while the version and password checks pass.
 */
#include "calc/RunContextHooks.h"

#include "model/GlobalServices.h"
#include "model/IDataExchange.h"

CRunContextHooks::CRunContextHooks() = default;
CRunContextHooks::~CRunContextHooks() = default;

void CRunContextHooks::Set(RunContextHost host)
{
    m_host = std::move(host);
    // The cached object came from the previous host's maker and must not outlive the change.
    m_pServerFunctions.reset();
}

bool CRunContextHooks::OpenInWindow(const QString& path) const
{
    return m_host.openInWindow && m_host.openInWindow(path);
}

bool CRunContextHooks::PasswordAccepted(const QString& path) const
{
    return !m_host.checkFilePassword || m_host.checkFilePassword(path);
}

bool CRunContextHooks::InCurrentVersion(const QString& path) const
{
    return !m_host.convertOldVersion || m_host.convertOldVersion(path);
}

IDataExchange& CRunContextHooks::DataExchange() const
{
    // Without a given exchange the services object must have one, since it is dereferenced
    // untested.
    return m_host.dataExchange ? *m_host.dataExchange : *GlobalServices().GetDataExchange();
}

IServerFunctionHook* CRunContextHooks::ServerFunctions()
{
    // A maker that returns null is called again next time.
    if (!m_pServerFunctions && m_host.makeServerFunctions)
        m_pServerFunctions = m_host.makeServerFunctions();
    return m_pServerFunctions.get();
}
