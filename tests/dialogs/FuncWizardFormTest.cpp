/*
 * Drives the function wizard and the define-formula dialog through fake controls, with scripted
 * runners in place of the dialogs they would open. In the wizard a category fills the function
 * list, a function fills the shared fields, and Next runs the argument dialog, whose result ends
 * the wizard, returns to it or cancels it. The define-formula tests work one level higher: a step
 * fills the step fields, and the form turns them into formula text. In both fixtures Open has to
 * come before any click, because it runs Start on the form.
 */
#include "FakeDialogControls.h"

#include "dialogs/forms/DefineFormulaForm.h"
#include "dialogs/forms/FormulaServerFunctionProvider.h"
#include "dialogs/forms/FuncWizardForm.h"
#include "calc/FormulaServerManager.h"
#include "tests/calc/AccountTestServer.h"
#include "tests/fakes/FakeFunctionProvider.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {
// Argument dialogs that record which one ran and answer from a script (1 when nothing is scripted).
class ScriptedArgumentDialogs : public IArgumentDialogRunner
{
public:
    int RunArgumentDialog(int dialogId) override
    {
        m_run.push_back(dialogId);
        if (m_onRun)
            m_onRun(dialogId);
        if (m_results.empty())
            return 1;
        // A scripted result serves once. When the queue is empty, later runs fall back to 1, the
        // ordinary acceptance.
        const int result = m_results.front();
        m_results.pop_front();
        return result;
    }
    std::vector<int> m_run;
    std::deque<int> m_results;
    std::function<void(int)> m_onRun;
};

class FuncWizardFormTest : public ::testing::Test
{
protected:
    void Open(IFunctionProvider* provider)
    {
        // emplace destroys an earlier form, so a test may call Open again with another provider.
        // The fields and controls are kept, so messages from before remain unless the test clears
        // them. The last argument supplies the account set number that unit functions take over.
        m_form.emplace(m_fields, provider, m_dialogs, [] { return u"001"_qs; });
        m_form->Start(m_controls);
    }
    void ChooseCategory(int index) { m_controls.Choose(*m_form, CFuncWizardForm::kCategoriesId, index); }
    // The name must match the displayed text in full, such as "FS(发生额)" for a server function. If
    // it is missing, the ASSERT leaves only this helper and the earlier selection stays.
    void ChooseFunction(const QString& name)
    {
        const int index = int(m_controls.Items(CFuncWizardForm::kFunctionsId).indexOf(name));
        ASSERT_GE(index, 0) << name.toStdString();
        m_controls.Choose(*m_form, CFuncWizardForm::kFunctionsId, index);
    }
    void Next() { m_controls.Click(*m_form, CFuncWizardForm::kNextId); }

    // Of the four functions, the one without a name and the one whose two names differ only in
    // case do not appear in the list, so the tests expect just QM and FS. The numbers 7 and 12
    // come back as item index and help offset.
    static CFakeFunctionProvider::ScriptedServer LedgerServer()
    {
        return {{u"Tarvik账务函数"_qs, 7, 2, 12}, {u"QM"_qs, u"FS"_qs, QString(), u"X"_qs},
                {u"期末余额"_qs, u"发生额"_qs, QString(), u"x"_qs}, u"总账函数"_qs};
    }

    CFakeFunctionProvider m_provider;
    FunctionCallFields m_fields;
    ScriptedArgumentDialogs m_dialogs;
    // Declared after the fields and dialogs it works on, so it is destroyed before them. It is
    // optional because each test chooses its own provider in Open.
    std::optional<CFuncWizardForm> m_form;
    CFakeDialogControls m_controls;
};

