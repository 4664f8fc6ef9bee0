// The steps of the consolidation wizards without windows: the destination, the condition builders and the key.
#include "FakeDialogControls.h"

#include "dialogs/forms/ConditionStepForm.h"
#include "dialogs/forms/ConsolidationKeyForm.h"
#include "dialogs/forms/ConsolidationTargetForm.h"
#include "dialogs/forms/WizardFlow.h"

#include <gtest/gtest.h>

namespace {

using Step = CConditionStepForm::Step;

// The table-page wizard's three steps over fake controls.
struct TableWizard
{
    explicit TableWizard(ConsolidationWizardFields offers = {}) : fields(std::move(offers))
    {
        // Next and Back walk the pages in the order they are added here, so target, condition and
        // key must keep this order, and Start comes after the last of them.
        flow.AddPage(target, targetControls);
        flow.AddPage(condition, conditionControls);
        flow.AddPage(key, keyControls);
        flow.Start();
    }

    // Declared before the forms because members are constructed in declaration order and each form
    // is given this object. The forms write their results into it, and the tests read them back
    // from here.
    ConsolidationWizardFields fields;
    CConsolidationTargetForm target{fields};
    CConditionStepForm condition{fields, Step::TablePages};
    CConsolidationKeyForm key{fields};
    CFakeDialogControls targetControls, conditionControls, keyControls;
    CWizardFlow flow;
};

// Picks `field`, `relation` and types `value` in a condition step, then presses "加入".
void AddTerm(CConditionStepForm& form, CFakeDialogControls& controls, Step step, const QString& field,
             const QString& relation, const QString& value)
{
    // Each step has its own control ids, so one helper serves the page and the row conditions. The
    // field and relation must already be offered in their lists, since indexOf gives -1 for a text
    // it does not find.
    const CConditionStepForm::Ids ids = CConditionStepForm::IdsOf(step);
    controls.Choose(form, ids.field, int(controls.m_controls[ids.field].items.indexOf(field)));
    controls.Choose(form, ids.relation, int(controls.m_controls[ids.relation].items.indexOf(relation)));
    // The value comes after the field, because choosing a field refills the list of values.
    controls.m_controls[ids.value].text = value;
    controls.Click(form, ids.addButton);
}

ConsolidationWizardFields KeywordOffers()
{
    ConsolidationWizardFields fields;
    // The flags decide which keywords the condition step offers. The custom one appears under
    // customKeywordName, here 部门.
    fields.keywordFlags[ConsolidationWizardFields::UnitName] = true;
    fields.keywordFlags[ConsolidationWizardFields::Year] = true;
    fields.keywordFlags[ConsolidationWizardFields::Custom] = true;
    fields.customKeywordName = QStringLiteral("部门");
    // The last two names are there to be left out: the value list of the condition step shows just
    // the first two.
    fields.unitNames = {QStringLiteral("北京公司"), QStringLiteral("上海公司"), QStringLiteral("错误"), QStringLiteral("x")};
    fields.years = {QStringLiteral("2004"), QStringLiteral("2005")};
    fields.customValues = {QStringLiteral("7")};
    return fields;
}

} // namespace

TEST(ConsolidationWizard, FinishOnTheFirstStepKeepsTheDefaults)
{
    TableWizard wizard;
    EXPECT_FALSE(wizard.flow.Buttons().back);
    EXPECT_FALSE(wizard.targetControls.IsEnabled(CConsolidationTargetForm::kNameId));
    // Finish succeeds from the first page although the condition and key pages were never reached,
    // so their fields must already hold usable defaults.
    ASSERT_TRUE(wizard.flow.Finish());
    EXPECT_EQ(wizard.flow.Result(), 12325);
    EXPECT_EQ(wizard.fields.destinationKind, 0);
    EXPECT_TRUE(wizard.fields.pageCondition.isEmpty());
    EXPECT_EQ(wizard.fields.byPosition, 1);
}

