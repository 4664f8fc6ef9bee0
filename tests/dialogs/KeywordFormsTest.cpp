// The forms of the keyword dialogs: setting (149), cancelling (419), entering (200) and offsetting (407).
#include "FakeDialogControls.h"

#include "dialogs/forms/CancelKeywordForm.h"
#include "dialogs/forms/InputKeywordForm.h"
#include "dialogs/forms/KeywordOffsetForm.h"
#include "dialogs/forms/SetKeywordForm.h"

#include <gtest/gtest.h>

namespace {

using Input = CInputKeywordForm;

InputKeywordFields AllKeywords()
{
    InputKeywordFields fields;
    fields.present.fill(true);
    return fields;
}

// Dialog 200 on a clock that says 2024-05-31.
struct InputRun
{
    explicit InputRun(InputKeywordFields fields) : m_fields(std::move(fields))
    {
        m_form.Start(m_controls);
    }
    // Types `text` into `id` and presses OK: the refusal shown, or empty when OK closed.
    QString Ok(int id, const QString& text)
    {
        m_controls.m_controls[id].text = text;
        m_controls.m_messages.Clear();
        const std::optional<int> result = m_form.Ok(m_controls);
        return result ? QString() : m_controls.m_messages.Last();
    }

    InputKeywordFields m_fields;
    CInputKeywordForm m_form{m_fields, [] { return QDate(2024, 5, 31); }};
    CFakeDialogControls m_controls;
};

TEST(InputKeywordForm, ZerosOpenAsToday)
{
    InputRun run(AllKeywords());
    EXPECT_EQ(run.m_controls.Text(Input::kYearId), QStringLiteral("2024"));
    EXPECT_EQ(run.m_controls.Text(Input::kQuarterId), QStringLiteral("2"));
    EXPECT_EQ(run.m_controls.Text(Input::kMonthId), QStringLiteral("5"));
    EXPECT_EQ(run.m_controls.Text(Input::kDayId), QStringLiteral("31"));
    EXPECT_EQ(run.m_controls.Text(Input::kDateId), QStringLiteral("2024/5/31"));
    EXPECT_EQ(run.m_controls.Text(Input::kCustomId), QStringLiteral("1")); // 0 is outside 1-30000
    EXPECT_EQ(run.Ok(Input::kUnitNameId, QStringLiteral("总公司")), QString());
    EXPECT_EQ(run.m_fields.year, 2024);
    EXPECT_EQ(run.m_fields.day, 31);
    EXPECT_EQ(run.m_fields.unitName, QStringLiteral("总公司"));
}

TEST(InputKeywordForm, RangesAndTheirTexts)
{
    const QString yearRange = QStringLiteral("<年>的范围应在（1980~2099）之间");
    struct Case
    {
        int id;
        const char* text;
        QString refusal;
    } cases[] = {
        {Input::kYearId, "1979", yearRange},
        {Input::kYearId, "20x4", yearRange},
        {Input::kYearId, "2099", QString()},
        {Input::kYearId, "", QString()},
        {Input::kQuarterId, "5", QStringLiteral("<季>的范围应在（1~4）之间")},
        {Input::kMonthId, "13", QStringLiteral("<月>的范围应在1~12之间")},
        {Input::kDateId, "24/01/05", QStringLiteral("无效的日期时间。")},
        {Input::kDateId, "2024/2/30", QStringLiteral("无效的日期时间。")},
        {Input::kDateId, " 2024/ 1/5 ", QString()},
        {Input::kDateId, "2024/12/31", QString()},
    };
    for (const Case& c : cases) {
        InputRun run(AllKeywords());
        run.m_controls.m_controls[Input::kMonthId].text = QStringLiteral("5");
        EXPECT_EQ(run.Ok(c.id, QString::fromUtf8(c.text)), c.refusal) << c.text;
    }
}

TEST(InputKeywordForm, TheDayFollowsItsMonthAndYear)
{
    const QString upTo28 = QStringLiteral("<日>的范围应在（1~28）之间！");
    // 1900 is outside the years the field takes: its February is checked by the rule alone.
    EXPECT_EQ(Input::DaysInMonth(1900, 2), 28);
    const QString yearRange = QStringLiteral("<年>的范围应在（1980~2099）之间");
    for (const auto& [year, refusal] : {std::pair{"2000", QString()}, std::pair{"2024", QString()},
                                        std::pair{"1900", yearRange}, std::pair{"2023", upTo28}}) {
        InputRun run(AllKeywords());
        run.m_controls.m_controls[Input::kYearId].text = QString::fromLatin1(year);
        run.m_controls.m_controls[Input::kMonthId].text = QStringLiteral("2");
        EXPECT_EQ(run.Ok(Input::kDayId, QStringLiteral("29")), refusal) << year;
    }
    InputKeywordFields noMonth = AllKeywords();
    noMonth.present[KeywordSlot::Month] = false;
    InputRun withoutMonth(noMonth);
    EXPECT_EQ(withoutMonth.Ok(Input::kDayId, QStringLiteral("31")), QString());
    InputRun emptyMonth(AllKeywords());
    emptyMonth.m_controls.m_controls[Input::kMonthId].text.clear();
    EXPECT_EQ(emptyMonth.Ok(Input::kDayId, QStringLiteral("31")), QString());
    InputRun april(AllKeywords());
    april.m_controls.m_controls[Input::kMonthId].text = QStringLiteral("4");
    EXPECT_EQ(april.Ok(Input::kDayId, QStringLiteral("31")), QStringLiteral("<日>的范围应在（1~30）之间！"));
}

TEST(InputKeywordForm, WeeksAndTenDaysHaveTheirOwnRanges)
{
    struct Case
    {
        const char16_t* name;
        const char* value;
        QString refusal;
    } cases[] = {
        {u"周", "53", QString()},
        {u"周", "54", QStringLiteral("<周>的范围应在（1~53）之间！")},
        {u"旬", "36", QString()},
        {u"旬", "37", QStringLiteral("<旬>的范围应在（1~36）之间！")},
        {u"部门", "30001", QStringLiteral("自定义关键字数值范围在（1~30000）之间！")},
    };
    for (const Case& c : cases) {
        InputKeywordFields fields = AllKeywords();
        fields.customKeywordName = QString::fromUtf16(c.name);
        InputRun run(fields);
        EXPECT_EQ(run.Ok(Input::kCustomId, QString::fromLatin1(c.value)), c.refusal) << c.value;
    }
    InputKeywordFields text = AllKeywords();
    text.customIsNumber = 0;
    text.customText = QStringLiteral("财务部");
    InputRun run(text);
    EXPECT_EQ(run.m_controls.Text(Input::kCustomId), QStringLiteral("财务部"));
    EXPECT_EQ(run.Ok(Input::kCustomId, QStringLiteral("销售部")), QString());
    EXPECT_EQ(run.m_fields.customText, QStringLiteral("销售部"));
}

TEST(InputKeywordForm, DisabledFieldsAreNeitherReadNorChecked)
{
    InputKeywordFields fields;
    fields.present[KeywordSlot::UnitName] = true;
    fields.year = 1900;
    InputRun run(fields);
    EXPECT_FALSE(run.m_controls.IsEnabled(Input::kYearId));
    EXPECT_EQ(run.Ok(Input::kDateId, QStringLiteral("bad")), QString());
    EXPECT_EQ(run.m_fields.year, 1900);
}

struct SetRun
{
    SetRun()
    {
        m_fields.choice = 6;
        m_form.Start(m_controls);
    }
    QString Ok(const QString& name)
    {
        m_controls.m_controls[CSetKeywordForm::kNameId].text = name;
        m_controls.m_messages.Clear();
        return m_form.Ok(m_controls) ? QString() : m_controls.m_messages.Last();
    }
    SetKeywordFields m_fields;
    CSetKeywordForm m_form{m_fields};
    CFakeDialogControls m_controls;
};

TEST(SetKeywordForm, RefusesReservedAndBuiltInNames)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("年"), QStringLiteral("自定义关键字不能为<年>！")},
        {QStringLiteral("a＃b"), QStringLiteral("自定义关键字名称不允许有#")},
        {QStringLiteral("a)b"), QStringLiteral("自定义关键字名称不允许有)")},
        {QStringLiteral("a\\b"), QStringLiteral("自定义关键字名称不允许有\\")},
        {QStringLiteral("a￥"), QStringLiteral("自定义关键字名称不允许有￥")},
        {QString(), QStringLiteral("自定义关键字名不能为空！")},
        {QString(30, u'x'), QStringLiteral("[自定义关键字名]请填入不多于29个的字符!")},
        {QString(29, u'x'), QString()},
    };
    for (const auto& [name, refusal] : cases) {
        SetRun run;
        EXPECT_EQ(run.Ok(name), refusal) << name.toStdString();
    }
}

