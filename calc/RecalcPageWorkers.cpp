#include "calc/RecalcPageWorkers.h"

CRecalcPageWorkers::CRecalcPageWorkers(int threads)
{
    for (int worker = 1; worker < threads; ++worker)
        m_Threads.emplace_back([this, worker] { Serve(worker); });
}

CRecalcPageWorkers::~CRecalcPageWorkers()
{
    {
        std::lock_guard lock(m_Mutex);
        m_bEnding = true;
    }
    m_Wake.notify_all();
    for (std::thread& thread : m_Threads)
        thread.join();
}

void CRecalcPageWorkers::RunBatch(int count, const std::function<void(int n, int worker)>& job)
{
    {
        std::lock_guard lock(m_Mutex);
        m_pJob = &job;
        m_nCount = count;
        m_nNext = 0;
        ++m_nBatch;
    }
    m_Wake.notify_all();
    TakeJobs(0);
    std::unique_lock lock(m_Mutex);
    m_Done.wait(lock, [this] { return m_nNext >= m_nCount && m_nRunning == 0; });
    m_pJob = nullptr;
}

void CRecalcPageWorkers::TakeJobs(int worker)
{
    std::unique_lock lock(m_Mutex);
    while (m_pJob != nullptr && m_nNext < m_nCount) {
        const int n = m_nNext++;
        ++m_nRunning;
        const std::function<void(int, int)>& job = *m_pJob;
        lock.unlock();
        job(n, worker);
        lock.lock();
        if (--m_nRunning == 0 && m_nNext >= m_nCount)
            m_Done.notify_all();
    }
}

void CRecalcPageWorkers::Serve(int worker)
{
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [&] { return m_bEnding || m_nBatch != seen; });
            if (m_bEnding)
                return;
            seen = m_nBatch;
        }
        TakeJobs(worker);
    }
}
