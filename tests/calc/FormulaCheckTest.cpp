#include "RecalcTestFixture.h"

#include "calc/CalcAreaList.h"
#include "calc/FormulaCheck.h"
#include "calc/Lexer.h"
#include "calc/PlainStatementCache.h"
#include "calc/RecalcStatement.h"
#include "model/ReadOnlyOperations.h"

namespace {

constexpr int kNotCompiled = 1260;

class FormulaCheckTest : public RecalcTestFixture
{
protected:
    static QStringList SetNames(CTable& table)
    {
        QStringList names;
        if (table.FormulaSet() == nullptr)
            return {QStringLiteral("no set")};
        if (const std::vector<CellRange>* areas = table.FormulaSet()->GetAllAreas())
            for (const CellRange& area : *areas)
                names << QStringLiteral("%1,%2").arg(area.first.row).arg(area.first.col);
        return names;
    }
    static int FlagOf(CTable& table, int row, int col)
    {
        CellFormulaRecord record;
        EXPECT_TRUE(table.File().GetCellFormula(row, col, record));
        return record.flags;
    }
};

TEST_F(FormulaCheckTest, StoredFormulasAreOrderedAndCircularOnesRefused)
{
    auto table = NewFormat(10, 5);
    EXPECT_EQ(table->SetAreaFormula(At(1, 3), QStringLiteral("b1+1")), TableStatus::kOk);
    EXPECT_EQ(table->SetAreaFormula(At(1, 2), QStringLiteral("a1+1")), TableStatus::kOk);
    EXPECT_EQ(table->SetAreaFormula(At(1, 1), QStringLiteral("5")), TableStatus::kOk);
    EXPECT_EQ(SetNames(*table), QStringList({"1,1", "1,2", "1,3"}));

    const struct
    {
        CellRange area;
        const char* text;
    } refused[] = {
        {At(2, 1), "a2+1"},           // reads its own area
        {At(1, 1), "c1*2"},           // closes A1 -> B1 -> C1 -> A1
        {At(3, 1), "5, z99=7"},       // a second assignment
        {At(3, 1), "a1+"},            // does not compile
    };
    for (const auto& one : refused) {
        EXPECT_EQ(table->SetAreaFormula(one.area, QLatin1String(one.text)), kNotCompiled) << one.text;
    }
    // The refused formula at A1 left the old one in place; nothing was stored at A2 or A3.
    CellFormulaRecord record;
    ASSERT_EQ(table->GetCellFormula(1, 1, record), 1);
    EXPECT_EQ(record.text, QStringLiteral("5"));
    EXPECT_EQ(table->GetCellFormula(2, 1, record), 0);
    EXPECT_EQ(table->GetCellFormula(3, 1, record), 0);
    EXPECT_EQ(SetNames(*table), QStringList({"1,1", "1,2", "1,3"}));
}

TEST_F(FormulaCheckTest, StoringAnAreaRemovesTheFormulasItOverlaps)
{
    auto table = NewFormat(10, 5);
    ASSERT_EQ(table->SetAreaFormula(At(1, 1), QStringLiteral("1")), TableStatus::kOk);
    ASSERT_EQ(table->SetAreaFormula(Area(2, 2, 3, 3), QStringLiteral("2")), TableStatus::kOk);
    ASSERT_EQ(table->SetAreaFormula(Area(1, 1, 2, 2), QStringLiteral("d5")), TableStatus::kOk);
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 3; ++col) {
            const bool inNewArea = row <= 2 && col <= 2;
            EXPECT_EQ(table->File().HasCellFormula(row, col), inNewArea) << row << "," << col;
        }
    EXPECT_EQ(table->File().GetFormulaCount(), 1);
    EXPECT_EQ(SetNames(*table), QStringList({"1,1"}));
}

TEST_F(FormulaCheckTest, CheckPassOfATableWithoutFormulas)
{
    auto table = NewFormat(3, 3);
    EXPECT_EQ(CFormulaCheck::Check(*table, 1), 0);
    ASSERT_NE(table->FormulaSet(), nullptr);
    EXPECT_EQ(table->FormulaSet()->Count(), 0);
    EXPECT_EQ(ui->statusTexts.last(), QStringLiteral("检查公式已经完成"));
}

