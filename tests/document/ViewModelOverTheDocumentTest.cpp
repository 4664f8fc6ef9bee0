// The report document answers the view as the in-memory model of the view tests does: one report is described
// once, written as a real report file and opened as a document, set on the in-memory model, and every answer
// about its size, variable area, cells, combined cells and tick lines is compared.
#include "tests/document/DocumentRoadFixture.h"
#include "tests/fakes/FakeReportViewModel.h"

#include "model/AreaPropertyOp.h"

namespace {

// A format of 8 rows and 4 columns (A to C numeric, D characters) whose row 3 (0-based) is a variable area of
// 3 records, 2 of them in use on page 1: the expanded table has rows 0-2, records at rows 3-5, then rows 6-9.
constexpr int kFormatRows = 8;
constexpr int kColumns = 4;
constexpr int kTextColumn = 3;
// Rows and columns in these constants are 0-based; calls on CTable need them plus one.
constexpr int kVarStart = 3;
constexpr int kVarLength = 3;
constexpr int kUsedRecords = 2;
// The one format line of the area turns into three records: 8 + 3 - 1 = 10 rows.
constexpr int kExpandedRows = kFormatRows + kVarLength - 1;

// Takes a 0-based row of the expanded table. Only row 5 gives false: it lies in the area, and 5 -
// 3 = 2 is not below the 2 records in use.
bool IsPresent(int row)
{
    return row < kVarStart || row >= kVarStart + kVarLength || row - kVarStart < kUsedRecords;
}

// Gives each cell its own number, so a mixed-up row or column shows: row 4, column 1 holds 41.5.
// Columns stay below 10, so no two cells share a value.
double NumberAt(int row, int column)
{
    return 10 * row + column + 0.5;
}

// The row number inside the text is the 0-based one, and the Chinese characters make the file road
// carry more than ASCII.
QString TextAt(int row)
{
    return QStringLiteral("第%1行").arg(row);
}

// B1:C1, A8:A9, and B:C on the line of the variable area, repeated with every record.
QList<CellRect> CombinedCells()
{
    // Rows are counted in the expanded table: 0-based rows 7 and 8 lie behind the area, and row 8
    // does not exist among the 8 format rows.
    QList<CellRect> cells{{0, 1, 0, 2}, {7, 0, 8, 0}};
    for (int record = 0; record < kVarLength; ++record)
        cells.append({kVarStart + record, 1, kVarStart + record, 2});
    return cells;
}

const CellRect kTickLines{1, 1, 2, 1}; // B2:B3

// Turns a 0-based rectangle into the 1-based range that CTable takes: the tick lines {1, 1, 2, 1}
// become rows 2 to 3 of column 2.
CellRange OneBased(const CellRect& rect)
{
    return {{0, qint16(rect.firstRow + 1), qint16(rect.firstCol + 1)},
            {0, qint16(rect.lastRow + 1), qint16(rect.lastCol + 1)}};
}

class ViewModelOverTheDocumentTest : public DocumentRoadTest
{
protected:
    // Sets the fields of the in-memory model directly, from the same constants and helpers that
    // OpenDescribedReport uses. A change to one description has to be made in the other as well,
    // or the comparison fails.
    void DescribeFake()
    {
        fake.dataState = true;
        fake.currentPage = 1;
        fake.pageCount = 1;
        fake.rows = kFormatRows;
        fake.cols = kColumns;
        // The model keeps the number of used records less one, so 2 records are given as 1,
        // whereas AccessVarAreaUsed further down takes the 2 itself.
        fake.varArea = {VarAreaInfo::Rows, kVarLength, kVarStart, kUsedRecords - 1};
        fake.combined = CombinedCells();
        fake.hasTickLines = true;
        fake.tickLines = kTickLines;
        for (int row = 0; row < kExpandedRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                CFakeReportViewModel::Cell& cell = fake.At(row, column);
                cell.type = column == kTextColumn ? 2 : 1;
                // The type is set before this check, so the unused record in row 5 has cell types
                // but no value.
                if (!IsPresent(row))
                    continue;
                if (column == kTextColumn) {
                    cell.text = TextAt(row);
                } else {
                    cell.hasNumber = true;
                    cell.number = NumberAt(row, column);
                }
            }
    }

