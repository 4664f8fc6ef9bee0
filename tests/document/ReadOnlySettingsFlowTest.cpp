// The read-only commands of a report window on a real report: the password guard, the settings with their
// confirmation of a new password, the editable cells, and what a save keeps of them.
#include "document/ReadOnlySettingsFlow.h"
#include "tests/document/DocumentRoadFixture.h"

using namespace DocumentTestFiles;

namespace {

// Runs the two read-only commands, settings and editable cells, against a report opened from disk,
// with the dialogs answered from a script. Each test queues its answers first, runs the flow, then
// checks the order of dialogs, the requests they were given, the messages shown and the protection
// left on the table. A tick in the dialog means allowed while an operation that is on is locked,
// so the two are opposites throughout.
const QString kConfirmCaption = QStringLiteral("密码修改确认");
const QString kConfirmPrompt = QStringLiteral("请重新输入新的密码");

class ReadOnlySettingsFlowTest : public DocumentRoadTest
{
protected:
    // The base class has to be set up before the report is made and opened. The assertion stops a
    // test before it uses a null document.
    void SetUp() override
    {
        DocumentRoadTest::SetUp();
        m_path = MakeMonth();
        m_pDocument = Open(m_path);
        ASSERT_NE(m_pDocument, nullptr) << Shown().toStdString();
    }
    CReadOnlySettingsFlow Flow() { return CReadOnlySettingsFlow(*m_pDocument, m_dialogs); }
    // Hands out a protection object even for a report that had none, as ProtectWith relies on. Use
    // HasProtection to ask whether there is one.
    CReadOnlyOperations& Protection() { return m_pDocument->GetTable()->GetReadOnlyOperations(); }
    bool HasProtection() const { return m_pDocument->GetTable()->HasReadOnlyOperations(); }
    // The settings as the user leaves them at OK: a password and the operations ticked as allowed.
    ReadOnlySettingsFields Typed(const QString& password, std::initializer_list<int> allowed = {})
    {
        ReadOnlySettingsFields fields;
        fields.password = password;
        for (int key : allowed)
            fields.allowed[size_t(key)] = true;
        return fields;
    }
    // The stored mark matters as much as the password: with it the settings dialog opens with the
    // allowed operations ticked, and a report never protected opens with none.
    void ProtectWith(const QString& password)
    {
        Protection().SetPassword(password);
        Protection().SetSettingsStored(true);
    }

