/*
 * Builds the argument dialog of SUBSTR: three edits and the step buttons, tied by their control
 * ids to the form that the base class is given.
 */
#include "dialogs/formula/SubstrArgDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/formula/StepButtons.h"

#include <QLabel>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

// Bases are built before members, so CFormDialog receives a reference to an m_form not yet
// constructed; StartForm() waits until the form and controls exist.
CSubstrArgDlg::CSubstrArgDlg(SubstrFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("取子串函数："));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Label(QStringLiteral("函数格式:SUBSTR(<字符串>,<起始位置>[,<长度>])")));
    auto* edits = new QFormLayout;
    QLineEdit* string = Ctl::Edit(CSubstrArgForm::kStringId);
    string->setMinimumWidth(260);
    edits->addRow(QStringLiteral("字符串表达式："), string);
    edits->addRow(QStringLiteral("起始位置："), Ctl::Edit(CSubstrArgForm::kStartId));
    edits->addRow(QStringLiteral("长度："), Ctl::Edit(CSubstrArgForm::kLengthId));
    layout->addLayout(edits);
    layout->addLayout(StepButtonRow());
    StartForm();
}
