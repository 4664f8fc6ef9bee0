#include "services/TransferGate.h"

CTransferGate::Pass::~Pass()
{
    if (m_gate)
        m_gate->Leave();
}

CTransferGate::Pass CTransferGate::Enter()
{
    const std::lock_guard lock(m_mutex);
    ++m_running;
    return Pass(*this);
}

bool CTransferGate::IsIdle() const
{
    const std::lock_guard lock(m_mutex);
    return m_running == 0;
}

void CTransferGate::WaitUntilIdle() const
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_running == 0; });
}

void CTransferGate::Leave()
{
    const std::lock_guard lock(m_mutex);
    if (--m_running == 0)
        m_idle.notify_all();
}
