// The forms of the format dialogs, driven without any window.
#include "FakeDialogControls.h"

#include "dialogs/forms/AreaChartForm.h"
#include "dialogs/forms/AreaLineForm.h"
#include "dialogs/forms/CellStyleForm.h"
#include "dialogs/forms/CombineCellsForm.h"
#include "dialogs/forms/CountForm.h"
#include "dialogs/forms/CurrencySymbolForm.h"
#include "dialogs/forms/DefineCondForm.h"
#include "dialogs/forms/DeleteForm.h"
#include "dialogs/forms/DisplayStyleForm.h"
#include "dialogs/forms/FormatLockForm.h"
#include "dialogs/forms/LineSizeForm.h"
#include "dialogs/forms/LocateForm.h"
#include "dialogs/forms/PageNumberForm.h"
#include "dialogs/forms/PageSortForm.h"
#include "dialogs/forms/SwapForm.h"
#include "dialogs/forms/TableSizeForm.h"
#include "dialogs/forms/TitleFontForm.h"
#include "dialogs/forms/VarAreaForm.h"
#include "dialogs/forms/ZoomForm.h"

#include <gtest/gtest.h>

namespace {

// The refusal for row heights, with both limits in its text; 161 triggers it and 160 does not.
const QString kRange0To160 = QStringLiteral("“请填入一个在0和160之间的整数。”");

// Starts a form over fresh controls, types into fields and presses OK.
struct FormRun
{
    // Start fills the controls from the fields, so the fields must be complete before the run is
    // built. The run keeps a reference to the form, which therefore has to outlive it.
    explicit FormRun(CDialogForm& form) : m_form(form) { m_form.Start(m_controls); }
    // Returns the run itself so that several fields can be typed in one chain.
    FormRun& Type(int id, const QString& text)
    {
        m_controls.Type(m_form, id, text);
        return *this;
    }
    // An empty result means the form refused and the dialog stays open; 1 means it closes with OK.
    // The controls survive either way, so one run can press OK repeatedly.
    std::optional<int> Ok() { return m_form.Ok(m_controls); }
    QString Text(int id) const { return m_controls.Text(id); }
    QStringList Messages() const { return m_controls.m_messages.Texts(); }

    CDialogForm& m_form;
    CFakeDialogControls m_controls;
};

TEST(TableSizeForm, CountsWithinTheirLimitsAndLocksFromTheCaller)
{
    // 20 rows and 10 columns, with the rows locked and the columns free.
    TableSizeFields fields{20, 10, true, false};
    CTableSizeForm form(fields);
    FormRun run(form);
    EXPECT_FALSE(run.m_controls.IsEnabled(CTableSizeForm::kRowsId));
    EXPECT_TRUE(run.m_controls.IsEnabled(CTableSizeForm::kColumnsId));
    run.Type(CTableSizeForm::kRowsId, QStringLiteral("0")); // locked: neither read nor checked
    // One above the limit of 255.
    run.Type(CTableSizeForm::kColumnsId, QStringLiteral("256"));
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.Messages(), QStringList{QStringLiteral("“请填入一个在1和255之间的整数。”")});
    run.Type(CTableSizeForm::kColumnsId, QStringLiteral("254"));
    // The first step goes from 254 to 255, and the second stays there because the spin stops at
    // the limit.
    form.OnSpin(run.m_controls, CTableSizeForm::kColumnsId, +1);
    form.OnSpin(run.m_controls, CTableSizeForm::kColumnsId, +1);
    EXPECT_EQ(run.Text(CTableSizeForm::kColumnsId), QStringLiteral("255"));
    EXPECT_EQ(run.Ok(), 1);
    // The caller's 20 survives although the locked control shows 0.
    EXPECT_EQ(fields.rows, 20);
    EXPECT_EQ(fields.columns, 255);
}

TEST(LineSizeForm, MillimetresFromUnitsAndBack)
{
    LineSizeFields fields{45, 0, QStringLiteral("A3:A5"), false};
    CLineSizeForm form(fields, CLineSizeForm::kRowHeight);
    FormRun run(form);
    EXPECT_EQ(run.Text(1004), QStringLiteral("16")); // 45 x 0.3527 = 15.87
    EXPECT_EQ(run.Text(1000), QStringLiteral("A3:A5"));
    // OK with nothing typed leaves the changed flag false. The 16 shown is rounded, so the flag is
    // what tells a caller that the exact 45 units still hold.
    EXPECT_EQ(run.Ok(), 1);
    EXPECT_FALSE(fields.millimetresChanged);
    run.Type(1004, QStringLiteral("161"));
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.Messages().last(), kRange0To160);
    run.Type(1004, QStringLiteral("160"));
    // The upper limit itself is allowed, and the typed number now sets the flag.
    EXPECT_EQ(run.Ok(), 1);
    EXPECT_EQ(fields.millimetres, 160);
    EXPECT_TRUE(fields.millimetresChanged);

    // The spin reads the typed number, signed, and stays within the range.
    run.Type(1004, QStringLiteral("-3"));
    // -3 + 1 is -2, still below the range, so the spin lands on 0.
    form.OnSpin(run.m_controls, 1004, +1);
    EXPECT_EQ(run.Text(1004), QStringLiteral("0"));
    run.Type(1004, QStringLiteral("160"));
    // Already at the upper limit, so the step changes nothing.
    form.OnSpin(run.m_controls, 1004, +1);
    EXPECT_EQ(run.Text(1004), QStringLiteral("160"));

    // For a column width the two edits change roles: 1000 holds the millimetres and 1004 the
    // range, the reverse of the row height. The start value is capped: 700 x 0.3527 is about 247,
    // shown as 220.
    LineSizeFields wide{700, 0, QStringLiteral("B1"), false};
    CLineSizeForm width(wide, CLineSizeForm::kColumnWidth);
    FormRun widthRun(width);
    EXPECT_EQ(widthRun.Text(1000), QStringLiteral("220")); // 700 units would be 247 mm
    EXPECT_EQ(widthRun.Text(1004), QStringLiteral("B1"));
}

