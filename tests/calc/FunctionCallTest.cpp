/*
 * Checks what the compiler makes of function calls in formulas: constants worked out at compile
 * time, function items with a block of arguments, or an error code. Expressions are compiled
 * through the fixture, and their items are compared as text in postfix order, operands before
 * their operator. Two stubs stand in for data import and server functions; they record what the
 * compiler hands over and return prepared answers. The mode in the environment decides whether
 * queries run, so a test sets it, and the stub's answer, before it compiles.
 */
#include "CompileTestEnvironment.h"

#include "calc/ArgumentBlocks.h"
#include "model/IDataImportService.h"
#include "calc/ServerFunctionHook.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ImportServiceStub : public IDataImportService
{
public:
    QStringList calls; // method name and request, one entry a call
    bool succeeds = true;
    QVariant answer = QVariant(12.5);

    // The value is filled in even when the call reports failure, so a caller that ignored the
    // return value would pick up a plausible number. Each reader passes its own short name, which
    // shows in calls which one the compiler chose.
    bool Answer(const char* method, QVariant& value, const DataFileRequest& request)
    {
        // The first arg call fills %1 to %4 in one pass, and the next two fill the lowest markers
        // left, %5 and then %6.
        calls << QStringLiteral("%1 %2|%3|%4|%5|%6")
                     .arg(QLatin1String(method), request.sourcePath, request.tableName, request.fieldName)
                     .arg(request.recordNumber)
                     .arg(request.condition);
        value = answer;
        return succeeds;
    }
    CAdoConnection* GetErpConnection() override { return nullptr; }
    bool GetDbfFieldValue(QVariant& v, const DataFileRequest& r) override { return Answer("dbf", v, r); }
    bool GetTextFieldValue(QVariant& v, const DataFileRequest& r) override { return Answer("txt", v, r); }
    bool GetLotusFieldValue(QVariant& v, const DataFileRequest& r) override { return Answer("wk4", v, r); }
    bool GetExcelFieldValue(QVariant& v, const DataFileRequest& r) override { return Answer("xls", v, r); }
    bool GetMdbFieldValue(QVariant& v, const DataFileRequest& r) override { return Answer("mdb", v, r); }
    bool QueryErpValue(QVariant& v, const DataFileRequest& r) override { return Answer("erp", v, r); }
    void QueryErpRecordsAsXml(const QString& source, const QString& area, int count, const QString& direction,
                              int page) override
    {
        calls << QStringLiteral("records %1|%2|%3|%4|%5").arg(source, area).arg(count).arg(direction).arg(page);
    }
    std::optional<QString> QueryUnitName(const QString&) override { return std::nullopt; }
    QStringList DataSourceTypes() override { return {}; }
};

class ServerFunctionsStub : public IServerFunctionHook
{
public:
    QStringList arguments;
    QString displayText;
    bool syntaxCheckOnly = false;
    bool pending = false;
    ServerCallResult result;

    // Knows the single name "qm", whatever its case or surrounding blanks. A match stays pending
    // until ClearPendingFunction, and the tests check that the compiler clears it after success
    // and after errors.
    bool FindFunction(QStringView phrase) override
    {
        pending = phrase.trimmed().toString().toLower() == QLatin1String("qm");
        return pending;
    }
    void ClearPendingFunction() override { pending = false; }
    ServerCallResult CompileServerCall(const QStringList& args, const QString& display, bool checkOnly) override
    {
        arguments = args;
        displayText = display;
        syntaxCheckOnly = checkOnly;
        return result;
    }
    // Splits at commas: the first section is the year, the second the period, and a section that
    // is not there comes out empty.
    void ExtractYearPeriodArguments(const QString& callText, QString& year, QString& period) override
    {
        year = callText.section(u',', 0, 0);
        period = callText.section(u',', 1, 1);
    }
};

class FunctionCallTest : public ::testing::Test, public CompilerFixture
{
protected:
    ImportServiceStub importService;
    ServerFunctionsStub servers;
    QTemporaryDir folder;

    void SetUp() override
    {
        // The environment gets plain pointers to members of this fixture, so every test has its
        // own recordings and answers.
        environment.importService = &importService;
        environment.serverFunctions = &servers;
    }
    std::string Items(const QString& text) { return DescribeItems(Expression(text)).toStdString(); }
    int Error(const QString& text)
    {
        // The result is 0 when the text compiles without an error.
        return ErrorOf([&] { Expression(text); });
    }
    template <class Args>
    const Args& ArgumentsOf(const CompiledExpr& expression)
    {
        // The cast is unchecked: the first item must be a function call whose block has exactly
        // the type Args. Several tests keep the reference after the temporary CompiledExpr is
        // gone, so they rely on the block being owned outside the expression.
        return *static_cast<const Args*>(expression.items[0].payload.call.arguments);
    }
    // The file stays empty, as the tests need only its existence, and it disappears with the
    // temporary folder.
    QString MakeFile(const QString& name)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
};

