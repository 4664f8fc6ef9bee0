// Statements and commands of the calculation on the program's road: what they compute is read back from the
// saved file, and what they refuse is shown.
#include "calc/ExpressionCopy.h"
#include "tests/command/ProgramRoadFixture.h"
#include "tests/model/OpenedTable.h"

namespace {

using CalcCommandRoadTest = ProgramRoadTest;

} // namespace

// A question mark counts as a mark only outside quotes. A1 keeps it as text, B1 runs as A2 + 1 = 4
// + 1 = 5, and B2 still measures three characters. Had the mark in 'x?y' been taken out rather
// than left alone, the stored text of A1 would show it.
TEST_F(CalcCommandRoadTest, AQuestionMarkInsideAStoredTextStays)
{
    const QString report = MakeReport(QStringLiteral("marks.rep"), 2, 2, 1,
                                      {{"A1", "\"a?b\""}, {"B1", "?A2 + 1"}, {"B2", "len('x?y')"}},
                                      [](CTable& table) {
                                          // A1 has to be a text cell, because its formula yields
                                          // the string a?b and the test reads the saved text back.
                                          EXPECT_EQ(table.File().SetCellType(1, 1, CellValue::Text), TableStatus::kOk);
                                      },
                                      [](CTable& table, quint32) {
                                          EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(4), 2, 1, 0, false),
                                                    TableStatus::kOk);
                                      });
    EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nrecal\nsave\n").arg(report)), 0)
        << Shown().toStdString();
    EXPECT_EQ(SavedCell(report, QStringLiteral("A1"), 1).text.toStdString(), "a?b");
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B1"), 1), 5) << "the moving mark is blanked";
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B2"), 1), 3);
}

TEST_F(CalcCommandRoadTest, AVariableFromIffWithoutAReportIsRefusedAloud)
{
    // The result is only required not to be -2. The refusal itself is proved by the text shown, so
    // a run that failed silently would not pass.
    EXPECT_NE(RunBatch(QStringLiteral("let &v = iff(1 > 0, 1, 2)\n")), -2);
    EXPECT_TRUE(WasShown(QStringLiteral("没有活动的报表"))) << Shown().toStdString();
}

// The same report is run twice, once after opencal and once after closecal. The total that gtotal
// writes into A4 is 1 + 2 = 3 both times. C1 becomes 1 + 2 + 3 = 6 only when automatic calculation
// is on, since no recal command is given that could fill it otherwise.
TEST_F(CalcCommandRoadTest, GtotalRecalculatesTheReportHeadlessWhileAutomaticCalculationIsOn)
{
    // Rows 2 to 4 are the variable area with two records in use; C1 adds up the variable area's column A.
    const auto makeReport = [this] {
        return MakeReport(
            QStringLiteral("records.rep"), 5, 3, 1, {{"C1", "A2+A3+A4"}},
            [](CTable& table) {
                int kind = ReportLayout::VarArea::kRows, start = 2, count = 3;
                EXPECT_EQ(table.AccessVarArea(1, kind, start, count), 0);
            },
            [](CTable& table, quint32) {
                // Two of the three rows are in use, which leaves row 4 free for the record that
                // gtotal adds.
                int used = 2;
                EXPECT_EQ(table.AccessVarAreaUsed(1, used), 0);
                EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(1), 2, 1, 0, false), TableStatus::kOk);
                EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(2), 3, 1, 0, false), TableStatus::kOk);
            });
    };
    QString report = makeReport();
    EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nopencal\ngtotal\nsave\nclose\n").arg(report)), 0)
        << Shown().toStdString();
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("A4"), 1), 3) << "the record of the sums";
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("C1"), 1), 6) << "recalculated afterwards";

    // The first run saved its sums into this file, so it is removed and built again. Otherwise A4
    // and C1 would already hold values and the second run would prove nothing.
    QFile::remove(report);
    report = makeReport();
    EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nclosecal\ngtotal\nsave\nclose\n").arg(report)), 0);
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("A4"), 1), 3);
    EXPECT_TRUE(SavedCell(report, QStringLiteral("C1"), 1).IsEmpty()) << "automatic calculation closed";
}

