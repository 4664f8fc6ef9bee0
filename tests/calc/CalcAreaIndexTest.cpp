#include "calc/CalcAreaIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The ids the index gives for `query`, sorted.
std::vector<int> Found(CCalcAreaIndex& index, const CalcRect& query)
{
    std::vector<int> ids;
    index.ForEachOverlapping(query, [&](int id) { ids.push_back(id); });
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The ids of `rects` (id = place) that overlap `query`, by testing every one; removed ones are skipped.
std::vector<int> Overlapping(const std::vector<CalcRect>& rects, const std::vector<bool>& removed,
                             const CalcRect& query)
{
    std::vector<int> ids;
    for (size_t id = 0; id < rects.size(); ++id)
        if (!removed[id] && rects[id].Overlaps(query))
            ids.push_back(int(id));
    return ids;
}

// A fixed sequence of numbers, the same on every machine.
class Numbers
{
public:
    int Below(int bound)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((m_state >> 33) % std::uint64_t(bound));
    }

private:
    std::uint64_t m_state = 21;
};

TEST(CalcAreaIndexTest, FindsEveryOverlappingRectangleWhateverItsSizeOrPlace)
{
    // Rectangles and queries of one cell, of a few buckets, whole columns of a 40-row table, and some far larger
    // than the large-list bound, some at negative lines; spread wide (few share a cell) and packed into a few
    // buckets (one-cell rectangles pile up on the same cells, and some are taken out from under others).
    struct Spread
    {
        int rows;
        int cols;
    };
    for (const Spread spread : {Spread{120, 40}, Spread{24, 10}}) {
        const int lastRow = 39;
        std::pmr::unsynchronized_pool_resource memory;
        CCalcAreaIndex index(&memory);
        Numbers numbers;
        auto randomRect = [&] {
            const int shape = numbers.Below(10);
            const int row = numbers.Below(spread.rows) - 10;
            const int col = numbers.Below(spread.cols) - 4;
            if (shape == 0) // a whole column
                return CalcRect{0, col, lastRow, col};
            if (shape == 1) // far more than the large list's bound of buckets
                return CalcRect{row, 0, row + 5000, 300};
            return CalcRect{row, col, row + numbers.Below(shape < 5 ? 1 : 30), col + numbers.Below(shape < 5 ? 1 : 9)};
        };
        std::vector<CalcRect> rects;
        std::vector<bool> removed;
        for (int id = 0; id < 600; ++id) {
            rects.push_back(randomRect());
            removed.push_back(false);
            index.Insert(id, rects.back());
        }
        for (int id = 0; id < 600; id += 3) {
            index.Remove(id, rects[size_t(id)]);
            removed[size_t(id)] = true;
        }
        for (int query = 0; query < 400; ++query) {
            const CalcRect rect = randomRect();
            EXPECT_EQ(Found(index, rect), Overlapping(rects, removed, rect))
                << spread.rows << " rows: " << rect.firstRow << "," << rect.firstCol << ":" << rect.lastRow << ","
                << rect.lastCol;
        }
    }
}

TEST(CalcAreaIndexTest, AnIdFiledInSeveralBucketsIsVisitedOnceAndRemovedWhole)
{
    std::pmr::unsynchronized_pool_resource memory;
    CCalcAreaIndex index(&memory);
    const CalcRect wide{2, 1, 60, 17}; // over many buckets, under the large-list bound
    index.Insert(7, wide);
    index.Insert(8, {5, 5, 5, 5});
    EXPECT_EQ(Found(index, {0, 0, 99, 19}), (std::vector<int>{7, 8}));
    EXPECT_EQ(Found(index, {61, 0, 99, 19}), std::vector<int>{});
    index.Remove(7, wide);
    EXPECT_EQ(Found(index, {0, 0, 99, 19}), std::vector<int>{8});
    // A rectangle other than the one filed takes nothing out.
    index.Remove(8, {5, 5, 5, 6});
    EXPECT_EQ(Found(index, {5, 5, 5, 5}), std::vector<int>{8});
}

TEST(CalcAreaIndexTest, OneCellFiledTwiceAndBySeveralIdsIsTakenOutOneEntryAtATime)
{
    // An id may read one cell twice; several ids may read the same cell.
    std::pmr::unsynchronized_pool_resource memory;
    CCalcAreaIndex index(&memory);
    const CalcRect cell{9, 6, 9, 6};
    index.Insert(3, cell);
    index.Insert(3, cell);
    index.Insert(4, cell);
    index.Insert(5, {9, 7, 9, 7});
    EXPECT_EQ(Found(index, cell), (std::vector<int>{3, 4}));
    index.Remove(4, {9, 7, 9, 7}); // not filed there: nothing goes
    index.Remove(3, cell);
    EXPECT_EQ(Found(index, cell), (std::vector<int>{3, 4}));
    index.Remove(3, cell);
    EXPECT_EQ(Found(index, cell), std::vector<int>{4});
    EXPECT_EQ(Found(index, {8, 0, 10, 7}), (std::vector<int>{4, 5}));
    index.Remove(4, cell);
    index.Remove(5, {9, 7, 9, 7});
    EXPECT_EQ(Found(index, {0, 0, 99, 99}), std::vector<int>{});
}

TEST(CalcAreaIndexTest, ABucketTakenOutIsNotFoundAgainThroughTheLastBucketLookedUp)
{
    // The cells of a formula and its neighbour, at the corners of a bucket and across its edges; each is filed,
    // found, taken out (its bucket with it) and filed again, with queries and filings of the other cells between.
    const CalcRect cells[] = {{0, 0, 0, 0}, {0, 3, 0, 3}, {0, 4, 0, 4}, {7, 3, 7, 3}, {8, 3, 8, 3}, {15, 7, 15, 7}};
    std::pmr::unsynchronized_pool_resource memory;
    CCalcAreaIndex index(&memory);
    int id = 0;
    for (const CalcRect& cell : cells) {
        SCOPED_TRACE(testing::Message() << cell.firstRow << "," << cell.firstCol);
        const int filed = id++;
        index.Insert(filed, cell);
        EXPECT_EQ(Found(index, cell), std::vector<int>{filed});
        index.Remove(filed, cell);
        EXPECT_EQ(Found(index, cell), std::vector<int>{});
        const int other = id++;
        index.Insert(other, {cell.firstRow + 1, cell.firstCol + 1, cell.firstRow + 1, cell.firstCol + 1});
        EXPECT_EQ(Found(index, cell), std::vector<int>{});
        index.Insert(filed, cell);
        EXPECT_EQ(Found(index, cell), std::vector<int>{filed});
        // An area filed over the cell's bucket makes the query compare the entries listed there.
        const int area = id++;
        index.Insert(area, {cell.firstRow, cell.firstCol, cell.firstRow + 1, cell.firstCol + 1});
        EXPECT_EQ(Found(index, cell), (std::vector<int>{filed, area}));
        index.Remove(area, {cell.firstRow, cell.firstCol, cell.firstRow + 1, cell.firstCol + 1});
        index.Remove(filed, cell);
        index.Remove(other, {cell.firstRow + 1, cell.firstCol + 1, cell.firstRow + 1, cell.firstCol + 1});
        EXPECT_EQ(Found(index, {0, 0, 99, 99}), std::vector<int>{});
    }
}

} // namespace
