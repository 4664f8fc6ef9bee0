/*
 * Runs sort and gsort statements on small reports: sort orders whole pages by a cell or keyword,
 * gsort orders the records of a variable area within a page. Tests of the order name each page or
 * record by its original place, so reading the names back after a run shows what moved where. The
 * fixture's exchange does the moving and logs its calls, which lets a test also check that a
 * refused sort moved nothing. The engine is told beforehand which pages and records satisfy a
 * condition, so the condition's text does not select them.
 */
#include "command/SortCommand.h"
#include "model/StringTable.h"
#include "tests/command/SortFindTestSupport.h"
#include "tests/model/RecordingPageMoves.h"

namespace {

namespace VarArea = ReportLayout::VarArea;
namespace Keyword = ReportLayout::KeywordKind;

constexpr quint8 kInteractive = CShlInterpreter::kModeInteractive;

class SortCommandTest : public SortFindTest
{
protected:
    // Pages whose cell A1 holds `numbers` and B1 names each page by its original number ("p1", "p2", ...).
    CTable* PagesWithNumbers(const std::vector<double>& numbers)
    {
        CTable* table = MakeReport(quint32(numbers.size()));
        for (size_t i = 0; i < numbers.size(); ++i) {
            SetNumber(*table, 1, kNumberColumn, quint32(i + 1), numbers[i]);
            SetText(*table, 1, kTextColumn, quint32(i + 1), QStringLiteral("p%1").arg(i + 1));
        }
        return table;
    }
    // The names of pages ("p1" ...) or records ("r1" ...) by their original numbers.
    static QStringList Names(QChar prefix, std::initializer_list<int> originals)
    {
        QStringList names;
        for (int original : originals)
            names << prefix + QString::number(original);
        return names;
    }
    static QStringList Pages(std::initializer_list<int> originals) { return Names(u'p', originals); }
    static QStringList Records(std::initializer_list<int> originals) { return Names(u'r', originals); }
    // Records of the row variable area on `page`: column A holds `numbers`, column B "r1", "r2", ...
    static void FillRecords(CTable& table, quint32 page, const std::vector<double>& numbers)
    {
        // Sets the count of records in use to the size of `numbers`, so filling a page again with
        // fewer values also lowers its count. UseRecords switches to `page` and then back, so the
        // current page is the same afterwards.
        UseRecords(table, page, int(numbers.size()));
        for (size_t i = 0; i < numbers.size(); ++i) {
            SetNumber(table, kVarStart + int(i), kNumberColumn, page, numbers[i]);
            SetText(table, kVarStart + int(i), kTextColumn, page, QStringLiteral("r%1").arg(i + 1));
        }
    }
    static QStringList RecordNames(CTable& table, quint32 page, int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << ValueAt(table, kVarStart + i, kTextColumn, page).text;
        return names;
    }
};

TEST_F(SortCommandTest, PagesFollowTheirCellKeyUpAndDown)
{
    struct Case
    {
        QString command;
        QStringList order;
    };
    // Ascending is the default, -d and -D mean the same, and `for all` chooses the same pages as
    // no condition. Keys 9, 1, 5, 2 ascend as 1, 2, 5, 9, which are pages 2, 4, 3, 1.
    const Case cases[] = {
        {QStringLiteral("sort on a1"), Pages({2, 4, 3, 1})},
        {QStringLiteral("sort on a1 -a"), Pages({2, 4, 3, 1})},
        {QStringLiteral("sort on a1 -D"), Pages({1, 3, 4, 2})},
        {QStringLiteral("sort on a1 -d for all"), Pages({1, 3, 4, 2})},
    };
    for (const Case& c : cases) {
        CTable* table = PagesWithNumbers({9, 1, 5, 2});
        EXPECT_EQ(Run(c.command, kInteractive), 0) << c.command.toStdString();
        EXPECT_EQ(TextsOverPages(*table, 1), c.order) << c.command.toStdString();
    }
}

TEST_F(SortCommandTest, OnlyChosenPagesMoveAmongTheirOwnPlaces)
{
    CTable* table = PagesWithNumbers({5, 4, 3, 2, 1});
    // The engine answers the condition with this set. By its text alone, a1 > 0 would hold on all
    // five pages.
    m_pEngine->pagesHolding = {2, 4, 5};
    EXPECT_EQ(Run(QStringLiteral("sort on a1 for a1 > 0"), kInteractive), 0);
    // Pages 2, 4 and 5 (keys 4, 2, 1) are ordered among their own places; pages 1 and 3 stay.
    EXPECT_EQ(TextsOverPages(*table, 1), Pages({1, 5, 3, 4, 2}));
}

TEST_F(SortCommandTest, WhatThePagesHoldIsAskedOnceBeforeAnyPageMoves)
{
    CTable* table = PagesWithNumbers({5, 4, 3, 2, 1});
    CRecordingPageMoves moves;
    table->SetPageMoveListener(&moves);
    // Page 5 counts as held and the sort would have to move it, so the whole command is refused
    // before the first exchange.
    moves.heldPage = 5;
    EXPECT_EQ(Run(QStringLiteral("sort on a1"), kInteractive), -1);
    // Page 3 keeps its place and is not asked for.
    EXPECT_EQ(moves.asked, (std::vector<std::vector<quint32>>{{1, 2, 4, 5}}));
    EXPECT_TRUE(moves.exchanged.empty());
    EXPECT_EQ(TextsOverPages(*table, 1), Pages({1, 2, 3, 4, 5}));

    // Key 3 already stands in the middle of the five, so page 3 is not part of the request and
    // holding it hinders nothing. The refused run left the pages as they were, so this one starts
    // from the same keys.
    moves.heldPage = 3;
    EXPECT_EQ(Run(QStringLiteral("sort on a1"), kInteractive), 0);
    EXPECT_EQ(TextsOverPages(*table, 1), Pages({5, 4, 3, 2, 1}));
    EXPECT_EQ(moves.asked.size(), 2u);
    // The listener is a local object, while the table stays in the fixture after this function
    // returns; the table must not keep its address.
    table->SetPageMoveListener(nullptr);
}

TEST_F(SortCommandTest, EqualKeysKeepTheirOrderBothWays)
{
    CTable* table = PagesWithNumbers({2, 1, 2, 1});
    EXPECT_EQ(Run(QStringLiteral("sort on a1"), kInteractive), 0);
    EXPECT_EQ(TextsOverPages(*table, 1), Pages({2, 4, 1, 3}));
    // Starts from the order 2, 4, 1, 3 left by the first sort. Descending keeps equal keys in
    // place order: pages 1 and 3 (key 2), then 2 and 4 (key 1). Reversing the ascending result
    // would give 3, 1, 4, 2.
    EXPECT_EQ(Run(QStringLiteral("sort on a1 -d"), kInteractive), 0);
    EXPECT_EQ(TextsOverPages(*table, 1), Pages({1, 3, 2, 4}));
}

TEST_F(SortCommandTest, NumbersCloserThanTheToleranceSortByTheirExactValues)
{
    // The keys lie at most 0.0003 apart. Were they taken as equal, the stable sort would leave 1,
    // 2, 3. MakeReport gives column A four decimals, so the difference survives storing.
    CTable* table = PagesWithNumbers({1.0004, 1.0001, 1.0003});
    EXPECT_EQ(Run(QStringLiteral("sort on a1"), kInteractive), 0);
    EXPECT_EQ(TextsOverPages(*table, 1), Pages({2, 3, 1}));
}

TEST_F(SortCommandTest, FirstChosenPageDecidesWhetherCellsCompareAsTexts)
{
    struct Case
    {
        QString command;
        std::vector<QString> texts; // B2 of each page; empty: no value
        QStringList order;
    };
    const Case cases[] = {
        // Code units: "B" before "a" before "b".
        {QStringLiteral("sort on b2"),
         {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a")},
         Pages({2, 3, 1})},
        // An empty text cell on the first page still makes the keys texts.
        {QStringLiteral("sort on b2 -d"), {QString(), QStringLiteral("x"), QStringLiteral("y")}, Pages({3, 2, 1})},
    };
    for (const Case& c : cases) {
        CTable* table = MakeReport(quint32(c.texts.size()));
        for (size_t i = 0; i < c.texts.size(); ++i) {
            SetText(*table, 1, kTextColumn, quint32(i + 1), QStringLiteral("p%1").arg(i + 1));
            // Nothing is written for an empty text, so the cell has no value but keeps the text
            // type of its column.
            if (!c.texts[i].isEmpty())
                SetText(*table, 2, kTextColumn, quint32(i + 1), c.texts[i]);
        }
        EXPECT_EQ(Run(c.command, kInteractive), 0) << c.command.toStdString();
        EXPECT_EQ(TextsOverPages(*table, 1), c.order) << c.command.toStdString();
    }
}

TEST_F(SortCommandTest, KeywordsOfTextTypeCompareAsTexts)
{
    struct Case
    {
        QString command;
        int kind;
        bool customNumeric;
        std::vector<CellValue> values;
        QStringList order;
    };
    const auto text = [](const char* t) { return CellValue::OfText(QString::fromUtf8(t)); };
    const auto number = [](double n) { return CellValue::OfNumber(n); };
    // In two cases the way of comparing decides the order. Unit numbers 010, 002 and 1 descend as
    // texts to 1, 010, 002, while as numbers they would stay 010, 002, 1. The numeric custom
    // keyword ascends 4, 30, 100; as texts 100 would come first.
    const Case cases[] = {
        {QStringLiteral("sort on 单位名称"), Keyword::kUnitName, true, {text("乙"), text("甲"), text("丙")},
         Pages({3, 1, 2})},
        {QStringLiteral("sort on 单位编号 -d"), Keyword::kUnitNumber, true, {text("010"), text("002"), text("1")},
         Pages({3, 1, 2})},
        {QStringLiteral("sort on 年"), Keyword::kYear, true, {number(2024), number(2009), number(2010)},
         Pages({2, 3, 1})},
        {QStringLiteral("sort on 项目"), Keyword::kCustomText, false, {text("b"), text("c"), text("a")},
         Pages({3, 1, 2})},
        {QStringLiteral("sort on 项目"), Keyword::kCustom, true, {number(30), number(4), number(100)},
         Pages({2, 1, 3})},
    };
    for (const Case& c : cases) {
        // Starts without pages: the keyword is defined and placed in format state first, and the
        // pages are added after leaving it. MakeReport sets a current page only when it creates
        // pages, so this loop does so itself.
        CTable* table = MakeReport(0);
        ASSERT_EQ(table->EnterFormatState(), 0);
        table->File().SetCustomKeywordName(QStringLiteral("项目"));
        table->File().SetCustomKeywordNumeric(c.customNumeric);
        // Column 3 keeps the keyword cell clear of B1, which holds the page names.
        int row = 1;
        int col = 3;
        ASSERT_EQ(table->AccessKeywordCell(1, c.kind, row, col), 0);
        ASSERT_EQ(table->LeaveFormatState(0), 0);
        ASSERT_EQ(table->File().SetPageCount(quint32(c.values.size())), 0);
        ASSERT_EQ(table->SetCurrentPage(1), 0);
        m_pEngine->environment.table = CurrentTableFacts{QStringLiteral("项目"), 1, int(c.values.size())};
        for (size_t i = 0; i < c.values.size(); ++i) {
            ASSERT_EQ(table->SetPageKeyword(c.kind, c.values[i], quint32(i + 1), false), 0);
            SetText(*table, 1, kTextColumn, quint32(i + 1), QStringLiteral("p%1").arg(i + 1));
        }
        EXPECT_EQ(Run(c.command, kInteractive), 0) << c.command.toStdString();
        EXPECT_EQ(TextsOverPages(*table, 1), c.order) << c.command.toStdString();
    }
}

TEST_F(SortCommandTest, NothingToOrderSucceedsWithoutMovingAnything)
{
    MakeReport(1);
    EXPECT_EQ(Run(QStringLiteral("sort on a1"), kInteractive), 0);
    PagesWithNumbers({3, 2, 1});
    m_pEngine->pagesHolding = {2};
    EXPECT_EQ(Run(QStringLiteral("sort on a1 for a1 > 0"), kInteractive), 0);
    EXPECT_TRUE(m_exchanges.empty());
    EXPECT_TRUE(RunContext()->FindSort().sortBuffer.empty());
}

TEST_F(SortCommandTest, RefusedCommandsMoveNothing)
{
    struct Case
    {
        QString command;
        std::vector<int> errors;  // codes shown as run errors
        std::vector<int> textIds; // texts shown as run errors
        int statusId;             // a text shown in the status bar, 0 none
    };
    // A cell key must be a single cell without a page. z99 lies outside the 8 rows and 4 columns
    // and shows both an error code and a text. The report has neither a variable area nor a placed
    // year keyword, so the last two keys find nothing to sort by.
    const Case cases[] = {
        {QStringLiteral("sort a1"), {67}, {}, 0},
        {QStringLiteral("sort on a1 -x"), {}, {}, 0},
        {QStringLiteral("sort on a1@2"), {}, {61911}, 0},
        {QStringLiteral("sort on a1:b2"), {}, {61911}, 0},
        {QStringLiteral("sort on a1 -d extra"), {4}, {}, 0},
        {QStringLiteral("sort on z99"), {42}, {61944}, 0},
        {QStringLiteral("sort on 年"), {}, {}, 62972},
        {QStringLiteral("gsort on v_a"), {}, {61911}, 0},
    };
    for (const Case& c : cases) {
        PagesWithNumbers({3, 2, 1});
        m_pEngine->shownErrors.clear();
        m_pEngine->shownTextIds.clear();
        m_pHost->m_statusTexts.clear();
        EXPECT_EQ(Run(c.command, kInteractive), -1) << c.command.toStdString();
        EXPECT_EQ(m_pEngine->shownErrors, c.errors) << c.command.toStdString();
        EXPECT_EQ(m_pEngine->shownTextIds, c.textIds) << c.command.toStdString();
        if (c.statusId != 0) {
            EXPECT_TRUE(StatusShown(LoadResString(c.statusId))) << c.command.toStdString();
        }
        // m_exchanges is not cleared between cases, so one exchange would also fail the cases
        // after it.
        EXPECT_TRUE(m_exchanges.empty()) << c.command.toStdString();
    }
}

TEST_F(SortCommandTest, FormatStateIsRefused)
{
    CTable* table = PagesWithNumbers({2, 1});
    ASSERT_EQ(table->EnterFormatState(), 0);
    CSortCommand sort(*m_pInterpreter);
    m_pInterpreter->SetInterpreterMode(0, kInteractive);
    EXPECT_EQ(sort.CmdSort(), -1);
    EXPECT_TRUE(StatusShown(LoadResString(62963)));
    EXPECT_TRUE(m_exchanges.empty());
}

TEST_F(SortCommandTest, FailedExchangeIsReportedAsFailure)
{
    struct Case
    {
        int exchangeResult;
        QString command;
        int statusId;
    };
    const Case cases[] = {
        {1080, QStringLiteral("sort on a1"), 62653},
        {1040, QStringLiteral("sort on a1"), 62678},
        {1080, QStringLiteral("gsort on v_a"), 62653},
        {1, QStringLiteral("gsort on v_a"), 62681},
    };
    for (const Case& c : cases) {
        CTable* table = MakeReport(2, VarArea::kRows);
        FillRecords(*table, 1, {2, 1});
        // Only page 1 gets a number in A1; page 2 stays empty there, so sort has an exchange to
        // ask for, as gsort has with the records 2 and 1.
        SetNumber(*table, 1, kNumberColumn, 1, 9);
        m_exchangeResult = c.exchangeResult;
        m_pHost->m_statusTexts.clear();
        EXPECT_EQ(Run(c.command, kInteractive), -1) << c.command.toStdString();
        EXPECT_TRUE(StatusShown(LoadResString(c.statusId))) << c.command.toStdString();
    }
    // Without the table's exchange nothing can be moved.
    m_pInterpreter->SetLineExchange({});
    PagesWithNumbers({2, 1});
    EXPECT_EQ(Run(QStringLiteral("sort on a1"), kInteractive), -1);
    EXPECT_TRUE(StatusShown(LoadResString(62678)));
}

TEST_F(SortCommandTest, RecordsOfTheVariableAreaAreSortedOnTheCurrentPage)
{
    struct Case
    {
        QString command;
        // Pages count from 1 and records from 0: {1, 2} is the third record of page 1.
        std::set<std::pair<int, int>> holding; // (page, record) where the record condition holds
        QStringList order;
    };
    const Case cases[] = {
        {QStringLiteral("gsort on v_a"), {}, Records({4, 3, 2, 1})},
        {QStringLiteral("gsort on v_a -d"), {}, Records({1, 2, 3, 4})},
        // Records 1, 3 and 4 (keys 4, 2, 1) are ordered among their own places.
        {QStringLiteral("gsort on v_a for ; v_a > 1"), {{1, 0}, {1, 2}, {1, 3}}, Records({4, 2, 3, 1})},
    };
    for (const Case& c : cases) {
        CTable* table = MakeReport(1, VarArea::kRows);
        FillRecords(*table, 1, {4, 3, 2, 1});
        m_pEngine->recordsHolding = c.holding;
        // gsort answers 1 on success, where sort answers 0.
        EXPECT_EQ(Run(c.command, kInteractive), 1) << c.command.toStdString();
        EXPECT_EQ(RecordNames(*table, 1, 4), c.order) << c.command.toStdString();
        EXPECT_TRUE(RunContext()->FindSort().sortBuffer.empty());
    }
}

TEST_F(SortCommandTest, RecordsOfChosenPagesAreSortedAndTheCurrentPageStays)
{
    CTable* table = MakeReport(3, VarArea::kRows);
    for (quint32 page = 1; page <= 3; ++page)
        FillRecords(*table, page, {3, 1, 2});
    FillRecords(*table, 2, {5}); // one record: nothing to order
    m_pEngine->pagesHolding = {2, 3};
    EXPECT_EQ(Run(QStringLiteral("gsort on v_a for a1 > 0"), kInteractive), 1);
    // The exchange of lines works on the table's current page, so page 3 must have been made
    // current for its records and page 1 restored afterwards.
    EXPECT_EQ(table->GetCurrentPage(), 1u);
    EXPECT_EQ(RecordNames(*table, 1, 3), Records({1, 2, 3}));
    EXPECT_EQ(RecordNames(*table, 3, 3), Records({2, 3, 1}));
    for (const Exchange& exchange : m_exchanges)
        EXPECT_EQ(exchange.kind, CSortCommand::kRows);
}

TEST_F(SortCommandTest, RecordsOfAColumnAreaFollowTheirKeyRow)
{
    CTable* table = MakeReport(1, VarArea::kColumns);
    UseRecords(*table, 1, 3);
    // Key row 1 holds 3, 1, 2 and row 2 names the records 10, 20, 30. Descending keys 3, 2, 1
    // bring the names into the order 10, 30, 20.
    const double keys[] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) {
        SetNumber(*table, 1, kVarStart + i, 1, keys[i]);
        SetNumber(*table, 2, kVarStart + i, 1, 10.0 * (i + 1)); // names the record
    }
    EXPECT_EQ(Run(QStringLiteral("gsort on v_1 -d"), kInteractive), 1);
    std::vector<double> names;
    for (int i = 0; i < 3; ++i)
        names.push_back(ValueAt(*table, 2, kVarStart + i, 1).number);
    EXPECT_EQ(names, (std::vector<double>{10, 30, 20}));
    for (const Exchange& exchange : m_exchanges)
        EXPECT_EQ(exchange.kind, CSortCommand::kColumns);
}

TEST_F(SortCommandTest, RecordSortsThatCannotRun)
{
    struct Case
    {
        int varArea;
        QString command;
        std::vector<int> textIds;
        int result;
    };
    // A key across two columns and a condition across two columns are refused with different
    // texts. a3 lies on the first row of the area, but a plain cell is still no record key.
    const Case cases[] = {
        {VarArea::kNone, QStringLiteral("gsort on v_a"), {61911}, -1},
        {VarArea::kRows, QStringLiteral("gsort on v_a:v_b"), {61911}, -1},
        {VarArea::kRows, QStringLiteral("gsort on v_a for ; v_a:v_b > 0"), {61910}, -1},
        {VarArea::kRows, QStringLiteral("gsort on a3"), {61911}, -1},
    };
    for (const Case& c : cases) {
        CTable* table = MakeReport(1, c.varArea);
        if (c.varArea != VarArea::kNone)
            FillRecords(*table, 1, {2, 1});
        m_pEngine->shownTextIds.clear();
        EXPECT_EQ(Run(c.command, kInteractive), c.result) << c.command.toStdString();
        EXPECT_EQ(m_pEngine->shownTextIds, c.textIds) << c.command.toStdString();
        EXPECT_TRUE(m_exchanges.empty()) << c.command.toStdString();
    }
}

TEST_F(SortCommandTest, KeyCheckOfPagesAndRecords)
{
    CTable* table = MakeReport(1, VarArea::kRows);
    AreaDescriptor cell;
    cell.flags = AreaDescriptor::kNoPage | AreaDescriptor::kSingleValue;
    // The last argument chooses the kind of key: true for sorting pages, false for records. A
    // result of 1 accepts the area.
    EXPECT_EQ(CSortCommand::CheckKeyArea(*table, cell, true), 1);
    EXPECT_EQ(CSortCommand::CheckKeyArea(*table, cell, false), 0);

    AreaDescriptor record;
    record.flags = AreaDescriptor::kNoPage | AreaDescriptor::kVariableArea | AreaDescriptor::kWholeRecordsKind;
    record.firstColumn = record.lastColumn = 0;
    EXPECT_EQ(CSortCommand::CheckKeyArea(*table, record, true), 0);
    EXPECT_EQ(CSortCommand::CheckKeyArea(*table, record, false), 1);
    // The flags set above included the whole-records kind; the check clears it in the descriptor
    // it is given, so a caller gets a changed area back.
    EXPECT_EQ(record.Kind(), 0); // reading it at one record reads one cell
}

} // namespace
