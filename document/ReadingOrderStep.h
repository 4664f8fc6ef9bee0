#pragma once
// Steps a cell through an area in reading order (rows top to bottom, each row left to right). A combined cell
// is visited once, at its first (top-left) cell; its other cells are passed over.
#include "document/ReportViewTypes.h"

#include <functional>
#include <optional>

namespace ReadingOrderStep {

// The first cell of the combined cell that holds a cell, or the cell itself.
using OriginOf = std::function<CellPos(CellPos)>;

// The first cell of `area` that is visited.
std::optional<CellPos> First(const CellRect& area, const OriginOf& originOf);
// The cell after `from`; a cell before the area gives the area's first. None after the last cell.
std::optional<CellPos> Next(CellPos from, const CellRect& area, const OriginOf& originOf);

} // namespace ReadingOrderStep
