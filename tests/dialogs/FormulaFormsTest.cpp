/*
 * Runs the formula forms against fake controls, without real widgets or a modal loop. A form is
 * bound to a fields struct or a string, started on CFakeDialogControls, given texts directly and
 * then asked for Ok. The value 1 means the input was accepted and can be read from the bound
 * object; no value means the dialog stays open, and the tests then look at the last message and
 * the focused control. File choices come from a scripted fake that also keeps the requests made to
 * it.
 */
#include "FakeDialogControls.h"

#include "dialogs/forms/AuditFormulaForm.h"
#include "dialogs/forms/CondValueForm.h"
#include "dialogs/forms/FilterCondForm.h"
#include "dialogs/forms/FuncArgForm.h"
#include "dialogs/forms/RelationCondForm.h"
#include "dialogs/forms/RoundArgForm.h"
#include "dialogs/forms/RoundBalanceForm.h"
#include "dialogs/forms/StatAreaForm.h"
#include "dialogs/forms/SubstrArgForm.h"
#include "model/StringTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Opens `form`, types the texts and presses OK: the modal result, or nothing while it stays open.
std::optional<int> OkWith(CDialogForm& form, CFakeDialogControls& controls, const QMap<int, QString>& texts)
{
    // Start runs before the texts are set, so nothing it writes into the controls can replace
    // them. The form may have been started before: several tests call this repeatedly on the same
    // form and controls.
    form.Start(controls);
    for (auto text = texts.begin(); text != texts.end(); ++text)
        controls.m_controls[text.key()].text = text.value();
    return form.Ok(controls);
}

TEST(FormulaFormsTest, FilterConditionIsRequiredAndBackEndsWith1028)
{
    QString condition;
    CFilterCondForm form(condition);
    CFakeDialogControls controls;
    EXPECT_FALSE(OkWith(form, controls, {{1000, QString()}}));
    EXPECT_EQ(controls.m_messages.Last(), u"筛选条件不能为空."_qs);
    EXPECT_EQ(controls.m_focus, 1000);
    // A refusal leaves the form usable: a second Ok without a change is refused again, and the
    // corrected text below is accepted without another Start.
    EXPECT_EQ(form.Ok(controls), std::nullopt);
    controls.m_controls[1000].text = u"X>0"_qs;
    EXPECT_EQ(form.Ok(controls), 1);
    EXPECT_EQ(condition, u"X>0"_qs);
    controls.Click(form, 1028);
    EXPECT_EQ(controls.m_ended, 1028);
}

TEST(FormulaFormsTest, RelationConditionChecksInOrderAndRefusesUnwritablePaths)
{
    RelationCondFields fields;
    CScriptedFileChoices files;
    CRelationCondForm form(fields, files);
    CFakeDialogControls controls;
    form.Start(controls);
    EXPECT_EQ(controls.Items(1022), (QStringList{u"年"_qs, u"季"_qs, u"月"_qs, u"日"_qs, u"单位名称"_qs, u"单位编号"_qs}));

    struct Case
    {
        const char16_t* own;
        const char16_t* file;
        const char16_t* other;
        const char16_t* message;
        int focus;
    };
    // Each row spoils one field only, so message and focus must point to that field. The last row
    // is complete and fails just for the quote in its path.
    const Case cases[] = {
        {u"", u"/d/b.rep", u"年", u"当前关键值不能为空.", 1022},
        {u"年", u"", u"年", u"表名不能为空.", 1000},
        {u"年", u"/d/b.rep", u"", u"关联关键值不能为空.", 1012},
        {u"年", u"/d/b\".rep", u"年", u"无效的路径或文件名!", 1000},
    };
    for (const Case& c : cases) {
        controls.m_controls[1022].text = QString::fromUtf16(c.own);
        controls.m_controls[1000].text = QString::fromUtf16(c.file);
        controls.m_controls[1012].text = QString::fromUtf16(c.other);
        EXPECT_FALSE(form.Ok(controls)) << QString::fromUtf16(c.message).toStdString();
        EXPECT_EQ(controls.m_messages.Last(), QString::fromUtf16(c.message));
        EXPECT_EQ(controls.m_focus, c.focus);
    }

    // The scripted answer is what the file chooser returns when button 1029 asks for it. The path
    // contains " For " and must still be accepted by the Ok below.
    files.m_answer = u"/d/My For x.rep"_qs;
    controls.Click(form, 1029);
    // ASSERT rather than EXPECT, because the next lines index the first request.
    ASSERT_EQ(files.m_requests.size(), 1u);
    EXPECT_EQ(files.m_requests[0].mode, 4);
    EXPECT_EQ(files.m_requests[0].filter, u"ZAQ报表文件(*.rep)|*.rep||"_qs);
    EXPECT_EQ(files.m_requests[0].title, u"打开"_qs);
    EXPECT_EQ(controls.Text(1000), u"/d/My For x.rep"_qs);
    controls.m_controls[1022].text = u"年"_qs;
    controls.m_controls[1012].text = u"月"_qs;
    EXPECT_EQ(form.Ok(controls), 1);
    EXPECT_EQ(fields.relatedFile, u"/d/My For x.rep"_qs);
    EXPECT_EQ(fields.otherItem, u"月"_qs);
}

