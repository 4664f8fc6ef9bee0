#pragma once
// The login of a desktop start: server, account set, year, user, password, date and language. OK composes
// the launch string in memory (CLoginForm); the password field is cleared when the dialog goes.
#include "app/startup/LocalLoginStore.h"
#include "app/startup/LoginForm.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QSpinBox;

class CLoginDlg : public QDialog
{
public:
    // `accountSets` fill the account-set list; `languages` the language list (ZH-CN first).
    CLoginDlg(const QList<CLocalLoginStore::AccountSet>& accountSets, const QStringList& languages,
              QWidget* parent = nullptr);
    ~CLoginDlg() override;

    void SetForm(const CLoginForm& form);
    CLoginForm Form() const;
    void accept() override;

private:
    QLineEdit* m_pServer;
    QComboBox* m_pAccountSet;
    QSpinBox* m_pYear;
    QLineEdit* m_pUser;
    QLineEdit* m_pPassword;
    QDateEdit* m_pDate;
    QComboBox* m_pLanguage;
    QLabel* m_pProblem;
    QString m_strFileToOpen;
};
