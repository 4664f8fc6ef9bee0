// The command window of the windowed program runs what the user types on the report of the active window: the
// cell takes the value, a batch file started with `do` runs its lines there too, and a statement that fails says
// why in the status pane.
#include "app/CommandEdit.h"
#include "app/MainFrame.h"
#include "app/WindowedSession.h"
#include "document/ZaqsDoc.h"
#include "model/CellValue.h"
#include "model/Table.h"
#include "tests/dialogs/WidgetTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTextCursor>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class CommandWindowRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureApplication();
        m_pSession = std::make_unique<CWindowedSession>();
        Frame().show();
        m_pDocument = dynamic_cast<CZaqsDoc*>(m_pSession->Open(QString()));
        QApplication::processEvents();
        Frame().ShowControlBar(CMainFrame::kCommandWindowId, true);
        m_pEdit = Frame().findChild<CCommandEdit*>();
    }

    // Types `line` as a new last line of the command window and presses Enter; the texts of the message boxes
    // the run showed (each answered at once) are returned.
    QStringList TypeAndRun(const QString& line)
    {
        QStringList messages;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&messages] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages.push_back(box->text());
                box->done(QMessageBox::Ok);
            }
        });
        answerer.start(10);
        m_pEdit->setFocus();
        m_pEdit->moveCursor(QTextCursor::End);
        QTest::keyClicks(m_pEdit, line);
        QTest::keyClick(m_pEdit, Qt::Key_Return);
        QApplication::processEvents();
        return messages;
    }

    CellValue ValueOf(int row, int col)
    {
        CellValue value;
        CTable* table = m_pDocument->GetTable();
        EXPECT_EQ(table->GetCellValue(value, row, col, table->GetCurrentPage()), 0);
        return value;
    }

    CMainFrame& Frame() { return m_pSession->Frame(); }

    std::unique_ptr<CWindowedSession> m_pSession;
    CZaqsDoc* m_pDocument = nullptr;
    CCommandEdit* m_pEdit = nullptr;
};

} // namespace

TEST_F(CommandWindowRunTest, TypedStatementSetsTheCellOfTheActiveReport)
{
    ASSERT_NE(m_pDocument, nullptr);
    ASSERT_NE(m_pEdit, nullptr);
    ASSERT_NE(m_pDocument->SwitchToDataState(true), 0);
    EXPECT_EQ(TypeAndRun(QStringLiteral("let A1 = 5")), QStringList{});
    const CellValue value = ValueOf(1, 1);
    EXPECT_EQ(value.type, CellValue::Number);
    EXPECT_EQ(value.number, 5.0);
    EXPECT_NE(Frame().PromptText(), QStringLiteral("错误命令！"));
    EXPECT_EQ(m_pEdit->toPlainText(), QStringLiteral("let A1 = 5\n"));
    EXPECT_TRUE(m_pDocument->IsModified());

    // A variable set by one line is there for the next.
    EXPECT_EQ(TypeAndRun(QStringLiteral("let &a = 7")), QStringList{});
    EXPECT_EQ(TypeAndRun(QStringLiteral("let B1 = &a")), QStringList{});
    EXPECT_EQ(ValueOf(1, 2).number, 7.0);
}

TEST_F(CommandWindowRunTest, StatementThatFailsSaysWhy)
{
    ASSERT_NE(m_pDocument, nullptr);
    ASSERT_NE(m_pDocument->SwitchToDataState(true), 0);
    EXPECT_EQ(TypeAndRun(QStringLiteral("nosuchcommand 1")), QStringList{});
    EXPECT_EQ(Frame().PromptText(), QStringLiteral("错误命令！"));
    EXPECT_EQ(ValueOf(1, 1).type, CellValue::Empty);

    // A line longer than the command text holds is not run.
    QString longLine = QStringLiteral("let A1 = 1");
    while (longLine.size() < 12000)
        longLine += QStringLiteral(" + 1");
    m_pEdit->moveCursor(QTextCursor::End);
    m_pEdit->insertPlainText(longLine);
    EXPECT_EQ(TypeAndRun(QString()), QStringList{});
    EXPECT_TRUE(Frame().PromptText().contains(QStringLiteral("命令/批命令串太长！"))) << Frame().PromptText().toStdString();
    EXPECT_EQ(ValueOf(1, 1).type, CellValue::Empty);
}

TEST_F(CommandWindowRunTest, DoLineRunsTheBatchFileOnTheActiveReport)
{
    ASSERT_NE(m_pDocument, nullptr);
    ASSERT_NE(m_pDocument->SwitchToDataState(true), 0);
    QTemporaryDir folder;
    QFile batch(folder.filePath(QStringLiteral("fill.shl")));
    ASSERT_TRUE(batch.open(QIODevice::WriteOnly));
    batch.write("let A1 = 9\r\nlet B1 = A1 * 2\r\n");
    batch.close();
    EXPECT_EQ(TypeAndRun(QStringLiteral("do \"%1\"").arg(batch.fileName())), QStringList{});
    EXPECT_EQ(ValueOf(1, 1).number, 9.0);
    EXPECT_EQ(ValueOf(1, 2).number, 18.0);
    EXPECT_NE(Frame().PromptText(), QStringLiteral("错误命令！"));
}
