#pragma once
// The sort commands. `sort on key [-a|-d] [for ...]` orders the table pages of the current report by a page
// keyword or a cell; `gsort on key [-a|-d] [for ...]` orders the records of the variable area by a key column
// (row area) or key row (column area), on the current page or on the pages a page condition chooses. Only
// what the FOR clause chooses moves, and only among its own places; the order is made by exchanging whole
// pages or records, so that values, keywords and everything else of them travel along. Equal keys keep their
// order.
#include "calc/AreaDescriptor.h"
#include "calc/ArgumentBlocks.h"
#include "calc/SortRecord.h"

#include <functional>
#include <vector>

class CShlInterpreter;
class CTable;

class CSortCommand
{
public:
    // Line kinds of an exchange.
    static constexpr int kRows = 0;
    static constexpr int kColumns = 1;
    static constexpr int kPages = 2;

    // The lines are exchanged with the interpreter's SortLineExchange; without one a sort that has something to
    // move fails with its message.
    explicit CSortCommand(CShlInterpreter& interpreter);

    // The handlers, called with the compiler on the command word: 0 (`sort`) or 1 (`gsort`), -1 on failure.
    [[nodiscard]] int CmdSort();
    [[nodiscard]] int CmdGSort();

    // 1 when `key` can order the pages (`forPages`) or the records of `table`, else 0. An accepted record key
    // loses its whole-record span, so that reading it at one record reads one cell. Also the key check of a
    // grouped consolidation.
    [[nodiscard]] static int CheckKeyArea(const CTable& table, AreaDescriptor& key, bool forPages);

    // The workers: 0 done (also when there is nothing to order), gsort's 1, -1 after the message.
    [[nodiscard]] int SortPages(const AreaDescriptor& key, const FilterExprs& filter, bool ascending);
    [[nodiscard]] int SortRecordsOfPages(const AreaDescriptor& key, const FilterExprs& filter, bool ascending);
    [[nodiscard]] int SortRecordsOfPage(int page, const AreaDescriptor& key, const CompiledExpr& recordCondition,
                                        bool ascending);
    // Orders the records by their keys, as texts (code units) or as numbers (exactly); stable.
    static void SortKeyRecords(SortBuffer& records, bool asText, bool ascending);

private:
    [[nodiscard]] int RunSortCommand(bool forPages);
    // After the key: `-a` or `-d`; false for any other character after the "-".
    [[nodiscard]] bool ReadDirection(bool& ascending);
    CTable* CurrentTableOfKey(const AreaDescriptor& key);
    [[nodiscard]] int CheckCombinedCellsOfRecords(CTable& table);
    // Brings the records into the sorted order: position i of `positions` (ascending) takes the number of
    // the i-th sorted record. 0, or the code of the first exchange that failed.
    [[nodiscard]] int ApplyOrder(const std::vector<int>& positions, const SortBuffer& sorted,
                                 const std::function<int(int first, int second)>& exchange);
    [[nodiscard]] int ReportExchangeFailure(int code, bool pages);
    [[nodiscard]] int ExchangeLines(CTable& table, int first, int second, int kind) const;

    CShlInterpreter& m_interpreter;
};