TEST(ConsolidationWizard, ANewReportNeedsANameThatFitsTheCommand)
{
    TableWizard wizard;
    CFakeDialogControls& controls = wizard.targetControls;
    // The two ids form one radio group. Picking 1196 asks for a new report and enables the name
    // edit 1197, which is disabled at the start.
    controls.ClickRadio(wizard.target, {1195, 1196}, 1196);
    EXPECT_TRUE(controls.IsEnabled(1197));
    EXPECT_FALSE(wizard.flow.Next());
    EXPECT_EQ(controls.m_messages.Last(), QStringLiteral("汇总的新报表名称为输入"));
    EXPECT_EQ(controls.m_focus, 1197);
    // A double quote inside the name is refused with a different message from the one for a
    // missing name, and the wizard stays on this page.
    controls.m_controls[1197].text = QStringLiteral("汇总\"表");
    EXPECT_FALSE(wizard.flow.Next());
    EXPECT_EQ(controls.m_messages.Last(), QStringLiteral("无效的路径或文件名!"));
    controls.m_controls[1197].text = QStringLiteral("汇总表");
    ASSERT_TRUE(wizard.flow.Next());
    EXPECT_EQ(wizard.fields.destinationKind, 1);
    EXPECT_EQ(wizard.fields.newReportName, QStringLiteral("汇总表"));
    EXPECT_TRUE(wizard.flow.Buttons().back);
}

TEST(ConsolidationWizard, ConditionTermsAreComposedAndQuotedByKeyword)
{
    TableWizard wizard(KeywordOffers());
    ASSERT_TRUE(wizard.flow.Next());
    CFakeDialogControls& controls = wizard.conditionControls;
    EXPECT_EQ(controls.m_controls[1198].items,
              (QStringList{QStringLiteral("单位名称"), QStringLiteral("年"), QStringLiteral("部门")}));
    EXPECT_EQ(controls.m_controls[1199].items.size(), 6);

    // Field 0 is the unit name and field 2 the custom keyword. The value list is replaced on each
    // choice, not extended.
    controls.Choose(wizard.condition, 1198, 0);
    EXPECT_EQ(controls.m_controls[1200].items, (QStringList{QStringLiteral("北京公司"), QStringLiteral("上海公司")}));
    controls.Choose(wizard.condition, 1198, 2);
    EXPECT_EQ(controls.m_controls[1200].items, QStringList{QStringLiteral("7")});

    // A unit name is compared as text and gets quotes, while the year below is written bare:
    // 单位名称="北京公司" but 年>=2005.
    AddTerm(wizard.condition, controls, Step::TablePages, QStringLiteral("单位名称"), QStringLiteral("="),
            QStringLiteral("北京公司"));
    EXPECT_EQ(controls.m_controls[1203].text, QStringLiteral("单位名称=\"北京公司\""));
    // Button 1201 puts " AND " behind the first term, so that the next term continues the
    // condition.
    controls.Click(wizard.condition, 1201);
    AddTerm(wizard.condition, controls, Step::TablePages, QStringLiteral("年"), QStringLiteral(">="),
            QStringLiteral("2005"));
    EXPECT_EQ(controls.m_controls[1203].text, QStringLiteral("单位名称=\"北京公司\" AND 年>=2005"));

    // A quote within the value would end the quoted text early. The term is refused as a whole and
    // the condition composed so far stays as it was.
    AddTerm(wizard.condition, controls, Step::TablePages, QStringLiteral("单位名称"), QStringLiteral("="),
            QStringLiteral("北京\"公司"));
    EXPECT_EQ(controls.m_messages.Last(), QStringLiteral("条件值不能含有引号或换行！"));
    EXPECT_EQ(controls.m_controls[1203].text, QStringLiteral("单位名称=\"北京公司\" AND 年>=2005"));

    ASSERT_TRUE(wizard.flow.Next());
    EXPECT_EQ(wizard.fields.pageCondition, QStringLiteral("单位名称=\"北京公司\" AND 年>=2005"));
    EXPECT_FALSE(wizard.flow.Buttons().next);
}

TEST(ConsolidationWizard, NextWithAnEmptyConditionAddsTheChosenTerm)
{
    TableWizard wizard(KeywordOffers());
    ASSERT_TRUE(wizard.flow.Next());
    CFakeDialogControls& controls = wizard.conditionControls;
    // Entry 1 of the fields is 年, entry 3 of the relations is = and entry 1 of the years is 2005.
    // The add button is not pressed: Next itself composes 年=2005 because the condition is still
    // empty.
    controls.Choose(wizard.condition, 1198, 1);
    controls.Choose(wizard.condition, 1199, 3);
    controls.Choose(wizard.condition, 1200, 1);
    ASSERT_TRUE(wizard.flow.Next());
    EXPECT_EQ(wizard.fields.pageCondition, QStringLiteral("年=2005"));
}

