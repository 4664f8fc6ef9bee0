/*
 * Checks how a cell formula with account functions becomes a query on the ledger. Account codes
 * are collected from the calls, while year and period come from the call's arguments, then from
 * the page keywords, and finally from the login date or today. The fixture loads a scripted server
 * and sets a login before any query is composed, because the names of the functions and the login
 * fields of the query come through the manager. Today's date is passed in, so results do not
 * depend on the clock.
 */
#include "calc/LedgerDrillDown.h"

#include "calc/FormulaServerManager.h"
#include "tests/calc/AccountTestServer.h"

#include <gtest/gtest.h>

namespace {

// Differs from the login date of 2007-03-15 in year and month, so a result shows its source: 11
// and 2026 come from today, 3 from the login.
const QDate kToday(2026, 11, 20);

class LedgerDrillDownTest : public ::testing::Test
{
protected:
    // Declared before `manager`, which is constructed with it.
    CRecordingHost host;
    CFormulaServerManager manager{host, TestServerTexts()};
    CScriptedFactory factory;

    void SetUp() override
    {
        // The forms are scripted before LoadServers, which takes them from this factory. The text
        // before the bar is another name of the function, so 期末 can be written for QM.
        factory.Add(u"Gl"_qs)->forms = {u"期初|QC(科目代码,会计期间,会计年度,包含未记账)"_qs,
                                        u"期末|QM(科目代码,会计期间,会计年度,包含未记账)"_qs,
                                        u"FS(科目代码,会计期间,会计年度)"_qs, u"JE(科目代码,会计期间)"_qs};
        manager.LoadServers({u"Gl"_qs}, factory);
        FormulaServerLogin login;
        login.accountId = u"srv@003"_qs;
        login.accountSetNumber = u"003"_qs;
        login.accountYear = u"2007"_qs;
        login.userId = u"demo"_qs;
        login.loginDate = QDate(2007, 3, 15);
        manager.SetLogin(login);
    }

    // For formulas that must give a query. A missing one is reported as a failure, and the default
    // query keeps the caller from reading an empty optional. Tests that expect no query call
    // CLedgerDrillDown directly.
    LedgerQuery Compose(const QString& formula, const LedgerPageKeywords& page = {})
    {
        const std::optional<LedgerQuery> query = CLedgerDrillDown(manager, page, kToday).Compose(formula);
        EXPECT_TRUE(query.has_value()) << formula.toStdString();
        return query.value_or(LedgerQuery());
    }
};

} // namespace

TEST_F(LedgerDrillDownTest, AccountCodesAreSortedAndJoined)
{
    // Codes are ordered by code and not by their place in the formula, and quotes around them are
    // dropped. ABS is no account function, so its 12 is not taken as a code.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"FS(6602,1)+QM(\"1001\",2)-JE(2202,3)", u"1001/2202/6602"},
        {u"QM(1001)", u"1001"},
        {u"QC(1001,1)+QC(1002,1)", u"1001/1002"},
        {u"ABS(12)", u""},
        {u"QM(", u""},  // no end of the code: no code
    };
    for (const auto& [formula, codes] : cases)
        EXPECT_EQ(CLedgerDrillDown::ParseAccountFunctions(QString::fromUtf16(formula)), QString::fromUtf16(codes))
            << QString::fromUtf16(formula).toStdString();

    QStringList calls;
    for (int i = 0; i < 25; ++i)
        calls << QStringLiteral("QM(%1,1)").arg(1000 + i);
    // 19 separators mean 20 codes: of the 25 different ones, those beyond the limit are left out.
    EXPECT_EQ(CLedgerDrillDown::ParseAccountFunctions(calls.join(u'+')).count(u'/'), 19);
}

TEST_F(LedgerDrillDownTest, PeriodsFollowTheTableOfTheLedger)
{
    LedgerPageKeywords page;
    page.month = u"5"_qs;
    page.quarter = u"2"_qs;
    page.date = u"2007/5/31"_qs;
    const CLedgerDrillDown withPage(manager, page, kToday);
    const CLedgerDrillDown withoutPage(manager, LedgerPageKeywords(), kToday);
    struct Case
    {
        const char16_t* period;
        const char16_t* closing;  // QM
        const char16_t* opening;  // QC
    };
    // Codes 21 to 24 stand for quarters. With 22 the quarter is 22-20 = 2, so QM takes its last
    // month, 3*2 = 6, and QC its first, 6-2 = 4. Code 30 and 全年 give months 12 and 1. 日期 yields
    // the whole date of the page, and a plain month such as 7 stays as it is.
    const Case cases[] = {{u"21", u"3", u"1"},    {u"22", u"6", u"4"}, {u"23", u"9", u"7"},
                          {u"24", u"12", u"10"},  {u"30", u"12", u"1"}, {u"全年", u"12", u"1"},
                          {u"月", u"5", u"5"},     {u"日", u"5", u"5"},  {u"季", u"6", u"4"},
                          {u"日期", u"2007/5/31", u"2007/5/31"},     {u"7", u"7", u"7"}};
    for (const Case& c : cases) {
        const QString period = QString::fromUtf16(c.period);
        EXPECT_EQ(withPage.NormalizeLedgerPeriod(u"QM(1001)"_qs, period), QString::fromUtf16(c.closing))
            << period.toStdString();
        EXPECT_EQ(withPage.NormalizeLedgerPeriod(u"QC(1001)"_qs, period), QString::fromUtf16(c.opening))
            << period.toStdString();
    }
    // Without the page's month or quarter the login date's month stands in.
    EXPECT_EQ(withoutPage.NormalizeLedgerPeriod(u"QM(1001)"_qs, u"月"_qs), u"3"_qs);
    EXPECT_EQ(withoutPage.NormalizeLedgerPeriod(u"QM(1001)"_qs, u"季"_qs), u"3"_qs);
    // There is no fifth quarter, so the word is returned unchanged instead of a month.
    page.quarter = u"5"_qs;
    EXPECT_EQ(CLedgerDrillDown(manager, page, kToday).NormalizeLedgerPeriod(u"QM(1001)"_qs, u"季"_qs), u"季"_qs);
}

