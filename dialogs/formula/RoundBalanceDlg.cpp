/*
 * Edits the rounding-balance settings of a table: target name, range, number of digits and the
 * balance formulas. The constructor only arranges the controls, and m_form exchanges their content
 * with the caller's fields.
 */
#include "dialogs/formula/RoundBalanceDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CRoundBalanceDlg::CRoundBalanceDlg(RoundingFormulaFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("舍位平衡公式"));
    auto* form = new QFormLayout;
    QLineEdit* target = Ctl::Edit(CRoundBalanceForm::kTargetId);
    target->setMinimumWidth(300);
    form->addRow(QStringLiteral("舍位表名："), target);
    form->addRow(QStringLiteral("舍位范围："), Ctl::Edit(CRoundBalanceForm::kRangeId));
    form->addRow(QStringLiteral("舍位位数："), Ctl::Edit(CRoundBalanceForm::kDigitsId));
    // The formulas need several lines, so this is a plain text editor, which gets its control id
    // through Ctl::Named.
    auto* formulas = Ctl::Named(new QPlainTextEdit, CRoundBalanceForm::kFormulasId);
    formulas->setMinimumHeight(160);
    form->addRow(QStringLiteral("平衡公式："), formulas);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // The caption differs, but the button carries the usual kOk id, so finishing counts as OK.
    QPushButton* finish = Ctl::Button(DialogResult::kOk, QStringLiteral("完成"));
    buttons->addWidget(finish);
    buttons->addWidget(Ctl::Button(DialogResult::kCancel, QStringLiteral("取消")));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    StartForm();
}