TEST_F(FuncWizardFormTest, WithoutServersItOpensOnStatisticsAndRunsTheFormsDialog)
{
    Open(&m_provider);
    EXPECT_EQ(m_controls.Items(1002).size(), 9);
    EXPECT_EQ(m_controls.Items(1002).front(), u"统计函数"_qs);
    EXPECT_EQ(m_controls.Items(1003).size(), 21);
    EXPECT_EQ(m_controls.Value(1003), 0);
    // Start already selects the first function and stores it, so Next works without any choice by
    // the user.
    EXPECT_EQ(m_fields.functionName, u"PTOTAL"_qs);
    EXPECT_EQ(m_controls.Text(1109), u"ZAQ统计函数"_qs);
    EXPECT_EQ(m_fields.category, FunctionCategory::kStatistics);

    Next();
    EXPECT_EQ(m_dialogs.m_run, std::vector<int>{212});
    EXPECT_EQ(m_controls.m_ended, 1);
    // The dialog and the slot go with the function's group, and the number with what it computes:
    // PTOTAL uses dialog 212 and puts 1 into slot 2, GAVG uses 213 and puts 2 into slot 1.
    EXPECT_EQ(m_fields.statistics[2].statistic, 1);

    ChooseFunction(u"GAVG"_qs);
    Next();
    EXPECT_EQ(m_dialogs.m_run.back(), 213);
    EXPECT_EQ(m_fields.statistics[1].statistic, 2);
    ChooseFunction(u"COUNT"_qs);
    Next();
    EXPECT_EQ(m_dialogs.m_run.back(), 214);
    EXPECT_EQ(m_fields.statistics[3].statistic, 3);
}

TEST_F(FuncWizardFormTest, EachCategoryRunsItsDialogOrEndsWithoutArguments)
{
    Open(&m_provider);
    struct Case
    {
        int category;
        const char16_t* function;
        int dialog; // 0: none, the wizard ends with 888
    };
    // Without servers the statistics are category 0 and these follow from 1. The DWMC row has to
    // stay last, because the checks after the loop read the fields and the text it leaves.
    const Case cases[] = {{1, u"SIN", 336}, {1, u"LOG", 344}, {1, u"ROUND", 347}, {1, u"PAI", 0},
                          {2, u"MRECNO", 0}, {3, u"DAY", 0},   {4, u"IFF", 221},   {5, u"INDB", 330},
                          {5, u"INDBSQL", 523}, {5, u"GETRECORD", 530}, {6, u"MNUMBER", 0}, {7, u"LEN", 331},
                          {7, u"VAL", 335}, {7, u"LOWER", 401}, {7, u"SUBSTR", 400}, {8, u"DWMC", 543}};
    for (const Case& c : cases) {
        // Cleared for every row, so a dialog or an end from the row before cannot satisfy the
        // checks.
        m_dialogs.m_run.clear();
        m_controls.m_ended.reset();
        ChooseCategory(c.category);
        ChooseFunction(QString::fromUtf16(c.function));
        Next();
        if (c.dialog == 0) {
            EXPECT_TRUE(m_dialogs.m_run.empty()) << c.dialog;
            EXPECT_EQ(m_controls.m_ended, 888) << QString::fromUtf16(c.function).toStdString();
        } else {
            EXPECT_EQ(m_dialogs.m_run, std::vector<int>{c.dialog});
        }
    }
    // The value comes from the callback passed in Open, which shows that the wizard itself fetches
    // the account set for this function.
    EXPECT_EQ(m_fields.unitAccountSet, u"001"_qs);
    EXPECT_EQ(m_controls.Text(1109), u"ZAQ系统函数-单位名称"_qs);

    ChooseCategory(1);
    // The button says what a click will do: go on to an argument dialog, or finish when the
    // function takes none. It already changes with the category, since the first function is
    // selected at once.
    EXPECT_EQ(m_controls.Text(1029), u"下一步"_qs);
    ChooseFunction(u"PAI"_qs);
    EXPECT_EQ(m_controls.Text(1029), u"完成"_qs);
    ChooseCategory(3);
    EXPECT_EQ(m_controls.Text(1029), u"完成"_qs);
}

TEST_F(FuncWizardFormTest, BackReselectsAndCancelEndsTheWizard)
{
    Open(&m_provider);
    ChooseCategory(7);
    ChooseFunction(u"SUBSTR"_qs);
    // 1028 is the argument dialog's way of saying back. The wizard must stay open with category
    // and function still selected.
    m_dialogs.m_results = {1028};
    Next();
    EXPECT_FALSE(m_controls.m_ended);
    EXPECT_EQ(m_controls.Value(1002), 7);
    EXPECT_EQ(m_controls.Value(1003), 6);
    EXPECT_EQ(m_fields.functionName, u"SUBSTR"_qs);
    // The stored index counts from 1, so list position 6 becomes 7.
    EXPECT_EQ(m_fields.textIndex, 7);

    // 2 cancels the whole wizard. The choice is wiped from the fields, so the caller cannot build
    // a call from a cancelled selection.
    m_dialogs.m_results = {2};
    Next();
    EXPECT_EQ(m_controls.m_ended, 2);
    EXPECT_EQ(m_fields.category, FunctionCategory::kNone);
    EXPECT_TRUE(m_fields.functionName.isEmpty());
}

