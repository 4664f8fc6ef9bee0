#include "dialogs/formula/CondValueDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/formula/StepButtons.h"

#include <QLabel>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CCondValueDlg::CCondValueDlg(CondValueFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("条件取值函数"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Label(QStringLiteral("函数格式：IFF(<逻辑表达式>,<条件真值>,<条件假值>)")));
    auto* edits = new QFormLayout;
    QLineEdit* condition = Ctl::Edit(CCondValueForm::kConditionId);
    condition->setMinimumWidth(280);
    edits->addRow(QStringLiteral("逻辑表达式："), condition);
    edits->addRow(QStringLiteral("条件真值："), Ctl::Edit(CCondValueForm::kTrueValueId));
    edits->addRow(QStringLiteral("条件假值："), Ctl::Edit(CCondValueForm::kFalseValueId));
    layout->addLayout(edits);
    layout->addLayout(StepButtonRow());
    StartForm();
}