TEST_F(FormulaCheckTest, FailingFormulasAreMarkedAndPassedOverByDefault)
{
    auto table = NewFormat(10, 5);
    // Formulas stored without their check, as an old file may hold them.
    ASSERT_EQ(table->StoreAreaFormula(At(1, 1), QStringLiteral("a1+1")), FormulaStoreOutcome::Stored);
    ASSERT_EQ(table->StoreAreaFormula(At(2, 1), QStringLiteral("3")), FormulaStoreOutcome::Stored);
    ASSERT_EQ(table->StoreAreaFormula(At(3, 1), QStringLiteral("a2*")), FormulaStoreOutcome::Stored);
    EXPECT_EQ(CFormulaCheck::Check(*table, 1), 0);
    EXPECT_EQ(FlagOf(*table, 1, 1), 0);
    EXPECT_EQ(FlagOf(*table, 2, 1), 1);
    EXPECT_EQ(FlagOf(*table, 3, 1), 0);
    EXPECT_EQ(SetNames(*table), QStringList({"2,1"}));
    EXPECT_TRUE(ui->statusTexts.contains(QStringLiteral("正在检查公式请稍等,已经完成0%,")));

    // Mended in the file behind the table's back: with the defaults it stays passed over ...
    table->File().RemoveCellFormula(3, 1);
    ASSERT_EQ(table->StoreAreaFormula(At(3, 1), QStringLiteral("a2*2")), FormulaStoreOutcome::Stored);
    table->File().SetFormulaFlag(3, 1, 0);
    EXPECT_EQ(CFormulaCheck::Check(*table, 1), 0);
    EXPECT_EQ(SetNames(*table), QStringList({"2,1"}));
    // ... and compiled again when error formulas are calculated.
    SetOption("Individualing", "Calculate Error Formula", 0);
    EXPECT_EQ(CFormulaCheck::Check(*table, 1), 0);
    EXPECT_EQ(SetNames(*table), QStringList({"2,1", "3,1"}));
    EXPECT_EQ(FlagOf(*table, 3, 1), 1);
}

TEST_F(FormulaCheckTest, CheckPassVisitsTheFormulasRowByRowWhateverTheOrderTheyWereStoredIn)
{
    auto table = NewFormat(10, 5);
    // Every cell but a few, stored in a scattered order; formulas that read nothing keep the order of the pass.
    QStringList inCellOrder;
    for (int row = 1; row <= 10; ++row)
        for (int col = 1; col <= 5; ++col)
            if ((row * 5 + col) % 6 != 0)
                inCellOrder << QStringLiteral("%1,%2").arg(row).arg(col);
    for (int i = 0; i < 50; ++i) {
        const int cell = (i * 17 + 3) % 50;
        const int row = cell / 5 + 1;
        const int col = cell % 5 + 1;
        if ((row * 5 + col) % 6 != 0) {
            ASSERT_EQ(table->StoreAreaFormula(At(row, col), QStringLiteral("1")), FormulaStoreOutcome::Stored);
        }
    }
    // Found by walking the cells, and by sorting the records as the formula map hands them out.
    for (const bool readOnce : {true, false}) {
        CFormulaCheck::SetPassReadsRecordsOnce(readOnce);
        table->DropFormulaSet();
        EXPECT_EQ(CFormulaCheck::Check(*table, 1), 0);
        EXPECT_EQ(SetNames(*table), inCellOrder) << readOnce;
    }
    CFormulaCheck::SetPassReadsRecordsOnce(true);
}

