// The file password dialogs: setting, changing and cancelling it (428), asking for it (429), and the choice
// for a report of the older version (445).
#include "FakeDialogControls.h"

#include "dialogs/forms/FilePasswordForm.h"
#include "dialogs/forms/OldVersionForm.h"
#include "dialogs/forms/SetFilePasswordForm.h"

#include <gtest/gtest.h>

namespace {

using Form = CSetFilePasswordForm;

// Shared setup for the tests of the set dialog: fields, form and controls live together, and the
// form has been started when the constructor returns.
struct SetRun
{
    explicit SetRun(bool stored)
    {
        m_fields.hasStored = stored;
        // Plays the check against the stored password. It is exact, so neither "ab" nor "ABC"
        // passes.
        m_fields.proves = [](const QString& typed) { return typed == QStringLiteral("abc"); };
        // A marker that tells a form which wrote an empty password from one which wrote nothing.
        m_fields.password = QStringLiteral("untouched");
        // Comes last, because the form decides from hasStored which fields are open at the start.
        m_form.Start(m_controls);
    }
    void Type(int id, const QString& text) { m_controls.Type(m_form, id, text); }
    std::optional<int> Ok() { return m_form.Ok(m_controls); }
    QStringList Messages() const { return m_controls.m_messages.Texts(); }

    SetFilePasswordFields m_fields;
    // Declared after m_fields, since members are built in that order and the form is built on the
    // fields. It must refer to them rather than copy them: the constructor body fills them later,
    // and the tests read the new password from them.
    CSetFilePasswordForm m_form{m_fields};
    CFakeDialogControls m_controls;
};

TEST(SetFilePasswordForm, WithoutAPasswordTwoEqualTextsSetIt)
{
    SetRun run(false);
    EXPECT_FALSE(run.m_controls.IsEnabled(Form::kCurrentId));
    EXPECT_TRUE(run.m_controls.IsEnabled(Form::kNewId));
    EXPECT_EQ(run.m_controls.m_controls[Form::kNewId].maxLength, 50);
    run.Type(Form::kNewId, QStringLiteral("abc"));
    // Differs from the new password in case alone, which is enough for a refusal.
    run.Type(Form::kConfirmId, QStringLiteral("ABC"));
    EXPECT_FALSE(run.Ok()); // exact at stage 1
    EXPECT_EQ(run.Messages(), QStringList{QStringLiteral("请重新确认新口令！")});
    run.Type(Form::kConfirmId, QStringLiteral("abc"));
    EXPECT_EQ(run.Ok(), DialogResult::kOk);
    EXPECT_EQ(run.m_fields.password, QStringLiteral("abc"));
    EXPECT_EQ(run.Messages().last(), QStringLiteral("设置文件口令成功！"));
}

TEST(SetFilePasswordForm, WithoutAPasswordBothEmptyClosesSilently)
{
    SetRun run(false);
    EXPECT_EQ(run.Ok(), DialogResult::kOk);
    // The marker is gone: Ok did write an empty password, yet showed no box.
    EXPECT_TRUE(run.m_fields.password.isEmpty());
    EXPECT_TRUE(run.Messages().isEmpty());
}

TEST(SetFilePasswordForm, TheStoredPasswordOpensTheNewFieldsAndEmptyOnesAskToCancel)
{
    SetRun run(true);
    EXPECT_FALSE(run.m_controls.IsEnabled(Form::kNewId));
    // The current password is tested at each change of its text, so the new fields open as soon as
    // it is right, without an Ok.
    run.Type(Form::kCurrentId, QStringLiteral("ab"));
    EXPECT_FALSE(run.m_controls.IsEnabled(Form::kNewId));
    run.Type(Form::kCurrentId, QStringLiteral("abc"));
    EXPECT_TRUE(run.m_controls.IsEnabled(Form::kConfirmId));

    // The first Ok takes the No: the box is shown once, the password keeps its marker and the
    // focus moves to the new password.
    run.m_controls.m_messages.m_answers = {MessageAnswer::No, MessageAnswer::Yes};
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.m_controls.m_focus, Form::kNewId);
    EXPECT_EQ(run.Messages(), QStringList{QStringLiteral("文件口令将被取消，确认吗？")});
    EXPECT_EQ(run.m_fields.password, QStringLiteral("untouched"));
    // Now at stage 1: both empty cancel the protection with the warning.
    EXPECT_EQ(run.Ok(), DialogResult::kOk);
    EXPECT_TRUE(run.m_fields.password.isEmpty());
    EXPECT_EQ(run.Messages().last(), QStringLiteral("警告！文件口令已经被取消！"));
}

