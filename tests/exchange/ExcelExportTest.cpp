// Report pages written as .xlsx: what openpyxl and ssconvert read of them, and what comes back in.
#include "ExchangeFixture.h"

#include "exchange/ExcelPageSaves.h"
#include "exchange/ExcelTransfer.h"
#include "exchange/WorkbookModel.h"
#include "exchange/XlsxReader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace AreaProperty;

// Dumps what openpyxl reads: sheet names, merges, widths, heights and the cells asked for.
const QString kOpenpyxlDump = QStringLiteral(R"PY(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
def rgb(color):
    return color.rgb if color is not None and isinstance(color.rgb, str) else None
out = {"sheets": book.sheetnames, "cells": {}}
ws = book[book.sheetnames[0]]
out["merges"] = sorted(str(m) for m in ws.merged_cells.ranges)
out["widthA"] = ws.column_dimensions["A"].width
out["height1"] = ws.row_dimensions[1].height
for ref in sys.argv[2:]:
    c = ws[ref]
    b = c.border
    out["cells"][ref] = {
        "value": c.value, "format": c.number_format, "font": c.font.name, "size": c.font.sz,
        "bold": bool(c.font.b), "italic": bool(c.font.i), "color": rgb(c.font.color),
        "fill": rgb(c.fill.fgColor) if c.fill.fill_type == "solid" else None,
        "left": b.left.style, "right": b.right.style, "top": b.top.style, "bottom": b.bottom.style,
        "horizontal": c.alignment.horizontal}
print(json.dumps(out))
)PY");

class ExcelExportTest : public ExchangeFixture
{
protected:
    // Runs the dump script on the workbook and returns its JSON. Only the cells passed in `cells`
    // are in the answer, so a test has to list each one it looks at. Output that is not JSON gives
    // an empty object, and the comparisons then fail on missing values.
    QJsonObject ReadWithOpenpyxl(const QString& path, const QStringList& cells)
    {
        const QString output = Python(kOpenpyxlDump, QStringList{path} + cells);
        return QJsonDocument::fromJson(output.toUtf8()).object();
    }
};

