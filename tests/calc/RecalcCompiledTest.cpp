#include "EvalTestFixture.h"

#include "calc/CalcAreaList.h"
#include "calc/FormulaCheck.h"
#include "calc/RecalcCompiledFormulas.h"
#include "calc/RecalcStatement.h"
#include "model/CommandBuffer.h"
#include "model/GlobalServices.h"
#include "model/ServiceHelpers.h"
#include "tests/model/ServiceScope.h"
#include "tests/model/OpenedTable.h"
#include "tests/model/CellAreas.h"

#include <functional>

namespace {

constexpr int kRows = 20;
constexpr int kColumns = 6;
constexpr quint32 kPages = 3;

class RecalcCompiledTest : public EvalBench
{
protected:
    // A report of kRows x kColumns numeric cells over kPages pages: `format` stores its formulas in format
    // state, `valueOf` gives column A's value of each row and page.
    CTable& MakeReport(const QString& name, const std::function<void(CTable&)>& format,
                       const std::function<CellValue(int row, quint32 page)>& valueOf)
    {
        std::unique_ptr<CTable> table = NumericFormat(name, kRows, kColumns);
        CTableFile& file = table->File();
        format(*table);
        EXPECT_EQ(table->LeaveFormatState(0), 0);
        EXPECT_EQ(file.SetPageCount(kPages), 0);
        for (quint32 page = 1; page <= kPages; ++page)
            for (int row = 1; row <= kRows; ++row)
                EXPECT_EQ(table->SetCellValue(valueOf(row, page), row, 1, page, false), 0);
        EXPECT_EQ(table->SetCurrentPage(1), 0);
        m_tables.push_back(std::move(table));
        return *m_tables.back();
    }

    // A generated report: inputs in column A that differ by page, a running total, an area formula,
    // functions, rounding, a reference to another page and a variable.
    CTable& GeneratedReport(const QString& name)
    {
        auto format = [](CTable& table) {
            EXPECT_EQ(table.StoreAreaFormula(At(1, 2), QStringLiteral("a1*2")), FormulaStoreOutcome::Stored);
            for (int row = 2; row <= kRows; ++row) {
                EXPECT_EQ(table.StoreAreaFormula(At(row, 2), QStringLiteral("a%1*2+b%2").arg(row).arg(row - 1)),
                          FormulaStoreOutcome::Stored);
                EXPECT_EQ(table.StoreAreaFormula(At(row, 4), QStringLiteral("abs(a%1-20)*2").arg(row)),
                          FormulaStoreOutcome::Stored);
            }
            EXPECT_EQ(table.StoreAreaFormula(Area(1, 3, kRows, 3), QStringLiteral("a1:a%1+0.5").arg(kRows)),
                      FormulaStoreOutcome::Stored);
            EXPECT_EQ(table.StoreAreaFormula(At(1, 5), QStringLiteral("b%1+a2@1").arg(kRows)),
                      FormulaStoreOutcome::Stored);
            EXPECT_EQ(table.StoreAreaFormula(At(2, 5), QStringLiteral("round(a2/3, 2)")), FormulaStoreOutcome::Stored);
            EXPECT_EQ(table.StoreAreaFormula(At(3, 5), QStringLiteral("a3+&k")), FormulaStoreOutcome::Stored);
            EXPECT_EQ(table.StoreAreaFormula(At(4, 5), QStringLiteral("e3*2")), FormulaStoreOutcome::Stored);
        };
        return MakeReport(name, format, [](int row, quint32 page) { return CellValue::OfNumber(double(page * 7 + row)); });
    }

    // A report for the quick road's edge cases: a zero divisor, a text, a huge number, one close to zero in column A.
    CTable& EdgeReport(const QString& name, const std::vector<std::pair<CellRange, QString>>& formulas)
    {
        auto format = [&](CTable& table) {
            EXPECT_EQ(table.File().SetCellType(3, 1, 2), TableStatus::kOk);
            table.File().SetDecimals(15, 1, 2);
            table.File().SetDecimals(9, 3, 6);
            for (const auto& [area, text] : formulas)
                EXPECT_EQ(table.StoreAreaFormula(area, text), FormulaStoreOutcome::Stored);
        };
        auto valueOf = [](int row, quint32 page) {
            switch (row) {
            case 2: return CellValue::OfNumber(0.0);
            case 3: return CellValue::OfText(QStringLiteral("abc"));
            case 4: return CellValue::OfNumber(1e300);
            case 14: return CellValue::OfNumber(1e-9);
            case 15: return CellValue::OfNumber(2.345678 * page);
            default: return CellValue::OfNumber(double(page * 7 + row));
            }
        };
        return MakeReport(name, format, valueOf);
    }

