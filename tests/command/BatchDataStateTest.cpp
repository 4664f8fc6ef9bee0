#include "tests/command/BatchTestSupport.h"

#include <QFileInfo>

// The page commands of a batch file need a report in data state; each says which of the two is missing.
TEST_F(BatchTest, PageCommandsNeedAReportInDataState)
{
    const QString statements[] = {
        QStringLiteral("setpage 2"),
        QStringLiteral("append 1"),
        QStringLiteral("exchange 1, 2"),
        QStringLiteral("page save as \"%1\"").arg(m_dir.filePath(QStringLiteral("one.rep"))),
    };
    for (const QString& statement : statements) {
        EXPECT_EQ(Run(statement, CShlInterpreter::kModeBatch), -1) << statement.toStdString();
        EXPECT_EQ(StatusTexts().last(), QStringLiteral("请先新建或打开一个报表再执行命令。")) << statement.toStdString();
    }

    ASSERT_EQ(Run(QStringLiteral("new"), CShlInterpreter::kModeBatch), 0); // a new report is in format state
    for (const QString& statement : statements) {
        EXPECT_EQ(Run(statement, CShlInterpreter::kModeBatch), -1) << statement.toStdString();
        EXPECT_EQ(StatusTexts().last(), QStringLiteral("请到数据状态使用本命令！")) << statement.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("one.rep"))));

    ASSERT_EQ(Run(QStringLiteral("data"), CShlInterpreter::kModeBatch), 0);
    EXPECT_EQ(Run(QStringLiteral("append 1"), CShlInterpreter::kModeBatch), 0);
    EXPECT_EQ(Run(QStringLiteral("setpage 2"), CShlInterpreter::kModeBatch), 0);
    EXPECT_EQ(m_pInterpreter->GetCurrentTable()->GetCurrentPage(), 2u);
}
