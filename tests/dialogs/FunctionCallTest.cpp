/*
 * Compares the text that ComposeFunctionCall makes from a filled FunctionCallFields with an exact
 * string, so one lost or added blank fails. A table of cases runs through a single loop: a new
 * structure goes to the case's fill function, which sets the choice and the arguments, and the
 * composed text is then checked. The remaining tests cover the lookups that turn a function name
 * into a form or an index, and the tests for plain integers and variable-area references. Both
 * sides must agree on the numbers: the table uses 11 for ROUND and 7 for SUBSTR, the same values
 * the lookups have to return.
 */
#include "dialogs/forms/FunctionCallFields.h"
#include "dialogs/forms/FunctionCatalogue.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using namespace FunctionCategory;

struct ComposeCase
{
    const char* what;
    // The cases assign the result of Chosen to the whole structure, so that assignment has to come
    // first; fields set before it would be lost.
    std::function<void(FunctionCallFields&)> fill;
    // Must end in a zero unit, because QString::fromUtf16 is called without a length.
    const char16_t* expected;
};

// Sets the category and the name and leaves the rest at its defaults. A case that omits an index
// or a form therefore also tests the default.
FunctionCallFields Chosen(int category, const QString& name)
{
    FunctionCallFields fields;
    fields.category = category;
    fields.functionName = name;
    return fields;
}

TEST(FunctionCallTest, EveryFormIsComposedWithItsExactBlanks)
{
    const ComposeCase cases[] = {
        {"fixed-area statistics with a filter",
         [](FunctionCallFields& f) {
             f = Chosen(kStatistics, u"PTOTAL"_qs);
             f.statForm = StatisticsForm::kFixedArea;
             // The filter comes first in the structure but second in the call: {X>0, A1:B5}
             // becomes "( A1:B5 , X>0 )".
             f.statistics[2] = {u"X>0"_qs, u"A1:B5"_qs, 1};
         },
         u" PTOTAL ( A1:B5 , X>0 ) "},
        {"fixed-area statistics without a filter",
         [](FunctionCallFields& f) {
             f = Chosen(kStatistics, u"PTOTAL"_qs);
             // With no filter, the comma and its blanks go too, leaving "( A1:B5 )".
             f.statistics[2].area = u"A1:B5"_qs;
         },
         u" PTOTAL ( A1:B5 ) "},
        {"variable-area statistics read dialog 213",
         [](FunctionCallFields& f) {
             f = Chosen(kStatistics, u"GAVG"_qs);
             f.statForm = StatisticsForm::kVariableArea;
             f.statistics[1].area = u"V_A1:V_B5"_qs;
             // A decoy in the fixed-area slot: the variable-area form must take its area from slot
             // 1.
             f.statistics[2].area = u"wrong"_qs;
         },
         u" GAVG ( V_A1:V_B5 ) "},
        {"solid statistics", [](FunctionCallFields& f) {
             f = Chosen(kStatistics, u"COUNT"_qs);
             f.statForm = StatisticsForm::kSolid;
             f.statistics[3] = {u"年=2000"_qs, u"C1:C12"_qs, 3};
         },
         u" COUNT ( C1:C12 , 年=2000 ) "},
        {"other page, never shown", [](FunctionCallFields& f) { f = Chosen(kTableHelpers, u"MRECNO"_qs); },
         u" MRECNO( )"},
        {"account function without a blank", [](FunctionCallFields& f) {
             f = Chosen(kAccount, u"QM(期末余额)"_qs);
             // The chosen name carries a description in brackets, while the call is built from
             // this bare name and has no leading blank.
             f.account.functionName = u"QM"_qs;
             f.account.argumentText = u"1001,月"_qs;
         },
         u"QM(1001,月)"},
        {"one-argument mathematics", [](FunctionCallFields& f) {
             f = Chosen(kMathematics, u"LOG"_qs);
             // The index picks the argument slot, so it has to match the slot filled on the next
             // line.
             f.mathIndex = 9;
             f.mathArguments[9] = u"A1"_qs;
         },
         u" LOG(A1)"},
        {"ROUND", [](FunctionCallFields& f) {
             f = Chosen(kMathematics, u"ROUND"_qs);
             f.mathIndex = 11;
             f.round = {u"A1"_qs, u"0"_qs};
         },
         u" ROUND(A1,0)"},
        {"IFF", [](FunctionCallFields& f) {
             f = Chosen(kConditional, u"IFF"_qs);
             f.condValue = {u"A1>0"_qs, u"1"_qs, u"0"_qs};
         },
         u" IFF ( A1>0,1,0 ) "},
        {"INDB with an empty condition", [](FunctionCallFields& f) {
             f = Chosen(kDatabase, u"INDB"_qs);
             // Three texts are quoted and the number is bare. The empty condition still keeps its
             // comma, giving ",1,)".
             f.dbRead = {u"/d/a.dbf"_qs, u"a"_qs, u"金额"_qs, u"1"_qs, {}};
         },
         u" INDB(\"/d/a.dbf\",\"a\",\"金额\",1,)"},
        {"INDBSQL", [](FunctionCallFields& f) {
             f = Chosen(kDatabase, u"INDBSQL"_qs);
             f.dbSql = {u"001账套2000年度"_qs, u"[凭证]"_qs, u"[金额]"_qs, u"2"_qs, u"a>1"_qs};
         },
         u" INDBSQL(\"001账套2000年度\",\"[凭证]\",\"[金额]\",2,a>1)"},
        {"GETRECORD", [](FunctionCallFields& f) {
             f = Chosen(kDatabase, u"GETRECORD"_qs);
             // The blank that ends the SQL text has to survive inside the quotes.
             f.sqlWizard = {u"Select [T].[F] From [T] "_qs, u"A1"_qs, u"1"_qs, u"9999"_qs};
         },
         u" GETRECORD(\"Select [T].[F] From [T] \",\"A1\",1,9999)"},
        {"another database name", [](FunctionCallFields& f) { f = Chosen(kDatabase, u"INDBX"_qs); }, u""},
        {"LEN is quoted", [](FunctionCallFields& f) {
             f = Chosen(kText, u"LEN"_qs);
             // textIndex stays untouched here, so slot 1 must be the one a new structure uses.
             f.textArguments[1] = u"abc"_qs;
         },
         u" LEN(\"abc\")"},
        {"STR is not quoted", [](FunctionCallFields& f) {
             f = Chosen(kText, u"STR"_qs);
             f.textIndex = 2;
             f.textArguments[2] = u"A1"_qs;
         },
         u" STR(A1)"},
        {"LOWER", [](FunctionCallFields& f) {
             f = Chosen(kText, u"LOWER"_qs);
             f.textIndex = 6;
             f.textArguments[6] = u"AB"_qs;
         },
         u" LOWER(\"AB\")"},
        {"SUBSTR without a length", [](FunctionCallFields& f) {
             f = Chosen(kText, u"SUBSTR"_qs);
             f.textIndex = 7;
             // An empty length drops its comma as well, unlike the empty condition of INDB.
             f.substr = {u"abc"_qs, u"2"_qs, {}};
         },
         u" SUBSTR(\"abc\",2)"},
        {"SUBSTR with a length", [](FunctionCallFields& f) {
             f = Chosen(kText, u"SUBSTR"_qs);
             f.textIndex = 7;
             f.substr = {u"abc"_qs, u"2"_qs, u"1"_qs};
         },
         u" SUBSTR(\"abc\",2,1)"},
        {"DWMC", [](FunctionCallFields& f) {
             f = Chosen(kSystem, u"DWMC"_qs);
             f.unitAccountSet = u"001"_qs;
         },
         u" DWMC ( \"001\" ) "},
        {"no category", [](FunctionCallFields& f) { f = Chosen(kNone, u"DAY"_qs); }, u""},
        {"date functions compose nothing", [](FunctionCallFields& f) { f = Chosen(kDateTime, u"DAY"_qs); }, u""},
    };
    // Expectations do not stop the loop, so one run reports all failing cases by their
    // description.
    for (const ComposeCase& c : cases) {
        FunctionCallFields fields;
        c.fill(fields);
        EXPECT_EQ(ComposeFunctionCall(fields), QString::fromUtf16(c.expected)) << c.what;
    }
}

