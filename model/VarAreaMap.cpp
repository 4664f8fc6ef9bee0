/*
 * Tracks moved cells by keeping one entry per original cell and rewriting its coordinates after
 * each structure change. The public row and column methods pick an axis and hand it to one shared
 * routine, so both directions use the same arithmetic. Each call works on current positions, so
 * changes have to be reported in the order in which they happen.
 */
#include "model/VarAreaMap.h"

#include "model/ReportFileLayout.h"

#include <algorithm>
#include <new>

namespace VarArea = ReportLayout::VarArea;

CVarAreaMap::CVarAreaMap(int rows, int columns, int kind, int start, int size)
    : m_nKind(kind), m_nStart(start), m_nSize(size)
{
    // The variable area is one line in the stored format but `size` lines here: 10 rows with a row
    // area of 5 give 14.
    m_nRows = kind == VarArea::kRows ? rows + size - 1 : rows;
    m_nCols = kind == VarArea::kColumns ? columns + size - 1 : columns;
    if (m_nRows <= 0 || m_nCols <= 0)
    {
        m_nRows = m_nCols = 0;
        return;
    }
    try
    {
        // Both factors are widened before multiplying, so the product is not formed in int.
        m_Entries.resize(static_cast<size_t>(m_nRows) * static_cast<size_t>(m_nCols));
    }
    catch (const std::bad_alloc&)
    {
        // A map without entries carries no cell anywhere; the owner sees HasEntries() false.
        m_Entries.clear();
        return;
    }
    // Each cell starts at its own position, so At returns its arguments until something changes.
    for (int i = 1; i <= m_nRows; ++i)
        for (int j = 1; j <= m_nCols; ++j)
            m_Entries[static_cast<size_t>(i - 1) * m_nCols + (j - 1)] = {i, j};
}

CVarAreaMap::Entry CVarAreaMap::At(int row, int col) const
{
    // The vector is tested as well as the range, because the dimensions keep their values when the
    // allocation fails.
    if (m_Entries.empty() || row < 1 || row > m_nRows || col < 1 || col > m_nCols)
        return {};
    return m_Entries[static_cast<size_t>(row - 1) * m_nCols + (col - 1)];
}

CVarAreaMap::Axis CVarAreaMap::RowAxis() const
{
    return {&Entry::row, VarArea::kRows, m_nRows};
}

CVarAreaMap::Axis CVarAreaMap::ColumnAxis() const
{
    return {&Entry::col, VarArea::kColumns, m_nCols};
}

CVarAreaMap::Axis CVarAreaMap::AxisOfKind(int kind) const
{
    return kind == VarArea::kColumns ? ColumnAxis() : RowAxis();
}

void CVarAreaMap::ShiftOnInsert(const Axis& axis, int line, int count)
{
    if (count <= 0)
        return;
    for (Entry& entry : m_Entries)
        if (entry.*axis.coordinate >= line)
            entry.*axis.coordinate += count;
    if (m_nKind == axis.areaKind && m_nStart >= line)
        m_nStart += count;
}

void CVarAreaMap::ShiftOnDelete(const Axis& axis, int line, int count)
{
    if (count <= 0)
        return;
    for (Entry& entry : m_Entries)
    {
        qint32& position = entry.*axis.coordinate;
        if (position >= line && position < line + count)
            position = 0;
        else if (position >= line + count)
            position -= count;
    }
    if (m_nKind == axis.areaKind && m_nStart >= line)
        m_nStart -= count;
}

void CVarAreaMap::CutAfter(const Axis& axis, int line)
{
    // `line` counts lines of the stored format, the map those of the expanded table.
    if (m_nKind == axis.areaKind && line >= m_nStart)
        line += m_nSize - 1;
    for (Entry& entry : m_Entries)
        if (entry.*axis.coordinate > line)
            entry.*axis.coordinate = 0;
}

void CVarAreaMap::Swap(const Axis& axis, int a, int b)
{
    // After insertions cells stand past the map's own extent: those positions count as well.
    int extent = axis.extent;
    for (const Entry& entry : m_Entries)
        extent = std::max(extent, int(entry.*axis.coordinate));
    // Position 0 is refused because swapping it would bring deleted cells back to a live line.
    if (a == b || a < 1 || a > extent || b < 1 || b > extent)
        return;
    for (Entry& entry : m_Entries)
    {
        qint32& position = entry.*axis.coordinate;
        if (position == a)
            position = b;
        else if (position == b)
            position = a;
    }
}

void CVarAreaMap::ShiftRowsOnInsert(int row, int count) { ShiftOnInsert(RowAxis(), row, count); }
void CVarAreaMap::ShiftColumnsOnInsert(int col, int count) { ShiftOnInsert(ColumnAxis(), col, count); }
void CVarAreaMap::ShiftRowsOnDelete(int row, int count) { ShiftOnDelete(RowAxis(), row, count); }
void CVarAreaMap::ShiftColumnsOnDelete(int col, int count) { ShiftOnDelete(ColumnAxis(), col, count); }
void CVarAreaMap::CutRowsAfter(int row) { CutAfter(RowAxis(), row); }
void CVarAreaMap::CutColumnsAfter(int col) { CutAfter(ColumnAxis(), col); }
void CVarAreaMap::SwapRows(int a, int b) { Swap(RowAxis(), a, b); }
void CVarAreaMap::SwapColumns(int a, int b) { Swap(ColumnAxis(), a, b); }

void CVarAreaMap::DefineArea(int kind, int start, int size)
{
    // An existing area has to be removed before another can be defined.
    if (m_nKind != VarArea::kNone)
        return;
    // The area is stored only after the shift, so that its own start does not move with it.
    if ((kind == VarArea::kRows || kind == VarArea::kColumns) && size > 1)
        ShiftOnInsert(AxisOfKind(kind), start + 1, size - 1);
    m_nKind = kind;
    m_nStart = start;
    m_nSize = size;
}

void CVarAreaMap::RemoveArea()
{
    const int kind = m_nKind;
    const int start = m_nStart;
    const int size = m_nSize;
    m_nKind = VarArea::kNone;
    m_nStart = 0;
    m_nSize = 0;
    if (kind != VarArea::kNone && size > 1)
        ShiftOnDelete(AxisOfKind(kind), start + 1, size - 1);
}

void CVarAreaMap::ResizeArea(int size)
{
    if (m_nKind == VarArea::kNone || size == m_nSize)
        return;
    const Axis axis = AxisOfKind(m_nKind);
    if (size > m_nSize)
        ShiftOnInsert(axis, m_nStart + m_nSize, size - m_nSize);
    else
        ShiftOnDelete(axis, m_nStart + 1, m_nSize - size);
    m_nSize = size;
}
