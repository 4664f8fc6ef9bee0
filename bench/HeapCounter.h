#pragma once
// Counts the program's heap allocations and the bytes they hold, by standing in for malloc and its
// relatives in front of the C library's own. Qt's containers allocate with malloc and operator new
// ends in it, so every allocation of the program passes here.
//
// Include in exactly one benchmark program: it defines the allocator's functions.
//
// A sanitizer keeps its own allocator, which must see every allocation: in a sanitizer build the counter
// stands in for nothing and counts nothing (Counts() is false).
#include <malloc.h>

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void __libc_free(void* pointer);
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZAQ_HEAP_COUNTER_STANDS_IN 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZAQ_HEAP_COUNTER_STANDS_IN 0
#endif
#endif
#ifndef ZAQ_HEAP_COUNTER_STANDS_IN
#define ZAQ_HEAP_COUNTER_STANDS_IN 1
#endif

namespace HeapCounter {

// Whether the allocations are counted: not in a sanitizer build.
constexpr bool Counts()
{
    return ZAQ_HEAP_COUNTER_STANDS_IN == 1;
}

// Counting is off but for the stretches Start and Stop enclose, so that timed loops run at full speed.
inline std::atomic<bool> counting{false};
inline std::atomic<long long> allocations{0};
inline std::atomic<long long> liveBytes{0}; // allocated minus freed since Start
inline std::atomic<long long> peakBytes{0};

inline void Added(void* pointer)
{
    if (pointer == nullptr || !counting.load(std::memory_order_relaxed))
        return;
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto size = static_cast<long long>(malloc_usable_size(pointer));
    const long long live = liveBytes.fetch_add(size, std::memory_order_relaxed) + size;
    long long peak = peakBytes.load(std::memory_order_relaxed);
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
}

inline void Removed(void* pointer)
{
    if (pointer != nullptr && counting.load(std::memory_order_relaxed))
        liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(pointer)), std::memory_order_relaxed);
}

inline void Start()
{
    allocations = 0;
    liveBytes = 0;
    peakBytes = 0;
    counting = true;
}

inline void Stop()
{
    counting = false;
}

} // namespace HeapCounter

#if ZAQ_HEAP_COUNTER_STANDS_IN
extern "C" {

void* malloc(size_t size)
{
    void* pointer = __libc_malloc(size);
    HeapCounter::Added(pointer);
    return pointer;
}

void* calloc(size_t count, size_t size)
{
    void* pointer = __libc_calloc(count, size);
    HeapCounter::Added(pointer);
    return pointer;
}

void* realloc(void* pointer, size_t size)
{
    HeapCounter::Removed(pointer);
    void* moved = __libc_realloc(pointer, size);
    if (moved == nullptr && size != 0) {
        HeapCounter::Added(pointer); // the old block stays
        return nullptr;
    }
    HeapCounter::Added(moved);
    return moved;
}

void free(void* pointer)
{
    HeapCounter::Removed(pointer);
    __libc_free(pointer);
}

} // extern "C"
#endif
