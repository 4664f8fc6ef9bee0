/*
 * Checks ComposeSelectSql without a dialog: each test fills a request, composes it and reads the
 * outcome, which carries either a refusal or a result. The fields decide the Select, From, Group
 * by and Order by parts, while the condition is placed between From and Group by. Record limit,
 * area and quotes are checked for refusals, with the message compared as the user would see it.
 */
#include "dialogs/forms/SelectSqlComposer.h"

#include "model/StringTable.h"

#include <gtest/gtest.h>

namespace {
SelectedSqlField Field(const QString& table, const QString& field, const QString& sort, const QString& summary)
{
    // The display name differs from the field name, so a statement built from the wrong one would
    // not match.
    return {table, field, field + u"_name"_qs, sort, summary};
}

QString Refusal(const SelectSqlOutcome& outcome)
{
    // An outcome without a refusal gives an empty text, so comparing with a message fails cleanly
    // instead of reading an empty optional.
    return outcome.refusal ? outcome.refusal->message : QString();
}

TEST(SelectSqlComposerTest, GroupedAndSummedFieldsGiveTheStatement)
{
    SelectSqlRequest request;
    // A field with 汇总 is selected and grouped by, one with 计算合计 is wrapped in Sum and left out of
    // Group by. Their common table is named once in From.
    request.fields = {Field(u"凭证"_qs, u"科目"_qs, u"正序"_qs, u"汇总"_qs),
                      Field(u"凭证"_qs, u"金额"_qs, u"不排序"_qs, u"计算合计"_qs)};
    const SelectSqlOutcome outcome = ComposeSelectSql(request);
    ASSERT_FALSE(outcome.refusal);
    EXPECT_EQ(outcome.result.sql, u"Select [凭证].[科目],Sum([凭证].[金额]) From [凭证]  Group by [凭证].[科目] Order by "
                                  u"[凭证].[科目]"_qs);
    EXPECT_EQ(outcome.result.direction, u"0"_qs);
    EXPECT_EQ(outcome.result.recordLimit, u"255"_qs);
}

TEST(SelectSqlComposerTest, PlainListsDistinctDescendingAndManyTables)
{
    SelectSqlRequest request;
    // No fields is not a refusal: the keywords stay, with the blanks around the empty parts.
    EXPECT_EQ(ComposeSelectSql(request).result.sql, u"Select  From  "_qs);

    request.distinct = true;
    // The line break inside the condition has to come out as a single blank.
    request.condition = u"Where [T].[A] > 1\r\nAnd [T].[B] < 2"_qs;
    request.fields = {Field(u"T"_qs, u"A"_qs, u"倒序"_qs, u"不汇总"_qs)};
    EXPECT_EQ(ComposeSelectSql(request).result.sql,
              u"Select Distinct [T].[A] From [T] Where [T].[A] > 1 And [T].[B] < 2 Order by [T].[A] DESC"_qs);

    request = {};
    // Twelve tables show that From keeps the order of first use. Sorted as text, T9 would come
    // last instead of T11.
    for (int table = 0; table < 12; ++table)
        request.fields.push_back(Field(u"T%1"_qs.arg(table), u"F"_qs, u"不排序"_qs, u"不汇总"_qs));
    const QString sql = ComposeSelectSql(request).result.sql;
    EXPECT_TRUE(sql.contains(u" From [T0],[T1],"_qs)) << sql.toStdString();
    EXPECT_TRUE(sql.endsWith(u",[T10],[T11] "_qs)) << sql.toStdString();
}

TEST(SelectSqlComposerTest, LimitsAreCheckedByValueForEachDisplayFormat)
{
    struct LimitCase
    {
        bool vertical;
        const char* limit;
        int messageId; // 0: accepted
        const char* kept;
    };
    // Vertical display allows up to 9999 records, horizontal up to 255, and an empty limit takes
    // that maximum. Zero is judged by value, so "00" is refused, while "0010" passes and is kept
    // as typed. The eleven nines do not fit a 32-bit integer and must still count as too large.
    const LimitCase cases[] = {
        {true, "9999", 0, "9999"},   {true, "10000", 62257, ""},  {true, "", 0, "9999"},
        {false, "255", 0, "255"},    {false, "256", 62258, ""},   {false, "", 0, "255"},
        {false, "0", 62256, ""},     {true, "00", 62256, ""},     {false, "99999999999", 62258, ""},
        {true, "0010", 0, "0010"},
    };
    for (const LimitCase& c : cases) {
        SelectSqlRequest request;
        request.vertical = c.vertical;
        request.recordLimit = QString::fromLatin1(c.limit);
        const SelectSqlOutcome outcome = ComposeSelectSql(request);
        if (c.messageId == 0) {
            EXPECT_FALSE(outcome.refusal) << c.limit;
            EXPECT_EQ(outcome.result.recordLimit, QString::fromLatin1(c.kept)) << c.limit;
            EXPECT_EQ(outcome.result.direction, c.vertical ? u"1"_qs : u"0"_qs);
        } else {
            EXPECT_EQ(Refusal(outcome), LoadResString(c.messageId)) << c.limit;
        }
    }
}

TEST(SelectSqlComposerTest, MixedSummariesAreaAndQuotesAreRefused)
{
    SelectSqlRequest request;
    request.fields = {Field(u"T"_qs, u"A"_qs, u"不排序"_qs, u"汇总"_qs), Field(u"T"_qs, u"B"_qs, u"不排序"_qs, u"不汇总"_qs)};
    EXPECT_EQ(Refusal(ComposeSelectSql(request)), u"汇总与不汇总的字段不能同时存在"_qs);
    request.fields[0].summaryMode = u"计算合计"_qs;
    EXPECT_EQ(Refusal(ComposeSelectSql(request)), u"计算合计与不汇总的字段不能同时存在"_qs);
    // Grouped and summed fields may stand together; only 不汇总 cannot be mixed with either.
    request.fields[1].summaryMode = u"汇总"_qs;
    EXPECT_FALSE(ComposeSelectSql(request).refusal);

    request.area = u"C1 D12"_qs;
    const SelectSqlOutcome badArea = ComposeSelectSql(request);
    EXPECT_EQ(Refusal(badArea), u"区域输入格式错！正确如：C1:D12"_qs);
    EXPECT_EQ(badArea.refusal->focusId, SqlWizardIds::kAreaEdit);
    request.area = u"C1:D12"_qs;
    EXPECT_EQ(ComposeSelectSql(request).result.area, u"C1:D12"_qs);

    // Straight quotes and both kinds of curly quotes are refused.
    for (const char16_t* quoted : {u"Where [T].[A] = \"x\"", u"Where [T].[A] = “x”", u"Where [T].[A] = ‘x’"}) {
        request.condition = QString::fromUtf16(quoted);
        EXPECT_EQ(Refusal(ComposeSelectSql(request)), u"SQL语句中不能含有引号！"_qs);
    }
}
} // namespace
