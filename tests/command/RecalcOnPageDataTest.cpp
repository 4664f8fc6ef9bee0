// A whole-report recalculation whose formulas are plain arithmetic and page totals runs them straight on the
// page data; every cell, every progress text and every message must be what the statements give when the
// interpreter runs them one by one.
#include "tests/command/ProgramRoadFixture.h"

#include "calc/Recalc.h"

#include <vector>

namespace {

constexpr int kRows = 12;
constexpr int kColumns = 6;
constexpr quint32 kPages = 4;

// What a recalculation left: every cell of every page, and what it showed.
struct Outcome
{
    std::vector<CellValue> cells;
    QStringList statusTexts;
    QStringList messages;
    qint16 result = 0;
};

struct StoredFormulaText
{
    QString area;
    QString text;
};

// One report of the comparison: its extra formulas and what it does to the format.
struct ReportCase
{
    const char* name;
    std::vector<StoredFormulaText> extraFormulas;
    bool textInTotal; // A11 is a character cell holding a text
};

class RecalcOnPageDataTest : public ProgramRoadTest
{
protected:
    void TearDown() override
    {
        CRecalculation::SetCompileOnce(true);
        ProgramRoadTest::TearDown();
    }

    // Column A holds numbers that differ by page (A2 is 0, A5 has two decimals, A10:A12 lie under page 3's
    // tick lines); B holds row % 4; F1:F2 is one combined cell.
    QString WriteCaseReport(const QString& name, const ReportCase& reportCase)
    {
        static const StoredFormula kFormulas[] = {
            {"C1:C10", "A1:A10*B1:B10"},        // an area formula
            {"D1", "C1+A1"},                    // reads a result before it
            {"D2", "A1/A2"},                    // a zero divisor: the statement's error
            {"D3", "A5*3"},                     // read at the cell's decimals
            {"D4", "A3-A3"},                    // a zero result
            {"D5", "-A4^2+B4*(A6-A7)/4"},
            {"D6", "(0-A4)^0.5"},               // no real result
            {"D7", "A8:A9"},                    // an area into one cell
            {"D8", "D1*0.5"},
            {"E1", "ptotal(C1:C10)"},           // a page total over results
            {"E2", "ptotal(A1:A12)*2+D3"},      // over a text in one of the cases
            {"E3", "ptotal(F1:F2)"},            // over a combined cell
            {"E4", "ptotal(A10:A12)"},          // over the tick lines of page 3
            {"E5", "ptotal(B1:B12)-ptotal(B1:B12)"},
        };
        const QString path = WriteReport(
            name, kRows, kColumns, kPages, {}, [&](CTable& table) {
                for (const StoredFormula& formula : kFormulas)
                    EXPECT_EQ(table.SetAreaFormula(Area(QString::fromLatin1(formula.area)), QString::fromUtf8(formula.text)), 0)
                        << formula.area;
                for (const StoredFormulaText& formula : reportCase.extraFormulas)
                    EXPECT_EQ(table.SetAreaFormula(Area(formula.area), formula.text), 0) << formula.area.toStdString();
                table.File().SetDecimals(5, 1, 2);
                if (reportCase.textInTotal)
                    table.File().SetCellType(11, 1, CellValue::Text);
                EXPECT_EQ(table.CombineCells(Area(QStringLiteral("F1:F2"))), 0);
            },
            [&](CTable& table, quint32 page) {
                for (int row = 1; row <= kRows; ++row) {
                    const double a = row == 2 ? 0.0 : row == 5 ? 1.23456 * page : double(page * 3 + row);
                    if (row == 11 && reportCase.textInTotal)
                        table.SetCellValue(CellValue::OfText(QStringLiteral("页")), row, 1, 0, false);
                    else
                        table.SetCellValue(CellValue::OfNumber(a), row, 1, 0, false);
                    table.SetCellValue(CellValue::OfNumber(double(row % 4)), row, 2, 0, false);
                }
                table.SetCellValue(CellValue::OfNumber(7.0 * page), 1, 6, 0, false);
                if (page == 3) {
                    CellRange tickLines = Area(QStringLiteral("A10:B12"));
                    EXPECT_EQ(table.AccessPageTickLines(1, tickLines, page), 0);
                }
            });
        return path;
    }

