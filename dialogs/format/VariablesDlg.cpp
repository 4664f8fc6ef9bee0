/*
 * Shows defined variables for reading: a name list on the left, the type and value on the right,
 * with OK as the single button. The fields come in as const, and both edits are read-only.
 */
#include "dialogs/format/VariablesDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CVariablesDlg::CVariablesDlg(const VariablesFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("定义的变量"));
    QListWidget* names = Ctl::List(CVariablesForm::kNamesId);
    names->setMinimumSize(160, 160);
    auto* details = new QGridLayout;
    details->addWidget(Ctl::Label(QStringLiteral("类型：")), 0, 0);
    QLineEdit* type = Ctl::Edit(CVariablesForm::kTypeId);
    type->setReadOnly(true);
    details->addWidget(type, 0, 1);
    details->addWidget(Ctl::Label(QStringLiteral("变量值：")), 1, 0);
    QLineEdit* value = Ctl::Edit(CVariablesForm::kValueId);
    value->setReadOnly(true);
    value->setMinimumWidth(200);
    details->addWidget(value, 1, 1);
    // Row 2 holds nothing; its stretch takes the spare height, so the two edits stay together at
    // the top beside the taller list.
    details->setRowStretch(2, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(names);
    top->addLayout(details);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok = Ctl::Button(DialogResult::kOk, QStringLiteral("确定"));
    // Lets Enter press this button.
    ok->setDefault(true);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    StartForm();
}
