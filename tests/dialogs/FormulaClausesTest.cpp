/*
 * Pins down how a condition and a relation are written into a formula's text. ApplyFilterClause
 * and ApplyRelationClause return a new string in which the filter stands before the relation and
 * an existing clause is replaced rather than repeated. A table of formulas exercises the filter,
 * direct calls exercise the relation, and IsWritableRelationPath is checked for characters that
 * the quoted path cannot hold.
 */
#include "dialogs/forms/FormulaClauses.h"

#include <gtest/gtest.h>

namespace {
struct FilterCase
{
    const char16_t* formula;
    const char16_t* condition;
    const char16_t* expected;
};

TEST(FormulaClausesTest, FilterClauseIsAddedOrReplacedAndTheRelationStaysLast)
{
    const FilterCase cases[] = {
        {u"A1+B1", u"X>0", u"A1+B1 For X>0"},
        {u"A1+B1 For X>0 Relation 年 with \"f\"->年", u"Y<1", u"A1+B1 For Y<1 Relation 年 with \"f\"->年"},
        {u"A1+B1 Relation 年 with \"f\"->年", u"Y<1", u"A1+B1 For Y<1 Relation 年 with \"f\"->年"},
        // a lower-case "for" is no clause
        {u"A1 for X>0", u"Y<1", u"A1 for X>0 For Y<1"},
        // a relation file whose name holds " For " is not cut by a new filter
        {u"A1 Relation 年 with \"/d/My For x.rep\"->年", u"Y<1",
         u"A1 For Y<1 Relation 年 with \"/d/My For x.rep\"->年"},
        {u"A1 For X>0 Relation 年 with \"/d/My For x.rep\"->年", u"Y<1",
         u"A1 For Y<1 Relation 年 with \"/d/My For x.rep\"->年"},
    };
    for (const FilterCase& c : cases) {
        EXPECT_EQ(ApplyFilterClause(QString::fromUtf16(c.formula), QString::fromUtf16(c.condition)),
                  QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.formula).toStdString();
    }
}

TEST(FormulaClausesTest, RelationClauseIsAppendedOrReplacedAfterTheFilter)
{
    EXPECT_EQ(ApplyRelationClause(u"A1+B1"_qs, u"年"_qs, u"/d/b.rep"_qs, u"年"_qs),
              u"A1+B1 Relation 年 with \"/d/b.rep\"->年"_qs);
    // The first result is fed back in below, so the replacement works on text the function itself
    // wrote: both keys and the path change, while "For X>0" stays in front.
    const QString once = ApplyRelationClause(u"A1 For X>0"_qs, u"年"_qs, u"/d/a.rep"_qs, u"月"_qs);
    EXPECT_EQ(once, u"A1 For X>0 Relation 年 with \"/d/a.rep\"->月"_qs);
    EXPECT_EQ(ApplyRelationClause(once, u"季"_qs, u"/d/b.rep"_qs, u"季"_qs),
              u"A1 For X>0 Relation 季 with \"/d/b.rep\"->季"_qs);
    // " Rela" inside a string of the expression is no clause
    EXPECT_EQ(ApplyRelationClause(u"LEN(\"a Rela\")"_qs, u"年"_qs, u"f"_qs, u"年"_qs),
              u"LEN(\"a Rela\") Relation 年 with \"f\"->年"_qs);
}

TEST(FormulaClausesTest, RelationPathsWithQuotesOrLineBreaksCannotBeWritten)
{
    // " For " may occur in a path because the path stands between quotes; a quote inside it would
    // end it early.
    EXPECT_TRUE(IsWritableRelationPath(u"/d/My For x.rep"_qs));
    EXPECT_FALSE(IsWritableRelationPath(u"/d/a\".rep"_qs));
    EXPECT_FALSE(IsWritableRelationPath(u"/d/a\n.rep"_qs));
    EXPECT_FALSE(IsWritableRelationPath(u"/d/a\r.rep"_qs));
}
} // namespace
