#pragma once
// A report table in a temporary folder for the tests of the table's format and page operations.
#include "model/Table.h"
#include "model/TableStatus.h"
#include "tests/model/ServiceScope.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

class TableOpsFixture : public ::testing::Test
{
protected:
    static constexpr int kNumeric = 1;
    static constexpr int kCharacter = 2;
    static constexpr int kTableStyle = 3;

    void SetUp() override { m_services.UseTableServices(); }

    QString PathOf(const QString& name) const { return m_Dir.filePath(name); }

    std::unique_ptr<CTable> Open(const QString& name = QStringLiteral("report.rep"))
    {
        TableOpening opening = CTable::Open(PathOf(name));
        if (!opening.table)
            ADD_FAILURE() << "opening failed with " << opening.status;
        return std::move(opening.table);
    }

    // A new report of 10 rows and 5 columns: column 1 numeric, column 2 of characters, and
    // `pages` pages, left in data state.
    std::unique_ptr<CTable> NewReport(quint32 pages, const QString& name = QStringLiteral("report.rep"))
    {
        auto table = Open(name);
        EXPECT_EQ(table->EnterFormatState(), TableStatus::kOk);
        EXPECT_EQ(table->File().SetRowCount(10), TableStatus::kOk);
        EXPECT_EQ(table->File().SetColumnCount(5), TableStatus::kOk);
        for (int row = 1; row <= 10; ++row) {
            SetType(*table, row, 1, kNumeric);
            SetType(*table, row, 2, kCharacter);
        }
        EXPECT_EQ(table->LeaveFormatState(0), TableStatus::kOk);
        if (pages > 0) {
            EXPECT_EQ(table->File().SetPageCount(pages), TableStatus::kOk);
        }
        return table;
    }

    static CellRange Area(int firstRow, int firstCol, int lastRow, int lastCol)
    {
        return {{0, qint16(firstRow), qint16(firstCol)}, {0, qint16(lastRow), qint16(lastCol)}};
    }
    static CellRange At(int row, int col) { return Area(row, col, row, col); }

    static void SetType(CTable& table, int row, int col, int type)
    {
        ASSERT_EQ(table.File().SetCellType(row, col, type), TableStatus::kOk);
    }

    static void SetNumber(CTable& table, int row, int col, quint32 page, double value)
    {
        ASSERT_EQ(table.SetCellValue(CellValue::OfNumber(value), row, col, page, false), TableStatus::kOk);
    }
    static void SetText(CTable& table, int row, int col, quint32 page, const QString& text)
    {
        ASSERT_EQ(table.SetCellValue(CellValue::OfText(text), row, col, page, false), TableStatus::kOk);
    }
    static CellValue ValueAt(CTable& table, int row, int col, quint32 page)
    {
        CellValue value;
        EXPECT_EQ(table.GetCellValue(value, row, col, page), TableStatus::kOk);
        return value;
    }

    // Flushes, closes and opens the report again.
    std::unique_ptr<CTable> Reopen(std::unique_ptr<CTable> table, const QString& name = QStringLiteral("report.rep"))
    {
        EXPECT_EQ(table->Flush(), TableStatus::kOk);
        table.reset();
        return Open(name);
    }

    ServiceScope m_services;
    QTemporaryDir m_Dir;
};

// A new report of NewReport's format with `Pages()` pages, in format state.
class FormatStateFixture : public TableOpsFixture
{
protected:
    void SetUp() override
    {
        TableOpsFixture::SetUp();
        m_Table = NewReport(Pages());
        ASSERT_EQ(m_Table->EnterFormatState(), TableStatus::kOk);
    }
    virtual quint32 Pages() const { return 1; }

    std::unique_ptr<CTable> m_Table;
};
