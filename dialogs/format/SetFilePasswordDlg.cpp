#include "dialogs/format/SetFilePasswordDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CSetFilePasswordDlg::CSetFilePasswordDlg(SetFilePasswordFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    using Form = CSetFilePasswordForm;
    setWindowTitle(QStringLiteral("设置文件口令"));
    auto* rows = new QFormLayout;
    rows->addRow(QStringLiteral("口令"), Ctl::PasswordEdit(Form::kCurrentId));
    rows->addRow(QStringLiteral("新口令"), Ctl::PasswordEdit(Form::kNewId));
    rows->addRow(QStringLiteral("确认新口令"), Ctl::PasswordEdit(Form::kConfirmId));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(OkCancelRow());
    StartForm();
}
