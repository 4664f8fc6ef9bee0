// A whole-report recalculation whose formulas are plain arithmetic and page totals runs them straight on the
// page data, and its pages on several threads; every cell, every progress text and every message must be what
// the statements give when the interpreter runs them one by one on one thread.
#include "tests/command/ProgramRoadFixture.h"

#include "calc/AccountSetLogin.h"
#include "calc/FormulaCheck.h"
#include "calc/Recalc.h"
#include "model/CommandBuffer.h"
#include "model/GlobalServices.h"
#include "platform/CompoundStorage.h"
#include "tests/model/OpenedTable.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace {

constexpr int kRows = 12;
constexpr int kColumns = 6;
constexpr quint32 kPages = 12; // more than one batch of pages on two threads, two pages a thread on four

// What a recalculation left: every cell of every page, and what it showed.
struct Outcome
{
    int rows = 0;
    int columns = 0;
    std::vector<CellValue> cells; // page by page, row by row
    QStringList statusTexts;
    QStringList messages;
    QString commandText; // the command buffer's statement after the run: the last formula run
    qint16 result = 0;
    int mostThreadsSeen = 0; // of the process, at the status texts of the run
};

// The threads of this process as the system counts them.
int ProcessThreads()
{
    return int(std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator()));
}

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
        m_nMostThreads = std::max(m_nMostThreads, ProcessThreads());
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
    int m_nMostThreads = 0;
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
        m_pEscapeHost = &m_services.UseUiHost(std::make_unique<CEscapeHost>());
        m_pHost = m_pEscapeHost;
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

    // A whole-report recalculation, or with `onlyPage` the recalculation of that page with `currentPage` current.
    Outcome Recalculate(const QString& path, const Road& road, const ReportCase& reportCase, quint32 onlyPage = 0,
                        quint32 currentPage = 1)
    {
        CRecalculation::SetCompileOnce(road.compileOnce);
        CRecalculation::SetPageThreads(road.threads);
        m_pHost->m_statusTexts.clear();
        m_pHost->m_messages.clear();
        m_pEscapeHost->m_nPolls = 0;
        m_pEscapeHost->m_nEscapeAt = reportCase.escapeAtPoll;
        m_pEscapeHost->m_nMostThreads = 0;
        Outcome outcome;
        if (reportCase.releaseAtText != 0) {
            // The table of a storage that the host lets go during the run; the cells are read from the file.
            std::unique_ptr<CCompoundStorage> storage =
                CCompoundStorage::OpenFile(path, CCompoundStorage::OpenMode::ReadWrite);
            EXPECT_NE(storage, nullptr);
            m_pEscapeHost->m_pStorage = storage.get();
            m_pEscapeHost->m_nReleaseAtText = reportCase.releaseAtText;
            {
                const std::unique_ptr<CTable> table = OpenedTable(storage.get());
                EXPECT_EQ(table->SetCurrentPage(1), 0);
                outcome.result = RecalculateAll(*table);
            }
            m_pEscapeHost->m_pStorage = nullptr;
            EXPECT_TRUE(storage->Release());
            const std::unique_ptr<CTable> written = OpenedTable(path);
            ReadOutcome(*written, outcome);
            return outcome;
        }
        const std::unique_ptr<CTable> table = OpenedTable(path);
        EXPECT_EQ(table->SetCurrentPage(currentPage), 0);
        outcome.result = onlyPage == 0 ? RecalculateAll(*table) : RecalculatePage(*table, onlyPage);
        outcome.commandText = GlobalServices().GetCommandBuffer()->CommandText();
        EXPECT_EQ(table->Flush(), 0);
        ReadOutcome(*table, outcome);
        return outcome;
    }

    qint16 RecalculateAll(CTable& table)
    {
        m_pInterpreter->SwitchOff = 1;
        const qint16 result = CRecalculation::RecalcAllPages(table);
        m_pInterpreter->SwitchOff = 0;
        return result;
    }

    qint16 RecalculatePage(CTable& table, quint32 page)
    {
        m_pInterpreter->SwitchOff = 1;
        const qint16 result = CRecalculation::RecalcPage(table, page);
        m_pInterpreter->SwitchOff = 0;
        return result;
    }

    void ReadOutcome(CTable& table, Outcome& outcome) const
    {
        outcome.statusTexts = m_pHost->m_statusTexts;
        outcome.messages = m_pHost->m_messages;
        outcome.mostThreadsSeen = m_pEscapeHost->m_nMostThreads;
        outcome.rows = table.File().GetRowCount();
        outcome.columns = table.File().GetColumnCount();
        for (quint32 page = 1; page <= table.GetPageCount(); ++page)
            for (int row = 1; row <= outcome.rows; ++row)
                for (int col = 1; col <= outcome.columns; ++col) {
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
        EXPECT_EQ(expected.commandText, actual.commandText) << what;
        ASSERT_EQ(expected.cells.size(), actual.cells.size());
        for (size_t n = 0; n < expected.cells.size(); ++n) {
            const int page = int(n) / (expected.rows * expected.columns) + 1;
            const int row = int(n) / expected.columns % expected.rows + 1;
            const int col = int(n) % expected.columns + 1;
            EXPECT_EQ(expected.cells[n].type, actual.cells[n].type) << what << " page " << page << " " << row << "," << col;
            EXPECT_EQ(expected.cells[n].number, actual.cells[n].number) << what << " page " << page << " " << row << "," << col;
            EXPECT_EQ(expected.cells[n].text, actual.cells[n].text) << what << " page " << page << " " << row << "," << col;
        }
    }

    static double Number(const Outcome& outcome, quint32 page, int row, int col)
    {
        return outcome.cells[size_t((int(page) - 1) * outcome.rows * outcome.columns + (row - 1) * outcome.columns + col - 1)]
            .number;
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
        // Areas whose second cell fails: the quick road empties the whole target before it hands the formula on.
        {"failing area formulas",
         {{QStringLiteral("F11:F12"), QStringLiteral("A11:A12/B11:B12")}, {QStringLiteral("F9:F10"), QStringLiteral("(A8-A7:A8-0.5)^0.5")}},
         false, 0, true},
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

// A page recalculation runs the formulas the check kept quick roads for straight on the current page's data,
// without their statements: what it leaves and shows, and the statement the command buffer holds after it, are
// what the statements give.
TEST_F(RecalcOnPageDataTest, APageRecalculationGivesWhatTheStatementsGive)
{
    const ReportCase cases[] = {
        {"page data", {}, false, 0, true},
        {"failing formulas",
         {{QStringLiteral("D2"), QStringLiteral("A1/A2")},
          {QStringLiteral("D6"), QStringLiteral("(0-A4)^0.5")},
          {QStringLiteral("E3"), QStringLiteral("ptotal(F1:F2)")}},
         false, 0, true},
        {"results of no type", {{QStringLiteral("D2"), QStringLiteral("A1/A2")}}, false, 0, false},
        // Areas whose second cell fails: the quick road empties the whole target before it hands the formula on.
        {"failing area formulas",
         {{QStringLiteral("F11:F12"), QStringLiteral("A11:A12/B11:B12")}, {QStringLiteral("F9:F10"), QStringLiteral("(A8-A7:A8-0.5)^0.5")}},
         false, 0, true},
        {"a text in a total", {}, true, 0, true},
        {"a formula reads another page", {{QStringLiteral("D9"), QStringLiteral("A1@1+D8")}}, false, 0, true},
        {"a function among the formulas", {{QStringLiteral("D9"), QStringLiteral("abs(D8-100)")}}, false, 0, true},
        // The check polls the keyboard 11 times, the page's run at each of its 11 formulas.
        {"stopped at the fifth formula", {}, false, 16, true},
        {"stopped at the last formula", {}, false, 22, true},
    };
    struct PageCase
    {
        quint32 page;
        quint32 current;
    };
    // The first page, the page with the tick lines, and a page other than the current one.
    const PageCase pages[] = {{1, 1}, {3, 3}, {2, 1}};
    const Road statements{"statements", false, 1};
    const Road compiled{"compiled once", true, 1};
    for (const ReportCase& reportCase : cases)
        for (const PageCase& pageCase : pages) {
            const QString name = QString::fromLatin1(reportCase.name).replace(u' ', u'_') + QString::number(pageCase.page);
            // Both written first: writing a report polls the keyboard too.
            const QString statementsPath = WriteCaseReport(name + QStringLiteral("-s.rep"), reportCase);
            const QString compiledPath = WriteCaseReport(name + QStringLiteral("-c.rep"), reportCase);
            const Outcome expected =
                Recalculate(statementsPath, statements, reportCase, pageCase.page, pageCase.current);
            const Outcome outcome = Recalculate(compiledPath, compiled, reportCase, pageCase.page, pageCase.current);
            const std::string what = std::string(reportCase.name) + ", page " + std::to_string(pageCase.page);
            ExpectSame(expected, outcome, what.c_str());
            EXPECT_TRUE(expected.commandText.startsWith(QStringLiteral("let "))) << what;
            EXPECT_EQ(expected.result, reportCase.escapeAtPoll != 0 ? 1 : 0) << what;
        }
}

// A page recalculated again after a stored formula changed under the formula set the first recalculation built:
// the set no longer vouches for its nodes, and every formula runs as the table now stores it, as the statements
// run it.
TEST_F(RecalcOnPageDataTest, AFormulaChangedUnderTheSetRunsAsItIsStored)
{
    // D8 = D1*0.5 becomes D1*0.25, or a function of D1.
    auto textInPlace = [](const QString& text) {
        return [text](CTable& table) {
            CTableFile& file = table.File();
            int row = 0, col = 0;
            ASSERT_TRUE(file.MapToStoredCell(8, 4, row, col));
            CellFormulaRecord* record = file.Formulas().Find(std::as_const(file).Cell(row, col).Id());
            ASSERT_NE(record, nullptr);
            record->text = text;
        };
    };
    const struct
    {
        const char* name;
        std::function<void(CTable&)> change;
        double expectedD8; // of D1 = A1 * B1 + A1 on page 1, A1 = 4 and B1 = 1
    } changes[] = {
        {"the record's text changed in place", textInPlace(QStringLiteral("D1*0.25")), 8 * 0.25},
        {"the record changed in place to a function", textInPlace(QStringLiteral("abs(D1-100)")), 100 - 8},
        {"the formula stored again",
         [](CTable& table) {
             QString text = QStringLiteral("D1*0.25");
             EXPECT_EQ(CFormulaCheck::CompileAndStore(table, Area(QStringLiteral("D8")), text),
                       FormulaStoreOutcome::Stored);
         },
         8 * 0.25},
    };
    const ReportCase plain{"", {}, false, 0, true};
    const Road roads[] = {{"statements", false, 1}, {"compiled once", true, 1}};
    for (const auto& change : changes) {
        std::vector<Outcome> outcomes;
        for (const Road& road : roads) {
            CRecalculation::SetCompileOnce(road.compileOnce);
            const QString path = WriteCaseReport(QStringLiteral("changed-%1.rep").arg(&road - roads), plain);
            const std::unique_ptr<CTable> table = OpenedTable(path);
            ASSERT_EQ(table->SetCurrentPage(1), 0);
            EXPECT_EQ(RecalculatePage(*table, 1), 0) << change.name;
            ASSERT_NE(table->FormulaSet(), nullptr);
            change.change(*table);
            m_pHost->m_statusTexts.clear();
            m_pHost->m_messages.clear();
            Outcome outcome;
            outcome.result = RecalculatePage(*table, 1);
            outcome.commandText = GlobalServices().GetCommandBuffer()->CommandText();
            ReadOutcome(*table, outcome);
            outcomes.push_back(outcome);
        }
        ExpectSame(outcomes[0], outcomes[1], change.name);
        EXPECT_EQ(outcomes[1].result, 0) << change.name;
        EXPECT_EQ(Number(outcomes[1], 1, 8, 4), change.expectedD8) << change.name;
    }
}

namespace {

// The page workload of the benchmarks, on fewer rows: A = r + p, B = r % 7 + 1; C = A*B, D = C+A, E = D*0.5 on
// every row, their page totals on the row below.
constexpr int kWorkloadRows = 30;
constexpr int kWorkloadColumns = 5;
constexpr quint32 kWorkloadPages = 20; // two pages a thread on eight after the first page

struct WorkloadCase
{
    const char* name;
    bool perCell; // one formula per cell, not one per column area
    // A31 = C31@2 + E31: a formula that reads another page, so that every page runs on the calling thread.
    bool readsAnotherPage;
};

double WorkloadPageTotal(quint32 page)
{
    double total = 0;
    for (int row = 1; row <= kWorkloadRows; ++row) {
        const double a = double(row) + page;
        const double b = double(row % 7 + 1);
        total += (a * b + a) * 0.5;
    }
    return total;
}

} // namespace

TEST_F(RecalcOnPageDataTest, ThePageWorkloadGivesTheSameOnEveryThreadCount)
{
    const WorkloadCase cases[] = {
        {"one formula per column area", false, false},
        {"one formula per cell", true, false},
        {"one formula per cell, a total reads another page", true, true},
    };
    const Road statements{"statements", false, 1};
    const Road roads[] = {{"compiled once", true, 1}, {"on two threads", true, 2}, {"on four threads", true, 4},
                          {"on eight threads", true, 8}};
    const ReportCase plain{"", {}, false, 0, true};
    const int totalRow = kWorkloadRows + 1;
    // The account set is logged in once in a process, at the first statement that could name one of its
    // functions: before the runs compared, so that none of them shows the login's texts.
    ProgramAccountSetLogin().GetAccountSetLogin();
    for (const WorkloadCase& workload : cases) {
        auto write = [&](const QString& name) {
            return WriteReport(name, totalRow, kWorkloadColumns, kWorkloadPages, {}, [&](CTable& table) {
                    auto store = [&](const QString& area, const QString& text) {
                        EXPECT_EQ(table.SetAreaFormula(Area(area), text), 0) << area.toStdString();
                    };
                    if (workload.perCell) {
                        for (int row = 1; row <= kWorkloadRows; ++row) {
                            store(QStringLiteral("C%1").arg(row), QStringLiteral("A%1*B%1").arg(row));
                            store(QStringLiteral("D%1").arg(row), QStringLiteral("C%1+A%1").arg(row));
                            store(QStringLiteral("E%1").arg(row), QStringLiteral("D%1*0.5").arg(row));
                        }
                    } else {
                        store(QStringLiteral("C1:C%1").arg(kWorkloadRows), QStringLiteral("A1:A%1*B1:B%1").arg(kWorkloadRows));
                        store(QStringLiteral("D1:D%1").arg(kWorkloadRows), QStringLiteral("C1:C%1+A1:A%1").arg(kWorkloadRows));
                        store(QStringLiteral("E1:E%1").arg(kWorkloadRows), QStringLiteral("D1:D%1*0.5").arg(kWorkloadRows));
                    }
                    for (const char* column : {"C", "D", "E"})
                        store(QStringLiteral("%1%2").arg(QLatin1String(column)).arg(totalRow),
                              QStringLiteral("ptotal(%1%2:%1%3)").arg(QLatin1String(column)).arg(1).arg(kWorkloadRows));
                    if (workload.readsAnotherPage)
                        store(QStringLiteral("A%1").arg(totalRow), QStringLiteral("C%1@2+E%1").arg(totalRow));
                    for (int row = 1; row <= totalRow; ++row)
                        for (int col = 1; col <= kWorkloadColumns; ++col)
                            EXPECT_EQ(table.File().SetCellType(row, col, CellValue::Number), TableStatus::kOk);
                },
                [](CTable& table, quint32 page) {
                    for (int row = 1; row <= kWorkloadRows; ++row) {
                        EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(double(row) + page), row, 1, 0, false),
                                  TableStatus::kOk);
                        EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(double(row % 7 + 1)), row, 2, 0, false),
                                  TableStatus::kOk);
                    }
                });
        };
        const QString name = QString::fromLatin1(workload.name).replace(u' ', u'_').remove(u',');
        const int threadsBefore = ProcessThreads();
        const Outcome expected = Recalculate(write(name + QStringLiteral("-s.rep")), statements, plain);
        EXPECT_EQ(expected.result, 0) << workload.name;
        EXPECT_EQ(expected.mostThreadsSeen, threadsBefore) << workload.name;
        for (quint32 page = 1; page <= kWorkloadPages; ++page)
            EXPECT_EQ(Number(expected, page, totalRow, 5), WorkloadPageTotal(page)) << workload.name << " page " << page;
        for (quint32 page = 3; workload.readsAnotherPage && page <= kWorkloadPages; ++page) {
            EXPECT_EQ(Number(expected, page, totalRow, 1),
                      Number(expected, 2, totalRow, 3) + Number(expected, page, totalRow, 5))
                << workload.name << " page " << page;
        }
        for (const Road& road : roads) {
            const QString path = write(name + QStringLiteral("-") + QString::number(&road - roads) + QStringLiteral(".rep"));
            const int before = ProcessThreads();
            const Outcome outcome = Recalculate(path, road, plain);
            const std::string what = std::string(workload.name) + ", " + road.name;
            ExpectSame(expected, outcome, what.c_str());
            // The pages were spread over the threads asked for, unless a formula reads another page.
            EXPECT_EQ(outcome.mostThreadsSeen - before, workload.readsAnotherPage ? 0 : road.threads - 1) << what;
        }
    }
}