    QString m_path;
    CZaqsDoc* m_pDocument = nullptr;
    // Answers are queued per dialog name and used up in order. A dialog with no answer left counts
    // as cancelled, which several tests use to end a loop.
    CFakeAppDialogs m_dialogs;
};

TEST_F(ReadOnlySettingsFlowTest, AFirstPasswordIsConfirmedOnceAndLocksWhatIsNotTicked)
{
    m_dialogs.Script("AskReadOnlySettings", Typed(QStringLiteral("pw1")));
    m_dialogs.Script("AskPassword", QStringLiteral("pw1"));
    Flow().EditSettings();

    // The names are asserted first because the requests below are fetched by their position among
    // all dialog calls.
    ASSERT_EQ(m_dialogs.CallNames(), (QStringList{"AskReadOnlySettings", "AskPassword"}));
    const ReadOnlySettingsFields opened = m_dialogs.RequestOf<ReadOnlySettingsFields>(0);
    EXPECT_EQ(opened.operationNames[0], QStringLiteral("编辑单元格"));
    EXPECT_EQ(opened.operationNames[6], QStringLiteral("减少列"));
    EXPECT_EQ(opened.allowed, (std::array<bool, 7>{})); // never protected: no ticks
    const PasswordRequest confirm = m_dialogs.RequestOf<PasswordRequest>(1);
    EXPECT_EQ(confirm.caption, kConfirmCaption);
    EXPECT_EQ(confirm.prompt, kConfirmPrompt);

    // Nothing was ticked, so all seven operations end up locked.
    for (int key = 0; key < 7; ++key)
        EXPECT_TRUE(Protection().GetOperation(key).IsOn()) << key;
    EXPECT_EQ(Protection().GetPassword(), QStringLiteral("pw1"));
    EXPECT_TRUE(Protection().IsFormatPassword());
    EXPECT_TRUE(Protection().IsSettingsStored());
    EXPECT_TRUE(m_pDocument->IsModified());
    EXPECT_TRUE(m_pHost->m_messages.isEmpty());
}

TEST_F(ReadOnlySettingsFlowTest, AMismatchedConfirmationIsAskedAgainAndItsCancelReopensTheSettings)
{
    // The path is: pw2 fails, the second prompt is cancelled, the settings reopen, PW1 fails, pw1
    // passes. Only the two mismatches give a message; the cancel is silent.
    m_dialogs.Script("AskReadOnlySettings", Typed(QStringLiteral("pw1"), {2, 5}));
    m_dialogs.Script("AskPassword", QStringLiteral("pw2"));
    m_dialogs.ScriptCancel("AskPassword");
    m_dialogs.Script("AskReadOnlySettings", Typed(QStringLiteral("pw1"), {2, 5}));
    m_dialogs.Script("AskPassword", QStringLiteral("PW1")); // exact: the case counts
    m_dialogs.Script("AskPassword", QStringLiteral("pw1"));
    Flow().EditSettings();

    EXPECT_EQ(m_dialogs.CallNames(), (QStringList{"AskReadOnlySettings", "AskPassword", "AskPassword",
                                                  "AskReadOnlySettings", "AskPassword", "AskPassword"}));
    EXPECT_EQ(m_pHost->m_messages, (QStringList(2, QStringLiteral("两次密码不一样，无法保存。"))));
    // The reopened settings show what was typed.
    EXPECT_EQ(m_dialogs.RequestOf<ReadOnlySettingsFields>(3).password, QStringLiteral("pw1"));
    // The inverse of the ticks: 2 and 5 were allowed, so only they stay unlocked.
    const bool locked[7] = {true, true, false, true, true, false, true};
    for (int key = 0; key < 7; ++key)
        EXPECT_EQ(Protection().GetOperation(key).IsOn(), locked[key]) << key;
}

TEST_F(ReadOnlySettingsFlowTest, OkWithoutAnyPasswordAsksForOneAndTheSamePasswordNeedsNoConfirmation)
{
    m_dialogs.Script("AskReadOnlySettings", Typed(QString()));
    Flow().EditSettings(); // the reopened dialog is cancelled
    EXPECT_EQ(m_pHost->m_messages, QStringList{QStringLiteral("请输入只读密码：")});
    EXPECT_EQ(m_dialogs.CallNames(), (QStringList{"AskReadOnlySettings", "AskReadOnlySettings"}));
    // An OK that was refused must leave no protection object behind.
    EXPECT_FALSE(HasProtection());

    ProtectWith(QStringLiteral("abc"));
    // This answer goes to the guard before the settings open. No second one is queued, because
    // keeping abc asks for no confirmation.
    m_dialogs.Script("AskPassword", QStringLiteral("abc"));
    m_dialogs.Script("AskReadOnlySettings", Typed(QStringLiteral("abc"), {0, 1, 2, 3, 4, 5, 6}));
    Flow().EditSettings();
    // Skips the two calls made by the first half of the test; the later settings request is
    // therefore number 3.
    EXPECT_EQ(m_dialogs.CallNames().mid(2), (QStringList{"AskPassword", "AskReadOnlySettings"}));
    // The proven password is shown, and a report whose settings were stored shows its allowed operations.
    const ReadOnlySettingsFields opened = m_dialogs.RequestOf<ReadOnlySettingsFields>(3);
    EXPECT_EQ(opened.password, QStringLiteral("abc"));
    EXPECT_EQ(opened.allowed, (std::array<bool, 7>{true, true, true, true, true, true, true}));
    for (int key = 0; key < 7; ++key)
        EXPECT_FALSE(Protection().GetOperation(key).IsOn()) << key;
}

TEST_F(ReadOnlySettingsFlowTest, AnEmptiedPasswordClearsTheFormatPasswordAndStillAppliesTheTicks)
{
    ProtectWith(QStringLiteral("abc"));
    m_dialogs.Script("AskPassword", QStringLiteral("abc"));
    // Operation 1 alone is ticked, so operation 0 gets locked although no password remains.
    // Emptying the password needs no confirmation either.
    m_dialogs.Script("AskReadOnlySettings", Typed(QString(), {1}));
    Flow().EditSettings();
    EXPECT_EQ(Protection().GetPassword(), QString());
    EXPECT_FALSE(Protection().IsFormatPassword());
    EXPECT_TRUE(Protection().GetOperation(0).IsOn());
    EXPECT_FALSE(Protection().GetOperation(1).IsOn());

    // No password any more: the next settings open without one.
    Flow().EditSettings();
    // If the guard still asked, its unanswered prompt would count as cancelled and be the last
    // call instead.
    EXPECT_EQ(m_dialogs.CallNames().last(), QStringLiteral("AskReadOnlySettings"));
}

TEST_F(ReadOnlySettingsFlowTest, BothCommandsRefuseAWrongPasswordAndStopAtItsCancel)
{
    ProtectWith(QStringLiteral("pw1"));
    // Pointers to members let both commands go through the same checks, as they share one guard.
    const struct { void (CReadOnlySettingsFlow::*command)(); const char* name; } commands[] = {
        {&CReadOnlySettingsFlow::EditSettings, "settings"},
        {&CReadOnlySettingsFlow::EditCells, "cells"},
    };
    for (const auto& c : commands) {
        m_pHost->m_messages.clear();
        // Calls pile up over both rounds, so positions are counted from here.
        const size_t before = m_dialogs.Calls().size();
        m_dialogs.Script("AskPassword", QStringLiteral("PW1"));
        // One flow object serves both attempts, which shows that a failed password is not
        // remembered as passed.
        CReadOnlySettingsFlow flow = Flow();
        (flow.*c.command)();
        // Exactly one more call: a wrong password ends the command without asking again or opening
        // its dialog.
        ASSERT_EQ(m_dialogs.Calls().size(), before + 1) << c.name;
        const PasswordRequest asked = m_dialogs.RequestOf<PasswordRequest>(before);
        EXPECT_EQ(asked.caption, QStringLiteral("只读密码验证"));
        EXPECT_EQ(asked.prompt, QStringLiteral("请输入只读密码："));
        EXPECT_EQ(m_pHost->m_messages, QStringList{QStringLiteral("密码错误!")}) << c.name;

        m_dialogs.ScriptCancel("AskPassword");
        (flow.*c.command)();
        EXPECT_EQ(m_dialogs.Calls().size(), before + 2) << c.name;
        // The count stays at one because the cancel adds no message of its own.
        EXPECT_EQ(m_pHost->m_messages.size(), 1) << c.name;
    }
    EXPECT_EQ(Protection().GetPassword(), QStringLiteral("pw1"));
}

TEST_F(ReadOnlySettingsFlowTest, TheEditableCellsBecomeTheMaskAndMarkTheReportModified)
{
    // Protection with an empty password has nothing to prove, so the cells dialog is the first
    // call and its request is number 0.
    ProtectWith(QString());
    Protection().GetEditableCells().SetCellList(QStringLiteral("A1"));
    // Cleared so that the check at the end can only be met by the flow's own change.
    m_pDocument->SetModifiedFlag(false);
    m_dialogs.Script("AskReadOnlyCells", ReadOnlyCellsFields{QStringLiteral("B2:C5")});
    Flow().EditCells();
    EXPECT_EQ(m_dialogs.RequestOf<ReadOnlyCellsFields>(0).cellList, QStringLiteral("A1"));
    EXPECT_TRUE(Protection().GetEditableCells().IsEditable(2, 2));
    EXPECT_FALSE(Protection().GetEditableCells().IsEditable(0, 0));
    EXPECT_TRUE(m_pDocument->IsModified());
}

TEST_F(ReadOnlySettingsFlowTest, CancelledSettingsOnAnUnprotectedReportSaveNoProtection)
{
    m_dialogs.ScriptCancel("AskReadOnlySettings");
    m_dialogs.ScriptCancel("AskReadOnlyCells");
    Flow().EditSettings();
    Flow().EditCells();
    // Checked before saving: merely opening and cancelling both dialogs must not create a
    // protection object, which the save would then have to write.
    EXPECT_FALSE(HasProtection());
    m_pDocument->SetModifiedFlag(true);
    ASSERT_TRUE(m_pDocument->DoFileSave()) << Shown().toStdString();
    EXPECT_EQ(OthersSize(m_path), 598); // the block says "present 0" and nothing follows
}

} // namespace
