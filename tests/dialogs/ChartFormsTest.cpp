// The forms of the chart window's dialogs, driven without any window.
#include "FakeDialogControls.h"

#include "dialogs/forms/DataGroupForm.h"
#include "dialogs/forms/EditTitleForm.h"
#include "dialogs/forms/OpenChartForm.h"
#include "dialogs/forms/PasteSpecialForm.h"

#include <gtest/gtest.h>

// Each form works on a fields struct owned by the caller: Start copies it into the controls, and
// Ok writes the user's input back. The fields therefore have to outlive the form.
TEST(EditTitleForm, PromptNamesTheTitleAndTheTextKeepsAtMost255Characters)
{
    const struct
    {
        int kind;
        const char* prompt;
    } cases[] = {
        {EditTitleFields::kMainTitle, "请输入标题："},
        {EditTitleFields::kXTitle, "x轴标题: "},
        {EditTitleFields::kYTitle, "y轴标题: "},
        {EditTitleFields::kZTitle, "z轴标题: "},
    };
    for (const auto& c : cases) {
        EditTitleFields fields{c.kind, QStringLiteral("旧标题")};
        CEditTitleForm form(fields);
        CFakeDialogControls controls;
        form.Start(controls);
        EXPECT_EQ(controls.Text(CEditTitleForm::kPromptId), QString::fromUtf8(c.prompt)) << c.kind;
        EXPECT_EQ(controls.Text(CEditTitleForm::kTextId), QStringLiteral("旧标题"));
    }
    EditTitleFields fields{EditTitleFields::kMainTitle, QString()};
    CEditTitleForm form(fields);
    CFakeDialogControls controls;
    form.Start(controls);
    // The limit is set on the text control itself, which stops longer input while typing.
    EXPECT_EQ(controls.m_controls[CEditTitleForm::kTextId].maxLength, 255);
    // Exactly at the limit, and with characters that take three bytes each in UTF-8, so 255 must
    // count characters and not bytes.
    controls.Type(form, CEditTitleForm::kTextId, QString(255, u'标'));
    ASSERT_TRUE(form.Ok(controls));
    EXPECT_EQ(fields.text, QString(255, u'标'));
}

TEST(DataGroupForm, TheRadioIndexGoesBothWays)
{
    DataGroupFields fields{0};
    CDataGroupForm form(fields);
    CFakeDialogControls controls;
    form.Start(controls);
    // Index 0 presses the rows button and leaves the columns button up; choosing columns gives
    // index 1 on the way back.
    EXPECT_EQ(controls.Value(CDataGroupForm::kRowsId), 1);
    EXPECT_EQ(controls.Value(CDataGroupForm::kColumnsId), 0);
    controls.ClickRadio(form, {CDataGroupForm::kRowsId, CDataGroupForm::kColumnsId}, CDataGroupForm::kColumnsId);
    ASSERT_TRUE(form.Ok(controls));
    EXPECT_EQ(fields.groupBy, 1);
}

TEST(OpenChartForm, TheCurrentChartIsPreselectedByItsFirstTenCharactersAndOkGivesTheChoice)
{
    OpenChartFields fields;
    fields.names = {QStringLiteral("GRAPH_0"), QStringLiteral("一二三四五六七八九十甲"), QStringLiteral("GRA2")};
    // Shares its first ten characters with the second name and differs only in the eleventh, so a
    // comparison of full names would find nothing.
    fields.current = QStringLiteral("一二三四五六七八九十乙");
    COpenChartForm form(fields);
    CFakeDialogControls controls;
    form.Start(controls);
    EXPECT_EQ(controls.Items(COpenChartForm::kListId), fields.names);
    EXPECT_EQ(controls.Value(COpenChartForm::kListId), 1);
    controls.Choose(form, COpenChartForm::kListId, 2);
    ASSERT_TRUE(form.Ok(controls));
    // The choice is the position in names, here the third entry.
    EXPECT_EQ(fields.chosen, 2);

    OpenChartFields none;
    none.names = {QStringLiteral("GRAPH_0")};
    // Matches no entry: nothing is selected, and Ok still succeeds with -1. A caller has to check
    // for that before using chosen as an index.
    none.current = QStringLiteral("其他");
    COpenChartForm other(none);
    CFakeDialogControls fresh;
    other.Start(fresh);
    EXPECT_EQ(fresh.Value(COpenChartForm::kListId), -1);
    ASSERT_TRUE(other.Ok(fresh));
    EXPECT_EQ(none.chosen, -1);
}

TEST(PasteSpecialForm, TheFirstEntryIsChosenAndTheResultFollowsTheChoice)
{
    PasteSpecialFields fields;
    // The two lists run in parallel: results[i] is the explanation shown while names[i] is
    // selected.
    fields.names = {QStringLiteral("本地表格数据"), QStringLiteral("无格式文本")};
    fields.results = {QStringLiteral("本格式数据只能拷贝到本地！"), QStringLiteral("文本")};
    CPasteSpecialForm form(fields);
    CFakeDialogControls controls;
    form.Start(controls);
    EXPECT_EQ(controls.Items(CPasteSpecialForm::kListId), fields.names);
    EXPECT_EQ(controls.Value(CPasteSpecialForm::kListId), 0);
    EXPECT_EQ(controls.Text(CPasteSpecialForm::kResultId), fields.results[0]);
    // Changing the selection updates the explanation at once, without waiting for Ok.
    controls.Choose(form, CPasteSpecialForm::kListId, 1);
    EXPECT_EQ(controls.Text(CPasteSpecialForm::kResultId), fields.results[1]);
    ASSERT_EQ(form.Ok(controls), DialogResult::kOk);
    EXPECT_EQ(fields.chosen, 1);

    // A double-click confirms the entry under the mouse.
    PasteSpecialFields other = fields;
    CPasteSpecialForm clicked(other);
    CFakeDialogControls fresh;
    clicked.Start(fresh);
    fresh.Choose(clicked, CPasteSpecialForm::kListId, 1);
    // Ends the dialog by itself; Ok is not called here, and the end code is the one Ok would give.
    fresh.DoubleClick(clicked, CPasteSpecialForm::kListId);
    EXPECT_EQ(other.chosen, 1);
    EXPECT_EQ(fresh.m_ended, DialogResult::kOk);
}