TEST_F(FunctionCallTest, ClockFunctionsAreConstantsOfTheCompileTime)
{
    // The numbers come from the clock value in the environment, not from the system clock, so they
    // stay the same on every run. May falls in the second quarter, hence season 2.
    const std::pair<const char*, const char*> cases[] = {
        {"year()", "2026"}, {"month()", "5"},   {"day()", "17"},   {"hour()", "13"},
        {"minute()", "45"}, {"second()", "30"}, {"season()", "2"},
    };
    for (const auto& [text, items] : cases)
        EXPECT_EQ(Items(QString::fromLatin1(text)), items) << text;
    // The clock is read anew for each compilation: after this change the year is 2051 and December
    // gives season 4.
    environment.now = QDateTime(QDate(2051, 12, 1), QTime(0, 0));
    EXPECT_EQ(Items(QStringLiteral("year()")), "2051");
    EXPECT_EQ(Items(QStringLiteral("season()")), "4");
}

TEST_F(FunctionCallTest, ConstantsOfTheRunContextAndTable)
{
    environment.stateValue = 3;
    EXPECT_EQ(Items(QStringLiteral("state()+pai()")), "3 3.1415926535 op0");
    // Without a current table all three functions give 0 instead of an error.
    EXPECT_EQ(Items(QStringLiteral("mbof()+meof()+mnumber()")), "0 0 op0 0 op0");
    // Page 1 of 4: mbof is 1 on the first page, meof is 1 only on the last, and mnumber is the
    // number of pages.
    environment.table = CurrentTableFacts{QString(), 1, 4};
    EXPECT_EQ(Items(QStringLiteral("mbof()+meof()+mnumber()")), "1 0 op0 4 op0");
    environment.table = CurrentTableFacts{QString(), 4, 4};
    EXPECT_EQ(Items(QStringLiteral("mbof()+meof()")), "0 1 op0");
}

TEST_F(FunctionCallTest, FileTellsWhetherTheFileExists)
{
    const QString path = MakeFile(QStringLiteral("a.txt"));
    EXPECT_EQ(Items(QStringLiteral("file(\"%1\")").arg(path)), "1");
    EXPECT_EQ(Items(QStringLiteral("file(\"%1.none\")").arg(path)), "0");
    environment.SetText(QStringLiteral("&f"), path);
    EXPECT_EQ(Items(QStringLiteral("file(&f)")), "1");
    // The name must be known while compiling. A literal or a text variable will do, a cell
    // reference will not.
    EXPECT_EQ(Error(QStringLiteral("file(A1)")), ERR_NO_FILE_NAME);
}

TEST_F(FunctionCallTest, AreaStatistics)
{
    const CompiledExpr total = Expression(QStringLiteral("total(A1:A5)"));
    ASSERT_EQ(total.count, 1);
    const auto& arguments = ArgumentsOf<AreaAggregateArgs>(total);
    // Rows count from 0 in the compiled area, so A5 has row 4.
    EXPECT_EQ(arguments.area.lastRow, 4);
    EXPECT_TRUE(arguments.condition.IsEmpty());
    EXPECT_TRUE(arguments.secondExpr.IsEmpty());

    const CompiledExpr counted = Expression(QStringLiteral("count(A1:A5, A1 > 0)"));
    // The condition is compiled into an item list of its own within the argument block and does
    // not appear among the outer items.
    EXPECT_EQ(DescribeItems(ArgumentsOf<AreaAggregateArgs>(counted).condition).toStdString(), "ref 0 op11");

    // A total accepts neither a page nor another report in its area, and each has its own error
    // code. The select call below does accept another report.
    EXPECT_EQ(Error(QStringLiteral("total(A1:A5@2)")), ERR_PAGE_NOT_ALLOWED);
    EXPECT_EQ(Error(QStringLiteral("total(\"x\"->A1:A5)")), ERR_AREA_WITH_REPORT);
    EXPECT_EQ(Error(QStringLiteral("select(\"x\"->A1:A5)")), 0);
    EXPECT_EQ(Error(QStringLiteral("total(A1:A5")), ERR_MISSING_PARENTHESIS);
    EXPECT_EQ(Error(QStringLiteral("total A1")), ERR_MISSING_PARENTHESIS);
}

