#pragma once
// The one operation through which the rest of the program reads or changes a property of a cell
// area: the data type of the cells and the display attributes of their records.
#include "model/CellRange.h"

#include <QtGlobal>

class CTable;

namespace AreaProperty {
inline constexpr quint32 kDataType = 0;
inline constexpr quint32 kHAlign = 1;
inline constexpr quint32 kVAlign = 2;
inline constexpr quint32 kDecimals = 3;
inline constexpr quint32 kPercent = 4;
inline constexpr quint32 kThousands = 5;
inline constexpr quint32 kCurrency = 6;
inline constexpr quint32 kBackColor = 7;
inline constexpr quint32 kForeColor = 8;
inline constexpr quint32 kPattern = 9;
inline constexpr quint32 kFontFace = 10;
inline constexpr quint32 kFontStyle = 11;
inline constexpr quint32 kFontSize = 12;
inline constexpr quint32 kRightLine = 13;
inline constexpr quint32 kBottomLine = 14;
inline constexpr quint32 kNone = 15; // no property: set and get do nothing
inline constexpr quint32 kWrap = 16;

// The attribute name of each property in the XML exchange, by property number ("" for 15).
const char* ExchangeName(quint32 type);
} // namespace AreaProperty

// Mode 1 sets property `type` to `value` on every cell of `area` (expanded coordinates, 1-based),
// mode 0 writes the property of the area's first cell into `value`. Cells of a combined cell
// are changed through its first cell. 0; 1 not allowed in this state (or a failed read while
// values are cleared); 1007 refused by the read-only protection (the cells before keep their
// change); 1075 the area lies outside the table; 1170 table style on the variable area's line.
//
// In data state only clearing values (type 0, value 0) changes anything: the area's cell values
// on the current page are emptied, but the table's fixed texts (table-style cells) stay.
int AreaPropertyOp(CTable& table, int mode, quint32 type, int& value, const CellRange& area);