TEST(CountForm, LimitsByKindAndCaptions)
{
    // The field accepted is the highest count the kind allows; one more must be refused.
    struct Case
    {
        int kind;
        int accepted;
        const char* caption;
    };
    // Appending and inserting share a limit: 9998 for rows, 254 for columns, 99998 for pages.
    const Case cases[] = {{CountFields::AppendRows, 9998, "追加行"},      {CountFields::InsertRows, 9998, "插入行"},
                          {CountFields::AppendColumns, 254, "追加列"},    {CountFields::InsertColumns, 254, "插入列"},
                          {CountFields::AppendPages, 99998, "追加表页"}, {CountFields::InsertPages, 99998, "插入表页"}};
    for (const Case& c : cases) {
        CountFields fields{1, c.kind};
        CCountForm form(fields);
        FormRun run(form);
        EXPECT_EQ(run.m_controls.Caption(), QString::fromUtf8(c.caption));
        // For rows this types 9999, which is refused with 9998 named in the message. The same form
        // then takes 9998, so a refusal leaves it usable.
        run.Type(CCountForm::kCountId, QString::number(c.accepted + 1));
        EXPECT_FALSE(run.Ok()) << c.kind;
        EXPECT_EQ(run.Messages().last(), QStringLiteral("“请填入一个在1和%1之间的整数。”").arg(c.accepted));
        run.Type(CCountForm::kCountId, QString::number(c.accepted));
        EXPECT_EQ(run.Ok(), 1) << c.kind;
        EXPECT_EQ(fields.count, c.accepted);
    }
    CountFields fields{1, CountFields::InsertColumns};
    CCountForm form(fields);
    FormRun run(form);
    // The label is built from the same words as the caption.
    EXPECT_EQ(run.Text(CCountForm::kLabelId), QStringLiteral("插入列数量:"));
}

TEST(DeleteForm, TheNumberListIsReadInThreeStates)
{
    // Blanks may stand before a number, one comma may end the list, and an empty list passes.
    const char* accepted[] = {"1, 8,14", "1,8,", "", "3", " 2,5"};
    // A blank after a number is refused, as are two commas in a row, a leading comma, another
    // separator, letters and fractions.
    const char* refused[] = {"1 ,8", "1 2", "1,,2", ",1", "1;2", "a", "1.5"};
    for (const char* list : accepted) {
        DeleteFields fields;
        // No condition dialog is given, since these runs never press its button.
        CDeleteForm form(fields, nullptr);
        FormRun run(form);
        run.Type(CDeleteForm::kListId, QString::fromUtf8(list));
        EXPECT_EQ(run.Ok(), 1) << list;
    }
    for (const char* list : refused) {
        DeleteFields fields;
        CDeleteForm form(fields, nullptr);
        FormRun run(form);
        run.Type(CDeleteForm::kListId, QString::fromUtf8(list));
        EXPECT_FALSE(run.Ok()) << list;
        EXPECT_EQ(run.Messages(), QStringList{QStringLiteral("输入错误！标准输入如：1,8,14")}) << list;
        // The focus goes back to the list so that the user can correct it.
        EXPECT_EQ(run.m_controls.m_focus, CDeleteForm::kListId);
    }
}

TEST(DeleteForm, TheConditionDialogAppendsItsText)
{
    DeleteFields fields;
    // Kind 3 deletes pages, which decides the caption and the label.
    fields.kind = 3;
    fields.condition = QStringLiteral("年=2004");
    // Plays the condition dialog: it fills in a text and returns true for OK. The form joins that
    // text to the existing one without adding a separator, hence the blank in front of AND.
    CDeleteForm form(fields, [](ConditionFields& condition) {
        condition.condition = QStringLiteral(" AND 月=3");
        return true;
    });
    FormRun run(form);
    EXPECT_EQ(run.m_controls.Caption(), QStringLiteral("删除表页"));
    EXPECT_EQ(run.Text(CDeleteForm::kLabelId), QStringLiteral("删除表页："));
    run.m_controls.Click(form, CDeleteForm::kConditionButtonId);
    EXPECT_EQ(run.Text(CDeleteForm::kConditionId), QStringLiteral("年=2004 AND 月=3"));
    EXPECT_EQ(run.Ok(), 1);
    // The joined text is read from the control into the fields on OK.
    EXPECT_EQ(fields.condition, QStringLiteral("年=2004 AND 月=3"));
}

