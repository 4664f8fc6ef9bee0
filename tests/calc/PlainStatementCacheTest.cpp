// The formula set's plain compilations: kept in slots that the graph nodes hold, found by slot and text, or by
// text alone.
#include "calc/CalcAreaList.h"
#include "calc/PlainStatementCache.h"
#include "calc/PlainStatementParser.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

PlainStatementTerms AsciiFreeTerms(const QString& caption = {})
{
    PlainStatementTerms terms;
    terms.keywordWordsOutsideAscii = true;
    terms.caption = caption;
    terms.lowerCaption = caption.toLower();
    return terms;
}

std::shared_ptr<CPlainStatement> Parsed(const QString& statement)
{
    std::shared_ptr<CPlainStatement> plain = CPlainStatementParser::Parse(statement, AsciiFreeTerms(), nullptr);
    EXPECT_TRUE(plain) << statement.toStdString();
    return plain;
}

// Statements made in the cache's own arena (kept by their address) and made on their own (kept by a pointer of
// their own) are found alike.
TEST(PlainStatementCacheTest, AStatementIsFoundInItsSlotOnlyWithItsTextAndTerms)
{
    for (const bool inArena : {false, true}) {
        SCOPED_TRACE(inArena ? "made in the cache's arena" : "made on its own");
        CPlainStatementCache cache;
        const PlainStatementTerms terms = AsciiFreeTerms();
        auto parsed = [&](const QString& statement) {
            return inArena ? CPlainStatementParser::Parse(statement, terms, nullptr, &cache.Arena())
                           : Parsed(statement);
        };
        const std::shared_ptr<CPlainStatement> b1 = parsed(u"let B1=A1+1"_qs);
        const std::shared_ptr<CPlainStatement> c1 = parsed(u"let C1=B1+1"_qs);
        const int b1Slot = cache.Keep(b1, terms);
        const int c1Slot = cache.Keep(c1, terms);
        ASSERT_NE(b1Slot, c1Slot);

        struct Case
        {
            int slot;
            QString statement;
            PlainStatementTerms terms;
            std::shared_ptr<CPlainStatement> found;
        };
        const Case cases[] = {
            {b1Slot, u"let B1=A1+1"_qs, terms, b1},
            {c1Slot, u"let C1=B1+1"_qs, terms, c1},
            {b1Slot, u"let C1=B1+1"_qs, terms, nullptr},           // another formula's slot
            {b1Slot, u"let B1=A1+2"_qs, terms, nullptr},           // the formula changed since
            {b1Slot, u"let B1=A1+1"_qs, AsciiFreeTerms(u"X"_qs), nullptr}, // read under other terms
            {CPlainStatementCache::kNoSlot, u"let B1=A1+1"_qs, terms, nullptr},
            {c1Slot + 1, u"let B1=A1+1"_qs, terms, nullptr},
        };
        for (const Case& one : cases)
            EXPECT_EQ(cache.At(one.slot, one.statement, one.terms), one.found)
                << one.slot << " " << one.statement.toStdString();
        EXPECT_EQ(cache.Find(u"let C1=B1+1"_qs, terms), c1);
        EXPECT_EQ(cache.Find(u"let D1=C1+1"_qs, terms), nullptr);
        EXPECT_EQ(cache.Count(), 2);
        // Terms equal to the kept ones but held in texts of their own.
        PlainStatementTerms copied = AsciiFreeTerms(u"X"_qs);
        copied.caption.clear();
        copied.lowerCaption = QString::fromUtf16(u"");
        EXPECT_EQ(cache.At(c1Slot, copied), c1);
    }
}

