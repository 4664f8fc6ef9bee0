#pragma once
// The area list of `outtext` and `intext`: one group per line of the text file, groups separated by ";", the
// areas of a group by ",". The areas are resolved into 0-based cells of the current table as they are read.
// Groups grow as areas are read, so a list never writes past what it holds.
#include "calc/AreaDescriptor.h"

#include <QString>
#include <vector>

class CShlInterpreter;
class CTable;

using TextAreaGroups = std::vector<std::vector<AreaDescriptor>>;

namespace TextExportAreaList {

// Reads the list from the current token of the interpreter's compiler to the end of the statement. With nothing
// there the list is the whole table. False after "区域错误！" when an area does not resolve or does not parse.
[[nodiscard]] bool Read(CShlInterpreter& interpreter, CTable& table, TextAreaGroups& groups);

// Calls `visit` for every cell of an area in the order of the text file: column by column, and within a column
// row by row (0-based cells).
template <typename Visit>
void ForEachCell(const AreaDescriptor& area, Visit visit)
{
    for (int column = area.firstColumn; column <= area.lastColumn; ++column)
        for (int row = area.firstRow; row <= area.lastRow; ++row)
            visit(row, column);
}

} // namespace TextExportAreaList
