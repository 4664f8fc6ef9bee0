// Workbooks that other programs made (.xlsx and .xls written by ssconvert) read into reports with their formats,
// and the import's rules for damaged files, sheet choice and limits.
#include "ExchangeFixture.h"

#include "exchange/ExcelPageSaves.h"
#include "exchange/ExcelTransfer.h"
#include "exchange/WorkbookModel.h"
#include "exchange/XlsReader.h"
#include "exchange/XlsxReader.h"

#include <QFile>

namespace {

using namespace AreaProperty;

// A workbook of two sheets made by openpyxl: "Data" with a bold merged title over A1:C1, a thick bottom border
// under it, numbers of the format #,##0.00 with a thin right border in B2:B3, a right-aligned red Arial text
// in C2, column A 20 characters wide and row 2 24 points high; "Other" holds 7 in C3.
const QString kMakeWorkbook = QStringLiteral(R"PY(
import sys, openpyxl
from openpyxl.styles import Font, Border, Side, Alignment
book = openpyxl.Workbook()
ws = book.active
ws.title = "Data"
ws["A1"] = "标题"
ws["A1"].font = Font(name="黑体", bold=True, sz=16)
ws.merge_cells("A1:C1")
for col in "ABC":
    ws[col + "1"].border = Border(bottom=Side(style="thick"))
ws["B2"] = 1234.5
ws["B3"] = -2
for ref in ("B2", "B3"):
    ws[ref].number_format = "#,##0.00"
    ws[ref].border = Border(right=Side(style="thin"))
ws["C2"] = "说明"
ws["C2"].font = Font(name="Arial", color="FFFF0000", italic=True)
ws["C2"].alignment = Alignment(horizontal="right", vertical="top")
ws.column_dimensions["A"].width = 20
ws.row_dimensions[2].height = 24
other = book.create_sheet("Other")
other["C3"] = 7
book.save(sys.argv[1])
)PY");

// Both readers are held to one set of expectations, so the .xlsx and the .xls path must give the
// same report from the same source workbook.
class ExcelImportTest : public ExchangeFixture
{
protected:
    // openpyxl writes the source and ssconvert rewrites it, so the import reads ssconvert's output
    // and not openpyxl's. The extension of the target picks the format: "xls" gives made.xls. A
    // failing program adds a test failure, but the path is still returned.
    QString MadeBySsconvert(const QString& extension)
    {
        const QString source = PathOf(QStringLiteral("openpyxl.xlsx"));
        Python(kMakeWorkbook, {source});
        const QString target = PathOf(QStringLiteral("made.") + extension);
        Run(QStringLiteral("ssconvert"), {source, target});
        return target;
    }

