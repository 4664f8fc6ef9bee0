#include "dialogs/format/FindDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// One condition: field, relation and value side by side.
QGroupBox* ConditionGroup(const QString& title, int fieldId, int relationId, int valueId)
{
    QGroupBox* group = Ctl::Group(0, title);
    auto* grid = new QGridLayout(group);
    grid->addWidget(Ctl::Label(QStringLiteral("字段")), 0, 0);
    grid->addWidget(Ctl::Label(QStringLiteral("关系")), 0, 1);
    grid->addWidget(Ctl::Label(QStringLiteral("值")), 0, 2);
    grid->addWidget(Ctl::Combo(fieldId, true), 1, 0);
    grid->addWidget(Ctl::Combo(relationId), 1, 1);
    grid->addWidget(Ctl::Combo(valueId, true), 1, 2);
    grid->setColumnMinimumWidth(0, 110);
    grid->setColumnMinimumWidth(2, 150);
    grid->setColumnStretch(2, 1);
    return group;
}
} // namespace

CFindDlg::CFindDlg(const FindFields& fields, CFindForm::Runner run, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields, std::move(run))
{
    using Form = CFindForm;
    setWindowTitle(QStringLiteral("查找"));
    auto* scope = new QHBoxLayout;
    scope->addWidget(Ctl::Label(QStringLiteral("查找范围：")));
    scope->addWidget(Ctl::Radio(Form::kPagesId, QStringLiteral("表页")));
    scope->addWidget(Ctl::Radio(Form::kVarAreaId, QStringLiteral("可变区")));
    scope->addStretch(1);
    auto* join = new QHBoxLayout;
    join->addWidget(Ctl::Check(Form::kAndId, QStringLiteral("并且")));
    join->addWidget(Ctl::Check(Form::kOrId, QStringLiteral("或者")));
    join->addStretch(1);
    auto* conditions = new QVBoxLayout;
    conditions->addLayout(scope);
    conditions->addWidget(ConditionGroup(QStringLiteral("查找内容"), Form::kField1Id, Form::kRelation1Id,
                                         Form::kValue1Id));
    conditions->addLayout(join);
    conditions->addWidget(ConditionGroup(QStringLiteral("查找条件"), Form::kField2Id, Form::kRelation2Id,
                                         Form::kValue2Id));
    auto* buttons = new QVBoxLayout;
    QPushButton* find = Ctl::Button(DialogResult::kOk, QStringLiteral("查找"));
    find->setDefault(true);
    buttons->addWidget(find);
    buttons->addWidget(Ctl::Button(Form::kNextId, QStringLiteral("下一个")));
    buttons->addWidget(Ctl::Button(DialogResult::kCancel, QStringLiteral("取消")));
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(conditions, 1);
    layout->addLayout(buttons);
    StartForm();
}
