#pragma once
// Position codes of combined cells, kept in bits 3-6 of byte 9 of every cell record. A combined
// cell (a block of rows r1..r2 and columns c1..c2, more than one cell) marks each of its cells:
//
//                      block of one row        block of two or more rows
//   top row            2  8  8 ... 8  4        1  8  8 ... 8  5     (a one-column block: 1)
//   middle rows                                9  7  7 ... 7  7     (a one-column block: 9)
//   bottom row                                 6  3  3 ... 3  3     (a one-column block: 3)
//
// So the first cell of every row of a block tells whether the block goes on above it (3, 6, 9)
// or below it (1, 9), and the top cell of every column whether it goes on to the left (4, 5, 8)
// or to the right (1 when wider than one column, 2, 8): the structure edits test only those
// cells. Readers of stored files rely on 1, 2, 4 and 5 and on the first column ending in 3 or 6.
namespace CombinedCellCode {
inline constexpr int kNone = 0;
inline constexpr int kTopLeft = 1;      // top-left cell of a block of two or more rows
inline constexpr int kRowLeftEnd = 2;   // left end of a block of one row
inline constexpr int kBottom = 3;       // bottom row: every cell but the first of a wide block
inline constexpr int kRowRightEnd = 4;  // right end of a block of one row
inline constexpr int kTopRight = 5;     // top-right cell of a block of two or more rows
inline constexpr int kBottomLeft = 6;   // bottom-left cell of a block of two or more rows and columns
inline constexpr int kInner = 7;        // any other covered cell
inline constexpr int kTopInner = 8;     // inner cell of a top row
inline constexpr int kLeftMiddle = 9;   // first column between the top and the bottom row

// The code of the cell at (row, col) of the block r1..r2, c1..c2 (the cell inside it).
constexpr int CodeInBlock(int row, int col, int r1, int c1, int r2, int c2)
{
    if (r1 == r2)
        return col == c1 ? kRowLeftEnd : col == c2 ? kRowRightEnd : kTopInner;
    if (row == r1)
        return col == c1 ? kTopLeft : col == c2 ? kTopRight : kTopInner;
    if (row == r2)
        return col == c1 && c1 != c2 ? kBottomLeft : kBottom;
    return col == c1 ? kLeftMiddle : kInner;
}

// Codes of the cells of a block's top row.
constexpr bool IsTopRowCode(int code)
{
    return code == kTopLeft || code == kRowLeftEnd || code == kRowRightEnd || code == kTopRight || code == kTopInner;
}

constexpr bool IsOriginCode(int code)
{
    return code == kTopLeft || code == kRowLeftEnd;
}
} // namespace CombinedCellCode