TEST_F(FunctionCallTest, PageStatistics)
{
    const CompiledExpr expression = Expression(QStringLiteral("ptotal(A1, 月 <> 12)"));
    const auto& arguments = ArgumentsOf<PageAggregateArgs>(expression);
    // The condition is kept in three parts: the left side as an area descriptor, which can also be
    // a keyword such as the month, then the relation, then the value as compiled items.
    EXPECT_EQ(arguments.condition.relation, OP_NOT_EQUAL);
    EXPECT_EQ(arguments.condition.cell.Kind(), AreaDescriptor::KW_MONTH);
    EXPECT_EQ(DescribeItems(arguments.condition.value).toStdString(), "12");
    EXPECT_EQ(Expression(QStringLiteral("gtotal(A1:B2)")).resultKind, CompiledExpr::kPlainValues);
    EXPECT_TRUE(ArgumentsOf<PageAggregateArgs>(Expression(QStringLiteral("pmax(A1)"))).condition.value.IsEmpty());
}

TEST_F(FunctionCallTest, OneArgumentFunctions)
{
    // The outer expression holds one function item. The subtraction is in the argument block, as
    // the next check shows.
    EXPECT_EQ(Items(QStringLiteral("abs(A1-1)")), "fn:abs");
    EXPECT_EQ(DescribeItems(ArgumentsOf<SingleExprArgs>(Expression(QStringLiteral("abs(A1-1)"))).argument)
                  .toStdString(),
              "ref 1 op1");
    EXPECT_EQ(Error(QStringLiteral("abs(\"x\")")), ERR_BAD_ARGUMENT);
    // These names accept a text at compile time, where abs refuses it.
    for (const char* name : {"len", "val", "upper", "lower", "trim"})
        EXPECT_EQ(Error(QStringLiteral("%1(\"x\")").arg(QLatin1String(name))), 0) << name;
    // A range as argument makes the result kNotSingle, unlike gtotal above, whose range still
    // gives plain values.
    EXPECT_EQ(Expression(QStringLiteral("sqr(A1:A5)")).resultKind, CompiledExpr::kNotSingle);
    EXPECT_EQ(ErrorOf([&] { Condition(QStringLiteral("len(\"abc\") > 2")); }), 0);
}

TEST_F(FunctionCallTest, UnitName)
{
    EXPECT_EQ(Items(QStringLiteral("dwmc(\"001\")")), "fn:dwmc");
    EXPECT_EQ(Expression(QStringLiteral("dwmc(\"001\")")).resultKind, CompiledExpr::kNotSingle);
    // A cell and a joined text are both refused, even though the joined text consists of literals
    // only.
    EXPECT_EQ(Error(QStringLiteral("dwmc(A1)")), ERR_BAD_ARGUMENT);
    EXPECT_EQ(Error(QStringLiteral("dwmc(\"a\"+\"b\")")), ERR_BAD_ARGUMENT);
}

TEST_F(FunctionCallTest, IffRoundAndSubstr)
{
    const auto& iff = ArgumentsOf<IffArgs>(Expression(QStringLiteral("iff(A1>0, 1, 2)")));
    EXPECT_EQ(DescribeItems(iff.condition).toStdString(), "ref 0 op11");
    EXPECT_EQ(DescribeItems(iff.whenFalse).toStdString(), "2");
    // A missing third argument is reported as the comma that should come before it.
    EXPECT_EQ(Error(QStringLiteral("iff(A1>0, 1)")), ERR_MISSING_COMMA);

    const auto& round = ArgumentsOf<RoundSubstrArgs>(Expression(QStringLiteral("round(A1, 300)")));
    EXPECT_EQ(round.first, 300) << "the decimals are kept whole, not in 8 bits";
    EXPECT_EQ(Error(QStringLiteral("round(A1:A5, 2)")), ERR_BAD_ARGUMENT);
    EXPECT_EQ(Error(QStringLiteral("round(\"x\", 2)")), ERR_BAD_ARGUMENT);
    // A missing comma gives ERR_MISSING_TOKEN here, while iff reports ERR_MISSING_COMMA.
    EXPECT_EQ(Error(QStringLiteral("round(A1 2)")), ERR_MISSING_TOKEN);

    const auto& substr = ArgumentsOf<RoundSubstrArgs>(Expression(QStringLiteral("substr(\"abc\", 2)")));
    EXPECT_EQ(substr.first, 2);
    // Without a third argument the length is the marker kWholeRest, not a counted length.
    EXPECT_EQ(substr.second, RoundSubstrArgs::kWholeRest);
    environment.SetNumber(QStringLiteral("&n"), 3.7);
    const auto& counted = ArgumentsOf<RoundSubstrArgs>(Expression(QStringLiteral("substr(A1, 2, &n)")));
    // The variable is read while compiling and its fraction cut off, so 3.7 gives a length of 3.
    EXPECT_EQ(counted.second, 3);
    EXPECT_EQ(Error(QStringLiteral("substr(A1:A2, 2)")), ERR_BAD_ARGUMENT);
}