TEST(SwapForm, ListsMustPairOneToOne)
{
    // Kind 2 swaps columns, so the lists hold column letters.
    SwapFields fields{QString(), QString(), 2};
    CSwapForm form(fields);
    FormRun run(form);
    EXPECT_EQ(run.m_controls.Caption(), QStringLiteral("交换列"));
    EXPECT_EQ(run.Text(CSwapForm::kTargetLabelId), QStringLiteral("目标列号:"));
    // Two sources against one target: both lists are well formed, but their counts differ.
    run.Type(CSwapForm::kSourceId, QStringLiteral("A,C")).Type(CSwapForm::kTargetId, QStringLiteral("B"));
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.Messages().last(), QStringLiteral("输入的源与目标数应该一一对应"));
    // The counts now agree, but 1 is no column letter, so the message is about the format and not
    // about the pairing.
    run.Type(CSwapForm::kTargetId, QStringLiteral("B,1"));
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.Messages().last(), QStringLiteral("输入错误！标准输入如：1,8,14"));
    run.Type(CSwapForm::kTargetId, QStringLiteral("B, D"));
    EXPECT_EQ(run.Ok(), 1);
    // The list is stored as typed, including the blank after the comma.
    EXPECT_EQ(fields.target, QStringLiteral("B, D"));
}

// The condition dialog over a table that defines every keyword.
struct ConditionRun : FormRun
{
    ConditionRun(CDefineCondForm& form) : FormRun(form) {}
    // Picks left side and relation by their text through the form, as a user would, so the form
    // can refill the right-hand list. The right value is written last and directly, after that
    // refill. A text that is not in its list gives index -1, which chooses nothing.
    void Line(int leftId, const char* left, int relationId, const char* relation, int rightId, const char* right)
    {
        const QStringList lefts = m_controls.Items(leftId);
        m_controls.Choose(m_form, leftId, int(lefts.indexOf(QString::fromUtf8(left))));
        m_controls.Choose(m_form, relationId, int(m_controls.Items(relationId).indexOf(QString::fromUtf8(relation))));
        m_controls.m_controls[rightId].text = QString::fromUtf8(right);
    }
};

// Start data for the condition tests: each keyword is defined, and there are values for unit
// numbers, years and months.
ConditionFields AllKeywords()
{
    ConditionFields fields;
    fields.keywords.fill(true);
    // The empty third entry ends the list, so 0109 behind it is not offered.
    fields.unitNumbers = {QStringLiteral("0101"), QStringLiteral("0102"), QString(), QStringLiteral("0109")};
    fields.years = {QStringLiteral("2004"), QStringLiteral("2005")};
    fields.months = {QStringLiteral("3")};
    return fields;
}

TEST(DefineCondForm, ComposesKeywordComparisons)
{
    ConditionFields fields = AllKeywords();
    CDefineCondForm form(fields);
    ConditionRun run(form);
    EXPECT_EQ(run.m_controls.Items(CDefineCondForm::kLeft1Id),
              (QStringList{QStringLiteral("单位名称"), QStringLiteral("单位编号"), QStringLiteral("年"),
                           QStringLiteral("季"), QStringLiteral("月"), QStringLiteral("日")}));
    // Choosing 单位编号 on the left is what fills the right-hand list checked next.
    run.Line(1022, "单位编号", 1012, "=", 1023, "0101");
    EXPECT_EQ(run.m_controls.Items(CDefineCondForm::kRight1Id),
              (QStringList{QStringLiteral("0101"), QStringLiteral("0102")}));
    EXPECT_EQ(run.Ok(), 1);
    // Unit numbers are text and are quoted even though they consist of digits. The leading zero is
    // kept.
    EXPECT_EQ(fields.condition, QStringLiteral("单位编号=\"0101\""));

    ConditionFields joined = AllKeywords();
    CDefineCondForm joinedForm(joined);
    ConditionRun joinedRun(joinedForm);
    joinedRun.Line(1022, "年", 1012, "=", 1023, "2004");
    // Pressing AND makes the second line part of the condition, and therefore required.
    joinedRun.m_controls.Click(joinedForm, CDefineCondForm::kAndId);
    EXPECT_EQ(joinedRun.m_controls.Value(CDefineCondForm::kAndId), 1);
    // With AND chosen, an empty second line keeps the dialog open without a message.
    EXPECT_FALSE(joinedRun.Ok());
    EXPECT_TRUE(joinedRun.Messages().isEmpty());
    joinedRun.Line(1024, "月", 1025, "=", 1026, "3");
    EXPECT_EQ(joinedRun.Ok(), 1);
    // Year and month are written without quotes, and the join stands between single blanks.
    EXPECT_EQ(joined.condition, QStringLiteral("年=2004 AND 月=3"));
}

TEST(DefineCondForm, JoinChecksActAsOneChoice)
{
    ConditionFields fields = AllKeywords();
    CDefineCondForm form(fields);
    ConditionRun run(form);
    // The join is 0 for OR, 1 for AND and -1 for none. Pressing the other check moves the choice,
    // and pressing the chosen one again clears it.
    run.m_controls.Click(form, CDefineCondForm::kOrId);
    EXPECT_EQ(fields.join, 0);
    run.m_controls.Click(form, CDefineCondForm::kAndId);
    EXPECT_EQ(fields.join, 1);
    EXPECT_EQ(run.m_controls.Value(CDefineCondForm::kOrId), 0);
    run.m_controls.Click(form, CDefineCondForm::kAndId);
    EXPECT_EQ(fields.join, -1);
    EXPECT_EQ(run.m_controls.Value(CDefineCondForm::kAndId), 0);
}

