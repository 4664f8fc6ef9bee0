#include "calc/CalcAreaIndex.h"

#include <algorithm>

namespace {

template <class Entries>
void EraseOne(Entries& entries, int id, const CalcRect& rect)
{
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const auto& entry) { return entry.id == id && entry.rect == rect; });
    if (found != entries.end())
        entries.erase(found);
}

} // namespace

qint64 CCalcAreaIndex::BucketCount(const CalcRect& rect)
{
    const qint64 rows = (rect.lastRow >> kRowShift) - (rect.firstRow >> kRowShift) + 1;
    const qint64 cols = (rect.lastCol >> kColShift) - (rect.firstCol >> kColShift) + 1;
    return rows * cols;
}

void CCalcAreaIndex::Insert(int id, const CalcRect& rect)
{
    if (size_t(id) >= m_seen.size())
        m_seen.resize(size_t(id) + 1, 0);
    if (BucketCount(rect) > kMaxBuckets) {
        m_large.push_back({id, rect});
        return;
    }
    ForEachBucket(rect, [&](quint64 key) { m_buckets[key].push_back({id, rect}); });
}

void CCalcAreaIndex::Remove(int id, const CalcRect& rect)
{
    if (BucketCount(rect) > kMaxBuckets) {
        EraseOne(m_large, id, rect);
        return;
    }
    ForEachBucket(rect, [&](quint64 key) {
        auto found = m_buckets.find(key);
        if (found == m_buckets.end())
            return;
        EraseOne(found->second, id, rect);
        if (found->second.empty())
            m_buckets.erase(found);
    });
}

quint32 CCalcAreaIndex::NextStamp()
{
    if (++m_stamp == 0) {
        // After four billion queries the stamps start again from a clean slate.
        std::fill(m_seen.begin(), m_seen.end(), 0);
        m_stamp = 1;
    }
    return m_stamp;
}

bool CCalcAreaIndex::SeenInThisQuery(int id, quint32 stamp)
{
    quint32& seen = m_seen[size_t(id)];
    if (seen == stamp)
        return true;
    seen = stamp;
    return false;
}
