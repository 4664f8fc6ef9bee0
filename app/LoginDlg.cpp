/*
 * Collects the login data in widgets and hands it over as a CLoginForm. SetForm fills the widgets
 * and Form reads them back, so a form can make the round trip, with the file to open carried along
 * unseen. OK runs accept, which builds the form, asks it for a problem and closes only when there
 * is none.
 */
#include "app/LoginDlg.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 9999;
constexpr int kMinimumWidth = 320;

} // namespace

CLoginDlg::CLoginDlg(const QList<CLocalLoginStore::AccountSet>& accountSets, const QStringList& languages,
                     QWidget* parent)
    : QDialog(parent)
    , m_pServer(new QLineEdit(this))
    , m_pAccountSet(new QComboBox(this))
    , m_pYear(new QSpinBox(this))
    , m_pUser(new QLineEdit(this))
    , m_pPassword(new QLineEdit(this))
    , m_pDate(new QDateEdit(this))
    , m_pLanguage(new QComboBox(this))
    , m_pProblem(new QLabel(this))
{
    setWindowTitle(QStringLiteral("登录ZAQ报表"));
    m_pServer->setObjectName(QStringLiteral("server"));
    m_pAccountSet->setObjectName(QStringLiteral("accountSet"));
    m_pAccountSet->setEditable(true);
    // The visible text is "[number]name", while the bare number is kept as item data for SetForm
    // and Form to use.
    for (const CLocalLoginStore::AccountSet& set : accountSets)
        m_pAccountSet->addItem(QStringLiteral("[%1]%2").arg(set.number, set.name), set.number);
    m_pYear->setObjectName(QStringLiteral("year"));
    m_pYear->setRange(kFirstYear, kLastYear);
    m_pUser->setObjectName(QStringLiteral("user"));
    m_pPassword->setObjectName(QStringLiteral("password"));
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pDate->setObjectName(QStringLiteral("date"));
    m_pDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_pDate->setCalendarPopup(true);
    m_pLanguage->setObjectName(QStringLiteral("language"));
    m_pLanguage->addItems(languages);
    m_pProblem->setObjectName(QStringLiteral("problem"));
    m_pProblem->setStyleSheet(QStringLiteral("color: #b00000"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("服务器:"), m_pServer);
    fields->addRow(QStringLiteral("账套:"), m_pAccountSet);
    fields->addRow(QStringLiteral("会计年度:"), m_pYear);
    fields->addRow(QStringLiteral("操作员:"), m_pUser);
    fields->addRow(QStringLiteral("口令:"), m_pPassword);
    fields->addRow(QStringLiteral("操作日期:"), m_pDate);
    fields->addRow(QStringLiteral("语言:"), m_pLanguage);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CLoginDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CLoginDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_pProblem);
    layout->addWidget(buttons);
    setMinimumWidth(kMinimumWidth);
    // Comes last because it needs the filled lists and the year range; setting a year before the
    // range would clamp it to the spin box's defaults.
    SetForm(CLoginForm());
}

CLoginDlg::~CLoginDlg()
{
    m_pPassword->clear();
}

void CLoginDlg::SetForm(const CLoginForm& form)
{
    m_pServer->setText(form.server);
    // A listed number selects its entry, an unlisted one is written into the edit field, and an
    // empty one leaves the field as it is.
    const int listed = m_pAccountSet->findData(form.accountSet);
    if (listed >= 0)
        m_pAccountSet->setCurrentIndex(listed);
    else if (!form.accountSet.isEmpty())
        m_pAccountSet->setEditText(form.accountSet);
    // The spin box clamps to its range, so a year of 0 shows as 1900.
    m_pYear->setValue(form.year);
    m_pUser->setText(form.user);
    m_pPassword->setText(form.password);
    m_pDate->setDate(form.date);
    const int language = m_pLanguage->findText(form.language);
    if (language >= 0)
        m_pLanguage->setCurrentIndex(language);
    m_strFileToOpen = form.fileToOpen;
}

CLoginForm CLoginDlg::Form() const
{
    CLoginForm form;
    form.server = m_pServer->text().trimmed();
    // An editable combo box keeps its current index while other text is typed, so the index counts
    // only if its text still matches. With "[001]Main" selected the form gets "001"; after typing
    // "002" over it, the form gets "002".
    const int index = m_pAccountSet->currentIndex();
    const bool listed = index >= 0 && m_pAccountSet->itemText(index) == m_pAccountSet->currentText();
    form.accountSet = listed ? m_pAccountSet->itemData(index).toString() : m_pAccountSet->currentText().trimmed();
    form.year = m_pYear->value();
    // User and password are taken as typed, spaces included, unlike the server.
    form.user = m_pUser->text();
    form.password = m_pPassword->text();
    form.date = m_pDate->date();
    form.language = m_pLanguage->currentText();
    form.fileToOpen = m_strFileToOpen;
    return form;
}

void CLoginDlg::accept()
{
    // An empty problem also wipes the message of an earlier attempt.
    const QString problem = Form().Problem();
    m_pProblem->setText(problem);
    if (problem.isEmpty())
        QDialog::accept();
}
