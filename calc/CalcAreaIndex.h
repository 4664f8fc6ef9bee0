#pragma once
// A spatial index of cell rectangles, so that the formula set finds the areas that overlap a
// rectangle without testing every pair. Rectangles are filed in buckets of a coarse grid; the
// few that would fill very many buckets (whole columns, whole tables) are kept in a short list
// of their own that every query scans.
#include <QtGlobal>

#include <memory_resource>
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
    bool operator==(const CalcRect&) const = default;
};

class CCalcAreaIndex
{
public:
    // The buckets and their entries live in `memory`.
    explicit CCalcAreaIndex(std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : m_buckets(memory), m_large(memory), m_seen(memory)
    {
    }

    void Insert(int id, const CalcRect& rect);
    // Takes out one entry of `id` with this rectangle (as inserted).
    void Remove(int id, const CalcRect& rect);

    // Calls `visit(id)` once for every id that has a rectangle overlapping `rect`.
    template <class Visit>
    void ForEachOverlapping(const CalcRect& rect, Visit&& visit)
    {
        const quint32 stamp = NextStamp();
        auto offer = [&](const Entry& entry) {
            if (!entry.rect.Overlaps(rect) || SeenInThisQuery(entry.id, stamp))
                return;
            visit(entry.id);
        };
        for (const Entry& entry : m_large)
            offer(entry);
        ForEachBucket(rect, [&](quint64 key) {
            auto found = m_buckets.find(key);
            if (found != m_buckets.end())
                for (const Entry& entry : found->second)
                    offer(entry);
        });
    }

private:
    struct Entry
    {
        int id;
        CalcRect rect;
    };
    // Buckets of 32 cells: a table with a formula in every cell lists 32 of them a bucket, so that a query
    // for one cell compares about as many.
    static constexpr int kRowShift = 3;        // 8 rows a bucket
    static constexpr int kColShift = 2;        // 4 columns a bucket
    static constexpr qint64 kMaxBuckets = 256; // a rectangle over more buckets goes to the large list

    static qint64 BucketCount(const CalcRect& rect);
    template <class Each>
    static void ForEachBucket(const CalcRect& rect, Each&& each)
    {
        for (int row = rect.firstRow >> kRowShift; row <= rect.lastRow >> kRowShift; ++row)
            for (int col = rect.firstCol >> kColShift; col <= rect.lastCol >> kColShift; ++col)
                each(quint64(quint32(row)) << 32 | quint32(col));
    }
    quint32 NextStamp();
    [[nodiscard]] bool SeenInThisQuery(int id, quint32 stamp);

    std::pmr::unordered_map<quint64, std::pmr::vector<Entry>> m_buckets;
    std::pmr::vector<Entry> m_large;
    std::pmr::vector<quint32> m_seen; // by id: the stamp of the last query that visited it
    quint32 m_stamp = 0;
};
