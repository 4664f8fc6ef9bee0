// The data-interface program's dialog without a window: what it shows of the interface file, the buttons of a
// run, and the formula-library choice; dialog 510's entries.
#include "FakeDialogControls.h"

#include "dialogs/services/FormulaLibForm.h"
#include "dialogs/services/InterfaceProgForm.h"
#include "model/CodePageConverter.h"
#include "model/GlobalServices.h"
#include "services/InterfaceProgram.h"
#include "tests/model/ServicesTestSupport.h"
#include "tests/services/FakeInterfaceRunner.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Provides a work folder, a formula library, an interface file and an environment with a fake
// runner. The environment holds a plain pointer to m_runner, so a program must not outlive the
// fixture; the tests keep theirs as locals.
class InterfaceProgFormTest : public ServicesTest
{
protected:
    using Form = CInterfaceProgForm;

    void SetUp() override
    {
        ServicesTest::SetUp();
        m_work = TempPath(QStringLiteral("work"));
        QDir().mkpath(m_work);
        // The path of a chosen formula library is built from this folder, so it is set before a
        // form is made.
        qputenv("ZAQ_WORK_DIR", m_work.toLocal8Bit());
        GlobalServices().SetConversionToolDir(m_formulas);
        // Both indicators have a section here, and the interface file lists the same two names,
        // zb001 and zb002.
        WriteAnsi(m_formulas, QStringLiteral("[FinanceSoft]\nFCorp=账务\n[TYPE]\n1=资产\n"
                                             "[zb001]\nName=现金\nExpressions=12\n[zb002]\nName=存款\nExpressions=30\n"));
        WriteInterface(QStringLiteral("001"));
        m_environment.runner = &m_runner;
        // A clock that stands still keeps the elapsed time at 0 seconds, so the text shown can be
        // compared exactly.
        m_environment.clock = [] { return qint64(0); };
        m_environment.today = [] { return QDate(2026, 12, 31); };
        m_environment.tickMs = -1; // the test ticks
    }
    void WriteAnsi(const QString& path, const QString& text) const
    {
        WriteFile(path, CCodePageConverter::WideToAnsi(text));
    }
    // Writes the interface file with a start date lacking its zeros, to show that 2024-1-1 appears
    // as 2024-01-01. Another resultKey leaves the file without a result library, and accountSet
    // becomes ZT_NO.
    void WriteInterface(const QString& accountSet, const QString& resultKey = QStringLiteral("CWSJK_File"))
    {
        WriteAnsi(m_interface, QStringLiteral("[InterCS]\nStartTime=2024-1-1\nEndTime=2024-03-31\nCWZBK_File=")
                                   + m_indicators + QStringLiteral("\n") + resultKey + QStringLiteral("=") + m_result
                                   + QStringLiteral("\nLog_File=") + m_log + QStringLiteral("\nZT_NO=") + accountSet
                                   + QStringLiteral("\n[zb001]\n[zb002]\n[end]\n"));
    }
    // Stops after ten ticks at the latest, so a run that does not finish fails the checks that
    // follow instead of hanging the test.
    void RunToTheEnd(CInterfaceProgram& program)
    {
        for (int tick = 0; tick < 10 && program.IsGenerating(); ++tick)
            program.Tick();
    }

    QString m_work;
    QString m_interface = TempPath(QStringLiteral("接口.ini"));
    QString m_formulas = TempPath(QStringLiteral("formulas.ini"));
    QString m_indicators = TempPath(QStringLiteral("zb.ini"));
    QString m_result = TempPath(QStringLiteral("result.ini"));
    QString m_log = TempPath(QStringLiteral("run.log"));
    FakeRunner m_runner;
    CInterfaceProgram::Environment m_environment;
    CScriptedFileChoices m_files;
    CFakeDialogControls m_controls;
};

