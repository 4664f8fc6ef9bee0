#pragma once
// Large blocks of memory kept after a formula set lets them go, for the next set. A set of many formulas takes
// tens of megabytes in a few large blocks; when it is freed the C library gives the top of its heap back to the
// system, and building the set anew faults every page of it in again, which costs about as much as building it.
// The blocks kept here are handed out again for a request of the same size and alignment (a set's pool and
// arena ask for the same growing sizes every time), up to a bound; what is over the bound goes back at once.
#include <cstddef>
#include <memory_resource>
#include <mutex>
#include <vector>

class CRecycledBlocks final : public std::pmr::memory_resource
{
public:
    static constexpr size_t kSmallest = 16 * 1024;              // smaller blocks go straight to the heap
    static constexpr size_t kDefaultBound = size_t(64) << 20;   // 64 MB kept at most
    static constexpr size_t kMostBlocks = 256;                   // and no more blocks than this

    // The blocks every formula set of the process shares. Safe from several threads (a set's compilations may
    // be let go on another thread than the one that made them); never destroyed, so a set freed at exit can still
    // give its blocks back.
    static CRecycledBlocks& Shared();

    explicit CRecycledBlocks(size_t keepAtMost = kDefaultBound) : m_nKeepAtMost(keepAtMost) { m_Kept.reserve(kMostBlocks); }
    ~CRecycledBlocks() override;
    CRecycledBlocks(const CRecycledBlocks&) = delete;
    CRecycledBlocks& operator=(const CRecycledBlocks&) = delete;

    // The bytes of the blocks kept for the next request.
    size_t KeptBytes() const;

private:
    struct Block
    {
        void* memory;
        size_t bytes;
        size_t alignment;
    };

    void* do_allocate(size_t bytes, size_t alignment) override;
    void do_deallocate(void* memory, size_t bytes, size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    mutable std::mutex m_Mutex;
    std::vector<Block> m_Kept; // its room reserved once, so that giving a block back never allocates
    size_t m_nKeptBytes = 0;
    size_t m_nKeepAtMost;
};