TEST(SetKeywordForm, TheCustomKeywordsNameAndTypeAreOfferedOnlyWhileItIsChosen)
{
    SetRun run;
    EXPECT_EQ(run.m_controls.Items(CSetKeywordForm::kTypeId),
              (QStringList{QStringLiteral("数值型(1-30000)"), QStringLiteral("字符型")}));
    EXPECT_EQ(run.m_controls.Items(CSetKeywordForm::kNameId).first(), QStringLiteral("部门"));
    EXPECT_TRUE(run.m_controls.IsEnabled(CSetKeywordForm::kNameId));
    run.m_controls.m_controls[CSetKeywordForm::kTypeId].value = 1;
    EXPECT_EQ(run.Ok(QStringLiteral("部门")), QString());
    EXPECT_EQ(run.m_fields.kind, 7);
    EXPECT_EQ(run.m_fields.typeIsNumber, 0);

    const QList<int> radios = CSetKeywordForm::RadioIds();
    run.m_controls.ClickRadio(run.m_form, std::initializer_list<int>{1006, 1007, 1008, 1009, 1010, 1011, 1093, 1094},
                              CSetKeywordForm::kDateId);
    EXPECT_FALSE(run.m_controls.IsEnabled(CSetKeywordForm::kNameId));
    EXPECT_FALSE(run.m_controls.IsEnabled(CSetKeywordForm::kTypeId));
    EXPECT_EQ(run.Ok(QString()), QString()); // the name is not the date's concern
    EXPECT_EQ(run.m_fields.kind, 9);
    EXPECT_EQ(radios.size(), 8);
}

