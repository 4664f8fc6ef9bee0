// The document's cell formulas: one formula on an area, the formula list, the import of `let` statements,
// the shift of references and the clearing of the selected area.
#include "document/CommandIds.h"
#include "model/AreaPropertyOp.h"
#include "tests/document/CalcCommandFixture.h"

namespace {

using Answer = IUiHost::Answer;

class DocFormulasTest : public CalcCommandTest
{
protected:
    // Reads one property of one cell. Row and column count from 1 here, unlike the zero-based
    // positions given to Select. Operation 0 reads and returns the value through the reference;
    // the -1 stays if nothing is written to it.
    static int Property(CZaqsDoc& document, int row, int col, quint32 property)
    {
        int value = -1;
        AreaPropertyOp(*document.GetTable(), 0, property, value,
                       CellRange{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}});
        return value;
    }
};

} // namespace

TEST_F(DocFormulasTest, TheFormulaListNamesEachAreaOnceByItsFirstAndLastCell)
{
    CZaqsDoc* document = NewReport(6, 4);
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->SetFormulaOnArea(Area(QStringLiteral("B1:B3")), QStringLiteral("A1*2")), 0);
    ASSERT_EQ(document->SetFormulaOnArea(Area(QStringLiteral("C5")), QStringLiteral("B1+1")), 0);
    QString text;
    EXPECT_EQ(document->GetFormulaListText(IFormulaListSource::CellFormulas, text), 1);
    // The three cells of B1:B3 share one formula and give one line, while a single cell is named
    // without a colon. Every line ends with a row end, the last one too.
    EXPECT_EQ(text, QStringLiteral("B1:B3=A1*2\r\nC5=B1+1\r\n"));

    // Audit formulas have no cell area to name, so their stored text comes back unchanged.
    ASSERT_EQ(document->GetTable()->SetAuditFormulas(QStringLiteral("A1>0\r\n")), 0);
    EXPECT_EQ(document->GetFormulaListText(IFormulaListSource::AuditFormulas, text), 1);
    EXPECT_EQ(text, QStringLiteral("A1>0\r\n"));
}

TEST_F(DocFormulasTest, AFormulaOnATableStyleCellMakesItNumericFirst)
{
    CZaqsDoc* document = NewReport(3, 3);
    ASSERT_NE(document, nullptr);
    int style = 3;
    ASSERT_EQ(AreaPropertyOp(*document->GetTable(), 1, AreaProperty::kDataType, style, Area(QStringLiteral("A2"))), 0);
    // Type 3 cells hold fixed text, so setting the formula turns the cell to type 1 as part of the
    // same call.
    EXPECT_EQ(document->SetFormulaOnArea(Area(QStringLiteral("A2")), QStringLiteral("B2+1")), 0);
    EXPECT_EQ(Property(*document, 2, 1, AreaProperty::kDataType), 1);
    EXPECT_EQ(Formula(*document, "A2"), QStringLiteral("B2+1"));
}