TEST_F(FunctionCallTest, RecordAndSheetNumbersAreLeftToTheCommandLayer)
{
    const CompiledExpr expression = Expression(QStringLiteral("mrecno()+snumber()"));
    EXPECT_EQ(DescribeItems(expression).toStdString(), "fn:mrecno fn:snumber op0");
    // These calls carry no argument block, so code that reads the block must allow for null.
    EXPECT_EQ(expression.items[0].payload.call.arguments, nullptr);
}

TEST_F(FunctionCallTest, AccountFunctionsGoThroughTheServers)
{
    environment.SetNumber(QStringLiteral("&v"), -2.9);
    servers.result = {ServerCallResult::Number, 42, QString()};
    environment.mode = MODE_CALCULATE;
    // The server's answer goes in as the constant 42, and the addition is compiled around it as
    // usual.
    EXPECT_EQ(Items(QStringLiteral("qm(月, 1001, &v) + 1")), "42 1 op0");
    // Variables reach the server as whole numbers cut towards zero, -2.9 as "-2", while the
    // display text below keeps the name &v and only loses its blanks.
    EXPECT_EQ(servers.arguments, QStringList({QStringLiteral("月"), QStringLiteral("1001"), QStringLiteral("-2")}));
    EXPECT_EQ(servers.displayText, QStringLiteral("qm(月,1001,&v)"));
    EXPECT_FALSE(servers.syntaxCheckOnly);
    EXPECT_FALSE(servers.pending);

    servers.result = {ServerCallResult::Text, 0, QStringLiteral("收入")};
    EXPECT_EQ(Items(QStringLiteral("qm()")), "'收入'");
    // Empty parentheses hand over one empty argument, not an empty list.
    EXPECT_EQ(servers.arguments, QStringList({QString()}));
}

