/*
 * Keeps two parallel arrays under one position, so that the states before and after an input share
 * an index. RecordBefore fills the slot without moving on; RecordAfter must follow to complete the
 * pair and advance.
 */
#include "document/UndoRing.h"

#include <algorithm>

void CUndoRing::RecordBefore(const UndoRecord& record)
{
    // At position 10 the rotation moves pair 0 to the end, where index 9 is overwritten.
    if (m_nPosition >= kCapacity) {
        std::rotate(m_before.begin(), m_before.begin() + 1, m_before.end());
        std::rotate(m_after.begin(), m_after.begin() + 1, m_after.end());
        m_nPosition = kCapacity - 1;
    }
    m_before[size_t(m_nPosition)] = record;
}

void CUndoRing::RecordAfter(const UndoRecord& record)
{
    m_after[size_t(m_nPosition)] = record;
    ++m_nPosition;
    // What was undone before this input cannot be redone after it.
    m_nCount = m_nPosition;
}

std::optional<UndoRecord> CUndoRing::TakeUndo(int page)
{
    if (m_nPosition < 1 || m_before[size_t(m_nPosition - 1)].page != page)
        return std::nullopt;
    --m_nPosition;
    return m_before[size_t(m_nPosition)];
}

std::optional<UndoRecord> CUndoRing::TakeRedo(int page, int rows, int cols)
{
    if (m_nPosition >= m_nCount)
        return std::nullopt;
    const UndoRecord& record = m_after[size_t(m_nPosition)];
    // Checked before the position moves, so a refused redo stays available.
    if (record.page != page || record.row > rows || record.col > cols)
        return std::nullopt;
    return m_after[size_t(m_nPosition++)];
}
