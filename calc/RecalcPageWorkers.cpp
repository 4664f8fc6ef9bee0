/*
 * Hands out job numbers from one counter to the pool threads and the calling thread. m_Mutex
 * guards the counter, the flags and the wait state, and is let go while a job runs. The size of
 * m_Done is the number of jobs made ready, so a job is free to take while m_nNext is below it.
 */
#include "calc/RecalcPageWorkers.h"

CRecalcPageWorkers::CRecalcPageWorkers(int threads, Job job) : m_Job(std::move(job))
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
    m_Ready.notify_all();
    for (std::thread& thread : m_Threads)
        thread.join();
}

void CRecalcPageWorkers::MakeReady(int count)
{
    int idle = 0;
    {
        std::lock_guard lock(m_Mutex);
        m_Done.resize(m_Done.size() + size_t(count), 0);
        idle = m_nIdle;
    }
    // A thread not counted idle compares m_nNext with m_Done under the lock before it sleeps, so
    // leaving it unnotified loses no job.
    if (idle == 0)
        return;
    if (idle == 1 || count == 1)
        m_Ready.notify_one();
    else
        m_Ready.notify_all();
}

void CRecalcPageWorkers::WaitFor(int n)
{
    std::unique_lock lock(m_Mutex);
    while (m_Done[size_t(n)] == 0) {
        if (m_nNext < int(m_Done.size())) {
            RunNext(lock, 0);
            continue;
        }
        // Job n is running on another thread by now; the flag is set under the lock that wait
        // releases, so its end cannot go unnoticed.
        m_bWaiting = true;
        m_Ended.wait(lock);
        m_bWaiting = false;
    }
}

void CRecalcPageWorkers::RunNext(std::unique_lock<std::mutex>& lock, int worker)
{
    const int n = m_nNext++;
    lock.unlock();
    m_Job(n, worker);
    lock.lock();
    m_Done[size_t(n)] = 1;
    if (m_bWaiting)
        m_Ended.notify_one();
}

void CRecalcPageWorkers::Serve(int worker)
{
    std::unique_lock lock(m_Mutex);
    for (;;) {
        ++m_nIdle;
        m_Ready.wait(lock, [this] { return m_bEnding || m_nNext < int(m_Done.size()); });
        --m_nIdle;
        if (m_bEnding)
            return;
        RunNext(lock, worker);
    }
}
