#include "CompileTestEnvironment.h"

#include "calc/CalcAreaList.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

CellRange Range(int firstRow, int firstCol, int lastRow, int lastCol)
{
    return {{0, qint16(firstRow), qint16(firstCol)}, {0, qint16(lastRow), qint16(lastCol)}};
}
CellRange Cell(int row, int col)
{
    return Range(row, col, row, col);
}

// Cell names of a query result, such as "B1" or "A1:C3".
QStringList Names(const std::vector<CellRange>* result)
{
    QStringList names;
    if (result == nullptr)
        return names;
    auto name = [](const CellCorner& corner) {
        return QString(QChar(u'A' + corner.col - 1)) + QString::number(corner.row);
    };
    for (const CellRange& range : *result)
        names << (range.first.row == range.last.row && range.first.col == range.last.col
                      ? name(range.first)
                      : name(range.first) + u':' + name(range.last));
    return names;
}

class CalcAreaListTest : public ::testing::Test, public CompilerFixture
{
protected:
    // The formula of `target` (1-based range) reading the areas written in `reads`, parsed by the
    // compiler as a formula would have them.
    FormulaReferenceList Formula(const CellRange& target, const QStringList& reads)
    {
        FormulaReferenceList formula{AreaFromCellRange(target), {}};
        for (const QString& text : reads)
            formula.references.push_back(Area(text));
        return formula;
    }
    int LevelOf(const CellRange& range)
    {
        CCalcGraphNode* node = set.FindOverlappingNode(range);
        return node ? node->level : -100;
    }

    CCalcAreaList set{nullptr};
};

TEST_F(CalcAreaListTest, ChainIsOrderedByLevelWhateverTheOrderOfAdding)
{
    const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}, {2, 0, 1}};
    for (const std::vector<int>& order : orders) {
        CCalcAreaList chain(nullptr);
        std::vector<FormulaReferenceList> formulas = {Formula(Cell(1, 1), {}), Formula(Cell(1, 2), {"a1"}),
                                                      Formula(Cell(1, 3), {"b1"})};
        for (int index : order) {
            ASSERT_EQ(chain.CanAddArea(formulas[size_t(index)]), 1);
            ASSERT_TRUE(chain.AddArea(formulas[size_t(index)]));
        }
        EXPECT_EQ(Names(chain.GetAllAreas()), QStringList({"A1", "B1", "C1"}));
        std::vector<int> levels;
        for (const CCalcGraphNode* node : chain.Nodes())
            levels.push_back(node->level);
        EXPECT_EQ(levels, std::vector<int>({0, 1, 2}));
    }
}

TEST_F(CalcAreaListTest, CircularReferencesAreRefusedAndChangeNothing)
{
    // A formula that reads its own area; one that closes a loop of two; one of three.
    EXPECT_EQ(set.CanAddArea(Formula(Cell(1, 1), {"a1"})), 0);
    EXPECT_EQ(set.CanAddArea(Formula(Range(1, 1, 3, 3), {"b2"})), 0);
    EXPECT_FALSE(set.AddArea(Formula(Cell(1, 1), {"a1"})));
    EXPECT_EQ(set.Count(), 0);

    ASSERT_TRUE(set.AddArea(Formula(Cell(1, 1), {"b1"})));
    EXPECT_EQ(set.CanAddArea(Formula(Cell(1, 2), {"a1"})), 0);
    ASSERT_TRUE(set.AddArea(Formula(Cell(1, 2), {"c1"})));
    EXPECT_EQ(set.CanAddArea(Formula(Cell(1, 3), {"a1"})), 0);
    EXPECT_EQ(set.CanAddArea(Formula(Cell(1, 3), {"d1"})), 1);
    EXPECT_EQ(Names(set.GetAllAreas()), QStringList({"B1", "A1"}));
    EXPECT_EQ(LevelOf(Cell(1, 1)), 1);
}

TEST_F(CalcAreaListTest, SingleCellReferenceKeepsItsOwnCell)
{
    // C1 = B1 + 1 next to a formula on the last row: neither is read by the other.
    ASSERT_TRUE(set.AddArea(Formula(Cell(9999, 2), {})));
    EXPECT_EQ(set.CanAddArea(Formula(Cell(1, 3), {"b1"})), 1);
    ASSERT_TRUE(set.AddArea(Formula(Cell(1, 3), {"b1"})));
    EXPECT_EQ(LevelOf(Cell(1, 3)), 0);
}

