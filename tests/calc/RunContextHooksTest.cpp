/*
 * Checks the set of hooks through which the run context reaches the program around it. The first
 * test compares the answers given with no hooks set with those of a host that refuses everything.
 * The second follows the server function hook, which is made by a factory in the host and held
 * until other hooks are set.
 */
#include "EvalTestFixture.h"

#include "calc/RunContextHooks.h"
#include "model/IDataExchange.h"

namespace {

// Does nothing; the test needs only an object whose making can be counted.
class NoServerFunctions : public IServerFunctionHook
{
public:
    bool FindFunction(QStringView) override { return false; }
    void ClearPendingFunction() override {}
    ServerCallResult CompileServerCall(const QStringList&, const QString&, bool) override { return {}; }
    void ExtractYearPeriodArguments(const QString&, QString&, QString&) override {}
};

// Without the program's hooks a report opens as it is, with no password asked, and cannot go to a window.
TEST(RunContextHooksTest, EachHookAnswersForItselfWhenThereIsNone)
{
    CRunContextHooks hooks;
    const QString path = QStringLiteral("/reports/a.rep");
    EXPECT_FALSE(hooks.OpenInWindow(path));
    EXPECT_TRUE(hooks.PasswordAccepted(path));
    EXPECT_TRUE(hooks.InCurrentVersion(path));
    EXPECT_EQ(&hooks.DataExchange(), GlobalServices().GetDataExchange());
    EXPECT_EQ(hooks.ServerFunctions(), nullptr);

    CBasicDataExchange exchange;
    RunContextHost host;
    QStringList asked;
    const auto refuse = [&asked](const char* hook) {
        // hook is a parameter of the outer lambda and gone when the inner one runs, so it is
        // captured by value; asked outlives the calls and is captured by reference.
        return [&asked, hook](const QString& asking) {
            asked << QString::fromLatin1(hook) + u':' + asking;
            return false;
        };
    };
    host.openInWindow = refuse("window");
    host.checkFilePassword = refuse("password");
    host.convertOldVersion = refuse("version");
    host.dataExchange = &exchange;
    hooks.Set(std::move(host));
    // False is also the answer with no hook set, so only the entry in asked proves that this hook
    // was called. For password and version the answer itself changes.
    EXPECT_FALSE(hooks.OpenInWindow(path));
    EXPECT_FALSE(hooks.PasswordAccepted(path));
    EXPECT_FALSE(hooks.InCurrentVersion(path));
    EXPECT_EQ(asked, (QStringList{QStringLiteral("window:/reports/a.rep"), QStringLiteral("password:/reports/a.rep"),
                                  QStringLiteral("version:/reports/a.rep")}));
    EXPECT_EQ(&hooks.DataExchange(), &exchange);
}

// The account functions' hook is made once on first need, and anew after the program gives other hooks.
TEST(RunContextHooksTest, ServerFunctionsAreMadeOnFirstNeed)
{
    int made = 0;
    RunContextHost host;
    // The counter is captured by reference, so the copies of host passed to Set below count in the
    // same variable.
    host.makeServerFunctions = [&made]() -> std::unique_ptr<IServerFunctionHook> {
        ++made;
        return std::make_unique<NoServerFunctions>();
    };
    CRunContextHooks hooks;
    hooks.Set(host);
    // Set alone makes nothing; the factory waits for the first call of ServerFunctions.
    EXPECT_EQ(made, 0);
    IServerFunctionHook* first = hooks.ServerFunctions();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(hooks.ServerFunctions(), first);
    EXPECT_EQ(made, 1);

    hooks.Set(host);
    // The new object may lie at the old one's address, so the test goes by the count and does not
    // compare it with first.
    EXPECT_NE(hooks.ServerFunctions(), nullptr);
    EXPECT_EQ(made, 2);
    // A host without a factory also drops the hook made before.
    hooks.Set({});
    EXPECT_EQ(hooks.ServerFunctions(), nullptr);
}

} // namespace
