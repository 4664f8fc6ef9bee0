#include "tests/view/ViewTestSupport.h"
#include "view/CellEdit.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QPrinterInfo>
#include <QtTest/QTest>

namespace {

class GridTypingTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_mainFrame.activeView = m_view.get();
        CCellEdit::SetBeep([this] { ++m_beeps; });
        m_model.dataState = true;
        m_model.pageCount = 1;
        m_model.currentPage = 1;
        m_mainFrame.storeInDataState = true;
        Render();
    }
    void TearDown() override { CCellEdit::SetBeep(nullptr); }

    CCellEdit& Editor() { return m_view->CellEditor(); }

    int m_beeps = 0;
};

TEST_F(GridTypingTest, TypedNumberKeepsItsDecimalsAndEnterStoresItOnceAndMovesDown)
{
    m_model.At(0, 0).type = 1;
    m_model.At(0, 0).numberFormat.decimals = 2;
    QTest::keyClick(m_view.get(), '1');
    ASSERT_FALSE(Editor().isHidden());
    EXPECT_EQ(Editor().EntryModeValue(), CCellEdit::NumericEntry);
    for (char c : {'.', '2', '3', '4'})
        QTest::keyClick(&Editor(), c);
    EXPECT_EQ(Editor().text(), QStringLiteral("1.23"));
    EXPECT_EQ(m_mainFrame.editBarText, QStringLiteral("1.23"));
    QTest::keyClick(&Editor(), Qt::Key_Return);

    EXPECT_EQ(m_beeps, 1);
    EXPECT_EQ(m_model.storedInputs, (QList<QPair<QString, int>>{{QStringLiteral("1.23"), 1}}));
    EXPECT_EQ(m_model.selection.active, (CellPos{1, 0}));
    EXPECT_EQ(m_mainFrame.nameBox, QStringLiteral("A2@1"));
    EXPECT_TRUE(Editor().isHidden());
    EXPECT_EQ(m_mainFrame.editBarMode, -1);
}

TEST_F(GridTypingTest, NumericFilterRefusesLettersAndDigitsPastTheDecimals)
{
    using Filter = CCellEdit::Filter;
    struct Case
    {
        const char* text;
        int cursor;
        bool selection;
        char typed;
        int decimals;
        Filter expected;
    };
    for (const Case& c : {Case{"1.23", 4, false, '4', 2, Filter::Beep},
                          Case{"1.23", 1, false, '4', 2, Filter::Insert}, // before the point
                          Case{"1.23", 4, true, '4', 2, Filter::Insert},  // replaces a selection
                          Case{"1", 1, false, '.', 0, Filter::Insert},
                          Case{"1.", 2, false, '5', 0, Filter::Beep},
                          Case{"1.2", 3, false, '.', 1, Filter::Beep},
                          Case{"12", 2, false, 'a', 2, Filter::Beep},
                          Case{"12", 1, false, '-', 2, Filter::Insert},
                          Case{"12", 2, false, '\r', 2, Filter::Swallow}}) {
        EXPECT_EQ(CCellEdit::FilterNumeric(QString::fromLatin1(c.text), c.cursor, c.selection, QLatin1Char(c.typed),
                                           c.decimals),
                  c.expected)
            << c.text << " + " << c.typed;
    }
}

TEST_F(GridTypingTest, InputMethodCommitOpensFreeTextOnACharacterCellAndNothingOnAFormula)
{
    m_model.At(0, 0).type = 2;
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("中"));
    QCoreApplication::sendEvent(m_view.get(), &commit);
    ASSERT_FALSE(Editor().isHidden());
    EXPECT_EQ(Editor().EntryModeValue(), CCellEdit::FreeText);
    EXPECT_EQ(Editor().text(), QString::fromUtf8("中"));
    m_view->ClearCellEditor();

    m_model.selection = DocSelection::AtCell(1, 0);
    m_model.At(1, 0).type = 2;
    m_model.At(1, 0).formulaState = 1;
    QInputMethodEvent onFormula;
    onFormula.setCommitString(QString::fromUtf8("中"));
    QCoreApplication::sendEvent(m_view.get(), &onFormula);
    EXPECT_TRUE(Editor().isHidden());
    EXPECT_TRUE(m_model.storedInputs.isEmpty());
}

TEST_F(GridTypingTest, TypingGuardsKeepTableStyleAndAreaLineCellsAndEscapeStoresNothing)
{
    m_model.At(0, 0).type = 3;
    QTest::keyClick(m_view.get(), 'a');
    EXPECT_TRUE(Editor().isHidden()); // table style in data state

    m_model.dataState = false;
    m_model.currentPage = 0;
    QTest::keyClick(m_view.get(), 'a');
    ASSERT_FALSE(Editor().isHidden()); // format state: free text
    EXPECT_EQ(Editor().EntryModeValue(), CCellEdit::FreeText);
    QTest::keyClick(&Editor(), Qt::Key_Escape);
    EXPECT_TRUE(Editor().isHidden());
    EXPECT_TRUE(m_model.storedInputs.isEmpty());

    m_model.varArea = {VarAreaInfo::Rows, 5, 0, 0};
    m_view->ResetScrollRanges();
    QTest::keyClick(m_view.get(), 'a');
    EXPECT_TRUE(Editor().isHidden()); // the area's line in format state
}

TEST_F(GridTypingTest, DownStepsOverTheHiddenRepeatsOfTheVariableArea)
{
    UseDataStateWithVarArea(); // rows 10-14, 10-12 used
    m_view->ResetScrollRanges();
    m_model.selection = DocSelection::AtCell(12, 0);
    QTest::keyClick(m_view.get(), Qt::Key_Down);
    EXPECT_EQ(m_model.selection.active, (CellPos{15, 0}));
    QTest::keyClick(m_view.get(), Qt::Key_Up);
    EXPECT_EQ(m_model.selection.active, (CellPos{12, 0}));
    m_model.selection = DocSelection::AtCell(0, 0);
    QTest::keyClick(m_view.get(), Qt::Key_Up);
    EXPECT_EQ(m_model.selection.active, (CellPos{0, 0}));
}

TEST_F(GridTypingTest, ZoomOfOneHundredFiftyPercentWidensRowsAndHeadersAndComesBack)
{
    m_view->ApplyZoomPercent(150);
    EXPECT_EQ(m_view->Geometry().Rows().Pixels(0), 31);
    EXPECT_EQ(m_view->RowHeaderWidth(), 63);
    EXPECT_FLOAT_EQ(m_model.viewState.zoom, 2.1f);
    m_view->ApplyZoomPercent(100);
    EXPECT_EQ(m_view->Geometry().Rows().Pixels(0), 21);
    EXPECT_EQ(m_view->RowHeaderWidth(), 42);
}

TEST_F(GridTypingTest, PaginationCountsThePrintedPagesOnThePdfPrinter)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    m_model.rows = 60;
    m_model.cols = 10;
    EXPECT_EQ(m_view->Paginate(), 4);
    EXPECT_EQ(m_model.pageBreaks.automatic, (QList<CellPos>{{52, 0}, {-1, 7}}));
}

} // namespace