TEST(DefineCondForm, AQuotedValueMayHoldNoQuoteOrLineBreak)
{
    // Covers the straight double quote, the curly double and single quotes on either side, and
    // both line break characters.
    for (const char* value : {"a\"b", "a“b", "a”", "‘a", "a’", "a\rb", "a\nb"}) {
        ConditionFields fields = AllKeywords();
        CDefineCondForm form(fields);
        ConditionRun run(form);
        // 单位名称 is a text keyword, so its value would be placed in quotes: a"b would end the quoted
        // text after the a.
        run.Line(1022, "单位名称", 1012, "=", 1023, value);
        EXPECT_FALSE(run.Ok()) << value;
        EXPECT_EQ(run.Messages(), QStringList{QStringLiteral("条件值不能含有引号或换行！")}) << value;
        // A refusal must not leave a half-made condition in the fields.
        EXPECT_TRUE(fields.condition.isEmpty());
    }
}

TEST(CellStyleForm, ListsEachFaceOnceAndKeepsUntouchedAttributes)
{
    CellStyleFields fields;
    // 宋体 occurs twice, so positions in the combo and font indices part ways after it: font 3, 楷体,
    // is entry 2 of the list.
    fields.fontNames = {QStringLiteral("宋体"), QStringLiteral("黑体"), QStringLiteral("宋体"), QStringLiteral("楷体")};
    // -1 means the selected cells have no common value. It has to come back as -1 unless the user
    // makes a choice.
    fields.background = -1;
    fields.horizontal = 0;
    fields.face = 3;
    CCellStyleForm form(fields);
    FormRun run(form);
    EXPECT_EQ(run.m_controls.Items(CCellStyleForm::kFaceId),
              (QStringList{QStringLiteral("宋体"), QStringLiteral("黑体"), QStringLiteral("楷体")}));
    EXPECT_EQ(run.m_controls.Value(CCellStyleForm::kFaceId), 2);
    EXPECT_EQ(run.m_controls.Value(CCellStyleForm::kBackgroundId), -1);
    EXPECT_EQ(form.Sample().background, 1); // undetermined: drawn white
    // Entry 1 is font 1, as the repeated face comes later in the fonts. The fields change at once,
    // before OK.
    run.m_controls.Choose(form, CCellStyleForm::kFaceId, 1);
    EXPECT_EQ(fields.face, 1);
    run.m_controls.Choose(form, CCellStyleForm::kPatternId, 2);
    EXPECT_EQ(run.m_controls.m_focus, 1); // a pattern moves the focus to OK
    // The third radio button reads back as 3, so the buttons count from 1, and the 0 set above is
    // none of them.
    run.m_controls.ClickRadio(form, {1006, 1007, 1008}, 1008);
    EXPECT_EQ(fields.horizontal, 3);
    EXPECT_EQ(run.Ok(), 1);
    // Nobody touched the background, so it is still undetermined although the sample drew a colour
    // for it.
    EXPECT_EQ(fields.background, -1);
    EXPECT_EQ(fields.pattern, 2);
    EXPECT_EQ(form.Sample().horizontal, 3);
    // 9 x 1.4 is 12.6, and the fraction is dropped rather than rounded.
    EXPECT_EQ(form.Sample().pixelHeight, 12);   // size index 0: 9 points x 1.4
    EXPECT_EQ(form.Sample().face, QStringLiteral("黑体"));
}

TEST(CombineCellsForm, EachButtonEndsWithItsOperation)
{
    for (int id : {1028, 1029, 1030}) {
        // The area is given as first column, first row, last column, last row, each counted from
        // 0. 1, 2, 3, 4 therefore reads B3:D5.
        CombineCellsRequest request{{1, 2, 3, 4}};
        CCombineCellsForm form(request);
        FormRun run(form);
        EXPECT_EQ(run.Text(CCombineCellsForm::kAreaId), QStringLiteral("B3:D5"));
        EXPECT_FALSE(run.m_controls.IsEnabled(CCombineCellsForm::kAreaId));
        run.m_controls.Click(form, id);
        // These buttons end the dialog themselves with their own id, without passing through Ok.
        EXPECT_EQ(run.m_controls.m_ended, id);
    }
    CombineCellsRequest request{{0, 0, 1, 1}};
    CCombineCellsForm form(request);
    FormRun run(form);
    EXPECT_EQ(run.Ok(), 1); // "整体组合" is the dialog's OK
}

