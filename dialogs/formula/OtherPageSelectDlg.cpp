/*
 * Collects the two arguments of SELECT, an area and a page condition, for the function wizard. The
 * edits carry the ids that m_form knows, and the shared step buttons end the dialog. StartForm
 * runs last, once the edits and buttons are in place.
 */
#include "dialogs/formula/OtherPageSelectDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/formula/StepButtons.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

COtherPageSelectDlg::COtherPageSelectDlg(OtherPageFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("本表他页取数函数"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Label(QStringLiteral("函数格式：SELECT(<区域>,<页面筛选条件>)")));
    auto* edits = new QFormLayout;
    QLineEdit* area = Ctl::Edit(COtherPageSelectForm::kAreaId);
    area->setMinimumWidth(260);
    edits->addRow(QStringLiteral("区域："), area);
    edits->addRow(QStringLiteral("页面筛选条件："), Ctl::Edit(COtherPageSelectForm::kPageConditionId));
    layout->addLayout(edits);
    layout->addLayout(StepButtonRow());
    StartForm();
}
