// A whole-report recalculation whose formulas are plain arithmetic and page totals runs them straight on the
// page data, and its pages on several threads; every cell, every progress text and every message must be what
// the statements give when the interpreter runs them one by one on one thread.
#include "tests/command/ProgramRoadFixture.h"

#include "calc/Recalc.h"
#include "platform/CompoundStorage.h"

#include <vector>

namespace {

constexpr int kRows = 12;
constexpr int kColumns = 6;
constexpr quint32 kPages = 12; // more than one batch of pages on two threads, two pages a thread on four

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
    bool textInTotal;   // A11 is a character cell holding a text
    int escapeAtPoll;   // the keyboard poll that finds Esc pressed (the stop is confirmed); 0 none
    bool typedResults;  // the cells of columns C to E are numeric in the format, not of no type
    // The status text at which the report's file is let go: what was written until then is kept, and every
    // read and write after it fails. 0 never.
    int releaseAtText = 0;
};

// The recording host that finds Esc pressed at one poll of the keyboard and confirms every question; it may
// let the report's storage go at one status text.
class CEscapeHost : public CRecordingUiHost
{
public:
    bool PollEscape() override { return ++m_nPolls == m_nEscapeAt; }
    void SetStatusText(const QString& text) override
    {
        CRecordingUiHost::SetStatusText(text);
        if (m_pStorage != nullptr && m_statusTexts.size() == m_nReleaseAtText) {
            EXPECT_TRUE(m_pStorage->Release());
        }
    }
    Answer AskYesNo(const QString& text, Answer) override
    {
        m_messages.append(text);
        return Answer::Yes;
    }

    int m_nPolls = 0;
    int m_nEscapeAt = 0;
    CCompoundStorage* m_pStorage = nullptr;
    int m_nReleaseAtText = 0;
};

// The roads a report is recalculated on.
struct Road
{
    const char* name;
    bool compileOnce;
    int threads;
};

class RecalcOnPageDataTest : public ProgramRoadTest
{
protected:
    void SetUp() override
    {
        ProgramRoadTest::SetUp();
        auto host = std::make_unique<CEscapeHost>();
        m_pEscapeHost = host.get();
        m_pHost = host.get();
        GlobalServices().SetUiHost(std::move(host));
    }
    void TearDown() override
    {
        CRecalculation::SetCompileOnce(true);
        CRecalculation::SetPageThreads(0);
        ProgramRoadTest::TearDown();
    }