TEST(VarAreaForm, ColumnAreasHoldAt254Columns)
{
    VarAreaFields fields;
    CVarAreaForm form(fields);
    FormRun run(form);
    // Fresh fields start as a row area.
    EXPECT_EQ(run.m_controls.Value(CVarAreaForm::kRowsId), 1);
    // 9998 is the highest count for rows, and 9999 below is the first one refused.
    run.Type(CVarAreaForm::kCountId, QStringLiteral("9998"));
    EXPECT_EQ(run.Ok(), 1);
    EXPECT_EQ(fields.kind, 1);
    run.Type(CVarAreaForm::kCountId, QStringLiteral("9999"));
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.Messages().last(), QStringLiteral("“请填入一个在1和9998之间的整数。”"));
    run.m_controls.ClickRadio(form, {1006, 1007}, 1007);
    // 255 lies within the general range of 1 to 9998 but is too much for columns. That second
    // limit has a message of its own.
    run.Type(CVarAreaForm::kCountId, QStringLiteral("255"));
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.Messages().last(), QStringLiteral("请输入一个1到254之间的数字"));
    run.Type(CVarAreaForm::kCountId, QStringLiteral("254"));
    EXPECT_EQ(run.Ok(), 1);
    EXPECT_EQ(fields.kind, 2);

    // The spin reads signed and stops at 1 going down; up it has no limit of its own.
    run.Type(CVarAreaForm::kCountId, QStringLiteral("-5"));
    form.OnSpin(run.m_controls, CVarAreaForm::kCountId, -1);
    EXPECT_EQ(run.Text(CVarAreaForm::kCountId), QStringLiteral("-5"));
    form.OnSpin(run.m_controls, CVarAreaForm::kCountId, +1);
    EXPECT_EQ(run.Text(CVarAreaForm::kCountId), QStringLiteral("1"));
    run.Type(CVarAreaForm::kCountId, QStringLiteral("9998"));
    // The spin reaches 9999 even though OK refuses that count, so the check on OK remains the one
    // that enforces the limit.
    form.OnSpin(run.m_controls, CVarAreaForm::kCountId, +1);
    EXPECT_EQ(run.Text(CVarAreaForm::kCountId), QStringLiteral("9999"));

    // Built from the size fields, the form edits just the count. The column limit does not apply
    // here, so 300 passes.
    ResetVarAreaFields size{7};
    CVarAreaForm sizeForm(size);
    FormRun sizeRun(sizeForm);
    EXPECT_EQ(sizeRun.Text(CVarAreaForm::kCountId), QStringLiteral("7"));
    sizeRun.Type(CVarAreaForm::kCountId, QStringLiteral("300"));
    EXPECT_EQ(sizeRun.Ok(), 1);
    EXPECT_EQ(size.count, 300);
}

TEST(FormatLockForm, TheConfirmationMustMatchExactly)
{
    // An existing password, shown when the form starts.
    QString password = QStringLiteral("old");
    CFormatLockForm form(password);
    FormRun run(form);
    run.Type(1000, QStringLiteral("Abc")).Type(1004, QStringLiteral("ABC"));
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.Messages(), QStringList{QStringLiteral("请重新确认新口令！")});
    // The focus goes to the confirmation, the field to be typed again.
    EXPECT_EQ(run.m_controls.m_focus, 1004);
    run.Type(1004, QStringLiteral("Abc"));
    EXPECT_EQ(run.Ok(), 1);
    EXPECT_EQ(password, QStringLiteral("Abc"));
    EXPECT_EQ(run.m_controls.m_controls[1000].maxLength, 0); // a preset text is measured, not cut
    // Ten characters, one too many. Both fields agree, so the refusal is about the length and not
    // the confirmation.
    run.Type(1000, QStringLiteral("0123456789")).Type(1004, QStringLiteral("0123456789"));
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.Messages().last(), QStringLiteral("“请填入不多于9个的字符”"));

    QString empty;
    CFormatLockForm emptyForm(empty);
    FormRun emptyRun(emptyForm);
    // With no preset text the control itself can limit typing to 9 characters.
    EXPECT_EQ(emptyRun.m_controls.m_controls[1004].maxLength, 9);
    EXPECT_EQ(emptyRun.Ok(), 1); // an empty password confirmed empty closes the dialog
}

TEST(FormatPasswordForm, CaptionAndPromptFromTheCaller)
{
    QString password;
    // Both texts come from the caller, so one form can ask for different passwords. The answer is
    // written to the string passed beside them.
    CFormatPasswordForm form({QStringLiteral("只读密码验证"), QStringLiteral("请输入只读密码：")}, password);
    FormRun run(form);
    EXPECT_EQ(run.m_controls.Caption(), QStringLiteral("只读密码验证"));
    EXPECT_EQ(run.Text(CFormatPasswordForm::kPromptId), QStringLiteral("请输入只读密码："));
    run.Type(1000, QStringLiteral("secret"));
    EXPECT_EQ(run.Ok(), 1);
    EXPECT_EQ(password, QStringLiteral("secret"));
}

TEST(PageSortForm, PageKeysAreKeywordsOrCells)
{
    PageSortFields fields;
    // The custom keyword bears the same name as a built-in one, to show which of the two is found.
    fields.customKeyword = QStringLiteral("年");
    CPageSortForm form(fields);
    FormRun run(form);
    // Six built-in keywords and the custom one.
    EXPECT_EQ(run.m_controls.Items(1022).size(), 7);
    EXPECT_FALSE(run.m_controls.IsVisible(1000));
    run.m_controls.m_controls[1022].text = QStringLiteral("年");
    // An empty second key with a third one set leaves a gap. Keys must be filled in order.
    run.m_controls.m_controls[1012].text = QString();
    run.m_controls.m_controls[1023].text = QStringLiteral("月");
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.Messages(), QStringList{QStringLiteral("当正确选择前一关键值时，后一个关键值选择才有效")});

    // Not a keyword, so it is read as a cell. Blanks around it and lower case do not matter, and
    // row and column count from 1.
    run.m_controls.m_controls[1012].text = QStringLiteral(" a1 ");
    // These radio buttons belong to the second key: its direction becomes 1 while the third key
    // keeps 0.
    run.m_controls.ClickRadio(form, {1008, 1009}, 1009);
    EXPECT_EQ(run.Ok(), 1);
    EXPECT_EQ(fields.keys[0].keyword, 6); // the custom name counts first
    // -1 marks a key that names a cell and not a keyword.
    EXPECT_EQ(fields.keys[1].keyword, -1);
    EXPECT_EQ(fields.keys[1].row, 1);
    EXPECT_EQ(fields.keys[1].col, 1);
    EXPECT_EQ(fields.keys[1].direction, 1);
    // 月 is the fifth built-in keyword, index 4 when counted from 0.
    EXPECT_EQ(fields.keys[2].keyword, 4);
    EXPECT_EQ(fields.keys[2].direction, 0);

    // Neither a keyword nor a cell address, and the message says which of the keys is wrong.
    run.m_controls.m_controls[1012].text = QStringLiteral("3x");
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.Messages().last(), QStringLiteral("第二关键值不合法,见说明或寻求帮助"));
    run.m_controls.m_controls[1012].text = QString();
    run.m_controls.m_controls[1023].text = QString();
    EXPECT_EQ(run.Ok(), 1);
    // Unused keys get direction -1, which also wipes what the earlier OK had stored. The first key
    // alone is enough.
    EXPECT_EQ(fields.keys[1].direction, -1);
    EXPECT_EQ(fields.keys[2].direction, -1);
}

