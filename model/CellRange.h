#pragma once
// A cell area as the report file stores it: two corners, each a flag byte and a row and column.
#include "model/LittleEndian.h"
#include "model/ReportFileLayout.h"

#include <QtGlobal>

struct CellCorner
{
    quint8 flags = 0;
    qint16 row = 0;
    qint16 col = 0;

    bool operator==(const CellCorner&) const = default;
};

struct CellRange
{
    CellCorner first;
    CellCorner last;

    // Equal when both corners have the same row and column; the flag bytes do not count.
    bool SameArea(const CellRange& other) const
    {
        return first.row == other.first.row && first.col == other.first.col && last.row == other.last.row &&
               last.col == other.last.col;
    }
    // Equal when the corners are equal, flag bytes included.
    bool operator==(const CellRange&) const = default;
};

// The 12 bytes of a cell area in a record of the file.
inline CellRange CellRangeFromBytes(const char* bytes)
{
    using namespace ReportLayout::CellRangeFields;
    auto corner = [bytes](int at) {
        return CellCorner{quint8(bytes[at + kFlags]), LittleEndian::Get<qint16>(bytes, at + kRow),
                          LittleEndian::Get<qint16>(bytes, at + kColumn)};
    };
    return CellRange{corner(0), corner(kCornerSize)};
}

inline void CellRangeToBytes(const CellRange& range, char* bytes)
{
    using namespace ReportLayout::CellRangeFields;
    auto corner = [bytes](int at, const CellCorner& value) {
        bytes[at + kFlags] = char(value.flags);
        bytes[at + kFlags + 1] = 0;
        LittleEndian::Put<qint16>(bytes, at + kRow, value.row);
        LittleEndian::Put<qint16>(bytes, at + kColumn, value.col);
    };
    corner(0, range.first);
    corner(kCornerSize, range.last);
}
