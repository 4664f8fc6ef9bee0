#pragma once
// A spatial index of cell rectangles, so that the formula set finds the areas that overlap a
// rectangle without testing every pair. Rectangles are filed in buckets of a coarse grid; the
// few that would fill very many buckets (whole columns, whole tables) are kept in a short list
// of their own that every query scans. A rectangle of one cell, the common formula's target and
// reference, is filed in its bucket's slot of that cell, so that a query of a cell reads the
// one slot instead of comparing every entry of the bucket.
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <memory_resource>
#include <span>
#include <unordered_map>
#include <vector>

// A resolved rectangle of cells, 0-based, bounds inclusive, first <= last.
struct CalcRect
{
    int firstRow = 0;
    int firstCol = 0;
    int lastRow = 0;
    int lastCol = 0;

    bool Overlaps(const CalcRect& other) const
    {
        return qMax(firstCol, other.firstCol) <= qMin(lastCol, other.lastCol) &&
               qMax(firstRow, other.firstRow) <= qMin(lastRow, other.lastRow);
    }
    bool IsOneCell() const { return firstRow == lastRow && firstCol == lastCol; }
    bool operator==(const CalcRect&) const = default;
};

class CCalcAreaIndex
{
public:
    // The buckets and their entries live in `memory`.
    explicit CCalcAreaIndex(std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : m_buckets(memory), m_large(memory), m_seen(memory), m_found(memory)
    {
    }
    CCalcAreaIndex(const CCalcAreaIndex&) = delete;
    CCalcAreaIndex& operator=(const CCalcAreaIndex&) = delete;

    void Insert(int id, const CalcRect& rect)
    {
        if (size_t(id) >= m_seen.size())
            GrowSeen(id);
        if (rect.IsOneCell())
            InsertCell(id, rect);
        else
            InsertArea(id, rect);
    }
    // Room for the ids below `count`, so that inserting them grows nothing of the index's own; the buckets are
    // made room for as if every id filed one cell.
    void ReserveIds(size_t count)
    {
        if (count > m_seen.size())
            m_seen.resize(count, 0);
        m_buckets.reserve(count / (kBucketRows * kBucketCols) + 1);
    }
    // Takes out one entry of `id` with this rectangle (as inserted).
    void Remove(int id, const CalcRect& rect);

    // Every id that has a rectangle overlapping `rect`, once each, the same ids in the same order whatever road
    // the query takes. Valid until the next query or change of the index.
    std::span<const int> Overlapping(const CalcRect& rect)
    {
        if (rect.IsOneCell() && m_large.empty()) {
            // The common query, a formula's cell or the one cell it reads: its one bucket and slot. A bucket that
            // lists nothing but its cells' slots holds at most one id for the cell, which needs no stamp.
            const Bucket* bucket = BucketOfCell(rect.firstRow, rect.firstCol);
            if (bucket == nullptr)
                return {};
            if (bucket->areas.empty() && bucket->moreCells.empty()) {
                const int& id = bucket->cells[CellSlot(rect.firstRow, rect.firstCol)];
                return id != kNoId ? std::span<const int>(&id, 1) : std::span<const int>();
            }
        }
        return OverlappingIds(rect);
    }
    // Calls `visit(id)` once for every id that has a rectangle overlapping `rect`.
    template <class Visit>
    void ForEachOverlapping(const CalcRect& rect, Visit&& visit)
    {
        for (const int id : Overlapping(rect))
            visit(id);
    }

private:
    // The ids Overlapping gives for a query that the common one does not answer: the entries listed are compared
    // and what was visited is marked.
    std::span<const int> OverlappingIds(const CalcRect& rect);

    struct Entry
    {
        int id;
        CalcRect rect;
    };
    // Buckets of 32 cells: a table with a formula in every cell has a slot of one-cell rectangles filled for
    // every cell, and areas of a few cells list a few dozen entries a bucket.
    static constexpr int kRowShift = 3; // 8 rows a bucket
    static constexpr int kColShift = 2; // 4 columns a bucket
    static constexpr int kBucketRows = 1 << kRowShift;
    static constexpr int kBucketCols = 1 << kColShift;
    static constexpr qint64 kMaxBuckets = 256; // a rectangle over more buckets goes to the large list
    static constexpr int kNoId = -1;

    struct Bucket
    {
        using allocator_type = std::pmr::polymorphic_allocator<>;
        explicit Bucket(const allocator_type& allocator) : areas(allocator), moreCells(allocator) { cells.fill(kNoId); }

        bool IsEmpty() const { return filledCells == 0 && areas.empty() && moreCells.empty(); }

        std::array<int, kBucketRows * kBucketCols> cells; // by cell: the id of a one-cell rectangle filed there
        int filledCells = 0;
        std::pmr::vector<Entry> areas;     // rectangles of more than one cell
        std::pmr::vector<Entry> moreCells; // one-cell rectangles of a cell whose slot is taken
    };

    static qint64 BucketCount(const CalcRect& rect);
    static quint64 BucketKey(int bucketRow, int bucketCol) { return quint64(quint32(bucketRow)) << 32 | quint32(bucketCol); }
    static size_t CellSlot(int row, int col)
    {
        return size_t((row & (kBucketRows - 1)) << kColShift | (col & (kBucketCols - 1)));
    }
    template <class Each>
    static void ForEachBucket(const CalcRect& rect, Each&& each)
    {
        for (int row = rect.firstRow >> kRowShift; row <= rect.lastRow >> kRowShift; ++row)
            for (int col = rect.firstCol >> kColShift; col <= rect.lastCol >> kColShift; ++col)
                each(BucketKey(row, col), row, col);
    }
    // The bucket of `key`, none when there is none. The last bucket found is kept: a formula's cells and the
    // next formula's lie in the same bucket mostly.
    Bucket* FindBucket(quint64 key)
    {
        if (m_pLastBucket != nullptr && m_nLastKey == key)
            return m_pLastBucket;
        auto found = m_buckets.find(key);
        if (found == m_buckets.end())
            return nullptr;
        m_nLastKey = key;
        return m_pLastBucket = &found->second;
    }
    const Bucket* BucketOfCell(int row, int col) { return FindBucket(BucketKey(row >> kRowShift, col >> kColShift)); }
    void GrowSeen(int id);
    void InsertCell(int id, const CalcRect& cell)
    {
        const quint64 key = BucketKey(cell.firstRow >> kRowShift, cell.firstCol >> kColShift);
        Bucket* found = FindBucket(key);
        Bucket& bucket = found != nullptr ? *found : NewBucket(key);
        int& slot = bucket.cells[CellSlot(cell.firstRow, cell.firstCol)];
        if (slot != kNoId) {
            AddToMoreCells(bucket, id, cell);
            return;
        }
        slot = id;
        ++bucket.filledCells;
    }
    // The rare turns of filing a cell, apart so that the common one stays short.
    Bucket& NewBucket(quint64 key);
    static void AddToMoreCells(Bucket& bucket, int id, const CalcRect& cell);
    void InsertArea(int id, const CalcRect& rect);
    void RemoveCell(int id, const CalcRect& cell);
    void EraseBucket(std::pmr::unordered_map<quint64, Bucket>::iterator bucket);
    quint32 NextStamp()
    {
        if (++m_stamp == 0)
            RestartStamps();
        return m_stamp;
    }
    // After four billion queries the stamps start again from a clean slate.
    void RestartStamps();
    [[nodiscard]] bool SeenInThisQuery(int id, quint32 stamp)
    {
        quint32& seen = m_seen[size_t(id)];
        if (seen == stamp)
            return true;
        seen = stamp;
        return false;
    }

    std::pmr::unordered_map<quint64, Bucket> m_buckets;
    quint64 m_nLastKey = 0;
    Bucket* m_pLastBucket = nullptr; // kept by FindBucket; none once a bucket was taken out
    std::pmr::vector<Entry> m_large;
    std::pmr::vector<quint32> m_seen; // by id: the stamp of the last query that visited it
    quint32 m_stamp = 0;
    std::pmr::vector<int> m_found; // what the last query that compared entries found
};
