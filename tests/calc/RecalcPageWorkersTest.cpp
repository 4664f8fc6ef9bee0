// The page threads of a page-parallel recalculation: every job made ready runs once, on a thread of the
// object's, and waiting for a job returns only after it ran, however the jobs are made ready.
#include "calc/RecalcPageWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

TEST(RecalcPageWorkersTest, EveryJobRunsOnceBeforeItsWaitReturns)
{
    struct Case
    {
        int threads;
        int jobs;
        int group; // jobs made ready at a time
    };
    const Case cases[] = {{1, 20, 1}, {2, 50, 2}, {4, 200, 1}, {8, 200, 8}, {8, 7, 3}};
    for (const Case& c : cases) {
        std::vector<std::atomic<int>> runs(size_t(c.jobs));
        std::vector<int> workers(size_t(c.jobs), -1);
        CRecalcPageWorkers pool(c.threads, [&](int n, int worker) {
            workers[size_t(n)] = worker;
            runs[size_t(n)].fetch_add(1);
        });
        EXPECT_EQ(pool.ThreadCount(), c.threads);
        int ready = 0;
        for (int n = 0; n < c.jobs; ++n) {
            // As the recalculation does: a few jobs ahead of the one waited for.
            for (; ready < c.jobs && ready < n + 2 * c.group; ready += c.group)
                pool.MakeReady(std::min(c.group, c.jobs - ready));
            pool.WaitFor(n);
            EXPECT_EQ(runs[size_t(n)].load(), 1) << c.threads << " threads, job " << n;
            EXPECT_GE(workers[size_t(n)], 0);
            EXPECT_LT(workers[size_t(n)], c.threads);
        }
    }
}

TEST(RecalcPageWorkersTest, EndingWithJobsLeftRunsNoJobTwice)
{
    // Left before the last jobs were waited for, as a stopped recalculation leaves: the object ends after the
    // jobs in hand, and none runs again or after it.
    std::vector<std::atomic<int>> runs(64);
    {
        CRecalcPageWorkers pool(4, [&](int n, int) { runs[size_t(n)].fetch_add(1); });
        pool.MakeReady(64);
        pool.WaitFor(3);
    }
    for (size_t n = 0; n < runs.size(); ++n)
        EXPECT_LE(runs[n].load(), 1) << n;
    EXPECT_EQ(runs[3].load(), 1);
}
