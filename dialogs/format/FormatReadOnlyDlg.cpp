#include "dialogs/format/FormatReadOnlyDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

CFormatReadOnlyDlg::CFormatReadOnlyDlg(ReadOnlySettingsFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("格式只读设置"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Label(QStringLiteral("取消只读时使用的密码")));
    layout->addWidget(Ctl::PasswordEdit(CFormatReadOnlyForm::kPassword));
    layout->addWidget(Ctl::Label(QStringLiteral("只读时允许用户进行以下操作")));
    QListWidget* operations = Ctl::List(CFormatReadOnlyForm::kOperations);
    operations->setMinimumSize(260, 150);
    layout->addWidget(operations);
    layout->addWidget(Ctl::Check(CFormatReadOnlyForm::kFormatPassword, QStringLiteral("对于没有只读功能的版本作为格式密码")));
    layout->addLayout(OkCancelRow());
    StartForm();
}