TEST_F(CalcAreaListTest, RemovingAFormulaLevelsItsReadersAgain)
{
    ASSERT_TRUE(set.AddArea(Formula(Cell(1, 1), {})));
    ASSERT_TRUE(set.AddArea(Formula(Cell(1, 2), {"a1"})));
    ASSERT_TRUE(set.AddArea(Formula(Cell(1, 3), {"b1"})));
    EXPECT_EQ(set.RemoveArea(Cell(1, 2)), 1);
    EXPECT_EQ(LevelOf(Cell(1, 3)), 0);
    EXPECT_EQ(set.RemoveArea(Cell(5, 5)), 0);
    // Formula B1 comes back: C1 rises again.
    ASSERT_TRUE(set.AddArea(Formula(Cell(1, 2), {"a1"})));
    EXPECT_EQ(LevelOf(Cell(1, 3)), 2);
    // One range over two formulas takes both out.
    EXPECT_EQ(set.RemoveArea(Range(1, 1, 1, 2)), 2);
    EXPECT_EQ(Names(set.GetAllAreas()), QStringList({"C1"}));
}

TEST_F(CalcAreaListTest, DependentsOfACellInCalculationOrder)
{
    ASSERT_TRUE(set.AddArea(Formula(Cell(1, 3), {"b1"})));
    ASSERT_TRUE(set.AddArea(Formula(Cell(1, 2), {"a1"})));
    ASSERT_TRUE(set.AddArea(Formula(Cell(1, 1), {})));
    ASSERT_TRUE(set.AddArea(Formula(Cell(2, 4), {"a1:a9", "b1"})));
    const CellRange changed = Cell(1, 1);
    EXPECT_EQ(Names(set.GetDependentAreas(&changed)), QStringList({"B1", "C1", "D2"}));
    const CellRange unread = Cell(7, 7);
    EXPECT_EQ(set.GetDependentAreas(&unread), nullptr);
    EXPECT_EQ(set.GetDependentAreas(nullptr), nullptr);
    // A cell of a formula's own area that the formula does not read.
    const CellRange own = Cell(2, 4);
    EXPECT_EQ(set.GetDependentAreas(&own), nullptr);
}

TEST_F(CalcAreaListTest, WhichReferencesLinkFormulas)
{
    struct Case
    {
        const char* read;
        bool links; // with a formula at B2
    };
    const Case cases[] = {
        {"b2", true},          {"a1:b2", true},       {"b2:c3", true},  {"c3:a1", true}, // corners reversed
        {"b2@3", false},       {"b", true},           {"#2", true},     {"a1:a9", false},
        {"c1:c9", false},      {"a3:c9", false},      {"b3", false},
    };
    for (const Case& one : cases) {
        CCalcAreaList local(nullptr);
        ASSERT_TRUE(local.AddArea(Formula(Cell(2, 2), {})));
        EXPECT_EQ(local.CanAddArea(Formula(Cell(2, 2), {one.read})), one.links ? 0 : 1) << one.read;
    }
    // Keyword references never meet a formula area.
    AreaDescriptor year;
    year.flags = AreaDescriptor::kSingleValue | AreaDescriptor::kNoPage | AreaDescriptor::KW_YEAR;
    FormulaReferenceList readsYear{AreaFromCellRange(Cell(1, 1)), {year}};
    EXPECT_EQ(set.CanAddArea(readsYear), 1);
}

TEST_F(CalcAreaListTest, AnotherReportsCellIsNotThisTablesCell)
{
    AreaDescriptor other = Area(QStringLiteral("a1"));
    other.flags |= AreaDescriptor::kOtherReport;
    other.reportPath = QStringLiteral("/reports/other.rep");
    EXPECT_EQ(set.CanAddArea({AreaFromCellRange(Cell(1, 1)), {other}}), 1);
}

TEST_F(CalcAreaListTest, EmptySetAnswersNone)
{
    EXPECT_EQ(set.GetAllAreas(), nullptr);
    EXPECT_EQ(set.FindOverlappingNode(Cell(1, 1)), nullptr);
}

