// The runner of composed command texts: text in the command text, the caller's bit set for the run, the mode
// byte put back on every way out.
#include "document/ComposedCommand.h"
#include "document/ConditionValue.h"
#include "model/CommandBuffer.h"
#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Stands in for the interpreter and records the text and the mode byte as they are during the run,
// since the mode is different again once Run has returned.
class RecordingInterpreter : public CBasicShlInterpreter
{
public:
    int ExecuteCommandText() override
    {
        seenText = GlobalServices().GetCommandBuffer()->CommandText();
        seenMode = TestInterpreterMode(0xFF);
        // Thrown after the recording, so the failing run leaves its traces too.
        if (fail)
            throw std::runtime_error("statement failed");
        return 7;
    }
    QString seenText;
    quint8 seenMode = 0;
    bool fail = false;
};

} // namespace

// The run adds bit 0x01 to the mode it finds: 0x28 becomes 0x29 while the text runs, then 0x28
// again, after a normal return as well as after an exception.
TEST(ComposedCommandTest, RunsTheTextWithTheCallersBitAndRestoresTheMode)
{
    RecordingInterpreter interpreter;
    interpreter.SetInterpreterMode(0xFF, 0x28);
    EXPECT_EQ(CComposedCommand::Run(interpreter, QStringLiteral("DELETE FOR MREC()=1 AND (1=1)")), 7);
    EXPECT_EQ(interpreter.seenText, QStringLiteral("DELETE FOR MREC()=1 AND (1=1)"));
    EXPECT_EQ(interpreter.seenMode, 0x29);
    EXPECT_EQ(interpreter.TestInterpreterMode(0xFF), 0x28);

    interpreter.fail = true;
    EXPECT_THROW(CComposedCommand::Run(interpreter, QStringLiteral("x")), std::runtime_error);
    EXPECT_EQ(interpreter.TestInterpreterMode(0xFF), 0x28);
}

// The length is checked before the interpreter is called: the result is -1 and nothing was
// recorded.
TEST(ComposedCommandTest, TooLongATextIsNotRun)
{
    RecordingInterpreter interpreter;
    EXPECT_EQ(CComposedCommand::Run(interpreter, QString(CCommandBuffer::kCapacity + 10, u'a')), -1);
    EXPECT_TRUE(interpreter.seenText.isEmpty());
}

TEST(ComposedCommandTest, QuotesAndLineBreaksAreRefusedInConditionValues)
{
    EXPECT_TRUE(IsQuotableConditionValue(QStringLiteral("北京分公司")));
    // Curly quotes are refused along with the straight one. Each character stands between two
    // letters, so a check of the ends alone would not find it.
    for (const char16_t c : {u'"', u'\u201C', u'\u201D', u'\u2018', u'\u2019', u'\r', u'\n'})
        EXPECT_FALSE(IsQuotableConditionValue(QStringLiteral("a") + QChar(c) + QStringLiteral("b")));
    EXPECT_EQ(ConditionValueRefusal(), QStringLiteral("条件值不能含有引号或换行！"));
}
