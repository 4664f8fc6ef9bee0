/*
 * Fills two tables of running sums on demand: EnsureShaped sizes them from the extent callback,
 * then SumOnce sums a single row or column when a cell in it is first asked for. Both steps test a
 * flag, take the mutex and test again, so that one thread does the work while others wait.
 */
#include "model/CellOffsets.h"

#include <algorithm>
#include <utility>

CCellOffsets::CCellOffsets(ExtentOf extentOf, CellSize sizeOf)
    : m_ExtentOf(std::move(extentOf))
    , m_SizeOf(std::move(sizeOf))
{
}

void CCellOffsets::EnsureShaped() const
{
    if (m_bShaped.load(std::memory_order_acquire))
        return;
    const std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_bShaped.load(std::memory_order_relaxed))
        return;
    // Both callbacks run with the mutex held, so they must not ask this object for an offset,
    // which could lock it a second time.
    const Extent extent = m_ExtentOf();
    m_nRows = std::max(extent.rows, 0);
    m_nColumns = std::max(extent.columns, 0);
    // One spare row and column let the 1-based coordinates serve as indexes directly.
    const size_t cells = size_t(m_nRows + 1) * size_t(m_nColumns + 1);
    m_Left.assign(cells, 0);
    m_Above.assign(cells, 0);
    m_RowSummed = std::make_unique<std::atomic<bool>[]>(size_t(m_nRows) + 1);
    m_ColumnSummed = std::make_unique<std::atomic<bool>[]>(size_t(m_nColumns) + 1);
    // Set last, so that a reader who sees true also sees the counts and tables.
    m_bShaped.store(true, std::memory_order_release);
}

void CCellOffsets::SumRow(int row) const
{
    qint32 offset = 0;
    for (int col = 1; col <= m_nColumns; ++col) {
        m_Left[Index(row, col)] = offset;
        // Added after storing: sizes 4, 8 and 2 give offsets 0, 4 and 12.
        offset += m_SizeOf(row, col);
    }
}

void CCellOffsets::SumColumn(int col) const
{
    qint32 offset = 0;
    for (int row = 1; row <= m_nRows; ++row) {
        m_Above[Index(row, col)] = offset;
        offset += m_SizeOf(row, col);
    }
}

qint32 CCellOffsets::SummedLeftOf(int row, int col) const
{
    EnsureShaped();
    if (!Holds(row, col))
        return 0;
    SumOnce(m_RowSummed[size_t(row)], &CCellOffsets::SumRow, row);
    return m_Left[Index(row, col)];
}

qint32 CCellOffsets::AboveOf(int row, int col) const
{
    EnsureShaped();
    if (!Holds(row, col))
        return 0;
    SumOnce(m_ColumnSummed[size_t(col)], &CCellOffsets::SumColumn, col);
    return m_Above[Index(row, col)];
}

void CCellOffsets::SumOnce(std::atomic<bool>& summed, void (CCellOffsets::*sum)(int) const, int line) const
{
    if (summed.load(std::memory_order_acquire))
        return;
    const std::lock_guard<std::mutex> lock(m_Mutex);
    if (summed.load(std::memory_order_relaxed))
        return;
    (this->*sum)(line);
    summed.store(true, std::memory_order_release);
}

void CCellOffsets::ForgetCell(int row, int col)
{
    if (!m_bShaped.load(std::memory_order_acquire) || !Holds(row, col))
        return;
    // Other rows and columns don't contain the cell, so their sums stay valid.
    m_RowSummed[size_t(row)].store(false, std::memory_order_release);
    m_ColumnSummed[size_t(col)].store(false, std::memory_order_release);
}
