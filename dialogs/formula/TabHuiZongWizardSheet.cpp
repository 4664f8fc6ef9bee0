/*
 * Builds the three pages of the table-page consolidation wizard and hands them to CWizardSheet,
 * which does the moving between them. Each page is a form paired with a body widget, and the two
 * meet only through the control ids. All three forms are given the same fields object, so the
 * choices of every step end up in one place.
 */
#include "dialogs/formula/TabHuiZongWizardSheet.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/formula/PageConditionBuilder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace {

QWidget* TargetBody()
{
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    grid->addWidget(Ctl::Radio(CConsolidationTargetForm::kLastPageId, QStringLiteral("汇总到本表的最后一张表页")), 0, 0, 1, 2);
    grid->addWidget(Ctl::Radio(CConsolidationTargetForm::kNewReportId, QStringLiteral("汇总到新的报表，报表名：")), 1, 0);
    grid->addWidget(Ctl::Edit(CConsolidationTargetForm::kNameId), 1, 1);
    return body;
}

// The first radio spans both columns; the second shares its row with the key list, which is
// created empty here.
QWidget* KeyBody()
{
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    grid->addWidget(Ctl::Radio(CConsolidationKeyForm::kByPositionId, QStringLiteral("按物理位置汇总")), 0, 0, 1, 2);
    grid->addWidget(Ctl::Radio(CConsolidationKeyForm::kByKeyId, QStringLiteral("按关键值汇总，关键值为")), 1, 0);
    QComboBox* keys = Ctl::Combo(CConsolidationKeyForm::kKeyListId);
    keys->setMinimumWidth(120);
    grid->addWidget(keys, 1, 1);
    return body;
}

} // namespace

// Pages are added in the body because the forms are members, built only after the base. The order
// of the AddPage calls is the order of the steps.
CTabHuiZongWizardSheet::CTabHuiZongWizardSheet(ConsolidationWizardFields& fields, IMessageSeam& messages,
                                               QWidget* parent)
    : CWizardSheet(messages, parent), m_target(fields), m_condition(fields, CConditionStepForm::Step::TablePages),
      m_key(fields)
{
    AddPage(m_target,
            WizardPage({QStringLiteral("表页汇总将把数据做立体方向的叠加，您可以选择把汇总结果保存在当前报表的最后一张"
                                       "表页上，或者保存在另一个新的报表文件中。")},
                       TargetBody()),
            QStringLiteral("表页汇总 -- 三 步骤之 一 -- 汇总方向"));
    // The builder takes its ids from the same Step that m_condition was constructed with; with
    // another Step the form would not find its controls.
    AddPage(m_condition,
            WizardPage({QStringLiteral("如果要汇总报表中所有的表页，请直接点取“下一步”按钮。如果只汇总报表中的部分表页，"
                                       "请在下面定义表页汇总条件。")},
                       new CPageConditionBuilder(CConditionStepForm::IdsOf(CConditionStepForm::Step::TablePages),
                                                 QStringLiteral("表页汇总条件"), QStringLiteral("表页汇总条件编辑框："))),
            QStringLiteral("表页汇总 -- 三步骤之二 -- 汇总条件"));
    AddPage(m_key,
            WizardPage({QStringLiteral("报表中的可变区可以按物理位置直接汇总，或者按某一列（或一行）为关键值汇总。")},
                       KeyBody()),
            QStringLiteral("表页汇总 -- 三步骤之三 -- 汇总位置 "));
}