// The header line must appear once per run however many value records are copied. Both ways to
// such a copy are tried: a direct CopyFrom and an area formula that is recalculated from a saved
// report.
TEST_F(CalcCommandRoadTest, CopiedValueRecordsOpenTheRunInTheErrorLog)
{
    CLogWriter* log = GlobalServices().GetLogWriter();
    ASSERT_NE(log, nullptr);
    // Returns an empty string when the log cannot be opened, so a missing file counts zero headers
    // and fails the comparison with 1. The first two bytes are skipped and the rest is read as
    // 16-bit units, hence the size divided by 2.
    const auto logText = [log] {
        QFile file(log->ErrorLogPath());
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray bytes = file.readAll().mid(2);
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    };
    // Both steps belong together: the file holds the old header, while the flag in the log writer
    // remembers that one was written.
    const auto freshRun = [log] {
        QFile::remove(log->ErrorLogPath());
        log->m_bRunHeaderWritten = 0;
    };

    // A copy of an expression that holds a value record.
    freshRun();
    EvalValue value = EvalValue::Number(5);
    CodeItem item;
    item.kind = CodeKind::Value;
    item.payload.value = &value;
    // The expression only points at item, and item at value. All three are locals of the test, so
    // they outlive both calls of CopyFrom.
    CompiledExpr expression;
    expression.count = 1;
    expression.items = &item;
    CExpressionCopy copy;
    ASSERT_TRUE(copy.CopyFrom(expression));
    // A second copy within the same run is what shows that the header is not repeated.
    CExpressionCopy again;
    ASSERT_TRUE(again.CopyFrom(expression));
    EXPECT_EQ(logText().count(QStringLiteral("开始运行日志")), 1) << "the run's header line, once";

    // On the road: an area formula binds its elements into copies of value records.
    freshRun();
    const QString report = MakeReport(QStringLiteral("values.rep"), 2, 2, 1, {{"B1:B2", "A1:A2*2"}}, nullptr,
                                      [](CTable& table, quint32) {
                                          EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(3), 1, 1, 0, false),
                                                    TableStatus::kOk);
                                          EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(4), 2, 1, 0, false),
                                                    TableStatus::kOk);
                                      });
    EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nrecal\nsave\n").arg(report)), 0);
    // The second element of the area pairs with A2, so B2 = 4 * 2 = 8.
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B2"), 1), 8);
    EXPECT_EQ(logText().count(QStringLiteral("开始运行日志")), 1) << logText().toStdString();
}

// A1 holds 10 on page 1 and 20 on page 2, so the result tells which page was read: 10 + 1 = 11 is
// the current page, while 21 would be the other one.
TEST_F(CalcCommandRoadTest, APageFromAVariableHoldingMinusOneIsTheCurrentPage)
{
    const QString report = MakeReport(QStringLiteral("pages.rep"), 2, 2, 2, {}, nullptr, [](CTable& table, quint32 page) {
        EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(10 * page), 1, 1, 0, false), TableStatus::kOk);
    });
    EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nlet &c = -1\nlet B1 = A1@&c + 1\nsave\n")
                           .arg(report)),
              0)
        << Shown().toStdString();
    EXPECT_FALSE(StoppedOnError());
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B1"), 1), 11) << Shown().toStdString();
}

// The limit counts references, not distinct cells: 99 terms are accepted and 100 are refused with
// 1260, although both formulas name just A1 to A5.
TEST_F(CalcCommandRoadTest, AStoredFormulaThatGathersAHundredAreasIsRefused)
{
    const auto sumOf = [](int references) {
        QStringList terms;
        // The remainder cycles the row through 1 to 5, so the sixth term is A1 again and the terms
        // stay within the five rows of the table.
        for (int i = 0; i < references; ++i)
            terms << QStringLiteral("A%1").arg(i % 5 + 1);
        return terms.join(u'+');
    };
    const std::unique_ptr<CTable> table = OpenedTable(PathOf(QStringLiteral("many.rep")));
    ASSERT_EQ(table->EnterFormatState(), 0);
    quint16 rows = 5, columns = 2;
    ASSERT_EQ(table->AccessTableSize(1, rows, columns), 0);
    EXPECT_EQ(table->SetAreaFormula(Area(QStringLiteral("B1")), sumOf(99)), 0) << Shown().toStdString();
    // As its statement's gathering does when it runs: more than 99 areas before the next expression is too many.
    EXPECT_EQ(table->SetAreaFormula(Area(QStringLiteral("B2")), sumOf(100)), 1260);
    EXPECT_TRUE(WasShown(QStringLiteral("表达式太复杂！"))) << Shown().toStdString();
}
