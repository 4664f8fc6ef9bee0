// The data-interface run's command runner over the program's interpreter does what the in-memory runner of the
// run's tests does: each statement of one script goes to both, and both keep the same variables.
#include "tests/command/ProgramRoadFixture.h"
#include "tests/services/FakeInterfaceRunner.h"

namespace {

using InterfaceRunnerTest = ProgramRoadTest;

struct RunnerStep
{
    const char* statement;
    bool runs;
    const char* variable;       // looked up after the statement
    std::optional<double> value; // none: the variable does not exist
    int addedVariables;          // variables since the script began
};

TEST_F(InterfaceRunnerTest, TheInterpreterKeepsVariablesAsTheInMemoryRunnerDoes)
{
    const RunnerStep steps[] = {
        {"let &abcdefg = -1.7E+308", true, "&abcdefg", -1.7E+308, 1},
        {"let &abcdefg = 12.5", true, "&ABCDEFG", 12.5, 1},
        {"let &abcdefg = leave", false, "&abcdefg", 12.5, 1},
        {"let &hijklmn = 3", true, "&hijklmn", 3, 2},
        {"free &abcdefg", true, "&abcdefg", std::nullopt, 1},
        {"free &hijklmn", true, "&hijklmn", std::nullopt, 0},
    };
    FakeRunner fake;
    CInterpreterCommandRunner interpreter;
    for (IInterfaceCommandRunner* runner : std::initializer_list<IInterfaceCommandRunner*>{&fake, &interpreter}) {
        const char* name = runner == &fake ? "the in-memory runner" : "the interpreter";
        const int before = runner->VariableCount();
        for (const RunnerStep& step : steps) {
            SCOPED_TRACE(testing::Message() << step.statement << " run by " << name);
            EXPECT_EQ(runner->Run(QString::fromLatin1(step.statement)), step.runs);
            const std::optional<IInterfaceCommandRunner::Value> found =
                runner->FindVariable(QString::fromLatin1(step.variable));
            ASSERT_EQ(found.has_value(), step.value.has_value());
            if (found) {
                EXPECT_FALSE(found->isText);
                EXPECT_DOUBLE_EQ(found->number, *step.value);
            }
            EXPECT_EQ(runner->VariableCount() - before, step.addedVariables);
        }
    }
}

} // namespace
