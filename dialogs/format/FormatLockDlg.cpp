#include "dialogs/format/FormatLockDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CFormatLockDlg::CFormatLockDlg(QString& password, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(password)
{
    setWindowTitle(QStringLiteral("格式加锁"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("新口令:"), Ctl::PasswordEdit(CFormatLockForm::kPasswordId));
    fields->addRow(QStringLiteral("确认口令:"), Ctl::PasswordEdit(CFormatLockForm::kConfirmationId));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(OkCancelRow());
    StartForm();
}
