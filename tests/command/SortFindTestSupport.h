#pragma once
// Test support of the sort and find commands: reports of a small format (column A numeric, column B of
// characters, optionally a variable area), the program's run context that keeps the search, and an exchange
// of pages and variable-area lines that moves cell values and keywords, as the table's own exchange does.
#include "app/wiring/ProgramWiring.h"
#include "calc/RunContext.h"
#include "command/SortCommand.h"
#include "model/AreaPropertyOp.h"
#include "model/ReportFileLayout.h"
#include "tests/command/InterpreterTestSupport.h"
#include "tests/model/OpenedTable.h"

#include <array>
#include <tuple>

class SortFindTest : public InterpreterTest
{
protected:
    static constexpr int kRows = 8;
    static constexpr int kColumns = 4;
    static constexpr int kNumberColumn = 1; // A
    static constexpr int kTextColumn = 2;   // B
    static constexpr int kVarStart = 3;     // first line of a variable area
    static constexpr int kVarCapacity = 5;
    static constexpr quint32 kDecimalsProperty = 3;

    struct Exchange
    {
        int first;
        int second;
        int kind;
        bool operator==(const Exchange&) const = default;
    };

    void SetUp() override
    {
        InterpreterTest::SetUp();
        WireRunContext();
        ASSERT_NE(RunContext(), nullptr) << "another run context was made before this test";
        ResetRunContext();
        m_pInterpreter->SetLineExchange([this](CTable& table, int first, int second, int kind) {
            return ExchangeByValues(table, first, second, kind);
        });
    }

    void TearDown() override
    {
        ResetRunContext();
        InterpreterTest::TearDown();
    }

    static void ResetRunContext()
    {
        RunContext()->FindSort().search = SearchState();
        RunContext()->FindSort().sortBuffer.clear();
        RunContext()->OpenedReports().Clear();
    }

    // A report of `pages` pages in data state, page 1 current, made the interpreter's current table and shown in
    // the shell's window; `varAreaKind` 1 gives it a row variable area from row 3, 2 a column area from column 3.
    CTable* MakeReport(quint32 pages, int varAreaKind = ReportLayout::VarArea::kNone)
    {
        const QString path = m_dir.filePath(QStringLiteral("sorted%1.rep").arg(m_tables.size() + 1));
        auto owned = OpenedTable(path);
        CTable* table = owned.get();
        m_tables.push_back(std::move(owned));
        EXPECT_EQ(table->EnterFormatState(), 0);
        EXPECT_EQ(table->File().SetRowCount(kRows), 0);
        EXPECT_EQ(table->File().SetColumnCount(kColumns), 0);
        for (int row = 1; row <= kRows; ++row) {
            EXPECT_EQ(table->File().SetCellType(row, kNumberColumn, CellValue::Number), 0);
            EXPECT_EQ(table->File().SetCellType(row, kTextColumn, CellValue::Text), 0);
        }
        // Four decimals, so that the numbers read back as written whatever rounding the program sets.
        int decimals = 4;
        const CellRange numberColumn{{0, 1, kNumberColumn}, {0, kRows, kNumberColumn}};
        EXPECT_EQ(AreaPropertyOp(*table, 1, kDecimalsProperty, decimals, numberColumn), 0);
        if (varAreaKind != ReportLayout::VarArea::kNone) {
            int kind = varAreaKind;
            int start = kVarStart;
            int capacity = kVarCapacity;
            EXPECT_EQ(table->AccessVarArea(1, kind, start, capacity), 0);
        }
        EXPECT_EQ(table->LeaveFormatState(0), 0);
        EXPECT_EQ(table->File().SetPageCount(pages), 0);
        if (pages > 0) {
            EXPECT_EQ(table->SetCurrentPage(1), 0);
        }
        m_shell.table = table;
        m_pInterpreter->SetCurrentDocument(m_shell.document);
        m_pInterpreter->SetCurrentTable(table);
        return table;
    }

