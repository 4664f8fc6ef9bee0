#pragma once
// What the table's structure operations (insert, delete, exchange and append rows, columns and
// pages; model/TableStructure*.cpp) tell the rewriting of formula texts, and their own codes.
#include "model/TableStatus.h"

#include <QtGlobal>

// How lines of the table moved: rows when the row position is given, columns otherwise.
struct FormulaMove
{
    enum Operation : qint32
    {
        Delete = 0,   // `count` lines from the position on were deleted
        Insert = 1,   // `count` lines were inserted before the position
        Exchange = 2, // the line at the position and line `count` were exchanged
    };

    qint32 rowPosition = 0; // 1-based; 0 when columns moved
    qint32 colPosition = 0; // 1-based; 0 when rows moved
    qint32 count = 0;
    qint32 operation = Delete;

    bool operator==(const FormulaMove&) const = default;
    bool MovesRows() const { return rowPosition > 0; }
    qint32 Position() const { return MovesRows() ? rowPosition : colPosition; }

    static FormulaMove OfRows(int position, int count, Operation operation) { return {position, 0, count, operation}; }
    static FormulaMove OfColumns(int position, int count, Operation operation) { return {0, position, count, operation}; }
};

namespace TableStructure {
// Kinds of line of the structure operations.
inline constexpr int kRows = 0;
inline constexpr int kColumns = 1;
inline constexpr int kPages = 2;

// The statuses of the structure operations (TableStatus.h).
inline constexpr int kCountOutOfRange = TableStatus::kCountOutOfRange;
inline constexpr int kCutsCombinedCell = TableStatus::kCutsCombinedCell;
inline constexpr int kTouchesVarArea = TableStatus::kTouchesVarArea;
inline constexpr int kCutsFormulaArea = TableStatus::kCutsFormulaArea;
} // namespace TableStructure