// Records over overlapping areas, as an old file may hold them: the pass keeps, of formulas that overlap, the one it
// visits last, whether the records overlap at once or only the later ones do.
TEST_F(FormulaCheckTest, CheckPassKeepsTheLastOfOverlappingFormulas)
{
    struct Record
    {
        CellRange area;
        const char* text;
    };
    const struct
    {
        std::vector<Record> records;
        QStringList set;
    } cases[] = {
        {{{Area(1, 1, 2, 2), "1"}, {At(2, 2), "2"}}, {"2,2"}},
        {{{At(1, 1), "1"}, {At(1, 2), "2"}, {At(3, 1), "3"}, {Area(3, 1, 4, 3), "4"}}, {"1,1", "1,2", "3,1"}},
        {{{At(1, 3), "1"}, {Area(2, 1, 2, 4), "2"}, {At(2, 4), "3"}, {At(5, 5), "a1"}}, {"1,3", "2,4", "5,5"}},
        {{{At(1, 1), "1"}, {At(1, 2), "a1"}, {At(2, 1), "b1"}}, {"1,1", "1,2", "2,1"}},
    };
    for (const auto& one : cases) {
        auto table = NewFormat(10, 5);
        for (const Record& record : one.records) {
            CellRange stored;
            ASSERT_TRUE(table->File().MapToStoredRange(record.area, stored));
            table->File().AddCellFormula(stored, record.area, QLatin1String(record.text), 1);
        }
        table->DropFormulaSet();
        EXPECT_EQ(CFormulaCheck::Check(*table, 1), 0);
        EXPECT_EQ(SetNames(*table), one.set) << one.records.front().text << " " << one.records.size();
    }
}

// The pass stores a formula from the record it read while the formula map holds what it read, and looks the record
// up at its cell otherwise; both give the same set, records and texts, also where a formula's store changes the map
// under the pass (overlapping records, a failing formula, a cell that names another record) and on a variable area.
TEST_F(FormulaCheckTest, CheckPassFromTheRecordsItReadAgreesWithLookingThemUp)
{
    struct Record
    {
        CellRange area;
        const char* text;
        qint32 flags = 1;
    };
    const struct
    {
        const char* name;
        std::vector<Record> records;
        int calculateErrorFormula = 1;
        int varRows = 0; // the first row of a variable row area of three records; 0 none
    } cases[] = {
        {"a chain and a grid", {{At(1, 1), "5"}, {At(1, 2), "a1+1"}, {At(2, 1), "a1*2"}, {At(2, 2), "a2+b1"}}},
        {"overlapping records", {{Area(1, 1, 2, 2), "1"}, {At(2, 2), "2"}, {At(3, 1), "b2"}, {Area(3, 1, 4, 3), "4"}}},
        {"a cell naming another record", {{At(1, 1), "1"}, {At(1, 1), "2"}, {At(2, 1), "a1"}}},
        {"failing formulas passed over", {{At(1, 1), "a1+1"}, {At(2, 1), "3", 0}, {At(3, 1), "a2*"}, {At(4, 1), "a3"}}},
        {"failing formulas compiled again",
         {{At(1, 1), "3", 0}, {At(2, 1), "a1+1", 0}, {At(3, 1), "a2*"}, {At(4, 1), "a4+1", 0}, {At(5, 1), "a2", 0}},
         0},
        {"a variable area", {{At(2, 1), "1"}, {At(3, 2), "a2"}, {At(4, 2), "b3"}, {At(8, 1), "b4"}}, 1, 3},
    };
    auto stored = [](CTable& table) {
        QStringList records;
        for (int row = 1; row <= 10; ++row)
            for (int col = 1; col <= 5; ++col) {
                CellFormulaRecord record;
                if (table.File().HasCellFormula(row, col) && table.File().GetCellFormula(row, col, record))
                    records << QStringLiteral("%1,%2 %3 %4").arg(row).arg(col).arg(record.text).arg(record.flags);
            }
        return records;
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        SetOption("Individualing", "Calculate Error Formula", one.calculateErrorFormula);
        QStringList seen[2];
        for (const bool trusted : {true, false}) {
            CFormulaCheck::SetPassReadsRecordsOnce(trusted);
            auto table = NewFormat(10, 5);
            if (one.varRows != 0)
                table->File().SetVarArea(ReportLayout::VarArea::kRows, one.varRows, 3);
            for (const Record& record : one.records) {
                CellRange storedRange;
                ASSERT_TRUE(table->File().MapToStoredRange(record.area, storedRange));
                table->File().AddCellFormula(storedRange, record.area, QLatin1String(record.text), record.flags);
            }
            table->DropFormulaSet();
            ui->statusTexts.clear();
            seen[trusted] << QString::number(CFormulaCheck::Check(*table, 1)) << SetNames(*table) << stored(*table)
                          << ui->statusTexts;
        }
        CFormulaCheck::SetPassReadsRecordsOnce(true);
        EXPECT_EQ(seen[true], seen[false]);
    }
}