    // The records in use on `page`.
    static void UseRecords(CTable& table, quint32 page, int count)
    {
        const quint32 kept = table.GetCurrentPage();
        ASSERT_EQ(table.SetCurrentPage(page), 0);
        ASSERT_EQ(table.AccessVarAreaUsed(1, count), 0);
        ASSERT_EQ(table.SetCurrentPage(kept), 0);
    }

    static void SetNumber(CTable& table, int row, int col, quint32 page, double value)
    {
        ASSERT_EQ(table.SetCellValue(CellValue::OfNumber(value), row, col, page, false), 0);
    }
    static void SetText(CTable& table, int row, int col, quint32 page, const QString& text)
    {
        ASSERT_EQ(table.SetCellValue(CellValue::OfText(text), row, col, page, false), 0);
    }
    static CellValue ValueAt(CTable& table, int row, int col, quint32 page)
    {
        CellValue value;
        EXPECT_EQ(table.GetCellValue(value, row, col, page), TableStatus::kOk);
        return value;
    }
    // The texts of column B in `row` over the pages 1..n, "-" for an empty cell.
    static QStringList TextsOverPages(CTable& table, int row)
    {
        QStringList texts;
        for (quint32 page = 1; page <= table.GetPageCount(); ++page) {
            const CellValue value = ValueAt(table, row, kTextColumn, page);
            texts << (value.type == CellValue::Text ? value.text : QStringLiteral("-"));
        }
        return texts;
    }

    std::vector<Exchange> m_exchanges;
    int m_exchangeResult = 0; // what the exchange answers; 0 exchanges

private:
    // The test's stand-in for the table's exchange of pages and variable-area lines: it moves every value and
    // keyword of the two pages, or the values of two lines on the current page.
    int ExchangeByValues(CTable& table, int first, int second, int kind)
    {
        m_exchanges.push_back({first, second, kind});
        if (m_exchangeResult != 0)
            return m_exchangeResult;
        if (kind == CSortCommand::kPages) {
            for (int row = 1; row <= kRows; ++row)
                for (int col = 1; col <= kColumns; ++col)
                    SwapCells(table, {row, col, quint32(first)}, {row, col, quint32(second)});
            namespace Kind = ReportLayout::KeywordKind;
            const int custom = table.File().IsCustomKeywordNumeric() ? Kind::kCustom : Kind::kCustomText;
            for (int keyword : {Kind::kUnitName, Kind::kUnitNumber, Kind::kYear, Kind::kQuarter, Kind::kMonth,
                                Kind::kDay, custom}) {
                CellValue a;
                CellValue b;
                EXPECT_EQ(table.GetPageKeyword(keyword, a, quint32(first)), TableStatus::kOk);
                EXPECT_EQ(table.GetPageKeyword(keyword, b, quint32(second)), TableStatus::kOk);
                EXPECT_EQ(table.SetPageKeyword(keyword, b, quint32(first), false), TableStatus::kOk);
                EXPECT_EQ(table.SetPageKeyword(keyword, a, quint32(second), false), TableStatus::kOk);
            }
            return 0;
        }
        const quint32 page = table.GetCurrentPage();
        const int across = kind == CSortCommand::kRows ? kColumns : kRows;
        for (int other = 1; other <= across; ++other) {
            if (kind == CSortCommand::kRows)
                SwapCells(table, {first, other, page}, {second, other, page});
            else
                SwapCells(table, {other, first, page}, {other, second, page});
        }
        return 0;
    }

    static void SwapCells(CTable& table, std::tuple<int, int, quint32> a, std::tuple<int, int, quint32> b)
    {
        const auto [rowA, colA, pageA] = a;
        const auto [rowB, colB, pageB] = b;
        CellValue first;
        CellValue second;
        if (table.GetCellValue(first, rowA, colA, pageA) != 0 || table.GetCellValue(second, rowB, colB, pageB) != 0)
            return;
        EXPECT_EQ(table.SetCellValue(second, rowA, colA, pageA, false), TableStatus::kOk);
        EXPECT_EQ(table.SetCellValue(first, rowB, colB, pageB, false), TableStatus::kOk);
    }
};
