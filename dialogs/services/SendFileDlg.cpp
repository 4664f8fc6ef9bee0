/*
 * Lays out the send dialog and keeps its widgets in step with a session that owns the file list,
 * address and mode. Adding or removing files changes the session first, then ShowFiles rebuilds
 * the list and button states from it, so the widgets hold no file data of their own. Address edits
 * and mode choices are pushed straight into the session. Rows are drawn in session order, which
 * lets a row number stand for a file's position.
 */
#include "dialogs/services/SendFileDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/forms/MessageSeam.h"
#include "dialogs/services/TransferModeGroup.h"
#include "model/StringTable.h"

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kColumnHeading = 62321;  // "要发送的文件:"
constexpr int kAllFilesFilter = 62320;  // "所有文件(*.*)|*.*||"
constexpr int kColumnWidth = 250;

} // namespace

// `transfer` must not be null, since the session is built on `*m_transfer`. Members are
// initialised in declaration order, so m_transfer has to stay declared before m_session.
// `messages` is kept as a reference and must outlive the dialog.
CSendFileDlg::CSendFileDlg(std::unique_ptr<IMailTransfer> transfer, const CReportFileService& reports,
                           IMessageSeam& messages, QWidget* parent)
    : QDialog(parent), m_transfer(std::move(transfer)), m_session(*m_transfer, reports), m_messages(messages)
{
    setWindowTitle(QStringLiteral("文件传输_发送"));
    m_pList = Ctl::Named(new QTreeWidget, kListId);
    m_pList->setHeaderLabels({LoadResString(kColumnHeading)});
    m_pList->setColumnWidth(0, kColumnWidth);
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setMinimumSize(420, 220);
    m_pAddress = Ctl::Edit(kAddressId);

    QPushButton* choose = Ctl::Button(kChooseId, QStringLiteral("选择文件"));
    m_pRemove = Ctl::Button(kRemoveId, QStringLiteral("删除文件"));
    m_pSend = Ctl::Button(kSendId, QStringLiteral("发送"));
    QPushButton* exit = Ctl::Button(kExitId, QStringLiteral("退出"));
    connect(choose, &QPushButton::clicked, this, &CSendFileDlg::OnChooseFiles);
    connect(m_pRemove, &QPushButton::clicked, this, &CSendFileDlg::OnRemoveFiles);
    connect(m_pSend, &QPushButton::clicked, this, &CSendFileDlg::OnSend);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pAddress, &QLineEdit::textChanged, this, [this](const QString& text) { m_session.SetAddress(text); });

    auto* address = new QHBoxLayout;
    address->addWidget(Ctl::Label(QStringLiteral("地址:")));
    address->addWidget(m_pAddress, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {choose, m_pRemove, m_pSend, exit})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(m_pList, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(address);
    layout->addWidget(TransferModeGroup::Make(kFirstModeId, m_session.Mode(),
                                              [this](IMailTransfer::Mode mode) { OnModeChosen(mode); }));
    ShowFiles();
}

CSendFileDlg::~CSendFileDlg() = default;

void CSendFileDlg::AddFiles(const QStringList& paths)
{
    m_session.AddFiles(paths);
    ShowFiles();
}

void CSendFileDlg::OnChooseFiles()
{
    // The part before the first bar, "所有文件(*.*)", is already a complete Qt filter, because Qt
    // takes the pattern from the parentheses.
    const QString filter = LoadResString(kAllFilesFilter).section(u'|', 0, 0);
    // A native file dialog may change the process's working directory, so it is saved here and put
    // back afterwards to keep relative paths valid.
    const QString current = QDir::currentPath();
    const QStringList chosen = QFileDialog::getOpenFileNames(this, QString(), QString(), filter);
    QDir::setCurrent(current);
    AddFiles(chosen);
}

void CSendFileDlg::OnRemoveFiles()
{
    // Rows are collected from top to bottom, so they arrive in ascending order, and before
    // ShowFiles destroys the items that carry the selection.
    QList<int> rows;
    for (int row = 0; row < m_pList->topLevelItemCount(); ++row) {
        if (m_pList->topLevelItem(row)->isSelected())
            rows << row;
    }
    m_session.RemoveFiles(rows);
    ShowFiles();
}

void CSendFileDlg::OnModeChosen(IMailTransfer::Mode mode)
{
    m_session.SetMode(mode);
    m_pAddress->setEnabled(m_session.AddressEnabled());
}

void CSendFileDlg::OnSend()
{
    // Send returns 0 when there is nothing to tell, otherwise the string-table id of the message.
    if (const int message = m_session.Send())
        m_messages.Tell(LoadResString(message));
    activateWindow();
    raise();
}

void CSendFileDlg::ShowFiles()
{
    m_pList->clear();
    for (const QString& path : m_session.Files())
        m_pList->addTopLevelItem(new QTreeWidgetItem({path}));
    // Both buttons follow the same CanSend state, so every change to the file list has to end
    // here.
    m_pSend->setEnabled(m_session.CanSend());
    m_pRemove->setEnabled(m_session.CanSend());
}
