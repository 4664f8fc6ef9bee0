/*
 * Files rectangles under ids in a grid of buckets and finds the ids that overlap a given
 * rectangle. Single cells go to a slot of their bucket, areas to the list of each bucket they
 * touch, and very large areas to one separate list. Removal makes the same choice again from the
 * rectangle, so it must be given the one inserted. An id can turn up in several buckets, so a
 * query stamps the ids it has visited.
 */
#include "calc/CalcAreaIndex.h"

#include <algorithm>

namespace {

// Takes out one entry of `id` with `rect`; whether there was one.
template <class Entries>
bool EraseOne(Entries& entries, int id, const CalcRect& rect)
{
    // Takes the first match and leaves the rest, so an id filed twice with one rectangle needs two
    // removals.
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const auto& entry) { return entry.id == id && entry.rect == rect; });
    if (found == entries.end())
        return false;
    entries.erase(found);
    return true;
}

} // namespace

qint64 CCalcAreaIndex::BucketCount(const CalcRect& rect)
{
    // Rows 6 to 9 and columns 3 to 4 are eight cells but touch 2 * 2 = 4 buckets.
    const qint64 rows = (rect.lastRow >> kRowShift) - (rect.firstRow >> kRowShift) + 1;
    const qint64 cols = (rect.lastCol >> kColShift) - (rect.firstCol >> kColShift) + 1;
    return rows * cols;
}

void CCalcAreaIndex::GrowSeen(int id)
{
    // Doubling keeps rising ids cheap: from an empty list id 5 gives 6 places, and id 6 then gives
    // 12. New places hold 0, a stamp no query uses.
    m_seen.resize(std::max(size_t(id) + 1, 2 * m_seen.size()), 0);
}

void CCalcAreaIndex::InsertArea(int id, const CalcRect& rect)
{
    // 1000 rows by 20 columns from the origin touch 125 * 5 = 625 buckets, so they become one
    // entry here instead of 625 copies.
    if (BucketCount(rect) > kMaxBuckets) {
        m_large.push_back({id, rect});
        return;
    }
    ForEachBucket(rect, [&](quint64 key, int, int) {
        m_buckets.try_emplace(key).first->second.areas.push_back({id, rect});
    });
}

CCalcAreaIndex::Bucket& CCalcAreaIndex::NewBucket(quint64 key)
{
    return m_buckets.try_emplace(key).first->second;
}

void CCalcAreaIndex::AddToMoreCells(Bucket& bucket, int id, const CalcRect& cell)
{
    bucket.moreCells.push_back({id, cell});
}

void CCalcAreaIndex::Remove(int id, const CalcRect& rect)
{
    // The tests stand in the order Insert makes them; otherwise an entry would be looked for where
    // it was not filed.
    if (rect.IsOneCell()) {
        RemoveCell(id, rect);
        return;
    }
    if (BucketCount(rect) > kMaxBuckets) {
        EraseOne(m_large, id, rect);
        return;
    }
    ForEachBucket(rect, [&](quint64 key, int, int) {
        auto found = m_buckets.find(key);
        if (found == m_buckets.end())
            return;
        EraseOne(found->second.areas, id, rect);
        if (found->second.IsEmpty())
            EraseBucket(found);
    });
}

void CCalcAreaIndex::RemoveCell(int id, const CalcRect& cell)
{
    auto found = m_buckets.find(BucketKey(cell.firstRow >> kRowShift, cell.firstCol >> kColShift));
    if (found == m_buckets.end())
        return;
    Bucket& bucket = found->second;
    int& slot = bucket.cells[CellSlot(cell.firstRow, cell.firstCol)];
    // A slot belongs to one cell, so the id is enough here; moreCells mixes the cells of the
    // bucket and needs the rectangle compared too.
    if (slot == id) {
        // Another rectangle of the same cell moves into the slot.
        auto other = std::find_if(bucket.moreCells.begin(), bucket.moreCells.end(),
                                  [&](const Entry& entry) { return entry.rect == cell; });
        if (other != bucket.moreCells.end()) {
            slot = other->id;
            bucket.moreCells.erase(other);
        } else {
            slot = kNoId;
            --bucket.filledCells;
        }
    } else {
        EraseOne(bucket.moreCells, id, cell);
    }
    if (bucket.IsEmpty())
        EraseBucket(found);
}

void CCalcAreaIndex::EraseBucket(std::pmr::unordered_map<quint64, Bucket>::iterator bucket)
{
    // The remembered pointer may lead into the bucket being erased, so it is dropped before the
    // erase.
    m_pLastBucket = nullptr;
    m_buckets.erase(bucket);
}

std::span<const int> CCalcAreaIndex::OverlappingIds(const CalcRect& rect)
{
    // Clears the ids the previous such query returned, so a caller must not query again while it
    // still reads them.
    m_found.clear();
    const quint32 stamp = NextStamp();
    auto offerId = [&](int id) {
        if (!SeenInThisQuery(id, stamp))
            m_found.push_back(id);
    };
    auto offer = [&](const Entry& entry) {
        if (entry.rect.Overlaps(rect))
            offerId(entry.id);
    };
    for (const Entry& entry : m_large)
        offer(entry);
    auto offerListed = [&](const Bucket& bucket) {
        for (const Entry& entry : bucket.areas)
            offer(entry);
        for (const Entry& entry : bucket.moreCells)
            offer(entry);
    };
    auto offerBucket = [&](const Bucket& bucket, int bucketRow, int bucketCol) {
        offerListed(bucket);
        if (bucket.filledCells == 0)
            return;
        // The cells of the bucket the query covers.
        const int firstRow = std::max(rect.firstRow, bucketRow << kRowShift);
        // A query of rows 5 to 12 takes rows 5 to 7 from bucket row 0 and rows 8 to 12 from bucket
        // row 1. Slots inside these bounds need no overlap test.
        const int lastRow = std::min(rect.lastRow, (bucketRow << kRowShift) + kBucketRows - 1);
        const int firstCol = std::max(rect.firstCol, bucketCol << kColShift);
        const int lastCol = std::min(rect.lastCol, (bucketCol << kColShift) + kBucketCols - 1);
        for (int row = firstRow; row <= lastRow; ++row)
            for (int col = firstCol; col <= lastCol; ++col)
                if (const int id = bucket.cells[CellSlot(row, col)]; id != kNoId)
                    offerId(id);
    };
    if (rect.IsOneCell()) {
        // A formula's cell or the one cell it reads, in a bucket that lists areas too: its one bucket and slot.
        if (const Bucket* bucket = BucketOfCell(rect.firstRow, rect.firstCol)) {
            offerListed(*bucket);
            if (const int id = bucket->cells[CellSlot(rect.firstRow, rect.firstCol)]; id != kNoId)
                offerId(id);
        }
        return m_found;
    }
    ForEachBucket(rect, [&](quint64 key, int bucketRow, int bucketCol) {
        auto found = m_buckets.find(key);
        if (found != m_buckets.end())
            offerBucket(found->second, bucketRow, bucketCol);
    });
    return m_found;
}

void CCalcAreaIndex::RestartStamps()
{
    // Without the clearing, an old mark of 1 would equal the new stamp and hide an id not yet
    // visited.
    std::fill(m_seen.begin(), m_seen.end(), 0);
    m_stamp = 1;
}