TEST(PageSortForm, VariableAreaKeysAreLines)
{
    PageSortFields columnArea;
    // A column-variable area, whose sort keys are row numbers typed into edits.
    columnArea.pageSort = 0;
    columnArea.rowVariable = 0;
    CPageSortForm form(columnArea);
    FormRun run(form);
    EXPECT_EQ(run.m_controls.Caption(), QStringLiteral("可变区（列可变表）排序"));
    EXPECT_FALSE(run.m_controls.IsVisible(1022));
    EXPECT_TRUE(run.m_controls.IsVisible(1000));
    // Row numbers begin at 1 and must be digits throughout, so zero, a letter, trailing text and a
    // minus sign all fail.
    for (const char* key : {"0", "A", "3x", "-2"}) {
        run.Type(1000, QString::fromUtf8(key));
        EXPECT_FALSE(run.Ok()) << key;
        EXPECT_EQ(run.Messages().last(), QStringLiteral("第一关键值不合法,见说明或寻求帮助")) << key;
    }
    // Blanks around the number are ignored.
    run.Type(1000, QStringLiteral(" 4 "));
    EXPECT_EQ(run.Ok(), 1);
    EXPECT_EQ(columnArea.keys[0].row, 4);

    // rowVariable keeps its default here, which is the row-variable area. Its keys are column
    // letters.
    PageSortFields rowArea;
    rowArea.pageSort = 0;
    CPageSortForm rowForm(rowArea);
    FormRun rowRun(rowForm);
    EXPECT_EQ(rowRun.m_controls.Caption(), QStringLiteral("可变区（行可变表）排序"));
    // The third key is valid in itself, but the second is empty, so the order rule refuses it.
    rowRun.Type(1000, QStringLiteral("b")).Type(1036, QStringLiteral("AB"));
    EXPECT_FALSE(rowRun.Ok());
    EXPECT_EQ(rowRun.Messages().last(), QStringLiteral("当正确选择前一关键值时，后一个关键值选择才有效"));
    // A cell address is no column: letters alone are allowed here.
    rowRun.Type(1004, QStringLiteral("c1"));
    EXPECT_FALSE(rowRun.Ok());
    EXPECT_EQ(rowRun.Messages().last(), QStringLiteral("第二关键值不合法,见说明或寻求帮助"));
    rowRun.Type(1004, QStringLiteral("C"));
    EXPECT_EQ(rowRun.Ok(), 1);
    // Columns count from 1 and lower case is accepted: b is 2, C is 3, and AB is 1 x 26 + 2 = 28.
    EXPECT_EQ(rowArea.keys[0].col, 2);
    EXPECT_EQ(rowArea.keys[1].col, 3);
    EXPECT_EQ(rowArea.keys[2].col, 28);
}

TEST(AreaLineForm, StartsWithTheGridAndLineOne)
{
    AreaLineFields fields;
    CAreaLineForm form(fields);
    FormRun run(form);
    EXPECT_EQ(run.m_controls.Value(1006), 1);
    EXPECT_EQ(run.m_controls.Value(CAreaLineForm::kLineId), 1);
    run.m_controls.Choose(form, CAreaLineForm::kLineId, 6);
    // Choosing a line moves the focus to OK, whose id is 1.
    EXPECT_EQ(run.m_controls.m_focus, 1);
    // The fifth of the six buttons gives kind 4, so kinds count from 0.
    run.m_controls.ClickRadio(form, {1006, 1007, 1008, 1009, 1010, 1011}, 1010);
    EXPECT_EQ(run.Ok(), 1);
    EXPECT_EQ(fields.lineCode, 6);
    EXPECT_EQ(fields.kind, 4); // 正斜线: the falling diagonal
    run.m_controls.m_controls[CAreaLineForm::kLineId].value = -1;
    EXPECT_EQ(run.Ok(), 1);
    EXPECT_EQ(fields.lineCode, 1);
}

TEST(LocateForm, ColumnLettersAndRanges)
{
    // Column 28 is shown as AB, since 28 is 26 + 2.
    LocateFields fields{3, 12, 28};
    CLocateForm form(fields);
    FormRun run(form);
    EXPECT_EQ(run.Text(CLocateForm::kColumnId), QStringLiteral("AB"));
    // Lower case is read like upper case.
    run.Type(CLocateForm::kColumnId, QStringLiteral("b"));
    EXPECT_EQ(run.Ok(), 1);
    EXPECT_EQ(fields.column, 2);
    run.Type(CLocateForm::kColumnId, QStringLiteral("AB"));
    EXPECT_EQ(run.Ok(), 1);
    EXPECT_EQ(fields.column, 28);
    run.Type(CLocateForm::kColumnId, QStringLiteral("A1"));
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.Messages().last(), QStringLiteral("列号输入错误！"));
    // Just outside either end of 1 to 9999. The column still holds the refused A1, yet the row's
    // message is the last one, so a wrong column does not hide a wrong row.
    for (const char* row : {"0", "10000"}) {
        run.Type(CLocateForm::kRowId, QString::fromUtf8(row));
        EXPECT_FALSE(run.Ok());
        EXPECT_EQ(run.Messages().last(), QStringLiteral("“请填入一个在1和9999之间的整数。”"));
    }
}