TEST_F(LedgerDrillDownTest, TheQueryTakesYearAndPeriodFromTheCallOrThePage)
{
    // The date has another year and month than the year and month keywords, so each expected value
    // points to one source.
    LedgerPageKeywords page;
    page.year = u"2006"_qs;
    page.month = u"5"_qs;
    page.date = u"2005/9/30"_qs;
    struct Case
    {
        const char16_t* formula;
        bool withPage;
        qint16 year;
        const char16_t* period;
    };
    // A date as period supplies both fields: '2008/12/31' gives year 2008 and period 12 without a
    // year argument. The Date keyword does the same with 2005/9/30, giving 2005 and 9 in spite of
    // the page's year 2006. 99999 does not fit the qint16 year, so the page's year is used.
    const Case cases[] = {
        {u"qm(1001,22,2008)", true, 2008, u"6"},
        {u"qc(1001,22,2008)", true, 2008, u"4"},
        {u"QM(1001,月,年)", true, 2006, u"5"},
        {u"QM(1001,月,年)", false, 2026, u"3"},     // no page keywords: today's year, the login month
        {u"QM(1001,,)", false, 2026, u"11"},        // no year, no period: today
        {u"QM(1001,\"2008/5/31\")", true, 2008, u"5"},
        {u"QM(1001,'2008/12/31')", true, 2008, u"12"},
        {u"QM(1001,Date)", true, 2005, u"9"},       // the page's date keyword, named in English
        {u"QM(1001,日期)", false, 2026, u"11"},     // no date keyword on the page
        {u"QM(1001,3,99999)", true, 2006, u"3"},   // no year: the page's
        {u"期末(1001,23,2007)", true, 2007, u"9"},  // the other name is read as QM
    };
    for (const Case& c : cases) {
        const QString formula = QString::fromUtf16(c.formula);
        const LedgerQuery query = Compose(formula, c.withPage ? page : LedgerPageKeywords());
        EXPECT_EQ(query.accountCodes, u"1001"_qs) << formula.toStdString();
        EXPECT_EQ(query.year, c.year) << formula.toStdString();
        EXPECT_EQ(query.period, QString::fromUtf16(c.period)) << formula.toStdString();
    }
}

TEST_F(LedgerDrillDownTest, TheIncludeFlagAndTheLoginReachTheQuery)
{
    // One Y among the QM calls is enough, even when a later call says N.
    LedgerQuery query = Compose(u"QM(1001,1,2007,Y)+QM(1002,1,2007,N)"_qs);
    EXPECT_TRUE(query.includeFlag);
    EXPECT_EQ(query.accountCodes, u"1001/1002"_qs);
    EXPECT_FALSE(Compose(u"QM(1002,1,2007,N)+QM(1001,1,2007,N)"_qs).includeFlag);
    // The Y in FS does not count: the form of FS has three parameters, and the flag is the fourth
    // of QM and QC.
    EXPECT_FALSE(Compose(u"QM(1001,1,2007)+FS(2001,1,2007,Y)"_qs).includeFlag);

    // These fields are the login of SetUp, passed through unchanged.
    EXPECT_EQ(query.accountId, u"srv@003"_qs);
    EXPECT_EQ(query.accountSetNumber, u"003"_qs);
    EXPECT_EQ(query.accountYear, u"2007"_qs);
    EXPECT_EQ(query.userId, u"demo"_qs);
    EXPECT_EQ(query.loginDate, QDate(2007, 3, 15));

    // Without an account code there is nothing to open, so neither a bare number nor a call of
    // another function gives a query.
    const CLedgerDrillDown drill(manager, LedgerPageKeywords(), kToday);
    EXPECT_FALSE(drill.Compose(u"1001"_qs).has_value());
    EXPECT_FALSE(drill.Compose(u"ABS(1)"_qs).has_value());
}