TEST_F(DocFormulasTest, AnImportAsksEachQuestionOnceAndGoesOnAfterAnEmptyLine)
{
    CZaqsDoc* document = NewReport(3, 3);
    ASSERT_NE(document, nullptr);
    const QString path = WriteFile(QStringLiteral("formulas.shl"), QStringLiteral("let A1 = B1+C1\r\n"
                                                                                  "\r\n"
                                                                                  "let A2 = B2*2\r\n"
                                                                                  "let E7 = 1\r\n"
                                                                                  "let F9 = 2\r\n"
                                                                                  "let B3\r\n"
                                                                                  "do \"x.shl\"\r\n"
                                                                                  "just words\r\n"
                                                                                  "let C3 = A1+1\r\n"));
    // The first Yes allows the table to grow, which E7 is the first line to need; F9 then grows it
    // again without a question. The second Yes lets the import go on past the faulty lines, so C3
    // at the end is still set.
    m_pAnswers->answers = {Answer::Yes, Answer::Yes};
    document->ImportFormulas(path);
    EXPECT_EQ(CountShown(QStringLiteral("公式单元超出表,是否扩大当前表?")), 1);
    EXPECT_EQ(CountShown(QStringLiteral("有错误公式,是否继续导入?")), 1);
    EXPECT_EQ(Formula(*document, "A1"), QStringLiteral("B1+C1"));
    EXPECT_EQ(Formula(*document, "A2"), QStringLiteral("B2*2"));
    EXPECT_EQ(Formula(*document, "F9"), QStringLiteral("2"));
    EXPECT_EQ(Formula(*document, "C3"), QStringLiteral("A1+1"));
    int rows = 0, cols = 0;
    document->GetTableSize(rows, cols);
    // F9 decides the final size with 9 rows and 6 columns; E7 alone would have needed only 7 and
    // 5.
    EXPECT_EQ(rows, 9);
    EXPECT_EQ(cols, 6);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(DocFormulasTest, NoToAQuestionStopsTheImportAndKeepsWhatWasSet)
{
    CZaqsDoc* document = NewReport(3, 3);
    ASSERT_NE(document, nullptr);
    const QString path = WriteFile(QStringLiteral("stop.shl"), QStringLiteral("let A1 = 1\nlet D9 = 2\nlet B1 = 3\n"
                                                                              "exit\nlet C1 = 4\n"));
    // The first No refuses to enlarge the 3 by 3 table for D9, the second refuses to go on after
    // the error that follows from it. The lines here end with a bare line feed, which the import
    // accepts too.
    m_pAnswers->answers = {Answer::No, Answer::No};
    document->ImportFormulas(path);
    // D9 stays outside the table and is an error line: No ends the import there.
    EXPECT_EQ(Formula(*document, "A1"), QStringLiteral("1"));
    EXPECT_TRUE(Formula(*document, "B1").isEmpty());
    // The import has already stopped at D9, so neither B1 nor the lines from exit on are reached.
    EXPECT_TRUE(Formula(*document, "C1").isEmpty());
    int rows = 0, cols = 0;
    document->GetTableSize(rows, cols);
    EXPECT_EQ(rows, 3);
}

TEST_F(DocFormulasTest, ShiftingMovesEveryReferenceOutsideTexts)
{
    // The shift is given as rows, then columns. Both corners of a range move and a leading
    // question mark stays, so ?C4 with 2 rows becomes ?C6. Quoted text is left alone, and so is a
    // reference behind a quoted report name and an arrow: only C1 in the last case moves.
    struct Case
    {
        const char* text;
        int rows;
        int cols;
        const char* shifted;
    } cases[] = {
        {"A1+B2", 1, 1, "B2+C3"},
        {"PTOTAL(A1:B3)*?C4", 2, 0, "PTOTAL(A3:B5)*?C6"},
        {"\"A1\"+A1", 0, 1, "\"A1\"+B1"},
        {"A1+B5", -2, 0, "A1+B3"}, // A1 would leave the table above row 1
        {"\"rep\"->A1+C1", 0, 1, "\"rep\"->A1+D1"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.text);
        CZaqsDoc::ShiftFormulaReferences(c.rows, c.cols, text);
        // The source formula is printed with a failure, since all cases share this one check.
        EXPECT_EQ(text, QString::fromUtf8(c.shifted)) << c.text;
    }
}

TEST_F(DocFormulasTest, ClearingInFormatStateResetsTheCellsButKeepsTheBackground)
{
    CZaqsDoc* document = NewReport(4, 4);
    ASSERT_NE(document, nullptr);
    CTable& table = *document->GetTable();
    int value = 5;
    ASSERT_EQ(AreaPropertyOp(table, 1, AreaProperty::kBackColor, value, Area(QStringLiteral("B2"))), 0);
    value = 6;
    ASSERT_EQ(AreaPropertyOp(table, 1, AreaProperty::kDecimals, value, Area(QStringLiteral("B2"))), 0);
    ASSERT_EQ(document->SetFormulaOnArea(Area(QStringLiteral("B2")), QStringLiteral("A1+1")), 0);
    Select(*document, {1, 1}, {1, 1});
    // Clearing takes the formula away and puts the decimals set to 6 back to 2, but the background
    // colour 5 survives.
    EXPECT_EQ(document->ClearSelectedArea(), 1);
    EXPECT_TRUE(Formula(*document, "B2").isEmpty());
    EXPECT_EQ(Property(*document, 2, 2, AreaProperty::kDecimals), 2);
    // The test never sets the font size; the 3 shows that the reset leaves the standard size and
    // does not zero the property.
    EXPECT_EQ(Property(*document, 2, 2, AreaProperty::kFontSize), 3);
    EXPECT_EQ(Property(*document, 2, 2, AreaProperty::kBackColor), 5);
    EXPECT_EQ(Property(*document, 2, 2, AreaProperty::kDataType), 0);
}

TEST_F(DocFormulasTest, ClearingInDataStateLeavesTableStyleTexts)
{
    CZaqsDoc* document = NewReport(3, 3);
    ASSERT_NE(document, nullptr);
    CTable& table = *document->GetTable();
    Select(*document, {0, 0}, {0, 0});
    // This writes to the active cell, so A1 must be selected first. Type 3 makes the text part of
    // the table style and not data.
    ASSERT_EQ(document->SetCurrentCellValue(QStringLiteral("项目"), 3), 1);
    int type = 1;
    ASSERT_EQ(AreaPropertyOp(table, 1, AreaProperty::kDataType, type, Area(QStringLiteral("B1"))), 0);
    ASSERT_EQ(document->SwitchToDataState(false), 1);
    EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(7), 1, 2, table.GetCurrentPage()), TableStatus::kOk);
    Select(*document, {0, 0}, {0, 1});
    // The selection covers both A1 and B1, so one command meets a style text, which stays, and a
    // number, which goes.
    ASSERT_TRUE(Run(*document, CommandId::EditClear));
    QString text;
    EXPECT_TRUE(document->GetStyleCellText(0, 0, text));
    EXPECT_EQ(text, QStringLiteral("项目"));
    double number = 0;
    // The read fails because B1 no longer holds any number, which is different from holding 0.
    EXPECT_FALSE(document->GetNumericCellValue(0, 1, number));
}