TEST_F(FuncWizardFormTest, EnterIsNextAndDoubleClickTakesTheClickedName)
{
    Open(&m_provider);
    // Ok returns no value and takes the same path as Next, so the Enter key opens the argument
    // dialog and does not close the wizard by itself.
    EXPECT_EQ(m_form->Ok(m_controls), std::nullopt);
    EXPECT_EQ(m_dialogs.m_run, std::vector<int>{212});
    // The double-click goes by the index it is given: position 0 is still selected, yet the
    // function at 4 is the one that runs.
    m_form->OnFunctionDoubleClicked(m_controls, 4); // GAVG
    EXPECT_EQ(m_dialogs.m_run.back(), 213);
    EXPECT_EQ(m_fields.statistics[1].statistic, 2);
}

TEST_F(FuncWizardFormTest, ServersComeFirstAndTheLedgerServersReferenceEndsADoubleClick)
{
    m_provider.m_servers = {LedgerServer(), {{u"其他函数"_qs, 9, 1, 3}, {u"ZZ"_qs}, {u"杂项"_qs}, u"其他"_qs}};
    Open(&m_provider);
    // The two servers stand before the nine built-in categories, so every built-in index moves up
    // by two.
    EXPECT_EQ(m_controls.Items(1002).size(), 11);
    EXPECT_EQ(m_controls.Items(1002).front(), u"Tarvik账务函数"_qs);
    EXPECT_EQ(m_controls.Items(1003), (QStringList{u"QM(期末余额)"_qs, u"FS(发生额)"_qs}));
    EXPECT_EQ(m_controls.Text(1109), u"总账函数"_qs);
    EXPECT_EQ(m_fields.category, FunctionCategory::kAccount);

    ChooseFunction(u"FS(发生额)"_qs);
    Next();
    EXPECT_EQ(m_dialogs.m_run, std::vector<int>{441});
    EXPECT_EQ(m_fields.account.functionName, u"FS"_qs);
    // The ledger server is recognised by its name and gets kind 5. The other server in this test
    // keeps kind 1.
    EXPECT_EQ(m_fields.account.kind, 5);
    EXPECT_EQ(m_fields.account.helpOffset, 12);
    EXPECT_EQ(m_fields.account.identity.itemIndex, 7);
    EXPECT_EQ(m_fields.account.form, u"FS(科目,期间)"_qs);

    m_dialogs.m_run.clear();
    m_controls.m_ended.reset();
    // For the ledger server a double-click skips the dialog: the provider's reference supplies the
    // argument text, and the wizard ends at once with 1.
    m_form->OnFunctionDoubleClicked(m_controls, 0);
    EXPECT_TRUE(m_dialogs.m_run.empty());
    EXPECT_EQ(m_controls.m_ended, 1);
    EXPECT_EQ(m_fields.account.argumentText, u"1001,月"_qs);
    EXPECT_EQ(m_provider.m_referenced.name, u"QM"_qs);
    EXPECT_EQ(ComposeFunctionCall(m_fields), u"QM(1001,月)"_qs);

    // another server: the dialog runs, with the kind of that server
    ChooseCategory(1);
    m_form->OnFunctionDoubleClicked(m_controls, 0);
    EXPECT_EQ(m_dialogs.m_run, std::vector<int>{441});
    EXPECT_EQ(m_fields.account.kind, 1);
    EXPECT_EQ(m_fields.account.caption, u"其他函数"_qs);
}