TEST_F(InterfaceProgFormTest, TheHandedFileIsShownAndARunLocksTheDialogUntilItEnds)
{
    CInterfaceProgram program(m_environment);
    Form form(program, m_interface, &m_files, {});
    form.Start(m_controls);
    EXPECT_EQ(m_controls.Text(Form::kStartDateId), QStringLiteral("2024-01-01"));
    EXPECT_EQ(m_controls.Text(Form::kEndDateId), QStringLiteral("2024-03-31"));
    EXPECT_EQ(m_controls.Text(Form::kIndicatorLibraryId), m_indicators);
    // This path is not in the interface file; it comes from the global services, where SetUp
    // stored it.
    EXPECT_EQ(m_controls.Text(Form::kFormulaLibraryId), m_formulas);
    EXPECT_EQ(m_controls.Text(Form::kResultLibraryId), m_result);
    EXPECT_EQ(m_controls.Text(Form::kLogFileId), m_log);
    EXPECT_EQ(m_controls.Text(Form::kInformationId), QStringLiteral("信息提示: 接口文件 ") + m_interface + QStringLiteral(" 已打开"));
    EXPECT_TRUE(m_controls.IsEnabled(Form::kGenerateId));
    EXPECT_FALSE(m_controls.IsVisible(Form::kStopId));
    EXPECT_FALSE(m_controls.IsVisible(Form::kPercentId));

    m_controls.Click(form, Form::kGenerateId);
    EXPECT_TRUE(m_controls.IsVisible(Form::kStopId));
    EXPECT_FALSE(m_controls.IsVisible(Form::kGenerateId));
    // The focus has to move because the button that was clicked is now hidden.
    EXPECT_EQ(m_controls.m_focus, Form::kStopId);
    for (const int id : {Form::kCloseId, Form::kChooseInterfaceId, Form::kAccountSetupId, Form::kChooseLibraryId})
        EXPECT_FALSE(m_controls.IsEnabled(id)) << id;
    EXPECT_TRUE(m_controls.IsVisible(Form::kPercentId));
    EXPECT_EQ(m_controls.Text(Form::kPercentId), QStringLiteral("0%"));
    EXPECT_EQ(m_controls.Text(Form::kElapsedId), QStringLiteral("用时0秒"));
    EXPECT_EQ(form.Ok(m_controls), std::nullopt) << "no closing while the run goes on";

    RunToTheEnd(program);
    // The test ticks the program directly, so the form has to be told to read its state again
    // before the buttons are checked.
    form.Refresh(m_controls);
    EXPECT_TRUE(m_controls.IsVisible(Form::kGenerateId));
    EXPECT_FALSE(m_controls.IsVisible(Form::kStopId));
    for (const int id : {Form::kCloseId, Form::kChooseInterfaceId, Form::kAccountSetupId, Form::kChooseLibraryId})
        EXPECT_TRUE(m_controls.IsEnabled(id)) << id;
    EXPECT_EQ(m_controls.Text(Form::kPercentId), QStringLiteral("100%"));
    const QString result = CCodePageConverter::AnsiToWide(ReadFile(m_result));
    // A finished run leaves the flag at 0 and writes the closing section; a stopped run shows the
    // opposite of both.
    EXPECT_TRUE(result.contains(QStringLiteral("DBValidFlag=0"))) << result.toStdString();
    EXPECT_TRUE(result.contains(QStringLiteral("[End]"))) << result.toStdString();
    EXPECT_EQ(form.Ok(m_controls), DialogResult::kOk);
}

TEST_F(InterfaceProgFormTest, AFileNotReadWholeLeavesGenerationOff)
{
    // The ways in which a file can fail to load. An unopened file leaves the information line
    // empty, while a missing result library or a ZT_NO with quotes and brackets is explained
    // there.
    struct Case
    {
        const char* name;
        QString path;
        QString accountSet;
        QString resultKey;
        QString information;
    };
    const Case cases[] = {
        {"no file handed in", QString(), QStringLiteral("001"), QStringLiteral("CWSJK_File"), QString()},
        {"a file that does not open", TempPath(QStringLiteral("none.ini")), QStringLiteral("001"),
         QStringLiteral("CWSJK_File"), QString()},
        {"no result library", m_interface, QStringLiteral("001"), QStringLiteral("Other"),
         QStringLiteral("信息提示: 在") + m_interface + QStringLiteral("文件中,请指定生成结果库")},
        {"an account set that would steer the commands", m_interface, QStringLiteral("001\")+X(\""),
         QStringLiteral("CWSJK_File"), QStringLiteral("信息提示: ZT_NO只能由字母和数字组成")},
    };
    for (const Case& c : cases) {
        // Rewritten for each case, since the file on disk would otherwise keep the account set and
        // key of the case before.
        WriteInterface(c.accountSet, c.resultKey);
        CInterfaceProgram program(m_environment);
        Form form(program, c.path, &m_files, {});
        // New controls for each case, so an empty text really means that this form wrote nothing.
        CFakeDialogControls controls;
        form.Start(controls);
        EXPECT_FALSE(controls.IsEnabled(Form::kGenerateId)) << c.name;
        EXPECT_EQ(controls.Text(Form::kInformationId), c.information) << c.name;
        // The dates in the file are valid even where another entry is not; a refused file must not
        // be shown in part.
        EXPECT_EQ(controls.Text(Form::kStartDateId), QString()) << c.name;
        EXPECT_EQ(controls.Text(Form::kResultLibraryId), QString()) << c.name;
        // A click on the disabled button must not start a run either.
        controls.Click(form, Form::kGenerateId);
        EXPECT_FALSE(program.IsGenerating()) << c.name;
    }
}