TEST(PlainStatementCacheTest, ALetGoSlotStaysEmptyAndOtherTermsLetGoOfEverything)
{
    for (const bool indexedFirst : {false, true}) {
        SCOPED_TRACE(indexedFirst ? "found by text before" : "never found by text");
        CPlainStatementCache cache;
        const PlainStatementTerms terms = AsciiFreeTerms();
        const int b1Slot = cache.Keep(Parsed(u"let B1=A1+1"_qs), terms);
        if (indexedFirst) {
            EXPECT_TRUE(cache.Find(u"let B1=A1+1"_qs, terms));
        }
        cache.Release(b1Slot);
        EXPECT_EQ(cache.At(b1Slot, u"let B1=A1+1"_qs, terms), nullptr);
        EXPECT_EQ(cache.Find(u"let B1=A1+1"_qs, terms), nullptr);
        EXPECT_EQ(cache.Count(), 0);

        // The same text kept again takes a new slot; the old one stays empty.
        const std::shared_ptr<CPlainStatement> again = Parsed(u"let B1=A1+1"_qs);
        const int againSlot = cache.Keep(again, terms);
        EXPECT_NE(againSlot, b1Slot);
        EXPECT_EQ(cache.At(b1Slot, u"let B1=A1+1"_qs, terms), nullptr);
        EXPECT_EQ(cache.Find(u"let B1=A1+1"_qs, terms), again);
        cache.Release(b1Slot); // twice: nothing more is let go
        EXPECT_EQ(cache.Count(), 1);

        const PlainStatementTerms other = AsciiFreeTerms(u"Q"_qs);
        const std::shared_ptr<CPlainStatement> c1 = Parsed(u"let C1=B1+1"_qs);
        const int c1Slot = cache.Keep(c1, other);
        EXPECT_EQ(cache.At(againSlot, u"let B1=A1+1"_qs, terms), nullptr);
        EXPECT_EQ(cache.Find(u"let B1=A1+1"_qs, other), nullptr);
        EXPECT_EQ(cache.At(c1Slot, u"let C1=B1+1"_qs, other), c1);
        EXPECT_EQ(cache.Count(), 1);
    }
}

// A node holds its formula's compilation: the set's order reaches it, and removing the formula lets go of it.
TEST(PlainStatementCacheTest, TheSetKeepsACompilationAsLongAsItsFormula)
{
    CCalcAreaList set(nullptr);
    const PlainStatementTerms terms = AsciiFreeTerms();
    const auto cell = [](int row, int col) {
        return CellRange{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
    };
    const auto formula = [&](int row, int col, const QString& statement, const CellRange& read) {
        FormulaReferenceList list{AreaFromCellRange(cell(row, col)), {AreaFromCellRange(read)}};
        list.plain = Parsed(statement);
        list.plainTerms = terms;
        return list;
    };
    // Added with the reader first, so that the order of the set differs from the order of adding.
    ASSERT_TRUE(set.AddArea(formula(1, 3, u"let C1=B1+1"_qs, cell(1, 2))));
    ASSERT_TRUE(set.AddArea(formula(1, 2, u"let B1=A1+1"_qs, cell(1, 1))));
    const std::vector<CellRange> order = *set.GetAllAreas();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].first.col, 2);
    EXPECT_EQ(set.PlainStatementAt(0, u"let B1=A1+1"_qs, terms)->Statement(), u"let B1=A1+1"_qs);
    EXPECT_EQ(set.PlainStatementAt(1, u"let C1=B1+1"_qs, terms)->Statement(), u"let C1=B1+1"_qs);
    EXPECT_EQ(set.PlainStatementAt(1, u"let B1=A1+1"_qs, terms), nullptr);
    EXPECT_EQ(set.PlainStatementAt(2, u"let B1=A1+1"_qs, terms), nullptr);

    EXPECT_EQ(set.RemoveArea(cell(1, 2)), 1);
    EXPECT_EQ(set.PlainStatements().Count(), 1);
    EXPECT_EQ(set.PlainStatements().Find(u"let B1=A1+1"_qs, terms), nullptr);
    set.GetAllAreas();
    EXPECT_EQ(set.PlainStatementAt(0, u"let C1=B1+1"_qs, terms)->Statement(), u"let C1=B1+1"_qs);
}

} // namespace

namespace {

// A statement made in a set's arena outlives the set while a recalculation still holds it.
TEST(PlainStatementCacheTest, AStatementOfTheArenaOutlivesItsSet)
{
    std::shared_ptr<CPlainStatement> held;
    {
        auto set = std::make_unique<CCalcAreaList>(nullptr);
        held = CPlainStatementParser::Parse(u"let C1:C3=A1:A3*B1:B3"_qs, AsciiFreeTerms(), nullptr,
                                            &set->PlainStatements().Arena());
        ASSERT_TRUE(held);
        set->PlainStatements().Keep(held, AsciiFreeTerms());
    }
    EXPECT_EQ(held->Statement(), u"let C1:C3=A1:A3*B1:B3"_qs);
    ASSERT_EQ(held->SourceAreas().size(), 2u);
    EXPECT_EQ(held->SourceAreas()[1].lastRow, 2);
    EXPECT_EQ(held->Source().items[0].payload.area, &held->SourceAreas()[0]);
}

} // namespace