TEST(AreaChartForm, ShowsTheAreaAndReadsItBack)
{
    AreaChartFields fields;
    fields.title = QStringLiteral("标题");
    // Columns and rows count from 0 here and from 1 on screen: 27 is AB, 51 is AZ, and row 999
    // shows as 1000.
    fields.area = {27, 999, 51, 1999}; // AB1000:AZ2000
    fields.page = 12;
    CAreaChartForm form(fields);
    FormRun run(form);
    // The page follows the area after an @ sign.
    EXPECT_EQ(run.Text(CAreaChartForm::kAreaId), QStringLiteral("AB1000:AZ2000@12"));
    // The keyword buttons stay disabled until the second range button is chosen, which enables the
    // whole group.
    EXPECT_FALSE(run.m_controls.IsEnabled(1010));
    run.m_controls.ClickRadio(form, {1008, 1009}, 1009);
    EXPECT_TRUE(run.m_controls.IsEnabled(1096));
    // The fourth button of the group gives keyword 3, counted from 0.
    run.m_controls.ClickRadio(form, {1010, 1011, 1093, 1094, 1095, 1096}, 1094);
    // Button 1085 is type 4, as the buttons begin at 1081 with type 0. Button 1081 is repainted
    // too, although it was not the one clicked.
    run.m_controls.Click(form, 1085);
    EXPECT_EQ(run.m_controls.m_controls[1081].repaints, 1);
    EXPECT_EQ(run.Ok(), 1); // 16 characters pass: the disabled field is not measured
    EXPECT_EQ(fields.chartType, 4);
    EXPECT_EQ(fields.range, 1);
    EXPECT_EQ(fields.keyword, 3);
    EXPECT_EQ(fields.area.firstCol, 27);
    EXPECT_EQ(fields.area.lastRow, 1999);
    // The bitmap numbers do not follow the types in sequence: 0 is 285, 1 is 287, and 9 takes the
    // 286 in between. Adding the type to a base number would pick wrong pictures.
    EXPECT_EQ(CAreaChartForm::TypeBitmap(0), 285);
    EXPECT_EQ(CAreaChartForm::TypeBitmap(1), 287);
    EXPECT_EQ(CAreaChartForm::TypeBitmap(9), 286);

    // Written straight into the disabled control. The second corner is missing after the colon, so
    // the area cannot be read back.
    run.m_controls.m_controls[CAreaChartForm::kAreaId].text = QStringLiteral("A1:@1");
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.Messages().last(), QStringLiteral("区域输入有错误！"));
}

TEST(ZoomForm, StepsOfFiveStopAtTheEnds)
{
    ZoomFields fields{100};
    CZoomForm form(fields);
    FormRun run(form);
    // 898 + 5 is 903, which is cut to 900; a further step changes nothing.
    run.Type(1000, QStringLiteral("898"));
    form.OnSpin(run.m_controls, 1000, +1);
    EXPECT_EQ(run.Text(1000), QStringLiteral("900"));
    form.OnSpin(run.m_controls, 1000, +1);
    EXPECT_EQ(run.Text(1000), QStringLiteral("900"));
    // 33 - 5 is 28, which is raised to 30. Typed numbers need not be multiples of five.
    run.Type(1000, QStringLiteral("33"));
    form.OnSpin(run.m_controls, 1000, -1);
    EXPECT_EQ(run.Text(1000), QStringLiteral("30"));
    // 25 and 905 are one step beyond the limits that the next loop accepts.
    for (const char* refused : {"25", "905"}) {
        run.Type(1000, QString::fromUtf8(refused));
        EXPECT_FALSE(run.Ok());
    }
    for (const char* accepted : {"30", "900"}) {
        run.Type(1000, QString::fromUtf8(accepted));
        EXPECT_EQ(run.Ok(), 1);
    }
    // A factor of 1.4 counts as 100 percent. 1.386 / 1.4 gives 99, and 0.1 / 1.4 is about 7, which
    // is lifted to the minimum of 30. The other way round, 150 percent is 1.5 x 1.4 = 2.1.
    EXPECT_EQ(ZoomFields::PercentOfFactor(1.4), 100);
    EXPECT_EQ(ZoomFields::PercentOfFactor(1.386), 100); // 99 shows as 100
    EXPECT_EQ(ZoomFields::PercentOfFactor(0.1), 30);
    EXPECT_DOUBLE_EQ(ZoomFields::FactorOfPercent(150), 2.1);
}