TEST_F(ExcelExportTest, ThreePagesReadByOpenpyxlHaveTheirSheetsFormatsLinesFontsAndSizes)
{
    auto table = SampleReport();
    const QString path = PathOf(QStringLiteral("sample.xlsx"));
    ASSERT_TRUE(ExcelPageSaves::SavePagesToExcel(table.get(), path));

    const QJsonObject book = ReadWithOpenpyxl(path, {"A1", "B1", "A3", "B3", "C3", "D3", "D6", "B6"});
    // One sheet for each page, in page order and named after the page number.
    EXPECT_EQ(book["sheets"].toArray(), (QJsonArray{"第1页", "第2页", "第3页"}));
    EXPECT_EQ(book["merges"].toArray(), QJsonArray{"A1:D1"});
    EXPECT_NEAR(book["widthA"].toDouble(), 20.71, 0.01); // 110 / 5.5 characters and the padding
    EXPECT_EQ(book["height1"].toDouble(), 30);
    const QJsonObject cells = book["cells"].toObject();

    const QJsonObject title = cells["A1"].toObject();
    EXPECT_EQ(title["value"].toString(), QStringLiteral("资产负债表"));
    EXPECT_TRUE(title["bold"].toBool());
    EXPECT_EQ(title["size"].toDouble(), 14);
    EXPECT_EQ(title["horizontal"].toString(), QStringLiteral("center"));
    // openpyxl gives colours as alpha, red, green, blue, so the leading FF is the opacity.
    EXPECT_EQ(title["color"].toString(), QStringLiteral("FF0000FF")); // palette 12, blue
    EXPECT_EQ(title["bottom"].toString(), QStringLiteral("thick"));   // line type 6
    // B1 lies inside the merged A1:D1, so the thick line has to run on along the area and not stop
    // at its first cell.
    EXPECT_EQ(cells["B1"].toObject()["bottom"].toString(), QStringLiteral("thick"));

    const QJsonObject amount = cells["B3"].toObject();
    // Column B of row 3 holds page * 1000 + 3.75, so each page has its own number and a mixed-up
    // page shows at once. The value must arrive as a number, with the grouping left to the format.
    EXPECT_EQ(amount["value"].toDouble(), 1003.75);
    EXPECT_EQ(amount["format"].toString(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(amount["right"].toString(), QStringLiteral("thin"));
    EXPECT_EQ(amount["horizontal"].toString(), QStringLiteral("right"));
    EXPECT_EQ(cells["C3"].toObject()["format"].toString(), QStringLiteral("##0.00%"));
    // The cell keeps the fraction 0.25; the percent format alone makes it show as 25.00%.
    EXPECT_EQ(cells["C3"].toObject()["value"].toDouble(), 0.25);
    EXPECT_EQ(cells["A3"].toObject()["left"].toString(), QStringLiteral("thin"));
    EXPECT_EQ(cells["A3"].toObject()["horizontal"].toString(), QStringLiteral("justify")); // automatic

    const QJsonObject note = cells["D3"].toObject();
    // The characters <, & and > would break the sheet's XML if they were written without escaping.
    EXPECT_EQ(note["value"].toString(), QStringLiteral("第1页 <a&b>"));
    EXPECT_EQ(note["format"].toString(), QStringLiteral("@"));
    EXPECT_EQ(note["font"].toString(), QStringLiteral("Arial"));
    EXPECT_TRUE(note["italic"].toBool());
    EXPECT_EQ(note["right"].toString(), QStringLiteral("dashed"));

    // The year keyword in red, and the yellow fill of the total row.
    EXPECT_EQ(cells["D6"].toObject()["value"].toString(), QStringLiteral("2024 年"));
    EXPECT_EQ(cells["D6"].toObject()["color"].toString(), QStringLiteral("FFFF0000"));
    EXPECT_EQ(cells["B6"].toObject()["fill"].toString(), QStringLiteral("FFFFFF00"));
}

TEST_F(ExcelExportTest, SsconvertReadsTheSheetsMergesAndValues)
{
    auto table = SampleReport();
    const QString path = PathOf(QStringLiteral("sample.xlsx"));
    ASSERT_TRUE(ExcelPageSaves::SavePagesToExcel(table.get(), path));
    const QString csv = PathOf(QStringLiteral("page.csv"));
    // -S writes one file per sheet, and %n becomes the sheet's number counted from 0, so
    // page.csv.1 is the second page.
    Run(QStringLiteral("ssconvert"), {QStringLiteral("-S"), QStringLiteral("--export-type=Gnumeric_stf:stf_csv"), path,
                                      csv + QStringLiteral(".%n")});
    QFile second(csv + QStringLiteral(".1"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(second.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("资产负债表"))) << text.toStdString();
    // The expected line has raw values: 2003.75 without the comma of #,##0.00 and 0.25 instead of
    // 25.00%. The formats are therefore checked through the Gnumeric file below.
    EXPECT_TRUE(text.contains(QStringLiteral("项目1,2003.75,0.25"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2025 年"))) << text.toStdString();

    const QString gnumeric = PathOf(QStringLiteral("sample.gnumeric"));
    Run(QStringLiteral("ssconvert"), {path, gnumeric});
    // A .gnumeric file is gzipped XML, so the script unpacks it and searches the text. Names and
    // merges come out joined by "|", which lets one comparison check the names of all three sheets
    // together with their order.
    const QString dump = Python(QStringLiteral(R"PY(
import gzip, sys, re
text = gzip.open(sys.argv[1]).read().decode()
print("|".join(re.findall(r"<gnm:Name>([^<]*)</gnm:Name>", text)))
print("|".join(re.findall(r"<gnm:Merge>([^<]*)</gnm:Merge>", text)))
print("bold" if 'Bold="1"' in text else "")
print("grouped" if 'Format="#,##0.00"' in text else "")
)PY"),
                                {gnumeric});
    EXPECT_TRUE(dump.contains(QStringLiteral("第1页|第2页|第3页"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("A1:D1"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("bold")));
    EXPECT_TRUE(dump.contains(QStringLiteral("grouped")));
}

// Exports the sample report, imports it into a second table and compares the two. Some values are
// checked against fixed numbers as well, so an error shared by source and copy would still show.
TEST_F(ExcelExportTest, ARoundTripKeepsValuesCombinedCellsLinesFontsAlignmentsAndNumberFlags)
{
    auto source = SampleReport();
    const QString path = PathOf(QStringLiteral("sample.xlsx"));
    ASSERT_TRUE(ExcelPageSaves::SavePagesToExcel(source.get(), path));
    auto back = OpenTable(QStringLiteral("back.rep"));
    ASSERT_TRUE(ExcelPageSaves::ImportWorkbook(path, *back));

    ASSERT_EQ(back->GetPageCount(), 3u);
    for (quint32 page = 1; page <= 3; ++page) {
        // Gives 1003.75, 2003.75 and 3003.75 for the three pages.
        EXPECT_EQ(ValueAt(*back, 3, 2, page).number, page * 1000.0 + 3.75) << page;
        EXPECT_EQ(ValueAt(*back, 6, 2, page).number, ValueAt(*source, 6, 2, page).number) << page;
        EXPECT_EQ(ValueAt(*back, 5, 4, page).text, QStringLiteral("第%1页 <a&b>").arg(page));
    }
    EXPECT_EQ(ValueAt(*back, 1, 1, 1).text, QStringLiteral("资产负债表"));
    CellRange combined;
    // Asks through a covered cell, not the first one, and still has to get the whole of A1:D1.
    ASSERT_EQ(back->GetCombinedArea(At(1, 2), combined), 1);
    EXPECT_TRUE(combined.SameArea(Area(1, 1, 1, 4)));

    // Both tables enter the format state before any property is compared. The page values were
    // read before this switch.
    ASSERT_EQ(back->EnterFormatState(), TableStatus::kOk);
    ASSERT_EQ(source->EnterFormatState(), TableStatus::kOk);
    for (int row = 1; row <= 6; ++row)
        for (int col = 1; col <= 4; ++col) {
            // Leaves out B1 to D1, which have no content of their own, and D6, whose red year text
            // comes back as a red cell colour that the source format does not have. Of the 24
            // cells, 20 remain, each compared on ten properties.
            if ((row == 1 && col > 1) || (row == 6 && col == 4))
                continue; // covered by the combined cell, or the keyword cell written in red
            for (quint32 property : {kHAlign, kVAlign, kThousands, kCurrency, kForeColor, kFontFace, kFontStyle,
                                     kFontSize, kRightLine, kBottomLine})
                EXPECT_EQ(Get(*back, property, row, col), Get(*source, property, row, col))
                    << "property " << property << " at " << row << "," << col;
        }
    // A workbook stores no count of decimals, only the format text, so the 2 has to be recovered
    // from #,##0.00.
    EXPECT_EQ(Get(*back, kDecimals, 3, 2), 2);
    EXPECT_EQ(Get(*back, kDataType, 3, 4), 2); // texts make character cells
    // Starts at -1 so that a call which leaves it untouched cannot pass for line type 1. The loop
    // above compares right and bottom lines only, which is why an edge line is read separately.
    int edge = -1;
    EXPECT_EQ(back->AccessEdgeLineType(0, 0, 3, edge), TableStatus::kOk);
    EXPECT_EQ(edge, 1);
}

// Each new sheet goes in front of the one added before it, so sheets have to be added from last to
// first to end up as 1, 2, 3.
TEST_F(ExcelExportTest, SheetsAreAddedInFrontOfTheActiveSheet)
{
    CWorkbookModel book;
    book.AddSheet(QStringLiteral("default"));
    // With true the new sheet replaces what was there: four sheets are added but three remain, and
    // "default" is gone.
    book.AddSheet(QStringLiteral("3"), true);
    book.AddSheet(QStringLiteral("2"));
    book.AddSheet(QStringLiteral("1"));
    ASSERT_EQ(book.SheetCount(), 3);
    EXPECT_EQ(book.Sheet(1).Name(), QStringLiteral("1"));
    EXPECT_EQ(book.Sheet(3).Name(), QStringLiteral("3"));
}

// The arguments are decimals, percent, thousands, currency and the index of the currency sign.
TEST_F(ExcelExportTest, NumberFormatsFollowDecimalsAndFlags)
{
    EXPECT_EQ(CExcelTransfer::NumberFormatOf(2, false, true, false, 0), QStringLiteral("#,##0.00"));
    // A percent format shows the value times 100, which uses up two decimals: 4 decimals leave 2,
    // so 0.1234 shows as 12.34%, and 2 decimals leave none.
    EXPECT_EQ(CExcelTransfer::NumberFormatOf(4, true, false, false, 0), QStringLiteral("##0.00%"));
    EXPECT_EQ(CExcelTransfer::NumberFormatOf(2, true, false, false, 0), QStringLiteral("##0%"));
    EXPECT_EQ(CExcelTransfer::NumberFormatOf(0, false, false, true, 0), QStringLiteral("￥##0"));
    EXPECT_EQ(CExcelTransfer::NumberFormatOf(1, false, false, true, 2), QStringLiteral("￡##0.0"));
}

TEST_F(ExcelExportTest, LineTypesAndBordersMapBothWays)
{
    // Each of the eight types has to come back as itself, so no two types may share the same pair
    // of style and weight.
    for (int type = 0; type <= 7; ++type) {
        const WorkbookBorder border = CExcelTransfer::BorderOfLineType(type);
        EXPECT_EQ(CExcelTransfer::LineTypeOf(border.lineStyle, border.weight), type) << type;
    }
    // Workbooks from elsewhere can hold lines, sizes and colours the report does not know. These
    // still have to land on a valid number, such as 0 for a 13 point font or the colour 0x123456,
    // and not on an error.
    EXPECT_EQ(CExcelTransfer::LineTypeOf(Excel::kDouble, Excel::kThick), 0);
    EXPECT_EQ(CExcelTransfer::LineTypeOf(Excel::kSlantDashDot, Excel::kThin), 7);
    // Justify is what automatic alignment is exported as, so it has to read back as 0.
    EXPECT_EQ(CExcelTransfer::AlignmentOfHorizontal(Excel::kJustify), 0);
    EXPECT_EQ(CExcelTransfer::FontSizeIndexOf(13), 0);
    EXPECT_EQ(CExcelTransfer::ColourIndexOf(0x123456), 0);
}

TEST_F(ExcelExportTest, AnXlsTargetIsRefusedAndNothingIsWritten)
{
    auto table = SampleReport();
    const QString path = PathOf(QStringLiteral("old.xls"));
    // The same table saves well under an .xlsx name in the other tests, so the extension alone
    // causes the refusal. It must come before the file is created, as the next check shows.
    EXPECT_FALSE(ExcelPageSaves::SavePagesToExcel(table.get(), path));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ExcelExportTest, ASinglePageAndPageZeroOfATableWithoutPages)
{
    auto table = SampleReport();
    // Pages count from 1, so page 0 is refused for a table that has pages.
    EXPECT_FALSE(ExcelPageSaves::SavePageToExcel(table.get(), PathOf(QStringLiteral("none.xlsx")), 0));
    ASSERT_TRUE(ExcelPageSaves::SavePageToExcel(table.get(), PathOf(QStringLiteral("two.xlsx")), 2));
    CWorkbookModel two;
    ASSERT_EQ(CXlsxReader::Read(PathOf(QStringLiteral("two.xlsx")), two), CXlsxReader::Result::Ok);
    ASSERT_EQ(two.SheetCount(), 1);
    EXPECT_EQ(two.Sheet(1).Name(), QStringLiteral("第2页"));
    // The single sheet holds the data of page 2, 2 * 1000 + 3.75, and not that of the first page
    // under another name.
    EXPECT_EQ(two.Sheet(1).Cell(3, 2).number, 2003.75);

    auto empty = NewFormat(2, 2, QStringLiteral("empty.rep"));
    // A table with a format but no pages still saves: its bare format becomes one sheet, named as
    // page 0.
    ASSERT_TRUE(ExcelPageSaves::SavePagesToExcel(empty.get(), PathOf(QStringLiteral("empty.xlsx"))));
    CWorkbookModel book;
    ASSERT_EQ(CXlsxReader::Read(PathOf(QStringLiteral("empty.xlsx")), book), CXlsxReader::Result::Ok);
    ASSERT_EQ(book.SheetCount(), 1);
    EXPECT_EQ(book.Sheet(1).Name(), QStringLiteral("第0页"));
}

} // namespace
