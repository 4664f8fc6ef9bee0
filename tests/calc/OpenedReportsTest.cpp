#include "EvalTestFixture.h"

#include "calc/OpenedReports.h"

#include <QFileInfo>

namespace {

constexpr int kShown = COpenedReports::kShowInWindow;
constexpr int kHidden = COpenedReports::kNoWindow;

class OpenedReportsTest : public EvalBench
{
protected:
    // A report on disk with 7 in A1 of page 1, held by the caller.
    std::unique_ptr<CTable> OwnReport(const QString& name)
    {
        NewReport(name, 1);
        SetNumber(1, 1, 7);
        std::unique_ptr<CTable> table = std::move(m_tables.back());
        m_tables.pop_back();
        m_interpreter->SetCurrentTable(nullptr);
        return table;
    }
    // What A1 of page 1 holds in the file, read by a table of its own.
    static double StoredA1(const QString& path)
    {
        std::unique_ptr<CTable> table = CTable::Open(path).table;
        if (!table)
            return -1;
        CellValue value;
        EXPECT_EQ(table->GetCellValue(value, 1, 1, 1), TableStatus::kOk);
        return value.number;
    }
    std::vector<CTable*> Listed(const COpenedReports& reports) const
    {
        std::vector<CTable*> tables;
        for (const COpenedReports::CommandFile& node : reports.Files())
            tables.push_back(node.table);
        return tables;
    }
};

// A report this run opened is written and closed when it is let go; a kept one, a shown one and a borrowed one
// stay open, and only a borrowed one leaves the list.
TEST_F(OpenedReportsTest, ClosingByOwnershipAndWindow)
{
    struct Case { const char* name; bool owned; int windowFlag; int keep; bool listed; bool open; };
    const Case cases[] = {
        {"owned", true, kHidden, 0, false, false},
        {"owned and kept", true, kHidden, 1, true, true},
        {"owned and shown", true, kShown, 0, true, true},
        {"borrowed", false, kHidden, 0, false, true},
        {"borrowed and shown", false, kShown, 0, true, true},
    };
    for (const Case& c : cases) {
        COpenedReports reports;
        std::unique_ptr<CTable> report = OwnReport(QStringLiteral("r.rep"));
        CTable* table = report.get();
        const QString path = table->GetPathName();
        if (c.owned)
            ASSERT_EQ(reports.Add(std::move(report), c.windowFlag), 0);
        else
            ASSERT_EQ(reports.AddBorrowed(table, c.windowFlag), 0);
        reports.Close(table, c.keep);
        EXPECT_EQ(reports.Count(), c.listed ? 1 : 0) << c.name;
        EXPECT_EQ(CTable::FindOpenTable(path) != nullptr, c.open) << c.name;
        if (!c.open) {
            EXPECT_EQ(StoredA1(path), 7) << c.name << ": written before it closed";
        }
        reports.Clear();
        report.reset();
        QFile::remove(path);
    }
}

TEST_F(OpenedReportsTest, ClosingTheOthersKeepsWhatWindowsShow)
{
    COpenedReports reports;
    std::unique_ptr<CTable> hidden = OwnReport(QStringLiteral("hidden.rep"));
    std::unique_ptr<CTable> shown = OwnReport(QStringLiteral("shown.rep"));
    const QString hiddenPath = hidden->GetPathName();
    CTable* shownTable = shown.get();
    ASSERT_EQ(reports.Add(std::move(hidden), kHidden), 0);
    ASSERT_EQ(reports.Add(std::move(shown), kShown), 0);
    reports.CloseOthers();
    EXPECT_EQ(Listed(reports), std::vector<CTable*>{shownTable});
    EXPECT_EQ(CTable::FindOpenTable(hiddenPath), nullptr);
    EXPECT_EQ(StoredA1(hiddenPath), 7);
}

// Finding a listed report by path: a report newly shown becomes the newest, a shown one stays shown.
TEST_F(OpenedReportsTest, ListedReportsAreFoundByPathAndKeepTheirOrder)
{
    COpenedReports reports;
    std::unique_ptr<CTable> first = OwnReport(QStringLiteral("first.rep"));
    CTable& borrowed = NewReport(QStringLiteral("second.rep"), 1);
    CTable* firstTable = first.get();
    ASSERT_EQ(reports.Add(std::move(first), kHidden), 0);
    ASSERT_EQ(reports.AddBorrowed(&borrowed, kHidden), 0);
    EXPECT_EQ(reports.Newest(), &borrowed);
    EXPECT_EQ(reports.FirstShown(), nullptr);

    EXPECT_EQ(reports.UseListed(QStringLiteral("nowhere.rep"), kShown), nullptr);
    EXPECT_EQ(reports.UseListed(firstTable->GetPathName().toUpper(), kShown), firstTable);
    EXPECT_EQ(Listed(reports), (std::vector<CTable*>{firstTable, &borrowed}));
    EXPECT_EQ(reports.UseListed(firstTable->GetPathName(), kHidden), firstTable);
    EXPECT_EQ(reports.FirstShown(), firstTable);

    // Oldest first, a report shown again counting as opened then.
    std::list<COpenedReports::CommandFile> taken = reports.TakeAllInOpenOrder();
    EXPECT_EQ(reports.Count(), 0);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken.front().table, &borrowed);
    EXPECT_EQ(taken.back().table, firstTable);
    EXPECT_TRUE(taken.back().OwnedHere());
}

// Handing a report to another owner takes it out of the list with all its listings; a borrowed report is not
// the run's to hand on.
TEST_F(OpenedReportsTest, OnlyAReportOwnedHereIsHandedOn)
{
    COpenedReports reports;
    std::unique_ptr<CTable> owned = OwnReport(QStringLiteral("owned.rep"));
    CTable* ownedTable = owned.get();
    CTable& borrowed = NewReport(QStringLiteral("borrowed.rep"), 1);
    ASSERT_EQ(reports.Add(std::move(owned), kShown), 0);
    ASSERT_EQ(reports.AddBorrowed(ownedTable, kHidden), 0);
    ASSERT_EQ(reports.AddBorrowed(&borrowed, kHidden), 0);

    EXPECT_EQ(reports.TakeOwned(&borrowed), nullptr);
    EXPECT_EQ(reports.Count(), 3);
    std::unique_ptr<CTable> handedOn = reports.TakeOwned(ownedTable);
    EXPECT_EQ(handedOn.get(), ownedTable);
    EXPECT_EQ(Listed(reports), std::vector<CTable*>{&borrowed});

    std::optional<COpenedReports::CommandFile> none = reports.TakeFirstShown();
    EXPECT_FALSE(none.has_value());
}

} // namespace