TEST(FunctionCallTest, ChosenNamesGiveTheirFormsAndIndexes)
{
    EXPECT_EQ(StatisticsFormOf(u"PTOTAL"_qs), StatisticsForm::kFixedArea);
    EXPECT_EQ(StatisticsFormOf(u"GAVG"_qs), StatisticsForm::kVariableArea);
    EXPECT_EQ(StatisticsFormOf(u"COUNT"_qs), StatisticsForm::kSolid);
    // Positions are searched for in the list itself, so reordering the names without adapting
    // StatisticOfPosition fails here.
    const QStringList& statistics = FixedFunctionCategories().front().functions;
    EXPECT_EQ(StatisticOfPosition(int(statistics.indexOf(u"GAVG"_qs))), 2);
    EXPECT_EQ(StatisticOfPosition(int(statistics.indexOf(u"COUNT"_qs))), 3);
    EXPECT_EQ(StatisticOfPosition(int(statistics.indexOf(u"STD"_qs))), 7);
    EXPECT_EQ(MathIndexOf(u"SIN"_qs), 1);
    EXPECT_EQ(MathIndexOf(u"ROUND"_qs), 11);
    EXPECT_EQ(MathIndexOf(u"PAI"_qs), 12);
    EXPECT_EQ(TextIndexOf(u"LEN"_qs), 1);
    EXPECT_EQ(TextIndexOf(u"SUBSTR"_qs), 7);
    // DWMC belongs to the system category, and 0 stands for a name that is no text function.
    EXPECT_EQ(TextIndexOf(u"DWMC"_qs), 0);
    EXPECT_EQ(FixedFunctionCategories().size(), 9u);
    EXPECT_EQ(SystemCategoryTitle(), u"ZAQ系统函数-单位名称"_qs);
}

TEST(FunctionCallTest, PlainIntegersAndVariableAreaReferences)
{
    for (const char* good : {"0", "2", "10", "1234567"})
        EXPECT_TRUE(IsPlainInteger(QString::fromLatin1(good))) << good;
    // Empty text, leading zeros, signs, letters and surrounding blanks are refused, though a
    // single "0" passes.
    for (const char* bad : {"", "01", "007", "1a", " 2", "-1", "2 "})
        EXPECT_FALSE(IsPlainInteger(QString::fromLatin1(bad))) << bad;

    // The prefix may be in lower case or missing, and a column or a row alone will do. Plain
    // "A1:B5" and "nothing" pass too, so true does not prove that a variable area was named.
    for (const char* good : {"V_A1:V_B5", "v_A1:V_B5", "V_A1:B5", "V_B", "V_A:V_B", "V_1:V_3", "A1:B5", "nothing"})
        EXPECT_TRUE(IsVarAreaReference(QString::fromLatin1(good))) << good;
    // Columns count in letters, so IW is 9*26+23 = 257, which is refused; row 0 is refused while
    // row 1 passes.
    for (const char* bad : {"V_", "V__A", "V_A1 B5", "V_IW", "V_0"})
        EXPECT_FALSE(IsVarAreaReference(QString::fromLatin1(bad))) << bad;
}
} // namespace