TEST_F(FormulaCheckTest, CheckPassStopsAtTheFirstFailureWhenAsked)
{
    auto table = NewFormat(10, 5);
    ASSERT_EQ(table->StoreAreaFormula(At(1, 1), QStringLiteral("1")), FormulaStoreOutcome::Stored);
    ASSERT_EQ(table->StoreAreaFormula(At(2, 1), QStringLiteral("a2")), FormulaStoreOutcome::Stored);
    ASSERT_EQ(table->StoreAreaFormula(At(3, 1), QStringLiteral("2")), FormulaStoreOutcome::Stored);
    EXPECT_EQ(CFormulaCheck::Check(*table, 0), 1);
    EXPECT_EQ(FlagOf(*table, 2, 1), 0);
    EXPECT_EQ(FlagOf(*table, 3, 1), 1);
    EXPECT_EQ(SetNames(*table), QStringList({"1,1"}));
}

TEST_F(FormulaCheckTest, EscStopsTheCheckPassWithoutASet)
{
    auto table = NewFormat(10, 5);
    for (int row = 1; row <= 5; ++row)
        ASSERT_EQ(table->StoreAreaFormula(At(row, 1), QStringLiteral("1")), FormulaStoreOutcome::Stored);
    ui->escapeAtPoll = 2;
    EXPECT_EQ(CFormulaCheck::Check(*table, 1), 1);
    EXPECT_EQ(table->FormulaSet(), nullptr);
    EXPECT_EQ(ui->statusTexts.last(), QStringLiteral("公式检查被终止！"));
    EXPECT_EQ(GlobalServices().GetRunContext()->GetLastErrorCode(), 0);
}

TEST_F(FormulaCheckTest, OnlyCheckBeforeCalculateLeavesTheOrderToTheRecalculation)
{
    SetOption("Formula", "OnlyCheckBeforeCalculate", 1);
    auto table = NewFormat(10, 5);
    ASSERT_EQ(table->SetAreaFormula(At(1, 1), QStringLiteral("b1")), TableStatus::kOk);
    // B1 = A1 closes a loop, but storing only checks that it compiles.
    ASSERT_EQ(table->SetAreaFormula(At(1, 2), QStringLiteral("a1")), TableStatus::kOk);
    EXPECT_EQ(table->FormulaSet(), nullptr);
    ToDataState(*table, 1);
    EXPECT_EQ(CRecalculation::RecalcAllPages(*table), 0);
    // The pass at the start of the recalculation kept the first and refused the second.
    ASSERT_NE(table->FormulaSet(), nullptr);
    EXPECT_EQ(SetNames(*table), QStringList({"1,1"}));
    EXPECT_EQ(FlagOf(*table, 1, 2), 0);
}

TEST_F(FormulaCheckTest, ProtectedFormulasStayAndAreNotReplaced)
{
    auto table = NewFormat(10, 5);
    ASSERT_EQ(table->SetAreaFormula(At(1, 1), QStringLiteral("5")), TableStatus::kOk);
    ASSERT_EQ(table->SetAreaFormula(At(1, 2), QStringLiteral("a1+1")), TableStatus::kOk);
    // Editing cells is locked everywhere but in B1:E10.
    CReadOnlyOperations& protection = table->GetReadOnlyOperations();
    protection.GetEditableCells().SetCellList(QStringLiteral("B1:E10"));
    protection.GetOperation(CReadOnlyOperations::EditCell).SetOn(true);

    EXPECT_EQ(CFormulaCheck::CompileAndStore(*table, At(1, 1), QStringLiteral("7")), FormulaStoreOutcome::Protected);
    CellFormulaRecord record;
    ASSERT_EQ(table->GetCellFormula(1, 1, record), 1);
    EXPECT_EQ(record.text, QStringLiteral("5"));
    // The check pass keeps the protected formula in the calculation order.
    EXPECT_EQ(CFormulaCheck::Check(*table, 1), 0);
    EXPECT_EQ(SetNames(*table), QStringList({"1,1", "1,2"}));
}