TEST(ConsolidationWizard, KeysFollowTheVariableArea)
{
    // The default fields have no variable area. The key list then holds one notice instead of
    // keys.
    TableWizard none;
    ASSERT_TRUE(none.flow.Next());
    ASSERT_TRUE(none.flow.Next());
    CFakeDialogControls& controls = none.keyControls;
    EXPECT_EQ(controls.m_controls[1206].items, QStringList{QStringLiteral("不存在可变区！")});
    // Choosing to consolidate by key without picking one holds Finish back.
    controls.ClickRadio(none.key, {1205, 1207}, 1207);
    EXPECT_FALSE(none.flow.Finish());
    EXPECT_EQ(controls.m_messages.Last(), QStringLiteral("按关键字汇总！请选择关键值！"));
    // The notice can be picked like a key and its text is stored, but byPosition stays 1.
    controls.Choose(none.key, 1206, 0);
    ASSERT_TRUE(none.flow.Finish());
    EXPECT_EQ(none.fields.key, QStringLiteral("不存在可变区！"));
    EXPECT_EQ(none.fields.byPosition, 1);

    ConsolidationWizardFields rows;
    // Kind 1 names the three keys by letter, V_A to V_C. Kind 2, used in the next test, numbers
    // them from V_1.
    rows.varAreaKind = 1;
    rows.keyChoiceCount = 3;
    // The wizard takes its offers by value, so the results are in byKey.fields and rows stays
    // unchanged.
    TableWizard byKey(rows);
    ASSERT_TRUE(byKey.flow.Next());
    ASSERT_TRUE(byKey.flow.Next());
    EXPECT_EQ(byKey.keyControls.m_controls[1206].items,
              (QStringList{QStringLiteral("V_A"), QStringLiteral("V_B"), QStringLiteral("V_C")}));
    byKey.keyControls.ClickRadio(byKey.key, {1205, 1207}, 1207);
    byKey.keyControls.Choose(byKey.key, 1206, 0);
    // Leaving the key page backwards stores its choice as well, and with a real key byPosition
    // becomes 0.
    ASSERT_TRUE(byKey.flow.Back());
    EXPECT_EQ(byKey.fields.key, QStringLiteral("V_A"));
    EXPECT_EQ(byKey.fields.byPosition, 0);
}

TEST(ConsolidationWizard, TheVariableAreaWizardComposesBothConditions)
{
    ConsolidationWizardFields fields = KeywordOffers();
    fields.varAreaKind = 2;
    fields.keyChoiceCount = 25;
    // Both steps work on the same fields object but store into different members: pageCondition
    // for the pages, varAreaCondition for the rows.
    CConditionStepForm pages(fields, Step::VarAreaPages);
    CConditionStepForm rows(fields, Step::VarAreaRows);
    CFakeDialogControls pageControls, rowControls;
    CWizardFlow flow;
    flow.AddPage(pages, pageControls);
    flow.AddPage(rows, rowControls);
    flow.Start();
    EXPECT_FALSE(flow.Buttons().back);
    EXPECT_TRUE(flow.Buttons().next);
    // With no term chosen the condition may stay empty, and Next still goes on.
    ASSERT_TRUE(flow.Next());
    EXPECT_TRUE(fields.pageCondition.isEmpty());
    EXPECT_TRUE(flow.Buttons().back);
    EXPECT_FALSE(flow.Buttons().next);
    // 25 choices were announced, yet the list stops at 20.
    EXPECT_EQ(rowControls.m_controls[1022].items.size(), 20);
    EXPECT_EQ(rowControls.m_controls[1022].items.first(), QStringLiteral("V_1"));
    EXPECT_TRUE(rowControls.m_controls[1023].items.isEmpty());

    AddTerm(rows, rowControls, Step::VarAreaRows, QStringLiteral("V_2"), QStringLiteral(">"), QStringLiteral("100"));
    EXPECT_EQ(rowControls.m_controls[1000].text, QStringLiteral("V_2>100"));
    // Going back does not store the row condition. The text V_2>100 remains in its control, is
    // still there when the step is shown again, and reaches the fields at Finish.
    ASSERT_TRUE(flow.Back());
    EXPECT_TRUE(fields.varAreaCondition.isEmpty());
    ASSERT_TRUE(flow.Next());
    EXPECT_EQ(rowControls.m_controls[1000].text, QStringLiteral("V_2>100"));
    ASSERT_TRUE(flow.Finish());
    EXPECT_EQ(fields.varAreaCondition, QStringLiteral("V_2>100"));
}