TEST(SetFilePasswordForm, AWrongCurrentPasswordChangesNothing)
{
    SetRun run(true);
    run.Type(Form::kCurrentId, QStringLiteral("ABC"));
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.Messages(), QStringList{QStringLiteral("输入文件口令不正确！")});
    // The form does not move on to the next stage, so the next Ok asks for the current password
    // again.
    EXPECT_EQ(run.m_form.Stage(), 0);
    EXPECT_EQ(run.m_fields.password, QStringLiteral("untouched"));
}

TEST(SetFilePasswordForm, ChangingNeedsAnExactConfirmationAndAStorableText)
{
    SetRun run(true);
    run.Type(Form::kCurrentId, QStringLiteral("abc"));
    // Written straight into the records, without a Changed event, so Ok has to read both fields
    // itself.
    run.m_controls.m_controls[Form::kNewId].text = QStringLiteral("new");
    run.m_controls.m_controls[Form::kConfirmId].text = QStringLiteral("NEW");
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.Messages().last(), QStringLiteral("请重新确认新口令！"));
    EXPECT_EQ(run.m_controls.m_focus, Form::kConfirmId);
    run.m_controls.m_controls[Form::kNewId].text = QStringLiteral("a\u0E01"); // not in the code page
    // Equal in both fields, so the confirmation matches and the refusal can come only from the
    // character that cannot be stored.
    run.m_controls.m_controls[Form::kConfirmId].text = QStringLiteral("a\u0E01");
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.Messages().last(), QStringLiteral("文件口令含有不能保存的字符，请重新输入！"));
    run.m_controls.m_controls[Form::kNewId].text = QStringLiteral("new");
    run.m_controls.m_controls[Form::kConfirmId].text = QStringLiteral("new");
    EXPECT_EQ(run.Ok(), DialogResult::kOk);
    EXPECT_EQ(run.m_fields.password, QStringLiteral("new"));
}

TEST(FilePasswordForm, ShowsTheFileAndHandsBackTheTypedPassword)
{
    QString password;
    // The form writes the typed text into the caller's string on Ok, so the string must outlive
    // the form.
    CFilePasswordForm form({QStringLiteral("月报.rep")}, password);
    CFakeDialogControls controls;
    form.Start(controls);
    EXPECT_EQ(controls.Text(CFilePasswordForm::kFileNameId), QStringLiteral("月报.rep"));
    // Start puts the focus on the password, since the file name is there just to be shown.
    EXPECT_EQ(controls.m_focus, CFilePasswordForm::kPasswordId);
    controls.Type(form, CFilePasswordForm::kPasswordId, QStringLiteral("secret"));
    EXPECT_EQ(form.Ok(controls), DialogResult::kOk);
    EXPECT_EQ(password, QStringLiteral("secret"));
}

TEST(OldVersionForm, OpensOnConversionAndHandsBackTheChoice)
{
    OldVersionFields fields;
    COldVersionForm form(fields);
    CFakeDialogControls controls;
    form.Start(controls);
    EXPECT_EQ(controls.Value(COldVersionForm::kConvertId), 1);
    // Clears the conversion button as well, as a real group would. The second button then comes
    // back as choice 1.
    controls.ClickRadio(form, {COldVersionForm::kConvertId, COldVersionForm::kReadOnlyId},
                        COldVersionForm::kReadOnlyId);
    EXPECT_EQ(form.Ok(controls), DialogResult::kOk);
    EXPECT_EQ(fields.choice, 1);
}

} // namespace