TEST_F(FunctionCallTest, AccountFunctionSyntaxCheckAndErrors)
{
    servers.result = ServerCallResult();
    // No mode is set here, so the server is asked for a syntax check only, and its empty result
    // adds no items.
    EXPECT_EQ(Items(QStringLiteral("qm(1)")), "");
    EXPECT_TRUE(servers.syntaxCheckOnly);
    EXPECT_EQ(Error(QStringLiteral("qm(&missing)")), ERR_BAD_ARGUMENT);
    // The pending function must be cleared on the error path too, or it would still be set when
    // the next phrase is read.
    EXPECT_FALSE(servers.pending);
    EXPECT_EQ(Error(QStringLiteral("qm(1, 2")), ERR_MISSING_PARENTHESIS);
    Start(QStringLiteral("qm(a(b), c)"));
    ASSERT_EQ(compiler.TokenKind(), TK_FUNCTION);
    compiler.CompileFunctionCall();
    // An inner opening parenthesis separates arguments just as a comma does, and the first closing
    // one ends the call: a and b are passed, and the compiler stands on the comma before c.
    EXPECT_EQ(servers.arguments, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(compiler.TokenKind(), TK_COMMA);
}

TEST_F(FunctionCallTest, AccountCallArgumentsForTheDrillDown)
{
    // The old values show that both outputs are overwritten; without a hook they are emptied, not
    // left as they were.
    QString year = QStringLiteral("old");
    QString period = QStringLiteral("old");
    ParseAccountCall(&servers, QStringLiteral("2008,3"), year, period);
    EXPECT_EQ(year, QStringLiteral("2008"));
    EXPECT_EQ(period, QStringLiteral("3"));
    ParseAccountCall(nullptr, QStringLiteral("2008,3"), year, period);
    EXPECT_TRUE(year.isEmpty() && period.isEmpty());
}

TEST_F(FunctionCallTest, GetRecordQueriesOnlyWhileStatementsRun)
{
    Expression(QStringLiteral("getrecord(\"select 1\", \"A1:B5\", 1)"));
    // Outside a running statement the call is only checked: no query is sent and no page is noted.
    EXPECT_TRUE(importService.calls.isEmpty());
    EXPECT_TRUE(environment.appliedGetRecordPages.isEmpty());

    environment.mode = MODE_CALCULATE;
    environment.calcPage = 3;
    EXPECT_EQ(Items(QStringLiteral("getrecord(\"src\", \"A1:B5\", 1)")), "0");
    // Without a count, direction 1 asks for 9999 records. The last field is the calculation page,
    // which is also noted in appliedGetRecordPages.
    EXPECT_EQ(importService.calls, QStringList({QStringLiteral("records src|A1:B5|9999|1|3")}));
    EXPECT_EQ(environment.appliedGetRecordPages, QList<int>({3}));

    importService.calls.clear();
    // With the area left empty, the target cell of the running let statement is used, so the
    // command text must be set for C3 to be found.
    environment.commandText = QStringLiteral("let C3 = getrecord(\"src\", , 0, 12)");
    Expression(QStringLiteral("getrecord(\"src\", , 0, 12)"));
    EXPECT_EQ(importService.calls, QStringList({QStringLiteral("records src|C3|12|0|3")}));

    importService.calls.clear();
    // MODE_NO_QUERIES holds the query back even while calculating.
    environment.mode = MODE_CALCULATE | MODE_NO_QUERIES;
    Expression(QStringLiteral("getrecord(\"src\", \"A1\", 1)"));
    EXPECT_TRUE(importService.calls.isEmpty());
}

TEST_F(FunctionCallTest, GetRecordArgumentErrors)
{
    // A malformed area and a direction other than 0 or 1 are reported as a missing comma, a count
    // out of range as a bad argument. For direction 0 the count may be 255 but not 256; for
    // direction 1, 9999 still passes. Blanks inside the area are accepted.
    const std::pair<const char*, int> cases[] = {
        {"getrecord(\"s\" \"A1\", 1)", ERR_MISSING_COMMA}, {"getrecord(\"s\", \"A1-\", 1)", ERR_MISSING_COMMA},
        {"getrecord(\"s\", \"ZZZ1\", 1)", ERR_MISSING_COMMA}, {"getrecord(\"s\", \"A1\", 2)", ERR_MISSING_COMMA},
        {"getrecord(\"s\", \"A1\", 1, 0)", ERR_BAD_ARGUMENT}, {"getrecord(\"s\", \"A1\", 0, 256)", ERR_BAD_ARGUMENT},
        {"getrecord(\"s\", \"A1\", 1, 9999)", 0},            {"getrecord(\"s\", \"A 1 : B 2\", 0, 255)", 0},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(Error(QString::fromLatin1(text)), code) << text;
}

TEST_F(FunctionCallTest, DataFileQueriesRunOnlyWhileStatementsRun)
{
    const QString path = MakeFile(QStringLiteral("people.dbf"));
    const QString call = QStringLiteral("indb(\"%1\", \"ignored\", \"F1\", 3, name = 'x' and age > 3)").arg(path);
    EXPECT_EQ(Error(call), 0);
    EXPECT_EQ(Items(call), "0");
    EXPECT_TRUE(importService.calls.isEmpty());

    environment.mode = MODE_COMMAND;
    EXPECT_EQ(Items(call), "12.5");
    // For a dbf file the table name is dropped, so the second field is empty although the call
    // gave "ignored". The condition is put together again from its tokens, with "and" in capitals.
    EXPECT_EQ(importService.calls, QStringList({QStringLiteral("dbf %1||F1|3|name = 'x' AND age > 3").arg(path)}));
}

TEST_F(FunctionCallTest, DataFileQueryArguments)
{
    environment.mode = MODE_COMMAND;
    environment.dataSourceTypes = {QStringLiteral("ERP")};
    environment.SetText(QStringLiteral("&who"), QStringLiteral("li"));
    environment.SetNumber(QStringLiteral("&n"), 2);
    const QString book = MakeFile(QStringLiteral("book.xls"));

    Expression(QStringLiteral("indb(\"%1\", \"Sheet1\", \"Amount\", , (a = &who) or b < &n)").arg(book));
    EXPECT_EQ(importService.calls.last(),
              QStringLiteral("xls %1|Sheet1|Amount|1|(a = \"li\") OR b < 2.00000000").arg(book));

    Expression(QStringLiteral("indbsql(\"ufdata.erp\", \"gl_accsum\", \"md\", 2, )"));
    // The ending is matched without regard to case and replaced by the spelling in
    // dataSourceTypes, which turns .erp into .ERP.
    EXPECT_EQ(importService.calls.last(), QStringLiteral("erp ufdata.ERP|gl_accsum|md|2|"));

    environment.SetText(QStringLiteral("&cond"), QStringLiteral("code = '1001'"));
    Expression(QStringLiteral("indbsql(\"ufdata.erp\", \"t\", \"f\", 1, &cond)"));
    // A variable that makes up the whole condition is taken as condition text, without the quotes
    // that a value inside a condition gets.
    EXPECT_EQ(importService.calls.last(), QStringLiteral("erp ufdata.ERP|t|f|1|code = '1001'"));
}

TEST_F(FunctionCallTest, DataFileQueryFailures)
{
    environment.mode = MODE_COMMAND;
    environment.dataSourceTypes = {QStringLiteral("ERP")};
    const QString dbf = MakeFile(QStringLiteral("a.dbf"));
    // The code depends on the function as well as on the mistake: an unknown ending is a bad
    // argument for indb but a missing comma for indbsql. A missing file counts as a failed query,
    // record numbers start at 1, and a condition of 256 characters is too long.
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("indb(\"%1/missing.dbf\", \"t\", \"F1\", 1, )").arg(folder.path()), ERR_DATA_FILE_QUERY},
        {QStringLiteral("indb(\"a.doc\", \"t\", \"F1\", 1, )"), ERR_BAD_ARGUMENT},
        {QStringLiteral("indbsql(\"a.doc\", \"t\", \"F1\", 1, )"), ERR_MISSING_COMMA},
        {QStringLiteral("indb(\"\", \"t\", \"F1\", 1, )"), ERR_BAD_ARGUMENT},
        {QStringLiteral("indb(\"%1\", \"t\", F1, 1, )").arg(dbf), ERR_BAD_ARGUMENT},
        {QStringLiteral("indb(\"%1\", \"t\", \"F1\", 0, )").arg(dbf), ERR_BAD_ARGUMENT},
        {QStringLiteral("indb(\"%1\", \"t\", \"F1\", 1, (a = 1)").arg(dbf), ERR_UNBALANCED_PARENTHESES},
        {QStringLiteral("indb(\"%1\" \"t\", \"F1\", 1, )").arg(dbf), ERR_MISSING_COMMA},
        {QStringLiteral("indb(\"%1\", \"t\", \"F1\", 1, ").arg(dbf) + QString(256, u'x') + u')', ERR_BAD_ARGUMENT},
        {QStringLiteral("indb(\"%1\", \"t\"").arg(dbf), ERR_MISSING_COMMA},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(Error(text), code) << text.toStdString();

    importService.succeeds = false;
    EXPECT_EQ(Error(QStringLiteral("indb(\"%1\", \"t\", \"F1\", 1, )").arg(dbf)), ERR_DATA_FILE_QUERY);
    EXPECT_EQ(Error(QStringLiteral("indbsql(\"u.erp\", \"t\", \"F1\", 1, )")), ERR_SQL_QUERY);
    // Without an import service indbsql fails with the same code as a failed query, although the
    // stub is set to succeed again.
    environment.importService = nullptr;
    importService.succeeds = true;
    EXPECT_EQ(Error(QStringLiteral("indbsql(\"u.erp\", \"t\", \"F1\", 1, )")), ERR_SQL_QUERY);
}

TEST_F(FunctionCallTest, FieldValuesBecomeLanguageValues)
{
    environment.mode = MODE_COMMAND;
    environment.dataSourceTypes = {QStringLiteral("ERP")};
    const QString call = QStringLiteral("indbsql(\"u.erp\", \"t\", \"f\", 1, )");
    // An empty variant without a type becomes an empty text, while a null of type double becomes
    // 0, so the type of an empty field still counts.
    importService.answer = QVariant();
    EXPECT_EQ(Items(call), "''");
    importService.answer = QVariant(QMetaType::fromType<double>());
    EXPECT_EQ(Items(call), "0");
    importService.answer = QVariant(QString(70, u'x'));
    // Texts are cut to 63 characters, here from 70.
    EXPECT_EQ(Items(call), "'" + std::string(63, 'x') + "'");
    importService.answer = QVariant(qint64(7));
    EXPECT_EQ(Items(call), "7");
}

} // namespace