TEST_F(FuncWizardFormTest, TheFormulaServersListTheLedgerFunctionsAsTheScriptedProviderDoes)
{
    CRecordingHost host;
    // The manager is declared before the provider that reaches it by reference through the
    // callback, so it also outlives it.
    CFormulaServerManager manager(host, TestServerTexts());
    CScriptedFactory factory;
    CScriptedServer* ledger = factory.Add(u"Gl.Service"_qs);
    ledger->description = u"Tarvik账务函数"_qs;
    // Each form text joins the display name and the call with a bar. The list shows FS before QM,
    // so its order does not follow the order given here.
    ledger->forms = {u"期末余额|QM(科目,期间)"_qs, u"发生额|FS(科目,期间)"_qs};
    manager.LoadServers({u"Gl.Service"_qs}, factory);
    CFormulaServerFunctionProvider provider([&manager]() -> CFormulaServerManager& { return manager; });

    Open(&provider);
    EXPECT_EQ(m_controls.Items(1002).size(), 10);
    EXPECT_EQ(m_controls.Items(1002).front(), u"Tarvik账务函数"_qs);
    EXPECT_EQ(m_controls.Items(1003), (QStringList{u"FS(发生额)"_qs, u"QM(期末余额)"_qs})) << "each function once";
    EXPECT_EQ(m_fields.category, FunctionCategory::kAccount);

    ChooseFunction(u"FS(发生额)"_qs);
    Next();
    EXPECT_EQ(m_dialogs.m_run, std::vector<int>{441});
    EXPECT_EQ(m_fields.account.functionName, u"FS"_qs);
    EXPECT_EQ(m_fields.account.kind, 5);
    EXPECT_EQ(m_fields.account.identity.name, u"FS"_qs);
    EXPECT_EQ(m_fields.account.identity.otherName, u"发生额"_qs);
    EXPECT_EQ(m_fields.account.form, u"发生额|FS(科目,期间)"_qs) << "the server's own form text";
}

TEST_F(FuncWizardFormTest, LedgerServerNamesAreComparedUpperCased)
{
    CFakeFunctionProvider::ScriptedServer server = LedgerServer();
    // The name differs in case and has an addition at the end, but it still counts as the ledger
    // server. The test is thus neither case-sensitive nor a comparison of the whole name.
    server.record.name = u"TARVIK账务函数（总账）"_qs;
    m_provider.m_servers = {server};
    Open(&m_provider);
    Next();
    EXPECT_EQ(m_fields.account.kind, 5);
}

TEST_F(FuncWizardFormTest, AFailingProviderShowsTheServiceMessageAfterTheServersName)
{
    m_provider.m_servers = {LedgerServer()};
    // Only the listing of functions fails here, so the message can name the server. Next then has
    // no function to work on and opens nothing.
    m_provider.m_throwingCall = u"ListFunctionsOfServer"_qs;
    Open(&m_provider);
    EXPECT_EQ(m_controls.m_messages.Last(), u"Tarvik账务函数 不能初始化应用服务"_qs);
    EXPECT_TRUE(m_controls.Items(1003).isEmpty());
    Next();
    EXPECT_TRUE(m_dialogs.m_run.empty());

    m_controls.m_messages.Clear();
    // If even the servers cannot be counted, there is no name to put before the message, and the
    // built-in categories are not listed either.
    m_provider.m_throwingCall = u"ServerCount"_qs;
    Open(&m_provider);
    EXPECT_EQ(m_controls.m_messages.Last(), u"不能初始化应用服务"_qs);
    EXPECT_TRUE(m_controls.Items(1002).isEmpty());

    Open(nullptr);
    EXPECT_EQ(m_controls.m_messages.Last(), u"不能初始化应用服务"_qs);
}

// The define-formula dialog's steps, answered by a script that fills the steps' fields.
class ScriptedSteps : public IFormulaStepRunner
{
public:
    explicit ScriptedSteps(FormulaStepFields& fields) : m_fields(fields) {}
    // The fields are filled before the result is returned, even when the result is a cancellation.
    // That is what lets the tests prove that the form undoes a cancelled step.
    int RunStep(int dialogId) override
    {
        m_run.push_back(dialogId);
        if (m_fill)
            m_fill(m_fields);
        return m_result;
    }
    FormulaStepFields& m_fields;
    std::function<void(FormulaStepFields&)> m_fill;
    int m_result = 1;
    std::vector<int> m_run;
};

class DefineFormulaFormTest : public ::testing::Test
{
protected:
    void Open(const QString& formula)
    {
        m_fields.formula = formula;
        // The numbers count from 0: last column 1 and last row 4 give B5, so the area reads A1:B5.
        m_fields.area = {0, 0, 1, 4};
        m_form.Start(m_controls);
    }
    CellFormulaFields m_fields;
    FormulaStepFields m_steps;
    // The order of these members matters: the runner is built from the step fields, and the form
    // from both and the cell fields, so each must exist before the next one takes it.
    ScriptedSteps m_runner{m_steps};
    CDefineFormulaForm m_form{m_fields, m_steps, m_runner};
    CFakeDialogControls m_controls;
};

