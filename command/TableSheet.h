/*
 * Adapts a CTable to the IReportSheet interface, so that code written against the interface can
 * read a table without knowing CTable.
 */
#pragma once
// The facts of a report table as area resolution and the aggregates read them.
#include "command/ReportSheet.h"

class CTable;

class CTableSheet : public IReportSheet
{
public:
    explicit CTableSheet(CTable& table) : m_table(table) {}

    bool FormatSize(int& rows, int& columns) const override;
    int VarAreaKind() const override;
    int VarAreaStart() const override;
    int VarAreaLength() const override;
    int UsedRecords(int page) const override;
    int PageCount() const override;
    int CurrentPage() const override;
    bool IsInFormatState() const override;
    CellValue CellAt(int row, int column, int page) const override;
    int CellType(int row, int column) const override;
    std::optional<SheetRect> TickLineArea(int page) const override;
    std::optional<SheetRect> CombinedCellAt(int row, int column) const override;

private:
    // Not owned: the table must outlive this object. As a reference it cannot be reseated, so one
    // sheet serves one table for its whole life.
    CTable& m_table;
};
