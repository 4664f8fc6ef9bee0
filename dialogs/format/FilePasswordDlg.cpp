/*
 * Shows a file name and asks for its password in a field made by Ctl::PasswordEdit.
 */
#include "dialogs/format/FilePasswordDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The form is given the caller's password string by name, next to the constant request.
CFilePasswordDlg::CFilePasswordDlg(const FilePasswordRequest& request, QString& password, IMessageSeam& messages,
                                   QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(request, password)
{
    setWindowTitle(QStringLiteral("文件口令"));
    auto* rows = new QFormLayout;
    // The file name label starts empty and carries an id, so its text can be set later.
    rows->addRow(QStringLiteral("文件名:"), Ctl::Label(QString(), CFilePasswordForm::kFileNameId));
    QLineEdit* edit = Ctl::PasswordEdit(CFilePasswordForm::kPasswordId);
    edit->setMinimumWidth(260);
    rows->addRow(QStringLiteral("口令:"), edit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(OkCancelRow());
    StartForm();
}
