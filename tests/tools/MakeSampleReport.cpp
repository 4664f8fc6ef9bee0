// Builds the bundled sample report: a small table with keyword cells, stored formulas for the total and the
// average of the items, and three monthly pages of figures; then reads it back and prints every page. The
// command language cannot store cell formulas, so the sample (and any fixture that needs them) is made here on
// the table's own formula operations.
#include "model/GlobalServices.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <memory>

namespace {

// The formula texts and the heading printed by PrintSample spell out B3 to B6 and the divisor 4,
// so a change here has to be made there as well.
constexpr int kItems = 4;
constexpr int kMonths = 3;

struct MonthFigures
{
    int month;
    double items[kItems];
};

constexpr MonthFigures kFigures[kMonths] = {
    {1, {1200.50, 830.25, 415.00, 99.99}},
    {2, {1310.75, 790.00, 402.50, 120.10}},
    {3, {1295.00, 845.60, 433.25, 101.01}},
};

// Rows and columns count from 1: the items take rows 3 to 6, the total row 7 and the average row
// 8, all in column 2, which the formulas call B.
constexpr int kFirstItemRow = 3;
constexpr int kTotalRow = kFirstItemRow + kItems;
constexpr int kAverageRow = kTotalRow + 1;
constexpr int kFigureColumn = 2;

struct StoredFormula
{
    int row;
    const char* text;
};

// The total and the average of column B; the figures of the pages leave these cells to the recalculation.
constexpr StoredFormula kFormulas[] = {
    {kTotalRow, "B3+B4+B5+B6"},
    {kAverageRow, "B7/4"},
};

// A range of one cell has the same first and last corner. Both numbers are narrowed to 16 bits, so
// they must fit that range.
CellRange CellAt(int row, int col)
{
    CellRange cell;
    cell.first.row = cell.last.row = qint16(row);
    cell.first.col = cell.last.col = qint16(col);
    return cell;
}

// Always returns 1, so that a caller can print the message and leave with the exit code in one
// statement.
int Fail(const QString& what, int code)
{
    QTextStream(stderr) << what << QStringLiteral(": ") << code << Qt::endl;
    return 1;
}

// Sets the code on success too; a null table is what tells the caller that opening failed. The
// move is spelled out because a member of a local object is not moved by itself on return.
std::unique_ptr<CTable> OpenTable(const QString& path, int& code)
{
    TableOpening opening = CTable::Open(path);
    code = opening.status;
    return std::move(opening.table);
}

// Works in a fixed order: place the keywords, store the formulas in format state, return to data
// state, add the pages, fill them and save. The first failing step ends it with 1, and the table
// is released on every way out.
int WriteSample(const QString& path)
{
    int code = 0;
    auto table = OpenTable(path, code);
    if (!table)
        return Fail(QStringLiteral("cannot create the sample report"), code);
    int yearRow = 1, yearCol = 1, monthRow = 1, monthCol = 2;
    // The || stops at the first failure, so the code that gets printed belongs to the call that
    // failed and is not overwritten by the next one.
    if ((code = table->AccessKeywordCell(1, ReportLayout::KeywordKind::kYear, yearRow, yearCol)) != 0 ||
        (code = table->AccessKeywordCell(1, ReportLayout::KeywordKind::kMonth, monthRow, monthCol)) != 0)
        return Fail(QStringLiteral("cannot place the keywords"), code);
    if ((code = table->EnterFormatState()) != 0)
        return Fail(QStringLiteral("cannot enter format state"), code);
    for (const StoredFormula& formula : kFormulas) {
        if ((code = table->SetAreaFormula(CellAt(formula.row, kFigureColumn), QString::fromLatin1(formula.text))) != 0)
            return Fail(QStringLiteral("cannot store a formula"), code);
    }
    if ((code = table->LeaveFormatState(0)) != 0)
        return Fail(QStringLiteral("cannot leave format state"), code);
    // The pages must exist before the loop below can make them current one after the other.
    if ((code = table->File().SetPageCount(kMonths)) != 0)
        return Fail(QStringLiteral("cannot add the pages"), code);
    for (quint32 page = 1; page <= kMonths; ++page) {
        if ((code = table->SetCurrentPage(page)) != 0)
            return Fail(QStringLiteral("cannot make page current"), code);
        const MonthFigures& figures = kFigures[page - 1];
        const CellValue year = CellValue::OfNumber(2026), month = CellValue::OfNumber(figures.month);
        // The page argument is 0 in these calls and in SetCellValue below; the page they write to
        // is the one made current above.
        if ((code = table->SetPageKeyword(ReportLayout::KeywordKind::kYear, year, 0, false)) != 0 ||
            (code = table->SetPageKeyword(ReportLayout::KeywordKind::kMonth, month, 0, false)) != 0)
            return Fail(QStringLiteral("cannot set the keywords of a page"), code);
        for (int item = 0; item < kItems; ++item) {
            const CellValue value = CellValue::OfNumber(figures.items[item]);
            if ((code = table->SetCellValue(value, kFirstItemRow + item, kFigureColumn, 0, false)) != 0)
                return Fail(QStringLiteral("cannot set a figure"), code);
        }
    }
    // PrintSample opens the file again with a new table, so the figures have to be on disk before
    // this function returns.
    if ((code = table->Flush()) != 0)
        return Fail(QStringLiteral("cannot save the sample report"), code);
    return 0;
}

// Reads through a newly opened table, so the output shows what was saved and not what the writing
// table held in memory. The page is passed to each read, so no page has to be made current.
int PrintSample(const QString& path)
{
    int code = 0;
    auto table = OpenTable(path, code);
    if (!table)
        return Fail(QStringLiteral("cannot open the sample report"), code);
    QTextStream out(stdout);
    out << QFileInfo(path).fileName() << QStringLiteral(": ") << table->GetPageCount()
        << QStringLiteral(" pages, items B3:B6, total B7 = B3+B4+B5+B6, average B8 = B7/4\n");
    for (quint32 page = 1; page <= table->GetPageCount(); ++page) {
        CellValue year, month;
        if ((code = table->GetPageKeyword(ReportLayout::KeywordKind::kYear, year, page)) != 0 ||
            (code = table->GetPageKeyword(ReportLayout::KeywordKind::kMonth, month, page)) != 0)
            return Fail(QStringLiteral("cannot read the keywords of a page"), code);
        out << QStringLiteral("  %1年%2月:").arg(year.number).arg(month.number);
        // Runs on past the items to the total and the average, giving six numbers per page, the
        // last two from cells that WriteSample never gave a value.
        for (int row = kFirstItemRow; row <= kAverageRow; ++row) {
            CellValue value;
            if ((code = table->GetCellValue(value, row, kFigureColumn, page)) != 0)
                return Fail(QStringLiteral("cannot read a figure"), code);
            out << QLatin1Char(' ') << QString::number(value.number, 'f', 2);
        }
        out << QLatin1Char('\n');
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << QStringLiteral("usage: zaq_make_sample <report.rep>") << Qt::endl;
        return 2;
    }
    // Made absolute first so that the folder can be split off and created, even when only a bare
    // file name was given.
    const QString path = QFileInfo(arguments.at(1)).absoluteFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Opening an existing file would carry on with its old contents, and the sample is meant to
    // start from an empty report.
    QFile::remove(path);
    int result = WriteSample(path);
    if (result == 0)
        result = PrintSample(path);
    // Reached after a failure too. Both tables are local to the functions above, so they are gone
    // before the services shut down.
    GlobalServices().Shutdown();
    return result;
}