    Outcome Recalculate(const QString& path, bool compileOnce)
    {
        CRecalculation::SetCompileOnce(compileOnce);
        m_pHost->m_statusTexts.clear();
        m_pHost->m_messages.clear();
        Outcome outcome;
        CTable table(path);
        EXPECT_EQ(CTable::ThrowPendingTableError(), 0);
        EXPECT_EQ(table.SetCurrentPage(1), 0);
        m_pInterpreter->SwitchOff = 1;
        outcome.result = CRecalculation::RecalcAllPages(table);
        m_pInterpreter->SwitchOff = 0;
        EXPECT_EQ(table.Flush(), 0);
        outcome.statusTexts = m_pHost->m_statusTexts;
        outcome.messages = m_pHost->m_messages;
        for (quint32 page = 1; page <= kPages; ++page)
            for (int row = 1; row <= kRows; ++row)
                for (int col = 1; col <= kColumns; ++col) {
                    CellValue value;
                    table.GetCellValue(value, row, col, page);
                    outcome.cells.push_back(value);
                }
        return outcome;
    }

    static void ExpectSame(const Outcome& expected, const Outcome& actual, const char* what)
    {
        EXPECT_EQ(expected.result, actual.result) << what;
        EXPECT_EQ(expected.statusTexts, actual.statusTexts) << what;
        EXPECT_EQ(expected.messages, actual.messages) << what;
        ASSERT_EQ(expected.cells.size(), actual.cells.size());
        for (size_t n = 0; n < expected.cells.size(); ++n) {
            const int page = int(n) / (kRows * kColumns) + 1;
            const int row = int(n) / kColumns % kRows + 1;
            const int col = int(n) % kColumns + 1;
            EXPECT_EQ(expected.cells[n].type, actual.cells[n].type) << what << " page " << page << " " << row << "," << col;
            EXPECT_EQ(expected.cells[n].number, actual.cells[n].number) << what << " page " << page << " " << row << "," << col;
            EXPECT_EQ(expected.cells[n].text, actual.cells[n].text) << what << " page " << page << " " << row << "," << col;
        }
    }

    static double Number(const Outcome& outcome, quint32 page, int row, int col)
    {
        return outcome.cells[size_t((int(page) - 1) * kRows * kColumns + (row - 1) * kColumns + col - 1)].number;
    }
};

} // namespace

TEST_F(RecalcOnPageDataTest, EveryCellAndTextAsTheStatementsGiveThem)
{
    const ReportCase cases[] = {
        {"page data", {}, false},
        {"a text in a total", {}, true},
        {"a formula reads another page", {{QStringLiteral("D9"), QStringLiteral("A1@1+D8")}}, false},
    };
    for (const ReportCase& reportCase : cases) {
        const QString name = QString::fromLatin1(reportCase.name).replace(u' ', u'_');
        const Outcome statements = Recalculate(WriteCaseReport(name + QStringLiteral("-s.rep"), reportCase), false);
        const Outcome compiled = Recalculate(WriteCaseReport(name + QStringLiteral("-c.rep"), reportCase), true);
        ExpectSame(statements, compiled, reportCase.name);

        // The values themselves, on the page with the tick lines too.
        for (quint32 page = 1; page <= kPages; ++page) {
            double total = 0;
            for (int row = 1; row <= 10; ++row)
                total += Number(compiled, page, row, 1) * (row % 4);
            EXPECT_EQ(Number(compiled, page, 1, 5), total) << reportCase.name << " page " << page;
            // Both read at two decimals: equal but for the last bit of the product.
            EXPECT_DOUBLE_EQ(Number(compiled, page, 3, 4), Number(compiled, page, 5, 1) * 3) << reportCase.name;
        }
        EXPECT_EQ(Number(compiled, 3, 4, 5), 0.0) << "the tick-line cells take no part";
        EXPECT_EQ(Number(compiled, 2, 4, 5), (2 * 3 + 10) + (2 * 3 + 12) + (reportCase.textInTotal ? 0 : 2 * 3 + 11)) << reportCase.name;
    }
}
