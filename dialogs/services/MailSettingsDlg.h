#pragma once
// The mail settings: the servers of e-mail out and in, the sender, the login and the file of its password,
// the certificate authorities, the senders whose mail is taken and the folder of the disk-file transfer.
#include "services/MailSettingsStore.h"

#include <QDialog>

class QLineEdit;

class CMailSettingsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CMailSettingsDlg(const MailAccountSettings& settings, QWidget* parent = nullptr);

    MailAccountSettings Settings() const;

private:
    QLineEdit* AddEdit(class QFormLayout& form, const QString& label, const QString& text);

    QLineEdit* m_pSmtpUrl = nullptr;
    QLineEdit* m_pImapUrl = nullptr;
    QLineEdit* m_pSender = nullptr;
    QLineEdit* m_pUser = nullptr;
    QLineEdit* m_pPasswordFile = nullptr;
    QLineEdit* m_pCaFile = nullptr;
    QLineEdit* m_pAllowedSenders = nullptr;
    QLineEdit* m_pDiskFolder = nullptr;
};