    // Takes the values first and enters format state afterwards for the property checks. Expects
    // the workbook of kMakeWorkbook; any other content fails at the sheet count or at the first
    // value.
    void ExpectImportedFormats(const QString& path)
    {
        auto table = OpenTable(QStringLiteral("imported.rep"));
        // {1, 1} brings in both sheets, as the page count of 2 shows, while {2, 2} in the test of
        // one chosen sheet takes the second alone.
        CExcelTransfer::SetSheetChooser([](int count, CExcelTransfer::SheetChoice& choice) {
            EXPECT_EQ(count, 2);
            choice = {1, 1};
            return true;
        });
        ASSERT_TRUE(ExcelPageSaves::ImportWorkbook(path, *table));
        // The chooser is set through a static call and not on the table, so it is taken away again
        // once the import is done.
        CExcelTransfer::SetSheetChooser({});

        ASSERT_EQ(table->GetPageCount(), 2u);
        EXPECT_EQ(ValueAt(*table, 2, 2, 1).number, 1234.5);
        EXPECT_EQ(ValueAt(*table, 3, 2, 1).number, -2);
        EXPECT_EQ(ValueAt(*table, 2, 3, 1).text, QStringLiteral("说明"));
        EXPECT_EQ(ValueAt(*table, 3, 3, 2).number, 7); // sheet 2 is page 2
        CellRange combined;
        // Asks from C1, the last cell of the merge, and expects the whole of A1:C1 back.
        ASSERT_EQ(table->GetCombinedArea(At(1, 3), combined), 1);
        EXPECT_TRUE(combined.SameArea(Area(1, 1, 1, 3)));

        ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
        EXPECT_EQ(Get(*table, kFontStyle, 1, 1), 1);
        EXPECT_EQ(Get(*table, kFontFace, 1, 1), 2); // 黑体
        EXPECT_EQ(Get(*table, kFontSize, 1, 1), 5); // 16 points
        EXPECT_EQ(Get(*table, kBottomLine, 1, 1), 6); // thick
        // The one number format #,##0.00 arrives as two properties: the thousands separator here
        // and 2 decimals below.
        EXPECT_EQ(Get(*table, kThousands, 2, 2), 1);
        EXPECT_EQ(Get(*table, kDecimals, 2, 2), 2);
        EXPECT_EQ(Get(*table, kRightLine, 2, 2), 1);
        EXPECT_EQ(Get(*table, kFontFace, 2, 3), 9); // Arial
        // Style 2 is italic, where the bold title above has 1.
        EXPECT_EQ(Get(*table, kFontStyle, 2, 3), 2);
        EXPECT_EQ(Get(*table, kForeColor, 2, 3), 14); // red
        EXPECT_EQ(Get(*table, kHAlign, 2, 3), 3);
        EXPECT_EQ(Get(*table, kVAlign, 2, 3), 1);
        // Type 2 marks a character cell, taken from the text content of C2.
        EXPECT_EQ(Get(*table, kDataType, 2, 3), 2);
        qint16 width = 0;
        // The first argument 0 reads and 1 would write; the second is 1 for a column and 0 for a
        // row.
        EXPECT_EQ(table->AccessRowColSize(0, 1, 1, width), TableStatus::kOk);
        // The tolerance accepts 104 to 116, about one character more or less than 20.
        EXPECT_NEAR(width, 110, 6); // 20 characters x 5.5
        qint16 height = 0;
        EXPECT_EQ(table->AccessRowColSize(0, 0, 2, height), TableStatus::kOk);
        EXPECT_EQ(height, 24);
    }
};

TEST_F(ExcelImportTest, AnXlsxOfSsconvertImportsWithItsFormats)
{
    ExpectImportedFormats(MadeBySsconvert(QStringLiteral("xlsx")));
}

TEST_F(ExcelImportTest, AnXlsOfSsconvertImportsWithItsFormats)
{
    ExpectImportedFormats(MadeBySsconvert(QStringLiteral("xls")));
}

// The number of the page does not follow the number of the sheet: the 7 of "Other" is on page 2
// when both sheets are imported, but on page 1 here.
TEST_F(ExcelImportTest, OneChosenSheetGoesToPageOne)
{
    const QString path = MadeBySsconvert(QStringLiteral("xlsx"));
    auto table = OpenTable(QStringLiteral("one.rep"));
    CExcelTransfer::SetSheetChooser([](int, CExcelTransfer::SheetChoice& choice) {
        choice = {2, 2};
        return true;
    });
    ASSERT_TRUE(ExcelPageSaves::ImportWorkbook(path, *table));
    CExcelTransfer::SetSheetChooser({});
    ASSERT_EQ(table->GetPageCount(), 1u);
    EXPECT_EQ(ValueAt(*table, 3, 3, 1).number, 7);
}

// Each file fails at a different point: the first has the signature of a zip but no archive behind
// it, the second lacks even the signature of a compound file.
TEST_F(ExcelImportTest, DamagedAndForeignFilesAreRefusedAndTheTableKeepsItsSize)
{
    const QString damaged = PathOf(QStringLiteral("damaged.xlsx"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PK\x03\x04 this is no zip");
    file.close();
    const QString text = PathOf(QStringLiteral("text.xls"));
    QFile plain(text);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("no compound file");
    plain.close();

    for (const QString& path : {damaged, text}) {
        auto table = NewFormat(3, 3, QStringLiteral("kept.rep"));
        EXPECT_FALSE(ExcelPageSaves::ImportWorkbook(path, *table));
        // Still 3 rows, so a refused import must not have resized the table before it found the
        // damage.
        EXPECT_EQ(table->File().GetRowCount(), 3);
        EXPECT_TRUE(QFile::exists(path));
        // The table is released before its file is removed, so the next pass makes a new kept.rep
        // and does not open the one of this pass.
        table.reset();
        QFile::remove(PathOf(QStringLiteral("kept.rep")));
    }
    // The readers are also called without the import around them. The .xls reader must name the
    // exact reason, the .xlsx reader just has to return something other than Ok.
    CWorkbookModel book;
    EXPECT_EQ(CXlsReader::Read(text, book), CXlsReader::Result::NotAWorkbook);
    EXPECT_NE(CXlsxReader::Read(damaged, book), CXlsxReader::Result::Ok);
}

// The used range runs from C3 to row 12000, column 300. Its start must not be moved to A1, and its
// end is cut to 9999 rows and 255 columns, so the text in the far corner falls outside the table.
TEST_F(ExcelImportTest, TheUsedRangeKeepsItsPositionAndIsClampedToTheTable)
{
    CExcelTransfer transfer;
    const QString path = PathOf(QStringLiteral("far.xlsx"));
    transfer.CreateWorkbook(path);
    ASSERT_TRUE(transfer.AddWorksheet(QStringLiteral("s"), 1));
    transfer.Workbook()->Sheet(1).SetNumber(3, 3, 5);
    transfer.Workbook()->Sheet(1).SetText(12000, 300, QStringLiteral("far"));
    transfer.SaveWorkbook();
    // The workbook has to be saved and closed before the import opens the same path.
    ASSERT_TRUE(transfer.CloseWorkbook());

    auto table = OpenTable(QStringLiteral("far.rep"));
    ASSERT_TRUE(ExcelPageSaves::ImportWorkbook(path, *table));
    EXPECT_EQ(table->File().GetRowCount(), 9999);
    EXPECT_EQ(table->File().GetColumnCount(), 255);
    EXPECT_EQ(ValueAt(*table, 3, 3, 1).number, 5);
    // A1 lies before the used range and stays empty; a range shifted to the origin would put the 5
    // here.
    EXPECT_TRUE(ValueAt(*table, 1, 1, 1).IsEmpty());
}

} // namespace
