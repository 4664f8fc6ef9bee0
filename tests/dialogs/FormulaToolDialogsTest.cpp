// The Qt side of the formula tools: the wizard sheet's buttons and moves over real widgets.
#include "FakeDialogControls.h"
#include "WidgetTestSupport.h"

#include "dialogs/formula/TabHuiZongWizardSheet.h"
#include "dialogs/formula/VHuiZongWizardSheet.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class FormulaToolDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureApplication(); }

    template <class T>
    static T* Find(QWidget& root, int id)
    {
        // Uses the controls' own naming function, so ids are resolved the same way as in the code
        // under test. The result is null if no child has both that name and type T.
        return root.findChild<T*>(CWidgetControls::ObjectName(id));
    }

    CScriptedMessages m_messages;
};

} // namespace

TEST_F(FormulaToolDialogsTest, WizardButtonsStandInOrderWithTheirTexts)
{
    ConsolidationWizardFields fields;
    CTabHuiZongWizardSheet sheet(fields, m_messages);
    // Shown before anything is measured: children of a window that was never shown all report
    // isVisible() as false, so the check on button 3000 would prove nothing.
    sheet.show();
    QStringList texts;
    // Starts at -1 so that a first button at x = 0 still counts as further right; after that each
    // button must lie strictly to the right of the one before.
    int left = -1;
    for (int id : {2, 12323, 12324, 12325}) {
        QPushButton* button = sheet.Button(id);
        ASSERT_NE(button, nullptr);
        EXPECT_GT(button->x(), left) << id;
        left = button->x();
        texts << button->text();
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("取消"), QStringLiteral("上一步"), QStringLiteral("下一步"),
                                  QStringLiteral("完成")}));
    EXPECT_EQ(sheet.Button(12324)->x() - (sheet.Button(12323)->x() + sheet.Button(12323)->width()), 5);
    EXPECT_FALSE(sheet.Button(12323)->isEnabled());
    EXPECT_FALSE(sheet.Button(3000)->isVisible());
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("表页汇总 -- 三 步骤之 一 -- 汇总方向"));

    // Finishing on the first page is allowed: the sheet ends with the button's own id and the
    // fields hold the values of the untouched page.
    sheet.Button(12325)->click();
    EXPECT_EQ(sheet.result(), 12325);
    EXPECT_EQ(fields.destinationKind, 0);
    EXPECT_EQ(fields.byPosition, 1);
}

TEST_F(FormulaToolDialogsTest, WizardStepsMoveAndRefuseOverWidgets)
{
    ConsolidationWizardFields fields;
    // One keyword with one year is enough for the second page, whose field list and value list are
    // each expected to hold a single entry.
    fields.keywordFlags[ConsolidationWizardFields::Year] = true;
    fields.years = {QStringLiteral("2005")};
    CTabHuiZongWizardSheet sheet(fields, m_messages);
    sheet.show();
    Find<QAbstractButton>(sheet, 1196)->click();
    EXPECT_TRUE(Find<QLineEdit>(sheet, 1197)->isEnabled());
    // Choosing the new report enables its name edit, which is still empty, so Next must stay on
    // page 0 and show a message.
    sheet.Button(12324)->click();
    EXPECT_EQ(sheet.Flow().CurrentPage(), 0);
    EXPECT_EQ(m_messages.Last(), QStringLiteral("汇总的新报表名称为输入"));
    Find<QLineEdit>(sheet, 1197)->setText(QStringLiteral("汇总表"));
    sheet.Button(12324)->click();
    ASSERT_EQ(sheet.Flow().CurrentPage(), 1);
    EXPECT_TRUE(sheet.Button(12323)->isEnabled());

    QComboBox* field = Find<QComboBox>(sheet, 1198);
    ASSERT_EQ(field->count(), 1);
    // Selecting the row a combo box already shows emits no change signal. Going to -1 first makes
    // the step to 0 a real change, which the value list in 1200 depends on.
    field->setCurrentIndex(-1);
    field->setCurrentIndex(0);
    EXPECT_EQ(Find<QComboBox>(sheet, 1200)->count(), 1);
    Find<QComboBox>(sheet, 1199)->setCurrentIndex(3);
    Find<QComboBox>(sheet, 1200)->setCurrentIndex(0);
    // Joins the chosen field, operator and value into the condition: 年, row 3 of the operators and
    // 2005 give "年=2005".
    Find<QPushButton>(sheet, 1204)->click();
    EXPECT_EQ(Find<QLineEdit>(sheet, 1203)->text(), QStringLiteral("年=2005"));
    sheet.Button(12324)->click();
    ASSERT_EQ(sheet.Flow().CurrentPage(), 2);
    EXPECT_FALSE(sheet.Button(12324)->isEnabled());
    // The fields are read only after Finish has ended the sheet, and they must hold what was
    // entered on both earlier pages.
    sheet.Button(12325)->click();
    EXPECT_EQ(sheet.result(), 12325);
    EXPECT_EQ(fields.destinationKind, 1);
    EXPECT_EQ(fields.newReportName, QStringLiteral("汇总表"));
    EXPECT_EQ(fields.pageCondition, QStringLiteral("年=2005"));
}