    // Column A holds numbers that differ by page (A2 is 0, A5 has two decimals, A10:A12 lie under page 3's
    // tick lines); B holds row % 4; F1:F2 is one combined cell.
    QString WriteCaseReport(const QString& name, const ReportCase& reportCase)
    {
        static const StoredFormula kFormulas[] = {
            {"C1:C10", "A1:A10*B1:B10"},        // an area formula
            {"D1", "C1+A1"},                    // reads a result before it
            {"D3", "A5*3"},                     // read at the cell's decimals
            {"D4", "A3-A3"},                    // a zero result
            {"D5", "-A4^2+B4*(A6-A7)/4"},
            {"D7", "A8:A9"},                    // an area into one cell
            {"D8", "D1*0.5"},
            {"E1", "ptotal(C1:C10)"},           // a page total over results
            {"E2", "ptotal(A1:A12)*2+D3"},      // over a text in one of the cases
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
                for (int row = 1; row <= kRows; ++row)
                    for (int col = 1; col <= (reportCase.typedResults ? 5 : 2); ++col)
                        EXPECT_EQ(table.File().SetCellType(row, col, CellValue::Number), TableStatus::kOk);
                table.File().SetDecimals(5, 1, 2);
                if (reportCase.textInTotal) {
                    EXPECT_EQ(table.File().SetCellType(11, 1, CellValue::Text), TableStatus::kOk);
                }
                EXPECT_EQ(table.CombineCells(Area(QStringLiteral("F1:F2"))), 0);
            },
            [&](CTable& table, quint32 page) {
                for (int row = 1; row <= kRows; ++row) {
                    const double a = row == 2 ? 0.0 : row == 5 ? 1.23456 * page : double(page * 3 + row);
                    const CellValue first = row == 11 && reportCase.textInTotal ? CellValue::OfText(QStringLiteral("页"))
                                                                                : CellValue::OfNumber(a);
                    EXPECT_EQ(table.SetCellValue(first, row, 1, 0, false), TableStatus::kOk);
                    EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(double(row % 4)), row, 2, 0, false),
                              TableStatus::kOk);
                }
                EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(7.0 * page), 1, 6, 0, false), TableStatus::kOk);
                if (page == 3) {
                    CellRange tickLines = Area(QStringLiteral("A10:B12"));
                    EXPECT_EQ(table.AccessPageTickLines(1, tickLines, page), 0);
                }
            });
        return path;
    }

    Outcome Recalculate(const QString& path, const Road& road, const ReportCase& reportCase)
    {
        CRecalculation::SetCompileOnce(road.compileOnce);
        CRecalculation::SetPageThreads(road.threads);
        m_pHost->m_statusTexts.clear();
        m_pHost->m_messages.clear();
        m_pEscapeHost->m_nPolls = 0;
        m_pEscapeHost->m_nEscapeAt = reportCase.escapeAtPoll;
        Outcome outcome;
        if (reportCase.releaseAtText != 0) {
            // The table of a storage that the host lets go during the run; the cells are read from the file.
            std::unique_ptr<CCompoundStorage> storage =
                CCompoundStorage::OpenFile(path, CCompoundStorage::OpenMode::ReadWrite);
            EXPECT_NE(storage, nullptr);
            m_pEscapeHost->m_pStorage = storage.get();
            m_pEscapeHost->m_nReleaseAtText = reportCase.releaseAtText;
            {
                CTable table(storage.get());
                EXPECT_EQ(table.OpenStatus(), 0);
                EXPECT_EQ(table.SetCurrentPage(1), 0);
                outcome.result = RecalculateAll(table);
            }
            m_pEscapeHost->m_pStorage = nullptr;
            EXPECT_TRUE(storage->Release());
            CTable written(path);
            EXPECT_EQ(written.OpenStatus(), 0);
            ReadOutcome(written, outcome);
            return outcome;
        }
        CTable table(path);
        EXPECT_EQ(table.OpenStatus(), 0);
        EXPECT_EQ(table.SetCurrentPage(1), 0);
        outcome.result = RecalculateAll(table);
        EXPECT_EQ(table.Flush(), 0);
        ReadOutcome(table, outcome);
        return outcome;
    }

    qint16 RecalculateAll(CTable& table)
    {
        m_pInterpreter->SwitchOff = 1;
        const qint16 result = CRecalculation::RecalcAllPages(table);
        m_pInterpreter->SwitchOff = 0;
        return result;
    }

    void ReadOutcome(CTable& table, Outcome& outcome) const
    {
        outcome.statusTexts = m_pHost->m_statusTexts;
        outcome.messages = m_pHost->m_messages;
        for (quint32 page = 1; page <= kPages; ++page)
            for (int row = 1; row <= kRows; ++row)
                for (int col = 1; col <= kColumns; ++col) {
                    CellValue value;
                    EXPECT_EQ(table.GetCellValue(value, row, col, page), TableStatus::kOk);
                    outcome.cells.push_back(value);
                }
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

    CEscapeHost* m_pEscapeHost = nullptr;
};

} // namespace

