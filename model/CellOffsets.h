#pragma once
// Where each cell's value bytes start within the data of its row, and within the data of its
// column (the layout of a variable column line), for one format: the sum of the sizes of the
// cells before it, kept so that placing a cell costs a look-up instead of a sum over its row or
// column. A row or column is summed again on first use after a cell of it changed; everything
// after the count of rows or columns changed. Stored coordinates, 1-based.
//
// Readers on several threads may share the offsets; changes never run beside readers.
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CCellOffsets
{
public:
    struct Extent
    {
        int rows = 0;
        int columns = 0;
    };
    using ExtentOf = std::function<Extent()>;
    using CellSize = std::function<int(int row, int col)>;

    CCellOffsets(ExtentOf extentOf, CellSize sizeOf);

    // The bytes of the cells left of (row, col) in its row; 0 for a cell outside the format. A row summed
    // already is read without a call.
    qint32 LeftOf(int row, int col) const
    {
        if (m_bShaped.load(std::memory_order_acquire) && Holds(row, col)
            && m_RowSummed[size_t(row)].load(std::memory_order_acquire))
            return m_Left[Index(row, col)];
        return SummedLeftOf(row, col);
    }
    // The bytes of the cells above (row, col) in its column; 0 for a cell outside the format.
    qint32 AboveOf(int row, int col) const;

    // The cell's size may have changed.
    void ForgetCell(int row, int col);
    // The count of lines or the sizes of many cells may have changed.
    void ForgetAll() { m_bShaped.store(false, std::memory_order_release); }

private:
    size_t Index(int row, int col) const { return size_t(row) * size_t(m_nColumns + 1) + size_t(col); }
    bool Holds(int row, int col) const { return row >= 1 && row <= m_nRows && col >= 1 && col <= m_nColumns; }
    void EnsureShaped() const;
    qint32 SummedLeftOf(int row, int col) const;
    void SumRow(int row) const;
    void SumColumn(int col) const;
    // Sums the row or column `line` unless it is already summed.
    void SumOnce(std::atomic<bool>& summed, void (CCellOffsets::*sum)(int) const, int line) const;

    ExtentOf m_ExtentOf;
    CellSize m_SizeOf;
    mutable std::mutex m_Mutex;
    mutable std::atomic<bool> m_bShaped{false};
    mutable int m_nRows = 0;
    mutable int m_nColumns = 0;
    mutable std::vector<qint32> m_Left;
    mutable std::vector<qint32> m_Above;
    mutable std::unique_ptr<std::atomic<bool>[]> m_RowSummed;
    mutable std::unique_ptr<std::atomic<bool>[]> m_ColumnSummed;
};