TEST_F(DefineFormulaFormTest, StepsAddTheirClausesAndCallsToTheText)
{
    Open(u"A1+B1"_qs);
    EXPECT_EQ(m_controls.Text(1004), u"A1:B5"_qs);
    m_runner.m_fill = [](FormulaStepFields& steps) { steps.filterCondition = u"X>0"_qs; };
    m_controls.Click(m_form, 1028);
    EXPECT_EQ(m_controls.Text(1000), u"A1+B1 For X>0"_qs);

    // The filter condition is still in the step fields from before, but its clause is not added a
    // second time: each step appends only its own.
    m_runner.m_fill = [](FormulaStepFields& steps) { steps.relation = {u"年"_qs, u"/d/b.rep"_qs, u"年"_qs}; };
    m_controls.Click(m_form, 1029);
    EXPECT_EQ(m_controls.Text(1000), u"A1+B1 For X>0 Relation 年 with \"/d/b.rep\"->年"_qs);

    m_runner.m_fill = [](FormulaStepFields& steps) {
        steps.call.category = FunctionCategory::kDateTime;
        steps.call.functionName = u"DAY"_qs;
    };
    // 888 is how the function wizard ends for a function without arguments. It counts as success
    // like 1, and the call is added with empty brackets.
    m_runner.m_result = 888;
    // The text is changed in the control itself, so the result shows that the step builds on what
    // stands there now and not on an earlier copy.
    m_controls.m_controls[1000].text = u"A1"_qs;
    m_controls.Click(m_form, 1030);
    EXPECT_EQ(m_controls.Text(1000), u"A1 DAY()"_qs);

    m_runner.m_fill = [](FormulaStepFields& steps) {
        steps.call.category = FunctionCategory::kConditional;
        steps.call.functionName = u"IFF"_qs;
        steps.call.condValue = {u"A1>0"_qs, u"1"_qs, u"0"_qs};
    };
    m_runner.m_result = 1;
    m_controls.Click(m_form, 1030);
    EXPECT_EQ(m_controls.Text(1000), u"A1 DAY() IFF ( A1>0,1,0 ) "_qs);
    EXPECT_EQ(m_runner.m_run, (std::vector<int>{152, 395, 207, 207}));

    // The corners are given in reverse. They are put in order before being stored, so B2:A1 gives
    // first column 0 and last row 1.
    m_controls.m_controls[1004].text = u"B2:A1"_qs;
    EXPECT_EQ(m_form.Ok(m_controls), 1);
    EXPECT_EQ(m_fields.formula, u"A1 DAY() IFF ( A1>0,1,0 ) "_qs);
    EXPECT_EQ(m_fields.area.lastRow, 1);
    EXPECT_EQ(m_fields.area.firstCol, 0);
}

TEST_F(DefineFormulaFormTest, CancelledStepsRestoreTheTextsAndACancelledWizardCancelsTheDialog)
{
    Open(u"A1"_qs);
    m_runner.m_fill = [](FormulaStepFields& steps) { steps.filterCondition = u"X>0"_qs; };
    // The step has already written its condition when it reports 2. The form must restore the step
    // fields as well as the text, or the dropped condition would turn up again in the next step.
    m_runner.m_result = 2;
    m_controls.Click(m_form, 1028);
    EXPECT_EQ(m_controls.Text(1000), u"A1"_qs);
    EXPECT_TRUE(m_steps.filterCondition.isEmpty());
    m_runner.m_result = 1028;
    m_controls.Click(m_form, 1029);
    EXPECT_EQ(m_controls.Text(1000), u"A1"_qs);
    EXPECT_FALSE(m_controls.m_ended);
    // The function wizard is the exception: cancelling it ends this dialog too, while a cancelled
    // filter or relation step returns to it.
    m_runner.m_result = 2;
    m_controls.Click(m_form, 1030);
    EXPECT_EQ(m_controls.m_ended, 2);
}

TEST_F(DefineFormulaFormTest, AWrongAreaKeepsTheDialogOpen)
{
    Open(u"A1"_qs);
    // The second corner is missing. Ok gives no result, and the focus goes to the area field, so
    // the entry can be corrected in the open dialog.
    m_controls.m_controls[1004].text = u"A1:"_qs;
    EXPECT_EQ(m_form.Ok(m_controls), std::nullopt);
    EXPECT_EQ(m_controls.m_messages.Last(), u"区域输入错误！"_qs);
    EXPECT_EQ(m_controls.m_focus, 1004);
}
} // namespace
