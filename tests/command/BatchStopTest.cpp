// How a batch run ends when a line stops it: the Esc stop of a calculation ends the file without a question and is
// over afterwards.
#include "tests/command/BatchTestSupport.h"

namespace {

constexpr int kStoppedByUser = 108; // "当前计算被终止!(ESC)"

} // namespace

TEST_F(BatchTest, AnEscStopEndsTheFileOnceAndIsThenOver)
{
    const QString path = WriteBatch(QStringLiteral("stop.shl"), QStringLiteral("open \"none.rep\"\nlet &after = 1\n"));
    IRunContext* context = GlobalServices().GetRunContext();
    // The failing line was stopped with Esc: the file ends at once, without the question whether to go on.
    context->SetLastErrorCode(kStoppedByUser);
    EXPECT_EQ(RunBatch(path), 0);
    EXPECT_TRUE(m_commands.runner->StoppedOnError());
    EXPECT_FALSE(HasVariable(QStringLiteral("&after")));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(context->GetLastErrorCode(), 0);

    // A later failure of the same kind is asked about as usual.
    EXPECT_EQ(RunBatch(path), 0);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().first().startsWith(QStringLiteral("未找到文件：none.rep")));
}
