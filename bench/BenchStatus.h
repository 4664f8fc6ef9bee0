#pragma once
// A benchmark's setup that the table refused would measure the wrong workload: it stops the program instead.
#include <cstdio>
#include <cstdlib>

// Returns when `status` is 0; otherwise names it on stderr and aborts the benchmark.
inline void RequireOk(int status)
{
    if (status == 0)
        return;
    std::fprintf(stderr, "benchmark setup failed with status %d\n", status);
    std::abort();
}