TEST(DisplayStyleAndCurrencyForms, ExchangeTheirChoices)
{
    DisplayStyleFields style{1, 0, 1, 5};
    CDisplayStyleForm styleForm(style);
    FormRun styleRun(styleForm);
    EXPECT_EQ(styleRun.m_controls.Value(1022), 5);
    styleRun.m_controls.Choose(styleForm, 1022, 12);
    // Set without notifying the form, so the new value must be picked up by Ok.
    styleRun.m_controls.m_controls[1001].value = 0;
    EXPECT_EQ(styleRun.Ok(), 1);
    EXPECT_EQ(style.gridColor, 12);
    EXPECT_EQ(style.hideColumnHeaders, 0);

    // The choice is the position in the list counted from 0, so 1 selects ＄美元.
    CurrencySymbolFields currency{1};
    CCurrencySymbolForm currencyForm(currency);
    FormRun currencyRun(currencyForm);
    EXPECT_EQ(currencyRun.m_controls.Items(1022),
              (QStringList{QStringLiteral("￥元"), QStringLiteral("＄美元"), QStringLiteral("￡英镑"),
                           QStringLiteral("￠克朗"), QStringLiteral("／先令")}));
    EXPECT_EQ(currencyRun.m_controls.Value(1022), 1);
    currencyRun.m_controls.Choose(currencyForm, 1022, 3);
    EXPECT_EQ(currencyRun.Ok(), 1);
    EXPECT_EQ(currency.choice, 3);
}

TEST(PageNumberForm, SheetNumbersRunFromOneToTheSheets)
{
    PageNumberFields fields{3, 2, 7};
    CPageNumberForm form(fields);
    FormRun run(form);
    EXPECT_EQ(run.m_controls.Value(CPageNumberForm::kAllId), 1);
    EXPECT_EQ(run.Text(CPageNumberForm::kSheetId), QStringLiteral("1"));
    // One above the three sheets, and one below the first.
    for (const char* sheet : {"4", "0"}) {
        run.Type(CPageNumberForm::kSheetId, QString::fromUtf8(sheet));
        // The dialog has its own OK button, so the check runs on its click and the result arrives
        // in m_ended instead of as a return value.
        run.m_controls.Click(form, CPageNumberForm::kOkId);
        EXPECT_FALSE(run.m_controls.m_ended) << sheet;
        // Asserted because back() on an empty list is undefined.
        ASSERT_FALSE(run.m_controls.m_messages.m_shown.empty());
        EXPECT_EQ(run.m_controls.m_messages.m_shown.back().text, QStringLiteral("输入的页号超范围，请重新输入"));
        EXPECT_EQ(run.m_controls.m_messages.m_shown.back().caption, QStringLiteral("Tarvik软件"));
    }
    run.Type(CPageNumberForm::kSheetId, QStringLiteral("3"));
    run.m_controls.ClickRadio(form, {1006, 1007}, 1007);
    run.m_controls.Click(form, CPageNumberForm::kOkId);
    EXPECT_EQ(run.m_controls.m_ended, 1);
    EXPECT_EQ(fields.sheet, 3);
    // The second radio button is stored as 2.
    EXPECT_EQ(fields.openType, 2);
}

TEST(TitleFontForm, StylesSizesAndFaces)
{
    // The installed faces, deliberately not in the order of the combo: the face passed first turns
    // up there as entry 2.
    const QStringList faces = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans"),
                               QStringLiteral("DejaVu Serif")};
    TitleFontFields fields;
    CTitleFontForm form(fields, faces, QStringLiteral("DejaVu Sans"));
    FormRun run(form);
    EXPECT_EQ(run.m_controls.Items(1022).first(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(run.m_controls.Value(1022), 0);
    EXPECT_EQ(run.Text(1023), QStringLiteral("9"));
    // Style entry 0 is the plain one. Entry 3, chosen below, sets both bold and italic.
    EXPECT_EQ(run.m_controls.Value(1012), 0);
    run.m_controls.Choose(form, 1022, 2);
    run.m_controls.Choose(form, 1012, 3);
    // This check is the strike-out, and Ok reads it straight from the control.
    run.m_controls.m_controls[1076].value = 1;
    for (const char* size : {"0", "1000"}) {
        run.Type(1023, QString::fromUtf8(size));
        EXPECT_FALSE(run.Ok());
        EXPECT_EQ(run.Messages().last(), QStringLiteral("“请填入一个在1和999之间的整数。”"));
    }
    // Text that is no number gets its own message, apart from the one for a wrong range.
    run.Type(1023, QStringLiteral("abc"));
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.Messages().last(), QStringLiteral("请键入一个整数。"));
    run.Type(1023, QStringLiteral("30"));
    EXPECT_EQ(run.Ok(), 1);
    EXPECT_EQ(fields.face, QStringLiteral("Noto Sans CJK S")); // kept to 15 units
    EXPECT_TRUE(fields.italic);
    EXPECT_TRUE(fields.bold);
    EXPECT_TRUE(fields.strikeOut);
    EXPECT_FALSE(fields.underline);
    EXPECT_EQ(fields.size, 30);

    // A face is cut at 15 UTF-16 units, never inside a surrogate pair.
    EXPECT_EQ(CTitleFontForm::RecordFace(QStringLiteral("Noto Sans CJK SC Bold")), QStringLiteral("Noto Sans CJK S"));
    // The 14 letters are followed by a character that takes units 15 and 16. Cutting at 15 would
    // split it, so the whole character goes and 14 units remain.
    const QString pairAt15 = QStringLiteral("abcdefghijklmn") + QString::fromUtf8("𠀀") + QStringLiteral("x");
    EXPECT_EQ(CTitleFontForm::RecordFace(pairAt15), QStringLiteral("abcdefghijklmn"));
}

} // namespace
