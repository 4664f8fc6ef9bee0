#include "dialogs/format/FormatPasswordDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CFormatPasswordDlg::CFormatPasswordDlg(const FormatPasswordRequest& request, QString& password,
                                       IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(request, password)
{
    setWindowTitle(QStringLiteral("验证格式口令"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Label(QStringLiteral("请输入格式口令:"), CFormatPasswordForm::kPromptId));
    QLineEdit* edit = Ctl::PasswordEdit(CFormatPasswordForm::kPasswordId);
    edit->setMinimumWidth(220);
    layout->addWidget(edit);
    layout->addLayout(OkCancelRow());
    StartForm();
}
