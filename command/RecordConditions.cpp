/*
 * Translates between records of the variable area and cells of the table, for row areas and column
 * areas alike. The constructor takes the area's kind, start and capacity once, and the other
 * methods calculate from these values, so an object does not follow later changes of the format.
 * Conditions are left to the statement engine, where only a result of 1 counts as holding.
 */
#include "command/RecordConditions.h"

#include "command/IStatementEngine.h"
#include "command/ShlInterpreter.h"
#include "model/MessageIds.h"
#include "model/Table.h"

namespace {


} // namespace

std::vector<quint32> ChosenPages(IStatementEngine& engine, CTable& table, const CompiledExpr& pageCondition)
{
    if (pageCondition.IsEmpty())
        return {table.GetCurrentPage()};
    std::vector<quint32> pages;
    for (quint32 page = 1; page <= table.GetPageCount(); ++page) {
        if (engine.TestPageCondition(&table, int(page), pageCondition) == 1)
            pages.push_back(page);
    }
    return pages;
}

bool AcceptRecordCondition(CShlInterpreter& interpreter, CTable& table, const CompiledExpr& recordCondition)
{
    // One number carries both refusals: 0 means no variable area, a negative value a condition
    // that does not fit. Without an area the condition is not examined.
    const int fits = table.File().GetVarAreaKind() == 0 ? 0 : interpreter.CheckRecordConditionAreas(recordCondition);
    if (fits > 0)
        return true;
    interpreter.Engine().ShowRunErrorById(fits == 0 ? MessageId::kNoVarArea : MessageId::kBadRecordCondition);
    return false;
}

void AddCellInto(CellValue& sum, const CellValue& source)
{
    if (source.type == CellValue::Number) {
        // A sum that holds text counts as 0, so adding 5 to "a" gives 5.
        const double before = sum.type == CellValue::Number ? sum.number : 0.0;
        sum = CellValue::OfNumber(before + source.number);
    } else if (source.type == CellValue::Text) {
        sum = source;
    }
}

CRecordConditions::CRecordConditions(CTable& table) : m_table(table)
{
    const CTableFile& file = table.File();
    m_nKind = file.GetVarAreaKind();
    m_nStart = file.GetVarAreaStart();
    m_nCapacity = m_nKind != 0 ? file.GetVarAreaCapacity() : 0;
    m_nRows = file.GetRowCount();
    m_nColumns = file.GetColumnCount();
    // The file counts the area as a single line, so its expanded size adds the capacity less one:
    // 10 rows with a capacity of 20 make 29.
    if (m_nKind == 1)
        m_nRows += m_nCapacity - 1;
    else if (m_nKind == 2)
        m_nColumns += m_nCapacity - 1;
}

int CRecordConditions::RecordOfLine(int line0) const
{
    // The + 1 brings line0 to the 1-based start. With start 5 and capacity 3, line0 4 is record 0,
    // and line0 7 gives 3, which is outside.
    const int record = line0 + 1 - m_nStart;
    return HasVarArea() && record >= 0 && record < m_nCapacity ? record : -1;
}

std::vector<CRecordConditions::Cell> CRecordConditions::CellsOfRecord(int record) const
{
    std::vector<Cell> cells;
    const int line = m_nStart + record;
    const int across = IsRowArea() ? m_nColumns : m_nRows;
    for (int i = 1; i <= across; ++i)
        cells.emplace_back(IsRowArea() ? Cell{line, i} : Cell{i, line});
    return cells;
}

std::vector<CRecordConditions::Cell> CRecordConditions::FixedCells() const
{
    std::vector<Cell> cells;
    for (int row = 1; row <= m_nRows; ++row) {
        for (int column = 1; column <= m_nColumns; ++column) {
            // Without a variable area RecordOfLine gives -1 for every line, so all cells are
            // fixed.
            if (RecordOfLine((IsRowArea() ? row : column) - 1) < 0)
                cells.emplace_back(row, column);
        }
    }
    return cells;
}

std::vector<int> CRecordConditions::Matching(IStatementEngine& engine, int page, const CompiledExpr& condition) const
{
    std::vector<int> records;
    if (!HasVarArea())
        return records;
    // Only the records in use on this page are tested, not the full capacity.
    const int used = m_table.GetVarAreaCount(quint32(page));
    for (int record = 0; record < used; ++record) {
        if (engine.TestRecordCondition(&m_table, page, record, condition) == 1)
            records.push_back(record);
    }
    return records;
}

CellValue CRecordConditions::DataValue(CTable& table, const Cell& cell, int page)
{
    CellValue value;
    // A cell that cannot be read looks the same to the caller as one without a value.
    if (table.GetCellValue(value, cell.first, cell.second, quint32(page)) != 0 || value.type == CellValue::TableStyle)
        return CellValue();
    if (value.type == CellValue::Text)
        value.text = table.StripVersionMarker(value.text);
    return value;
}

int CRecordConditions::AddRecordCells(int sourcePage, int sourceRecord, CTable& target, int targetPage,
                                      int targetRecord) const
{
    const std::vector<Cell> sourceCells = CellsOfRecord(sourceRecord);
    const std::vector<Cell> targetCells = CellsOfRecord(targetRecord);
    // The same index walks both lists, which is why the two tables must share one format.
    for (size_t i = 0; i < sourceCells.size(); ++i) {
        const CellValue source = DataValue(m_table, sourceCells[i], sourcePage);
        if (source.type == CellValue::Empty)
            continue;
        // The target's old value matters only for a number; a text replaces it unread.
        CellValue sum = source.type == CellValue::Number ? DataValue(target, targetCells[i], targetPage) : CellValue();
        AddCellInto(sum, source);
        const int code =
            target.SetCellValue(sum, targetCells[i].first, targetCells[i].second, quint32(targetPage), false);
        // Cells written before the failure keep their new values.
        if (code != 0)
            return code;
    }
    return 0;
}