TEST_F(RecalcOnPageDataTest, EveryCellAndTextAsTheStatementsGiveThem)
{
    const ReportCase cases[] = {
        {"page data", {}, false, 0, true},
        // A zero divisor and no real result (the statements' errors), a total over a combined cell.
        {"failing formulas",
         {{QStringLiteral("D2"), QStringLiteral("A1/A2")},
          {QStringLiteral("D6"), QStringLiteral("(0-A4)^0.5")},
          {QStringLiteral("E3"), QStringLiteral("ptotal(F1:F2)")}},
         false, 0, true},
        {"results of no type", {{QStringLiteral("D2"), QStringLiteral("A1/A2")}}, false, 0, false},
        {"a text in a total", {}, true, 0, true},
        {"a formula reads another page", {{QStringLiteral("D9"), QStringLiteral("A1@1+D8")}}, false, 0, true},
        {"stopped inside a page computed on a thread", {}, false, 50, true},
        // 21 formulas on 12 pages: a text every second formula, the steps between taken at once.
        {"stopped inside a page whose steps are taken at once",
         {{QStringLiteral("F3"), QStringLiteral("A3+1")}, {QStringLiteral("F4"), QStringLiteral("A4*2")},
          {QStringLiteral("F5"), QStringLiteral("F3+F4")}, {QStringLiteral("F6"), QStringLiteral("A6-B6")},
          {QStringLiteral("F7"), QStringLiteral("A7/4")}, {QStringLiteral("F8"), QStringLiteral("F7*F6")},
          {QStringLiteral("F9"), QStringLiteral("A9+B9")}, {QStringLiteral("F10"), QStringLiteral("F9-1")},
          {QStringLiteral("F11"), QStringLiteral("B11*3")}, {QStringLiteral("F12"), QStringLiteral("F11+F10")}},
         false, 37, true},
        {"stopped after the last formula of a page computed on a thread", {}, false, 55, true},
        {"stopped on the page with tick lines", {}, false, 40, true},
        // The check shows 12 status texts, then each formula one up to 99 %: the 57th text is page 5's first
        // formula, the 62nd its sixth.
        {"the file fails on the first formula of a page computed on a thread", {}, false, 0, true, 57},
        {"the file fails inside a page computed on a thread", {}, false, 0, true, 62},
    };
    const Road statements{"statements", false, 1};
    const Road roads[] = {{"compiled once", true, 1}, {"on two threads", true, 2}, {"on four threads", true, 4}};
    for (const ReportCase& reportCase : cases) {
        const QString name = QString::fromLatin1(reportCase.name).replace(u' ', u'_');
        // A file that fails fails the statements' own reads too: there the single thread is the measure.
        const Road& measure = reportCase.releaseAtText != 0 ? roads[0] : statements;
        const Outcome expected = Recalculate(WriteCaseReport(name + QStringLiteral("-s.rep"), reportCase), measure, reportCase);
        for (const Road& road : roads) {
            if (&road == &measure)
                continue;
            const QString path = WriteCaseReport(name + QStringLiteral("-") + QString::number(&road - roads) + QStringLiteral(".rep"), reportCase);
            const Outcome outcome = Recalculate(path, road, reportCase);
            ExpectSame(expected, outcome, (std::string(reportCase.name) + ", " + road.name).c_str());
        }
        if (reportCase.releaseAtText != 0) {
            // Page 4 was written before the file went; page 5 and after never are, and the run fails.
            EXPECT_EQ(expected.result, 1) << reportCase.name;
            EXPECT_TRUE(expected.statusTexts.contains(QString::fromUtf8("保存文件失败！"))) << reportCase.name;
            EXPECT_NE(Number(expected, 4, 1, 5), 0.0) << reportCase.name;
            EXPECT_EQ(expected.cells[size_t(4 * kRows * kColumns + 4)].type, CellValue::Empty) << reportCase.name;
            continue;
        }
        if (reportCase.escapeAtPoll != 0) {
            EXPECT_EQ(expected.result, 1) << reportCase.name;
            EXPECT_EQ(expected.cells.back().type, CellValue::Empty) << "the last page is not reached";
            continue;
        }
        // The values themselves, on the page with the tick lines too.
        for (quint32 page = 1; page <= kPages; ++page) {
            double total = 0;
            for (int row = 1; row <= 10; ++row)
                total += Number(expected, page, row, 1) * (row % 4);
            // The cells are read at their two decimals: equal but for the last bits of the sum and the product.
            EXPECT_NEAR(Number(expected, page, 1, 5), total, 1e-9) << reportCase.name << " page " << page;
            EXPECT_NEAR(Number(expected, page, 3, 4), Number(expected, page, 5, 1) * 3, 1e-9) << reportCase.name;
        }
        EXPECT_EQ(Number(expected, 3, 4, 5), 0.0) << "the tick-line cells take no part";
        EXPECT_EQ(Number(expected, 2, 4, 5), (2 * 3 + 10) + (2 * 3 + 12) + (reportCase.textInTotal ? 0 : 2 * 3 + 11))
            << reportCase.name;
    }
}
