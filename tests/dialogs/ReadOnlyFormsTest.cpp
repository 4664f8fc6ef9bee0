// The read-only settings (130) and the editable cells (131) without a window.
#include "FakeDialogControls.h"

#include "dialogs/forms/FormatReadOnlyForm.h"
#include "dialogs/forms/ReadOnlyEditForm.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatReadOnlyForm, ShowsTheOperationsTickedAsAllowedAndHandsBackTheUsersTicks)
{
    ReadOnlySettingsFields fields;
    for (int key = 0; key < 7; ++key)
        fields.operationNames[size_t(key)] = QStringLiteral("op%1").arg(key);
    fields.allowed[2] = true;
    fields.password = QStringLiteral("abc");
    CFormatReadOnlyForm form(fields);
    CFakeDialogControls controls;
    form.Start(controls);

    EXPECT_EQ(controls.Items(CFormatReadOnlyForm::kOperations).size(), 7);
    EXPECT_EQ(controls.Items(CFormatReadOnlyForm::kOperations)[6], QStringLiteral("op6"));
    EXPECT_TRUE(controls.IsItemChecked(CFormatReadOnlyForm::kOperations, 2));
    EXPECT_FALSE(controls.IsItemChecked(CFormatReadOnlyForm::kOperations, 3));
    EXPECT_EQ(controls.Text(CFormatReadOnlyForm::kPassword), QStringLiteral("abc"));
    EXPECT_EQ(controls.Value(CFormatReadOnlyForm::kFormatPassword), 1);
    EXPECT_EQ(controls.m_focus, CFormatReadOnlyForm::kPassword);

    controls.SetMaxLength(CFormatReadOnlyForm::kPassword, 0); // as typed into a field without its limit
    controls.SetText(CFormatReadOnlyForm::kPassword, QStringLiteral("0123456789"));
    EXPECT_FALSE(form.Ok(controls)) << "ten characters are one too many";
    controls.SetText(CFormatReadOnlyForm::kPassword, QStringLiteral("new"));
    controls.SetItemChecked(CFormatReadOnlyForm::kOperations, 2, false);
    controls.SetItemChecked(CFormatReadOnlyForm::kOperations, 5, true);
    controls.SetValue(CFormatReadOnlyForm::kFormatPassword, 0);
    EXPECT_EQ(form.Ok(controls), DialogResult::kOk);
    EXPECT_EQ(fields.password, QStringLiteral("new"));
    EXPECT_EQ(fields.allowed, (std::array<bool, 7>{false, false, false, false, false, true, false}));
    EXPECT_FALSE(fields.formatPassword);
}

TEST(ReadOnlyEditForm, RefusesAListWithAnUnknownItemAndKeepsItsText)
{
    const struct { const char* list; bool ok; const char16_t* message; } cases[] = {
        {"A1,B2:C5,F6", true, u""},
        {"", true, u""},
        {"A1, B2", false, u"未识别  B2"},
        {"A1:B2:C3", false, u"未识别 A1:B2:C3"},
        {"ABC1", false, u"未识别 ABC1"},
    };
    for (const auto& c : cases) {
        ReadOnlyCellsFields fields{QStringLiteral("A1")};
        CReadOnlyEditForm form(fields);
        CFakeDialogControls controls;
        form.Start(controls);
        EXPECT_EQ(controls.Text(CReadOnlyEditForm::kCellList), QStringLiteral("A1"));
        controls.SetText(CReadOnlyEditForm::kCellList, QString::fromLatin1(c.list));
        EXPECT_EQ(form.Ok(controls).has_value(), c.ok) << c.list;
        EXPECT_EQ(controls.m_messages.Last(), QString::fromUtf16(c.message)) << c.list;
        EXPECT_EQ(controls.Text(CReadOnlyEditForm::kCellList), QString::fromLatin1(c.list));
    }
}

} // namespace
