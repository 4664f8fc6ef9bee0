#pragma once
// The records of a table's variable area as the record commands walk them: which cells a record covers, which
// cells lie outside the area, which records of a page a record condition chooses, and adding one record into
// another. Rows and columns are 1-based and count the variable area expanded to its full length; records are
// 0-based.
#include "calc/CompiledExpr.h"
#include "model/CellValue.h"

#include <utility>
#include <vector>

class CShlInterpreter;
class CTable;
class IStatementEngine;

// The pages on which `pageCondition` holds, in ascending order; the current page alone without a condition.
std::vector<quint32> ChosenPages(IStatementEngine& engine, CTable& table, const CompiledExpr& pageCondition);
// Whether a record command may run with `recordCondition`: the table needs a variable area and the condition's
// operands must span whole records. Otherwise false after the run error "表中没有可变区" or "从记录错误！".
[[nodiscard]] bool AcceptRecordCondition(CShlInterpreter& interpreter, CTable& table,
                                         const CompiledExpr& recordCondition);

// Adds `source` into `sum`: a number is added to the sum's number (a sum without one starts from it), a text
// replaces what the sum held, a cell without value changes nothing.
void AddCellInto(CellValue& sum, const CellValue& source);

class CRecordConditions
{
public:
    using Cell = std::pair<int, int>; // row, column

    explicit CRecordConditions(CTable& table);

    bool HasVarArea() const { return m_nKind != 0; }
    bool IsRowArea() const { return m_nKind == 1; }
    int Capacity() const { return m_nCapacity; }
    // The rows and columns of the table with the variable area expanded.
    int Rows() const { return m_nRows; }
    int Columns() const { return m_nColumns; }
    // The 0-based record that the 0-based line (a row of a row area, a column of a column area) is, or -1.
    int RecordOfLine(int line0) const;

    // The cells of `record` in reading order.
    std::vector<Cell> CellsOfRecord(int record) const;
    // Every cell outside the variable area's lines, in reading order.
    std::vector<Cell> FixedCells() const;
    // The records in use on `page` for which `condition` holds, in ascending order.
    std::vector<int> Matching(IStatementEngine& engine, int page, const CompiledExpr& condition) const;

    // Adds record `sourceRecord` of `sourcePage` cell by cell into record `targetRecord` of `targetPage` of
    // `target` (a table of the same format): numbers are summed, texts copied, cells without value passed over.
    // 0, or the code of the first write that failed.
    int AddRecordCells(int sourcePage, int sourceRecord, CTable& target, int targetPage, int targetRecord) const;

    // Reads a cell for consolidation: a number, a text without its version marker, or nothing (format texts
    // of table-style cells are not data).
    static CellValue DataValue(CTable& table, const Cell& cell, int page);

private:
    CTable& m_table;
    int m_nKind = 0;
    int m_nStart = 0; // 1-based first line
    int m_nCapacity = 0;
    int m_nRows = 0;
    int m_nColumns = 0;
};
