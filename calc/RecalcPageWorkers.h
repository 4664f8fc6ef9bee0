#pragma once
// Threads that run numbered jobs in the order they are made ready: the page computations of a page-parallel
// recalculation, while the calling thread reads the pages ahead of them and keeps the pages behind. Each job
// runs once, on one of the threads or on the calling thread while it waits for a job to end. The object ends
// after the jobs in hand; ready jobs that no thread took by then do not run.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class CRecalcPageWorkers
{
public:
    // Runs job `n` on the thread `worker` (0 the calling thread, below ThreadCount()); it must not throw.
    using Job = std::function<void(int n, int worker)>;

    // `threads` threads in all, the calling one among them.
    CRecalcPageWorkers(int threads, Job job);
    ~CRecalcPageWorkers();
    CRecalcPageWorkers(const CRecalcPageWorkers&) = delete;
    CRecalcPageWorkers& operator=(const CRecalcPageWorkers&) = delete;

    int ThreadCount() const { return int(m_Threads.size()) + 1; }
    // Makes the next `count` jobs ready (job 0 first, then 1, 2 ... in order). Waking a thread costs the
    // caller a call into the system: a few jobs at a time cost less than one at a time.
    void MakeReady(int count);
    // Returns once job `n`, made ready before, has run; meanwhile the calling thread runs ready jobs too.
    void WaitFor(int n);

private:
    void Serve(int worker);
    // Runs the oldest ready job that no thread took; `lock` holds the mutex before and after.
    void RunNext(std::unique_lock<std::mutex>& lock, int worker);

    const Job m_Job;
    std::vector<std::thread> m_Threads;
    std::mutex m_Mutex;
    std::condition_variable m_Ready;  // a job was made ready, or the object ends
    std::condition_variable m_Ended;  // a job ended while the calling thread waits
    std::vector<char> m_Done;         // a flag for every job made ready
    int m_nNext = 0;                  // the oldest job that no thread took
    int m_nIdle = 0;                  // threads waiting for a job
    bool m_bWaiting = false;          // the calling thread waits for a job to end
    bool m_bEnding = false;
};