TEST_F(CalcAreaListTest, LongChainAndWideReadersNeedNoDeepStack)
{
    // A running total over every row of the table and one total over its column: every walk
    // below goes the whole chain deep.
    constexpr int kRows = 9999;
    for (int row = 1; row <= kRows; ++row) {
        FormulaReferenceList formula = Formula(Cell(row, 2), {});
        if (row > 1)
            formula.references.push_back(Area(QStringLiteral("b%1").arg(row - 1)));
        ASSERT_TRUE(set.AddArea(formula)) << row;
    }
    ASSERT_TRUE(set.AddArea(Formula(Cell(1, 3), {"b"})));
    EXPECT_EQ(LevelOf(Cell(1, 3)), kRows);
    const CellRange top = Cell(1, 2);
    const std::vector<CellRange>* dependents = set.GetDependentAreas(&top);
    ASSERT_NE(dependents, nullptr);
    ASSERT_EQ(dependents->size(), size_t(kRows));
    for (int row = 2; row <= kRows; ++row)
        ASSERT_EQ((*dependents)[size_t(row - 2)].first.row, row);
    EXPECT_EQ(dependents->back().first.col, 3);
    // Closing the loop at the far end is found; taking the chain's head out levels it all again.
    EXPECT_EQ(set.CanAddArea(Formula(Cell(1, 2), {"c1"})), 0);
    EXPECT_EQ(set.RemoveArea(top), 1);
    EXPECT_EQ(LevelOf(Cell(2, 2)), 0);
    EXPECT_EQ(LevelOf(Cell(1, 3)), kRows - 1);
}

// Random formulas over a small table, added, refused and removed: the calculation order is the order of adding
// sorted stably by level, each level one more than the highest level of the formulas a formula reads, found by
// testing every pair.
TEST_F(CalcAreaListTest, OrderIsTheOrderOfAddingSortedStablyByLevel)
{
    struct Added
    {
        CellRange target;
        std::vector<CellRange> reads;
    };
    const auto overlap = [](const CellRange& a, const CellRange& b) {
        return std::max(a.first.row, b.first.row) <= std::min(a.last.row, b.last.row)
               && std::max(a.first.col, b.first.col) <= std::min(a.last.col, b.last.col);
    };
    std::uint64_t state = 7;
    const auto below = [&](int bound) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((state >> 33) % std::uint64_t(bound));
    };
    const auto randomRange = [&] {
        const int row = 1 + below(14);
        const int col = 1 + below(8);
        const bool oneCell = below(3) != 0;
        return oneCell ? Cell(row, col) : Range(row, col, row + below(3), col + below(2));
    };
    for (int round = 0; round < 4; ++round) {
        CCalcAreaList randomSet(nullptr);
        std::vector<Added> added;
        for (int step = 0; step < 160; ++step) {
            if (step % 23 == 22) {
                const CellRange removed = randomRange();
                const auto before = added.size();
                std::erase_if(added, [&](const Added& formula) { return overlap(formula.target, removed); });
                ASSERT_EQ(randomSet.RemoveArea(removed), int(before - added.size()));
                continue;
            }
            Added formula{randomRange(), {}};
            FormulaReferenceList references{AreaFromCellRange(formula.target), {}};
            for (int read = below(3); read >= 0; --read) {
                formula.reads.push_back(randomRange());
                references.references.push_back(AreaFromCellRange(formula.reads.back()));
            }
            // A formula over an area another formula already has is taken out first, as the check stores it.
            const CellRange target = formula.target;
            std::erase_if(added, [&](const Added& other) { return overlap(other.target, target); });
            randomSet.RemoveArea(target);
            const bool addable = randomSet.CanAddArea(references) == 1;
            ASSERT_EQ(randomSet.AddArea(references), addable);
            if (addable)
                added.push_back(formula);
        }
        std::vector<int> levels(added.size(), 0);
        for (size_t pass = 0; pass <= added.size(); ++pass)
            for (size_t i = 0; i < added.size(); ++i)
                for (size_t j = 0; j < added.size(); ++j)
                    if (std::any_of(added[i].reads.begin(), added[i].reads.end(),
                                    [&](const CellRange& read) { return overlap(read, added[j].target); }))
                        levels[i] = std::max(levels[i], levels[j] + 1);
        std::vector<size_t> order(added.size());
        std::iota(order.begin(), order.end(), size_t(0));
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return levels[a] < levels[b]; });
        std::vector<CellRange> expected;
        for (size_t index : order)
            expected.push_back(added[index].target);
        const std::vector<CellRange>* all = randomSet.GetAllAreas();
        ASSERT_EQ(all != nullptr, !expected.empty());
        EXPECT_EQ(Names(all), Names(&expected)) << "round " << round;
        for (size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(randomSet.Nodes()[i]->level, levels[order[i]]);
    }
}

} // namespace