    // Every formula on every page, as a whole-table recalculation; the results of Run in order.
    std::vector<int> RunEveryPage(CTable& table, CRecalcCompiledFormulas& formulas)
    {
        std::vector<int> results;
        CCommandBuffer& buffer = *GlobalServices().GetCommandBuffer();
        buffer.m_nCalcKind = CCommandBuffer::kCalcTable;
        EXPECT_EQ(CFormulaCheck::Check(table, 1), 0);
        const std::vector<CellRange> areas = *table.FormulaSet()->GetAllAreas();
        m_interpreter->SetCurrentTable(&table);
        m_interpreter->SetInterpreterMode(0, IShlInterpreter::kModeRecalculation | IShlInterpreter::kModeRecalculationPage);
        for (quint32 page = 1; page <= kPages; ++page) {
            m_interpreter->SetCalcPage(int(page));
            EXPECT_EQ(table.SetCurrentPage(page), 0);
            for (const CellRange& area : areas) {
                CellFormulaRecord record;
                EXPECT_EQ(table.GetCellFormula(area.first.row, area.first.col, record), 1);
                results.push_back(formulas.Run(size_t(&area - areas.data()), LetStatementText(table, area, record.text)));
            }
        }
        m_interpreter->SetInterpreterMode(0xFF, 0);
        buffer.m_nCalcKind = CCommandBuffer::kCalcNone;
        return results;
    }

