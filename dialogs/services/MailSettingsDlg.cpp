/*
 * Shows a MailAccountSettings in a row of edits and builds a new one from them on request.
 * Settings() reads the widgets, so it has to be called while the dialog still exists. It returns
 * the edited texts after Cancel as well, so the caller must look at the dialog's result first.
 * Nothing is stored or validated here.
 */
#include "dialogs/services/MailSettingsDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QLineEdit>
#include <QVBoxLayout>

CMailSettingsDlg::CMailSettingsDlg(const MailAccountSettings& settings, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("邮件设置"));
    auto* form = new QFormLayout;
    m_pSmtpUrl = AddEdit(*form, QStringLiteral("发送服务器 (SMTP):"), settings.smtpUrl);
    m_pImapUrl = AddEdit(*form, QStringLiteral("接收服务器 (IMAP):"), settings.imapUrl);
    m_pSender = AddEdit(*form, QStringLiteral("发件人地址:"), settings.sender);
    m_pUser = AddEdit(*form, QStringLiteral("登录用户:"), settings.user);
    // The field takes the path of a file; the password itself isn't entered here.
    m_pPasswordFile = AddEdit(*form, QStringLiteral("密码文件:"), settings.passwordFile);
    m_pPasswordFile->setPlaceholderText(QStringLiteral("空: 每次运行时询问密码"));
    m_pCaFile = AddEdit(*form, QStringLiteral("证书颁发机构文件:"), settings.caFile);
    m_pCaFile->setPlaceholderText(QStringLiteral("空: 系统的证书"));
    m_pAllowedSenders = AddEdit(*form, QStringLiteral("接收其邮件的发件人:"), settings.allowedSenders);
    m_pAllowedSenders->setPlaceholderText(QStringLiteral("以 ; 分隔"));
    m_pDiskFolder = AddEdit(*form, QStringLiteral("磁盘文件目录:"), settings.diskFolder);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QLineEdit* CMailSettingsDlg::AddEdit(QFormLayout& form, const QString& label, const QString& text)
{
    // The edit has no parent until the constructor adds the form to the dialog's layout, which
    // makes the dialog its owner.
    auto* edit = new QLineEdit(text);
    edit->setMinimumWidth(320);
    form.addRow(label, edit);
    return edit;
}

MailAccountSettings CMailSettingsDlg::Settings() const
{
    MailAccountSettings settings;
    // Trimming turns " /etc/ca.pem " into "/etc/ca.pem" and a field of spaces into an empty one,
    // which matters where a placeholder gives empty a meaning.
    settings.smtpUrl = m_pSmtpUrl->text().trimmed();
    settings.imapUrl = m_pImapUrl->text().trimmed();
    settings.sender = m_pSender->text().trimmed();
    // The login name is the one field taken exactly as typed, outer spaces included.
    settings.user = m_pUser->text();
    settings.passwordFile = m_pPasswordFile->text().trimmed();
    settings.caFile = m_pCaFile->text().trimmed();
    settings.allowedSenders = m_pAllowedSenders->text().trimmed();
    settings.diskFolder = m_pDiskFolder->text().trimmed();
    return settings;
}