    // Writes the described report and opens it. The first callback builds the format and the
    // second fills the data of a page; the order matters because the cell positions of the second
    // are those of the expanded table.
    CZaqsDoc* OpenDescribedReport()
    {
        const QString path = MakeReport(
            QStringLiteral("described.rep"), kFormatRows, kColumns, 1, {},
            [](CTable& table) {
                for (int row = 1; row <= kFormatRows; ++row) {
                    for (int column = 1; column <= kColumns; ++column) {
                        // The loop counts from 1 while kTextColumn counts from 0, so column 4 is
                        // the text column.
                        const int type = column == kTextColumn + 1 ? CellValue::Text : CellValue::Number;
                        EXPECT_EQ(table.File().SetCellType(row, column, type), 0);
                    }
                    // Two decimals, so that the halves read back as written.
                    int decimals = 2;
                    // Here kTextColumn is used as a 1-based column, where 3 is the last numeric
                    // one: the range covers A to C and leaves out D.
                    EXPECT_EQ(AreaPropertyOp(table, 1, AreaProperty::kDecimals, decimals,
                                             CellRange{{0, qint16(row), 1}, {0, qint16(row), kTextColumn}}),
                              0);
                }
                int kind = ReportLayout::VarArea::kRows;
                int start = kVarStart + 1;
                int count = kVarLength;
                // The first argument 1 stores the three values. The area has to exist before the
                // cells are combined, because the pair A8:A9 ends in row 9 and the format alone
                // has 8 rows.
                EXPECT_EQ(table.AccessVarArea(1, kind, start, count), 0);
                for (const CellRect& cell : CombinedCells()) {
                    // Of the three B:C pairs in the area only the one in row 3 is combined; those
                    // in rows 4 and 5 are skipped. The table itself has to repeat it for the
                    // records, and the comparison checks that it does.
                    if (cell.firstRow <= kVarStart || cell.firstRow >= kVarStart + kVarLength) {
                        EXPECT_EQ(table.CombineCells(OneBased(cell)), 0);
                    }
                }
            },
            [](CTable& table, quint32 page) {
                int used = kUsedRecords;
                EXPECT_EQ(table.AccessVarAreaUsed(1, used), 0);
                CellRange ticked = OneBased(kTickLines);
                EXPECT_EQ(table.AccessPageTickLines(1, ticked, page), 0);
                for (int row = 0; row < kExpandedRows; ++row) {
                    if (!IsPresent(row))
                        continue;
                    for (int column = 0; column < kColumns; ++column) {
                        const CellValue value = column == kTextColumn ? CellValue::OfText(TextAt(row))
                                                                      : CellValue::OfNumber(NumberAt(row, column));
                        EXPECT_EQ(table.SetCellValue(value, row + 1, column + 1, page, false), 0);
                    }
                }
            });
        return Open(path);
    }

    CFakeReportViewModel fake;
};

TEST_F(ViewModelOverTheDocumentTest, TheDocumentAnswersAsTheInMemoryModel)
{
    DescribeFake();
    CZaqsDoc* document = OpenDescribedReport();
    ASSERT_NE(document, nullptr);
    // Both sides are read through the same interface, so each line makes the identical call on the
    // document and on the model.
    const IReportViewModel& real = *document;
    const IReportViewModel& held = fake;

    EXPECT_EQ(real.HasTable(), held.HasTable());
    EXPECT_EQ(real.IsDataState(), held.IsDataState());
    EXPECT_EQ(real.GetCurrentPage(), held.GetCurrentPage());
    EXPECT_EQ(real.GetPageCount(), held.GetPageCount());
    int realRows = 0, realCols = 0, heldRows = 0, heldCols = 0;
    // The return values are compared as well as the sizes handed back, since the view may depend
    // on either.
    EXPECT_EQ(real.GetTableSize(realRows, realCols), held.GetTableSize(heldRows, heldCols));
    EXPECT_EQ(std::pair(realRows, realCols), std::pair(heldRows, heldCols));
    EXPECT_EQ(real.GetExpandedTableSize(realRows, realCols), held.GetExpandedTableSize(heldRows, heldCols));
    EXPECT_EQ(std::pair(realRows, realCols), std::pair(heldRows, heldCols));
    const VarAreaInfo realArea = real.GetVarAreaInfo();
    const VarAreaInfo heldArea = held.GetVarAreaInfo();
    EXPECT_EQ(realArea.kind, heldArea.kind);
    EXPECT_EQ(realArea.repeatCount, heldArea.repeatCount);
    EXPECT_EQ(realArea.firstLine, heldArea.firstLine);
    EXPECT_EQ(realArea.usedMinusOne, heldArea.usedMinusOne);
    CellRect realTicks, heldTicks;
    EXPECT_EQ(real.GetPageTickLines(realTicks), held.GetPageTickLines(heldTicks));
    EXPECT_EQ(realTicks, heldTicks);
    // Neither description sets a height or a width, so these two lines compare the defaults of
    // both sides.
    EXPECT_EQ(real.GetRowHeight(0), held.GetRowHeight(0)) << "a new report's row height";
    EXPECT_EQ(real.GetColumnWidth(0), held.GetColumnWidth(0)) << "a new report's column width";

    for (int row = 0; row < kExpandedRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
            CellRect realCombined, heldCombined;
            // Combined cells are compared before unused records are skipped: row 5 holds no value
            // but must still show its B:C pair.
            ASSERT_EQ(real.GetCombinedCellRange(row, column, realCombined),
                      held.GetCombinedCellRange(row, column, heldCombined));
            EXPECT_EQ(realCombined, heldCombined);
            EXPECT_EQ(real.IsCombinedCell(row, column), held.IsCombinedCell(row, column));
            if (!IsPresent(row))
                continue; // a record beyond those in use holds no value
            EXPECT_EQ(real.GetCellType(row, column), held.GetCellType(row, column));
            // Both start from 0, so the values also agree where neither side hands out a number.
            // Numbers are asked of text cells too, and texts of numeric cells, so refusals have to
            // match as well.
            double realNumber = 0, heldNumber = 0;
            EXPECT_EQ(real.GetNumericCellValue(row, column, realNumber),
                      held.GetNumericCellValue(row, column, heldNumber));
            // An exact comparison is fine because the written numbers end in .5, which a double
            // holds without rounding.
            EXPECT_EQ(realNumber, heldNumber);
            QString realText, heldText;
            EXPECT_EQ(real.GetCharCellText(row, column, realText), held.GetCharCellText(row, column, heldText));
            EXPECT_EQ(realText, heldText);
        }
}

} // namespace