TEST_F(InterfaceProgFormTest, TheButtonsChooseTheInterfaceFileAndTheLibraryAndStopARun)
{
    // Empty means that the library choice was cancelled. The callback captures it by reference, so
    // assigning a value later changes what the next click gets.
    std::optional<QString> industry;
    CInterfaceProgram program(m_environment);
    Form form(program, QString(), &m_files, [&] { return industry; });
    form.Start(m_controls);

    m_controls.Click(form, Form::kChooseInterfaceId);
    ASSERT_EQ(m_files.m_requests.size(), 1u);
    EXPECT_TRUE(m_files.m_requests.front().open);
    EXPECT_EQ(m_files.m_requests.front().filter, QStringLiteral("接口文件 (*.ini)|*.ini||"));
    EXPECT_EQ(m_files.m_requests.front().title, QStringLiteral("接口文件"));
    // No answer was set yet, so the first choice counts as cancelled and nothing is loaded.
    EXPECT_FALSE(m_controls.IsEnabled(Form::kGenerateId)) << "cancelled";
    m_files.m_answer = m_interface;
    m_controls.Click(form, Form::kChooseInterfaceId);
    EXPECT_TRUE(m_controls.IsEnabled(Form::kGenerateId));

    m_controls.Click(form, Form::kChooseLibraryId);
    EXPECT_EQ(m_controls.Text(Form::kFormulaLibraryId), m_formulas) << "cancelled";
    industry = QStringLiteral("工业");
    m_controls.Click(form, Form::kChooseLibraryId);
    // The industry name becomes a file name under the work folder's Library; the path is set in
    // the dialog and in the global services alike.
    const QString chosen = m_work + QStringLiteral("/Library/工业公式库.ini");
    EXPECT_EQ(m_controls.Text(Form::kFormulaLibraryId), chosen);
    EXPECT_EQ(GlobalServices().GetConversionToolDir(), chosen);
    // The test wrote no file at the chosen path, so the library from SetUp is put back and the
    // interface file opened again before the run.
    GlobalServices().SetConversionToolDir(m_formulas);
    m_controls.Click(form, Form::kChooseInterfaceId);

    m_controls.Click(form, Form::kGenerateId);
    // A single tick leaves the run unfinished, so the stop button has something to interrupt.
    program.Tick();
    m_controls.Click(form, Form::kStopId);
    EXPECT_FALSE(program.IsGenerating());
    EXPECT_TRUE(m_controls.IsVisible(Form::kGenerateId));
    EXPECT_EQ(m_controls.m_focus, Form::kGenerateId);
    const QString result = CCodePageConverter::AnsiToWide(ReadFile(m_result));
    // An interrupted result stays marked with 1 and lacks the closing section, so it can be told
    // from a complete one.
    EXPECT_TRUE(result.contains(QStringLiteral("DBValidFlag=1"))) << result.toStdString();
    EXPECT_FALSE(result.contains(QStringLiteral("[End]"))) << result.toStdString();
}

TEST(FormulaLibFormTest, OffersTheTwentyEightIndustriesAndGivesTheNameWithoutItsNumber)
{
    CFormulaLibForm form;
    CFakeDialogControls controls;
    form.Start(controls);
    const QStringList entries = controls.Items(CFormulaLibForm::kIndustryId);
    ASSERT_EQ(entries.size(), 28);
    EXPECT_EQ(entries.front(), QStringLiteral("1 工业"));
    EXPECT_EQ(entries.back(), QStringLiteral("28 <<空>>"));
    // Items count from 0 and the numbers in the entries from 1, so item 9 is entry 10. It shows
    // that a two-digit number is cut off too, while brackets inside the name stay; item 27 gives
    // "<<空>>" like an ordinary name.
    const std::pair<int, QString> choices[] = {
        {0, QStringLiteral("工业")}, {9, QStringLiteral("运输(民用航空)")}, {27, QStringLiteral("<<空>>")}};
    for (const auto& [item, industry] : choices) {
        controls.Choose(form, CFormulaLibForm::kIndustryId, item);
        EXPECT_EQ(form.Ok(controls), DialogResult::kOk);
        EXPECT_EQ(form.Choice(), industry) << item;
    }
}

} // namespace
