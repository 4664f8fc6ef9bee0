/*
 * Checks a memory resource that keeps the blocks given back to it and hands them out again.
 * KeptBytes is the measure: it grows when a block is kept and falls when that block is taken
 * again. The last test puts the resource under a standard monotonic arena, whose larger blocks
 * come from it.
 */
#include "calc/RecycledBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory_resource>
#include <vector>

namespace {

TEST(RecycledBlocksTest, ABlockGivenBackIsHandedOutAgainForTheSameSizeAndAlignment)
{
    // The bound of 1,048,576 bytes is well above the 64, 128 and 64 KiB blocks used here, so none
    // is turned away for lack of room.
    CRecycledBlocks blocks(1 << 20);
    constexpr size_t kBlock = 64 * 1024;
    void* first = blocks.allocate(kBlock, 16);
    blocks.deallocate(first, kBlock, 16);
    EXPECT_EQ(blocks.KeptBytes(), kBlock);
    struct Case
    {
        size_t bytes;
        size_t alignment;
        bool same;
    };
    // Another size or alignment takes a block of its own; the kept one stays for its own size.
    for (const Case one : {Case{kBlock * 2, 16, false}, Case{kBlock, 64, false}, Case{kBlock, 16, true}}) {
        // The matching case comes last, so it also shows that the first block stayed kept while
        // two other requests came and went.
        void* memory = blocks.allocate(one.bytes, one.alignment);
        EXPECT_EQ(memory == first, one.same) << one.bytes << " " << one.alignment;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % one.alignment, 0u);
        blocks.deallocate(memory, one.bytes, one.alignment);
    }
}

TEST(RecycledBlocksTest, SmallBlocksAndWhatIsOverTheBoundGoBackAtOnce)
{
    CRecycledBlocks blocks(3 * CRecycledBlocks::kSmallest);
    // One byte under the smallest size that is kept.
    void* small = blocks.allocate(CRecycledBlocks::kSmallest - 1, 8);
    blocks.deallocate(small, CRecycledBlocks::kSmallest - 1, 8);
    EXPECT_EQ(blocks.KeptBytes(), 0u);
    void* a = blocks.allocate(2 * CRecycledBlocks::kSmallest, 8);
    void* b = blocks.allocate(2 * CRecycledBlocks::kSmallest, 8);
    blocks.deallocate(a, 2 * CRecycledBlocks::kSmallest, 8);
    blocks.deallocate(b, 2 * CRecycledBlocks::kSmallest, 8); // would pass the bound of three
    EXPECT_EQ(blocks.KeptBytes(), 2 * CRecycledBlocks::kSmallest);
    // Taking the block again removes it from the kept bytes, which is why they are 0 afterwards.
    EXPECT_EQ(blocks.allocate(2 * CRecycledBlocks::kSmallest, 8), a);
    EXPECT_EQ(blocks.KeptBytes(), 0u);
    blocks.deallocate(a, 2 * CRecycledBlocks::kSmallest, 8);
}

TEST(RecycledBlocksTest, ASecondArenaBuiltTheSameWayReusesTheFirstOnesBlocks)
{
    CRecycledBlocks blocks;
    std::vector<void*> firstPlaces;
    std::vector<void*> secondPlaces;
    for (std::vector<void*>* places : {&firstPlaces, &secondPlaces}) {
        // The arena gives its blocks back when it is destroyed at the end of each pass, so the
        // second arena starts with the first one's blocks kept.
        std::pmr::monotonic_buffer_resource arena(64 * 1024, &blocks);
        for (int i = 0; i < 4000; ++i) {
            // 4000 pieces of 200 bytes make 800,000 bytes, far beyond the first 64 KiB, so the
            // arena has to ask for more blocks several times. The eight places sampled match only
            // if the same blocks come back in the same order.
            void* memory = arena.allocate(200, 8);
            if (i % 500 == 0)
                places->push_back(memory);
        }
    }
    EXPECT_EQ(firstPlaces, secondPlaces);
    EXPECT_GT(blocks.KeptBytes(), 4000u * 200u);
}

} // namespace
