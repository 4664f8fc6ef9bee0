/*
 * Builds the two condition pages of the variable-area consolidation wizard from one form class and
 * one builder class; only the Step differs, and it selects the control ids.
 */
#include "dialogs/formula/VHuiZongWizardSheet.h"

#include "dialogs/formula/PageConditionBuilder.h"

using Step = CConditionStepForm::Step;

// m_pages is this class's own form for the first step, not the private page list of the same name
// in CWizardSheet. The Step given to each form must match the one given to IdsOf for its page.
CVHuiZongWizardSheet::CVHuiZongWizardSheet(ConsolidationWizardFields& fields, IMessageSeam& messages,
                                           QWidget* parent)
    : CWizardSheet(messages, parent), m_pages(fields, Step::VarAreaPages), m_rows(fields, Step::VarAreaRows)
{
    AddPage(m_pages,
            WizardPage({QStringLiteral("可变区汇总将把本表页可变区中的数据相加，汇总结果保存在本表页可变区的最后一行（或"
                                       "一列）。"),
                        QStringLiteral("如果要对当前表页作可变区汇总，请直接点取“下一步”按钮。")},
                       new CPageConditionBuilder(CConditionStepForm::IdsOf(Step::VarAreaPages),
                                                 QStringLiteral("表页汇总条件"), QStringLiteral("表页汇总条件编辑框："))),
            QStringLiteral("可变区汇总 -- 二步骤之一 -- 表页汇总条件"));
    AddPage(m_rows,
            WizardPage({QStringLiteral("如果要汇总整个可变区，请直接点取“完成”按钮。如果只汇总可变区中满足条件的的部分，"
                                       "请在下面定义可变区汇总条件。")},
                       new CPageConditionBuilder(CConditionStepForm::IdsOf(Step::VarAreaRows),
                                                 QStringLiteral("可变区汇总条件"), QStringLiteral("可变区汇总条件编辑框："))),
            QStringLiteral("可变区汇总 -- 二步骤之二 -- 可变区汇总条件"));
}
