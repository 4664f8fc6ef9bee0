/*
 * Arranges two comparisons, each of keyword, relation and value, in a three-column grid with the
 * AND/OR boxes between them. All six combos and both boxes are bound to the form by id.
 */
#include "dialogs/format/DefineCondDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CDefineCondDlg::CDefineCondDlg(ConditionFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    using Form = CDefineCondForm;
    setWindowTitle(QStringLiteral("定义条件"));
    auto* grid = new QGridLayout;
    grid->addWidget(Ctl::Label(QStringLiteral("关键字")), 0, 0);
    grid->addWidget(Ctl::Label(QStringLiteral("关系")), 0, 1);
    grid->addWidget(Ctl::Label(QStringLiteral("值")), 0, 2);
    grid->addWidget(Ctl::Combo(Form::kLeft1Id), 1, 0);
    grid->addWidget(Ctl::Combo(Form::kRelation1Id), 1, 1);
    // The value combos are the two created with the extra true argument; keep the pair alike.
    grid->addWidget(Ctl::Combo(Form::kRight1Id, true), 1, 2);
    auto* join = new QHBoxLayout;
    // Check boxes, unlike radio buttons, can both be off, which leaves room for a single
    // comparison. Qt does not make them exclusive, and nothing here does either.
    join->addWidget(Ctl::Check(Form::kAndId, QStringLiteral("并且")));
    join->addWidget(Ctl::Check(Form::kOrId, QStringLiteral("或者")));
    join->addStretch(1);
    // Row 2, spanning one row and all three columns.
    grid->addLayout(join, 2, 0, 1, 3);
    grid->addWidget(Ctl::Combo(Form::kLeft2Id), 3, 0);
    grid->addWidget(Ctl::Combo(Form::kRelation2Id), 3, 1);
    grid->addWidget(Ctl::Combo(Form::kRight2Id, true), 3, 2);
    grid->setColumnMinimumWidth(0, 110);
    grid->setColumnMinimumWidth(2, 150);
    grid->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(OkCancelRow());
    StartForm();
}