class AuditFormulaFormTest : public ::testing::Test
{
protected:
    // Writes the bytes untranslated, so the encoding and line breaks the import meets are just
    // those the test chose. A second call would replace the content. The local QFile closes on
    // return, which flushes the bytes before the import opens the path.
    QString WriteFile(const QByteArray& bytes)
    {
        const QString path = m_folder.filePath(u"import.txt"_qs);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    QTemporaryDir m_folder;
    QString m_formulas;
    CScriptedFileChoices m_files;
    int m_beeps = 0;
    // Declared after m_formulas, m_files and m_beeps: members are initialised in declaration
    // order, and the form is built from these three.
    CAuditFormulaForm m_form{m_formulas, m_files, [this] { ++m_beeps; }};
    CFakeDialogControls m_controls;
};

TEST_F(AuditFormulaFormTest, TwentyThousandFourHundredAndEightyCharactersAreRefused)
{
    // The limit of 20K is 20 * 1024 = 20480 characters and is itself refused, so 20479 is the
    // longest text accepted.
    EXPECT_EQ(OkWith(m_form, m_controls, {{1000, QString(20479, u'A')}}), 1);
    EXPECT_FALSE(OkWith(m_form, m_controls, {{1000, QString(20480, u'A')}}));
    EXPECT_EQ(m_controls.m_messages.Last(), u"审核公式的容量是20K，您设置的审核公式\n超过限制，请重新设置！"_qs);
}

TEST_F(AuditFormulaFormTest, ImportInsertsAtTheCaretAndKeepsBothHalves)
{
    // The file begins with the byte order mark of little-endian UTF-16. The length 2 is given
    // explicitly, and the loop then appends the low byte of each unit first, so "B" (0x0042)
    // becomes 42 00.
    QByteArray utf16("\xFF\xFE", 2);
    for (char16_t unit : std::u16string_view(u"B1=C1\r\n"))
        utf16.append(char(unit & 0xFF)).append(char(unit >> 8));
    m_files.m_answer = WriteFile(utf16);
    m_form.Start(m_controls);
    m_controls.Click(m_form, 1183);
    EXPECT_EQ(m_controls.Text(1000), u"B1=C1\r\n"_qs);
    ASSERT_EQ(m_files.m_requests.size(), 1u);
    EXPECT_EQ(m_files.m_requests[0].mode, 7);
    EXPECT_EQ(m_files.m_requests[0].title, u"导入文件"_qs);

    m_controls.m_controls[1000].text = u"A1=A2\r\nD1=D2"_qs;
    // Offset 7 lies after the 5 characters of "A1=A2" and the 2 of its line break, so the imported
    // line must land in front of "D1=D2".
    m_controls.m_controls[1000].selection = {7, 0};
    m_controls.Click(m_form, 1183);
    EXPECT_EQ(m_controls.Text(1000), u"A1=A2\r\nB1=C1\r\nD1=D2"_qs);
    // The selection still starts at 7, where the inserted text begins, and not at 14, where its 7
    // characters end.
    EXPECT_EQ(m_controls.m_controls[1000].selection.start, 7);
    EXPECT_EQ(m_controls.m_focus, 1000);

    // A file that cannot be opened gives a beep and leaves the text alone. The count of 1 also
    // proves that the two successful imports were silent.
    m_files.m_answer = m_folder.filePath(u"missing.txt"_qs);
    m_controls.Click(m_form, 1183);
    EXPECT_EQ(m_beeps, 1);
    EXPECT_EQ(m_controls.Text(1000), u"A1=A2\r\nB1=C1\r\nD1=D2"_qs);
}

TEST(FormulaFormsTest, RoundingBalanceChecksDigitsTableAndFormulas)
{
    struct Case
    {
        QString digits;
        // The length of the table name to build, not the name itself; 255 characters pass and 256
        // are refused.
        int target;
        int formulas;
        const char16_t* message; // empty: accepted
        int focus;
    };
    // The digits are tried on both sides of the range: 0 and 9 are refused, 1 and 8 accepted.
    const Case cases[] = {
        {u"0"_qs, 1, 1, u"舍位位数应在（1~8）之间！", 1036},
        {u"9"_qs, 1, 1, u"舍位位数应在（1~8）之间！", 1036},
        {u"1"_qs, 1, 1, u"", 0},
        {u"8"_qs, 255, 20129, u"", 0},
        {u"2"_qs, 256, 1, u"您设置的表名长度超过限制，请重新设置！", 1000},
        {u"2"_qs, 1, 20130, u"舍位公式的容量是4K，您设置的舍位公式\n超过限制，请重新设置！", 1050},
        {u"x"_qs, 1, 1, nullptr, 1036},
    };
    for (const Case& c : cases) {
        RoundingFormulaFields fields;
        CRoundBalanceForm form(fields);
        CFakeDialogControls controls;
        const std::optional<int> result = OkWith(
            form, controls,
            {{1000, QString(c.target, u't')}, {1036, c.digits}, {1050, QString(c.formulas, u'f')}});
        // Null and empty messages mean different things, and null has to be ruled out before the
        // dereference. Empty stands for acceptance; null marks the row "x", which is no integer
        // and so gets the field exchange's own message instead of the range message.
        if (c.message && !*c.message) {
            EXPECT_EQ(result, 1) << c.digits.toStdString();
            continue;
        }
        EXPECT_FALSE(result) << c.digits.toStdString();
        if (c.message)
            EXPECT_EQ(controls.m_messages.Last(), QString::fromUtf16(c.message));
        else
            EXPECT_EQ(controls.m_messages.Last(), CFieldExchange::NotIntegerMessage());
        EXPECT_EQ(controls.m_focus, c.focus);
    }
}

TEST(FormulaFormsTest, StatisticsDialogsShowTheirTextsAndCheckTheArea)
{
    StatAreaFields fixed;
    // The statistic picks the format text: 2 in the fixed-area form shows PAVG, and 3 in the solid
    // form further down shows COUNT.
    fixed.statistic = 2;
    CStatAreaForm fixedForm(StatisticsForm::kFixedArea, fixed);
    CFakeDialogControls controls;
    EXPECT_EQ(OkWith(fixedForm, controls, {{1000, u"C1:C12"_qs}}), 1);
    EXPECT_EQ(controls.Text(1069), u"函数格式:PAVG(<区域>[,<区域筛选条件>])"_qs);
    EXPECT_FALSE(OkWith(fixedForm, controls, {{1000, u"C1 C12"_qs}}));
    EXPECT_EQ(controls.m_messages.Last(), u"区域输入格式错！正确如：C1:C12"_qs);
    EXPECT_EQ(controls.m_focus, 1000);

    StatAreaFields variable;
    variable.statistic = 9; // out of range: TOTAL's texts
    CStatAreaForm variableForm(StatisticsForm::kVariableArea, variable);
    // Bounds may carry V_ with a row, carry no prefix, or be V_ columns alone. Each accepted run
    // overwrites variable.area, so the comparison below sees only the last entry, V_A:V_B.
    for (const QString& good : {u"V_A1:V_B5"_qs, u"A1:B5"_qs, u"V_A:V_B"_qs})
        EXPECT_EQ(OkWith(variableForm, controls, {{1000, good}}), 1) << good.toStdString();
    EXPECT_EQ(controls.Text(1069), u"函数格式:GTOTAL(<可变区字段单元>[,<区域筛选条件>])"_qs);
    EXPECT_EQ(variable.area, u"V_A:V_B"_qs);
    EXPECT_FALSE(OkWith(variableForm, controls, {{1000, u"V_"_qs}}));
    EXPECT_EQ(controls.m_messages.Last(), u"区域输入格式错！正确如：C1:C12 ,V_A:V_B 或 V_A1:V_B5"_qs);

    StatAreaFields solid;
    solid.statistic = 3;
    CStatAreaForm solidForm(StatisticsForm::kSolid, solid);
    // The bounds need not run from the upper left to the lower right: B2:A1 is accepted as typed.
    EXPECT_EQ(OkWith(solidForm, controls, {{1000, u"B2:A1"_qs}, {1004, u"年=2000"_qs}}), 1);
    EXPECT_EQ(controls.Text(1069), u"函数格式:COUNT(<区域>[,<页面筛选条件>])"_qs);
    EXPECT_EQ(solid.filter, u"年=2000"_qs);
    controls.Click(solidForm, 1028);
    EXPECT_EQ(controls.m_ended, 1028);
    // Looks up the string one id above the format text for 7 statistics in 3 forms, 21 pairs in
    // all; none may contain 缺少, "missing".
    for (int statistic = 1; statistic <= 7; ++statistic)
        for (int form : {1, 2, 3})
            EXPECT_FALSE(LoadResString(CStatAreaForm::FormatTextId(form, statistic) + 1).contains(u"缺少"_qs));
}

TEST(FormulaFormsTest, EmptyArgumentsAreRefusedWithTheFocusOnTheirEdit)
{
    CondValueFields cond;
    CCondValueForm condForm(cond);
    CFakeDialogControls controls;
    // Control 1004 gets no text here while its two neighbours are filled, so it is the one that
    // must be reported and focused.
    EXPECT_FALSE(OkWith(condForm, controls, {{1000, u"A1>0"_qs}, {1036, u"0"_qs}}));
    EXPECT_EQ(controls.m_messages.Last(), u"参数不能为空."_qs);
    EXPECT_EQ(controls.m_focus, 1004);

    const FuncArgDialogConfig* log = CFuncArgForm::ConfigOf(344);
    // ASSERT, since the pointer is dereferenced below. ConfigOf returns null for an id without a
    // configuration, as 346 shows further down.
    ASSERT_NE(log, nullptr);
    QString argument;
    CFuncArgForm logForm(*log, argument);
    EXPECT_FALSE(OkWith(logForm, controls, {{1004, QString()}}));
    EXPECT_EQ(controls.m_focus, 1004);
    // The same form that was just refused takes the argument on the next try and writes it to the
    // bound string.
    EXPECT_EQ(OkWith(logForm, controls, {{1004, u"A1"_qs}}), 1);
    EXPECT_EQ(argument, u"A1"_qs);
    EXPECT_EQ(controls.Text(1069), u"函数格式:LOG(<数值表达式>)"_qs);
    EXPECT_EQ(CFuncArgForm::ConfigOf(336)->caption, u"数学函数---SIN"_qs);
    EXPECT_TRUE(CFuncArgForm::ConfigOf(331)->finishButton);
    EXPECT_TRUE(CFuncArgForm::ConfigOf(543)->finishButton);
    EXPECT_EQ(CFuncArgForm::ConfigOf(346), nullptr);
    // Adding or dropping a configuration changes this count, so the number has to be kept in step.
    EXPECT_EQ(CFuncArgForm::Configs().size(), 17u);
}

TEST(FormulaFormsTest, RoundDecimalsAndSubstrPositionsArePlainIntegers)
{
    struct Case
    {
        QString number, decimals;
        const char16_t* message;
    };
    // Only a plainly written integer passes: a leading zero, a trailing letter and a leading space
    // are all refused. Emptiness is reported in preference to the integer message, so empty
    // decimals give "两参数不可为空". The first argument is an expression such as A1 and is not held to
    // the integer rule.
    for (const Case& c : {Case{u"A1"_qs, u"0"_qs, u""}, Case{u"A1"_qs, u"2"_qs, u""},
                          Case{u"A1"_qs, u"02"_qs, u"参数2必须为整数!"}, Case{u"A1"_qs, u"2a"_qs, u"参数2必须为整数!"},
                          Case{u"A1"_qs, u" 2"_qs, u"参数2必须为整数!"}, Case{QString(), u"2"_qs, u"两参数不可为空"},
                          Case{u"A1"_qs, QString(), u"两参数不可为空"}}) {
        RoundFields fields;
        CRoundArgForm form(fields);
        CFakeDialogControls controls;
        const std::optional<int> result = OkWith(form, controls, {{1000, c.number}, {1004, c.decimals}});
        if (!*c.message) {
            EXPECT_EQ(result, 1) << c.decimals.toStdString();
        } else {
            EXPECT_FALSE(result) << c.decimals.toStdString();
            EXPECT_EQ(controls.m_messages.Last(), QString::fromUtf16(c.message));
        }
    }

    struct SubstrCase
    {
        QString string, start, length;
        const char16_t* message;
        int focus;
    };
    // Start may be given without a length. With an empty start and length "007" the start is
    // passed over and the length is faulted, so the focus goes to 1036; with both empty it goes to
    // 1004. An empty string is refused on 1000 even though its start is good.
    for (const SubstrCase& c :
         {SubstrCase{u"abc"_qs, u"0"_qs, QString(), u"", 0}, SubstrCase{u"abc"_qs, u"01"_qs, QString(), u"此处必需为一整数", 1004},
          SubstrCase{u"abc"_qs, u"1a"_qs, QString(), u"此处必需为一整数", 1004},
          SubstrCase{u"abc"_qs, u"2"_qs, u"007"_qs, u"此处必需为一整数", 1036},
          SubstrCase{u"abc"_qs, QString(), u"007"_qs, u"此处必需为一整数", 1036},
          SubstrCase{u"abc"_qs, QString(), QString(), u"两参数不能全部为空.", 1004},
          SubstrCase{QString(), u"1"_qs, QString(), u"参数不能为空.", 1000}}) {
        SubstrFields fields;
        CSubstrArgForm form(fields);
        CFakeDialogControls controls;
        const std::optional<int> result =
            OkWith(form, controls, {{1000, c.string}, {1004, c.start}, {1036, c.length}});
        if (!*c.message) {
            EXPECT_EQ(result, 1);
            continue;
        }
        EXPECT_FALSE(result) << c.start.toStdString() << "/" << c.length.toStdString();
        EXPECT_EQ(controls.m_messages.Last(), QString::fromUtf16(c.message));
        EXPECT_EQ(controls.m_focus, c.focus);
        // The u16string_view makes this a comparison of characters; two raw pointers would compare
        // addresses. The text has to decide, because the row with both positions empty also puts
        // the focus on 1004 but has another message.
        if (c.focus != 1000 && c.message == std::u16string_view(u"此处必需为一整数")) {
            EXPECT_EQ(controls.m_messages.m_shown.back().caption, u"Tarvik软件"_qs);
        }
    }
}
} // namespace