TEST(CancelKeywordForm, OffersOnlyTheReportsKeywords)
{
    CancelKeywordFields fields;
    fields.present[KeywordSlot::Year] = fields.present[KeywordSlot::Date] = true;
    CCancelKeywordForm form(fields);
    CFakeDialogControls controls;
    form.Start(controls);
    EXPECT_FALSE(controls.IsEnabled(1001));
    EXPECT_TRUE(controls.IsEnabled(1077));
    controls.m_controls[1077].value = 1;
    EXPECT_EQ(form.Ok(controls), DialogResult::kOk);
    EXPECT_EQ(fields.remove[KeywordSlot::Year], 1);
    EXPECT_EQ(fields.remove[KeywordSlot::Date], 0);
}

TEST(KeywordOffsetForm, StepsStopAtTheEndsAndOkChecksTheRange)
{
    KeywordOffsetFields fields;
    fields.present.fill(true);
    fields.offset[KeywordSlot::UnitName] = 300;
    fields.offset[KeywordSlot::Date] = -300;
    CKeywordOffsetForm form(fields);
    CFakeDialogControls controls;
    form.Start(controls);
    form.OnSpin(controls, 1000, +1);
    form.OnSpin(controls, 1054, -1);
    form.OnSpin(controls, 1004, -1);
    EXPECT_EQ(controls.Text(1000), QStringLiteral("300"));
    EXPECT_EQ(controls.Text(1054), QStringLiteral("-300"));
    EXPECT_EQ(controls.Text(1004), QStringLiteral("-1"));
    controls.m_controls[1036].text = QStringLiteral("301");
    EXPECT_FALSE(form.Ok(controls));
    EXPECT_EQ(controls.m_messages.Last(), QStringLiteral("“请填入一个在-300和300之间的整数。”"));
    controls.m_controls[1036].text = QStringLiteral("-12");
    EXPECT_EQ(form.Ok(controls), DialogResult::kOk);
    EXPECT_EQ(fields.offset[KeywordSlot::Year], -12);
    EXPECT_EQ(fields.offset[KeywordSlot::UnitCode], -1);
}

} // namespace
