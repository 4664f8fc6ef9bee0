#include "EvalTestFixture.h"

#include "calc/ErrorCodes.h"
#include "calc/KeywordTables.h"

#include <QFileInfo>

namespace {

class RunContextTest : public EvalBench
{
};

TEST_F(RunContextTest, ErrorTextsByCodeAndContext)
{
    const FunctionEntry total{QStringLiteral("total"), 72, 3};
    struct Case { int code; int context; QString expected; };
    const Case cases[] = {
        {5, 13, Text(61901)},
        {5, 3, Text(61901)},
        {12, 13, Text(62881)},
        {12, 3, QStringLiteral("total 函数语法错误！")},
        {12, 14, Text(62887)},
        {ERR_EXPRESSION_TOO_COMPLEX, 2, QStringLiteral("表达式太复杂！")},
        {ERR_INTERNAL, 2, Text(62884)},
        {57, 2, QStringLiteral("无效命令或错误参数！请查阅帮助。")},
        {61944, 6, Text(61944)},
    };
    for (const Case& c : cases) {
        m_context->ErrorState().context = c.context;
        m_context->ErrorState().function = &total;
        EXPECT_EQ(m_context->ShowRunError(c.code), -1);
        EXPECT_EQ(Status(), c.expected) << c.code << " in " << c.context;
        EXPECT_EQ(m_context->LastErrorCode(), c.code);
    }
}

TEST_F(RunContextTest, FormulaBeingCalculatedPrefixesTheNextMessageOnly)
{
    m_interpreter->SetMode(IShlInterpreter::kModeCalculating);
    m_context->SetFormulaText(QStringLiteral("let C3=A1/B1"));
    m_context->ShowRunErrorById(61942);
    EXPECT_EQ(Status(), QStringLiteral("单元公式：C3=A1/B1\n\n除法溢出！"));
    m_context->ShowRunErrorById(61942);
    EXPECT_EQ(Status(), QStringLiteral("除法溢出！"));

    m_interpreter->SetMode(0);
    m_context->SetFormulaText(QStringLiteral("let C3=A1/B1"));
    m_context->ShowRunErrorById(61942);
    EXPECT_EQ(Status(), QStringLiteral("除法溢出！"));
}

TEST_F(RunContextTest, EightyVariablesAtMost)
{
    for (int i = 0; i < CRunContext::kMaxVariables; ++i)
        ASSERT_EQ(m_context->StoreVariableValue(QStringLiteral("&v%1").arg(i), nullptr, EvalValue::Number(i)), 1);
    EXPECT_EQ(m_context->FindVariable(QStringLiteral("&extra")), nullptr);
    EXPECT_EQ(m_context->StoreVariableValue(QStringLiteral("&extra"), nullptr, EvalValue::Number(1)), -1);
    EXPECT_EQ(Status(), QStringLiteral("自定义的变量太多！"));
    EXPECT_EQ(m_context->VariableCount(), 80);
    // An existing one can still change.
    EXPECT_EQ(m_context->StoreVariableValue(QStringLiteral("&V7"), nullptr, EvalValue::Text(QStringLiteral("t"))), 1);
    EXPECT_TRUE(m_context->FindVariable(QStringLiteral("&v7"))->IsText());
    EXPECT_EQ(m_context->DeleteVariable(nullptr), 1);
    EXPECT_EQ(m_context->VariableCount(), 0);
}

TEST_F(RunContextTest, VariableNamesAndSlots)
{
    EXPECT_EQ(m_context->StoreVariableValue(QStringLiteral("&abcdefghi"), nullptr, EvalValue::Number(1)), -1);
    EXPECT_EQ(Status(), Text(61918));
    EXPECT_EQ(m_context->VariableCount(), 0);

    m_context->StoreVariableValue(QStringLiteral("&a"), nullptr, EvalValue::Number(1));
    m_context->StoreVariableValue(QStringLiteral("&b"), nullptr, EvalValue::Text(QStringLiteral("x")));
    m_context->StoreVariableValue(QStringLiteral("&c"), nullptr, EvalValue::Number(3));
    EvalValue* c = m_context->FindVariable(QStringLiteral("&C"));
    const CompiledExpr readsA = Expression(QStringLiteral("&a+1"));
    const QString a = QStringLiteral("&a");
    EXPECT_EQ(m_context->DeleteVariable(&a), 1);
    EXPECT_EQ(m_context->DeleteVariable(&a), 0);
    // Deleting moves nothing: a slot another expression holds keeps its variable.
    EXPECT_EQ(m_context->FindVariable(QStringLiteral("&c")), c);
    EXPECT_EQ(c->number, 3);
    // Code compiled before the deletion still reads a live record, and the name comes back to it.
    EXPECT_EQ(m_evaluator->EvaluateExpression(readsA).number, 2);
    m_context->StoreVariableValue(QStringLiteral("&a"), nullptr, EvalValue::Number(10));
    EXPECT_EQ(m_evaluator->EvaluateExpression(readsA).number, 11);

    QString lines;
    EXPECT_EQ(m_context->ListVariables(1, lines), 2);
    EXPECT_EQ(lines, QStringLiteral("    &c\r\n    &a\r\n"));
    EXPECT_EQ(m_context->ListVariables(2, lines), 1);
    EXPECT_EQ(lines, QStringLiteral("    &b\r\n"));
    EXPECT_EQ(m_context->ListVariables(0, lines), 3);
}

TEST_F(RunContextTest, OpeningReportsByName)
{
    const QString sales = QDir(m_dir.path()).filePath(QStringLiteral("sales.rep"));
    struct Case { QString given; QString expected; };
    const Case cases[] = {
        {QStringLiteral("sales"), sales},
        {QStringLiteral("sales.rep.bak"), sales},
        {sales, sales},
        {QStringLiteral("SALES.REP"), QDir(m_dir.path()).filePath(QStringLiteral("SALES.REP"))},
    };
    CTable* first = nullptr;
    for (const Case& c : cases) {
        QString path = c.given;
        CTable* table = m_context->OpenCommandFile(path, 0);
        ASSERT_NE(table, nullptr) << c.given.toStdString();
        EXPECT_EQ(path, c.expected);
        if (first == nullptr)
            first = table;
        EXPECT_EQ(table, first) << "the same report is opened once";
    }
    EXPECT_EQ(m_context->CommandFileCount(), 1);
    EXPECT_GE(first->GetPageCount(), 1u);

    QString workbook = QStringLiteral("sales.xls");
    EXPECT_EQ(m_context->OpenCommandFile(workbook, 0), nullptr);
    EXPECT_EQ(Status(), QStringLiteral("不能打开非Rep文件！"));

    m_context->ReleaseCommandFiles();
    EXPECT_EQ(m_context->CommandFileCount(), 0);
    EXPECT_EQ(CTable::FindOpenTable(sales), nullptr);
    EXPECT_TRUE(QFileInfo::exists(sales));
}

TEST_F(RunContextTest, ReportOpenInAWindowIsBorrowedNotClosed)
{
    CTable& shown = NewReport(QStringLiteral("shown.rep"), 2);
    QString path = QStringLiteral("shown");
    EXPECT_EQ(m_context->OpenCommandFile(path, 0), &shown);
    ASSERT_EQ(m_context->CommandFileCount(), 1);
    EXPECT_EQ(m_context->CommandFiles().front().owner, CRunContext::kOpenElsewhere);
    m_context->ReleaseCommandFiles();
    EXPECT_EQ(CTable::FindOpenTable(shown.GetPathName()), &shown);
}

TEST_F(RunContextTest, OldFlatReportIsRefusedInAMessageBox)
{
    const QString old = QDir(m_dir.path()).filePath(QStringLiteral("old.rep"));
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ZAQ flat report of an old version");
    file.close();
    QString path = old;
    EXPECT_EQ(m_context->OpenCommandFile(path, 0), nullptr);
    ASSERT_EQ(m_host->messages.size(), 1);
    EXPECT_EQ(m_host->messages.front(), old + QStringLiteral("版本错误,请使用8.0以上版本文件！"));
}

TEST_F(RunContextTest, WorkingCopyWriteBackByExtension)
{
    QStringList calls;
    m_context->converters.reportToMdb = [&](const QString&, const QString& mdb) {
        calls << QFileInfo(mdb).suffix();
        return true;
    };
    m_context->converters.mdbToText = [&](const QString& mdb, const QString&) {
        calls << QStringLiteral("text");
        EXPECT_TRUE(QFileInfo::exists(QFileInfo(mdb).path()));
        return true;
    };
    EXPECT_EQ(m_context->ExportWorkingCopy(QStringLiteral("w.rep"), QStringLiteral("a.rep")), 0);
    EXPECT_EQ(m_context->ExportWorkingCopy(QStringLiteral("w.rep"), QStringLiteral("a")), 0);
    EXPECT_EQ(m_context->ExportWorkingCopy(QStringLiteral("w.rep"), QStringLiteral("a.txt")), 1);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("Mdb"), QStringLiteral("text")}));
    // No converter for Lotus files: nothing is written and the working copy must stay.
    EXPECT_EQ(m_context->ExportWorkingCopy(QStringLiteral("w.rep"), QStringLiteral("a.wk4")), 0);
}

} // namespace
