#pragma once
// Threads that share out the pages of a batch: each job runs on one thread, the calling thread takes jobs
// too, and RunBatch returns when every job of the batch ran. The threads wait between batches and end with
// the object.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class CRecalcPageWorkers
{
public:
    // `threads` threads in all, the calling one among them.
    explicit CRecalcPageWorkers(int threads);
    ~CRecalcPageWorkers();
    CRecalcPageWorkers(const CRecalcPageWorkers&) = delete;
    CRecalcPageWorkers& operator=(const CRecalcPageWorkers&) = delete;

    int ThreadCount() const { return int(m_Threads.size()) + 1; }
    // Runs job(n, worker) for every n below `count`; `worker` numbers the thread (0 the calling one,
    // below ThreadCount()). A job must not throw.
    void RunBatch(int count, const std::function<void(int n, int worker)>& job);

private:
    void Serve(int worker);
    // Takes and runs jobs of the current batch until none is left.
    void TakeJobs(int worker);

    std::vector<std::thread> m_Threads;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Done;
    const std::function<void(int, int)>* m_pJob = nullptr;
    int m_nCount = 0;
    int m_nNext = 0;
    int m_nRunning = 0;     // jobs taken and not finished
    unsigned m_nBatch = 0;  // counts the batches, so that a waiting thread sees a new one
    bool m_bEnding = false;
};