    // Every page in the formula set's order, as the whole-table recalculation runs them.
    void RecalcEveryPage(CTable& table, CRecalcCompiledFormulas& formulas)
    {
        ASSERT_EQ(CFormulaCheck::Check(table, 1), 0);
        const std::vector<CellRange> areas = *table.FormulaSet()->GetAllAreas();
        m_interpreter->SetCurrentTable(&table);
        m_interpreter->SetInterpreterMode(0, IShlInterpreter::kModeRecalculation | IShlInterpreter::kModeRecalculationPage);
        for (quint32 page = 1; page <= kPages; ++page) {
            m_interpreter->SetCalcPage(int(page));
            ASSERT_EQ(table.SetCurrentPage(page), 0);
            // The variable changes between pages: a formula that reads it is compiled on each page.
            m_context->StoreVariableValue(QStringLiteral("&k"), nullptr, EvalValue::Number(100.0 * page));
            for (size_t i = 0; i < areas.size(); ++i) {
                CellFormulaRecord record;
                ASSERT_EQ(table.GetCellFormula(areas[i].first.row, areas[i].first.col, record), 1);
                EXPECT_EQ(formulas.Run(i, LetStatementText(table, areas[i], record.text)), 0) << record.text.toStdString();
            }
        }
        m_interpreter->SetInterpreterMode(0xFF, 0);
    }
};

TEST_F(RecalcCompiledTest, CompiledOnceGivesWhatCompilingEveryStatementGives)
{
    CTable& plainTable = GeneratedReport(QStringLiteral("plain.rep"));
    CRecalcCompiledFormulas plain(*m_interpreter, *m_context, false);
    RecalcEveryPage(plainTable, plain);
    CTable& onceTable = GeneratedReport(QStringLiteral("once.rep"));
    CRecalcCompiledFormulas once(*m_interpreter, *m_context, true);
    RecalcEveryPage(onceTable, once);

    int compared = 0;
    for (quint32 page = 1; page <= kPages; ++page)
        for (int row = 1; row <= kRows; ++row)
            for (int col = 1; col <= kColumns; ++col) {
                CellValue a, b;
                ASSERT_EQ(plainTable.GetCellValue(a, row, col, page), 0);
                ASSERT_EQ(onceTable.GetCellValue(b, row, col, page), 0);
                EXPECT_EQ(a.type, b.type) << page << ":" << row << "," << col;
                EXPECT_EQ(a.number, b.number) << page << ":" << row << "," << col;
                compared += a.type == CellValue::Number ? 1 : 0;
            }
    EXPECT_GT(compared, int(kPages) * kRows * 4);
    // Spot checks of the values themselves: the running total, another page, the variable per page.
    auto number = [&](int row, int col, quint32 page) {
        CellValue value;
        EXPECT_EQ(onceTable.GetCellValue(value, row, col, page), TableStatus::kOk);
        return value.number;
    };
    double total = 0;
    for (int row = 1; row <= kRows; ++row)
        total += 2.0 * (2 * 7 + row);
    EXPECT_EQ(number(kRows, 2, 2), total);
    EXPECT_EQ(number(1, 5, 2), total + 9);
    EXPECT_EQ(number(3, 5, 3), 3 * 7 + 3 + 300);
    EXPECT_EQ(number(4, 5, 3), 2 * (3 * 7 + 3 + 300));
}

// The quick road stores what the assignment stores, and leaves to it what it cannot do the same way.
TEST_F(RecalcCompiledTest, TheQuickRoadGivesWhatTheAssignmentGives)
{
    const std::vector<std::pair<CellRange, QString>> formulas = {
        {At(1, 3), QStringLiteral("a1/a2")},            // a zero divisor: the assignment's error
        {At(8, 3), QStringLiteral("a1/a14")},           // a divisor too close to zero
        {At(2, 3), QStringLiteral("a3+1")},             // a text operand
        {At(9, 3), QStringLiteral("a15*3")},            // a number read at its cell's decimals
        {At(3, 3), QStringLiteral("a4*a4")},            // past the largest number
        {At(10, 3), QStringLiteral("a4-a4*2")},         // a number too large to read is empty
        {At(4, 3), QStringLiteral("-a5^2+a6*(a7-a8)/4")},
        {At(5, 3), QStringLiteral("(0-a5)^0.5")},       // no real result
        {At(6, 3), QStringLiteral("a5^0.5-b20")},       // an empty cell reads as zero
        {At(7, 3), QStringLiteral("a5:a9")},            // an area read into one cell
        {Area(1, 4, 5, 4), QStringLiteral("a6:a10*2")}, // element by element
        {Area(6, 4, 10, 4), QStringLiteral("a11:b12+1")}, // a shorter area repeats its last cell
        {Area(11, 4, 13, 4), QStringLiteral("a2:a4+1")},  // a text inside an area
        {Area(1, 5, 2, 6), QStringLiteral("a13*3")},      // one value for a whole area
        {At(3, 5), QStringLiteral("round(a13/3, 2)")},
    };
    // Numbers are read at their cells' decimals, as the program rounds them.
    ServiceScope rounding;
    rounding.ChangeTableServices([](TableServices& services) {
        services.roundToDecimals = [](double value, int decimals) {
            RoundToDecimals(value, decimals);
            return value;
        };
    });

    CTable& assignedTable = EdgeReport(QStringLiteral("assigned.rep"), formulas);
    CRecalcCompiledFormulas assigned(*m_interpreter, *m_context, false);
    const std::vector<int> assignedResults = RunEveryPage(assignedTable, assigned);
    CTable& quickTable = EdgeReport(QStringLiteral("quick.rep"), formulas);
    CRecalcCompiledFormulas quick(*m_interpreter, *m_context, true);
    const std::vector<int> quickResults = RunEveryPage(quickTable, quick);

    EXPECT_EQ(assignedResults, quickResults);
    for (quint32 page = 1; page <= kPages; ++page)
        for (int row = 1; row <= kRows; ++row)
            for (int col = 1; col <= kColumns; ++col) {
                CellValue a, b;
                ASSERT_EQ(assignedTable.GetCellValue(a, row, col, page), 0);
                ASSERT_EQ(quickTable.GetCellValue(b, row, col, page), 0);
                EXPECT_EQ(a.type, b.type) << page << ":" << row << "," << col;
                EXPECT_EQ(a.number, b.number) << page << ":" << row << "," << col;
                EXPECT_EQ(a.text, b.text) << page << ":" << row << "," << col;
            }
    CellValue element;
    ASSERT_EQ(quickTable.GetCellValue(element, 8, 4, 2), 0);
    EXPECT_EQ(element.number, 2 * 7 + 12 + 1);
    CellValue rounded;
    ASSERT_EQ(quickTable.GetCellValue(rounded, 9, 3, 2), 0);
    EXPECT_DOUBLE_EQ(rounded.number, 4.69 * 3); // 2 x 2.345678 read at two decimals

    const std::vector<CellRange> areas = *quickTable.FormulaSet()->GetAllAreas();
    for (size_t i = 0; i < areas.size(); ++i) {
        const bool callsFunction = areas[i].first.row == 3 && areas[i].first.col == 5;
        EXPECT_EQ(quick.TakesQuickRoad(i), !callsFunction) << areas[i].first.row << "," << areas[i].first.col;
    }
}

TEST_F(RecalcCompiledTest, OnlyFormulasThatMeetPageValuesAreCompiledPerPage)
{
    CTable& table = GeneratedReport(QStringLiteral("probe.rep"));
    CRecalcCompiledFormulas formulas(*m_interpreter, *m_context, true);
    RecalcEveryPage(table, formulas);
    const std::vector<CellRange> areas = *table.FormulaSet()->GetAllAreas();
    for (size_t i = 0; i < areas.size(); ++i) {
        const bool readsVariable = areas[i].first.row == 3 && areas[i].first.col == 5;
        EXPECT_EQ(formulas.IsPageDependent(i), readsVariable) << areas[i].first.row << "," << areas[i].first.col;
    }
}

// The formula check compiles each plain formula once; the recalculation that follows takes that compilation.
TEST_F(RecalcCompiledTest, TheCheckCompilesPlainFormulasOnceForTheRecalculation)
{
    CTable& table = GeneratedReport(QStringLiteral("shared.rep"));
    ASSERT_EQ(CFormulaCheck::Check(table, 1), 0);
    CPlainStatementCache& kept = table.FormulaSet()->PlainStatements();
    const std::vector<CellRange> areas = *table.FormulaSet()->GetAllAreas();
    std::vector<QString> statements;
    std::vector<std::shared_ptr<CPlainStatement>> compiled;
    for (const CellRange& area : areas) {
        CellFormulaRecord record;
        ASSERT_EQ(table.GetCellFormula(area.first.row, area.first.col, record), 1);
        statements.push_back(LetStatementText(table, area, record.text));
        compiled.push_back(kept.Find(statements.back(), kept.Terms()));
        // The recalculation reaches the same compilation by the formula's place in the order.
        EXPECT_EQ(table.FormulaSet()->PlainStatementAt(statements.size() - 1, statements.back(), kept.Terms()),
                  compiled.back());
        // Functions, other pages and variables are the full compiler's.
        const bool plain = !record.text.contains(u'(') && !record.text.contains(u'@') && !record.text.contains(u'&');
        EXPECT_EQ(compiled.back() != nullptr, plain) << record.text.toStdString();
    }
    EXPECT_GT(kept.Count(), qsizetype(kRows));

    CRecalcCompiledFormulas formulas(*m_interpreter, *m_context, true);
    m_interpreter->SetCurrentTable(&table);
    m_interpreter->SetInterpreterMode(0, IShlInterpreter::kModeRecalculation | IShlInterpreter::kModeRecalculationPage);
    GlobalServices().GetCommandBuffer()->m_nCalcKind = CCommandBuffer::kCalcTable;
    m_context->StoreVariableValue(QStringLiteral("&k"), nullptr, EvalValue::Number(1.0));
    m_interpreter->SetCalcPage(1);
    for (size_t i = 0; i < areas.size(); ++i)
        EXPECT_EQ(formulas.Run(i, statements[i]), 0) << statements[i].toStdString();
    m_interpreter->SetInterpreterMode(0xFF, 0);
    GlobalServices().GetCommandBuffer()->m_nCalcKind = CCommandBuffer::kCalcNone;

    // Nothing was compiled again: the set still keeps the very compilations the check made.
    for (size_t i = 0; i < areas.size(); ++i) {
        EXPECT_EQ(kept.Find(statements[i], kept.Terms()), compiled[i]) << statements[i].toStdString();
        EXPECT_EQ(formulas.TakesQuickRoad(i), compiled[i] != nullptr) << statements[i].toStdString();
    }
    CellValue value;
    ASSERT_EQ(table.GetCellValue(value, 2, 2, 1), 0);
    EXPECT_EQ(value.number, 2.0 * (7 + 1) + 2.0 * (7 + 2));
}

// The page recalculation readies a formula's quick road from the check's compilation at its place in the
// formula set, without its statement: only for the formula text and the area that compilation was made for.
TEST_F(RecalcCompiledTest, AKeptQuickRoadIsTakenOnlyForTheFormulaItWasCompiledFor)
{
    CTable& table = GeneratedReport(QStringLiteral("kept.rep"));
    ASSERT_EQ(CFormulaCheck::Check(table, 1), 0);
    const std::vector<CellRange> areas = *table.FormulaSet()->GetAllAreas();
    std::vector<QString> texts;
    for (const CellRange& area : areas) {
        CellFormulaRecord record;
        ASSERT_EQ(table.GetCellFormula(area.first.row, area.first.col, record), 1);
        texts.push_back(record.text);
    }
    m_interpreter->SetCurrentTable(&table);
    m_interpreter->SetCalcPage(1);
    CRecalcCompiledFormulas formulas(*m_interpreter, *m_context, true);
    for (size_t i = 0; i < areas.size(); ++i) {
        const std::string what = texts[i].toStdString();
        const bool plain = !texts[i].contains(u'(') && !texts[i].contains(u'@') && !texts[i].contains(u'&');
        // Another formula at the same place, or the same formula for another area, is not the one compiled.
        EXPECT_EQ(formulas.PrepareKeptQuickRoad(i, areas[i], texts[i] + QStringLiteral("+1")), nullptr) << what;
        const CellRange elsewhere = At(areas[i].last.row + 1, areas[i].first.col);
        EXPECT_EQ(formulas.PrepareKeptQuickRoad(i, elsewhere, texts[i]), nullptr) << what;
        const CPlainFormula* quick = formulas.PrepareKeptQuickRoad(i, areas[i], texts[i]);
        EXPECT_EQ(quick != nullptr, plain) << what;
        if (quick != nullptr) {
            EXPECT_TRUE(quick->WritesPlacedArea(table, areas[i])) << what;
            EXPECT_EQ(formulas.PrepareKeptQuickRoad(i, areas[i], texts[i]), quick) << "readied once: " << what;
            EXPECT_TRUE(formulas.TakesQuickRoad(i)) << what;
        }
    }

    // The compilations go with the formula set: a run after it was dropped has none to take.
    table.DropFormulaSet();
    CRecalcCompiledFormulas afterDrop(*m_interpreter, *m_context, true);
    for (size_t i = 0; i < areas.size(); ++i)
        EXPECT_EQ(afterDrop.PrepareKeptQuickRoad(i, areas[i], texts[i]), nullptr) << texts[i].toStdString();
}

// A set noted as built from the table's formulas vouches for its compilations only while neither the set nor the
// formula map has changed since, and only at the place of a node of exactly that area.
TEST_F(RecalcCompiledTest, TheSetVouchesForItsCompilationsOnlyWhileNothingChanged)
{
    CTable& table = GeneratedReport(QStringLiteral("vouch.rep"));
    ASSERT_EQ(CFormulaCheck::Check(table, 1), 0);
    CCalcAreaList* set = table.FormulaSet();
    const std::vector<CellRange> areas = *set->GetAllAreas();
    ASSERT_GE(areas.size(), 2u);
    auto vouchesForAll = [&] {
        for (size_t i = 0; i < areas.size(); ++i)
            if (!set->KeptCompilationIsStoredFormula(i, areas[i]))
                return false;
        return true;
    };
    EXPECT_FALSE(vouchesForAll()) << "not noted";
    quint32 firstKey = 0;
    std::as_const(table).File().Formulas().ForEach([&](quint32 key, const CellFormulaRecord&) { firstKey = key; });
    const struct
    {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a record handed out for change", [&] { (void)table.File().Formulas().Find(firstKey); }},
        {"a record set again as it was",
         [&] {
             const CellFormulaRecord record = *std::as_const(table).File().Formulas().Find(firstKey);
             table.File().Formulas().Set(firstKey, record);
         }},
        {"the set's plain statements handed out", [&] { (void)set->PlainStatements(); }},
        {"a node removed from the set", [&] { (void)set->RemoveArea(areas.back()); }},
    };
    for (const auto& change : changes) {
        set->NoteBuiltFrom(std::as_const(table).File().Formulas().Version());
        set->SortIfNeeded();
        EXPECT_TRUE(vouchesForAll()) << change.change;
        EXPECT_FALSE(set->KeptCompilationIsStoredFormula(0, areas[1])) << "another node's area: " << change.change;
        EXPECT_FALSE(set->KeptCompilationIsStoredFormula(areas.size(), areas[0])) << "past the end: " << change.change;
        const CKeyedRecordMap<CellFormulaRecord> copy = std::as_const(table).File().Formulas();
        EXPECT_EQ(copy.Version(), std::as_const(table).File().Formulas().Version()) << "a copy holds the same";
        change.make();
        EXPECT_FALSE(set->KeptCompilationIsStoredFormula(0, areas[0])) << change.change;
    }

    // A map moved out of is known by a version no map had.
    CKeyedRecordMap<CellFormulaRecord> source = std::as_const(table).File().Formulas();
    const quint64 before = source.Version();
    const CKeyedRecordMap<CellFormulaRecord> moved = std::move(source);
    EXPECT_EQ(moved.Version(), before);
    EXPECT_NE(source.Version(), before); // NOLINT(bugprone-use-after-move): what a moved-from map says
}

// Readied straight from the formula set's nodes, without the stored formula, a formula gets the quick road that
// readying it from its stored formula gives the page run (kept, writing exactly its area), and none once the set
// no longer vouches for its nodes.
TEST_F(RecalcCompiledTest, TheNodeRoadReadiesWhatTheStoredFormulaReadies)
{
    const std::vector<std::pair<CellRange, QString>> edgeFormulas = {
        {At(1, 3), QStringLiteral("a1/a2")},
        {At(2, 3), QStringLiteral("a3+1")},
        {At(7, 3), QStringLiteral("a5:a9")},
        {Area(1, 4, 5, 4), QStringLiteral("a6:a10*2")},
        {Area(1, 5, 2, 6), QStringLiteral("a13*3")},
        {At(3, 5), QStringLiteral("round(a13/3, 2)")},
        {At(4, 5), QStringLiteral("?a4+b20")},
        {At(5, 5), QStringLiteral("ptotal(a1:a4)")},
    };
    CTable* reports[] = {&GeneratedReport(QStringLiteral("nodes.rep")),
                         &EdgeReport(QStringLiteral("nodes-edge.rep"), edgeFormulas)};
    for (CTable* table : reports) {
        ASSERT_EQ(CFormulaCheck::Check(*table, 1), 0);
        CCalcAreaList* set = table->FormulaSet();
        const std::vector<CellRange> areas = *set->GetAllAreas();
        m_interpreter->SetCurrentTable(table);
        m_interpreter->SetCalcPage(1);
        CRecalcCompiledFormulas fromStored(*m_interpreter, *m_context, true);
        CRecalcCompiledFormulas fromNodes(*m_interpreter, *m_context, true);
        EXPECT_FALSE(fromNodes.OpenNodeRoad()) << "a set not noted as built from the table's formulas";
        set->NoteBuiltFrom(std::as_const(*table).File().Formulas().Version());
        const std::optional<CRecalcCompiledFormulas::NodeRoad> road = fromNodes.OpenNodeRoad();
        ASSERT_TRUE(road);
        int quickRoads = 0;
        for (size_t i = 0; i < areas.size(); ++i) {
            CellFormulaRecord record;
            ASSERT_EQ(table->GetCellFormula(areas[i].first.row, areas[i].first.col, record), 1);
            const std::string what = record.text.toStdString();
            EXPECT_EQ(set->PlainStatementHeldAt(i), set->PlainStatementAt(i, set->PlainTerms()).get()) << what;
            const CPlainFormula* kept = fromStored.PrepareKeptQuickRoad(i, areas[i], record);
            const bool keptRuns = kept != nullptr && kept->WritesPlacedArea(*table, areas[i]);
            const CellRange elsewhere = At(areas[i].last.row + 1, areas[i].first.col);
            EXPECT_EQ(fromNodes.PrepareNodeQuickRoad(*road, i, elsewhere), nullptr) << "another area: " << what;
            const CPlainFormula* node = fromNodes.PrepareNodeQuickRoad(*road, i, areas[i]);
            EXPECT_EQ(node != nullptr, keptRuns) << what;
            EXPECT_EQ(fromNodes.TakesQuickRoad(i), keptRuns) << what;
            if (node == nullptr)
                continue;
            ++quickRoads;
            EXPECT_TRUE(node->ReadsOnlyPageData(*table)) << what;
            EXPECT_TRUE(node->WritesPlacedArea(*table, areas[i])) << what;
            EXPECT_EQ(fromNodes.PrepareNodeQuickRoad(*road, i, areas[i]), node) << "readied once: " << what;
        }
        EXPECT_GE(quickRoads, 4);
        EXPECT_LT(quickRoads, int(areas.size()));
        EXPECT_EQ(set->PlainStatementHeldAt(areas.size()), nullptr);

        // A run that reads its statements under other terms (another custom caption) takes none of the compilations.
        m_interpreter->m_strCustomKeywordName = QStringLiteral("Q1");
        CRecalcCompiledFormulas otherTerms(*m_interpreter, *m_context, true);
        EXPECT_FALSE(otherTerms.OpenNodeRoad());
        m_interpreter->m_strCustomKeywordName.clear();
        EXPECT_TRUE(CRecalcCompiledFormulas(*m_interpreter, *m_context, true).OpenNodeRoad());

        // A record handed out for change may have been changed: the set vouches for none of its nodes.
        quint32 firstKey = 0;
        std::as_const(*table).File().Formulas().ForEach([&](quint32 key, const CellFormulaRecord&) { firstKey = key; });
        (void)table->File().Formulas().Find(firstKey);
        EXPECT_FALSE(fromNodes.OpenNodeRoad());
    }
}

TEST_F(RecalcCompiledTest, AResultThatCannotBeWrittenToItsPageIsReported)
{
    auto format = [](CTable& table) {
        EXPECT_EQ(table.StoreAreaFormula(At(1, 3), QStringLiteral("a1*2")), FormulaStoreOutcome::Stored);
    };
    CTable& table = MakeReport(QStringLiteral("unwritable.rep"), format,
                               [](int row, quint32 page) { return CellValue::OfNumber(double(page * 7 + row)); });
    ASSERT_EQ(CFormulaCheck::Check(table, 1), 0);
    CRecalcCompiledFormulas formulas(*m_interpreter, *m_context, true);
    const CellRange area = At(1, 3);
    CellFormulaRecord record;
    ASSERT_EQ(table.GetCellFormula(1, 3, record), 1);
    // Results are written page by page while page 1 stays current; page 2 is read, then its report cannot be
    // written any more.
    CellValue before;
    ASSERT_EQ(table.GetCellValue(before, 1, 1, 2), 0);
    table.CloseStreams();
    table.SetWritingResults(true);
    m_interpreter->SetCurrentTable(&table);
    m_interpreter->SetInterpreterMode(0, IShlInterpreter::kModeRecalculation | IShlInterpreter::kModeRecalculationPage);
    GlobalServices().GetCommandBuffer()->m_nCalcKind = CCommandBuffer::kCalcTable;
    m_interpreter->SetCalcPage(2);
    m_host->status.clear();

    (void)formulas.Run(0, LetStatementText(table, area, record.text));

    m_interpreter->SetInterpreterMode(0xFF, 0);
    GlobalServices().GetCommandBuffer()->m_nCalcKind = CCommandBuffer::kCalcNone;
    table.SetWritingResults(false);
    EXPECT_TRUE(formulas.TakesQuickRoad(0));
    EXPECT_TRUE(m_host->status.contains(QStringLiteral("保存文件失败！")));
    ASSERT_EQ(table.ReopenStreams(), TableStatus::kOk);
}

} // namespace