TEST_F(FormulaCheckTest, LetStatementsOfAreas)
{
    auto table = NewFormat(30, 5);
    table->File().SetVarArea(ReportLayout::VarArea::kRows, 12, 3);
    EXPECT_EQ(LetStatementText(*table, At(12, 2), QStringLiteral("a1")), QStringLiteral("let v_B=a1"));
    EXPECT_EQ(LetStatementText(*table, At(14, 2), QStringLiteral("a1")), QStringLiteral("let v_B=a1"));
    EXPECT_EQ(LetStatementText(*table, At(15, 2), QStringLiteral("a1")), QStringLiteral("let B15=a1"));
    EXPECT_EQ(LetStatementText(*table, Area(12, 2, 20, 4), QStringLiteral("1")), QStringLiteral("let B12:D20=1"));
    EXPECT_EQ(LetStatementText(*table, At(3, 28), QStringLiteral("1")), QStringLiteral("let AB3=1"));
}

// The check reads a formula whose statement names its area by cells from the area and the text; what it keeps
// is the statement as written, and a row of the variable area ("let v_B=") is read from the written statement.
TEST_F(FormulaCheckTest, TheCheckKeepsEachPlainFormulaUnderItsWrittenStatement)
{
    auto table = NewFormat(30, 30);
    table->File().SetVarArea(ReportLayout::VarArea::kRows, 12, 3);
    const struct
    {
        CellRange area;
        const char* text;
        bool namesCells;
        bool plain;
    } cases[] = {
        {At(12, 2), "a1+1", false, false},  {At(14, 3), "a1", false, false},     {At(15, 2), "a1*2", true, true},
        {Area(16, 2, 20, 4), "a2:c6+1", true, true}, {At(3, 28), "a1+b1", true, true}, {At(2, 1), "a1?+c1", true, true},
        {At(4, 1), "?a1 + 2", true, true},  {At(5, 1), "total(a1:a3)", true, false}, {At(6, 1), "\"t\"", true, false},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(LetStatementNamesCells(*table, one.area), one.namesCells) << one.text;
        EXPECT_EQ(LetStatementNamesCells(*table, one.area),
                  !LetStatementText(*table, one.area, QLatin1String(one.text)).startsWith(u"let v_"))
            << one.text;
        ASSERT_EQ(table->SetAreaFormula(one.area, QLatin1String(one.text)), TableStatus::kOk) << one.text;
    }
    ASSERT_EQ(CFormulaCheck::Check(*table, 1), 0);
    CPlainStatementCache& kept = table->FormulaSet()->PlainStatements();
    for (const auto& one : cases) {
        const QString statement =
            LetStatementText(*table, one.area, CLexer::BlankMovingMarks(QLatin1String(one.text)));
        EXPECT_EQ(kept.Find(statement, kept.Terms()) != nullptr, one.plain) << statement.toStdString();
    }
}

TEST_F(FormulaCheckTest, LetStatementsWrittenIntoAKeptString)
{
    auto table = NewFormat(30, 5);
    table->File().SetVarArea(ReportLayout::VarArea::kRows, 12, 3);
    const QString longText = QStringLiteral("x").repeated(200);
    struct Case
    {
        CellRange area;
        QString text;
        QString statement;
    };
    // Longer, shorter and longer again than what the string held, so its memory is used again and grown.
    const Case cases[] = {
        {Area(1234, 27, 32767, 256), "a1+b2*c3-d4/e5", "let AA1234:IV32767=a1+b2*c3-d4/e5"},
        {At(13, 3), "1", "let v_C=1"},
        {Area(9, 1, 10, 2), "", "let A9:B10="},
        {At(100, 52), longText, "let AZ100=" + longText},
    };
    QString statement;
    for (const Case& test : cases) {
        WriteLetStatement(statement, *table, test.area, test.text);
        EXPECT_EQ(statement, test.statement);
        EXPECT_EQ(LetStatementText(*table, test.area, test.text), test.statement);
    }
    // A string shared with another is not written into: the other keeps what it held.
    const QString shared = statement;
    WriteLetStatement(statement, *table, At(2, 2), QStringLiteral("7"));
    EXPECT_EQ(statement, QStringLiteral("let B2=7"));
    EXPECT_EQ(shared, "let AZ100=" + longText);
}

} // namespace
