#pragma once
// Builds small report files for tests and fixtures on the table's own operations: a format of some rows and
// columns with cell types, decimals, table-style texts and formulas, then pages with keywords and values.
#include "model/CellRange.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "tests/model/OpenedTable.h"

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

class CTestReportBuilder
{
public:
    static constexpr int kNumeric = 1;
    static constexpr int kCharacter = 2;
    static constexpr int kTableStyle = 3;

    // A new report at `path` (an existing file of that name is opened and given the new format).
    CTestReportBuilder(const QString& path, int rows, int columns) : m_table(OpenedTable(path))
    {
        Check(m_table->EnterFormatState(), "format state");
        Check(m_table->File().SetRowCount(rows), "rows");
        Check(m_table->File().SetColumnCount(columns), "columns");
    }

    // --- format (before Pages)
    CTestReportBuilder& Type(int row, int col, int type, int decimals = 0)
    {
        Check(m_table->File().SetCellType(row, col, type), "cell type");
        if (decimals > 0)
            m_table->File().SetDecimals(row, col, decimals);
        return *this;
    }
    CTestReportBuilder& Heading(int row, int col, const QString& text)
    {
        Type(row, col, kTableStyle);
        m_table->File().SetTableStyleText(row, col, text);
        return *this;
    }
    CTestReportBuilder& Formula(int row, int col, const QString& text)
    {
        const CellRange cell = {{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
        if (m_table->StoreAreaFormula(cell, text) != FormulaStoreOutcome::Stored)
            throw std::runtime_error("formula");
        return *this;
    }
    // Shows the keyword of that kind in a cell (numeric keywords read as values only where shown).
    CTestReportBuilder& KeywordCell(int kind, int row, int col)
    {
        m_table->File().SetKeywordCell(kind, row, col);
        return *this;
    }
    // Leaves format state with `count` pages.
    CTestReportBuilder& Pages(quint32 count)
    {
        Check(m_table->LeaveFormatState(0), "data state");
        if (count > 0)
            Check(m_table->File().SetPageCount(count), "pages");
        return *this;
    }

    // --- pages (after Pages)
    CTestReportBuilder& Number(quint32 page, int row, int col, double value)
    {
        Check(m_table->SetCellValue(CellValue::OfNumber(value), row, col, page, false), "number");
        return *this;
    }
    CTestReportBuilder& Text(quint32 page, int row, int col, const QString& text)
    {
        Check(m_table->SetCellValue(CellValue::OfText(text), row, col, page, false), "text");
        return *this;
    }
    CTestReportBuilder& Keyword(quint32 page, int kind, const CellValue& value)
    {
        Check(m_table->SetPageKeyword(kind, value, page, false), "keyword");
        return *this;
    }
    // Year, month and day of a page.
    CTestReportBuilder& Date(quint32 page, int year, int month, int day)
    {
        Keyword(page, 2, CellValue::OfNumber(year));
        Keyword(page, 4, CellValue::OfNumber(month));
        return Keyword(page, 5, CellValue::OfNumber(day));
    }

    CTable& Table() { return *m_table; }
    // Writes the report and lets it go.
    void Finish()
    {
        Check(m_table->Flush(), "flush");
        m_table.reset();
    }

private:
    static void Check(int code, const char* what)
    {
        if (code != TableStatus::kOk)
            throw std::runtime_error(std::string(what) + " failed with " + std::to_string(code));
    }

    std::unique_ptr<CTable> m_table;
};
