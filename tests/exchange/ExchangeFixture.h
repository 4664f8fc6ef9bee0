#pragma once
// Report tables in a temporary folder for the tests of the exchange files, and the outside programs that
// read our files back (ssconvert, openpyxl, wks2csv, xmllint).
#include "model/AreaPropertyOp.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/TableStructure.h"
#include "tests/model/ServiceScope.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <memory>

class ExchangeFixture : public ::testing::Test
{
protected:
    void SetUp() override { m_services.UseTableServices(); }

    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    static CellRange Area(int firstRow, int firstCol, int lastRow, int lastCol)
    {
        return {{0, qint16(firstRow), qint16(firstCol)}, {0, qint16(lastRow), qint16(lastCol)}};
    }
    static CellRange At(int row, int col) { return Area(row, col, row, col); }

    std::unique_ptr<CTable> OpenTable(const QString& name)
    {
        TableOpening opening = CTable::Open(PathOf(name));
        if (!opening.table)
            ADD_FAILURE() << "opening failed with " << opening.status;
        return std::move(opening.table);
    }

    // A table of `rows` x `columns` in format state.
    std::unique_ptr<CTable> NewFormat(int rows, int columns, const QString& name = QStringLiteral("report.rep"))
    {
        auto table = OpenTable(name);
        EXPECT_EQ(table->EnterFormatState(), TableStatus::kOk);
        EXPECT_EQ(table->File().SetRowCount(rows), TableStatus::kOk);
        EXPECT_EQ(table->File().SetColumnCount(columns), TableStatus::kOk);
        return table;
    }

    static void Set(CTable& table, quint32 property, int value, const CellRange& area)
    {
        ASSERT_EQ(AreaPropertyOp(table, 1, property, value, area), TableStatus::kOk) << property;
    }
    static int Get(CTable& table, quint32 property, int row, int col)
    {
        int value = -1;
        EXPECT_EQ(AreaPropertyOp(table, 0, property, value, At(row, col)), TableStatus::kOk);
        return value;
    }

    static void SetFixedText(CTable& table, int row, int col, const QString& text)
    {
        Set(table, AreaProperty::kDataType, 3, At(row, col));
        int storedRow = 0, storedCol = 0;
        ASSERT_TRUE(table.File().MapToStoredCell(row, col, storedRow, storedCol));
        table.File().SetTableStyleText(storedRow, storedCol, text);
    }

    static CellValue ValueAt(CTable& table, int row, int col, quint32 page)
    {
        CellValue value;
        EXPECT_EQ(table.GetCellValue(value, row, col, page), TableStatus::kOk);
        return value;
    }

