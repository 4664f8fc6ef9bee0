/*
 * Shows the window for receiving files and leaves the work to a CFileAcceptSession over the given
 * transfer. A click on "接收" copies the folder and the source into the session, runs Receive with
 * callbacks that put its questions to the user, and lists the targets it returns. The transfer
 * mode takes another path: its button group passes it to the session through a callback.
 */
#include "dialogs/services/AcceptFileDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/forms/MessageSeam.h"
#include "dialogs/services/TransferModeGroup.h"
#include "model/StringTable.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kWaitingHeading = 62329;   // "等待接收文件"
constexpr int kReceivedHeading = 62322;  // "接收文件"
constexpr int kChooseFolderTitle = 62331;
constexpr int kAllFilesFilter = 62326;
// The order matters: the position in this list, 0 or 1, is what the session gets as the file
// source, not the string id.
constexpr int kSources[] = {62613, 63177};
constexpr int kColumnWidth = 500;

} // namespace

// The dialog takes over the transfer and the session works on it by reference, so m_transfer has
// to be initialised before m_session; the order of declaration in the class decides that, not this
// list.
CAcceptFileDlg::CAcceptFileDlg(std::unique_ptr<IMailTransfer> transfer, IMessageSeam& messages, QWidget* parent)
    : QDialog(parent), m_transfer(std::move(transfer)), m_session(*m_transfer), m_messages(messages)
{
    setWindowTitle(QStringLiteral("文件传输_接收"));
    m_pList = Ctl::Named(new QTreeWidget, kListId);
    m_pList->setHeaderLabels({LoadResString(kWaitingHeading)});
    m_pList->setColumnWidth(0, kColumnWidth);
    m_pList->setRootIsDecorated(false);
    m_pList->setMinimumSize(520, 220);
    m_pFolder = Ctl::Edit(kFolderId);
    m_pFolder->setText(QDir::toNativeSeparators(QDir::currentPath()));
    m_pSource = Ctl::Combo(kSourceId);
    for (const int source : kSources)
        m_pSource->addItem(LoadResString(source));
    m_pSource->setCurrentIndex(0);

    QPushButton* saveTo = Ctl::Button(kSaveToId, QStringLiteral("保存到"));
    QPushButton* accept = Ctl::Button(kAcceptId, QStringLiteral("接收"));
    QPushButton* exit = Ctl::Button(kExitId, QStringLiteral("退出"));
    connect(saveTo, &QPushButton::clicked, this, &CAcceptFileDlg::OnSaveTo);
    connect(accept, &QPushButton::clicked, this, &CAcceptFileDlg::OnAccept);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);

    auto* folder = new QHBoxLayout;
    folder->addWidget(m_pFolder, 1);
    folder->addWidget(saveTo);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_pSource);
    buttons->addWidget(accept);
    buttons->addWidget(exit);
    buttons->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(m_pList, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(folder);
    layout->addWidget(TransferModeGroup::Make(kFirstModeId, IMailTransfer::Email,
                                              [this](IMailTransfer::Mode mode) { m_session.SetMode(mode); }));
}

CAcceptFileDlg::~CAcceptFileDlg() = default;

// A cancelled choice returns an empty string, and the folder already entered then stays.
void CAcceptFileDlg::OnSaveTo()
{
    const QString folder = QFileDialog::getExistingDirectory(this, LoadResString(kChooseFolderTitle), m_pFolder->text());
    if (!folder.isEmpty())
        m_pFolder->setText(QDir::toNativeSeparators(folder));
}

void CAcceptFileDlg::OnAccept()
{
    // Empties the list before the transfer starts, so that results of an earlier run are not taken
    // for new ones.
    ShowReceived({});
    // The edit shows native separators while Qt paths use '/', so on Windows "D:\in" goes to the
    // session as "D:/in". The text is read at each click, so a folder typed by hand counts as
    // well.
    m_session.SetSaveFolder(QDir::fromNativeSeparators(m_pFolder->text()));
    m_session.SetFileSource(m_pSource->currentIndex());
    // These callbacks keep the session free of windows: it asks through them, and the dialog
    // answers with message boxes or a file dialog.
    CFileAcceptSession::Answers answers;
    answers.mayOverwrite = [this](const QString& target) {
        return m_messages.AskYes(QDir::toNativeSeparators(target) + LoadResString(CFileAcceptSession::kAlreadyExists));
    };
    answers.otherName = [this](const QString& target) { return ChooseOtherName(target); };
    answers.showMessage = [this](const QString& text) { m_messages.Tell(text); };
    ShowReceived(m_session.Receive(answers));
    // Brings the dialog back to the front, since the questions may have opened other windows over
    // it.
    activateWindow();
    raise();
}

// Replaces the whole list and changes the heading from waiting to received, even when there are no
// targets.
void CAcceptFileDlg::ShowReceived(const QStringList& targets)
{
    m_pList->clear();
    m_pList->setHeaderLabels({LoadResString(kReceivedHeading)});
    m_pList->setColumnWidth(0, kColumnWidth);
    for (const QString& target : targets)
        m_pList->addTopLevelItem(new QTreeWidgetItem({QDir::toNativeSeparators(target)}));
}

// Returns nullopt when the user cancels, so that the session can tell this from a chosen name.
std::optional<QString> CAcceptFileDlg::ChooseOtherName(const QString& target)
{
    // Keeps only the part before the first '|': a text of the form "Files (*.*)|*.*" would give
    // "Files (*.*)", which is the form Qt expects.
    const QString filter = LoadResString(kAllFilesFilter).section(u'|', 0, 0);
    const QString chosen = QFileDialog::getSaveFileName(this, QString(), target, filter, nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}
