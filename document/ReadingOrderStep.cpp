#include "document/ReadingOrderStep.h"

namespace {

bool IsEmpty(const CellRect& area)
{
    return area.lastRow < area.firstRow || area.lastCol < area.firstCol;
}

// The cell after (row, col) in reading order inside `area`, combined or not; none after the last.
std::optional<CellPos> Advance(int row, int col, const CellRect& area)
{
    if (row < area.firstRow || (row == area.firstRow && col < area.firstCol))
        return CellPos{qint16(area.firstRow), qint16(area.firstCol)};
    if (col < area.firstCol)
        col = area.firstCol - 1;
    ++col;
    if (col > area.lastCol) {
        col = area.firstCol;
        ++row;
    }
    if (row > area.lastRow)
        return std::nullopt;
    return CellPos{qint16(row), qint16(col)};
}

// `cell` itself when it is visited, else the next visited cell after it.
std::optional<CellPos> FirstVisitedFrom(std::optional<CellPos> cell, const CellRect& area,
                                        const ReadingOrderStep::OriginOf& originOf)
{
    while (cell) {
        if (!originOf || originOf(*cell) == *cell)
            return cell;
        cell = Advance(cell->row, cell->col, area);
    }
    return std::nullopt;
}

} // namespace

namespace ReadingOrderStep {

std::optional<CellPos> First(const CellRect& area, const OriginOf& originOf)
{
    if (IsEmpty(area))
        return std::nullopt;
    return FirstVisitedFrom(CellPos{qint16(area.firstRow), qint16(area.firstCol)}, area, originOf);
}

std::optional<CellPos> Next(CellPos from, const CellRect& area, const OriginOf& originOf)
{
    if (IsEmpty(area))
        return std::nullopt;
    return FirstVisitedFrom(Advance(from.row, from.col, area), area, originOf);
}

} // namespace ReadingOrderStep