    // The sample report of the export tests: 3 pages of 6 rows x 4 columns.
    //   row 1: "资产负债表" combined over A1:D1, bold, 14 points, centred, with a thick bottom line
    //   row 2: "项目", "金额", "比例", "备注" (fixed texts), C2 carries the year keyword cell? no: D6 does
    //   rows 3-5: A the item text (fixed), B numbers with 2 decimals and thousands, C percents, D page texts
    //   row 6: "合计" and the sums; the year keyword sits in D6
    // Lines: thin grid on A2:D6, dashed right edge of column D; the top edge of column 1 is 1.
    std::unique_ptr<CTable> SampleReport(const QString& name = QStringLiteral("sample.rep"))
    {
        using namespace AreaProperty;
        auto table = NewFormat(6, 4, name);
        CTable& t = *table;
        EXPECT_EQ(t.CombineCells(Area(1, 1, 1, 4)), TableStatus::kOk);
        SetFixedText(t, 1, 1, QStringLiteral("资产负债表"));
        Set(t, kFontStyle, 1, At(1, 1));
        Set(t, kFontSize, 4, At(1, 1));
        Set(t, kHAlign, 2, At(1, 1));
        Set(t, kForeColor, 12, At(1, 1));
        const QStringList heads = {QStringLiteral("项目"), QStringLiteral("金额"), QStringLiteral("比例"),
                                   QStringLiteral("备注")};
        for (int col = 1; col <= 4; ++col)
            SetFixedText(t, 2, col, heads[col - 1]);
        for (int row = 3; row <= 6; ++row) {
            SetFixedText(t, row, 1, row == 6 ? QStringLiteral("合计") : QStringLiteral("项目%1").arg(row - 2));
            Set(t, kDataType, 1, At(row, 2));
            Set(t, kDataType, 1, At(row, 3));
            Set(t, kDataType, 2, At(row, 4));
        }
        Set(t, kDecimals, 2, Area(3, 2, 6, 2));
        Set(t, kThousands, 1, Area(3, 2, 6, 2));
        Set(t, kHAlign, 3, Area(3, 2, 6, 2));
        Set(t, kDecimals, 4, Area(3, 3, 6, 3));
        Set(t, kPercent, 1, Area(3, 3, 6, 3));
        Set(t, kFontFace, 9, Area(3, 4, 6, 4)); // Arial
        Set(t, kFontStyle, 2, Area(3, 4, 6, 4)); // italic
        Set(t, kBackColor, 9, Area(6, 1, 6, 4)); // yellow
        EXPECT_EQ(t.SetAreaLines(Area(2, 1, 6, 4), 1, 0), TableStatus::kOk);
        EXPECT_EQ(t.SetAreaLines(Area(2, 1, 6, 4), 1, 3), TableStatus::kOk);
        EXPECT_EQ(t.SetAreaLines(Area(1, 1, 1, 4), 6, 7), TableStatus::kOk);
        EXPECT_EQ(t.SetAreaLines(Area(2, 4, 6, 4), 2, 9), TableStatus::kOk);
        qint16 height = 30;
        EXPECT_EQ(t.AccessRowColSize(1, 0, 1, height), TableStatus::kOk);
        qint16 width = 110;
        EXPECT_EQ(t.AccessRowColSize(1, 1, 1, width), TableStatus::kOk);
        int keywordRow = 6, keywordCol = 4;
        EXPECT_EQ(t.AccessKeywordCell(1, ReportLayout::KeywordKind::kYear, keywordRow, keywordCol), TableStatus::kOk);
        EXPECT_EQ(t.LeaveFormatState(0), TableStatus::kOk);
        EXPECT_EQ(t.AppendRowsColsPages(3, TableStructure::kPages), TableStatus::kOk);
        for (quint32 page = 1; page <= 3; ++page) {
            double total = 0;
            for (int row = 3; row <= 5; ++row) {
                const double amount = page * 1000.0 + row * 1.25;
                total += amount;
                EXPECT_EQ(t.SetCellValue(CellValue::OfNumber(amount), row, 2, page, false), TableStatus::kOk);
                EXPECT_EQ(t.SetCellValue(CellValue::OfNumber(0.25 * (row - 2)), row, 3, page, false), TableStatus::kOk);
                EXPECT_EQ(t.SetCellValue(CellValue::OfText(QStringLiteral("第%1页 <a&b>").arg(page)), row, 4, page, false),
                          TableStatus::kOk);
            }
            EXPECT_EQ(t.SetCellValue(CellValue::OfNumber(total), 6, 2, page, false), TableStatus::kOk);
            EXPECT_EQ(t.SetPageKeyword(ReportLayout::KeywordKind::kYear, CellValue::OfNumber(2023 + page), page, false),
                      TableStatus::kOk);
        }
        return table;
    }

    // Runs a program; its standard output, or a failure with what it said.
    static QString Run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(120000);
        if (exitCode)
            *exitCode = process.exitCode();
        else if (process.exitCode() != 0)
            ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Runs a Python script with the system's interpreter (where python3-openpyxl lives).
    static QString Python(const QString& script, const QStringList& arguments = {})
    {
        return Run(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    }

    ServiceScope m_services;
    QTemporaryDir m_dir;
};
