#pragma once
// How the sort commands exchange two pages (CSortCommand::kPages) or two lines of the variable area on the
// current page (kRows, kColumns), 1-based positions of the expanded table, with everything they hold: in the
// program the table's SwapRowsColsPages. 0 when done, else the table's code (1080: a combined cell would be cut).
// The interpreter that runs the sort commands holds it.
#include <functional>

class CTable;

using SortLineExchange = std::function<int(CTable& table, int first, int second, int kind)>;
