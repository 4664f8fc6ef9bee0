/*
 * Serves large requests from a list of blocks given back earlier, and falls back to the aligned
 * heap. A block enters the list on release and leaves it on reuse, with the byte total changed
 * under the same lock.
 */
#include "calc/RecycledBlocks.h"

#include <algorithm>
#include <new>

CRecycledBlocks& CRecycledBlocks::Shared()
{
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer must see every block freed, to find a use of a set's memory after the set went.
    constexpr size_t kBound = 0;
#else
    constexpr size_t kBound = kDefaultBound;
#endif
    static CRecycledBlocks* const shared = new CRecycledBlocks(kBound);
    return *shared;
}

CRecycledBlocks::~CRecycledBlocks()
{
    for (const Block& block : m_Kept)
        ::operator delete(block.memory, block.bytes, std::align_val_t(block.alignment));
}

size_t CRecycledBlocks::KeptBytes() const
{
    const std::lock_guard lock(m_Mutex);
    return m_nKeptBytes;
}

void* CRecycledBlocks::do_allocate(size_t bytes, size_t alignment)
{
    if (bytes >= kSmallest) {
        const std::lock_guard lock(m_Mutex);
        const auto found = std::find_if(m_Kept.begin(), m_Kept.end(), [&](const Block& block) {
            // Both must be equal: the block is later freed with the size and alignment of its
            // latest request, which have to be those it was allocated with.
            return block.bytes == bytes && block.alignment == alignment;
        });
        if (found != m_Kept.end()) {
            void* memory = found->memory;
            m_nKeptBytes -= bytes;
            m_Kept.erase(found);
            return memory;
        }
    }
    return ::operator new(bytes, std::align_val_t(alignment));
}

void CRecycledBlocks::do_deallocate(void* memory, size_t bytes, size_t alignment)
{
    if (bytes >= kSmallest) {
        const std::lock_guard lock(m_Mutex);
        // With 60 MB kept under a 64 MB bound, a 4 MB block is still kept, a 5 MB one freed.
        if (m_nKeptBytes + bytes <= m_nKeepAtMost && m_Kept.size() < kMostBlocks) {
            m_Kept.push_back({memory, bytes, alignment});
            m_nKeptBytes += bytes;
            return;
        }
    }
    ::operator delete(memory, bytes, std::align_val_t(alignment));
}
