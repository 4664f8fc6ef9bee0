/*
 * Collects the two arguments of ROUND, a numeric expression and a number of decimals, as a step of
 * the function wizard. Both are plain edits that m_form ties to the caller's RoundFields; this
 * class checks nothing itself. StartForm comes after the layout, when both edits exist.
 */
#include "dialogs/formula/RoundArgDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/formula/StepButtons.h"

#include <QLabel>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CRoundArgDlg::CRoundArgDlg(RoundFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("数学函数——ROUND"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Label(QStringLiteral("函数格式:ROUND(<数值表达式>,<小数位数>)")));
    layout->addWidget(Ctl::Label(QStringLiteral("函数说明:按指定的小数位数四舍五入")));
    auto* edits = new QFormLayout;
    QLineEdit* number = Ctl::Edit(CRoundArgForm::kNumberId);
    number->setMinimumWidth(260);
    edits->addRow(QStringLiteral("数值表达式："), number);
    edits->addRow(QStringLiteral("小数位数："), Ctl::Edit(CRoundArgForm::kDecimalsId));
    layout->addLayout(edits);
    layout->addLayout(StepButtonRow());
    StartForm();
}
