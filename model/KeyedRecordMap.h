#pragma once
// Records of the format kept by a u32 key (table-style texts, cell formulas). Their order in the
// file is that of a hash table of `BucketCount()` buckets, the bucket of a key being
// (key / 16) modulo the count, and within a bucket the newest key first.
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <utility>
#include <vector>

template <typename Record>
class CKeyedRecordMap
{
public:
    static constexpr quint32 kDefaultBuckets = 1201;

    CKeyedRecordMap() = default;
    CKeyedRecordMap(const CKeyedRecordMap&) = default;
    CKeyedRecordMap& operator=(const CKeyedRecordMap&) = default;
    // What a map is moved out of keeps no records it is known by.
    CKeyedRecordMap(CKeyedRecordMap&& other) noexcept
        : m_Entries(std::move(other.m_Entries)), m_nBuckets(other.m_nBuckets),
          m_nNextSequence(other.m_nNextSequence), m_nVersion(std::exchange(other.m_nVersion, NewVersion()))
    {
    }
    CKeyedRecordMap& operator=(CKeyedRecordMap&& other) noexcept
    {
        m_Entries = std::move(other.m_Entries);
        m_nBuckets = other.m_nBuckets;
        m_nNextSequence = other.m_nNextSequence;
        m_nVersion = std::exchange(other.m_nVersion, NewVersion());
        return *this;
    }

    // The bucket count for a file read with `entries` records: 1.2 x entries, made odd, when
    // that exceeds the default.
    static quint32 BucketsFor(qint64 entries)
    {
        auto buckets = quint32(std::min<qint64>(entries * 12 / 10, 0x7FFFFFFF));
        if (buckets % 2 == 0)
            ++buckets;
        return std::max(buckets, kDefaultBuckets);
    }

    // Names what the map holds: every call that may change a record (a record handed out for change too) gives
    // the map a version no map had before, and a copy holds its original's. The same version, the same records.
    quint64 Version() const { return m_nVersion; }

    void Reset(quint32 buckets = kDefaultBuckets)
    {
        m_nVersion = NewVersion();
        m_Entries.clear();
        m_nBuckets = std::max<quint32>(buckets, 1);
        m_nNextSequence = 0;
    }
    quint32 BucketCount() const { return m_nBuckets; }
    qsizetype Size() const { return qsizetype(m_Entries.size()); }
    bool IsEmpty() const { return m_Entries.empty(); }
    bool Contains(quint32 key) const { return m_Entries.count(key) != 0; }

    const Record* Find(quint32 key) const
    {
        const auto found = m_Entries.find(key);
        return found == m_Entries.end() ? nullptr : &found->second.record;
    }
    Record* Find(quint32 key)
    {
        m_nVersion = NewVersion();
        const auto found = m_Entries.find(key);
        return found == m_Entries.end() ? nullptr : &found->second.record;
    }
    // A key already present keeps its place and takes the new record.
    void Set(quint32 key, const Record& record)
    {
        m_nVersion = NewVersion();
        const auto found = m_Entries.find(key);
        if (found != m_Entries.end())
            found->second.record = record;
        else
            m_Entries.emplace(key, Entry{record, m_nNextSequence++});
    }
    bool Remove(quint32 key)
    {
        m_nVersion = NewVersion();
        return m_Entries.erase(key) != 0;
    }

    // Visits every record, in no particular order.
    template <typename Visit>
    void ForEach(Visit visit) const
    {
        for (const auto& [key, entry] : m_Entries)
            visit(key, entry.record);
    }

    // Keys in the order of the file.
    std::vector<quint32> KeysInFileOrder() const
    {
        std::vector<std::pair<quint32, const Entry*>> entries;
        entries.reserve(m_Entries.size());
        for (const auto& [key, entry] : m_Entries)
            entries.emplace_back(key, &entry);
        std::sort(entries.begin(), entries.end(), [this](const auto& a, const auto& b) {
            const quint32 bucketA = (a.first / 16) % m_nBuckets;
            const quint32 bucketB = (b.first / 16) % m_nBuckets;
            if (bucketA != bucketB)
                return bucketA < bucketB;
            return a.second->sequence > b.second->sequence;
        });
        std::vector<quint32> keys;
        keys.reserve(entries.size());
        for (const auto& entry : entries)
            keys.push_back(entry.first);
        return keys;
    }

    // Equal maps hold the same records and write them in the same order.
    bool operator==(const CKeyedRecordMap& other) const
    {
        if (m_nBuckets != other.m_nBuckets || m_Entries.size() != other.m_Entries.size())
            return false;
        for (const auto& [key, entry] : m_Entries) {
            const Record* record = other.Find(key);
            if (!record || !(*record == entry.record))
                return false;
        }
        return KeysInFileOrder() == other.KeysInFileOrder();
    }

private:
    static quint64 NewVersion()
    {
        static std::atomic<quint64> last{0};
        return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }

    struct Entry
    {
        Record record;
        quint64 sequence; // order of insertion
    };
    std::unordered_map<quint32, Entry> m_Entries;
    quint32 m_nBuckets = kDefaultBuckets;
    quint64 m_nNextSequence = 0;
    quint64 m_nVersion = NewVersion();
};
